// The program's regular-expression constants by 16-bit index (source texts and their automata,
// compiled at first use and kept for the run), the cache of automata compiled from text values,
// and the conversion of any value cell to an automaton.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "regex/program.h"
#include "values/convert.h"
#include "values/text.h"
#include "values/value_cell.h"

namespace vorin::regex {

// Automata of dynamic expression texts, keyed by the text after expansion (the expansion itself
// runs at every use, since {name} reads the current variable values). Least recently used
// entries go first once the cache is full.
class DynamicRegexCache {
 public:
  explicit DynamicRegexCache(size_t capacity = 128) : capacity_(capacity) {}
  // The automaton of an expanded text, compiled now if it is not cached; null when the text does
  // not compile (failures are not cached).
  ProgramHandle get(std::string_view expanded);
  size_t size() const { return entries_.size(); }
  void clear();

 private:
  using Order = std::list<std::string>;
  struct Entry {
    ProgramHandle program;
    Order::iterator position;
  };
  size_t capacity_;
  Order order_;                                          // most recent first
  std::unordered_map<std::string_view, Entry> entries_;  // keys point into order_'s strings
};

class RegexConstantTable {
  // Owns the bytes of the source texts; declared first, so that it outlives every handle.
  values::PermanentTexts storage_;

 public:
  static constexpr size_t kMaxConstants = 65536;

  // Source texts as written between the slashes; values::ConvertEnv::regexSources points here.
  std::vector<values::Text> sources;

  // The index of `source`, added if new (the same text always gets the same index); -1 when the
  // table is full.
  int add(std::string_view source);

  // The automaton of constant `index`, compiled and expanded (with `source`) at its first use
  // and kept for the run; null when it does not compile.
  ProgramHandle program(uint16_t index, ExpansionSource* source);

  DynamicRegexCache& dynamicCache() { return dynamic_; }

 private:
  std::vector<ProgramHandle> programs_;
  std::unordered_map<std::string_view, uint16_t> index_;  // keys are the sources' own bytes
  DynamicRegexCache dynamic_;
};

// Compiles a text value as an expression: expansion now, then the dynamic cache. Null when the
// text is empty or does not compile.
ProgramHandle CompileDynamicText(std::string_view text, RegexConstantTable& table,
                                 ExpansionSource* source);

// A cell's value as an automaton (the conversion to kind 1): a Regex cell gives its constant's
// automaton; any other cell compiles its text (a Float's first point escaped). Null when it does
// not compile; the caller reports "Unable to compile regular Expression" (or, for -F, its own).
ProgramHandle CompileCellExpression(const values::ValueCell& cell, const values::ConvertEnv& env,
                                    RegexConstantTable& table, ExpansionSource* source);

}  // namespace vorin::regex
