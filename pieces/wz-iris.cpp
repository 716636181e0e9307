/*
 * Shows a poem on one page about a field whose buried drains show through in a drought.
 */
#include "pieces/script.h"

// Rock and tree have to be ruled out before April and the lapwing explain the bend in the fifth
// drain.
constexpr std::string_view kPage[] = {
    "  No rain since the ninth of May, and the bottom field has gone",
    "  the colour of a sack, except in lines. They showed on Sunday,",
    "  one long green one and fifteen more running into it.",
    "  Those are the drains. My father laid them in 1958, by hand,",
    "  clay pipes a foot long, butted, thirty inches down, and he had",
    "  the plan in his head, so for twenty years, whenever one choked,",
    "  I have had to go about in the rain with a rod, guessing at him.",
    "  Grass roots deeper where ground has once been dug.",
    "  I took a pad up the silo ladder while the light was low.",
    "  They are seven yards apart and could have been ruled,",
    "  all but the fifth, which goes out round nothing and back.",
    "  It is not rock. I have tried it. No tree ever stood there.",
    "  He dug in April. It is the room a sitting lapwing needs.",
    "  I have drawn it in, with the measurements.",
    "  They are giving thunder for the weekend.",
};

constexpr Page kPages[] = {kPage};

// The 63 dashes equal the longest lines without their two leading blanks, so those lines end two
// columns beyond the divider.
constexpr Sheet kSheet = {
    .author = kLindwold,
    .title = "Drought",
    .divider = DashLine(63),
    .pages = kPages,
};

int main() { Present(kSheet); }
