#include "platform/screen.h"

#include "platform/machine.h"

namespace {

// Counted from 0, as the machines count.
int cursor_row;
int cursor_column;
Colour text_colour;

constexpr bool IsWithin(std::int32_t position, int size) {
  return position >= 0 && position < size;
}

}  // namespace

void SetDisplayMode12h(Place place) {
  if (!machine::EnterMode12h()) Fail(kIllegalFunctionCall, place);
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

void SetColour(Colour colour) { text_colour = colour; }

void Print(std::string_view text) {
  for (const char character : text) {
    if (IsWithin(cursor_row, kScreenRows) && IsWithin(cursor_column, kScreenColumns)) {
      machine::PutCell(cursor_row, cursor_column, character, text_colour);
    }
    ++cursor_column;
  }
}

void PrintLine(std::string_view text) {
  Print(text);
  ++cursor_row;
  cursor_column = 0;
}
