/*
 * Runs Pause on a scripted clock to pin down the second it ends on and what becomes of keys typed
 * meanwhile.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_machine.h"

namespace {

using namespace std::chrono_literals;

TEST(Pause, EndsWholeSecondsAfterTheNearestSecond) {
  // A tie goes to the even second. From 100.5 s a pause of 1 counts from 100 and ends at 101, but
  // from 101.5 s it counts from 102 and ends at 103.
  const struct {
    const char* what;
    ScriptedMachine::Time called;
    std::int16_t seconds;
    ScriptedMachine::Time ends;
  } cases[] = {
      {"on the second", 100s, 2, 102s},
      {"rounding down", 101s + 490ms, 2, 103s},
      {"rounding up", 100s + 510ms, 2, 103s},
      {"a tie above an even second", 100s + 500ms, 1, 101s},
      {"a tie above an odd second", 101s + 500ms, 1, 103s},
      {"ending at midnight", 24h - 2s, 2, 24h},
      {"across midnight", 24h - 1s, 2, 24h + 1s},
      {"rounding up to midnight", 24h - 300ms, 2, 24h + 2s},
      {"a tie before midnight", 24h - 500ms, 1, 24h + 1s},
  };
  for (const auto& c : cases) {
    ScriptedMachine pc;
    pc.now = c.called;
    Pause(c.seconds);
    // The poll that sees the end takes its 10 ms like any other.
    EXPECT_EQ(pc.now.count(), (c.ends + 10ms).count()) << c.what;
  }
}

TEST(Pause, DropsKeysAndIsNotCutShortByThem) {
  ScriptedMachine pc;
  // The first three keys fall within the pause and are dropped. The x comes after its end and must
  // stay queued.
  pc.keys = {{0s, kEscape}, {1s, kEnter}, {2s, kEscape}, {2100ms, Key::Character('x')}};
  Pause(2);
  EXPECT_GE(pc.now, 2s);
  ASSERT_EQ(pc.keys.size(), 1u);
  EXPECT_EQ(pc.keys.front().key, Key::Character('x'));
}

}  // namespace
