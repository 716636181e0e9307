// The C routines that the compiler calls of its own accord.
#include <cstddef>

extern "C" std::size_t strlen(const char* text) {
  std::size_t length = 0;
  while (text[length] != '\0') ++length;
  return length;
}
