/*
 * Walks the text with a pen measured from x. A blank or control character only moves the pen; a
 * glyph is drawn as vertical lines, one pixel column at a time, with each 16-pixel strip taken
 * from one record as the line's pattern. The glyph file must already be open under the same
 * number, since metrics and patterns are read from it during the draw.
 */
#include "effects/glyph_text.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace {

constexpr int kStripCountRecord = 1;
constexpr int kSpaceAdvanceRecord = 2;
constexpr int kGlyphGapRecord = 3;
constexpr int kFirstIndexRecord = 4;
constexpr int kFirstGlyphCode = 33;
constexpr int kStripHeight = 16;

// Positions are 32-bit, so that what lies far off the screen stays off it. Only a text of more than
// 32767 characters can reach this limit, which leaves room for one more glyph and its gap.
constexpr std::int32_t kFarthestPen = INT32_MAX - 0x20000;

}  // namespace

void OpenGlyphFile(const std::string_view& name, const std::int16_t& file_number) {
  OpenRecordFile(name, file_number);
}

void DrawGlyphText(const std::string_view& text, const std::int16_t& x, const std::int16_t& y,
                   const Colour& colour, const std::int16_t& file_number) {
  const std::int32_t strips = ReadRecord(file_number, kStripCountRecord);
  const std::int32_t space_advance = ReadRecord(file_number, kSpaceAdvanceRecord);
  const std::int32_t glyph_gap = ReadRecord(file_number, kGlyphGapRecord);
  // Below 1, the column loop would never reach its end.
  if (strips < 1) Fail(kIllegalFunctionCall);

  std::int32_t pen_offset = 0;
  // Unsigned, so that codes from 128 up do not turn negative and pass for blanks.
  for (const std::uint8_t code : text) {
    pen_offset = std::clamp(pen_offset, -kFarthestPen, kFarthestPen);
    if (code < kFirstGlyphCode) {
      pen_offset += space_advance;
      continue;
    }
    // For 'A', code 65, this is record 4 + 65 - 33 = 36, and record 37 tells where the glyph ends.
    const std::int32_t index_record = kFirstIndexRecord + code - kFirstGlyphCode;
    const std::int32_t start = ReadRecord(file_number, index_record);
    const std::int32_t end = ReadRecord(file_number, index_record + 1);
    for (std::int32_t column = start; column < end; column += strips) {
      for (std::int32_t strip = 0; strip < strips; ++strip) {
        const std::uint16_t pattern = ReadRecord(file_number, column + strip);
        const std::int32_t top = y + strip * kStripHeight;
        DrawStyledLine(x + pen_offset, top, top + kStripHeight - 1, colour, pattern);
      }
      ++pen_offset;
    }
    pen_offset += glyph_gap;
  }
}
