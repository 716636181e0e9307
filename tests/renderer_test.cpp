/*
 * Checks the renderer by its effect: the fixture fills an emulated VGA, and a simulated terminal
 * window interprets what Render returns. Show starts a new renderer and a new window of the same
 * size, so its frame is a full one. Tests of later frames keep that window and pass it what the
 * same renderer returns next, since those frames hold only changes.
 */
#include "platform/terminal/renderer.h"

#include <gmock/gmock.h>

#include "tests/support/terminal_window.h"

namespace {

using terminal::ColourDepth;
using testing::ElementsAre;
using testing::HasSubstr;

class Renderer : public testing::Test {
 protected:
  Renderer() {
    vga.SetMode12h();
    vga.PutCell(0, 0, {'a', Colour::LightGrey});
    vga.PutCell(1, 2, {'b', Colour::LightCyan});
    vga.PutCell(1, 3, {'c', Colour::DarkGrey});
  }

  TerminalWindow Show(terminal::WindowSize size, ColourDepth depth = ColourDepth::TrueColour) {
    renderer.emplace(size, depth);
    TerminalWindow window(size);
    window.is_alternate = true;
    window.Receive(renderer->Render(vga));
    return window;
  }

  terminal::Vga vga;
  std::optional<terminal::Renderer> renderer;
};

TEST_F(Renderer, PaintsTheWholeWindowBlackAndTheCellsInTheirColours) {
  const struct {
    ColourDepth depth;
    std::string black, light_grey, light_cyan, dark_grey;
  } cases[] = {
      {ColourDepth::TrueColour, "2;0;0;0", "2;170;170;170", "2;85;255;255", "2;85;85;85"},
      {ColourDepth::Indexed256, "5;16", "5;248", "5;87", "5;240"},
  };
  for (const auto& c : cases) {
    const TerminalWindow window = Show({100, 40}, c.depth);
    EXPECT_THAT(window.Text(), ElementsAre("a", "  bc"));
    EXPECT_EQ(window.cells[0][0].ink, c.light_grey);
    EXPECT_EQ(window.cells[1][2].ink, c.light_cyan);
    EXPECT_EQ(window.cells[1][3].ink, c.dark_grey);
    for (const auto& row : window.cells) {
      for (const auto& cell : row) ASSERT_EQ(cell.paper, c.black);
    }
  }
}

TEST_F(Renderer, FollowsTheDacAndWritesOnlyWhatChanged) {
  TerminalWindow window = Show({80, 30});
  EXPECT_EQ(renderer->Render(vga), "");

  vga.WritePort(kWriteIndexPort, 7);
  // The port moves on to the next colour after three levels, so this sets 7 to (63, 21, 1) and 8
  // to black.
  for (const std::uint8_t level : {63, 21, 1, 0, 0, 0}) vga.WritePort(kDacDataPort, level);
  const std::string change = renderer->Render(vga);
  EXPECT_THAT(change, Not(HasSubstr("b")));
  window.Receive(change);
  // Six-bit levels are stretched to eight bits: 63 becomes 255, 21 becomes 85 and 1 becomes 4.
  EXPECT_EQ(window.cells[0][0].ink, "2;255;85;4");
  EXPECT_THAT(window.Text(), ElementsAre("a", "  b"));  // black on black is left out
}

TEST_F(Renderer, AsksForRoomOnlyWhileSomethingLiesOutsideTheWindow) {
  vga.PutCell(23, 78, {'z', Colour::White});
  // A blank outside the window hides nothing, so it must not ask for room.
  vga.PutCell(24, 0, {' ', Colour::White});
  EXPECT_EQ(Show({79, 24}).Text().back(), std::string(78, ' ') + "z");

  // One column short, one row short, and a window just wide enough for the five characters of
  // 80x30.
  for (const terminal::WindowSize size : {terminal::WindowSize{78, 24}, {80, 23}, {5, 1}}) {
    EXPECT_THAT(Show(size).Text().at(size.rows - 1), HasSubstr("80x30"));
  }

  TerminalWindow window = Show({80, 23});
  vga.Clear();
  window.Receive(renderer->Render(vga));
  EXPECT_THAT(window.Text(), ElementsAre());
}

}  // namespace
