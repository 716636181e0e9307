/*
 * Keeps a cursor and a text colour between calls, and clips text and pixels before they reach the
 * machine, which takes only positions on the screen. Callers count rows and columns from 1, and
 * SetCursor stores them from 0. The cursor may stand off the screen, where Print draws nothing.
 */
#include "platform/screen.h"

#include <bit>

#include "platform/machine.h"
#include "platform/program.h"

namespace {

// Counted from 0, as the machines count.
int cursor_row;
int cursor_column;
Colour text_colour;

constexpr bool IsWithin(std::int32_t position, int size) {
  return position >= 0 && position < size;
}

// The screen keeps four bits of a colour number. To the BIOS, higher bits would mean other things.
constexpr Colour InFourPlanes(Colour colour) {
  // Colour 18 becomes 2.
  return static_cast<Colour>(static_cast<int>(colour) & (kColours - 1));
}

}  // namespace

void SetDisplayMode12h() {
  if (!machine::EnterMode12h()) Fail(kIllegalFunctionCall);
  SetCursor(1, 1);
  SetColour(Colour::White);
}

void ClearScreen() {
  machine::ClearScreen();
  SetCursor(1, 1);
}

void SetCursor(int row, int column) {
  cursor_row = row - 1;
  cursor_column = column - 1;
}

void SetColour(Colour colour) { text_colour = InFourPlanes(colour); }

void Print(std::string_view text) {
  for (const char character : text) {
    if (IsWithin(cursor_row, kScreenRows) && IsWithin(cursor_column, kScreenColumns)) {
      machine::PutCell(cursor_row, cursor_column, character, text_colour);
    }
    // Hidden characters count too: printed from column -1, "ABC" shows only its C, in column 1.
    ++cursor_column;
  }
}

void PrintLine(std::string_view text) {
  Print(text);
  ++cursor_row;
  cursor_column = 0;
}

void DrawStyledLine(std::int32_t x, std::int32_t top, std::int32_t bottom, Colour colour,
                    std::uint16_t style) {
  if (!IsWithin(x, kScreenWidth)) return;
  for (std::int32_t y = top; y <= bottom; ++y) {
    // Rotating before the test brings bit 15 to bit 0 for the first pixel, so style 0x8000 draws
    // `top`, `top` + 16 and so on. Rows off the screen also use up their bits, which keeps the
    // pattern tied to `top`.
    style = std::rotl(style, 1);
    if ((style & 1) && IsWithin(y, kScreenHeight)) machine::PutPixel(x, y, InFourPlanes(colour));
  }
}
