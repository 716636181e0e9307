// Runs of the DOS programs. Their screens are compared with those of the scripted machine.
#include <gmock/gmock.h>

#include <thread>

#include "tests/programs/test_card.h"
#include "tests/support/emulated_pc.h"
#include "tests/support/project.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr char kPrompt[] = "Hit any key to return to system";

// The prompt cannot be watched for, since a text screen blinks and has another size.
void PressKeysUntilTheEnd(const Desktop& desktop, const EmulatedPc& pc) {
  // Space is pressed again on each try, and content in LEVELS is taken as the sign that the
  // program has ended.
  EXPECT_TRUE(Eventually([&] {
    desktop.Press("space");
    return !pc.File("LEVELS").empty();
  }));
}

class EveryDosProgram : public testing::TestWithParam<std::string> {};

TEST_P(EveryDosProgram, PlaysToItsCredits) {
  const Scenes scenes = ScenesOf(GetParam());
  const Desktop desktop;
  // The machine holds a pointer to the desktop, so the desktop is declared first and destroyed
  // last.
  EmulatedPc pc({.command = GetParam(), .desktop = &desktop});
  ASSERT_TRUE(desktop.ReadThrough(scenes));
  EXPECT_EQ(pc.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryDosProgram, testing::ValuesIn(PieceNames()), NameOfPiece);

TEST(Dos, EveryProgramFitsIn8KiB) {
  for (const std::string& name : PieceNames()) {
    EXPECT_LE(std::filesystem::file_size(kBuildFolder / "dos" / (name + ".COM")), 8192u) << name;
  }
}

TEST(Dos, OnlyAPagesOwnKeyEndsIt) {
  const Scenes scenes = ScenesOf("KV-BIRCH");
  const Desktop desktop;
  EmulatedPc pc({.command = "KV-BIRCH", .desktop = &desktop});
  const auto press_and_expect_to_stay = [&](const char* keys, int page) {
    desktop.Press(keys);
    // A wrong key needs time to take effect. Without the wait, a page about to turn would still
    // pass.
    std::this_thread::sleep_for(1s);
    return desktop.Shows(scenes[page]);
  };

  ASSERT_TRUE(desktop.Shows(scenes[0]));
  desktop.Press("Return");  // dropped by the banner's hold
  ASSERT_TRUE(desktop.Shows(scenes[1]));
  // Page 1 ends on Return, so the list leaves that out and includes Escape, the key of page 2.
  ASSERT_TRUE(press_and_expect_to_stay("Escape Down F1 ctrl+c x", 1));
  // The first Return ends page 1. The spare one must not carry page 2 away.
  desktop.Press("Return Return");
  ASSERT_TRUE(desktop.Shows(scenes[2]));
  ASSERT_TRUE(press_and_expect_to_stay("Return Up ctrl+c", 2));
  desktop.Press("Escape");
  ASSERT_TRUE(desktop.Shows(scenes[3]));
  EXPECT_EQ(pc.Finish(), 0);
}

TEST(Dos, RedirectedInputTurnsThePagesAndItsEndEndsTheProgram) {
  const Desktop desktop;
  // Character 3 must be passed over. Then Enter ends the first waiting page and Escape the second.
  EmulatedPc whole({.command = "KV-BIRCH < INPUT", .input = "\003\r\033", .desktop = &desktop});
  // The input runs out while the second page waits, and the program must leave with 0 instead of
  // waiting on.
  EmulatedPc cut_short({.command = "KV-BIRCH < INPUT", .input = "\r"});
  ASSERT_TRUE(desktop.Shows(ScenesOf("KV-BIRCH").back()));
  EXPECT_EQ(whole.Finish(), 0);
  EXPECT_EQ(cut_short.Finish(), 0);
}

TEST(Dos, AllCellsAndColoursWorkAndNoInterruptStrandsTheReader) {
  ScriptedMachine model;
  // The same two keys as are pressed on the desktop below, Up and Ctrl+C, so the model's scenes
  // can serve as the expected ones.
  model.keys = {{0s, Key::Extended(0x48)}, {0s, Key::Character(3)}};
  model.Run(ShowTestCard);

  const Desktop desktop;
  EmulatedPc pc({.command = "TESTCARD", .desktop = &desktop});
  ASSERT_TRUE(desktop.Shows(model.scenes.at(0)));
  desktop.Press("Up");
  ASSERT_TRUE(desktop.Shows(model.scenes.at(1)));
  desktop.Press("ctrl+c");
  // Ctrl+C leads to an error that waits for a key, so the run ends only once one is pressed.
  PressKeysUntilTheEnd(desktop, pc);
  EXPECT_EQ(pc.Finish(), 1);
  EXPECT_THAT(pc.Screen(), HasSubstr("Device error in DOS"));
}

TEST(Dos, FailsWithoutMode12hAndPromptsOnlyAtTheConsole) {
  const Desktop desktop;
  // An EGA has no mode 12h, so all three runs fail alike. They differ in what is redirected:
  // nothing, the input or the output.
  EmulatedPc at_console({.command = "KV-AMBER", .adapter = "ega", .desktop = &desktop});
  EmulatedPc from_file({.command = "KV-AMBER < INPUT", .input = "", .adapter = "ega"});
  EmulatedPc to_file({.command = "KV-AMBER > OUTPUT", .adapter = "ega"});
  PressKeysUntilTheEnd(desktop, at_console);

  for (EmulatedPc* pc : {&at_console, &from_file, &to_file}) {
    EXPECT_EQ(pc->Finish(), 1);
    EXPECT_THAT(pc->Screen(), HasSubstr("Illegal function call in SetDisplayMode12h "));
    // Only the first run has both its input and its output at the console, so only there may the
    // prompt appear.
    EXPECT_EQ(pc->Screen().find(kPrompt) != std::string::npos, pc == &at_console);
  }
  // The message belongs on the screen, so the redirected output stays empty.
  EXPECT_EQ(to_file.File("OUTPUT"), "");
}

}  // namespace
