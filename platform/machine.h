// What a machine gives to the shared code of this folder. Each machine also defines ReadPort,
// WritePort, ReadKey and TimeOfDay, and the linker picks the machine. Nothing in effects/ or
// pieces/ includes this header.
#pragma once

#include <cstdint>
#include <span>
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
void PutPixel(int x, int y, Colour colour);

// Empties the real keyboard. Redirected input stays as it is.
void DropTypedKeys();

// Whether standard input and standard output are both the console.
bool IsAtConsole();

// The values are the handles, on DOS as on POSIX.
enum class Stream { Output = 1, Error = 2 };

// Writes part of a failure report, as far as that is possible.
void Write(Stream stream, std::string_view text);

inline constexpr int kNoSuchFile = -1;
inline constexpr int kFileError = -2;

// Opens for reading only. Gives a handle, kNoSuchFile or kFileError.
int OpenFile(std::string_view name);

// Gives the number of bytes read, which is smaller at the end of the file, or kFileError.
int ReadFile(int handle, std::uint32_t offset, std::span<std::uint8_t> bytes);

void CloseFile(int handle);

// Undoes whatever else the machine has changed, and exits.
[[noreturn]] void Exit(int code);

}  // namespace machine
