// Turns the VGA model into text for a terminal, or for a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/terminal/vga.h"

namespace terminal {

enum class ColourDepth { Indexed256, TrueColour };

struct WindowSize {
  int columns;
  int rows;
};

// Keeps one window in step with the model. It overwrites and never erases, so nothing flickers.
class Renderer {
 public:
  Renderer(WindowSize window, ColourDepth depth);

  // The bytes that bring the window up to date: all of it the first time, then only what changed.
  std::string Render(const Vga& vga);

 private:
  // A colour as this terminal takes it: 0xRRGGBB, or an index into its 256.
  using Ink = std::uint32_t;

  struct WindowCell {
    char character;
    Ink ink;
    Ink paper;

    bool operator==(const WindowCell&) const = default;
  };
  using Row = std::vector<WindowCell>;

  std::vector<Row> Compose(const Vga& vga) const;
  std::string Repaint(int row, const Row& wanted) const;
  Ink ToInk(DacLevels levels) const;
  std::string Describe(Ink ink) const;

  WindowSize window_;
  ColourDepth depth_;
  std::vector<Row> shown_;
};

// The rows down to the last one in use, without trailing blanks.
std::string PlainText(const Cells& cells);

}  // namespace terminal
