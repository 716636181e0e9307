#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace terminal {
namespace {

constexpr char kEscapeByte = '\x1b';

// What follows the Escape byte; rxvt sends that byte twice when Alt is held.
std::string_view Body(std::string_view sequence) {
  return sequence.substr(sequence.starts_with("\x1b\x1b") ? 2 : 1);
}

// CSI is "[" and SS3 is "O". Both run on to a final byte.
bool HasIntroducer(std::string_view body) { return body.starts_with('[') || body.starts_with('O'); }

bool IsComplete(std::string_view body) {
  if (body.empty()) return false;
  if (body == "[[") return false;  // a function key of the Linux console has one more letter
  if (HasIntroducer(body)) return body.size() > 1 && body.back() >= '@';
  // Alt with one character, whose length in UTF-8 is in its first byte.
  return std::ssize(body) >= std::countl_one(static_cast<std::uint8_t>(body.front()));
}

bool CanContinue(std::string_view sequence, char byte) {
  if (sequence.size() == 1) return true;  // Alt goes with any key
  return static_cast<std::uint8_t>(byte) >= ' ';
}

// The cursor and function keys have the PC's scan codes. Chords and the rest have 0.
std::uint8_t ScanCode(std::string_view body) {
  constexpr struct {
    std::uint8_t scan_code;
    std::string_view bodies[3];
  } kKeys[] = {
      {0x3B, {"OP", "[11~", "[[A"}},  // F1
      {0x3C, {"OQ", "[12~", "[[B"}},  // F2
      {0x3D, {"OR", "[13~", "[[C"}},  // F3
      {0x3E, {"OS", "[14~", "[[D"}},  // F4
      {0x3F, {"[15~", "[[E"}},        // F5
      {0x40, {"[17~"}},               // F6
      {0x41, {"[18~"}},               // F7
      {0x42, {"[19~"}},               // F8
      {0x43, {"[20~"}},               // F9
      {0x44, {"[21~"}},               // F10
      {0x47, {"[H", "OH", "[1~"}},    // Home
      {0x48, {"[A", "OA"}},           // Up
      {0x49, {"[5~"}},                // Page Up
      {0x4B, {"[D", "OD"}},           // Left
      {0x4D, {"[C", "OC"}},           // Right
      {0x4F, {"[F", "OF", "[4~"}},    // End
      {0x50, {"[B", "OB"}},           // Down
      {0x51, {"[6~"}},                // Page Down
      {0x52, {"[2~"}},                // Insert
      {0x53, {"[3~"}},                // Delete
  };
  for (const auto& key : kKeys) {
    if (!body.empty() && std::ranges::count(key.bodies, body) > 0) return key.scan_code;
  }
  return 0;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, Clock::time_point now) {
  // Bytes that look like the rest of an arrow may have come in time and only been read late.
  const bool is_overdue = now - last_arrival_ > kLongestGap && !HasIntroducer(bytes);
  if (!sequence_.empty() && is_overdue) FinishSequence();

  for (const char byte : bytes) FeedByte(byte);
  if (!bytes.empty()) last_arrival_ = now;
}

Key KeyDecoder::Take() {
  if (keys_.empty()) return kNoKey;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::Drop() {
  keys_.clear();
  sequence_is_dropped_ = !sequence_.empty();
}

void KeyDecoder::FeedByte(char byte) {
  // Two Escape bytes are a chord with Alt, but a third shows that the key is being held down.
  if (sequence_ == "\x1b\x1b" && byte == kEscapeByte) {
    keys_.push_back(kEscape);
    return;
  }
  if (!sequence_.empty() && !CanContinue(sequence_, byte)) FinishSequence();

  if (sequence_.empty() && byte != kEscapeByte) {
    keys_.push_back(Key::Character(byte));
  } else {
    sequence_ += byte;
    if (IsComplete(Body(sequence_))) FinishSequence();
  }
}

void KeyDecoder::FinishSequence() {
  if (!sequence_is_dropped_) {
    keys_.push_back(sequence_.size() == 1 ? kEscape : Key::Extended(ScanCode(Body(sequence_))));
  }
  sequence_.clear();
  sequence_is_dropped_ = false;
}

}  // namespace terminal
