// The machine that a terminal stands in for: a VGA model, a monitor and a keyboard, wired together.
#include "platform/terminal/machine.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/terminal/input.h"
#include "platform/terminal/monitor.h"
#include "platform/terminal/tty.h"
#include "platform/terminal/vga.h"

namespace {

using terminal::Clock;

// Twice a frame gives a fade about 60 pictures.
constexpr auto kSliceTime = terminal::kFrameTime / 2;
constexpr int kAccessesPerSlice = kSliceTime / terminal::kPortAccessTime;

struct Pc {
  Pc() { terminal::tty::Borrow(); }

  // No sleep is as short as a port access, so their time is paid in slices, with a picture each.
  void SpendAccessTime() {
    if (++unpaid_accesses < kAccessesPerSlice) return;
    unpaid_accesses = 0;
    monitor.Draw(vga);
    paid_until = std::max(paid_until + kSliceTime, Clock::now());
    input.SleepUntil(paid_until);
  }

  terminal::Vga vga;
  terminal::Monitor monitor;
  terminal::Input input;
  int unpaid_accesses = 0;
  Clock::time_point paid_until;
};

Pc pc;

}  // namespace

const terminal::Vga& terminal::InstalledVga() { return pc.vga; }

std::uint8_t ReadPort(std::uint16_t port) {
  pc.SpendAccessTime();
  return pc.vga.ReadPort(port);
}

void WritePort(std::uint16_t port, std::uint8_t value) {
  pc.SpendAccessTime();
  pc.vga.WritePort(port, value);
  pc.monitor.NotePaletteChange();
}

// A program that asks for a key or the time is waiting, so its screen is finished.
Key ReadKey() {
  pc.monitor.DrawFinished(pc.vga);
  return pc.input.Read();
}

Hundredths TimeOfDay() {
  pc.monitor.DrawFinished(pc.vga);
  pc.input.Yield();
  // Universal time serves: only holds are measured with it, and it has no summer time.
  const auto today = std::chrono::system_clock::now().time_since_epoch() % std::chrono::days(1);
  return static_cast<Hundredths>(today * kSecond / std::chrono::seconds(1));
}

namespace machine {

bool EnterMode12h() {
  pc.vga.SetMode12h();
  return pc.monitor.SwitchOn();
}

void RestoreDisplay() { pc.monitor.SwitchOff(); }

void ClearScreen() {
  pc.monitor.Draw(pc.vga);  // the last state of a fade-out
  pc.vga.Clear();
  pc.monitor.NoteTextChange();
}

void PutCell(int row, int column, char character, Colour colour) {
  pc.vga.PutCell(row, column, {character, colour});
  pc.monitor.NoteTextChange();
}

void PutPixel(int x, int y, Colour colour) { pc.vga.PutPixel(x, y, colour); }

void DropTypedKeys() { pc.input.DropTypedKeys(); }

bool IsAtConsole() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

void Write(Stream stream, std::string_view text) {
  terminal::tty::WriteAll(static_cast<int>(stream), text);
}

void Exit(int code) { std::exit(code); }

}  // namespace machine
