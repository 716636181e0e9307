/*
 * Shows a poem on one page that tells the subtraction in its title as neighbours lending.
 */
#include "pieces/script.h"

// Four cannot pay nine and the tens are nought, so the hundred is broken into ten tens. One is
// lent: 14 - 9 = 5, nine tens remain, and the answer is 95.
constexpr std::string_view kPage[] = {
    "  When Four must pay",
    "  a debt of nine,",
    "  she makes her way",
    "  back up the line",
    "  and knocks. Next door",
    "  lives Mrs Nought,",
    "  who, though dirt poor,",
    "  does as she ought:",
    "  ",
    "  slips up the street,",
    "  begs ten off friends,",
    "  and then, discreet",
    "  but puffing, lends.",
    "  The class took down",
    "  the rule. I sat.",
    "  Our end of town",
    "  was run like that.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kQuorvelline,
    .title = "Nine off 104",
    .divider = DashLine(48),
    .pages = kPages,
};

int main() { Present(kSheet); }
