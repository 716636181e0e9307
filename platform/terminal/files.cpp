#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/machine.h"

namespace machine {

int OpenFile(std::string_view name) {
  // Without O_NONBLOCK a named pipe would hang here; with it, the first read fails.
  const int handle = open(std::string(name).c_str(), O_RDONLY | O_NONBLOCK);
  if (handle >= 0) return handle;
  return errno == ENOENT || errno == ENOTDIR ? kNoSuchFile : kFileError;
}

int ReadFile(int handle, std::uint32_t offset, std::span<std::uint8_t> bytes) {
  const ssize_t count = pread(handle, bytes.data(), bytes.size(), offset);
  return count >= 0 ? static_cast<int>(count) : kFileError;
}

void CloseFile(int handle) { close(handle); }

}  // namespace machine
