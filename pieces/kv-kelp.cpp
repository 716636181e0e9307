/*
 * Shows a story on one page about a film whose reels were once shown out of order.
 */
#include "pieces/script.h"

// The order of events in Fuseta is the plot: with reel two last, the drowned sailor walks back in
// and meets the girl. That accident is the scene Baltazar misses on television, so these lines
// cannot be put in a more natural order.
constexpr std::string_view kPage[] = {
    "  Tavira and Fuseta had two cinemas and only one print,",
    "  and my uncle Nuno took it across by bicycle,",
    "  a reel at a time, while the film was running.",
    "  One night he dropped reel two in a salt pan",
    "  and by the time it was rinsed, it had to go last.",
    "  That is how, in Fuseta, the sailor drowned,",
    "  the girl cut off her hair and shut the house,",
    "  and then he came whistling up from the quay",
    "  and asked her name, and the band began. Lights.",
    "  ",
    "  Old Baltazar, whose son's boat was never found,",
    "  saw it on television thirty years later",
    "  and had my uncle write to Lisbon to complain.",
    "  They had cut the part where he comes home.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kGildedFox,
    .title = "Last Reel",
    .divider = DashLine(52),
    .pages = kPages,
};

int main() { Present(kSheet); }
