#include "tests/programs/test_card.h"

#include "platform/dos/calls.h"
#include "platform/program.h"

using namespace dos;

// DOSBox never raises the break and critical error interrupts, so this program raises them itself.
int main() {
  ShowTestCard();
  if (Low(Call<kDos>(kGetBreakChecking).dx) != 0) Fail("Break checking is on");
  if (GetVector(kCtrlBreak).segment != OwnSegment()) Fail("Ctrl-Break is not caught");
  Call<kCtrlBreak>(0);
  Call<kCtrlC>(0);
  Call<kCriticalError>(0);
}
