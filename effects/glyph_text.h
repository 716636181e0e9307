// Text at any pixel position, in a bitmap font that is read from a glyph file as it is drawn.
//
// A glyph file is a row of 16-bit records, counted from 1:
//
//   1         strips in a glyph column, at least 1; a strip is 16 pixels tall
//   2         how far a blank or a control character moves the pen
//   3         the gap after each glyph
//   4 to 227  for each code from 33 to 255, where its glyph starts; it ends where the next starts
//   the rest  the glyphs' columns from left to right, top strip first, bit 15 the top pixel
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/colour.h"

// The file stays open until the program ends.
void OpenGlyphFile(const std::string_view& name, const std::int16_t& file_number);

// Draws with the text's top left corner at x, y. Glyphs have no background.
void DrawGlyphText(const std::string_view& text, const std::int16_t& x, const std::int16_t& y,
                   const Colour& colour, const std::int16_t& file_number);
