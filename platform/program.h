// The two ways in which a program ends. Both leave the machine as it was found.
#pragma once

#include <string_view>

inline constexpr std::string_view kIllegalFunctionCall = "Illegal function call";

// Exits with code 0.
[[noreturn]] void EndProgram();

// Restores the display, reports on standard error, waits for a key if someone is at the console,
// and exits with code 1. The place is the calling routine.
[[noreturn]] void Fail(std::string_view message, const char* place = __builtin_FUNCTION());
