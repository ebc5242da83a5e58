// Arrays: the multi-level key table that an array variable's cell points at, with element
// lookup and creation, deletion, key walks that survive changes, and whole-array copies.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "values/convert.h"
#include "values/diagnostics.h"
#include "values/text.h"
#include "values/value_cell.h"

namespace vorin::values {

// An element has at most this many subscripts (its `dims` is one byte).
constexpr size_t kMaxSubscripts = 255;

// A subscript as a lookup sees it, borrowed from the value it came from (nothing is allocated).
struct KeyRef {
  std::string_view text;   // text keys
  TextRep* rep = nullptr;  // the value's own text when it has one: a new key shares it, no copy
  int16_t number = 0;      // integer keys
  bool isText = false;

  // Integer keys keep the low 16 bits, as a signed number (65537 is the key 1).
  static KeyRef integer(int32_t v) {
    KeyRef k;
    k.number = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFFu));
    return k;
  }
  static KeyRef ofText(std::string_view s) {
    KeyRef k;
    k.text = s;
    k.isText = true;
    return k;
  }
  static KeyRef ofText(TextRep* r) {
    KeyRef k;
    k.text = r->view();
    k.rep = r;
    k.isText = true;
    return k;
  }
};

// The key of a subscript value: a String or Char gives a text key; every other kind gives the
// low 16 bits of its integer value (truncated toward zero), so 1.9 and 65537 are both the key 1.
// (The two frequent kinds are taken here, where the caller's loop sees them.)
KeyRef KeyOfOther(const ValueCell& subscript, const ConvertEnv& env);
inline KeyRef KeyOf(const ValueCell& subscript, const ConvertEnv& env) {
  if (subscript.kind == ValueKind::String) [[likely]]
    return KeyRef::ofText(subscript.value.s);
  if (subscript.kind == ValueKind::Integer) return KeyRef::integer(subscript.value.i);
  return KeyOfOther(subscript, env);
}

// A key held by the table (or by a walk): an integer, or a counted reference to a text.
// Eight bytes: an odd word is an integer key, an even one a TextRep pointer.
class ArrayKey {
 public:
  ArrayKey() : bits_(1) {}  // the integer key 0
  static ArrayKey integer(int16_t v) {
    ArrayKey k;
    k.bits_ = (static_cast<uintptr_t>(static_cast<uint16_t>(v)) << 1) | 1u;
    return k;
  }
  // Takes over one reference the caller holds on `rep`.
  static ArrayKey adoptText(TextRep* rep) {
    ArrayKey k;
    k.bits_ = reinterpret_cast<uintptr_t>(rep);
    return k;
  }
  // The stored form of a lookup key: shares the value's text, or copies it once when it has none.
  static ArrayKey from(const KeyRef& k);

  ArrayKey(const ArrayKey& o) : bits_(o.bits_) {
    if (isText()) rep()->retain();
  }
  ArrayKey(ArrayKey&& o) noexcept : bits_(o.bits_) { o.bits_ = 1; }
  ArrayKey& operator=(const ArrayKey& o) {
    if (o.isText()) o.rep()->retain();
    drop();
    bits_ = o.bits_;
    return *this;
  }
  ArrayKey& operator=(ArrayKey&& o) noexcept {
    if (this != &o) {
      drop();
      bits_ = o.bits_;
      o.bits_ = 1;
    }
    return *this;
  }
  ~ArrayKey() { drop(); }

  bool isText() const { return (bits_ & 1u) == 0; }
  int16_t number() const { return static_cast<int16_t>(static_cast<uint16_t>(bits_ >> 1)); }
  TextRep* rep() const { return reinterpret_cast<TextRep*>(bits_); }
  std::string_view text() const { return rep()->view(); }
  KeyRef ref() const {
    if (!isText()) return KeyRef::integer(number());
    return KeyRef::ofText(rep());
  }

 private:
  void drop() {
    if (isText()) rep()->release();
  }
  uintptr_t bits_;
};

// Key order at every level: integer keys first, ascending as signed 16-bit numbers; then text
// keys in ascending byte order (bytes compared as unsigned).
struct KeyLess {
  using is_transparent = void;
  static int compare(const KeyRef& a, const KeyRef& b) {
    if (a.isText != b.isText) return a.isText ? 1 : -1;
    if (!a.isText) return (a.number > b.number) - (a.number < b.number);
    int c = a.text.compare(b.text);
    return (c > 0) - (c < 0);
  }
  bool operator()(const ArrayKey& a, const ArrayKey& b) const {
    if (a.isText() != b.isText()) return b.isText();
    if (!a.isText()) return a.number() < b.number();
    return a.text() < b.text();
  }
  bool operator()(const ArrayKey& a, const KeyRef& b) const {
    if (a.isText() != b.isText) return b.isText;
    if (!b.isText) return a.number() < b.number;
    return a.text() < b.text;
  }
  bool operator()(const KeyRef& a, const ArrayKey& b) const {
    if (a.isText != b.isText()) return b.isText();
    if (!a.isText) return a.number < b.number();
    return a.text < b.text();
  }
};

