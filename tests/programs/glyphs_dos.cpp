/*
 * Reads the shared drawing back through the video BIOS, one pixel per call.
 */
#include "platform/dos/calls.h"
#include "tests/programs/glyphs.h"

int main() {
  constexpr std::uint16_t kReadPixel = 0x0D00;
  DrawAndReadBack(
      [](int x, int y) { return dos::Low(dos::Call<dos::kVideoBios>(kReadPixel, 0, x, y).ax); });
}
