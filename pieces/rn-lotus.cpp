/*
 * Shows a poem on one page about a chess computer left thinking overnight.
 */
#include "pieces/script.h"

// Midnight to gone five lies within the six hours a move, so the machine can still be at it. Some
// lines run wider than the 69 dashes, as only the screen's width limits them.
constexpr std::string_view kPage[] = {
    "  the chess computer was a pound at the jumble sale",
    "  and on level ten it thinks for six hours a move with one red light on.",
    "  at midnight i pushed a pawn, for no reason. i needed room for my toast.",
    "  it is now gone five and it's still looking for the trap.",
    "  it is warm underneath. it has been through two million things i might mean",
    "  and in every single one i am brilliant and patient and up to something.",
    "  i will never be taken this seriously again.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kKestro,
    .title = "chess, level ten",
    .divider = DashLine(69),
    .pages = kPages,
};

int main() { Present(kSheet); }
