// The keyboard, through the BIOS, and the standard streams, through DOS.
#include "platform/dos/calls.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/program.h"

using namespace dos;

namespace {

constexpr std::uint16_t kStandardInput = 0;
constexpr std::uint16_t kStandardOutput = 1;

// Bits of a handle's device information.
constexpr std::uint16_t kDevice = 1 << 7;
constexpr std::uint16_t kConsoleInput = kDevice | 1 << 0;
constexpr std::uint16_t kConsoleOutput = kDevice | 1 << 1;

// A failed query counts as no, and all the bits asked for must be set, so a device other than the
// console does not pass.
bool HandleIs(std::uint16_t handle, std::uint16_t bits) {
  const Result info = Call<kDos>(kGetDeviceInfo, handle);
  return !info.carry && (info.dx & bits) == bits;
}

// The BIOS sets the zero flag when no key is waiting. A peek leaves the key for TakeKey.
bool IsKeyWaiting() { return !Call<kKeyboardBios>(kPeekKey).zero; }

// Waits if there is no key, so callers ask IsKeyWaiting first. A zero low byte marks an extended
// key: 0x4800 gives scan code 0x48.
Key TakeKey() {
  const std::uint16_t key = Call<kKeyboardBios>(kTakeKey).ax;
  return Low(key) != 0 ? Key::Character(Low(key)) : Key::Extended(High(key));
}

Key ReadRedirected() {
  std::uint8_t byte = 0;
  const Result read = Call<kDos>(kRead, kStandardInput, 1, Offset(&byte));
  if (read.carry) Fail("Cannot read standard input");
  // DOS reports the end of input as a successful read of no bytes.
  if (read.ax == 0) EndProgram();
  return Key::Character(byte);
}

void WriteByte(machine::Stream stream, const char& byte) {
  Call<kDos>(kWrite, static_cast<std::uint16_t>(stream), 1, Offset(&byte));
}

}  // namespace

Key ReadKey() {
  if (!HandleIs(kStandardInput, kConsoleInput)) return ReadRedirected();
  return IsKeyWaiting() ? TakeKey() : kNoKey;
}

namespace machine {

void DropTypedKeys() {
  while (IsKeyWaiting()) TakeKey();
}

bool IsAtConsole() {
  return HandleIs(kStandardInput, kConsoleInput) && HandleIs(kStandardOutput, kConsoleOutput);
}

void Write(Stream stream, std::string_view text) {
  for (const char& byte : text) {
    // DOS adds no carriage return, so without this one the next line would not start at the left
    // edge.
    if (byte == '\n') WriteByte(stream, '\r');
    WriteByte(stream, byte);
  }
}

}  // namespace machine
