/*
 * Checks glyph drawing pixel by pixel and its failures by message, first on the scripted machine
 * and then with one program run natively and on an emulated PC. A glyph file is a row of 16-bit
 * records: three of header, then an index from '!' on, then the glyphs. An index record gives a
 * glyph's first record, and the next one gives its end. Each glyph record is 16 pixels of a column
 * with the high bit on top, and a column takes as many records as there are strips.
 */
#include "effects/glyph_text.h"

#include <gmock/gmock.h>

#include <fstream>

#include "tests/support/emulated_pc.h"
#include "tests/support/project.h"

namespace {

using namespace std::string_literals;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

// A glyph file from runs of records, each under the number of its first. All others are 0.
std::string GlyphFile(const std::map<int, std::vector<int>>& runs) {
  std::string bytes;
  for (const auto& [first, records] : runs) {
    // The map gives the runs in rising order, so this pads with zeros up to the next one. A run
    // that reached into the next would be cut off here.
    bytes.resize(2 * (first - 1));
    // Records are stored low byte first, so 0xC000 becomes 00 C0.
    for (const int record : records) bytes += {char(record), char(record >> 8)};
  }
  return bytes;
}

// One strip, blanks of 2, gaps of 1. '!' is a small T, '"' a step, and '#' ends before it starts.
const std::string kFont = GlyphFile({{1, {1, 2, 1, /* index */ 8, 11, 13, 12}},
                                     {8, {0xC000, 0xF000, 0xC000, /* step */ 0x6000, 0xC000}}});

// The result is a regular expression, and any of the three routines will do as the place.
std::string MessageAtItsPlace(const std::string& message) {
  return message + " in (OpenRecordFile|ReadRecord|DrawGlyphText)";
}

class GlyphText : public testing::Test {
 protected:
  void Open(const std::string& file) {
    pc.files["FONT"] = file;
    OpenGlyphFile("FONT", 1);
  }

  Rows Picture(int left, int top, int width, int height) const {
    Rows rows(height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Colour numbers become hexadecimal digits and black a dot, so yellow, 14, is E.
        rows[y] += ".123456789ABCDEF"[static_cast<int>(pc.vga.pixel(left + x, top + y))];
      }
    }
    return rows;
  }

  // Counts what is not black, so a pixel drawn in black would not show here.
  int PixelsDrawn() const {
    int count = 0;
    for (const std::string& row : Picture(0, 0, kScreenWidth, kScreenHeight)) {
      count += row.size() - std::ranges::count(row, '.');
    }
    return count;
  }

  ScriptedMachine pc;
};

TEST_F(GlyphText, SpacesGlyphsAndDrawsThemWithoutBackground) {
  Open(kFont);
  // This line lies under the first glyph and must show through wherever the glyph has no pixel.
  DrawStyledLine(100, 50, 54, Colour::Blue, 0xFFFF);
  // A glyph moves on by its width and the gap, a blank by 2 alone. So the glyphs start at 100, 104
  // and 109. From 113 the tab adds 2 and the empty '#' its gap of 1, which puts the last step at
  // 116.
  DrawGlyphText("!\" !\t#\"", 100, 50, Colour::Yellow, 1);
  EXPECT_EQ(Picture(99, 49, 21, 7), (Rows{
                                        ".....................",  //
                                        ".EEE..E...EEE.....E..",  //
                                        ".EEE.EE...EEE....EE..",  //
                                        ".1E..E.....E.....E...",  //
                                        ".1E........E.........",  //
                                        ".1...................",  //
                                        ".....................",
                                    }));
  ClearScreen();
  EXPECT_EQ(PixelsDrawn(), 0);
}

