#include "pieces/script.h"

constexpr std::string_view kPage[] = {
    "  the dehumidifier used to wake me at three,",
    "  full to the line and asking to be emptied.",
    "  ",
    "  it is mostly breath, apparently.",
    "  also baths, rice, wet hair, crying.",
    "  ",
    "  now you have gone",
    "  it takes two days.",
    "  i still wake at three",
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