namespace array_detail {

constexpr uint32_t kNone = 0xFFFFFFFFu;
// Where a record stands in its level's SortState.
constexpr uint32_t kUnordered = 0;  // no order made yet, or made before the record came
constexpr uint32_t kInSorted = 1;
constexpr uint32_t kInPending = 2;

// One key of a level: what the key leads to (a tagged pointer: an element, or with the low bit
// set the level of the next subscript), the key itself in eight bytes (an integer, a text of up
// to seven bytes held in place, or a counted TextRep), a small level's chain and whether the
// record is in its level's sorted order yet. (The hash is kept in the level's places.)
struct Record {
  uint64_t key;
  uintptr_t slot;
  uint32_t next;   // next record of a small level's chain (or of the free list)
  uint32_t order;  // kUnordered, kInSorted or kInPending
};

// Key order of a level, made only when something needs it (a walk, a successor, the first key
// after a deletion): the records in key order, with kNone where a record went since, and the
// records added since the sort, in key order too, not yet merged.
struct SortState {
  std::vector<uint32_t> sorted;
  std::vector<uint32_t> pending;
  uint32_t dead = 0;      // kNone entries in `sorted`
  uint32_t liveFrom = 0;  // every entry of `sorted` before it is kNone
  uint32_t hint = 0;      // the place of the key a walk took last
  uint64_t stamp = 0;     // changes whenever `sorted` is rebuilt (unique within a table)
};

// One hash table per level and key prefix, with its first key kept up to date: open addressing
// over places that hold a record's hash and index, so that a miss reads no record; a level of a
// few keys is one chain through Record::next instead. A sub-level is never empty: the level of
// a prefix whose last element goes is removed with it.
struct Level {
  uint64_t* slots = nullptr;  // mask + 1 places (hash << 32 | record, or kFree); null: one chain
  uint32_t head = kNone;      // the chain while `slots` is null
  uint32_t mask = 0;
  uint32_t count = 0;
  uint32_t first = kNone;  // the record of the smallest key
  SortState* sort = nullptr;
  // While every key is an integer from 1 to direct->size() (what split makes, or a[1], a[2], ...
  // stored in turn), entry k - 1 is key k's record (kNone: deleted since); made once the level
  // outgrows one chain, and dropped for good by any other key.
  std::vector<uint32_t>* direct = nullptr;
  bool dense = true;
  Level() = default;
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;
};

// The records of one table, in segments that never move (16, 32, 64, ... records), reused
// through a free list. A record is named by its segment in the top bits and its place in the
// segment below them, so that finding it is a shift, a mask and one load.
class RecordPool {
 public:
  RecordPool() = default;
  RecordPool(const RecordPool&) = delete;
  RecordPool& operator=(const RecordPool&) = delete;
  ~RecordPool() { clear(); }
  Record& operator[](uint32_t i) { return segments_[i >> kPlaceBits][i & kPlaceMask]; }
  uint32_t allocate();
  void release(uint32_t i);
  void clear();
  // f(record) for every record in use, in the order they were first handed out.
  template <class F>
  void forEachLive(F&& f) {
    for (int s = 0; s < kSegments && segments_[s]; ++s) {
      uint32_t base = (kFirstSegment << s) - kFirstSegment;
      uint32_t n = kFirstSegment << s;
      for (uint32_t k = 0; k < n && base + k < used_; ++k) {
        Record& r = segments_[s][k];
        if (r.slot) f(r);
      }
    }
  }

 private:
  static constexpr int kFirstShift = 4;
  static constexpr uint32_t kFirstSegment = 1u << kFirstShift;
  static constexpr int kPlaceBits = 27;
  static constexpr uint32_t kPlaceMask = (1u << kPlaceBits) - 1;
  // The last segment holds 1 << kPlaceBits records; with it, about 268 million in all.
  static constexpr int kSegments = kPlaceBits - kFirstShift + 1;
  Record* segments_[kSegments] = {};
  uint32_t used_ = 0;  // records handed out at least once
  uint32_t free_ = kNone;
};

}  // namespace array_detail

class ElementGraveyard;