TEST_F(GlyphText, StacksStripsAndReadsEveryRecordAfreshInOrder) {
  Open(GlyphFile({{1, {2, 0, 0}}, {226, {300, 304}}, {300, {0x0001, 0x8001, 0x8000, 0x4000}}}));
  DrawGlyphText("", 0, 0, Colour::Green, 1);
  DrawGlyphText("\xFF", 0, 0, Colour::Green, 1);
  // An empty text still reads the header, and the second call reads it again. Character 255 has
  // its index in record 255 - 29 = 226.
  EXPECT_THAT(pc.records_read, ElementsAre(1, 2, 3, 1, 2, 3, 226, 227, 300, 301, 302, 303));
  // The four glyph records are each drawn before the next is read.
  EXPECT_THAT(pc.steps,
              ElementsAre("read", "draw", "read", "draw", "read", "draw", "read", "draw"));
  EXPECT_THAT(Picture(0, 0, 2, 1), ElementsAre(".2"));
  // Record 300 lights row 15 with its lowest bit, and 301, the second strip of the same column,
  // lights rows 16 and 31. Record 303 puts its pixel in row 17 of the next column.
  EXPECT_THAT(Picture(0, 15, 2, 3), ElementsAre("2.", "2.", ".2"));
  EXPECT_THAT(Picture(0, 31, 2, 1), ElementsAre("2."));
  EXPECT_EQ(PixelsDrawn(), 5);
}

TEST_F(GlyphText, DrawsAGlyphThatRunsPastRecord32767) {
  // With three strips, the one column takes records 32766 to 32768, and the last number does not
  // fit in 16 signed bits.
  Open(GlyphFile({{1, {3, 0, 0, 32766, 32767}}, {32766, {0, 0, 0x8000}}}));
  DrawGlyphText("!", 0, 0, Colour::White, 1);
  EXPECT_THAT(Picture(0, 32, 2, 1), ElementsAre("F."));
}

TEST_F(GlyphText, NeverComesBackFromFarOffTheScreen) {
  std::vector<int> column(2100, 0xFFFF);  // tall enough to wrap in 16 bits
  Open(GlyphFile({{1, {2100, 16384, 0, 6, 2106}}, {6, column}}));
  // Four blanks of 16384 make 65536, which would be 0 in 16 bits.
  DrawGlyphText("    !", 0, 0, Colour::White, 1);
  DrawGlyphText("  !", 32767, 0, Colour::White, 1);
  // The column is 33600 pixels tall, so with 16-bit rows its lower part would come round to the
  // top of the screen.
  DrawGlyphText("!", 0, 32767, Colour::White, 1);
  // Here 2^18 blanks of 2^14 make 2^32, which would be 0 even in 32 bits.
  DrawGlyphText(std::string(1 << 18, ' ') + "!", 0, 0, Colour::White, 1);
  EXPECT_EQ(PixelsDrawn(), 0);

  // Text may still come in from outside: -32768 and two blanks give column 0, and the tall glyph
  // covers every row from -100 down past the bottom.
  DrawGlyphText("  !", -32768, -100, Colour::White, 1);
  EXPECT_EQ(PixelsDrawn(), kScreenHeight);
}

