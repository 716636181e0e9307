// A model of a VGA in mode 12h: the DAC behind its ports, the retrace, and the screen.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/colour.h"
#include "platform/ports.h"
#include "platform/screen.h"

namespace terminal {

// At this speed the 164,000 port accesses of a fade take half a second.
inline constexpr std::chrono::microseconds kPortAccessTime{3};
inline constexpr std::chrono::microseconds kFrameTime{16'683};

struct Cell {
  char character = ' ';
  Colour colour = Colour::Black;

  bool operator==(const Cell&) const = default;
};

using Cells = std::array<std::array<Cell, kScreenColumns>, kScreenRows>;
using Dac = std::array<DacLevels, kDacEntries>;

class Vga {
 public:
  void SetMode12h();
  void Clear();
  void PutCell(int row, int column, Cell cell);
  void PutPixel(int x, int y, Colour colour);

  std::uint8_t ReadPort(std::uint16_t port);
  void WritePort(std::uint16_t port, std::uint8_t value);

  // What the monitor shows for a colour number now.
  DacLevels Shown(Colour colour) const;

  const Cells& cells() const { return cells_; }
  Colour pixel(int x, int y) const { return pixels_[y * kScreenWidth + x]; }
  const Dac& dac() const { return dac_; }

 private:
  // An index register, which moves on by itself after each entry's three components.
  struct DacIndex {
    std::uint8_t entry = 0;
    std::uint8_t component = 0;

    void Advance();
  };

  void SpendAccessTime();

  // The model has no font, so text stays in the cells and never reaches the pixels.
  Cells cells_;
  std::vector<Colour> pixels_ = std::vector<Colour>(kScreenWidth * kScreenHeight);
  Dac dac_ = {};
  DacIndex read_index_;
  DacIndex write_index_;
  DacLevels write_latch_ = {};
  std::uint8_t pixel_mask_ = kOpenPixelMask;
  std::chrono::microseconds time_into_frame_{0};
};

}  // namespace terminal
