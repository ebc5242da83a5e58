// The escape table shared by regular expressions and the scanner's string and character
// constants: a backslash pair (or a backslash with octal or hexadecimal digits) stands for one
// byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace vorin::regex {

struct DecodedEscape {
  unsigned char byte;  // the character the escape stands for
  size_t length;       // characters consumed, the backslash included
};

// Decodes the escape whose backslash is at text[pos]. Letters are compared without regard to
// case; octal (up to three digits) and hexadecimal digits after x (up to three) are taken
// greedily and keep the low 8 bits. A backslash that ends the text yields itself with length 1;
// callers that need a following character treat that case as they see fit.
DecodedEscape DecodeEscape(std::string_view text, size_t pos);

}  // namespace vorin::regex
