// The shape of each piece, written down apart from its text and held against its screens.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "tests/support/scripted_machine.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// Lines count from 1, and lengths include the indent.
using ByLine = std::map<int, int>;

// Numbers the values from 1, so {41, 29} becomes {1: 41, 2: 29}. A break has to be listed too, as
// 2, or the lines after it would get the wrong numbers; ExpectText does not compare that entry.
ByLine InOrder(std::initializer_list<int> values) {
  ByLine by_line;
  for (const int value : values) by_line.emplace(by_line.size() + 1, value);
  return by_line;
}

struct PageShape {
  int lines;
  std::vector<int> breaks = {};
  int longest;
  ByLine lengths = {};  // if it names a longest line, it names them all
  int others_at_most = longest;
  int others_at_least = 3;
  ByLine indents = {};  // where they are not 2
  ByLine repeats = {};  // the earlier line with the same text
};

struct Byline {
  std::string handle;
  int indent;
};

struct Shape {
  Byline author;
  int divider;
  // The title's length with its indent of 2, so 6 means four characters.
  int title_line;
  std::vector<PageShape> pages;
  std::string closing_text = std::string(divider, '-');
  // The colours follow the closing text, not the divider: 61 dashes give F7, 57 times 8 and 7F. A
  // closing text with blanks in it needs its own colours, as blanks have none.
  std::string closing_colours = "F7" + std::string(closing_text.size() - 4, '8') + "7F";
};

// The indents are written down because no single rounding gives them: in a banner of 23 columns
// starting at column 26, ten letters leave 13 and sit at 32, 6 further in, while six letters leave
// 17 and sit at 35, 9 further in.
const Byline kFox = {"Gilded Fox", 32};
const Byline kQuorvelline = {"Quorvelline", 32};
const Byline kKestro = {"Kestro", 35};
const Byline kLindwold = {"Lindwold", 33};

// clang-format off
const std::map<std::string, Shape> kShapes = {
    // name, {author, divider, title line, pages}
    {"KV-AMBER", {kFox, 79, 6, {
        {.lines = 18, .longest = 79, .lengths = {{7, 79}, {9, 79}, {11, 79}, {12, 79}}},
        {.lines = 7, .longest = 79, .lengths = {{1, 79}}}}}},
    {"KV-BIRCH", {kFox, 69, 17, {
        {.lines = 19, .breaks = {7, 13, 19}, .longest = 70, .lengths = {{6, 70}}},
        {.lines = 8, .longest = 52, .lengths = {{5, 52}, {6, 39}, {8, 39}}, .repeats = {{8, 6}}}}}},
    {"MT-CEDAR", {kQuorvelline, 48, 25, {
        {.lines = 19, .breaks = {11}, .longest = 49, .lengths = {{13, 49}}},
        {.lines = 13, .breaks = {8}, .longest = 48, .lengths = {{10, 48}}}}}},
    {"RN-DELTA", {kKestro, 69, 27, {
        {.lines = 19, .breaks = {8, 19}, .longest = 37},
        {.lines = 6, .longest = 42}}}},
    {"KV-ELM", {kFox, 74, 9, {
        {.lines = 19, .breaks = {7}, .longest = 76, .lengths = {{3, 76}},
         .indents = {{2, 17}, {9, 3}, {10, 17}, {13, 6}, {16, 16}, {18, 25}}}},
        " - -" + std::string(70, '-') + "--",
        " F 7" + std::string(70, '8') + "7F"}},
    {"WZ-FJORD", {kLindwold, 48, 13, {
        {.lines = 24, .longest = 50, .lengths = {{3, 48}, {4, 50}}, .others_at_most = 47}}}},
    {"MT-GORSE", {kQuorvelline, 60, 15, {
        {.lines = 19, .breaks = {5, 10, 15}, .longest = 59, .lengths = {{8, 59}}}},
        std::string(61, '-')}},
    {"MT-HAZEL", {kQuorvelline, 48, 18, {
        {.lines = 24, .breaks = {5, 10, 15, 20}, .longest = 48, .lengths = {{21, 48}, {24, 48}}}}}},
    {"WZ-IRIS", {kLindwold, 63, 9, {
        {.lines = 15, .longest = 65, .lengths = {{5, 64}, {6, 65}, {7, 65}},
         .others_at_most = 63}}}},
    {"RN-JADE", {kKestro, 69, 18, {
        {.lines = 20, .breaks = {3, 7, 10, 14, 18}, .longest = 47}}}},
    {"KV-KELP", {kFox, 52, 11, {
        {.lines = 14, .breaks = {10}, .longest = 55, .lengths = {{1, 55}}, .others_at_most = 51}}}},
    {"RN-LOTUS", {kKestro, 69, 18, {
        {.lines = 7, .longest = 76, .lengths = InOrder({51, 72, 73, 58, 76, 73, 45})}}}},
    {"MT-MAPLE", {kQuorvelline, 48, 14, {
        {.lines = 17, .breaks = {9}, .longest = 24, .lengths = {{7, 24}}, .others_at_least = 17}}}},
    {"RN-NOVA", {kKestro, 56, 21, {
        {.lines = 13, .longest = 41,
         .lengths = InOrder({41, 29, 30, 16, 28, 26, 21, 32, 22, 34, 32, 32, 10})}}}},
    {"WZ-OPAL", {kLindwold, 48, 5, {
        {.lines = 11, .longest = 44,
         .lengths = InOrder({18, 21, 29, 37, 28, 32, 15, 44, 42, 31, 39})}}}},
    {"RN-PRISM", {kKestro, 69, 17, {
        {.lines = 11, .breaks = {3, 6, 10}, .longest = 44,
         .lengths = InOrder({44, 44, 2, 34, 37, 2, 19, 20, 23, 2, 30})}}}},
};
// clang-format on

