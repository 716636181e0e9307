// Standard output as the monitor of the VGA model: a live picture on a terminal, and otherwise
// each finished screen as plain text.
#pragma once

#include <optional>

#include "platform/terminal/renderer.h"
#include "platform/terminal/vga.h"

namespace terminal {

class Monitor {
 public:
  // False on a terminal that cannot be a display.
  bool SwitchOn();
  void SwitchOff();

  void NotePaletteChange() { is_stale_ = true; }
  void NoteTextChange() { is_stale_ = has_unwritten_text_ = true; }

  // Brings the live picture up to date.
  void Draw(const Vga& vga);

  // The same, for a screen that has faded in and is now to be read.
  void DrawFinished(const Vga& vga);

 private:
  enum class Mode { Off, Live, PlainText };

  Mode mode_ = Mode::Off;
  std::optional<Renderer> renderer_;
  bool is_stale_ = false;
  bool has_unwritten_text_ = false;
  bool has_written_text_ = false;
};

}  // namespace terminal
