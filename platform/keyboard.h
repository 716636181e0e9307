// The keyboard, or standard input where that is redirected.
#pragma once

#include <cstdint>

// What a key read gives: no character, one, or two (0 and the scan code) for an extended key.
struct Key {
  std::uint8_t length = 0;
  std::uint8_t characters[2] = {};

  static constexpr Key Character(std::uint8_t code) { return {1, {code, 0}}; }
  static constexpr Key Extended(std::uint8_t scan_code) { return {2, {0, scan_code}}; }

  bool operator==(const Key&) const = default;
};

inline constexpr Key kNoKey;
inline constexpr Key kEnter = Key::Character(13);
inline constexpr Key kEscape = Key::Character(27);

// Takes the next key, or gives kNoKey without waiting for one. Redirected input is read a byte at
// a time, and its end ends the program normally.
Key ReadKey();
