/*
 * Keeps a picture of the VGA model on standard output, in a form chosen when it is switched on. A
 * terminal gets live updates through the renderer, and other output gets finished screens as text.
 * Changes only set flags, so the next draw covers all of them in one write.
 */
#include "platform/terminal/monitor.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "platform/program.h"
#include "platform/terminal/tty.h"

namespace terminal {
namespace {

std::string_view Environment(const char* name) {
  const char* const value = std::getenv(name);
  return value ? value : "";
}

ColourDepth AnnouncedDepth() {
  const std::string_view announced = Environment("COLORTERM");
  return announced == "truecolor" || announced == "24bit" ? ColourDepth::TrueColour
                                                          : ColourDepth::Indexed256;
}

void WriteOutput(std::string_view bytes) {
  if (tty::WriteAll(STDOUT_FILENO, bytes)) return;
  const std::string reason = std::strerror(errno);
  Fail("Cannot write to standard output (" + reason + ")");
}

}  // namespace

bool Monitor::SwitchOn() {
  if (!isatty(STDOUT_FILENO)) {
    mode_ = Mode::PlainText;
    return true;
  }
  if (Environment("TERM") == "dumb") return false;
  mode_ = Mode::Live;
  tty::OpenScreen();
  return true;
}

void Monitor::SwitchOff() {
  mode_ = Mode::Off;
  tty::CloseScreen();
}

void Monitor::Draw(const Vga& vga) {
  if (mode_ != Mode::Live) return;
  // What a spoiled screen holds is unknown, so a new renderer repaints all of it at the present
  // size. Opening the screen marks it spoiled, so the first draw creates the renderer that is
  // dereferenced below.
  if (tty::WasScreenSpoiled()) {
    renderer_.emplace(tty::Size(), AnnouncedDepth());
    is_stale_ = true;
  }
  if (std::exchange(is_stale_, false)) WriteOutput(renderer_->Render(vga));
}

void Monitor::DrawFinished(const Vga& vga) {
  Draw(vga);
  // Clearing the flag writes a screen once, however often the program then asks for the time.
  if (mode_ == Mode::PlainText && std::exchange(has_unwritten_text_, false)) {
    const std::string separator = std::exchange(has_written_text_, true) ? "\n" : "";
    WriteOutput(separator + PlainText(vga.cells()));
  }
}

}  // namespace terminal
