// Standard input as the keyboard. Whenever the program sleeps it does so here, so that keys are
// decoded as they arrive.
#pragma once

#include "platform/keyboard.h"
#include "platform/terminal/key_decoder.h"

namespace terminal {

class Input {
 public:
  Input();

  void SleepUntil(Clock::time_point deadline);

  // Sleeps for a frame, or until something is typed.
  void Yield();

  // The next key. If there is none yet it yields first.
  Key Read();

  void DropTypedKeys();

 private:
  void Listen(std::chrono::milliseconds timeout);
  Key ReadRedirected();
  bool Wait(std::chrono::milliseconds timeout, bool wake_on_input) const;

  bool is_keyboard_;
  bool output_is_terminal_;
  KeyDecoder decoder_;
};

}  // namespace terminal
