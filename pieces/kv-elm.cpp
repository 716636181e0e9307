/*
 * Shows a story on one page whose layout acts it out: the boundary stone is wherever the word
 * "here" stands.
 */
#include "pieces/script.h"

// The blanks before each "here" are the stone's position and must not be trimmed or realigned.
// Three of them put it against Pryce's wall, and the fifth "here" starts one column to the left of
// the first, which is the foot it falls short.
constexpr std::string_view kPage[] = {
    "  On the tithe map of 1841 the stone between the two farms stands",
    "                 here,",
    "  with Pryce's land to the left of it and Bevan's running away to the right,",
    "  and at that spot it divides some rushes from some other rushes.",
    "  But Bevan had a crowbar, and a grievance about a ram, and slept badly,",
    "  and Pryce had a surveyor's chain and a horror of anything out of place.",
    "  ",
    "  So on Coronation night, with the whole parish at the bonfire, it went",
    "   here, hard up against Pryce's kitchen wall, and by milking it was",
    "                 here again, with its moss turned to the north.",
    "  Neither man spoke of it. They passed each other the plate in chapel.",
    "  Twice a year for forty years it walked. The last time, Bevan got it",
    "      here, with two rests, and lay awake until he heard the barrow,",
    "  and went down at first light, as he always did, for the pleasure",
    "  of seeing a thing done properly, and found it",
    "                here. A foot short. That week the nurse began to call.",
    "  Bevan gave it a month. Then he dragged the thing, at eighty-one, to",
    "                         here, deep in his own best hay,",
    "  where a man propped up in Pryce's bed could not help seeing it was wrong.",
};

constexpr Page kPages[] = {kPage};

// The closing row has as many dashes as the divider, 1 + 1 + 70 + 1 + 1 = 74, but the first stands
// apart between two blanks, like the stone. That makes it 76 wide, a total to add up by hand, as
// only the 70 are measured by the build.
constexpr Sheet kSheet = {
    .author = kGildedFox,
    .title = "Acreage",
    .divider = DashLine(74),
    .closing_divider = Fragments{" - ", "-", Dashes(70), "-", "-"},
    .pages = kPages,
};

int main() { Present(kSheet); }
