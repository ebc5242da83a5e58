// The search with a chosen point at which it stops trying origins one by one and scans all the
// remaining ones at once (SearchProgram chooses it from the subject's length). For tests, which
// force the scan early to compare it with the plain rules.
#pragma once

#include <cstddef>
#include <string_view>

#include "regex/program.h"

namespace vorin::regex {

// As SearchProgram; the scan starts once failed attempts have taken scanAfter steps or more
// (0: after the first failed attempt).
SearchResult SearchProgramScanAfter(const RegexProgram& program, std::string_view subject,
                                    bool longest, bool anchored, bool atStart, size_t scanAfter);

}  // namespace vorin::regex