// Printable words with single blanks between them and none behind.
std::string WordsAfter(int indent) { return std::string(indent, ' ') + "[!-~]+( [!-~]+)*"; }

void ExpectText(const Rows& lines, const PageShape& shape) {
  // If the longest line is named, the unnamed ones must be shorter: with 79 named they may reach
  // 78. If it is not, they may reach it, and the check after the loop makes sure that one does.
  const bool names_longest = std::ranges::any_of(
      shape.lengths, [&](const auto& entry) { return entry.second == shape.longest; });
  int longest = 0;
  ByLine repeats;
  for (int number = 1; number <= shape.lines; ++number) {
    const std::string& line = lines[number - 1];
    const int length = line.size();
    SCOPED_TRACE("line " + std::to_string(number) + ": " + line);
    longest = std::max(longest, length);

    // A break is exactly the two blanks of an indent. Skipping the rest keeps breaks from counting
    // as repeats of each other.
    if (std::ranges::count(shape.breaks, number) > 0) {
      EXPECT_EQ(line, "  ");
      continue;
    }
    const int indent = shape.indents.contains(number) ? shape.indents.at(number) : 2;
    // The pattern wants a visible character right behind the indent, so a deeper indent fails as
    // well as a shallower one.
    EXPECT_THAT(line, MatchesRegex(WordsAfter(indent)));
    if (shape.lengths.contains(number)) {
      EXPECT_EQ(length, shape.lengths.at(number));
    } else {
      EXPECT_GE(length, shape.others_at_least);
      EXPECT_LE(length, std::min(shape.others_at_most, shape.longest - (names_longest ? 1 : 0)));
    }
    const int first = std::ranges::find(lines, line) - lines.begin() + 1;
    if (first != number) repeats[number] = first;
  }
  EXPECT_EQ(longest, shape.longest);
  EXPECT_EQ(repeats, shape.repeats);
}

void ExpectPage(const ScriptedMachine::Scene& scene, const Shape& shape, const PageShape& page) {
  // The printed rows keep blanks at the end, which the picture made from the cells loses, so a
  // break can be told from an empty line.
  const Rows& rows = scene.printed;
  // Three rows of heading and the closing line surround the text. The later indexing relies on
  // this count.
  ASSERT_EQ(std::ssize(rows), page.lines + 4);
  EXPECT_EQ(rows[0], std::string(shape.divider, '-'));
  EXPECT_THAT(rows[1], MatchesRegex(WordsAfter(2)));
  EXPECT_EQ(std::ssize(rows[1]), shape.title_line);
  EXPECT_EQ(rows[2], rows[0]);
  ExpectText({rows.begin() + 3, rows.end() - 1}, page);
  EXPECT_EQ(rows.back(), shape.closing_text);
  EXPECT_EQ(ColoursOf(scene.cells).back(), shape.closing_colours);
}

TEST(Pieces, HaveTheirShapes) {
  for (const auto& [name, shape] : kShapes) {
    SCOPED_TRACE(name);
    const Scenes scenes = ScenesOf(name);
    // The banner comes before the pages and the closing line after them, so page 1 is scene 1.
    ASSERT_EQ(scenes.size(), shape.pages.size() + 2);

    const auto& [handle, indent] = shape.author;
    EXPECT_EQ(scenes.front().printed.at(3), std::string(indent, ' ') + handle);
    for (std::size_t page = 0; page < shape.pages.size(); ++page) {
      SCOPED_TRACE("page " + std::to_string(page + 1));
      ExpectPage(scenes[page + 1], shape, shape.pages[page]);
      const bool is_last = page + 1 == shape.pages.size();
      // Flooring allows a page to end a fraction of a second after its key.
      EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(scenes[page + 1].until),
                is_last ? kEscapeTime : kEnterTime);
    }
    EXPECT_THAT(scenes.back().printed, ElementsAre(handle + "/Vellichorium "));
  }
}

}  // namespace
