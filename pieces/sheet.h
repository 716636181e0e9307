// A piece sheet: all that makes one piece differ from another. Sheets are built at compile time,
// so a page that would not fit the screen does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/screen.h"

inline constexpr std::size_t kLongestRow = kScreenColumns - 1;
inline constexpr std::size_t kMostTextLines = kScreenRows - 4;  // a title and three dividers

// Never defined: a sheet that reaches this call stops the build with its name.
void RowIsTooLongForTheScreen();

// A decorated row: five fragments, each printed in its own colour.
using Fragments = std::array<std::string_view, 5>;

// Splits off the two outer characters at each end.
constexpr Fragments Split(std::string_view text) {
  const char* const first = text.data();
  const char* const last = &text.back();
  return {{{first, 1}, {first + 1, 1}, {first + 2, last - 1}, {last - 1, 1}, {last, 1}}};
}

inline constexpr auto kRowOfDashes = [] {
  std::array<char, kLongestRow> row;
  row.fill('-');
  return row;
}();

consteval std::string_view Dashes(std::size_t count) {
  if (count > kLongestRow) RowIsTooLongForTheScreen();
  return {kRowOfDashes.data(), count};
}

consteval Fragments DashLine(std::size_t width) { return Split(Dashes(width)); }

struct Author {
  std::string_view handle;
  int indent;  // on the title banner
  Fragments shaded_handle = Split(handle);
};

inline constexpr Author kGildedFox = {"Gilded Fox", 32};
inline constexpr Author kQuorvelline = {"Quorvelline", 32};
inline constexpr Author kKestro = {"Kestro", 35};
inline constexpr Author kLindwold = {"Lindwold", 33};

// The text lines of a page, exactly as printed. A stanza break is a line of two blanks.
struct Page {
  template <std::size_t kCount>
  consteval Page(const std::string_view (&text)[kCount]) : lines(text) {
    static_assert(kCount <= kMostTextLines, "the page is too tall for the screen");
    for (const std::string_view line : text) {
      if (line.size() > kLongestRow) RowIsTooLongForTheScreen();
    }
  }

  std::span<const std::string_view> lines;
};

struct Sheet {
  Author author;
  std::string_view title;
  Fragments divider;
  std::optional<Fragments> closing_divider = {};  // where it is not the divider
  std::span<const Page> pages;
};
