#include "platform/program.h"

#include <iterator>

#include "platform/keyboard.h"
#include "platform/machine.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

void Report(std::string_view text) { machine::Write(machine::Stream::Error, text); }

void ReportNumber(unsigned number) {
  char digits[10];
  char* first = std::end(digits);
  do {
    *--first = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number > 0);
  Report({first, std::end(digits)});
}

void PromptForKey() {
  // If the keyboard itself fails during the wait, that failure must not prompt again.
  static bool prompting;
  if (prompting) return;
  prompting = true;
  machine::Write(machine::Stream::Output, "Hit any key to return to system");
  while (ReadKey() == kNoKey) {
  }
  machine::Write(machine::Stream::Output, "\n");
  prompting = false;
}

}  // namespace

void EndProgram() {
  machine::RestoreDisplay();
  machine::Exit(kSuccess);
}

void Fail(std::string_view message, Place place) {
  machine::RestoreDisplay();
  Report(message);
  Report(" at ");
  Report(place.file);
  Report(":");
  ReportNumber(place.line);
  Report("\n");
  if (machine::IsAtConsole()) PromptForKey();
  machine::Exit(kFailure);
}
