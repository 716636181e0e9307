#include "effects/fades.h"

#include <cstdint>

#include "effects/dac.h"
#include "platform/ports.h"

namespace {

constexpr int kSteps = 64;

enum Component { kRed, kGreen, kBlue, kComponents };

std::int16_t saved_palette[kComponents][kDacEntries];
DacColour scratch_colour;

// This only lets a retrace in progress end: the steps are not locked to the display's frames.
void WaitOutRetrace() {
  while (ReadPort(kInputStatusPort) & kRetraceBit) {
  }
}

void SavePalette() {
  for (std::int16_t entry = 0; entry < kDacEntries; ++entry) {
    GetDacEntry(entry, scratch_colour);
    saved_palette[kRed][entry] = scratch_colour.red;
    saved_palette[kGreen][entry] = scratch_colour.green;
    saved_palette[kBlue][entry] = scratch_colour.blue;
  }
}

// In every step, calls adjust(level, saved level) on each component as the DAC holds it then.
void Fade(auto adjust) {
  for (int step = 0; step < kSteps; ++step) {
    WaitOutRetrace();
    for (std::int16_t entry = 0; entry < kDacEntries; ++entry) {
      GetDacEntry(entry, scratch_colour);
      std::int16_t levels[] = {scratch_colour.red, scratch_colour.green, scratch_colour.blue};
      adjust(levels[kRed], saved_palette[kRed][entry]);
      adjust(levels[kGreen], saved_palette[kGreen][entry]);
      adjust(levels[kBlue], saved_palette[kBlue][entry]);
      scratch_colour = {levels[kRed], levels[kGreen], levels[kBlue]};
      SetDacEntry(entry, scratch_colour);
    }
  }
}

}  // namespace

void FadeOut() {
  SavePalette();
  Fade([](std::int16_t& level, std::int16_t /*saved*/) {
    if (level > 0) --level;
  });
}

void FadeIn() {
  Fade([](std::int16_t& level, std::int16_t saved) {
    if (level < saved) ++level;
  });
}
