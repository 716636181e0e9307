/*
 * Keeps a copy of what the window shows and gives out only the difference. Each render composes
 * the whole window from the cells and the colours the DAC shows now, then compares it with the
 * copy row by row and repaints the changed spans. The new picture becomes the copy at once, so the
 * bytes returned must reach the terminal or the two drift apart. Plain text is made from the cells
 * alone, without colours.
 */
#include "platform/terminal/renderer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace terminal {
namespace {

constexpr std::string_view kTooSmallNotice = "80x30 is needed: please enlarge the window";

using Rgb = std::array<int, 3>;

// Rounds to the nearest: 42 gives 170, and 63 gives 255.
int ToEightBits(int level) { return (level * 255 + 31) / 63; }

// The first 16 of a terminal's 256 colours depend on its theme. Then come a cube and a grey ramp.
constexpr int kFirstCubeIndex = 16;
constexpr int kFirstGreyIndex = 232;
constexpr int kIndexCount = 256;

// Takes 16 to 255. Index 196 is 180 into the cube, so its steps are 5, 0 and 0, which is pure red.
// The greys run from 8 to 238.
Rgb IndexedColour(int index) {
  if (index >= kFirstGreyIndex) {
    const int grey = 8 + 10 * (index - kFirstGreyIndex);
    return {grey, grey, grey};
  }
  constexpr int kCubeLevels[] = {0, 95, 135, 175, 215, 255};
  const int cube = index - kFirstCubeIndex;
  return {kCubeLevels[cube / 36], kCubeLevels[cube / 6 % 6], kCubeLevels[cube % 6]};
}

int SquaredDistance(const Rgb& a, const Rgb& b) {
  int sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return sum;
}

// Only a smaller distance replaces the choice, so a tie goes to the lower index: black gives 16.
// The theme's own 16 are not tried.
int NearestIndex(const Rgb& colour) {
  const auto distance = [&](int index) { return SquaredDistance(IndexedColour(index), colour); };
  int nearest = kFirstCubeIndex;
  for (int index = nearest + 1; index < kIndexCount; ++index) {
    if (distance(index) < distance(nearest)) nearest = index;
  }
  return nearest;
}

}  // namespace

// The cells start with character 0, which differs from a blank, so the first render paints the
// blanks too.
Renderer::Renderer(WindowSize window, ColourDepth depth)
    : window_(window), depth_(depth), shown_(window.rows, Row(window.columns)) {}

std::string Renderer::Render(const Vga& vga) {
  std::vector<Row> wanted = Compose(vga);
  std::string bytes;
  for (int row = 0; row < window_.rows; ++row) {
    if (wanted[row] != shown_[row]) bytes += Repaint(row, wanted[row]);
  }
  shown_ = std::move(wanted);
  return bytes;
}

std::vector<Renderer::Row> Renderer::Compose(const Vga& vga) const {
  std::array<Ink, kColours> inks;
  for (int k = 0; k < kColours; ++k) inks[k] = ToInk(vga.Shown(static_cast<Colour>(k)));
  const Ink paper = inks[static_cast<int>(Colour::Black)];
  const Row blank_row(window_.columns, {' ', paper, paper});

  std::vector<Row> rows(window_.rows, blank_row);
  bool is_cut_off = false;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const Cell cell = vga.cells()[row][column];
      const Ink ink = inks[static_cast<int>(cell.colour)];
      if (row >= window_.rows || column >= window_.columns) {
        // A window too small for the screen matters only if something other than a blank falls
        // outside it.
        is_cut_off |= cell != Cell{};
      } else if (ink != paper) {  // some terminals would brighten black on black
        rows[row][column] = {cell.character, ink, paper};
      }
    }
  }

  if (is_cut_off) {
    // Taken from the standard palette and not from the DAC, so the notice does not fade with the
    // picture.
    const Ink ink = ToInk(kStandardColours[static_cast<int>(Colour::Yellow)]);
    rows.back() = blank_row;
    std::ranges::transform(kTooSmallNotice.substr(0, window_.columns), rows.back().begin(),
                           [&](char character) {
                             return WindowCell{character, ink, paper};
                           });
  }
  return rows;
}

// Writes a row from its first changed cell to its last.
std::string Renderer::Repaint(int row, const Row& wanted) const {
  // The row must differ somewhere, as Render has checked, or both scans would run off its ends.
  int first = 0;
  int last = window_.columns - 1;
  while (wanted[first] == shown_[row][first]) ++first;
  while (wanted[last] == shown_[row][last]) --last;

  std::string bytes = "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(first + 1) + "H";
  // One paper serves the whole span, since Compose gives every cell the same.
  bytes += "\x1b[48;" + Describe(wanted[first].paper) + "m";
  std::optional<Ink> ink;
  for (int column = first; column <= last; ++column) {
    const WindowCell& cell = wanted[column];
    // A space shows no ink, so a change of colour waits for the next visible character.
    if (cell.character != ' ' && cell.ink != ink) {
      ink = cell.ink;
      bytes += "\x1b[38;" + Describe(cell.ink) + "m";
    }
    bytes += cell.character;
  }
  return bytes;
}

Renderer::Ink Renderer::ToInk(DacLevels levels) const {
  const Rgb rgb = {ToEightBits(levels[0]), ToEightBits(levels[1]), ToEightBits(levels[2])};
  if (depth_ == ColourDepth::Indexed256) return NearestIndex(rgb);
  return rgb[0] << 16 | rgb[1] << 8 | rgb[2];
}

std::string Renderer::Describe(Ink ink) const {
  if (depth_ == ColourDepth::Indexed256) return "5;" + std::to_string(ink);
  return "2;" + std::to_string(ink >> 16) + ";" + std::to_string(ink >> 8 & 0xFF) + ";" +
         std::to_string(ink & 0xFF);
}

std::string PlainText(const Cells& cells) {
  std::string text;
  for (const auto& row : cells) {
    for (const Cell& cell : row) text += cell.character;
    // The search stops at the newline of the row before, so only this row's blanks go. In a blank
    // first row it gives npos, and npos + 1 wraps to 0, which erases everything.
    text.erase(text.find_last_not_of(' ') + 1);
    text += '\n';
  }
  text.erase(text.find_last_not_of('\n') + 1);
  return text.empty() ? text : text + '\n';
}

}  // namespace terminal
