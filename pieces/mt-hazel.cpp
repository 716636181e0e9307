/*
 * Shows a poem on one page about a gravestone with half a date cut too early.
 */
#include "pieces/script.h"

// The stone already reads 19, with two figures to come. She outlives December 1999, so the year no
// longer fits and the figures are ground off. The first stanza break falls right after the dash,
// where the stone has its gap. With the title and three dividers, these 24 lines take 28 rows.
constexpr std::string_view kPage[] = {
    "  In sixty-two I cut her husband's name",
    "  and, as it's cheaper while the slab is flat,",
    "  her own beside it, lettered just the same,",
    "  her year of birth, a dash, and after that",
    "  ",
    "  a 1, a 9. It seemed a thoughtful touch.",
    "  She'd just turned fifty, and she had a cough.",
    "  Two figures for a shilling wasn't much,",
    "  and I'd be by, in time, to round it off.",
    "  ",
    "  She came each week with scissors to the plot",
    "  and read her side, as one might read a bill.",
    "  The seventies expired, and she did not.",
    "  The eighties came. She cycled up the hill.",
    "  ",
    "  By ninety-nine she had to use a chair,",
    "  and all that last December, I am told,",
    "  she took her drops, avoided evening air,",
    "  and would not see a soul who had a cold.",
    "  ",
    "  She died on New Year's Day, at ten past eight.",
    "  I ground my figures off the polished black.",
    "  Her will, which had a clause about the date,",
    "  required that I should give the shilling back.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kQuorvelline,
    .title = "The Widow's Half",
    .divider = DashLine(48),
    .pages = kPages,
};

int main() { Present(kSheet); }
