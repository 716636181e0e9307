// The screen, through the video BIOS.
#include "platform/dos/calls.h"
#include "platform/machine.h"
#include "platform/screen.h"

using namespace dos;

namespace {

constexpr std::uint8_t kMode12h = 0x12;
constexpr std::uint8_t kModeBits = 0x7F;  // the top bit only says that the screen was not cleared
constexpr std::uint8_t kLastColourTextMode = 3;
constexpr std::uint8_t kMonochromeVga = 7;
constexpr std::uint8_t kColourVga = 8;
constexpr int kSmallFontHeight = 8;

bool has_left_found_mode;
std::uint8_t found_mode;
bool found_small_font;  // as on a text screen of 50 rows

std::uint8_t CurrentMode() { return Low(Call<kVideoBios>(kGetVideoMode).ax) & kModeBits; }

// An older BIOS ignores the question and leaves BX as it was.
bool IsVga() {
  const std::uint8_t display = Low(Call<kVideoBios>(kGetDisplayCode).bx);
  return display == kColourVga || display == kMonochromeVga;
}

// The BIOS scatters the colours over the DAC as an EGA would: colour 8 is on entry 56.
void PutEachColourOnItsOwnEntry() {
  for (int k = 0; k < kColours; ++k) {
    const auto& [red, green, blue] = kStandardColours[k];
    Call<kVideoBios>(kSetPaletteRegister, Word(k, k));
    Call<kVideoBios>(kSetDacRegister, k, Word(green, blue), Word(red, 0));
  }
}

}  // namespace

namespace machine {

bool EnterMode12h() {
  if (!IsVga()) return false;
  if (!has_left_found_mode) {
    found_mode = CurrentMode();
    found_small_font =
        found_mode <= kLastColourTextMode && Call<kVideoBios>(kGetFontInfo).cx == kSmallFontHeight;
    has_left_found_mode = true;
  }
  Call<kVideoBios>(kSetVideoMode | kMode12h);
  if (CurrentMode() != kMode12h) return false;
  PutEachColourOnItsOwnEntry();
  return true;
}

void RestoreDisplay() {
  if (!has_left_found_mode) return;
  has_left_found_mode = false;
  Call<kVideoBios>(kSetVideoMode | found_mode);
  if (found_small_font) Call<kVideoBios>(kLoadSmallFont);
}

void ClearScreen() {
  Call<kVideoBios>(kBlankWindow, 0, 0, Word(kScreenRows - 1, kScreenColumns - 1));
}

void PutCell(int row, int column, char character, Colour colour) {
  Call<kVideoBios>(kSetCursorPosition, 0, 0, Word(row, column));
  Call<kVideoBios>(kWriteCharacter | static_cast<std::uint8_t>(character),
                   static_cast<std::uint16_t>(colour), 1);
}

void PutPixel(int x, int y, Colour colour) {
  Call<kVideoBios>(kWritePixel | static_cast<std::uint8_t>(colour), 0, x, y);
}

}  // namespace machine
