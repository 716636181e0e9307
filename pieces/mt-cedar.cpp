/*
 * Shows a poem on two pages whose stanzas shrink with the band of bell-ringers it describes.
 */
#include "pieces/script.h"

// A stanza has as many lines as the band has ringers: ten and eight here, seven and five on the
// next page. Adding or dropping a line breaks that count, and also the rhyme scheme, which is
// fitted to each length.
constexpr std::string_view kFirstPage[] = {
    "  The year I learned to ring, the band was ten:",
    "  two Lacey brothers; Hope, who drove the bus;",
    "  the vet; the vet's wife; three old railwaymen;",
    "  Miss Oake, who kept the key and counted us;",
    "  and me. The rules left little to discuss:",
    "  each bell must sound just once in every row;",
    "  no row may come again; no bell may go,",
    "  from one row to the next, beyond one place.",
    "  There is no tune to learn. You get to know",
    "  your turn is coming from a neighbour's face.",
    "  ",
    "  The bus was cut, and Hope moved into town.",
    "  One Lacey wrenched his back; it would not mend.",
    "  We looped two ropes and left the trebles down,",
    "  and eight, we said, was plenty, in the end:",
    "  an octave. With a west wind we could drown",
    "  the bypass, and the sound would seem to bend",
    "  around the hill and come back through the rain",
    "  so late, you'd swear that we were ten again.",
};

// The seven-line stanza belongs to the gap left in the eighth place. Five bells allow 5! = 120
// different rows, few enough for five minutes, where ten allow 10! = 3,628,800, the three months
// of the poem.
constexpr std::string_view kSecondPage[] = {
    "  Then seven. Seven likes an eighth behind",
    "  to close each row: the tenor, slow and deep.",
    "  It was Miss Oake's. She died. We were to find",
    "  the young are busy and the stairs are steep.",
    "  And so we left a gap, and learned to keep",
    "  her beat of nothing, neither short nor long.",
    "  She's still the only one who's never wrong.",
    "  ",
    "  Now five. The changes that ten bells allow",
    "  would run three months, if no one went to bed.",
    "  We knew we'd never hear them all. But now",
    "  we take our ropes, the vet inclines his head,",
    "  and in five minutes everything is said.",
};

// The pages carry the countdown from ten to five, so they cannot change places.
constexpr Page kPages[] = {kFirstPage, kSecondPage};

constexpr Sheet kSheet = {
    .author = kQuorvelline,
    .title = "Method for a Small Band",
    .divider = DashLine(48),
    .pages = kPages,
};

int main() { Present(kSheet); }
