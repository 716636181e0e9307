#include "platform/clock.h"

#include "platform/machine.h"

namespace {

// To the nearest second, ties to even.
Hundredths RoundToSecond(Hundredths time) {
  const bool is_odd = time / kSecond % 2 == 1;
  return (time + kSecond / 2 - (is_odd ? 0 : 1)) / kSecond * kSecond;
}

}  // namespace

void Pause(const std::int16_t& seconds) {
  // Measuring from the true time, which the rounded one may lie ahead of, keeps midnight simple.
  const Hundredths called = TimeOfDay();
  const Hundredths hold = RoundToSecond(called) + seconds * kSecond - called;
  Hundredths elapsed = 0;
  do {
    elapsed = (TimeOfDay() - called + kDay) % kDay;
    machine::DropTypedKeys();
  } while (elapsed < hold);
}
