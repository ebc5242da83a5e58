// Decoding of backslash escapes.
#include "regex/escape.h"

namespace vorin::regex {

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

DecodedEscape DecodeEscape(std::string_view text, size_t pos) {
  // This must precede the read of text[pos + 1], which would otherwise run past the end.
  if (pos + 1 >= text.size()) return {static_cast<unsigned char>('\\'), 1};
  char c = text[pos + 1];
  switch (c) {
    case 'a':
    case 'A':
      return {7, 2};
    case 'b':
    case 'B':
      return {8, 2};
    case 'f':
    case 'F':
      return {12, 2};
    case 'n':
    case 'N':
      return {10, 2};
    case 'r':
    case 'R':
      return {13, 2};
    case 's':
    case 'S':
      return {32, 2};
    case 't':
    case 'T':
      return {9, 2};
    case 'v':
    case 'V':
      return {11, 2};
    case 'x':
    case 'X': {
      unsigned value = 0;
      size_t i = pos + 2, digits = 0;
      // HexValue returns -1 for a non-digit, which ends the run. Three digits can exceed a byte:
      // \x141 gives 0x141, masked to 0x41, with length 5.
      while (digits < 3 && i < text.size() && HexValue(text[i]) >= 0) {
        value = value * 16 + static_cast<unsigned>(HexValue(text[i]));
        ++i, ++digits;
      }
      // Without digits the letter stands for itself in the case it was written, and the next
      // character is left unread.
      if (digits == 0) return {static_cast<unsigned char>(c), 2};
      return {static_cast<unsigned char>(value & 0xFF), 2 + digits};
    }
    default:
      break;
  }
  // There is no prefix letter here, so digits start right after the backslash: \101 gives 65 with
  // length 4.
  if (c >= '0' && c <= '7') {
    unsigned value = 0;
    size_t i = pos + 1, digits = 0;
    while (digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7') {
      value = value * 8 + static_cast<unsigned>(text[i] - '0');
      ++i, ++digits;
    }
    return {static_cast<unsigned char>(value & 0xFF), 1 + digits};
  }
  // Other characters, including 8 and 9, stand for themselves.
  return {static_cast<unsigned char>(c), 2};
}

}  // namespace vorin::regex
