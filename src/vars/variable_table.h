// The global variables (the 30 built-ins first, then the program's own in order of first
// appearance), their home cells, and the name lookup through the running function's local levels.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "values/diagnostics.h"
#include "values/value_cell.h"

namespace vorin::vars {

using values::ErrorReporter;
using values::Text;
using values::TextRep;
using values::ValueCell;

constexpr int kMaxVariables = 386;
constexpr int kBuiltinCount = 30;

// Numbers of the built-in variables; compiled code and the run time refer to them by these.
enum Builtin : uint16_t {
  kFALSE = 0,
  kFILENAME = 1,
  kFNR = 2,
  kFS = 3,
  kLONGEST_EXP = 4,
  kNF = 5,
  kNR = 6,
  kOFMT = 7,
  kOFS = 8,
  kORS = 9,
  kRETAIN_FS = 10,
  kRS = 11,
  kTRANS_FROM = 12,
  kTRANS_TO = 13,
  kTRUE = 14,
  kDEGREES = 15,
  k_arg_chk = 16,
  kARGC = 17,
  kARGI = 18,
  kARGV = 19,
  kTRACE = 20,
  kNG = 21,
  kCYCLE_COUNT = 22,
  kMAX_CYCLE = 23,
  kRLENGTH = 24,
  kRSTART = 25,
  kCLENGTH = 26,
  kCSTART = 27,
  kMLENGTH = 28,
  kMSTART = 29,
};

// The name of built-in variable `index` (0 to 29).
std::string_view BuiltinName(int index);

struct LookupResult {
  int index = 0;  // 1-based; 0 = not found
  int level = 0;  // 0 = global
};

class VariableTable {
 public:
  explicit VariableTable(ErrorReporter& reporter);
  VariableTable(const VariableTable&) = delete;
  VariableTable& operator=(const VariableTable&) = delete;

  int count() const { return static_cast<int>(names_.size()); }
  std::string_view name(int index) const { return names_[index].view(); }
  const Text& nameText(int index) const { return names_[index]; }

  // Globals by name, front to back from entry 0 (from entry 30 while skipBuiltins is set).
  int LookupGlobal(std::string_view name);
  // Local levels from the innermost outward; the first equal name wins.
  LookupResult LookupLocal(std::string_view name);
  // Locals first, then globals (level 0).
  LookupResult LookupVariable(std::string_view name);
  // Appends a program global; reports "Exceeded Max. Limits On Number Of Variables." at the
  // 387th name. Returns the new count.
  int AddVariable(std::string_view name);
  // Takes a global out of the table (a name that turned out to be a user function); later
  // globals move down by one.
  void RemoveVariable(int index);

  // The home cell of global `index` (0-based), made on first use.
  ValueCell& VariableCell(int index) {
    ValueCell* c = cells_[index].get();
    return c ? *c : makeCell(index);
  }
  // Whether the global already has a home cell.
  bool hasCell(int index) const { return cells_[index] != nullptr; }

