// Looks at the emulated PC from outside our programs, and so goes without their start-up.
//
//   PROBE U  leaves the PC as untidy as DOS allows
//   PROBE S  writes the state that a program must restore
//   PROBE T  writes the characters of the text screen
//   PROBE F  writes the font of mode 12h
#include "platform/dos/calls.h"

using namespace dos;

asm(R"(
  .pushsection .start, "ax"
  .globl Start
Start:
  movzwl %sp, %esp
  jmp Probe
  .popsection
)");

extern "C" char zeroed_start[];

namespace {

std::uint8_t Peek(std::uint16_t segment, std::uint16_t offset) {
  std::uint8_t byte;
  asm volatile("movw %1, %%fs; movb %%fs:(%%bx), %0" : "=q"(byte) : "r"(segment), "b"(offset));
  return byte;
}

void Put(std::uint8_t byte) { Call<kDos>(kWrite, 1, 1, Offset(&byte)); }

void PutMemory(FarPointer start, int count, int stride = 1) {
  for (int i = 0; i < count; ++i) Put(Peek(start.segment, start.offset + i * stride));
}

void MakeUntidy() {
  constexpr int kGreyTextMode = 2;
  Call<kVideoBios>(kSetVideoMode | kGreyTextMode);
  Call<kVideoBios>(kLoadSmallFont);
  Call<kDos>(kSetBreakChecking, 0, 0, true);
  // The next program is loaded over this memory, and inherits the upper half of ESP.
  for (int i = 0; i < 0x8000; ++i) zeroed_start[i] = 0x55;
  asm volatile("orl $0x7FFF0000, %%esp; int $0x21" : : "a"(kExit));
}

void PutState() {
  Put(Low(Call<kVideoBios>(kGetVideoMode).ax));
  Put(Low(Call<kVideoBios>(kGetFontInfo).cx));
  Put(Low(Call<kDos>(kGetBreakChecking).dx));
  PutMemory({0, 0}, 256 * sizeof(FarPointer));  // all interrupt vectors
}

void PutFont() {
  constexpr int kMode12h = 0x12;
  constexpr auto kGraphicsFontVector = static_cast<Interrupt>(0x43);
  Call<kVideoBios>(kSetVideoMode | kMode12h);
  PutMemory(GetVector(kGraphicsFontVector), 256 * 16);
}

}  // namespace

extern "C" void Probe() {
  constexpr std::uint16_t kFirstArgument = 0x82;
  constexpr FarPointer kTextScreen = {0, 0xB800};
  const char command = Peek(OwnSegment(), kFirstArgument);
  if (command == 'U') MakeUntidy();
  if (command == 'S') PutState();
  if (command == 'T') PutMemory(kTextScreen, 80 * 25, 2);
  if (command == 'F') PutFont();
  Call<kDos>(kExit);
}
