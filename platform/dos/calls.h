// Calls to the BIOS and to DOS. Every DOS function named here exists in version 2.10.
#pragma once

#include <cstdint>

namespace dos {

enum Interrupt : std::uint8_t {
  kVideoBios = 0x10,
  kKeyboardBios = 0x16,
  kCtrlBreak = 0x1B,
  kDos = 0x21,
  kCtrlC = 0x23,
  kCriticalError = 0x24,
};

// Functions are given as values of AX: the function in AH, and any subfunction in AL.
inline constexpr std::uint16_t kSetVector = 0x2500;
inline constexpr std::uint16_t kGetTime = 0x2C00;
inline constexpr std::uint16_t kGetBreakChecking = 0x3300;
inline constexpr std::uint16_t kSetBreakChecking = 0x3301;
inline constexpr std::uint16_t kGetVector = 0x3500;
inline constexpr std::uint16_t kOpenToRead = 0x3D00;
inline constexpr std::uint16_t kClose = 0x3E00;
inline constexpr std::uint16_t kRead = 0x3F00;
inline constexpr std::uint16_t kWrite = 0x4000;
inline constexpr std::uint16_t kSeekFromStart = 0x4200;
inline constexpr std::uint16_t kGetDeviceInfo = 0x4400;
inline constexpr std::uint16_t kExit = 0x4C00;

inline constexpr std::uint16_t kSetVideoMode = 0x0000;
inline constexpr std::uint16_t kSetCursorPosition = 0x0200;
inline constexpr std::uint16_t kBlankWindow = 0x0600;
inline constexpr std::uint16_t kWriteCharacter = 0x0900;
inline constexpr std::uint16_t kWritePixel = 0x0C00;
inline constexpr std::uint16_t kGetVideoMode = 0x0F00;
inline constexpr std::uint16_t kSetPaletteRegister = 0x1000;
inline constexpr std::uint16_t kSetDacRegister = 0x1010;
inline constexpr std::uint16_t kLoadSmallFont = 0x1112;
inline constexpr std::uint16_t kGetFontInfo = 0x1130;
inline constexpr std::uint16_t kGetDisplayCode = 0x1A00;

inline constexpr std::uint16_t kTakeKey = 0x0000;
inline constexpr std::uint16_t kPeekKey = 0x0100;

constexpr std::uint8_t High(std::uint16_t word) { return word >> 8; }
constexpr std::uint8_t Low(std::uint16_t word) { return word & 0xFF; }
constexpr std::uint16_t Word(std::uint8_t high, std::uint8_t low) { return high << 8 | low; }

// Code, data and stack share one segment, so an address is just an offset.
inline std::uint16_t Offset(const auto* pointer) {
  return reinterpret_cast<std::uintptr_t>(pointer);
}

struct Result {
  std::uint16_t ax, bx, cx, dx;
  bool carry, zero;
};

// ES and BP are saved because some functions answer in them, and some BIOSes just spoil them.
template <Interrupt kInterrupt>
[[gnu::always_inline]] inline Result Call(std::uint16_t ax, std::uint16_t bx = 0,
                                          std::uint16_t cx = 0, std::uint16_t dx = 0) {
  bool carry, zero;
  asm volatile("pushw %%es; pushl %%ebp; int %6; popl %%ebp; popw %%es"
               : "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx), "=@ccc"(carry), "=@ccz"(zero)
               : "N"(kInterrupt)
               : "esi", "edi", "memory");
  return {ax, bx, cx, dx, carry, zero};
}

struct FarPointer {
  std::uint16_t offset, segment;
};

inline FarPointer GetVector(Interrupt interrupt) {
  FarPointer handler;
  int ax = kGetVector | interrupt;
  asm volatile("pushw %%es; int $0x21; movw %%es, %1; popw %%es"
               : "=b"(handler.offset), "=d"(handler.segment), "+a"(ax));
  return handler;
}

inline void SetVector(Interrupt interrupt, FarPointer handler) {
  int ax = kSetVector | interrupt;
  asm volatile("pushw %%ds; movw %2, %%ds; int $0x21; popw %%ds"
               : "+a"(ax)
               : "d"(handler.offset), "b"(handler.segment));
}

inline std::uint16_t OwnSegment() {
  std::uint16_t segment;
  asm("movw %%cs, %0" : "=r"(segment));
  return segment;
}

}  // namespace dos
