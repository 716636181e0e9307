/*
 * Stores what programs draw and answers their port accesses as a DAC would. Reading and writing
 * have an index register each, so one does not move the other. Time is counted and not measured:
 * each access moves it on by a fixed step, which is how a program polling for the retrace sees it
 * come and go.
 */
#include "platform/terminal/vga.h"

#include <algorithm>

namespace terminal {
namespace {

constexpr std::chrono::microseconds kRetraceTime{64};  // two scan lines
constexpr std::uint8_t kSixBits = 0x3F;
constexpr std::uint8_t kFloatingBus = 0xFF;

}  // namespace

void Vga::SetMode12h() {
  Clear();
  dac_ = {};
  std::ranges::copy(kStandardColours, dac_.begin());
  pixel_mask_ = kOpenPixelMask;
}

void Vga::Clear() {
  cells_ = {};
  std::ranges::fill(pixels_, Colour::Black);
}

void Vga::PutCell(int row, int column, Cell cell) {
  // A space loses its colour, so all blanks compare equal and a coloured one is not taken for
  // text.
  cells_[row][column] = cell.character == ' ' ? Cell{} : cell;
}

void Vga::PutPixel(int x, int y, Colour colour) { pixels_[y * kScreenWidth + x] = colour; }

std::uint8_t Vga::ReadPort(std::uint16_t port) {
  SpendAccessTime();
  switch (port) {
    case kPixelMaskPort:
      return pixel_mask_;
    case kDacDataPort: {
      const std::uint8_t level = dac_[read_index_.entry][read_index_.component];
      read_index_.Advance();
      return level;
    }
    case kInputStatusPort:
      // Time moves in steps of 3 microseconds, so 22 of a frame's 5561 accesses fall in the
      // retrace, those at 0 to 63.
      return time_into_frame_ < kRetraceTime ? kRetraceBit : 0;
    default:
      return kFloatingBus;
  }
}

void Vga::WritePort(std::uint16_t port, std::uint8_t value) {
  SpendAccessTime();
  switch (port) {
    case kPixelMaskPort:
      pixel_mask_ = value;
      break;
    case kReadIndexPort:
      // The component returns to 0 as well, so an entry read halfway is abandoned.
      read_index_ = {.entry = value};
      break;
    case kWriteIndexPort:
      write_index_ = {.entry = value};
      break;
    case kDacDataPort:
      // An entry changes all at once, when its blue arrives.
      write_latch_[write_index_.component] = value & kSixBits;
      if (write_index_.component == write_latch_.size() - 1) {
        dac_[write_index_.entry] = write_latch_;
      }
      write_index_.Advance();
      break;
  }
}

DacLevels Vga::Shown(Colour colour) const { return dac_[static_cast<int>(colour) & pixel_mask_]; }

void Vga::DacIndex::Advance() {
  if (++component == std::tuple_size_v<DacLevels>) {
    component = 0;
    // Eight bits wide, so entry 0 follows 255.
    ++entry;
  }
}

void Vga::SpendAccessTime() {
  time_into_frame_ = (time_into_frame_ + kPortAccessTime) % kFrameTime;
}

}  // namespace terminal
