// The way into a program and the way out, and what is borrowed from DOS in between.
#include "platform/dos/calls.h"
#include "platform/machine.h"
#include "platform/program.h"

using namespace dos;

// DOS jumps to the first byte of the file. The compiler addresses the stack through all of ESP and
// expects its zero-initialised data to be zero; DOS sees to neither.
asm(R"(
  .pushsection .start, "ax"
  .globl Start
Start:
  movzwl %sp, %esp
  cld
  movw $zeroed_start, %di
  movw $zeroed_size, %cx
  xorb %al, %al
  rep stosb
  calll BorrowFromDos
  calll main
  jmp AfterMain

IgnoreInterrupt:
  iretw

CatchCriticalError:
  movw %cs, %ax
  movw %ax, %ds
  movw %ax, %es
  cld
  sti
  jmp AfterCriticalError
  .popsection
)");

extern "C" const char IgnoreInterrupt[], CatchCriticalError[];

namespace {

// Left to itself, DOS would end the program on any of these, with the screen black and in mode 12h.
constexpr struct {
  Interrupt interrupt;
  const char* handler;
} kHooks[] = {
    {kCtrlBreak, IgnoreInterrupt},
    {kCtrlC, IgnoreInterrupt},
    {kCriticalError, CatchCriticalError},
};

FarPointer found_vectors[std::size(kHooks)];
std::uint8_t found_break_checking;

void SetBreakChecking(std::uint8_t state) { Call<kDos>(kSetBreakChecking, 0, 0, state); }

}  // namespace

extern "C" void BorrowFromDos() {
  // This comes first: with BREAK ON, any other DOS call could act on a waiting Ctrl-C.
  found_break_checking = Low(Call<kDos>(kGetBreakChecking).dx);
  SetBreakChecking(false);

  FarPointer* found = found_vectors;
  for (const auto& hook : kHooks) {
    *found++ = GetVector(hook.interrupt);
    SetVector(hook.interrupt, {Offset(hook.handler), OwnSegment()});
  }
}

extern "C" void AfterMain() { EndProgram(); }

// DOS calls the handler on the program's own stack, and allows it not to return.
extern "C" void AfterCriticalError() { Fail("Device error", "DOS"); }

void machine::Exit(int code) {
  const FarPointer* found = found_vectors;
  for (const auto& hook : kHooks) SetVector(hook.interrupt, *found++);
  SetBreakChecking(found_break_checking);
  Call<kDos>(kExit | code);
  __builtin_unreachable();
}
