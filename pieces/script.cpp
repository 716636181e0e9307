/*
 * Runs a piece from its sheet: the banner, the pages and the credits are each printed while the
 * palette is black, then faded in, held and faded out again. Printing goes on from the cursor and
 * colour that the step before left behind, so the order of the calls matters.
 */
#include "pieces/script.h"

#include <cstdint>

#include "effects/fades.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace {

// Its 23 characters match the dashes, and handles are centred on it: for the 11 of Quorvelline, 26
// + (23 - 11) / 2 = 32.
constexpr Fragments kGroupName = Split("Vellichorium Literature");
constexpr Fragments kBannerDashes = DashLine(23);
constexpr int kBannerIndent = 26;
constexpr int kTitleIndent = 2;

// Pause counts from the nearest whole second, so 2 holds for about 1.5 to 2.5 seconds: called at
// 10.40, it ends at 12.00.
constexpr std::int16_t kTitleHoldSeconds = 2;
constexpr std::int16_t kCreditsHoldSeconds = 1;

using Shades = std::array<Colour, 5>;
constexpr Shades kDashShades = {
    Colour::White, Colour::LightGrey, Colour::DarkGrey, Colour::LightGrey, Colour::White};
constexpr Shades kNameShades = {
    Colour::LightCyan, Colour::Cyan, Colour::DarkGrey, Colour::Cyan, Colour::LightCyan};

void Indent(int blanks) {
  for (int i = 0; i < blanks; ++i) Print(" ");
}

void PrintShaded(const Fragments& fragments, const Shades& shades, int indent = 0) {
  Indent(indent);
  for (std::size_t i = 0; i < fragments.size(); ++i) {
    SetColour(shades[i]);
    Print(fragments[i]);
  }
  PrintLine("");
}

void PrintBanner(const Author& author) {
  SetCursor(1, 1);
  PrintShaded(kBannerDashes, kDashShades, kBannerIndent);
  PrintShaded(kGroupName, kNameShades, kBannerIndent);
  PrintShaded(kBannerDashes, kDashShades, kBannerIndent);
  PrintShaded(author.shaded_handle, kNameShades, author.indent);
  PrintShaded(kBannerDashes, kDashShades, kBannerIndent);
}

void PrintPage(const Sheet& sheet, const Page& page) {
  PrintShaded(sheet.divider, kDashShades);
  Indent(kTitleIndent);
  PrintLine(sheet.title);  // in the white that the divider ended on
  PrintShaded(sheet.divider, kDashShades);
  SetColour(Colour::LightGrey);
  for (const std::string_view line : page.lines) PrintLine(line);
  PrintShaded(sheet.closing_divider ? *sheet.closing_divider : sheet.divider, kDashShades);
}

void PrintCredits(const Author& author) {
  SetCursor(1, 1);
  SetColour(Colour::LightGrey);
  Print(author.handle);
  SetColour(Colour::White);
  Print("/");
  SetColour(Colour::LightGrey);
  PrintLine("Vellichorium ");
}

// Other keys are read and dropped.
void WaitFor(Key key) {
  while (ReadKey() != key) {
  }
}

// Leaves the palette black, so that the next screen is printed unseen.
void TakeDownScreen() {
  // A second fade-out without a fade-in between would save a black palette, and later screens
  // would stay dark.
  FadeOut();
  ClearScreen();
}

}  // namespace

void Present(const Sheet& sheet) {
  SetDisplayMode12h();
  TakeDownScreen();  // saves the palette that every FadeIn brings back

  PrintBanner(sheet.author);
  FadeIn();
  Pause(kTitleHoldSeconds);
  TakeDownScreen();

  for (const Page& page : sheet.pages) {
    PrintPage(sheet, page);
    FadeIn();
    // Compares addresses, so page must remain a reference: a copy would never match, and the last
    // page would wait for Enter.
    WaitFor(&page == &sheet.pages.back() ? kEscape : kEnter);
    TakeDownScreen();
  }

  PrintCredits(sheet.author);
  FadeIn();
  Pause(kCreditsHoldSeconds);
  EndProgram();
}
