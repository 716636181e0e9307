#include "pieces/script.h"

constexpr std::string_view kPage[] = {
    "  Minus six again.",
    "  I knock the ice out",
    "  of the dog's bucket, whole,",
    "  and stand it against the north wall",
    "  with the others. Five now,",
    "  like plates. Monday's is thin.",
    "  In Thursday's",
    "  there is soot from when I swept the stove.",
    "  The wind goes round to the west tonight.",
    "  It is seldom I have this much",
    "  to show for the first week of a year.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kLindwold,
    .title = "Ice",
    .divider = DashLine(48),
    .pages = kPages,
};

int main() { Present(kSheet); }
