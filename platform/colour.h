// The sixteen colours of mode 12h.
#pragma once

#include <array>
#include <cstdint>

// A colour number. Colour k shows DAC entry k.
enum class Colour : std::int16_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

inline constexpr int kColours = 16;

// Red, green and blue as the DAC holds them, 0 to 63 each.
using DacLevels = std::array<std::uint8_t, 3>;

inline constexpr DacLevels kStandardColours[kColours] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};