// The table an array variable's cell owns (`keys`). The variable's cell holds no element value
// itself: the bare name reads FirstElement. The cell's `dims` is the first element's level count
// while the array has elements, and 0 otherwise (an empty array is an ordinary variable).
struct ArrayTable {
  array_detail::Level top;
  array_detail::RecordPool records;
  ValueCell* first = nullptr;  // the first element in key order
  size_t count = 0;            // elements
  uint64_t erasures = 0;  // counts removals, so that walks know when to look their level up again
  uint64_t stamps = 0;    // the last SortState::stamp given out
  uint32_t pins = 0;      // walks holding this table; while pinned it is emptied, not freed
  bool detached = false;  // freed by its cell while pinned
  const TextRep* name = nullptr;  // the name every element carries
  // Where the elements this table releases wait (ArrayContext::graveyard of the run that made
  // it); null: they are freed at once.
  ElementGraveyard* graveyard = nullptr;

  ArrayTable() = default;
  ArrayTable(const ArrayTable&) = delete;
  ArrayTable& operator=(const ArrayTable&) = delete;
  ~ArrayTable();  // releases every element
};

// --- the cell as an array ---

// A cell holds an array while it has a key table (elements never do).
inline bool IsArray(const ValueCell& cell) {
  return cell.keys != nullptr;
}
inline size_t ElementCount(const ValueCell& root) {
  return root.keys ? root.keys->count : 0;
}
// What the bare array name reads: the first element in key order; null when there is none.
inline ValueCell* FirstElement(const ValueCell& root) {
  return root.keys ? root.keys->first : nullptr;
}

// --- released elements ---

// The element cells that the arrays of a run release are parked in the run's graveyard, emptied,
// instead of being freed: the interpreter may still hold a reference to one (an assignment
// target whose array the value's own evaluation replaced, `a[1] = (a = 1)`). It frees them
// when it knows no such reference is left. Arrays made without a graveyard free elements at once.
// Each key table records its graveyard when it is made, so two runs in one process (two
// interpreters, as unit tests make them) never park elements in each other's graveyard, and a
// graveyard must outlive every table made with it.
class ElementGraveyard {
 public:
  ElementGraveyard() = default;
  ElementGraveyard(const ElementGraveyard&) = delete;
  ElementGraveyard& operator=(const ElementGraveyard&) = delete;
  ~ElementGraveyard();
  // Takes an emptied element cell: parks it, or frees it at once once the graveyard is closed.
  void bury(ValueCell* element) {
    if (closed_) {
      freeCell(element);
    } else {
      cells_.push_back(element);
    }
  }
  // Room for `more` cells at once (a whole array going), still growing geometrically.
  void reserve(size_t more) {
    if (closed_) return;
    if (cells_.capacity() - cells_.size() < more)
      cells_.reserve(std::max(cells_.size() + more, 2 * cells_.capacity()));
  }
  // Frees every parked cell.
  void release();
  // For the owner's teardown, when nothing can refer to an element any more: frees the parked
  // cells, and the elements released from now on at once, instead of parking every element of
  // every array only to free them all afterwards.
  void close() {
    release();
    closed_ = true;
  }
  bool empty() const { return cells_.empty(); }

  // The element cells of the run's arrays come from here, in slabs, not one allocation each.
  ValueCell* allocate();

 private:
  std::vector<ValueCell*> cells_;
  void freeCell(ValueCell* cell);
  std::vector<void*> slabs_;
  void* free_ = nullptr;  // cells given back by release()
  size_t slabUsed_ = 0;   // cells handed out of the last slab
  bool closed_ = false;
};

// What the functions that make key tables need from the run that owns the arrays: where failures
// are reported, and the graveyard the new tables' released elements go to (null: none).
struct ArrayContext {
  ErrorReporter& reporter;
  ElementGraveyard* graveyard = nullptr;
};

// --- elements ---

// The element the subscripts name, or null; never creates anything. Fewer subscripts than an
// element has name the first element (in key order) with those leading keys; no subscripts name
// the first element of the array.
ValueCell* FindElement(const ValueCell& root, std::span<const KeyRef> keys);
inline ValueCell* FindElement(const ValueCell& root, const KeyRef& key) {
  return FindElement(root, std::span<const KeyRef>(&key, 1));
}

// The element, created (value None) when absent. An element whose keys are all leading
// subscripts of the reference is extended instead (a[1] and then a[1][2] name one element).
// Giving an element to a cell that holds a scalar discards the scalar. No subscripts, or more
// than 255, is "Internal Array Error." (severity 4). A key table made here belongs to `arrays`.
ValueCell& GetElement(ValueCell& root, std::span<const KeyRef> keys, const ArrayContext& arrays);
inline ValueCell& GetElement(ValueCell& root, const KeyRef& key, const ArrayContext& arrays) {
  return GetElement(root, std::span<const KeyRef>(&key, 1), arrays);
}