  // --- local levels of the running user function ---
  // The levels of every running call sit on one stack, the running function's on top from
  // base_ on. A popped level keeps its vectors and its cells for the next level pushed at that
  // place, so a call and a `local` statement allocate nothing once the stack has been that deep.
  struct Level {
    const std::vector<Text>* names = nullptr;
    struct Slot {
      // The local's cell: `own`'s, or for an array passed by reference the caller's. Null until
      // first use.
      ValueCell* cell = nullptr;
      // Kept for reuse from one level to the next at this place; empty (value None, no keys)
      // while not in use.
      std::unique_ptr<ValueCell> own;
    };
    // slots[0, size) are the level's locals; those above have a null cell.
    std::vector<Slot> slots;
    size_t size = 0;
  };
  int levelCount() const { return top_ - base_; }
  void pushLevel(const std::vector<Text>* names);
  // Pushes the first level of a called function with a cell in place for every name, and returns
  // its slots for binding the arguments (valid until the next level is pushed or widened).
  Level::Slot* pushFrame(const std::vector<Text>* names) {
    if (static_cast<size_t>(top_) == levels_.size()) levels_.emplace_back();
    Level& level = levels_[top_++];
    level.names = names;
    const size_t n = names->size();
    if (level.slots.size() < n) level.slots.resize(n);
    level.size = n;  // a pushed level is empty: size 0 before
    // Locals, not members, in the loop: the flag stores below are byte stores, which the
    // compiler must assume may change anything it has read through a pointer.
    Level::Slot* const slots = level.slots.data();
    const Text* const name = names->data();
    for (size_t i = 0; i < n; ++i) {
      Level::Slot& s = slots[i];
      ValueCell* c = s.own ? s.own.get() : makeOwn(s);
      c->name = name[i].rep();
      c->persistent = 1;
      c->isField = 0;
      s.cell = c;
    }
    return slots;
  }
  // A `local` statement opens its level at the number the compiler gave it: a level below it
  // that a skipped `local` never opened stays an empty placeholder, and a level left open by an
  // earlier run of the same statement (a loop body without braces) is replaced.
  void openLevel(int below, const std::vector<Text>* names);
  void popLevel() {
    if (top_ > base_) dropLevel();
  }
  // Level numbers are 1-based, indices 0-based; the cell is made on first use. A name of a level
  // whose `local` statement did not run gets an empty cell of a placeholder level.
  // `placeholderNames` names the level's locals if the level was never opened.
  ValueCell& LocalCell(int level, int index, const std::vector<Text>* placeholderNames = nullptr) {
    const int at = base_ + level - 1;
    if (at < top_) {
      Level& l = levels_[at];
      if (!l.names) l.names = placeholderNames;
      if (static_cast<size_t>(index) < l.size) {
        Level::Slot& s = l.slots[index];
        if (s.cell) return *s.cell;
        if (s.own) return attach(l, s, index);
      }
    }
    return makeLocal(level, index, placeholderNames);
  }
  // The cell of local `index` of `level` when the level is open and the cell in place, else
  // null (LocalCell then opens what is missing).
  ValueCell* OpenLocalCell(int level, int index) {
    const int at = base_ + level - 1;
    if (at >= top_) return nullptr;
    const Level& l = levels_[at];
    if (!l.names || static_cast<size_t>(index) >= l.size) return nullptr;
    return l.slots[index].cell;
  }
  // Makes local `index` of `level` refer to `cell` (owned elsewhere) instead of a cell of its own.
  void bindLocal(int level, int index, ValueCell* cell);
  // The local's cell when it exists, else null; `own` tells whether the level owns it.
  ValueCell* existingLocal(int level, int index, bool* own = nullptr) {
    if (level > levelCount()) return nullptr;
    Level& l = levels_[base_ + level - 1];
    if (static_cast<size_t>(index) >= l.size) return nullptr;
    Level::Slot& s = l.slots[index];
    if (own) *own = s.cell && s.cell == s.own.get();
    return s.cell;
  }
  // A call hides its caller's levels and starts with none; the return drops the callee's levels
  // and shows the caller's again. The mark from saveScopes goes back to restoreScopes.
  struct ScopeMark {
    int base;
  };
  ScopeMark saveScopes() {
    ScopeMark m{base_};
    base_ = top_;
    return m;
  }
  void restoreScopes(ScopeMark m) {
    while (top_ > base_) dropLevel();
    base_ = m.base;
  }

  bool skipBuiltins = false;
  const TextRep* lastNameFound = nullptr;

 private:
  ValueCell& makeCell(int index);
  ValueCell& makeLocal(int level, int index, const std::vector<Text>* placeholderNames);
  // Puts the slot's kept cell in use as local `index` of `l`.
  static ValueCell& attach(Level& l, Level::Slot& s, int index) {
    ValueCell& c = *s.own;
    c.name =
        l.names && static_cast<size_t>(index) < l.names->size() ? (*l.names)[index].rep() : nullptr;
    c.persistent = 1;
    c.isField = 0;
    s.cell = &c;
    return c;
  }
  // Makes `l` at least `n` slots long.
  static void widen(Level& l, size_t n) {
    if (l.slots.size() < n) l.slots.resize(n);
    if (l.size < n) l.size = n;
  }
  // Grows the running function's levels to `count` with empty placeholder levels.
  void growLevels(int count);
  Level& newLevel(const std::vector<Text>* names);
  // Pops the top level, emptying the cells it owned for their next use.
  void dropLevel() {
    Level& level = levels_[--top_];
    Level::Slot* s = level.slots.data();
    for (Level::Slot* end = s + level.size; s != end; ++s) {
      ValueCell* cell = s->cell;
      if (!cell) continue;
      s->cell = nullptr;
      // A cell of the caller's (an array passed by reference) is left alone; an own cell gives
      // up its value and key table as it did when it was freed.
      if (cell == s->own.get()) cell->clearValue();
    }
    level.size = 0;
    level.names = nullptr;
  }
  // Makes the slot's kept cell.
  static ValueCell* makeOwn(Level::Slot& s);

  ErrorReporter& reporter_;
  std::vector<Text> names_;
  std::vector<std::unique_ptr<ValueCell>> cells_;
  std::vector<Level> levels_;  // levels_[0, top_) are in use; those above wait for reuse
  int top_ = 0;
  int base_ = 0;  // the running function's first level
};

}  // namespace vorin::vars
