/*
 * Shows a story on two pages, the second of which is set years later and explains the first.
 */
#include "pieces/script.h"

// The heavy beam, the corner tied from the inside and the talk of rain are all answered on the
// second page, so a change to one of them needs a change there. The longest lines are 79
// characters with their two leading blanks, as wide as the divider.
constexpr std::string_view kFirstPage[] = {
    "  For thirty-one years Miss Orrell kept the weighbridge at Garside's mill.",
    "  A lorry came in full and she weighed it; it left empty and she weighed it",
    "  again; the difference was barley, and the farmer was paid for that. The",
    "  empty weight is called the tare. She had every tare in the valley by heart,",
    "  driver included, and would tell a man when he had been letting himself go.",
    "  Nobody had ever found her a pound out, and plenty had stayed late to try.",
    "  Garside trusted her, and no other living soul, least of all the young wife he",
    "  kept in the house across the yard, whose outdoor shoes were in the safe.",
    "  One wet Thursday in November, Tom Pugh's lorry, swept, sheeted and on its way",
    "  home, rolled on to the plate, and the beam went up with a knock and stayed.",
    "  Garside was in the hut, as it happened, drying his hat on her paraffin stove.",
    "  \"Pugh's a shade heavy,\" he said, for he could read a beam as well as she did.",
    "  Miss Orrell tapped the poise along until it floated. She looked at Tom, who",
    "  was looking at his wipers. She looked at the sheet, and at one corner of it",
    "  that had been tied from the inside. \"It's the rain,\" she said. \"Wet canvas",
    "  holds more than you would think.\" And she wrote the usual figure in the",
    "  book, in ink, and blotted it, and went out without her umbrella to lift",
    "  the bar, and Tom took the Ludlow road as though he were carrying eggs.",
};

// The sum has to keep working: nine stone nine is 135 pounds, less 2 for the rain is 133, and the
// mother alone was never over 126. That leaves at least 7 for the unborn child, the difference of
// the last line.
constexpr std::string_view kSecondPage[] = {
    "  I was twenty when I found her, in a home at Clun. I had brought a cake, and I",
    "  had hardly said whose daughter I was. \"Nine stone nine,\" said Miss Orrell.",
    "  \"Two pounds of that was rain. But I saw your mother at her window for three",
    "  years, and she was never an ounce over nine stone, and she took no bag.\"",
    "  Then she asked when my birthday was, and I said April, and she counted back",
    "  along the edge of the blanket, and had a good look at me, up and down.",
    "  \"So you're the difference,\" she said.",
};

// This is the reading order: Enter leaves the first page and Escape the last.
constexpr Page kPages[] = {kFirstPage, kSecondPage};

// With no closing divider given, the same 79 dashes also end each page, split 1, 1, 75, 1, 1 for
// their five shades.
constexpr Sheet kSheet = {
    .author = kGildedFox,
    .title = "Tare",
    .divider = DashLine(79),
    .pages = kPages,
};

int main() { Present(kSheet); }
