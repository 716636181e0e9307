/*
 * Shows a story on two pages, which part at the moment the tuner looks up from his work.
 */
#include "pieces/script.h"

// The last line is a stanza break that falls at the end of the page, so an empty row stands above
// the closing dashes. It counts towards the height: 19 lines, with the title and three dividers,
// take 23 rows.
constexpr std::string_view kFirstPage[] = {
    "  Mr Anand came over to Scarra each spring on the morning boat",
    "  to tune the school's piano, the chapel's, and Mrs Gunn's,",
    "  and went home on the five o'clock, which was the last.",
    "  Nineteen years of that. Then, the second winter she was a widow,",
    "  a postcard reached the shop in Oban: her F sharp had gone.",
    "  He came, and it had. Salt in the air, he said, and put it to rights.",
    "  ",
    "  In March it was the B flat. By Easter, most of an octave.",
    "  He took the front off and lay under the keys with a torch.",
    "  He moved it away from the window. He wrote to the makers.",
    "  He had never known an instrument fail so steadily,",
    "  or an owner bear it so well.",
    "  ",
    "  In June he noticed, on the pins, some small bright scratches",
    "  such as might be left by the pliers she kept in the dresser.",
    "  He looked at them until the back of his neck went red.",
    "  Then he said it was worse than he'd feared, and began in the bass,",
    "  and did all eighty-eight notes, and some of them twice.",
    "  ",
};

// His last sentence and hers must stay word for word alike, because the point lies in who says it.
// The summer sailing behind him is what makes it untrue both times.
constexpr std::string_view kSecondPage[] = {
    "  It was past six when he let himself see the time.",
    "  Never having come in June, he could not know",
    "  about the summer sailing, which just then",
    "  was tying up in the window behind his head.",
    "  Oh, Mrs Gunn, he said, this is dreadfully awkward.",
    "  There is no other boat until morning.",
    "  She got up and drew the curtain. No, she said.",
    "  There is no other boat until morning.",
};

constexpr Page kPages[] = {kFirstPage, kSecondPage};

// The title is the cause he names on his first winter visit, before he sees the scratches.
constexpr Sheet kSheet = {
    .author = kGildedFox,
    .title = "Salt in the Air",
    .divider = DashLine(69),
    .pages = kPages,
};

int main() { Present(kSheet); }
