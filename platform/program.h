// The two ways in which a program ends. Both leave the machine as it was found.
#pragma once

#include <string_view>

// A place in the sources. As a default argument, Here() is the caller's place.
// (std::source_location would also put each function's whole signature into the DOS programs.)
struct Place {
  const char* file;
  int line;

  static constexpr Place Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file, line};
  }
};

inline constexpr std::string_view kIllegalFunctionCall = "Illegal function call";

// Exits with code 0.
[[noreturn]] void EndProgram();

// Restores the display, reports on standard error, waits for a key if someone is at the console,
// and exits with code 1.
[[noreturn]] void Fail(std::string_view message, Place place = Place::Here());
