// Helpers shared by the regular-expression tests: compile-and-search in one call, and a fake
// expansion source with variables and fields.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "regex/program.h"

namespace vorin::regex::testing {

// Cuts a search down to three values that a test can compare and write as a literal, and feeds the
// expander from plain maps. The anchored flag comes from the program itself, so a test cannot pass
// one that contradicts its pattern.
struct Found {
  long start;
  size_t length;
  int accept;
  bool operator==(const Found&) const = default;
};

inline Found Search(const RegexProgram& p, std::string_view subject, bool longest,
                    bool atStart = true) {
  SearchResult r = SearchProgram(p, subject, longest, IsAnchored(p), atStart);
  return {r.start, r.length, r.accept};
}

class FakeSource : public ExpansionSource {
 public:
  // std::less<> lets find() take the string_view directly, without building a std::string key.
  std::map<std::string, std::string, std::less<>> vars;
  std::map<std::string, int32_t, std::less<>> ints;
  std::vector<std::string> fields;
  bool variableText(std::string_view name, std::string& out) override {
    auto it = vars.find(name);
    if (it == vars.end()) return false;
    out = it->second;
    return true;
  }
  bool variableInteger(std::string_view name, int32_t& out) override {
    auto it = ints.find(name);
    if (it == ints.end()) return false;
    out = it->second;
    return true;
  }
  // Expects n to be zero or more. A field past the last one is empty, not missing.
  bool fieldText(int n, std::string& out) override {
    out = n < static_cast<int>(fields.size()) ? fields[n] : std::string();
    return true;
  }
};

}  // namespace vorin::regex::testing
