// A machine for tests: the VGA model, keys that are typed at set times, and a virtual clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/terminal/vga.h"

using Rows = std::vector<std::string>;

// While one exists, it is the machine behind the platform headers.
struct ScriptedMachine {
  using Time = std::chrono::microseconds;  // since the first midnight

  struct TypedKey {
    Time time;
    Key key;
  };

  struct PortAccess {
    enum Direction { kRead, kWrite } direction;
    std::uint16_t port;
    std::uint8_t value;

    bool operator==(const PortAccess&) const = default;
  };

  // A screen on which the program waited for a key or for the clock.
  struct Scene {
    terminal::Cells cells;
    terminal::Dac dac;
    Rows printed;  // each row as far as it was printed, trailing blanks included
    Time from;
    Time until;
  };

  ScriptedMachine();
  ~ScriptedMachine();

  // Gives the exit code, or nothing if the program returns or waits for a key that never comes.
  std::optional<int> Run(const std::function<void()>& program);

  // For a test to set.
  Time now{0};
  std::deque<TypedKey> keys;
  std::map<std::string, std::string> files;
  bool has_mode_12h = true;
  bool is_at_console = true;

  // For a test to look at.
  terminal::Vga vga;
  Rows printed;
  std::vector<PortAccess> accesses;
  std::vector<Scene> scenes;
  std::vector<std::string> steps;  // what the program did, with repeats merged
  std::vector<int> records_read;
  std::string output;
  std::string errors;
};

// Every screen that a piece shows to a reader who presses Enter and then Escape at these times.
inline constexpr std::chrono::seconds kEnterTime{10};
inline constexpr std::chrono::seconds kEscapeTime{20};
using Scenes = std::vector<ScriptedMachine::Scene>;
Scenes ScenesOf(const std::string& piece);

// One string a row, down to the last row in use and without trailing blanks: the characters, or
// their colour numbers in hexadecimal.
Rows TextOf(const terminal::Cells& cells);
Rows ColoursOf(const terminal::Cells& cells);
