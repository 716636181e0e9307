/*
 * Shows a poem on one page in which a water tank counts the sleepers in a room.
 */
#include "pieces/script.h"

// Two people's breath filled it in one night and one person's takes two, which is the half of the
// last line.
constexpr std::string_view kPage[] = {
    "  the dehumidifier used to fill once a night",
    "  and beep at four, until one of us gave in.",
    "  ",
    "  it is largely breath, i am told.",
    "  we kept a whole fern alive on that.",
    "  ",
    "  you got the fern.",
    "  the tank now takes",
    "  two nights. i wake up",
    "  ",
    "  and lie there doing my half.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kKestro,
    .title = "empty when full",
    .divider = DashLine(69),
    .pages = kPages,
};

int main() { Present(kSheet); }
