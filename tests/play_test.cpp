// The ./play command, and with it the plain build.
#include <gmock/gmock.h>

#include "tests/support/emulated_pc.h"
#include "tests/support/process.h"
#include "tests/support/project.h"

namespace {

using testing::HasSubstr;

const std::string kPlay = Quoted(kSourceFolder / "play");

TEST(Play, LeavesInputAndOutputToThePiece) {
  // The piece has two pages, so it takes Enter and then Escape. The odd capitals check that the
  // name is found whatever its case.
  const Outcome outcome = RunCommand("printf '\\r\\033' | " + kPlay + " kv-Birch");
  EXPECT_EQ(outcome.result, 0) << outcome.errors;
  EXPECT_THAT(outcome.output, testing::StartsWith(std::string(26, ' ') + "-----"));
  EXPECT_THAT(outcome.output, HasSubstr("Salt in the Air"));
  EXPECT_THAT(outcome.output, testing::EndsWith("\nGilded Fox/Vellichorium\n"));
}

TEST(Play, RunsTheFirstPieceInDosBoxAndClosesItsWindow) {
  Desktop desktop;
  // With exec the shell becomes the command itself, so Finish gets its result directly.
  Process play(desktop.Environment() + " exec " + kPlay + " --dos");
  ASSERT_TRUE(desktop.ReadThrough(ScenesOf("KV-AMBER")));
  EXPECT_EQ(play.Finish(), 0);
}

TEST(Play, ListsThePiecesForAnUnknownName) {
  // KV-A begins a real name, so this also checks that a beginning is not enough.
  const Outcome outcome = RunCommand(kPlay + " KV-A");
  EXPECT_EQ(outcome.result, 2);
  EXPECT_EQ(outcome.output, "");
  for (const std::string& name : PieceNames()) EXPECT_THAT(outcome.errors, HasSubstr(name));
}

}  // namespace