TEST(GlyphFailure, RestoresTheDisplayAndNamesThePlace) {
  // The defaults describe a run that works, and each case changes one field of it.
  const struct {
    const char* message;
    std::string file = kFont;
    std::string name = "FONT";
    std::vector<std::int16_t> opened_as = {1};
    std::int16_t drawn_from = 1;
    const char* text = "!\"";
  } cases[] = {
      {.message = "File not found", .name = "OTHER"},
      {.message = "File already open", .opened_as = {1, 1}},
      {.message = "Bad file name or number", .name = "FONT\0.OLD"s},
      {.message = "Bad file name or number", .opened_as = {0}},
      {.message = "Bad file name or number", .opened_as = {256}},
      {.message = "Bad file name or number", .drawn_from = 2},
      {.message = "Bad file name or number", .drawn_from = -1},
      {.message = "Input past end of file", .file = ""},
      {.message = "Input past end of file", .file = kFont.substr(0, kFont.size() - 1)},
      {.message = "Input past end of file", .text = "\x80"},
      {.message = "Illegal function call", .file = GlyphFile({{1, {0, 1, 1, 1, 2}}})},
      {.message = "Illegal function call", .file = GlyphFile({{1, {-1, 1, 1, 1, 2}}})},
      {.message = "Bad record number", .file = GlyphFile({{1, {1, 1, 1, 0, 2}}})},
      {.message = "Bad record number", .file = GlyphFile({{1, {1, 1, 1, -32768, 2}}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("case " + std::to_string(&c - cases));
    ScriptedMachine pc;
    pc.is_at_console = false;
    pc.files["FONT"] = c.file;
    const auto program = [&] {
      // Opening belongs inside the program too, since several cases must fail there.
      for (const std::int16_t number : c.opened_as) OpenGlyphFile(c.name, number);
      DrawGlyphText(c.text, 0, 0, Colour::White, c.drawn_from);
    };
    ASSERT_EQ(pc.Run(program), 1);
    EXPECT_THAT(pc.errors, ContainsRegex(MessageAtItsPlace(c.message)));
    // The display has to be given back before the message is written, or the message would go to
    // the picture.
    EXPECT_THAT(std::vector(pc.steps.end() - 2, pc.steps.end()), ElementsAre("restore", "report"));
  }
}

// The same program on both real machines, each with its own file calls and its own pixels.
TEST(GlyphProgram, DrawsFromARealFileOrFailsWithAMessage) {
  // Two corners of the screen, with '|' after each row. The T at the top left has lost its first
  // row and column, and the step at the bottom right its last row, as both are cut by the edge.
  const std::string corners =
      "BB.BBB...BB.|"
      "B...B....B..|"
      "B...B.......|"

      "............|"
      "...........4|"
      "..........44|";
  const struct {
    std::optional<std::string> file;
    std::string message;
  } cases[] = {
      {kFont, ""},
      {kFont.substr(0, kFont.size() - 1), "Input past end of file"},
      {std::nullopt, "File not found"},
  };
  for (const auto& [file, message] : cases) {
    SCOPED_TRACE(message);
    const TemporaryFolder folder;
    if (file) std::ofstream(folder.path() / "INPUT", std::ios::binary) << *file;
    // The program looks for INPUT in its working directory, so it is started from the folder.
    const Outcome native =
        RunCommand("cd " + Quoted(folder.path()) + " && " + Quoted(kBuildFolder / "tests/GLYPHS"));
    EmulatedPc dos({.command = "GLYPHS > OUTPUT", .input = file});

    const bool draws = message.empty();
    EXPECT_EQ(native.result, draws ? 0 : 1);
    EXPECT_EQ(dos.Finish(), draws ? 0 : 1);
    EXPECT_EQ(native.output, draws ? corners : "");
    EXPECT_EQ(dos.File("OUTPUT"), draws ? corners : "");
    if (!draws) {
      EXPECT_THAT(native.errors, ContainsRegex(MessageAtItsPlace(message)));
      // Output goes to a file in the DOS run, so the message is looked for on the screen.
      EXPECT_THAT(dos.Screen(), ContainsRegex(MessageAtItsPlace(message)));
    }
    // Without an INPUT, the failed opening must not have created one.
    EXPECT_EQ(std::filesystem::is_empty(folder.path()), !file);
  }
}

TEST(GlyphRoutines, AreCarriedByEveryProgram) {
  for (const std::string& name : PieceNames()) {
    for (const std::string& program : {"bin/" + name, "platform/dos/" + name + ".elf"}) {
      const std::string symbols = RunCommand("nm -C " + Quoted(kBuildFolder / program)).output;
      // In the list from nm, T marks a global function defined in the program, so a routine that
      // the linker has dropped fails here.
      EXPECT_TRUE(Value(symbols, AllOf(HasSubstr("T OpenGlyphFile"), HasSubstr("T DrawGlyphText"))))
          << program;
    }
  }
}

}  // namespace
