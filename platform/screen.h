// The screen in VGA mode 12h. Whatever falls outside it is cut off: nothing wraps or scrolls.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/colour.h"
#include "platform/program.h"

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 30;
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Switches to a clear screen in the standard colours. Fails on a display without the mode.
void SetDisplayMode12h(Place place = Place::Here());

// Fills the screen with colour 0 and sends the cursor home. The DAC is left alone.
void ClearScreen();

// Rows and columns count from 1.
void SetCursor(int row, int column);

// Sets the colour of all later text.
void SetColour(Colour colour);

// Prints over colour 0 and leaves the cursor behind the text.
void Print(std::string_view text);

// Prints over colour 0 and moves the cursor to the start of the next row.
void PrintLine(std::string_view text);
