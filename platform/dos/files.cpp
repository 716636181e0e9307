/*
 * Opens, reads and closes files by DOS handle, taking the carry flag as failure and turning DOS
 * error codes into the negative results of the machine interface.
 */
#include "platform/dos/calls.h"
#include "platform/machine.h"

using namespace dos;

namespace {

constexpr std::size_t kLongestPath = 127;

// Error codes of DOS.
constexpr std::uint16_t kFileNotFound = 2;
constexpr std::uint16_t kPathNotFound = 3;

}  // namespace

namespace machine {

int OpenFile(std::string_view name) {
  if (name.size() > kLongestPath) return kNoSuchFile;
  // DOS needs a terminating zero, which a string_view does not promise. The check above leaves
  // room for it.
  char path[kLongestPath + 1];
  char* end = path;
  for (const char character : name) *end++ = character;
  *end = '\0';

  const Result opened = Call<kDos>(kOpenToRead, 0, 0, Offset(path));
  if (!opened.carry) return opened.ax;
  return opened.ax == kFileNotFound || opened.ax == kPathNotFound ? kNoSuchFile : kFileError;
}

int ReadFile(int handle, std::uint32_t offset, std::span<std::uint8_t> bytes) {
  // The offset goes in two halves, high word in CX: 0x12345 is passed as 1 and 0x2345.
  if (Call<kDos>(kSeekFromStart, handle, offset >> 16, offset & 0xFFFF).carry) return kFileError;
  const Result read = Call<kDos>(kRead, handle, bytes.size(), Offset(bytes.data()));
  return read.carry ? kFileError : read.ax;
}

void CloseFile(int handle) { Call<kDos>(kClose, handle); }

}  // namespace machine
