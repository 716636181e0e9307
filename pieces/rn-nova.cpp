/*
 * Shows a poem on one page that turns on its last word.
 */
#include "pieces/script.h"

// The break before "someone" must stay: until then "seeing" is a matter of eyesight across a
// river, and the last line makes it a courtship.
constexpr std::string_view kPage[] = {
    "  the lights in here run off a sensor now",
    "  and after ten still minutes",
    "  it concludes i've gone home.",
    "  i have to wave",
    "  both arms, castaway style,",
    "  to get the ceiling back.",
    "  last may, mid-wave,",
    "  i saw a floor across the river",
    "  go dark, then light,",
    "  and in it a speck, both arms up.",
    "  so that's my news. on and off,",
    "  since then, i have been seeing",
    "  someone.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kKestro,
    .title = "occupancy detection",
    .divider = DashLine(56),
    .pages = kPages,
};

int main() { Present(kSheet); }
