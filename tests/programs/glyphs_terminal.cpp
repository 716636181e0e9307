/*
 * Reads the shared drawing back from the emulated VGA's own pixels.
 */
#include "platform/terminal/machine.h"
#include "tests/programs/glyphs.h"

int main() {
  DrawAndReadBack(
      [](int x, int y) { return static_cast<int>(terminal::InstalledVga().pixel(x, y)); });
}
