#include "pieces/script.h"

constexpr std::string_view kPage[] = {
    "  No rain since the ninth of May, and the bottom field has gone",
    "  the colour of a sack, except in lines. They showed on Sunday,",
    "  one long green one and eleven more running into it.",
    "  Those are the drains. My father laid them in 1958, by hand,",
    "  clay pipes a foot long, butted, thirty inches down, and he had",
    "  the plan in his head, so for twenty years, whenever one blocks,",
    "  I have had to go about in the rain with a rod, guessing at him.",
    "  Grass roots deeper where ground has once been dug.",
    "  I took a pad up the silo ladder while the light was low.",
    "  They are seven yards apart and could have been ruled,",
    "  all but the fifth, which goes out round nothing and back.",
    "  There is no rock there, I have tried, and was never a tree.",
    "  He dug it in April. It is about the room a lapwing needs.",
    "  I have put it on the plan with the measurements.",
    "  They are giving thunder for Thursday.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kLindwold,
    .title = "Drought",
    .divider = DashLine(63),
    .pages = kPages,
};

int main() { Present(kSheet); }
