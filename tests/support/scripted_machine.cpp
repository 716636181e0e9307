/*
 * Implements the keyboard, clock, port, display and file functions of the platform on top of the
 * one ScriptedMachine that pc points to. A program started by Run calls them; they change the VGA
 * model, log steps and move a virtual clock, so waiting costs no real time. Polling for a key or
 * the time also records the screen as a scene. Exit, or waiting too long for a key, throws Stop
 * through the program back to Run.
 */
#include "tests/support/scripted_machine.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "tests/support/project.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPollTime = 10ms;
constexpr auto kPatience = 1min;

ScriptedMachine* pc;

// Thrown to leave a program from the inside.
struct Stop {
  // Empty if a wait for a key was given up, which Run then reports just like a normal return.
  std::optional<int> exit_code;
};

// True if this is a new step.
bool NoteStep(const char* step) {
  if (!pc->steps.empty() && pc->steps.back() == step) return false;
  pc->steps.push_back(step);
  return true;
}

// The first poll after another step opens a scene, and further polls of the same kind only extend
// it. A poll at 0 ms gives a scene from 0 to 10 ms, and the next one moves its end to 20 ms.
void NotePoll(const char* step) {
  if (NoteStep(step)) {
    pc->scenes.push_back({pc->vga.cells(), pc->vga.dac(), pc->printed, pc->now, pc->now});
  }
  pc->scenes.back().until = pc->now += kPollTime;
}

// Only the front key is looked at, so a test must queue keys in order of time.
bool IsKeyWaiting() { return !pc->keys.empty() && pc->keys.front().time <= pc->now; }

Rows RowsOf(const terminal::Cells& cells, auto describe) {
  Rows rows;
  for (const auto& row : cells) {
    std::string& text = rows.emplace_back();
    for (const terminal::Cell& cell : row) text += describe(cell);
    // In a blank row nothing is found, and npos + 1 wraps to 0, which erases the whole row.
    text.erase(text.find_last_not_of(' ') + 1);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace

ScriptedMachine::ScriptedMachine() { pc = this; }

ScriptedMachine::~ScriptedMachine() {
  CloseRecordFiles();
  pc = nullptr;
}

std::optional<int> ScriptedMachine::Run(const std::function<void()>& program) {
  try {
    program();
    return std::nullopt;
  } catch (const Stop& stop) {
    return stop.exit_code;
  }
}

Scenes ScenesOf(const std::string& piece) {
  ScriptedMachine machine;
  machine.keys = {{kEnterTime, kEnter}, {kEscapeTime, kEscape}};
  machine.Run(kPieces.at(piece));
  return machine.scenes;
}

Rows TextOf(const terminal::Cells& cells) {
  return RowsOf(cells, [](terminal::Cell cell) { return cell.character; });
}

Rows ColoursOf(const terminal::Cells& cells) {
  // Colour 0 becomes a blank instead of a 0, so it is trimmed at the end of a row.
  return RowsOf(
      cells, [](terminal::Cell cell) { return " 123456789ABCDEF"[static_cast<int>(cell.colour)]; });
}

std::uint8_t ReadPort(std::uint16_t port) {
  const std::uint8_t value = pc->vga.ReadPort(port);
  pc->accesses.push_back({ScriptedMachine::PortAccess::kRead, port, value});
  pc->now += terminal::kPortAccessTime;
  return value;
}

void WritePort(std::uint16_t port, std::uint8_t value) {
  // White as shown before and after the write tells a fade and its direction. Writes that leave it
  // unchanged add no step.
  const DacLevels white_before = pc->vga.Shown(Colour::White);
  pc->vga.WritePort(port, value);
  const DacLevels white = pc->vga.Shown(Colour::White);
  if (white != white_before) NoteStep(white > white_before ? "fade in" : "fade out");
  pc->accesses.push_back({ScriptedMachine::PortAccess::kWrite, port, value});
  pc->now += terminal::kPortAccessTime;
}

Key ReadKey() {
  NotePoll("key wait");
  // Keys still due later keep the wait alive. With none left, polls alone reach this limit at the
  // 6001st, when 60.01 s have passed.
  if (pc->keys.empty() && pc->now - pc->scenes.back().from > kPatience) throw Stop{};
  if (!IsKeyWaiting()) return kNoKey;
  const Key key = pc->keys.front().key;
  pc->keys.pop_front();
  return key;
}

Hundredths TimeOfDay() {
  // Taken before the poll moves the clock, and starting again at midnight: 24 h and 50 ms gives 5.
  const auto time = static_cast<Hundredths>(pc->now % 24h / 10ms);
  NotePoll("hold");
  return time;
}

namespace machine {

bool EnterMode12h() {
  if (!pc->has_mode_12h) return false;
  NoteStep("mode 12h");
  pc->vga.SetMode12h();
  return true;
}

void RestoreDisplay() { NoteStep("restore"); }

void ClearScreen() {
  NoteStep("clear");
  pc->vga.Clear();
  pc->printed.clear();
}

void PutCell(int row, int column, char character, Colour colour) {
  NoteStep("print");
  pc->vga.PutCell(row, column, {character, colour});
  // Rows grow only as far as needed, with blanks in the gaps: an A at column 3 of an empty row
  // gives three blanks and the A.
  if (row >= std::ssize(pc->printed)) pc->printed.resize(row + 1);
  if (column >= std::ssize(pc->printed[row])) pc->printed[row].resize(column + 1, ' ');
  pc->printed[row][column] = character;
}

void PutPixel(int x, int y, Colour colour) {
  NoteStep("draw");
  pc->vga.PutPixel(x, y, colour);
}

// Keys timed later than now stay queued.
void DropTypedKeys() {
  while (IsKeyWaiting()) pc->keys.pop_front();
}

bool IsAtConsole() { return pc->is_at_console; }

void Write(Stream stream, std::string_view text) {
  NoteStep("report");
  (stream == Stream::Output ? pc->output : pc->errors) += text;
}

int OpenFile(std::string_view name) {
  const auto file = pc->files.find(std::string(name));
  // The handle is a position in the sorted map, so adding or removing files would make open
  // handles point elsewhere.
  return file == pc->files.end() ? kNoSuchFile : std::distance(pc->files.begin(), file);
}

int ReadFile(int handle, std::uint32_t offset, std::span<std::uint8_t> bytes) {
  NoteStep("read");
  pc->records_read.push_back(offset / 2 + 1);
  const std::string& file = std::next(pc->files.begin(), handle)->second;
  // The copy would throw if it started beyond the end, so the offset is capped and such a read
  // gives 0 bytes.
  return file.copy(reinterpret_cast<char*>(bytes.data()), bytes.size(),
                   std::min<std::size_t>(offset, file.size()));
}

void CloseFile(int /*handle*/) {}

void Exit(int code) { throw Stop{code}; }

}  // namespace machine
