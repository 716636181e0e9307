/*
 * Feeds terminal bytes to the decoder on a hand-driven clock and compares the keys that come out.
 * Time passes only in the now member, which the tests advance themselves, so the timing is exact
 * and nothing sleeps. Type delivers bytes and then a silence, and TakeAll empties the queue, so
 * each case in a loop starts with no keys left over.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using Keys = std::vector<Key>;

constexpr Key kUp = Key::Extended(0x48);
constexpr Key kF1 = Key::Extended(0x3B);
constexpr Key kChord = Key::Extended(0);
constexpr Key kX = Key::Character('x');

class KeyDecoder : public testing::Test {
 protected:
  void Type(std::string_view bytes, std::chrono::milliseconds then_silence) {
    decoder.Feed(bytes, now);
    // An empty read tells the decoder that time has passed with nothing typed.
    decoder.Feed("", now += then_silence);
  }

  Keys TakeAll() {
    Keys keys;
    while (decoder.HasKey()) keys.push_back(decoder.Take());
    return keys;
  }

  terminal::KeyDecoder decoder;
  terminal::Clock::time_point now;
};

TEST_F(KeyDecoder, GivesTheSameKeysWhereverAReadSplitsTheBytes) {
  const struct {
    std::string_view bytes;
    Keys keys;
  } cases[] = {
      {"x\r", {kX, kEnter}},
      {"\033", {kEscape}},
      {"\033[Ax", {kUp, kX}},
      {"\033OA\r", {kUp, kEnter}},
      {"\033OPx", {kF1, kX}},
      {"\033[[Ax", {kF1, kX}},
      {"\033[21~x", {Key::Extended(0x44), kX}},
      {"\033[1;5Ax", {kChord, kX}},
      {"\033[A\033[A\033", {kUp, kUp, kEscape}},
      {"\033xx", {kChord, kX}},
      {"\033\r", {kChord}},
      {"\033\xC3\xA9x", {kChord, kX}},
      {"\033[", {kChord}},
      {"\033O\r", {kChord, kEnter}},
      {"\033[\033[A", {kChord, kUp}},
      {"\033\033", {kChord}},
      {"\033\033[Ax", {kUp, kX}},
      {"\033\033\033\033", {kEscape, kEscape, kChord}},  // held down
  };
  for (const auto& c : cases) {
    for (std::size_t split = 0; split < c.bytes.size(); ++split) {
      // 50ms of silence must leave a started sequence open, while 51ms ends it.
      Type(c.bytes.substr(0, split), 50ms);
      Type(c.bytes.substr(split), 51ms);
      EXPECT_EQ(TakeAll(), c.keys) << testing::PrintToString(c.bytes) << " split at " << split;
    }
  }
}

TEST_F(KeyDecoder, TakesEscapeAndALaterKeyAsTwo) {
  Type("\033", 200ms);
  Type("x", 0ms);
  EXPECT_EQ(TakeAll(), (Keys{kEscape, kX}));
}

TEST_F(KeyDecoder, IsNotMisledByALateRead) {
  // No empty read comes between these, so [A still completes the arrow after a second, yet x a
  // second after \033 is a key of its own, not a chord.
  for (const std::string_view bytes : {"\033", "[A", "\033", "x"}) decoder.Feed(bytes, now += 1s);
  EXPECT_EQ(TakeAll(), (Keys{kUp, kEscape, kX}));
}

TEST_F(KeyDecoder, DropsAKeyThatHasOnlyBegun) {
  // Drop must also swallow the tail of a key that was half read: the [A arriving later gives
  // nothing.
  for (const std::string_view rest : {"", "[A"}) {
    Type("\r\033", 10ms);
    decoder.Drop();
    Type(rest, 200ms);
    Type("\033", 200ms);
    EXPECT_EQ(TakeAll(), Keys{kEscape}) << rest;
  }
}

}  // namespace
