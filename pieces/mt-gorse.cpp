/*
 * Shows a poem on one page in which a hired pacemaker is tempted to run on.
 */
#include "pieces/script.h"

// Four stanzas of four lines, rhymed alternately, and three breaks make 19 lines.
constexpr std::string_view kPage[] = {
    "  I am paid to be first for three laps out of four,",
    "  to be punctual, upright, and easy to see,",
    "  and to open the air, as one opens a door,",
    "  for a dozen men thinner and better than me.",
    "  ",
    "  I can feel, to a tenth, fifty-seven a lap,",
    "  as a baker can feel what a loaf ought to weigh.",
    "  I can gauge by the scratch of their spikes the least gap,",
    "  and I mend it. The bell, and I'm out of the way.",
    "  ",
    "  But in Oslo one night, with the flags hanging down,",
    "  I came up to the bell and my legs were like new,",
    "  and the field was as faint as a faraway town,",
    "  and I thought, very clearly: I might see this through.",
    "  ",
    "  For eleven more strides I was running a race.",
    "  I have been through them since, and I know every one.",
    "  Then I stepped to the grass with my usual face",
    "  and was told I had gone a bit long, but well done.",
};

constexpr Page kPages[] = {kPage};

// The closing divider has 61 dashes to the other's 60: like the runner, it has gone a bit long.
// The extra dash lands in the middle fragment, 57 against 56, so the shaded ends look the same.
constexpr Sheet kSheet = {
    .author = kQuorvelline,
    .title = "The Pacemaker",
    .divider = DashLine(60),
    .closing_divider = DashLine(61),
    .pages = kPages,
};

int main() { Present(kSheet); }
