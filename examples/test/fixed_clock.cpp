// Test helper for the examples that print today's date: loaded with
// LD_PRELOAD, it makes time() return the moment given in FIXED_CLOCK (seconds
// since 1970), so that their output can be compared with a fixed text.
#include <stdlib.h>
#include <time.h>

extern "C" time_t time(time_t* out) {
  const char* text = getenv("FIXED_CLOCK");
  time_t now = text != nullptr ? static_cast<time_t>(strtoll(text, nullptr, 10)) : 0;
  if (out != nullptr) *out = now;
  return now;
}
