/*
 * Shows a story on two pages, with the long wait for an answer falling between them.
 */
#include "pieces/script.h"

// The closing blank line sets off that wait and is one of the page's 19 lines. The note at page
// sixty must keep its offer of money, which the caller asks about on the next page.
constexpr std::string_view kFirstPage[] = {
    "  every night at five to two",
    "  the big printer clears its throat",
    "  and does ninety pages",
    "  for a mr okafor, fourth floor.",
    "  i tear it off. i band it.",
    "  i put it in the tray marked 4.",
    "  this building has three floors.",
    "  ",
    "  i asked around. there was a fourth",
    "  in a building we sold in the 1980s.",
    "  so last spring, being thorough,",
    "  i slipped a note in at page sixty:",
    "  if anybody is reading this",
    "  ring the machine room",
    "  and i will give you five pounds.",
    "  summer. autumn. christmas.",
    "  i did the form to kill the job",
    "  and all it needed was a staple.",
    "  ",
};

// The piece is in lower case throughout and its last line has no full stop; neither is a slip to
// be tidied.
constexpr std::string_view kSecondPage[] = {
    "  tonight the phone went.",
    "  a very old voice, in no hurry.",
    "  sorry, it said, i've got a bit behind.",
    "  it gets forwarded. does the offer stand,",
    "  and has anyone there noticed",
    "  that page twelve doesn't add up",
};

constexpr Page kPages[] = {kFirstPage, kSecondPage};

constexpr Sheet kSheet = {
    .author = kKestro,
    .title = "distribution list: 1 name",
    .divider = DashLine(69),
    .pages = kPages,
};

int main() { Present(kSheet); }
