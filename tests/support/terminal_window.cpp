/*
 * Interprets a program's terminal output and keeps the screen that results. Receive sorts bytes
 * into escape sequences, cells of the alternate screen and text of the main screen, and passes a
 * finished sequence to Obey, which moves the cursor, sets the pen or switches screens. An
 * unfinished sequence is kept between calls, so output may arrive a byte at a time.
 */
#include "tests/support/terminal_window.h"

#include <cctype>
#include <stdexcept>

TerminalWindow::TerminalWindow(terminal::WindowSize size) { Resize(size); }

void TerminalWindow::Resize(terminal::WindowSize size) {
  cells.assign(size.rows, std::vector<Cell>(size.columns));
}

void TerminalWindow::Receive(std::string_view bytes) {
  for (const char byte : bytes) {
    if (byte == '\x1b') {
      sequence_ = byte;
    } else if (sequence_.size() >= 2 && std::isalpha(byte)) {
      // The first two characters, escape and bracket, are cut off: for ESC[5;10H, Obey gets 5;10
      // and H.
      Obey(sequence_.substr(2), byte);
      sequence_.clear();
    } else if (!sequence_.empty()) {
      sequence_ += byte;
    } else if (is_alternate) {
      cells.at(row_).at(column_++) = {byte, pen_.ink, pen_.paper};
    } else {
      main_screen += byte;
    }
  }
}

std::vector<std::string> TerminalWindow::Text() const {
  std::vector<std::string> rows;
  for (std::size_t row = 0; row < cells.size(); ++row) {
    for (std::size_t column = 0; column < cells[row].size(); ++column) {
      if (cells[row][column].character == ' ') continue;
      rows.resize(row + 1);
      // Fills the gap left by skipped blanks: after two characters, one at column 4 is preceded by
      // two blanks.
      rows[row].resize(column, ' ');
      rows[row] += cells[row][column].character;
    }
  }
  return rows;
}

void TerminalWindow::Obey(const std::string& arguments, char command) {
  const bool is_switch = command == 'h' || command == 'l';
  if (is_switch && arguments == "?1049") {
    is_alternate = command == 'h';
    // Entering and leaving both blank the cells, so old contents cannot pass for a redraw.
    for (auto& row : cells) row.assign(row.size(), {});
  } else if (is_switch && arguments == "?25") {
    is_cursor_shown = command == 'h';
  } else if (command == 'H') {
    // The number ends at the semicolon, and positions count from 1: 5;10 means row 4 and column 9
    // here.
    row_ = std::stoi(arguments) - 1;
    column_ = std::stoi(arguments.substr(arguments.find(';') + 1)) - 1;
  } else if (command == 'm' && arguments == "0") {
    pen_ = {};
  } else if (command == 'm' && arguments.starts_with("38;")) {
    pen_.ink = arguments.substr(3);
  } else if (command == 'm' && arguments.starts_with("48;")) {
    pen_.paper = arguments.substr(3);
  } else {
    throw std::runtime_error("unknown sequence: " + arguments + command);
  }
}
