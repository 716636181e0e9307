/*
 * Plays a small sheet of two pages on a scripted machine and checks the order of Present's steps,
 * its colours, the keys it accepts and how it fails. The machine is given typed keys with their
 * times and records a scene for each screen shown. A full run gives four scenes: banner, page 1,
 * page 2 and closing line. A run short of the right keys stops with fewer, which is how the key
 * tests tell how far it got.
 */
#include "pieces/script.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/support/scripted_machine.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr std::string_view kFirstPage[] = {"  one", "  ", "     two"};
constexpr std::string_view kSecondPage[] = {"  three and more"};
constexpr Page kPages[] = {kFirstPage, kSecondPage};
constexpr Sheet kSheet = {
    .author = kKestro, .title = "A title", .divider = DashLine(12), .pages = kPages};

class Script : public testing::Test {
 protected:
  std::optional<int> Play(std::deque<ScriptedMachine::TypedKey> keys) {
    pc.keys = keys;
    return pc.Run([] { Present(kSheet); });
  }

  // The text of a screen, each row followed by its colours.
  Rows Picture(int scene) const {
    const Rows text = TextOf(pc.scenes.at(scene).cells);
    const Rows colours = ColoursOf(pc.scenes.at(scene).cells);
    Rows picture;
    for (std::size_t row = 0; row < text.size(); ++row) {
      picture.insert(picture.end(), {text[row], colours.at(row)});
    }
    return picture;
  }

  ScriptedMachine pc;
};

TEST_F(Script, PrintsEachScreenInTheDarkAndFadesItIn) {
  EXPECT_EQ(Play({{10s, kEnter}, {20s, kEscape}}), 0);
  // The first fade comes before anything is printed, so even the banner is drawn in the dark. Each
  // clear lies between a fade out and a print, and the closing line alone is left standing without
  // a fade.
  EXPECT_THAT(pc.steps, ElementsAre("mode 12h", "fade out", "clear",                      //
                                    "print", "fade in", "hold", "fade out", "clear",      //
                                    "print", "fade in", "key wait", "fade out", "clear",  //
                                    "print", "fade in", "key wait", "fade out", "clear",  //
                                    "print", "fade in", "hold", "restore"));
  for (const auto& scene : pc.scenes) {
    EXPECT_TRUE(std::ranges::equal(std::span(scene.dac).first(kColours), kStandardColours));
  }
  // This compares whole seconds only: a scene from 1.6s to 4.3s counts as 4 - 2 = 2s.
  const auto rounded_length = [](const ScriptedMachine::Scene& scene) {
    return std::chrono::floor<std::chrono::seconds>(scene.until) -
           std::chrono::round<std::chrono::seconds>(scene.from);
  };
  EXPECT_EQ(rounded_length(pc.scenes.front()), 2s);
  EXPECT_EQ(rounded_length(pc.scenes.back()), 1s);
  EXPECT_EQ(pc.output + pc.errors, "");
}

TEST_F(Script, ShowsEveryCellInItsColour) {
  Play({{10s, kEnter}, {20s, kEscape}});
  // Each colour is one hex digit, the number of the Colour: F is white, B light cyan, 8 dark grey
  // and 7 light grey. Blanks show no colour.
  EXPECT_EQ(Picture(0), (Rows{
                            "                          -----------------------",
                            "                          F788888888888888888887F",
                            "                          Vellichorium Literature",
                            "                          B38888888888 888888883B",
                            "                          -----------------------",
                            "                          F788888888888888888887F",
                            "                                   Kestro",
                            "                                   B3883B",
                            "                          -----------------------",
                            "                          F788888888888888888887F",
                        }));
  // The two blanks in the middle of the page leave an empty row here, in the text and in the
  // colours.
  EXPECT_EQ(Picture(1), (Rows{
                            "------------",
                            "F7888888887F",  //
                            "  A title",
                            "  F FFFFF",  //
                            "------------",
                            "F7888888887F",  //
                            "  one",
                            "  777",  //
                            "",
                            "",  //
                            "     two",
                            "     777",  //
                            "------------",
                            "F7888888887F",
                        }));
  EXPECT_THAT(
      TextOf(pc.scenes.at(2).cells),
      ElementsAre("------------", "  A title", "------------", "  three and more", "------------"));
  EXPECT_THAT(Picture(3), ElementsAre("Kestro/Vellichorium", "777777F777777777777"));
}

TEST(ScriptKeys, EndAPageOnlyIfTheyAreItsOwn) {
  // Two screens seen means that page 1 was not ended, three that page 2 was not, and four that the
  // run got through. Keys typed during the banner are dropped, but from the fade in of page 1 on
  // they are kept, even for the next page. Extended(13) and Extended(27) share their numbers with
  // Enter and Escape, and must still be refused.
  const struct {
    const char* what;
    std::deque<ScriptedMachine::TypedKey> keys;
    std::size_t screens_seen;
  } cases[] = {
      {"keys during the banner", {{0s, kEnter}, {2s, kEnter}}, 2},
      {"wrong keys on page 1",
       {{5s, kEscape}, {5s, Key::Character('\n')}, {5s, Key::Extended(13)}},
       2},
      {"Enter while page 1 fades in", {{3700ms, kEnter}}, 3},
      {"wrong keys on page 2", {{5s, kEnter}, {5s, kEnter}, {9s, Key::Extended(27)}}, 3},
      {"both keys typed ahead", {{3700ms, kEnter}, {3700ms, kEscape}}, 4},
  };
  for (const auto& c : cases) {
    ScriptedMachine pc;
    pc.keys = c.keys;
    pc.Run([] { Present(kSheet); });
    EXPECT_EQ(pc.scenes.size(), c.screens_seen) << c.what;
  }
}

TEST_F(Script, FailsWithoutMode12hAndWaitsForAKeyAtTheConsole) {
  pc.has_mode_12h = false;
  EXPECT_EQ(Play({{5s, Key::Extended(0x48)}}), 1);
  EXPECT_THAT(pc.steps, ElementsAre("restore", "report", "key wait", "report"));
  EXPECT_EQ(pc.errors, "Illegal function call in SetDisplayMode12h\n");
  EXPECT_EQ(pc.output, "Hit any key to return to system\n");
  // The clock has reached the key, so the run did wait for it.
  EXPECT_GE(pc.now, 5s);
}

TEST_F(Script, FailsWithoutAPromptAwayFromTheConsole) {
  pc.has_mode_12h = false;
  pc.is_at_console = false;
  // No key is typed, so the result must come without waiting for one.
  EXPECT_EQ(Play({}), 1);
  EXPECT_EQ(pc.output, "");
}

}  // namespace
