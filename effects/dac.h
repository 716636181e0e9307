// One entry of the VGA's colour table, through its ports. Nothing is checked or clamped: only the
// low 8 bits of each value reach the hardware.
#pragma once

#include <cstdint>

// Each component is 0 to 63.
struct DacColour {
  std::int16_t red;
  std::int16_t green;
  std::int16_t blue;
};

void SetDacEntry(const std::int16_t& index, const DacColour& colour);
void GetDacEntry(const std::int16_t& index, DacColour& colour);
