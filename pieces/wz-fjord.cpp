/*
 * Shows a poem on one page about moving beehives and the few bees that are left behind.
 */
#include "pieces/script.h"

// The ending rests on earlier details: hives are moved at dusk because the bees are home, and the
// landing board is named when the doorways are plugged. The strays come back to a board that is
// gone. There is no stanza break, and the 24 lines take 28 rows with the title and dividers.
constexpr std::string_view kPage[] = {
    "  Second week of August, the clover finished,",
    "  we take six hives up to the heather.",
    "  It has to be done at dusk, when they are home,",
    "  and on a cool night if you can get one. Thirteen",
    "  degrees, wind north-west and dropping.",
    "  I plug each doorway, above the landing board,",
    "  put a mesh on in place of the roof",
    "  and pull two straps round until they creak.",
    "  A hive weighs about what a calf does",
    "  and you feel it humming through your belt.",
    "  They are loaded with the frames fore and aft",
    "  so the combs will not slap when I brake.",
    "  Twenty miles, the last two in first gear.",
    "  We level them on pallets, facing south,",
    "  put the roofs on, unplug them and walk off.",
    "  That is the job. But there are always a few",
    "  that spent the night out, under a leaf,",
    "  caught by the cold with a load on,",
    "  and at home, about nine the next morning,",
    "  when the sun has got over the shed,",
    "  they come in low along the same line,",
    "  slow down eighteen inches above the grass",
    "  and put out their legs",
    "  for the board.",
};

// A single page is also the last one, so it is left with Escape.
constexpr Page kPages[] = {kPage};

constexpr Sheet kSheet = {
    .author = kLindwold,
    .title = "Moving Bees",
    .divider = DashLine(48),
    .pages = kPages,
};

int main() { Present(kSheet); }
