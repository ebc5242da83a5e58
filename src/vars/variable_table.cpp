// The variable table and the built-in variables' initial values.
#include "vars/variable_table.h"

namespace vorin::vars {

namespace {

constexpr std::string_view kBuiltinNames[kBuiltinCount] = {
    "FALSE", "FILENAME", "FNR", "FS", "LONGEST_EXP", "NF", "NR", "OFMT", "OFS", "ORS",
    "RETAIN_FS", "RS", "TRANS_FROM", "TRANS_TO", "TRUE", "DEGREES", "_arg_chk", "ARGC", "ARGI",
    "ARGV", "TRACE", "NG", "CYCLE_COUNT", "MAX_CYCLE", "RLENGTH", "RSTART", "CLENGTH", "CSTART",
    "MLENGTH", "MSTART"};

void SetInitialValue(ValueCell& cell, int index) {
  switch (index) {
    case kFILENAME:
    case kNG: break;  // None
    case kFS: cell.setText(Text("[\\s\\t\\n]")); break;
    case kOFMT: cell.setText(Text("%.6g")); break;
    case kOFS: cell.setText(Text(" ")); break;
    case kORS:
    case kRS: cell.setText(Text("\n")); break;
    case kTRANS_FROM: cell.setText(Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ")); break;
    case kTRANS_TO: cell.setText(Text("abcdefghijklmnopqrstuvwxyz")); break;
    case kARGV: cell.setText(Text()); break;
    case kLONGEST_EXP:
    case kTRUE:
    case kARGI:
    case kCYCLE_COUNT: cell.setInt(1); break;
    case kMAX_CYCLE: cell.setInt(100); break;
    default: cell.setInt(0); break;
  }
}

}  // namespace

std::string_view BuiltinName(int index) { return kBuiltinNames[index]; }

VariableTable::VariableTable(ErrorReporter& reporter) : reporter_(reporter) {
  names_.reserve(kMaxVariables);
  cells_.reserve(kMaxVariables);
  for (int i = 0; i < kBuiltinCount; ++i) {
    names_.push_back(Text(kBuiltinNames[i]));
    auto cell = std::make_unique<ValueCell>();
    cell->name = names_.back().rep();
    cell->persistent = 1;
    SetInitialValue(*cell, i);
    cells_.push_back(std::move(cell));
  }
}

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

LookupResult VariableTable::LookupVariable(std::string_view name) {
  lastNameFound = nullptr;
  LookupResult local = LookupLocal(name);
  if (local.index) return local;
  return {LookupGlobal(name), 0};
}

int VariableTable::AddVariable(std::string_view name) {
  if (count() >= kMaxVariables) {
    reporter_.fatal("Exceeded Max. Limits On Number Of Variables.", 5);
    return count();
  }
  names_.push_back(Text(name));
  cells_.push_back(nullptr);
  return count();
}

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

void VariableTable::pushLevel(const std::vector<Text>* names) {
  Level& level = levels_.emplace_back();
  level.names = names;
  size_t n = names ? names->size() : 0;
  level.cells.assign(n, nullptr);
  level.owned.resize(n);
}

void VariableTable::openLevel(int below, const std::vector<Text>* names) {
  levels_.resize(static_cast<size_t>(below));
  pushLevel(names);
}

void VariableTable::popLevel() {
  if (!levels_.empty()) levels_.pop_back();
}

ValueCell& VariableTable::LocalCell(int level, int index,
                                    const std::vector<Text>* placeholderNames) {
  if (static_cast<size_t>(level) > levels_.size()) levels_.resize(static_cast<size_t>(level));
  Level& l = levels_[level - 1];
  if (!l.names) l.names = placeholderNames;
  if (static_cast<size_t>(index) >= l.cells.size()) {
    l.cells.resize(index + 1, nullptr);
    l.owned.resize(index + 1);
  }
  ValueCell*& cell = l.cells[index];
  if (!cell) {
    auto made = std::make_unique<ValueCell>();
    if (l.names && static_cast<size_t>(index) < l.names->size()) made->name = (*l.names)[index].rep();
    made->persistent = 1;
    cell = made.get();
    l.owned[index] = std::move(made);
  }
  return *cell;
}

void VariableTable::bindLocal(int level, int index, ValueCell* cell) {
  if (static_cast<size_t>(level) > levels_.size()) levels_.resize(static_cast<size_t>(level));
  Level& l = levels_[level - 1];
  if (static_cast<size_t>(index) >= l.cells.size()) {
    l.cells.resize(index + 1, nullptr);
    l.owned.resize(index + 1);
  }
  l.owned[index].reset();
  l.cells[index] = cell;
}

ValueCell* VariableTable::existingLocal(int level, int index, bool* own) {
  if (static_cast<size_t>(level) > levels_.size()) return nullptr;
  Level& l = levels_[level - 1];
  if (static_cast<size_t>(index) >= l.cells.size()) return nullptr;
  if (own) *own = l.owned[index] != nullptr;
  return l.cells[index];
}

}  // namespace vorin::vars
