/*
 * Runs programs in DOSBox and compares what a virtual X server shows with the scenes of the
 * scripted machine. Desktop starts the server and needs a font to work out the expected pixels,
 * which it gets by running an EmulatedPc without a desktop. EmulatedPc writes a batch that runs
 * the command between two probes of the PC's state, and Finish reads the files that the batch
 * leaves behind.
 */
#include "tests/support/emulated_pc.h"

#include <algorithm>
#include <fstream>

#include "tests/support/project.h"

namespace {

constexpr int kCellWidth = kScreenWidth / kScreenColumns;
constexpr int kCellHeight = kScreenHeight / kScreenRows;

// The emulator's own font, so that no picture of it need be kept here.
std::string ReadFont() {
  // PROBE F leaves the PC in mode 12h. PROBE U brings back the untidy state that BEFORE was taken
  // in, or Finish would report a difference.
  EmulatedPc pc({.command = "PROBE F > FONT\nPROBE U"});
  pc.Finish();
  return pc.File("FONT");
}

}  // namespace

Desktop::Desktop()
    : server_("cd " + Quoted(folder_.path()) +
              " && exec Xvfb -displayfd 1 -screen 0 640x480x24 -fbdir . -nocursor -noreset"
              " >display 2>log"),
      font_(ReadFont()) {
  // The server writes its display number when it is ready, and the newline shows that the number
  // is complete.
  EXPECT_TRUE(Eventually([this] { return ReadFile(folder_.path() / "display").ends_with('\n'); }))
      << ReadFile(folder_.path() / "log");
}

std::string Desktop::Environment() const {
  const int display = std::stoi(ReadFile(folder_.path() / "display"));
  return "DISPLAY=:" + std::to_string(display) + " SDL_VIDEODRIVER=x11 SDL_VIDEO_WINDOW_POS=0,0";
}

void Desktop::Press(const std::string& keys) const {
  EXPECT_EQ(RunCommand(Environment() + " xdotool key " + keys).result, 0);
}

testing::AssertionResult Desktop::Shows(const ScriptedMachine::Scene& scene) const {
  if (Eventually([&] { return FirstWrongCell(scene).empty(); })) return testing::AssertionSuccess();
  return testing::AssertionFailure() << FirstWrongCell(scene) << " differs from "
                                     << testing::PrintToString(TextOf(scene.cells));
}

testing::AssertionResult Desktop::ReadThrough(const Scenes& scenes) const {
  const std::size_t last_page = scenes.size() - 2;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    if (auto shown = Shows(scenes[i]); !shown) return shown;
    // A key is sent only once its page is on screen. Of four scenes, 1 gets Return, 2 Escape, and
    // the banner and closing line none.
    if (i > 0 && i <= last_page) Press(i == last_page ? "Escape" : "Return");
  }
  return testing::AssertionSuccess();
}

std::string Desktop::FirstWrongCell(const ScriptedMachine::Scene& scene) const {
  // The server's screen file ends in its pixels: blue, green, red and a spare byte each.
  constexpr int kPixelBytes = 4;
  std::ifstream screen(folder_.path() / "Xvfb_screen0", std::ios::binary);
  screen.seekg(-kScreenWidth * kScreenHeight * kPixelBytes, std::ios::end);

  for (int y = 0; y < kScreenHeight; ++y) {
    unsigned char pixels[kScreenWidth][kPixelBytes] = {};
    screen.read(reinterpret_cast<char*>(pixels), sizeof pixels);
    for (int x = 0; x < kScreenWidth; ++x) {
      const int row = y / kCellHeight;
      const int column = x / kCellWidth;
      const terminal::Cell cell = scene.cells[row][column];
      const char pattern = font_.at(cell.character * kCellHeight + y % kCellHeight);
      const Colour colour = pattern & 0x80 >> x % kCellWidth ? cell.colour : Colour::Black;
      const auto& [red, green, blue] = scene.dac[static_cast<int>(colour)];
      // The DAC has six bits a level and the screen eight, so the lowest two are ignored: 255 >> 2
      // is 63.
      if (pixels[x][2] >> 2 != red || pixels[x][1] >> 2 != green || pixels[x][0] >> 2 != blue) {
        return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
      }
    }
  }
  return "";
}

EmulatedPc::EmulatedPc(const Setup& setup) {
  std::filesystem::copy(kBuildFolder / "dos", folder_.path());
  if (setup.input) std::ofstream(folder_.path() / "INPUT", std::ios::binary) << *setup.input;
  // BEFORE is taken from an untidy PC, so a program that merely sets the usual defaults does not
  // pass. An errorlevel test holds for that result or a higher one: result 1 writes two lines to
  // LEVELS, and Finish counts them less one. Results above 2 read as 2.
  std::ofstream(folder_.path() / "run.conf") << "[dosbox]\nmachine=" << setup.adapter << R"(
[cpu]
cputype=386
[autoexec]
@echo off
mount c .
c:
PROBE U
PROBE S > BEFORE
PROBE U
)" << setup.command << R"(
if errorlevel 0 echo 0 >> LEVELS
if errorlevel 1 echo 1 >> LEVELS
if errorlevel 2 echo 2 >> LEVELS
PROBE T > SCREEN
PROBE S > AFTER
exit
)";
  const std::string display =
      setup.desktop ? setup.desktop->Environment() : "SDL_VIDEODRIVER=dummy";
  emulator_.emplace("cd " + Quoted(folder_.path()) + " && " + display +
                    " SDL_AUDIODRIVER=dummy exec dosbox -conf " +
                    Quoted(kSourceFolder / "platform/dos/dosbox.conf") +
                    " -conf run.conf >log 2>&1");
}

std::optional<int> EmulatedPc::Finish() {
  // The batch writes AFTER just before it exits, so an empty one means that it stopped early.
  if (emulator_->Finish() != 0 || File("AFTER").empty()) {
    ADD_FAILURE() << "DOSBox did not get to the end:\n" << File("log");
    return std::nullopt;
  }
  EXPECT_EQ(File("AFTER"), File("BEFORE")) << "the PC is not as it was found";
  return std::ranges::count(File("LEVELS"), '\n') - 1;
}
