// Arrays: an ordered trie, one ordered map per level and key prefix, whose leaves are the element
// cells. Element cells are allocated one by one so that a reference to one stays valid while
// other elements come and go (an assignment target sits on the evaluation stack meanwhile).
#include "values/array.h"

namespace vorin::values {

using array_detail::Level;
using array_detail::LevelMap;
using array_detail::Slot;

namespace {

constexpr std::string_view kInternalError = "Internal Array Error.";
constexpr std::string_view kNoSuchElement = "Attempt To Delete Non-existent Array Element.";

// One-character texts for Char subscripts, so that looking one up needs no storage.
struct CharTexts {
  char bytes[256][2];
  CharTexts() {
    for (int c = 0; c < 256; ++c) {
      bytes[c][0] = static_cast<char>(c);
      bytes[c][1] = '\0';
    }
  }
};
const CharTexts& charTexts() {
  static const CharTexts table;
  return table;
}

// Elements of an array that has no name of its own (a temporary) still need one: a named cell
// is never released as a temporary.
const TextRep* nameForElements(const ValueCell& root) {
  if (root.name) return root.name;
  static const TextRep* const unnamed = Text::immortal("").release();
  return unnamed;
}

// Frees what a slot leads to: a level with everything below it, or an element, which waits in
// `graveyard` when there is one.
void freeSlot(Slot s, ElementGraveyard* graveyard) {
  if (s.isLevel()) {
    Level* level = s.level();
    for (auto& entry : level->map) freeSlot(entry.second, graveyard);
    delete level;
  } else if (graveyard) {
    ValueCell* e = s.element();
    e->clearValue();
    graveyard->bury(e);
  } else {
    delete s.element();
  }
}

}  // namespace

void ElementGraveyard::release() {
  // A parked cell may have been given elements of its own since; freeing it parks those.
  while (!cells_.empty()) {
    std::vector<ValueCell*> batch;
    batch.swap(cells_);
    for (ValueCell* c : batch) delete c;
  }
}

namespace {

ValueCell* leftmost(const Level* level) {
  for (;;) {
    Slot s = level->map.begin()->second;
    if (!s.isLevel()) return s.element();
    level = s.level();
  }
}

// The level below `prefix` (the top level for an empty prefix), or null when the array has no
// such level: the prefix is absent, or an element ends at one of its keys.
template <class Key>
Level* findLevel(const ValueCell& root, std::span<const Key> prefix) {
  if (!root.keys) return nullptr;
  Level* level = &root.keys->top;
  for (const Key& k : prefix) {
    auto it = level->map.find(k);
    if (it == level->map.end() || !it->second.isLevel()) return nullptr;
    level = it->second.level();
  }
  return level;
}

ArrayTable* ensureTable(ValueCell& root, ElementGraveyard* graveyard) {
  if (root.keys) return root.keys;
  root.setNone();  // an element given to a scalar variable discards the scalar
  auto* t = new ArrayTable;
  t->name = nameForElements(root);
  t->graveyard = graveyard;
  root.keys = t;
  return t;
}

ValueCell* newElement(const ArrayTable& t, size_t dims) {
  auto* e = new ValueCell;
  e->name = t.name;
  e->dims = static_cast<uint8_t>(dims);
  return e;
}

// The slot for keys[from..] ending at `element`: a chain of one-entry levels, built bottom-up.
Slot buildChain(std::span<const KeyRef> keys, size_t from, ValueCell* element) {
  Slot s(element);
  for (size_t i = keys.size(); i-- > from;) {
    auto* level = new Level;
    level->map.emplace(ArrayKey::from(keys[i]), s);
    s = Slot(level);
  }
  return s;
}

void copyLevel(const Level& from, Level& to, size_t depth, const ArrayTable& table, size_t& count) {
  for (const auto& [key, slot] : from.map) {
    if (slot.isLevel()) {
      auto* sub = new Level;
      to.map.emplace_hint(to.map.end(), key, Slot(sub));
      copyLevel(*slot.level(), *sub, depth + 1, table, count);
    } else {
      ValueCell* e = newElement(table, depth);
      e->copyScalarFrom(*slot.element());
      to.map.emplace_hint(to.map.end(), key, Slot(e));
      ++count;
    }
  }
}

void renameLevel(Level& level, const TextRep* name) {
  for (auto& entry : level.map) {
    if (entry.second.isLevel()) {
      renameLevel(*entry.second.level(), name);
    } else {
      entry.second.element()->name = name;
    }
  }
}

void visitLevel(Level& level, KeyRef* path, size_t depth, ElementVisitor visit, void* context) {
  for (auto& entry : level.map) {
    path[depth] = entry.first.ref();
    if (entry.second.isLevel()) {
      visitLevel(*entry.second.level(), path, depth + 1, visit, context);
    } else {
      visit(context, *entry.second.element(), std::span<const KeyRef>(path, depth + 1));
    }
  }
}

}  // namespace

ArrayTable::~ArrayTable() {
  for (auto& entry : top.map) freeSlot(entry.second, graveyard);
}

// The cell's destructor and clearValue come here with the table they owned.
void FreeArray(ArrayTable* t) {
  if (!t) return;
  if (t->pins == 0) {
    delete t;
    return;
  }
  // A key walk still refers to this table: free the elements, keep the empty shell for the walk.
  LevelMap doomed;
  doomed.swap(t->top.map);
  for (auto& entry : doomed) freeSlot(entry.second, t->graveyard);
  t->first = nullptr;
  t->count = 0;
  ++t->erasures;
  t->detached = true;
}

ArrayKey ArrayKey::from(const KeyRef& k) {
  if (!k.isText) return integer(k.number);
  if (k.rep) {
    k.rep->retain();
    return adoptText(k.rep);
  }
  return adoptText(TextRep::make(k.text));
}

KeyRef KeyOf(const ValueCell& subscript, const ConvertEnv& env) {
  switch (subscript.kind) {
    case ValueKind::String:
      return KeyRef::ofText(subscript.value.s);
    case ValueKind::Char: {
      unsigned char c = subscript.value.ch;
      return KeyRef::ofText(std::string_view(charTexts().bytes[c], c ? 1u : 0u));
    }
    case ValueKind::Integer:
      return KeyRef::integer(subscript.value.i);
    default:
      return KeyRef::integer(CellToInteger(subscript, env));
  }
}

ValueCell* FindElement(const ValueCell& root, std::span<const KeyRef> keys) {
  if (!root.keys) return nullptr;
  const Level* level = &root.keys->top;
  for (size_t i = 0; i < keys.size(); ++i) {
    auto it = level->map.find(keys[i]);
    if (it == level->map.end()) return nullptr;
    if (!it->second.isLevel()) return i + 1 == keys.size() ? it->second.element() : nullptr;
    level = it->second.level();
  }
  return leftmost(level);
}

ValueCell& GetElement(ValueCell& root, std::span<const KeyRef> keys, const ArrayContext& arrays) {
  const size_t n = keys.size();
  if (n == 0 || n > kMaxSubscripts) {
    arrays.reporter.fatal(kInternalError, 4);
    throw FatalError{4};  // not reached: the reporter does not return for severity 4
  }
  // A subscript may be the variable's own scalar text (a[a]); it must outlive the scalar.
  Text scalarText;
  if (!root.keys && root.kind == ValueKind::String) scalarText = root.text();
  ArrayTable* t = ensureTable(root, arrays.graveyard);
  Level* level = &t->top;
  bool onFirstPath = true;  // every key so far is the smallest of its level
  for (size_t i = 0; i < n; ++i) {
    LevelMap& map = level->map;
    auto it = map.lower_bound(keys[i]);
    if (it != map.begin()) onFirstPath = false;
    if (it == map.end() || KeyLess()(keys[i], it->first)) {
      ValueCell* e = newElement(*t, n);
      Slot below = buildChain(keys, i + 1, e);
      map.emplace_hint(it, ArrayKey::from(keys[i]), below);
      ++t->count;
      if (onFirstPath) {
        t->first = e;
        root.dims = static_cast<uint8_t>(n);
      }
      return *e;
    }
    Slot s = it->second;
    if (!s.isLevel()) {
      ValueCell* e = s.element();
      if (i + 1 < n) {
        // Prefix extension: the element takes the remaining subscripts as its further keys.
        it->second = buildChain(keys, i + 1, e);
        e->dims = static_cast<uint8_t>(n);
        if (e == t->first) root.dims = static_cast<uint8_t>(n);
      }
      return *e;
    }
    level = s.level();
  }
  return *leftmost(level);
}

void DeleteElement(ValueCell& root, std::span<const KeyRef> keys, ErrorReporter& reporter) {
  ArrayTable* t = root.keys;
  if (!t || keys.size() > kMaxSubscripts) {
    reporter.fatal(kNoSuchElement, 4);
    return;
  }
  // The path from the top to the element: each level with the entry taken there.
  Level* levels[kMaxSubscripts];
  LevelMap::iterator entries[kMaxSubscripts];
  size_t depth = 0;
  Level* level = &t->top;
  for (;;) {
    LevelMap::iterator it;
    if (depth < keys.size()) {
      it = level->map.find(keys[depth]);
      if (it == level->map.end() || (!it->second.isLevel() && depth + 1 < keys.size())) {
        reporter.fatal(kNoSuchElement, 4);
        return;
      }
    } else {
      it = level->map.begin();  // beyond the subscripts: the first element of the prefix
    }
    levels[depth] = level;
    entries[depth] = it;
    ++depth;
    if (!it->second.isLevel()) break;
    level = it->second.level();
  }
  ValueCell* e = entries[depth - 1]->second.element();
  if (depth > 2) {
    e->setNone();  // deep elements stay: only the value goes
    return;
  }
  const bool wasFirst = e == t->first;
  // Remove the element, then every level it leaves empty, from the bottom up.
  size_t d = depth;
  while (d-- > 0) {
    freeSlot(entries[d]->second, t->graveyard);
    levels[d]->map.erase(entries[d]);
    if (!levels[d]->map.empty() || d == 0) break;
  }
  ++t->erasures;
  if (--t->count == 0) {
    root.clearValue();  // the array is gone; the cell is an empty variable again
    return;
  }
  if (wasFirst) {
    t->first = leftmost(&t->top);
    root.dims = t->first->dims;
  }
}

void FreeArray(ValueCell& cell) {
  cell.clearValue();
}

void CopyArray(ValueCell& dst, const ValueCell& src) {
  if (&dst == &src) return;
  ArrayTable* copy = nullptr;
  if (src.keys && src.keys->count) {
    copy = new ArrayTable;
    copy->name = nameForElements(dst);
    copy->graveyard = src.keys->graveyard;
    copyLevel(src.keys->top, copy->top, 1, *copy, copy->count);
    copy->first = leftmost(&copy->top);
  }
  dst.clearValue();
  if (copy) {
    dst.keys = copy;
    dst.dims = copy->first->dims;
  }
}

void MoveArray(ValueCell& dst, ValueCell& src) {
  if (&dst == &src) return;
  ArrayTable* t = src.keys;
  src.keys = nullptr;
  src.clearValue();
  dst.clearValue();
  if (!t) return;
  t->name = nameForElements(dst);
  renameLevel(t->top, t->name);
  dst.keys = t;
  dst.dims = t->first ? t->first->dims : 0;
}

bool FirstKey(const ValueCell& root, std::span<const KeyRef> prefix, ArrayKey& out) {
  Level* level = findLevel(root, prefix);
  if (!level || level->map.empty()) return false;
  out = level->map.begin()->first;
  return true;
}

bool FirstKeyAfter(const ValueCell& root, std::span<const KeyRef> prefix, const KeyRef& after,
                   ArrayKey& out) {
  Level* level = findLevel(root, prefix);
  if (!level) return false;
  auto it = level->map.upper_bound(after);
  if (it == level->map.end()) return false;
  out = it->first;
  return true;
}

ValueCell* NextElement(const ValueCell& root, std::span<const KeyRef> keys, ArrayKey* key) {
  if (keys.empty()) return nullptr;
  Level* level = findLevel(root, keys.first(keys.size() - 1));
  if (!level) return nullptr;
  auto it = level->map.upper_bound(keys.back());
  if (it == level->map.end()) return nullptr;
  if (key) *key = it->first;
  Slot s = it->second;
  return s.isLevel() ? leftmost(s.level()) : s.element();
}

void AssignKey(ValueCell& var, const ArrayKey& key) {
  if (key.isText()) {
    key.rep()->retain();
    var.adoptText(key.rep());
  } else {
    var.setInt(key.number());
  }
}

void VisitElements(const ValueCell& root, ElementVisitor visit, void* context) {
  if (!root.keys) return;
  KeyRef path[kMaxSubscripts];
  visitLevel(root.keys->top, path, 0, visit, context);
}

KeyCursor::KeyCursor(const ValueCell& root, std::span<const KeyRef> prefix) : root_(&root) {
  prefix_.reserve(prefix.size());
  for (const KeyRef& k : prefix) prefix_.push_back(ArrayKey::from(k));
}

KeyCursor::~KeyCursor() {
  unpin();
}

void KeyCursor::pin(ArrayTable* t) {
  if (t == table_) return;
  unpin();
  table_ = t;
  ++t->pins;
}

void KeyCursor::unpin() {
  if (!table_) return;
  if (--table_->pins == 0 && table_->detached) delete table_;
  table_ = nullptr;
}

bool KeyCursor::next() {
  if (done_) return false;
  ArrayTable* t = root_->keys;
  if (started_ && t == table_ && t->erasures == erasures_) {
    // Nothing was removed since the last step, so the entry is still there: step past it.
    // Entries inserted meanwhile are already in their places in the map.
    ++it_;
  } else {
    Level* level = findLevel(*root_, std::span<const ArrayKey>(prefix_));
    if (!level) {
      done_ = true;
      unpin();
      return false;
    }
    pin(t);
    erasures_ = t->erasures;
    level_ = &level->map;
    it_ = started_ ? level_->upper_bound(current_) : level_->begin();
  }
  started_ = true;
  if (it_ == level_->end()) {
    done_ = true;
    unpin();
    return false;
  }
  current_ = it_->first;
  return true;
}

}  // namespace vorin::values
