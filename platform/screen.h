// The screen in VGA mode 12h. Whatever falls outside it is cut off: nothing wraps or scrolls.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/colour.h"

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 30;
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Switches to a clear screen in the standard colours. Fails on a display without the mode.
void SetDisplayMode12h();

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

// Draws down a pixel column, from `top` to `bottom` inclusive. The bits of the style, from bit 15
// on, decide in turn whether a pixel is drawn or left as it is.
void DrawStyledLine(std::int32_t x, std::int32_t top, std::int32_t bottom, Colour colour,
                    std::uint16_t style);
