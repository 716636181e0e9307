// The I/O ports of the VGA.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t kPixelMaskPort = 0x3C6;
inline constexpr std::uint16_t kReadIndexPort = 0x3C7;
inline constexpr std::uint16_t kWriteIndexPort = 0x3C8;
inline constexpr std::uint16_t kDacDataPort = 0x3C9;  // red, green and blue in turn
inline constexpr std::uint16_t kInputStatusPort = 0x3DA;

inline constexpr std::uint8_t kOpenPixelMask = 0xFF;
inline constexpr std::uint8_t kRetraceBit = 1 << 3;  // of the input status

inline constexpr int kDacEntries = 256;

std::uint8_t ReadPort(std::uint16_t port);
void WritePort(std::uint16_t port, std::uint8_t value);
