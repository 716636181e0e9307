/*
 * Shows a poem on one page that never says outright that the dog has died.
 */
#include "pieces/script.h"

// The counts tell it: of five blocks of ice only two were licked, so three have frozen since, and
// the spade cannot yet break the ground.
constexpr std::string_view kPage[] = {
    "  Minus six today.",
    "  I knock the ice out",
    "  of the dog's bucket, whole,",
    "  and stand it against the north wall",
    "  with the others. Five now,",
    "  on edge, the way plates drain.",
    "  The first two",
    "  have a dip in the middle where she licked.",
    "  After dinner I try the ground by the ash",
    "  and the spade rings. It needs",
    "  three mild days. I refill the bucket.",
};

constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kLindwold,
    .title = "Ice",
    .divider = DashLine(48),
    .pages = kPages,
};

int main() { Present(kSheet); }
