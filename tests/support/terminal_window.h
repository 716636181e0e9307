// Just enough of a terminal to see what a reader would see.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/renderer.h"

class TerminalWindow {
 public:
  // The colours are kept as they were asked for, such as "2;170;170;170" or "5;16".
  struct Cell {
    char character = ' ';
    std::string ink;
    std::string paper;
  };

  explicit TerminalWindow(terminal::WindowSize size);

  // Forgets the contents, as a real window may.
  void Resize(terminal::WindowSize size);

  // Throws on a sequence that it does not know, and on text outside the window.
  void Receive(std::string_view bytes);

  // The rows of the alternate screen as text, without trailing blanks or blank rows.
  std::vector<std::string> Text() const;

  bool IsAsFound() const { return !is_alternate && is_cursor_shown && pen_.ink + pen_.paper == ""; }

  std::vector<std::vector<Cell>> cells;  // of the alternate screen
  std::string main_screen;
  bool is_alternate = false;
  bool is_cursor_shown = true;

 private:
  void Obey(const std::string& arguments, char command);

  std::string sequence_;
  Cell pen_;
  int row_ = 0;
  int column_ = 0;
};
