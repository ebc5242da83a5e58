// The variable table and the built-in variables' initial values.
#include "vars/variable_table.h"

namespace vorin::vars {

namespace {

// Entry i names the built-in whose Builtin value is i, and the constructor makes global i from it,
// so this order and the enum's must change together.
constexpr std::string_view kBuiltinNames[kBuiltinCount] = {
    "FALSE",      "FILENAME", "FNR",     "FS",      "LONGEST_EXP", "NF",
    "NR",         "OFMT",     "OFS",     "ORS",     "RETAIN_FS",   "RS",
    "TRANS_FROM", "TRANS_TO", "TRUE",    "DEGREES", "_arg_chk",    "ARGC",
    "ARGI",       "ARGV",     "TRACE",   "NG",      "CYCLE_COUNT", "MAX_CYCLE",
    "RLENGTH",    "RSTART",   "CLENGTH", "CSTART",  "MLENGTH",     "MSTART"};

// Expects a freshly made cell: the None cases write nothing. A built-in without a case of its own
// starts as integer 0.
void SetInitialValue(ValueCell& cell, int index) {
  switch (index) {
    case kFILENAME:
    case kNG:
      break;  // None
    case kFS:
      cell.setText(Text("[\\s\\t\\n]"));
      break;
    case kOFMT:
      cell.setText(Text("%.6g"));
      break;
    case kOFS:
      cell.setText(Text(" "));
      break;
    case kORS:
    case kRS:
      cell.setText(Text("\n"));
      break;
    case kTRANS_FROM:
      cell.setText(Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
      break;
    case kTRANS_TO:
      cell.setText(Text("abcdefghijklmnopqrstuvwxyz"));
      break;
    case kARGV:
      cell.setText(Text());
      break;
    case kLONGEST_EXP:
    case kTRUE:
    case kARGI:
    case kCYCLE_COUNT:
      cell.setInt(1);
      break;
    case kMAX_CYCLE:
      cell.setInt(100);
      break;
    default:
      cell.setInt(0);
      break;
  }
}

}  // namespace

std::string_view BuiltinName(int index) {
  return kBuiltinNames[index];
}

VariableTable::VariableTable(ErrorReporter& reporter) : reporter_(reporter) {
  names_.reserve(kMaxVariables);
  cells_.reserve(kMaxVariables);
  for (int i = 0; i < kBuiltinCount; ++i) {
    names_.push_back(Text(kBuiltinNames[i]));
    auto cell = std::make_unique<ValueCell>();
    // The name pointer comes from the table's own entry rather than from a temporary Text.
    cell->name = names_.back().rep();
    cell->persistent = 1;
    SetInitialValue(*cell, i);
    cells_.push_back(std::move(cell));
  }
}

// The result is the 0-based position plus one, leaving 0 for a miss: "NR" sits at entry 6 and
// gives 7. Subtract one before calling VariableCell. A miss leaves lastNameFound as it was.
int VariableTable::LookupGlobal(std::string_view name) {
  for (int i = skipBuiltins ? kBuiltinCount : 0; i < count(); ++i) {
    if (names_[i].view() == name) {
      lastNameFound = names_[i].rep();
      return i + 1;
    }
  }
  return 0;
}

LookupResult VariableTable::LookupLocal(std::string_view name) {
  for (int level = levelCount(); level >= 1; --level) {
    const std::vector<Text>* list = levels_[level - 1].names;
    // Placeholder levels have no name list, so nothing in them can match.
    if (!list) continue;
    for (size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i].view() == name) {
        lastNameFound = (*list)[i].rep();
        return {static_cast<int>(i) + 1, level};
      }
    }
  }
  return {};
}

// Clearing lastNameFound first makes it null after a miss. Level 0 comes back both for a global
// and for a miss, so test the index.
LookupResult VariableTable::LookupVariable(std::string_view name) {
  lastNameFound = nullptr;
  LookupResult local = LookupLocal(name);
  if (local.index) return local;
  return {LookupGlobal(name), 0};
}

// Doesn't look for an equal name already present. The new count doubles as the new global's
// 1-based number, as LookupGlobal would return it.
int VariableTable::AddVariable(std::string_view name) {
  if (count() >= kMaxVariables) {
    reporter_.fatal("Exceeded Max. Limits On Number Of Variables.", 5);
    return count();
  }
  names_.push_back(Text(name));
  // The null entry keeps cells_ parallel to names_ until VariableCell makes the cell.
  cells_.push_back(nullptr);
  return count();
}

// Takes a 0-based index. The global's cell is destroyed with it, while later cells keep their
// addresses because only their owning pointers move.
void VariableTable::RemoveVariable(int index) {
  names_.erase(names_.begin() + index);
  cells_.erase(cells_.begin() + index);
}

ValueCell& VariableTable::makeCell(int index) {
  std::unique_ptr<ValueCell>& slot = cells_[index];
  slot = std::make_unique<ValueCell>();
  slot->name = names_[index].rep();
  slot->persistent = 1;
  return *slot;
}

VariableTable::Level& VariableTable::newLevel(const std::vector<Text>* names) {
  // Growing levels_ can move every Level, so references to levels must be taken after this call. A
  // reused entry already has size 0 from dropLevel.
  if (static_cast<size_t>(top_) == levels_.size()) levels_.emplace_back();
  Level& level = levels_[top_++];
  level.names = names;
  return level;
}

void VariableTable::pushLevel(const std::vector<Text>* names) {
  Level& level = newLevel(names);
  widen(level, names ? names->size() : 0);
}

ValueCell* VariableTable::makeOwn(Level::Slot& s) {
  s.own = std::make_unique<ValueCell>();
  return s.own.get();
}

void VariableTable::growLevels(int count) {
  while (levelCount() < count) newLevel(nullptr);
}

// With below = 2 and four levels open, levels 4 and 3 are dropped and the new one becomes level 3;
// with none open, two placeholders come first.
void VariableTable::openLevel(int below, const std::vector<Text>* names) {
  while (levelCount() > below) dropLevel();
  growLevels(below);
  pushLevel(names);
}

ValueCell& VariableTable::makeLocal(int level, int index,
                                    const std::vector<Text>* placeholderNames) {
  growLevels(level);
  Level& l = levels_[base_ + level - 1];
  if (!l.names) l.names = placeholderNames;
  widen(l, static_cast<size_t>(index) + 1);
  Level::Slot& s = l.slots[index];
  // This may be a caller's cell set by bindLocal, so it takes precedence over the slot's own.
  if (s.cell) return *s.cell;
  if (!s.own) s.own = std::make_unique<ValueCell>();
  return attach(l, s, index);
}

void VariableTable::bindLocal(int level, int index, ValueCell* cell) {
  growLevels(level);
  Level& l = levels_[base_ + level - 1];
  widen(l, static_cast<size_t>(index) + 1);
  // An own cell already in use gives up its value, as it did when it was freed here.
  Level::Slot& s = l.slots[index];
  // Only the slot's own cell is emptied; one bound from elsewhere keeps its value. The own cell
  // stays in the slot for reuse.
  if (s.cell == s.own.get() && s.cell) s.cell->clearValue();
  s.cell = cell;
}

}  // namespace vorin::vars
