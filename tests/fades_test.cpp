/*
 * Holds the fades to an exact sequence of port accesses, and not just to the colours they leave
 * behind. The fixture loads a palette, clears the log and then walks it with a cursor, so each
 * check goes on where the last one stopped. A missing, extra or misplaced access therefore fails.
 * The routines for one DAC entry and the VGA model have tests of their own.
 */
#include "effects/fades.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "effects/dac.h"
#include "tests/support/scripted_machine.h"

namespace {

using Access = ScriptedMachine::PortAccess;
using Accesses = std::vector<Access>;
using terminal::Dac;

// The mask and the index are written in both directions. Only the index port and the last three
// accesses depend on whether the entry is read or written.
Accesses EntryAccesses(Access::Direction direction, std::uint8_t entry, DacLevels levels) {
  const std::uint16_t index_port = direction == Access::kRead ? 0x3C7 : 0x3C8;
  return {{Access::kWrite, 0x3C6, 0xFF},
          {Access::kWrite, index_port, entry},
          {direction, 0x3C9, levels[0]},
          {direction, 0x3C9, levels[1]},
          {direction, 0x3C9, levels[2]}};
}

TEST(DacEntry, IsFivePortAccessesOfTheLowEightBits) {
  ScriptedMachine pc;
  // Numbers are cut to 8 bits and not clamped: 263 becomes entry 7, 0x13F becomes 63, and -1
  // becomes 0xFF.
  SetDacEntry(256 + 7, {0x100 + 63, -1, 64 + 5});
  EXPECT_EQ(pc.accesses, EntryAccesses(Access::kWrite, 7, {63, 0xFF, 69}));

  pc.accesses.clear();
  DacColour colour = {-1, -1, -1};
  GetDacEntry(512 + 7, colour);
  EXPECT_EQ(pc.accesses, EntryAccesses(Access::kRead, 7, {63, 63, 5}));  // the DAC keeps 6 bits
  EXPECT_EQ(std::tuple(colour.red, colour.green, colour.blue), std::tuple(63, 63, 5));
}

TEST(VgaModel, IndexRegistersAdvanceAndTheMaskSelectsTheEntry) {
  terminal::Vga vga;
  vga.WritePort(kWriteIndexPort, 255);
  for (const std::uint8_t level : {1, 2, 3, 4, 5, 6, 7}) vga.WritePort(kDacDataPort, level);
  vga.WritePort(kReadIndexPort, 255);
  // Entries 255, 0 and 1. The last is still waiting for its green and blue.
  for (const int level : {1, 2, 3, 4, 5, 6, 0}) EXPECT_EQ(vga.ReadPort(kDacDataPort), level);

  vga.SetMode12h();
  vga.WritePort(kPixelMaskPort, 0x07);
  EXPECT_EQ(vga.ReadPort(kPixelMaskPort), 0x07);
  // White is 15, and 15 & 7 selects entry 7, the standard light grey.
  EXPECT_EQ(vga.Shown(Colour::White), (DacLevels{42, 42, 42}));
}

class Fades : public testing::Test {
 protected:
  // A palette with every level in it, different in each component.
  Fades() {
    for (std::int16_t entry = 0; entry < kDacEntries; ++entry) {
      // The factors are odd, so each component takes all 64 levels over the entries. Entry 10 gets
      // 10, 50 and 630 % 64 = 54.
      const auto level = [&](int factor) { return static_cast<std::int16_t>(entry * factor % 64); };
      SetDacEntry(entry, {level(1), level(5), level(63)});
    }
    palette = pc.vga.dac();
    pc.accesses.clear();
  }

  // The palette with `change` applied to every level.
  Dac Changed(auto change) const {
    Dac dac = palette;
    for (DacLevels& levels : dac) std::ranges::transform(levels, levels.begin(), change);
    return dac;
  }

  bool Next(const Accesses& expected) {
    // The checked at() throws when the log is too short, where an index would read past its end.
    return std::ranges::all_of(expected, [&](Access a) { return pc.accesses.at(next++) == a; });
  }

  // Checks that the rest of the log is 64 steps, after each of which the DAC is dac_after(step).
  void ExpectSteps(auto dac_after) {
    for (int step = 1; step <= 64; ++step) {
      while (pc.accesses.at(next) == Access{Access::kRead, 0x3DA, 0x08}) ++next, ++retrace_reads;
      // Reads that see the retrace are skipped above. The first one that does not must start the
      // step.
      ASSERT_TRUE(Next({{Access::kRead, 0x3DA, 0}})) << "step " << step;
      // Each step reads back what the step before has written, so both states are needed.
      const Dac before = dac_after(step - 1);
      const Dac after = dac_after(step);
      for (int entry = 0; entry < 256; ++entry) {
        ASSERT_TRUE(Next(EntryAccesses(Access::kRead, entry, before[entry])) &&
                    Next(EntryAccesses(Access::kWrite, entry, after[entry])))
            << "step " << step << ", entry " << entry;
      }
    }
    EXPECT_EQ(next, pc.accesses.size());
  }

  ScriptedMachine pc;
  Dac palette;
  std::size_t next = 0;
  int retrace_reads = 0;
};

TEST_F(Fades, OutSavesAllEntriesAndThenDimsThemAccessForAccess) {
  FadeOut();
  for (int entry = 0; entry < 256; ++entry) {
    ASSERT_TRUE(Next(EntryAccesses(Access::kRead, entry, palette[entry]))) << entry;
  }
  // The highest level, 63, is 0 after step 63, so the last step writes zeros over zeros.
  ExpectSteps([&](int step) { return Changed([&](int l) { return std::max(l - step, 0); }); });
}

TEST_F(Fades, InWaitsOutARetraceAndRaisesAllEntriesAccessForAccess) {
  FadeOut();
  // Each read moves the model's time on until a retrace begins. FadeIn then starts inside it and
  // has to wait.
  while (!(ReadPort(kInputStatusPort) & kRetraceBit)) {
  }
  pc.accesses.clear();
  FadeIn();
  ExpectSteps([&](int step) { return Changed([&](int l) { return std::min(l, step); }); });
  EXPECT_GT(retrace_reads, 1);
}

TEST_F(Fades, InNeverLowersAComponentAndASecondOutSavesBlack) {
  FadeOut();
  SetDacEntry(10, {63, 0, 0});
  FadeIn();
  // Entry 10 was saved as 10, 50 and 54. Its red already stands at 63 and stays there, while green
  // and blue rise from 0 to their saved levels.
  EXPECT_EQ(pc.vga.dac()[10], (DacLevels{63, 50, 54}));

  FadeOut();
  // This one saves the black that the first has left, so the fade-in has nothing to raise.
  FadeOut();
  FadeIn();
  EXPECT_EQ(pc.vga.dac(), Dac{});
}

}  // namespace
