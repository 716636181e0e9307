// Draws from the glyph file INPUT across the screen's edges, and writes out the pixels of two
// corners.
#pragma once

#include "effects/glyph_text.h"
#include "platform/machine.h"
#include "platform/program.h"
#include "platform/screen.h"

inline void DrawAndReadBack(auto read_pixel) {
  SetDisplayMode12h();
  OpenGlyphFile("INPUT", 255);
  DrawGlyphText("!! \"", -1, -1, Colour::LightCyan, 255);
  DrawGlyphText("!", kScreenWidth - 1, 1, Colour::Blue, 255);  // must not come back on the left
  DrawGlyphText("\"", kScreenWidth - 2, kScreenHeight - 2, Colour::Red, 255);

  const auto write_corner = [&](int left, int top) {
    for (int y = top; y < top + 3; ++y) {
      for (int x = left; x < left + 12; ++x) {
        machine::Write(machine::Stream::Output, {&".123456789ABCDEF"[read_pixel(x, y)], 1});
      }
      machine::Write(machine::Stream::Output, "|");
    }
  };
  write_corner(0, 0);
  write_corner(kScreenWidth - 12, kScreenHeight - 3);
  EndProgram();
}
