#include "pieces/script.h"

constexpr std::string_view kFirstPage[] = {
    "  Mr Anand came over to Scarra each spring on the morning boat",
    "  to tune the school's piano, the chapel's, and Mrs Gunn's,",
    "  and went home on the five o'clock with his fork in his pocket.",
    "  Nineteen years of that. Then, the second winter she was a widow,",
    "  a postcard reached the shop in Oban: her F sharp had gone.",
    "  He came, and so it had. Salt in the air, he said. She gave him cake.",
    "  ",
    "  In March it was the B flat. In April, most of an octave.",
    "  He took the front off and lay under the keys with a torch.",
    "  He moved it away from the window. He wrote to the makers.",
    "  He had never known an instrument fail so steadily,",
    "  nor always in a week when there had been baking.",
    "  ",
    "  In June he noticed, on the pins, some small bright scratches",
    "  such as might be left by the pliers she kept in the dresser.",
    "  He looked at them for a good while. He was sixty-three.",
    "  Then he said it was worse than he'd feared, and began in the bass,",
    "  and did all eighty-eight notes, and some of them twice.",
    "  ",
};

constexpr std::string_view kSecondPage[] = {
    "  At ten to five he was still in the treble.",
    "  At five they both heard the ferry sound,",
    "  and he got to the window, one arm in his coat,",
    "  and gave, for a shy man, a fair show of dismay.",
    "  Oh, Mrs Gunn, he said, this is dreadfully awkward.",
    "  There is no other boat until morning.",
    "  She tried it over, hanging up the coat:",
    "  There is no other boat until morning.",
};

constexpr Page kPages[] = {kFirstPage, kSecondPage};

constexpr Sheet kSheet = {
    .author = kGildedFox,
    .title = "Salt in the Air",
    .divider = DashLine(69),
    .pages = kPages,
};

int main() { Present(kSheet); }
