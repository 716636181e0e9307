// What a machine gives to the shared code of this folder. Each machine also defines ReadPort,
// WritePort, ReadKey and TimeOfDay, and the linker picks the machine. Nothing in effects/ or
// pieces/ includes this header.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/colour.h"

namespace machine {

// Clears the screen and puts standard colour k on DAC entry k. False if there is no such mode.
bool EnterMode12h();

// Goes back to the start-up display, if it was ever left.
void RestoreDisplay();

// Fills the screen with colour 0.
void ClearScreen();

// Positions count from 0 and are always on the screen.
void PutCell(int row, int column, char character, Colour colour);

// Empties the real keyboard. Redirected input stays as it is.
void DropTypedKeys();

// Whether standard input and standard output are both the console.
bool IsAtConsole();

// The values are the handles, on DOS as on POSIX.
enum class Stream { Output = 1, Error = 2 };

// Writes part of a failure report, as far as that is possible.
void Write(Stream stream, std::string_view text);

// Undoes whatever else the machine has changed, and exits.
[[noreturn]] void Exit(int code);

}  // namespace machine
