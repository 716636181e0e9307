#include "platform/terminal/input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <string>

#include "platform/program.h"
#include "platform/terminal/tty.h"
#include "platform/terminal/vga.h"

namespace terminal {
namespace {

using std::chrono::milliseconds;

constexpr auto kYieldTime = std::chrono::floor<milliseconds>(kFrameTime);
constexpr std::string_view kTerminalIsGone = "The terminal has gone away";

// Reads input that is known to be ready. No bytes means its end.
std::string_view ReadInput(std::span<char> buffer) {
  const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
  if (count >= 0) return {buffer.data(), static_cast<std::size_t>(count)};
  const std::string reason = std::strerror(errno);
  Fail("Cannot read standard input (" + reason + ")");
}

}  // namespace

Input::Input() : is_keyboard_(isatty(STDIN_FILENO)), output_is_terminal_(isatty(STDOUT_FILENO)) {}

void Input::SleepUntil(Clock::time_point deadline) {
  // Even a program that is running late listens once.
  do {
    Listen(std::max(std::chrono::ceil<milliseconds>(deadline - Clock::now()), milliseconds(0)));
  } while (Clock::now() < deadline);
}

void Input::Yield() { Listen(kYieldTime); }

Key Input::Read() {
  if (!is_keyboard_) return ReadRedirected();
  if (!decoder_.HasKey()) Yield();
  return decoder_.Take();
}

void Input::DropTypedKeys() {
  if (is_keyboard_) {
    decoder_.Drop();
  } else {
    tty::DiscardInput();
  }
}

void Input::Listen(milliseconds timeout) {
  char buffer[4096];  // as much as a terminal holds
  std::string_view bytes;
  if (Wait(timeout, is_keyboard_)) {
    bytes = ReadInput(buffer);
    if (bytes.empty()) Fail(kTerminalIsGone);
  }
  decoder_.Feed(bytes, Clock::now());
}

Key Input::ReadRedirected() {
  if (!Wait(kYieldTime, true)) return kNoKey;
  char buffer[1];  // the rest belongs to later reads, perhaps another program's
  if (ReadInput(buffer).empty()) EndProgram();
  return Key::Character(buffer[0]);
}

// True if input is ready.
bool Input::Wait(milliseconds timeout, bool wake_on_input) const {
  constexpr int kUnwatched = -1;
  pollfd watched[] = {
      {wake_on_input ? STDIN_FILENO : kUnwatched, POLLIN, 0},
      {output_is_terminal_ ? STDOUT_FILENO : kUnwatched, 0, 0},  // for a hang-up only
  };
  const auto& [input, output] = watched;
  if (poll(watched, std::size(watched), static_cast<int>(timeout.count())) <= 0) return false;
  if (output.revents != 0) Fail(kTerminalIsGone);
  return input.revents != 0;
}

}  // namespace terminal
