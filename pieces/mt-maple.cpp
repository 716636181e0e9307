#include "pieces/script.h"

constexpr std::string_view kPage[] = {
    "  When four must pay",
    "  a debt of nine,",
    "  it makes its way",
    "  back up the line",
    "  and knocks. Next door",
    "  there lives a nought,",
    "  who, though dirt poor,",
    "  does what it ought:",
    "  ",
    "  goes out for ten",
    "  to see four through.",
    "  At school, back when",
    "  such sums were new,",
    "  I took one down",
    "  and had it pat.",
    "  Our end of town",
    "  was run like that.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kQuorvelline,
    .title = "Tens & Units",
    .divider = DashLine(48),
    .pages = kPages,
};

int main() { Present(kSheet); }
