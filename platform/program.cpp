/*
 * Ends the program by restoring the display, closing the record files and exiting through the
 * machine, in that order. A failure writes its report after the display is restored, since a mode
 * change could wipe it.
 */
#include "platform/program.h"

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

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
  CloseRecordFiles();
  machine::Exit(kSuccess);
}

void Fail(std::string_view message, const char* place) {
  machine::RestoreDisplay();
  const std::string_view report[] = {message, " in ", place, "\n"};
  for (const std::string_view text : report) machine::Write(machine::Stream::Error, text);
  // With redirected input the wait could eat data, or reach its end and exit through EndProgram
  // with code 0.
  if (machine::IsAtConsole()) PromptForKey();
  CloseRecordFiles();
  machine::Exit(kFailure);
}
