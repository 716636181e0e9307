/*
 * Shows a poem on one page about nights spent beside a dialysis machine.
 */
#include "pieces/script.h"

// The machine's three words return in the title in the same order. The list is for a kidney, which
// ties the motorbike to the rain, so those lines depend on each other. Fifteen lines of verse and
// five breaks make 20.
constexpr std::string_view kPage[] = {
    "  my brother is plugged in by midnight.",
    "  the machine does kidneys. i do the alarms.",
    "  ",
    "  it has three ideas: fill, dwell, drain.",
    "  i have worked for people with fewer.",
    "  it came with a manual and a man called keith.",
    "  ",
    "  an alarm means he has turned in his sleep",
    "  and is lying on the tube.",
    "  ",
    "  so i turn him back, like a sausage.",
    "  he says something firm about a horse.",
    "  the light goes green. i don't ring keith.",
    "  ",
    "  we're on a list. the phone stays charged.",
    "  somewhere a stranger in perfect health",
    "  is thinking of getting a motorbike.",
    "  ",
    "  i have caught myself being glad of rain.",
    "  dwell, says the machine.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kKestro,
    .title = "fill dwell drain",
    .divider = DashLine(69),
    .pages = kPages,
};

int main() { Present(kSheet); }
