#pragma once

#include "platform/terminal/vga.h"

namespace terminal {

// The model behind this program's screen. The terminal shows its cells; its pixels are seen only
// here.
const Vga& InstalledVga();

}  // namespace terminal
