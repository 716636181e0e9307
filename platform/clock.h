// The time of day, and the timed hold.
#pragma once

#include <cstdint>

// Time is kept in whole numbers because a 386 may have no coprocessor.
using Hundredths = std::int32_t;

inline constexpr Hundredths kSecond = 100;
inline constexpr Hundredths kDay = 24 * 60 * 60 * kSecond;

// The time since midnight.
Hundredths TimeOfDay();

// Holds until `seconds` after the nearest whole second, and drops every key typed meanwhile.
// Redirected input is left unread.
void Pause(const std::int16_t& seconds);
