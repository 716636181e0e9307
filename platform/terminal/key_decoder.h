// Turns the bytes that a terminal sends into the keys of a PC.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace terminal {

using Clock = std::chrono::steady_clock;

// The Escape byte is both a key and the start of every extended key's sequence. Only the silence
// after it tells them apart.
class KeyDecoder {
 public:
  static constexpr std::chrono::milliseconds kLongestGap{50};

  // Takes all that has arrived by `now`. Silence must be fed too, as no bytes.
  void Feed(std::string_view bytes, Clock::time_point now);

  bool HasKey() const { return !keys_.empty(); }

  // The oldest key, or kNoKey.
  Key Take();

  // Drops all keys, and the one whose sequence has only begun.
  void Drop();

 private:
  void FeedByte(char byte);
  void FinishSequence();

  std::deque<Key> keys_;
  std::string sequence_;  // from its Escape byte on, while it is unfinished
  bool sequence_is_dropped_ = false;
  Clock::time_point last_arrival_;
};

}  // namespace terminal