// `delete`: the element FindElement names (the first element without subscripts). One with one
// or two levels is removed, and a prefix left without elements goes with it; one with three or
// more only loses its value. No such element: "Attempt To Delete Non-existent Array Element."
// (severity 4). Removing the last element leaves the cell an empty, ordinary variable.
void DeleteElement(ValueCell& root, std::span<const KeyRef> keys, ErrorReporter& reporter);

// --- whole arrays ---

// Releases every element; the cell keeps its name and flags and becomes an empty variable.
// (Freeing a temporary cell itself is its owner's business.)
void FreeArray(ValueCell& cell);
// Whole-array assignment from a named array: `dst` (its old array and scalar dropped) gets its
// own copy of every element of `src`, carrying dst's name. Texts are shared, never copied.
// The copy releases its elements where src's table does (both belong to one run).
void CopyArray(ValueCell& dst, const ValueCell& src);
// Whole-array assignment from a temporary: src's elements move to `dst` (renamed to it) without
// copying; src is left an empty cell.
void MoveArray(ValueCell& dst, ValueCell& src);

// --- keys in order ---

// The first key at level prefix.size() + 1 below `prefix`; false when that level does not exist.
bool FirstKey(const ValueCell& root, std::span<const KeyRef> prefix, ArrayKey& out);
// The first key at that level that sorts after `after` (which need not exist any more).
bool FirstKeyAfter(const ValueCell& root, std::span<const KeyRef> prefix, const KeyRef& after,
                   ArrayKey& out);
// The successor along the chain of level n = keys.size() (n >= 1): the first element whose
// level-n key sorts after keys[n-1] among the elements sharing keys[0..n-2]. `key` receives that
// level-n key (its index, for the argument walk). Null at the end of the chain.
ValueCell* NextElement(const ValueCell& root, std::span<const KeyRef> keys, ArrayKey* key);

// The loop variable of a key walk receives a key: an Integer, or a String sharing the key text.
void AssignKey(ValueCell& var, const ArrayKey& key);

// The walk of `for (k in a[...])`: the distinct keys at level prefix.size() + 1 below the prefix,
// in key order. The body may add or delete anything (even free the array): each step continues
// with the first key after the current one, so added keys are visited when they sort after it.
// The cursor refers to `root`, which must outlive it.
class KeyCursor {
 public:
  KeyCursor(const ValueCell& root, std::span<const KeyRef> prefix);
  KeyCursor(const KeyCursor&) = delete;
  KeyCursor& operator=(const KeyCursor&) = delete;
  ~KeyCursor();

  // Moves to the next key (the first one on the first call); false when the walk is over.
  bool next();
  const ArrayKey& key() const { return current_; }

 private:
  void pin(ArrayTable* t);
  void unpin();

  const ValueCell* root_;
  std::vector<ArrayKey> prefix_;
  ArrayKey current_;
  ArrayTable* table_ = nullptr;  // pinned, so its address cannot be reused while cached
  uint64_t erasures_ = 0;
  array_detail::Level* level_ = nullptr;  // valid while table_ and erasures_ are current
  uint64_t stamp_ = 0;                    // the sorted order pos_ refers to
  size_t pos_ = 0;                        // the first place in that order not yet visited
  bool started_ = false;
  bool done_ = false;
};

// Convenience over KeyCursor: body(const ArrayKey&) for every key of the walk.
template <class Body>
void ForEachKey(const ValueCell& root, std::span<const KeyRef> prefix, Body&& body) {
  KeyCursor cursor(root, prefix);
  while (cursor.next()) body(cursor.key());
}

// Calls visit(element, keys) on every element exactly once, in key order; `keys` are the
// element's subscripts (valid during the call). The visitor may change values but must not add
// or remove elements.
using ElementVisitor = void (*)(void* context, ValueCell& element, std::span<const KeyRef> keys);
void VisitElements(const ValueCell& root, ElementVisitor visit, void* context);
template <class Visit>
void VisitElements(const ValueCell& root, Visit&& visit) {
  using V = std::remove_reference_t<Visit>;
  VisitElements(
      root, [](void* c, ValueCell& e, std::span<const KeyRef> k) { (*static_cast<V*>(c))(e, k); },
      const_cast<void*>(static_cast<const void*>(&visit)));
}

}  // namespace vorin::values
