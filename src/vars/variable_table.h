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
  struct Level {
    const std::vector<Text>* names = nullptr;
    // The level's cells by index: its own (in `owned`) or, for an array passed by reference,
    // the caller's cell.
    std::vector<ValueCell*> cells;
    std::vector<std::unique_ptr<ValueCell>> owned;
  };
  int levelCount() const { return static_cast<int>(levels_.size()); }
  void pushLevel(const std::vector<Text>* names);
  // A `local` statement opens its level at the number the compiler gave it: a level below it
  // that a skipped `local` never opened stays an empty placeholder, and a level left open by an
  // earlier run of the same statement (a loop body without braces) is replaced.
  void openLevel(int below, const std::vector<Text>* names);
  void popLevel();
  // Level numbers are 1-based, indices 0-based; the cell is made on first use. A name of a level
  // whose `local` statement did not run gets an empty cell of a placeholder level.
  // `placeholderNames` names the level's locals if the level was never opened.
  ValueCell& LocalCell(int level, int index, const std::vector<Text>* placeholderNames = nullptr);
  // Makes local `index` of `level` refer to `cell` (owned elsewhere) instead of a cell of its own.
  void bindLocal(int level, int index, ValueCell* cell);
  // The local's cell when it exists, else null; `own` tells whether the level owns it.
  ValueCell* existingLocal(int level, int index, bool* own = nullptr);
  Level& level(int level) { return levels_[level - 1]; }
  // A call saves its caller's whole scope stack and starts with none; the return restores it.
  std::vector<Level> saveScopes() { return std::exchange(levels_, {}); }
  void restoreScopes(std::vector<Level>&& saved) { levels_ = std::move(saved); }

  bool skipBuiltins = false;
  const TextRep* lastNameFound = nullptr;

 private:
  ValueCell& makeCell(int index);

  ErrorReporter& reporter_;
  std::vector<Text> names_;
  std::vector<std::unique_ptr<ValueCell>> cells_;
  std::vector<Level> levels_;
};

}  // namespace vorin::vars
