// How the parameter of a table-driven test shows in test names and failure messages: short,
// one line, and the same from run to run (GoogleTest's fallback dumps the bytes of the value,
// addresses included, which CTest then takes into the test's name).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vorin::test_printing {

// `text` in double quotes with C escapes for the quote, the backslash and every byte outside
// printable ASCII; a text longer than `limit` shows its start and its length.
inline std::string Quoted(std::string_view text, size_t limit = 40) {
  std::string out = "\"";
  size_t shown = text.size() > limit ? limit / 2 : text.size();
  for (size_t i = 0; i < shown; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 32 || c >= 127) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02X", c);
      out += b;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace vorin::test_printing
