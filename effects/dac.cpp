/*
 * Points the DAC at one entry, then moves the components through a single data port, which takes
 * or gives red, green and blue in turn.
 */
#include "effects/dac.h"

#include "platform/ports.h"

void SetDacEntry(const std::int16_t& index, const DacColour& colour) {
  WritePort(kPixelMaskPort, kOpenPixelMask);
  WritePort(kWriteIndexPort, static_cast<std::uint8_t>(index));
  WritePort(kDacDataPort, static_cast<std::uint8_t>(colour.red));
  WritePort(kDacDataPort, static_cast<std::uint8_t>(colour.green));
  WritePort(kDacDataPort, static_cast<std::uint8_t>(colour.blue));
}

void GetDacEntry(const std::int16_t& index, DacColour& colour) {
  WritePort(kPixelMaskPort, kOpenPixelMask);
  WritePort(kReadIndexPort, static_cast<std::uint8_t>(index));
  // The order is fixed: the DAC moves on to the next component after each read.
  colour.red = ReadPort(kDacDataPort);
  colour.green = ReadPort(kDacDataPort);
  colour.blue = ReadPort(kDacDataPort);
}
