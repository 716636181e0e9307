/*
 * Folds the time that DOS packs by bytes into CX and DX into one count of hundredths.
 */
#include "platform/clock.h"

#include "platform/dos/calls.h"

using namespace dos;

Hundredths TimeOfDay() {
  const Result time = Call<kDos>(kGetTime);
  const int minutes = High(time.cx) * 60 + Low(time.cx);
  const int seconds = minutes * 60 + High(time.dx);
  return seconds * kSecond + Low(time.dx);
}
