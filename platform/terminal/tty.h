// The terminal device. What is borrowed here is given back on exit, on a fatal signal, and for as
// long as the program is suspended.
#pragma once

#include <string_view>

#include "platform/terminal/renderer.h"

namespace terminal::tty {

// Makes keys arrive at once and unechoed. Without a terminal there is nothing to borrow.
void Borrow();

// Switches to the alternate screen with the cursor hidden, and back.
void OpenScreen();
void CloseScreen();

// Whether a resize or a suspension has spoiled the screen since the last call.
bool WasScreenSpoiled();

WindowSize Size();

// Throws away what was typed and has not been read.
void DiscardInput();

// Writes all of the bytes, or gives false with errno set.
bool WriteAll(int descriptor, std::string_view bytes);

}  // namespace terminal::tty
