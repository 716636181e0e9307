// The one script that every piece runs.
#pragma once

#include "pieces/sheet.h"

// Shows the title banner, the pages and the credits line, and ends the program.
[[noreturn]] void Present(const Sheet& sheet);
