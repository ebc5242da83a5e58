// The search with its shortcuts forced where SearchProgram would choose them by the subject's
// length or by how often the program was searched: for tests, which compare them with the plain
// rules on small cases.
#pragma once

#include <cstddef>
#include <string_view>

#include "regex/program.h"

namespace vorin::regex {

// As SearchProgram; the scan starts once failed attempts have taken scanAfter steps or more
// (0: after the first failed attempt).
SearchResult SearchProgramScanAfter(const RegexProgram& program, std::string_view subject,
                                    bool longest, bool anchored, bool atStart, size_t scanAfter);

// As SearchProgram, with the yes/no pass before the search whenever the program allows one,
// however short the subject and however seldom the program was searched before.
SearchResult SearchProgramPresenceFirst(const RegexProgram& program, std::string_view subject,
                                        bool longest, bool anchored, bool atStart);

}  // namespace vorin::regex
