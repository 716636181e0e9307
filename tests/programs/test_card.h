// Two screens that reach what no piece does, for comparing one machine with another.
#pragma once

#include "effects/dac.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

inline void PrintInAllColours(int rows) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < kScreenColumns + 2; ++column) {
      const char character = static_cast<char>('!' + (row * 7 + column) % 94);
      SetColour(static_cast<Colour>(1 + (row + column) % 15));
      Print({&character, 1});
    }
    PrintLine({});
  }
}

// The first screen ends on the up arrow, the second on Ctrl-C.
inline void ShowTestCard() {
  SetDisplayMode12h();
  PrintInAllColours(kScreenRows + 1);
  SetCursor(kScreenRows, 70);
  Print("over   it");
  while (ReadKey() != Key::Extended(0x48)) {
  }

  ClearScreen();
  for (std::int16_t k = 0; k < kColours; ++k) {
    SetDacEntry(k, {k, static_cast<std::int16_t>(4 * k), 30});
  }
  PrintInAllColours(1);
  while (ReadKey() != Key::Character(3)) {
  }
}
