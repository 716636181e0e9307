#include "pieces/script.h"

constexpr std::string_view kPage[] = {
    "  I am paid to be first for three laps out of four,",
    "  to be punctual, upright, and easy to see,",
    "  and to open the air, as one opens a door,",
    "  for a dozen men thinner and better than me.",
    "  ",
    "  I can feel, to a tenth, fifty-seven a lap,",
    "  as a baker can feel what a loaf ought to weigh.",
    "  Through the straights and the bends I look after the gap,",
    "  and step off at the bell, and keep out of the way.",
    "  ",
    "  But in Oslo, one June, with the wind dying down,",
    "  I came up to the bell and my legs were like new,",
    "  and their breathing was faint as the noise of a town,",
    "  and I thought, very clearly: I could see this through.",
    "  ",
    "  For eleven more strides I was running a race.",
    "  I have been through them since, and I know every one.",
    "  Then I stepped to the grass with my usual face",
    "  and was told I had gone a bit long, but well done.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kQuorvelline,
    .title = "The Pacemaker",
    .divider = DashLine(60),
    .closing_divider = DashLine(61),
    .pages = kPages,
};

int main() { Present(kSheet); }
