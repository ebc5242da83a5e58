// Arrays: a trie of hash tables, one per level and key prefix, whose leaves are the element cells.
// Lookup and insertion never order anything; key order is produced only where it is needed: each
// level keeps its first key (one comparison per insertion), and a walk sorts its level once,
// merging keys added later and finding its place again by binary search. Element cells keep
// their addresses while other elements come and go (an assignment target sits on the evaluation
// stack meanwhile).
#include "values/array.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

namespace vorin::values {

using array_detail::kNone;
using array_detail::Level;
using array_detail::Record;
using array_detail::RecordPool;
using array_detail::SortState;

// Short text keys sit in the bytes of a word after its tag byte.
static_assert(std::endian::native == std::endian::little);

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

// --- stored keys ---
// Eight bytes. Low byte 0x01: an integer key in bits 8-23. Low two bits 11: a text of up to seven
// bytes held in bytes 1-7, its length in bits 2-4 (the unused bytes are zero, so equal texts are
// equal words). Low bit 0: a TextRep of a longer text, holding one reference.
constexpr size_t kInlineText = 7;

uint64_t integerWord(int16_t n) {
  return (static_cast<uint64_t>(static_cast<uint16_t>(n)) << 8) | 0x01u;
}
// The bytes of a text of at most seven bytes in the low bytes of a word, the rest zero: at most
// three loads and no call, where a copy of a variable byte count would call memcpy.
uint64_t loadShort(const char* p, size_t n) {
  if (n >= 4) {
    uint32_t lo, hi;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + n - 4, 4);  // overlaps `lo` by 8 - n bytes, which are the same
    return lo | (uint64_t{hi} << ((n - 4) * 8));
  }
  if (n == 0) return 0;
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return uint64_t{u[0]} | (uint64_t{u[n >> 1]} << ((n >> 1) * 8)) |
         (uint64_t{u[n - 1]} << ((n - 1) * 8));
}
uint64_t load8(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}
uint64_t inlineWord(std::string_view s) {
  return (loadShort(s.data(), s.size()) << 8) | 0x03u | (static_cast<uint64_t>(s.size()) << 2);
}
bool isRepWord(uint64_t w) {
  return (w & 1u) == 0;
}
TextRep* repOf(uint64_t w) {
  return reinterpret_cast<TextRep*>(static_cast<uintptr_t>(w));
}

// The key as a lookup sees it; a short text's view points into the stored word itself.
KeyRef refOf(const uint64_t& w) {
  if (isRepWord(w)) return KeyRef::ofText(repOf(w));
  if ((w & 0xFFu) == 0x01u)
    return KeyRef::integer(static_cast<int16_t>(static_cast<uint16_t>(w >> 8)));
  return KeyRef::ofText(std::string_view(reinterpret_cast<const char*>(&w) + 1, (w >> 2) & 7u));
}

ArrayKey arrayKeyOf(uint64_t w) {
  if (isRepWord(w)) {
    repOf(w)->retain();
    return ArrayKey::adoptText(repOf(w));
  }
  if ((w & 0xFFu) == 0x01u)
    return ArrayKey::integer(static_cast<int16_t>(static_cast<uint16_t>(w >> 8)));
  KeyRef r = refOf(w);
  return ArrayKey::adoptText(TextRep::make(r.text));
}

void releaseWord(uint64_t w) {
  if (isRepWord(w)) repOf(w)->release();
}
uint64_t copyWord(uint64_t w) {
  if (isRepWord(w)) repOf(w)->retain();
  return w;
}

// The hashes fold the two halves of a 128-bit product: one multiplication spreads every input
// bit over the high half, where the low bits of the result (the place in a level) come from.
__extension__ using Wide = unsigned __int128;
uint64_t fold(uint64_t a, uint64_t b) {
  Wide p = static_cast<Wide>(a) * b;
  return static_cast<uint64_t>(p >> 64) ^ static_cast<uint64_t>(p);
}
// Each of the first two has a zero byte, so a word of text bytes (never NUL) XOR it is not zero.
constexpr uint64_t kSeedA = 0xA0761D6478BD642Full & ~(uint64_t{0xFF} << 24);
constexpr uint64_t kSeedB = 0xE7037ED1A0B428DBull & ~(uint64_t{0xFF} << 40);
constexpr uint64_t kSeedC = 0x8EBC6AF09C88C6E3ull;

// Integer and short-text keys: the stored word itself.
uint32_t hashWord(uint64_t w) {
  return static_cast<uint32_t>(fold(w ^ kSeedA, kSeedC));
}

// Longer texts, sixteen bytes at a time; the last step reads the last sixteen bytes, overlapping
// the chunk before. Inlined, so that the lookups that hash call nothing.
[[gnu::always_inline]] inline uint32_t hashLong(const char* p, size_t n) {
  uint64_t h = kSeedC ^ n;
  const char* end = p + n;
  if (n > 16) {
    for (; n > 16; p += 16, n -= 16) h = fold(load8(p) ^ kSeedA, load8(p + 8) ^ kSeedB ^ h);
    p = end - 16;
  }
  return static_cast<uint32_t>(fold(load8(p) ^ kSeedA, load8(end - 8) ^ kSeedB ^ h));
}
[[gnu::always_inline]] inline uint32_t hashBytes(std::string_view s) {
  if (s.size() < 8)
    return static_cast<uint32_t>(fold(loadShort(s.data(), s.size()) ^ kSeedA, kSeedC ^ s.size()));
  return hashLong(s.data(), s.size());
}

// Two texts of the same length of at least eight bytes, a word at a time (the last word
// overlapping the one before), without a call.
bool sameLongText(const char* a, const char* b, size_t n) {
  for (size_t i = 0; i + 8 < n; i += 8)
    if (load8(a + i) != load8(b + i)) return false;
  return load8(a + n - 8) == load8(b + n - 8);
}

// A subscript ready for the tables: its stored form when that is a word of its own, and its hash.
struct Probe {
  const KeyRef* ref;
  uint64_t word = 0;  // integer and short-text keys
  bool isLong = false;
  uint32_t hash = 0;
  explicit Probe(const KeyRef& k) : ref(&k) {
    if (!k.isText) {
      word = integerWord(k.number);
    } else if (k.text.size() <= kInlineText) {
      word = inlineWord(k.text);
    } else {
      isLong = true;
      hash = hashBytes(k.text);
      return;
    }
    hash = hashWord(word);
  }
  bool matches(uint64_t w) const {
    if (!isLong) return w == word;
    if (!isRepWord(w)) return false;
    TextRep* r = repOf(w);
    if (r == ref->rep) return true;  // the subscript is the key's own text (k = ...; a[k])
    return r->length == ref->text.size() && sameLongText(r->bytes(), ref->text.data(), r->length);
  }
  // The stored form of a new key: shares the value's text, or copies it once when it has none.
  uint64_t store() const {
    if (!isLong) return word;
    TextRep* r = ref->rep;
    if (r) {
      r->retain();
    } else {
      r = TextRep::make(ref->text);
    }
    return reinterpret_cast<uintptr_t>(r);
  }
};

// The hash of a stored key, the same as its Probe's.
uint32_t hashOf(uint64_t w) {
  return isRepWord(w) ? hashBytes(repOf(w)->view()) : hashWord(w);
}

bool isShortText(uint64_t w) {
  return (w & 3u) == 3u;
}
// Two short texts compare as their bytes read as one big-endian number: texts hold no NUL
// byte, so the zero bytes after the shorter one sort it first, as a prefix does.
uint64_t orderOfShort(uint64_t w) {
  return __builtin_bswap64(w & ~uint64_t{0xFF});
}

int compareWords(const uint64_t& a, const uint64_t& b) {
  if (isShortText(a) && isShortText(b)) {
    uint64_t x = orderOfShort(a), y = orderOfShort(b);
    return (x > y) - (x < y);
  }
  return KeyLess::compare(refOf(a), refOf(b));
}

// A record's key against a lookup key, through the same quick paths.
int compareWordRef(const uint64_t& w, const KeyRef& k) {
  if (!k.isText || k.text.size() <= kInlineText) {
    uint64_t kw = k.isText ? inlineWord(k.text) : integerWord(k.number);
    return compareWords(w, kw);
  }
  return KeyLess::compare(refOf(w), k);
}

// --- slots ---

bool slotIsLevel(uintptr_t s) {
  return (s & 1u) != 0;
}
Level* slotLevel(uintptr_t s) {
  return reinterpret_cast<Level*>(s & ~uintptr_t{1});
}
ValueCell* slotElement(uintptr_t s) {
  return reinterpret_cast<ValueCell*>(s);
}
uintptr_t levelSlot(Level* l) {
  return reinterpret_cast<uintptr_t>(l) | 1u;
}
uintptr_t elementSlot(ValueCell* e) {
  return reinterpret_cast<uintptr_t>(e);
}

constexpr uint64_t kFree = ~uint64_t{0};

// Calls f(index) for every record of a level, in no particular order.
template <class F>
void forEachRecord(ArrayTable& t, const Level& level, F&& f) {
  if (!level.slots) {
    for (uint32_t i = level.head; i != kNone;) {
      uint32_t next = t.records[i].next;
      f(i);
      i = next;
    }
    return;
  }
  for (uint32_t b = 0; b <= level.mask; ++b) {
    if (level.slots[b] != kFree) f(static_cast<uint32_t>(level.slots[b]));
  }
}

// A level stays one chain up to this many keys.
constexpr uint32_t kSingleChain = 4;

void place(uint64_t* slots, uint32_t mask, uint64_t entry) {
  uint32_t b = static_cast<uint32_t>(entry >> 32) & mask;
  while (slots[b] != kFree) b = (b + 1) & mask;
  slots[b] = entry;
}

uint64_t entryOf(uint32_t hash, uint32_t i) {
  return (static_cast<uint64_t>(hash) << 32) | i;
}

// At most three places in four are taken.
void grow(ArrayTable& t, Level& level) {
  uint32_t n = level.slots ? (level.mask + 1) * 2 : 16;
  auto* slots = new uint64_t[n];
  std::fill(slots, slots + n, kFree);
  uint32_t mask = n - 1;
  if (level.slots) {
    for (uint32_t b = 0; b <= level.mask; ++b)
      if (level.slots[b] != kFree) place(slots, mask, level.slots[b]);
  } else {
    forEachRecord(t, level,
                  [&](uint32_t i) { place(slots, mask, entryOf(hashOf(t.records[i].key), i)); });
  }
  delete[] level.slots;
  level.slots = slots;
  level.mask = mask;
}

// The number of an integer key's word, or 0 for any other key.
int32_t positiveNumber(uint64_t w) {
  if ((w & 0xFFu) != 0x01u) return 0;
  return static_cast<int16_t>(static_cast<uint16_t>(w >> 8));
}

[[gnu::always_inline]] inline uint32_t findRecord(ArrayTable& t, Level& level, const Probe& p) {
  if (level.direct) {
    int32_t n = p.isLong ? 0 : positiveNumber(p.word);
    return n >= 1 && static_cast<size_t>(n) <= level.direct->size() ? (*level.direct)[n - 1]
                                                                    : kNone;
  }
  if (!level.slots) {
    for (uint32_t i = level.head; i != kNone;) {
      Record& r = t.records[i];
      if (p.matches(r.key)) return i;
      i = r.next;
    }
    return kNone;
  }
  for (uint32_t b = p.hash & level.mask;; b = (b + 1) & level.mask) {
    uint64_t e = level.slots[b];
    if (e == kFree) return kNone;
    if (static_cast<uint32_t>(e >> 32) == p.hash) {
      uint32_t i = static_cast<uint32_t>(e);
      if (p.matches(t.records[i].key)) return i;
    }
  }
}

// The record of the key in a level that hashes (not a chain, no direct table), or null. Word
// keys and long texts take loops of their own, each with only what it compares in registers.
template <class Same>
[[gnu::always_inline]] inline const Record* probeSlots(ArrayTable& t, const Level& level,
                                                       uint32_t hash, Same same) {
  for (uint32_t b = hash & level.mask;; b = (b + 1) & level.mask) {
    uint64_t e = level.slots[b];
    if (e == kFree) return nullptr;
    if (static_cast<uint32_t>(e >> 32) != hash) continue;
    const Record& r = t.records[static_cast<uint32_t>(e)];
    if (same(r.key)) return &r;
  }
}
// The same for an integer key or a text of a word of its own (the key is not a long text).
[[gnu::always_inline]] inline const Record* findWordKey(ArrayTable& t, const Level& level,
                                                        const KeyRef& k) {
  const uint64_t word = k.isText ? inlineWord(k.text) : integerWord(k.number);
  return probeSlots(t, level, hashWord(word), [word](uint64_t w) { return w == word; });
}

void linkRecord(ArrayTable& t, Level& level, uint32_t i, uint32_t hash) {
  Record& r = t.records[i];
  if (!level.slots) {
    r.next = level.head;
    level.head = i;
    if (level.count > kSingleChain) grow(t, level);
    return;
  }
  place(level.slots, level.mask, entryOf(hash, i));
  if (uint64_t{level.count} * 4 > uint64_t{level.mask + 1} * 3) grow(t, level);
}

void unlinkRecord(ArrayTable& t, Level& level, uint32_t i) {
  Record& r = t.records[i];
  if (!level.slots) {
    for (uint32_t* link = &level.head;; link = &t.records[*link].next) {
      if (*link == i) {
        *link = r.next;
        return;
      }
    }
  }
  const uint32_t mask = level.mask;
  uint64_t* slots = level.slots;
  uint32_t hole = hashOf(r.key) & mask;
  while (static_cast<uint32_t>(slots[hole]) != i || slots[hole] == kFree) hole = (hole + 1) & mask;
  // Later entries of the run move back into the hole unless their own place lies after it.
  for (uint32_t j = hole;;) {
    j = (j + 1) & mask;
    if (slots[j] == kFree) break;
    uint32_t home = static_cast<uint32_t>(slots[j] >> 32) & mask;
    bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
    if (stays) continue;
    slots[hole] = slots[j];
    hole = j;
  }
  slots[hole] = kFree;
}

// --- key order of a level ---

void dropSort(ArrayTable& t, Level& level) {
  if (!level.sort) return;
  forEachRecord(t, level, [&](uint32_t i) { t.records[i].order = array_detail::kUnordered; });
  delete level.sort;
  level.sort = nullptr;
}

// The first place of `v` from `lo` on before which every live key sorts before `key` (or, when
// `inclusive`, before or equal to it). Places left empty (kNone) are stepped over.
size_t boundLive(ArrayTable& t, const std::vector<uint32_t>& v, size_t lo, const KeyRef& key,
                 bool inclusive) {
  size_t hi = v.size();
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    size_t m = mid;
    while (m < hi && v[m] == kNone) ++m;
    if (m == hi) {
      hi = mid;
      continue;
    }
    int c = compareWordRef(t.records[v[m]].key, key);
    if (c < 0 || (inclusive && c == 0)) {
      lo = m + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// Makes `sorted` hold every key of the level in order (no pending keys left). The stamp changes
// whenever the order is rebuilt, so that walks know to find their place again.
void ensureSorted(ArrayTable& t, Level& level) {
  SortState* s = level.sort;
  if (s && s->pending.empty() && s->dead * 2 <= s->sorted.size()) return;
  std::vector<uint32_t> order;
  order.reserve(level.count);
  if (!s) {
    s = level.sort = new SortState;
    forEachRecord(t, level, [&](uint32_t i) { order.push_back(i); });
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
      return compareWords(t.records[a].key, t.records[b].key) < 0;
    });
    for (uint32_t i : order) t.records[i].order = array_detail::kInSorted;
  } else {
    // The pending keys are in order already: each finds its place by binary search, and the
    // sorted keys between those places are copied as they are.
    size_t from = s->liveFrom;
    auto copyLive = [&](size_t to) {
      for (; from < to; ++from)
        if (s->sorted[from] != kNone) order.push_back(s->sorted[from]);
    };
    for (uint32_t i : s->pending) {
      copyLive(boundLive(t, s->sorted, from, refOf(t.records[i].key), false));
      order.push_back(i);
      t.records[i].order = array_detail::kInSorted;
    }
    copyLive(s->sorted.size());
  }
  s->sorted.swap(order);
  s->pending.clear();
  s->dead = 0;
  s->liveFrom = 0;
  s->hint = 0;
  s->stamp = ++t.stamps;
}

// Where a walk continues after `after`.
size_t upperBound(ArrayTable& t, const SortState& s, const KeyRef& after) {
  return boundLive(t, s.sorted, s.liveFrom, after, true);
}

// Small levels are searched directly instead of being sorted.
constexpr uint32_t kScanLimit = 16;

// Keys added since the last sort wait in their own short sorted list, and are merged into the
// order once there are more than about the square root of the level's size of them, so that a
// walk whose body adds a key at every step does not sort its level again at every step.
size_t pendingLimit(const SortState& s) {
  size_t r = 64;
  while (r * r < 8 * s.sorted.size()) r *= 2;
  return r;
}

// The smaller key of two records, either of which may be kNone.
uint32_t smaller(ArrayTable& t, uint32_t a, uint32_t b) {
  if (a == kNone) return b;
  if (b == kNone) return a;
  return compareWords(t.records[b].key, t.records[a].key) < 0 ? b : a;
}

// The smallest key added since the sort that sorts after `after` (any when null), or kNone.
uint32_t pendingMin(ArrayTable& t, SortState& s, const KeyRef* after) {
  if (s.pending.empty()) return kNone;
  if (!after) return s.pending.front();
  size_t k = boundLive(t, s.pending, 0, *after, true);
  return k < s.pending.size() ? s.pending[k] : kNone;
}

// The level in order, up to a few pending keys.
void prepareOrder(ArrayTable& t, Level& level) {
  SortState* s = level.sort;
  if (!s || s->pending.size() > pendingLimit(*s) || s->dead * 2 > s->sorted.size())
    ensureSorted(t, level);
}

// The record of the smallest key after `after`, or kNone.
uint32_t nextRecord(ArrayTable& t, Level& level, const KeyRef& after) {
  if (level.count == 0) return kNone;
  if (!level.sort && level.count <= kScanLimit) {
    uint32_t best = kNone;
    forEachRecord(t, level, [&](uint32_t i) {
      const uint64_t& w = t.records[i].key;
      if (compareWordRef(w, after) <= 0) return;
      if (best == kNone || compareWords(w, t.records[best].key) < 0) best = i;
    });
    return best;
  }
  prepareOrder(t, level);
  SortState& s = *level.sort;
  uint32_t sorted = kNone;
  for (size_t k = upperBound(t, s, after); k < s.sorted.size(); ++k) {
    if (s.sorted[k] != kNone) {
      sorted = s.sorted[k];
      break;
    }
  }
  return smaller(t, sorted, pendingMin(t, s, &after));
}

void findFirst(ArrayTable& t, Level& level) {
  level.first = kNone;
  if (level.count == 0) return;
  if (!level.sort && level.count <= kScanLimit) {
    forEachRecord(t, level, [&](uint32_t i) {
      if (level.first == kNone || compareWords(t.records[i].key, t.records[level.first].key) < 0)
        level.first = i;
    });
    return;
  }
  // Sorted once, a level whose first keys are deleted one after the other finds each next one
  // by stepping over the places already emptied.
  prepareOrder(t, level);
  SortState& s = *level.sort;
  while (s.liveFrom < s.sorted.size() && s.sorted[s.liveFrom] == kNone) ++s.liveFrom;
  uint32_t sorted = s.liveFrom < s.sorted.size() ? s.sorted[s.liveFrom] : kNone;
  level.first = smaller(t, sorted, pendingMin(t, s, nullptr));
}

// --- records in levels ---

void dropDense(Level& level) {
  level.dense = false;
  delete level.direct;
  level.direct = nullptr;
}

void noteDenseInsert(ArrayTable& t, Level& level, uint32_t i) {
  int32_t n = positiveNumber(t.records[i].key);
  if (level.direct) {
    std::vector<uint32_t>& d = *level.direct;
    if (n >= 1 && static_cast<size_t>(n) <= d.size()) {
      d[n - 1] = i;
    } else if (n >= 1 && static_cast<size_t>(n) == d.size() + 1) {
      d.push_back(i);
    } else {
      dropDense(level);
    }
    return;
  }
  if (n < 1) {
    dropDense(level);
    return;
  }
  if (level.count <= kSingleChain) return;
  // Outgrowing one chain: the table of keys 1 to n, if that is what the keys are.
  auto* d = new std::vector<uint32_t>();
  bool ok = true;
  forEachRecord(t, level, [&](uint32_t r) {
    int32_t k = positiveNumber(t.records[r].key);
    if (k < 1 || k > 2 * static_cast<int32_t>(level.count)) {
      ok = false;
      return;
    }
    if (static_cast<size_t>(k) > d->size()) d->resize(k, kNone);
    (*d)[k - 1] = r;
  });
  if (!ok) {
    delete d;
    level.dense = false;
    return;
  }
  level.direct = d;
}

void noteDenseErase(ArrayTable& t, Level& level, uint32_t i) {
  if (!level.direct) return;
  std::vector<uint32_t>& d = *level.direct;
  d[positiveNumber(t.records[i].key) - 1] = kNone;
  while (!d.empty() && d.back() == kNone) d.pop_back();
  if (d.size() > 64 && d.size() > 4 * size_t{level.count}) dropDense(level);  // mostly holes
}

// Adds a key the level does not have; returns its record.
uint32_t insertRecord(ArrayTable& t, Level& level, uint64_t word, uint32_t hash, uintptr_t slot) {
  uint32_t i = t.records.allocate();
  {
    Record& r = t.records[i];
    r.key = word;
    r.slot = slot;
    r.order = array_detail::kUnordered;
  }
  ++level.count;
  linkRecord(t, level, i, hash);
  if (level.dense) noteDenseInsert(t, level, i);
  if (level.first == kNone || compareWords(t.records[i].key, t.records[level.first].key) < 0) {
    level.first = i;
  }
  if (SortState* s = level.sort) {
    if (s->pending.size() >= 2 * pendingLimit(*s)) {
      dropSort(t, level);  // no walk has looked for a while: sort again when one does
    } else {
      const KeyRef k = refOf(t.records[i].key);
      s->pending.insert(s->pending.begin() + boundLive(t, s->pending, 0, k, false), i);
      t.records[i].order = array_detail::kInPending;
    }
  }
  return i;
}

// Removes a record from its level (what its slot leads to is the caller's business).
void eraseRecord(ArrayTable& t, Level& level, uint32_t i) {
  Record& r = t.records[i];
  unlinkRecord(t, level, i);
  if (level.dense) noteDenseErase(t, level, i);
  if (r.order != array_detail::kUnordered) {
    SortState& s = *level.sort;
    const KeyRef k = refOf(r.key);
    if (r.order == array_detail::kInPending) {
      s.pending.erase(s.pending.begin() + boundLive(t, s.pending, 0, k, false));
    } else {
      // The key a walk is at is the one its body deletes most often.
      size_t at = s.hint < s.sorted.size() && s.sorted[s.hint] == i
                      ? s.hint
                      : boundLive(t, s.sorted, s.liveFrom, k, false);
      while (s.sorted[at] != i) ++at;
      s.sorted[at] = kNone;
      ++s.dead;
    }
  }
  releaseWord(r.key);
  t.records.release(i);
  --level.count;
  if (level.count == 0) dropSort(t, level);
  if (level.first == i) findFirst(t, level);
}

ValueCell* newElement(ArrayTable& t, size_t dims) {
  ValueCell* e = t.graveyard ? t.graveyard->allocate() : new ValueCell;
  e->name = t.name;
  e->dims = static_cast<uint8_t>(dims);
  return e;
}

void freeElement(ArrayTable& t, ValueCell* e) {
  if (t.graveyard) {
    e->clearValue();
    t.graveyard->bury(e);
  } else {
    delete e;
  }
}

// Frees everything a level holds (the level itself is the caller's).
void clearLevel(ArrayTable& t, Level& level) {
  forEachRecord(t, level, [&](uint32_t i) {
    Record& r = t.records[i];
    if (slotIsLevel(r.slot)) {
      Level* sub = slotLevel(r.slot);
      clearLevel(t, *sub);
      delete sub;
    } else {
      freeElement(t, slotElement(r.slot));
    }
    releaseWord(r.key);
    t.records.release(i);
  });
  delete[] level.slots;
  delete level.sort;
  delete level.direct;
  level.direct = nullptr;
  level.dense = true;
  level.slots = nullptr;
  level.sort = nullptr;
  level.head = kNone;
  level.mask = 0;
  level.count = 0;
  level.first = kNone;
}

ValueCell* leftmost(ArrayTable& t, const Level* level) {
  for (;;) {
    uintptr_t s = t.records[level->first].slot;
    if (!slotIsLevel(s)) return slotElement(s);
    level = slotLevel(s);
  }
}

// The level below `prefix` (the top level for an empty prefix), or null when the array has no
// such level: the prefix is absent, or an element ends at one of its keys.
Level* findLevel(const ValueCell& root, std::span<const KeyRef> prefix) {
  ArrayTable* t = root.keys;
  if (!t) return nullptr;
  Level* level = &t->top;
  for (const KeyRef& k : prefix) {
    uint32_t i = findRecord(*t, *level, Probe(k));
    if (i == kNone || !slotIsLevel(t->records[i].slot)) return nullptr;
    level = slotLevel(t->records[i].slot);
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

// The slot for keys[from..] ending at `element`: a chain of one-key levels, built bottom-up.
uintptr_t buildChain(ArrayTable& t, std::span<const KeyRef> keys, size_t from, ValueCell* element) {
  uintptr_t s = elementSlot(element);
  for (size_t i = keys.size(); i-- > from;) {
    auto* level = new Level;
    Probe p(keys[i]);
    insertRecord(t, *level, p.store(), p.hash, s);
    s = levelSlot(level);
  }
  return s;
}

void copyLevel(const ArrayTable& fromTable, const Level& from, ArrayTable& to, Level& into,
               size_t depth) {
  auto& src = const_cast<ArrayTable&>(fromTable);
  forEachRecord(src, from, [&](uint32_t i) {
    const Record& r = src.records[i];
    uintptr_t slot;
    if (slotIsLevel(r.slot)) {
      auto* sub = new Level;
      copyLevel(fromTable, *slotLevel(r.slot), to, *sub, depth + 1);
      slot = levelSlot(sub);
    } else {
      ValueCell* e = newElement(to, depth);
      e->copyScalarFrom(*slotElement(r.slot));
      slot = elementSlot(e);
      ++to.count;
    }
    insertRecord(to, into, copyWord(r.key), hashOf(r.key), slot);
  });
}

void renameLevel(ArrayTable& t, Level& level, const TextRep* name) {
  forEachRecord(t, level, [&](uint32_t i) {
    uintptr_t s = t.records[i].slot;
    if (slotIsLevel(s)) {
      renameLevel(t, *slotLevel(s), name);
    } else {
      slotElement(s)->name = name;
    }
  });
}

void visitLevel(ArrayTable& t, Level& level, KeyRef* path, size_t depth, ElementVisitor visit,
                void* context) {
  if (level.count == 0) return;
  if (level.count == 1) {
    const Record& r = t.records[level.first];
    path[depth] = refOf(r.key);
    if (slotIsLevel(r.slot)) {
      visitLevel(t, *slotLevel(r.slot), path, depth + 1, visit, context);
    } else {
      visit(context, *slotElement(r.slot), std::span<const KeyRef>(path, depth + 1));
    }
    return;
  }
  ensureSorted(t, level);
  // The visitor changes values only, so the order stays as it is while it runs.
  const std::vector<uint32_t>& order = level.sort->sorted;
  for (size_t k = level.sort->liveFrom; k < order.size(); ++k) {
    if (order[k] == kNone) continue;
    const Record& r = t.records[order[k]];
    path[depth] = refOf(r.key);
    if (slotIsLevel(r.slot)) {
      visitLevel(t, *slotLevel(r.slot), path, depth + 1, visit, context);
    } else {
      visit(context, *slotElement(r.slot), std::span<const KeyRef>(path, depth + 1));
    }
  }
}

}  // namespace

// --- storage ---

uint32_t RecordPool::allocate() {
  if (free_ != kNone) {
    uint32_t i = free_;
    free_ = (*this)[i].next;
    return i;
  }
  uint32_t j = used_ + kFirstSegment;
  int s = std::bit_width(j) - 1 - kFirstShift;
  if (s >= kSegments) throw OutOfMemory(1, sizeof(Record));
  if (!segments_[s]) {
    size_t n = size_t{kFirstSegment} << s;
    void* mem = std::malloc(n * sizeof(Record));
    if (!mem) throw OutOfMemory(n, sizeof(Record));
    segments_[s] = static_cast<Record*>(mem);
  }
  ++used_;
  return (static_cast<uint32_t>(s) << kPlaceBits) | (j - (kFirstSegment << s));
}

void RecordPool::release(uint32_t i) {
  Record& r = (*this)[i];
  r.slot = 0;  // free: forEachLive skips it
  r.next = free_;
  free_ = i;
}

void RecordPool::clear() {
  for (Record*& s : segments_) {
    std::free(s);
    s = nullptr;
  }
  used_ = 0;
  free_ = kNone;
}

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSlabs = false;  // the sanitizer must see every cell freed and reused
#else
constexpr bool kSlabs = true;
#endif
constexpr size_t kSlabCells = 1024;
}  // namespace

ValueCell* ElementGraveyard::allocate() {
  if (!kSlabs) return new ValueCell;
  void* mem;
  if (free_) {
    mem = free_;
    free_ = *static_cast<void**>(free_);
  } else {
    if (slabs_.empty() || slabUsed_ == kSlabCells) {
      void* slab = std::malloc(kSlabCells * sizeof(ValueCell));
      if (!slab) throw OutOfMemory(kSlabCells, sizeof(ValueCell));
      slabs_.push_back(slab);
      slabUsed_ = 0;
    }
    mem = static_cast<ValueCell*>(slabs_.back()) + slabUsed_++;
  }
  return new (mem) ValueCell;
}

void ElementGraveyard::release() {
  // A parked cell may have been given elements of its own since; freeing it parks those.
  while (!cells_.empty()) {
    std::vector<ValueCell*> batch;
    batch.swap(cells_);
    for (ValueCell* c : batch) freeCell(c);
  }
}

void ElementGraveyard::freeCell(ValueCell* c) {
  if (!kSlabs) {
    delete c;
    return;
  }
  c->~ValueCell();
  *reinterpret_cast<void**>(c) = free_;
  free_ = c;
}

ElementGraveyard::~ElementGraveyard() {
  release();
  for (void* s : slabs_) std::free(s);
}

ArrayTable::~ArrayTable() {
  // Everything goes: the records are taken in the order they were made, which is about the
  // order of the element cells too, instead of level by level in hash order.
  if (graveyard) graveyard->reserve(count);
  records.forEachLive([&](Record& r) {
    if (slotIsLevel(r.slot)) {
      Level* sub = slotLevel(r.slot);
      delete[] sub->slots;
      delete sub->sort;
      delete sub->direct;
      delete sub;
    } else {
      freeElement(*this, slotElement(r.slot));
    }
    releaseWord(r.key);
  });
  delete[] top.slots;
  delete top.sort;
  delete top.direct;
}

// The cell's destructor and clearValue come here with the table they owned.
void FreeArray(ArrayTable* t) {
  if (!t) return;
  if (t->pins == 0) {
    delete t;
    return;
  }
  // A key walk still refers to this table: free the elements, keep the empty shell for the walk.
  clearLevel(*t, t->top);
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

KeyRef KeyOfOther(const ValueCell& subscript, const ConvertEnv& env) {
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

namespace {

// GetElement for any number of subscripts and an array that may not exist yet.
[[gnu::noinline]] ValueCell& getElementGeneral(ValueCell& root, std::span<const KeyRef> keys,
                                               const ArrayContext& arrays) {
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
    Probe p(keys[i]);
    uint32_t r = findRecord(*t, *level, p);
    if (r == kNone) {
      ValueCell* e = newElement(*t, n);
      uintptr_t below = buildChain(*t, keys, i + 1, e);
      r = insertRecord(*t, *level, p.store(), p.hash, below);
      ++t->count;
      if (onFirstPath && level->first == r) {
        t->first = e;
        root.dims = static_cast<uint8_t>(n);
      }
      return *e;
    }
    if (level->first != r) onFirstPath = false;
    uintptr_t s = t->records[r].slot;
    if (!slotIsLevel(s)) {
      ValueCell* e = slotElement(s);
      if (i + 1 < n) {
        // Prefix extension: the element takes the remaining subscripts as its further keys.
        uintptr_t chain = buildChain(*t, keys, i + 1, e);
        t->records[r].slot = chain;
        e->dims = static_cast<uint8_t>(n);
        if (e == t->first) root.dims = static_cast<uint8_t>(n);
      }
      return *e;
    }
    level = slotLevel(s);
  }
  return *leftmost(*t, level);
}

// The first element below a level (a reference with fewer subscripts than the element has).
[[gnu::noinline]] ValueCell& firstBelow(ArrayTable& t, const Level* level) {
  return *leftmost(t, level);
}

// The record of a text key too long for a word of its own in a level that hashes, or null.
[[gnu::always_inline]] inline const Record* findLongText(ArrayTable& t, const Level& level,
                                                         const KeyRef& key) {
  const char* bytes = key.text.data();
  const size_t n = key.text.size();
  const TextRep* own = key.rep;
  return probeSlots(t, level, hashLong(bytes, n), [=](uint64_t w) {
    if (!isRepWord(w)) return false;
    const TextRep* rep = repOf(w);
    return rep == own || (rep->length == n && sameLongText(rep->bytes(), bytes, n));
  });
}

// What a top-level record found for a single subscript leads to.
[[gnu::always_inline]] inline ValueCell& elementAt(ArrayTable& t, const Record& r) {
  if (slotIsLevel(r.slot)) [[unlikely]]
    return firstBelow(t, slotLevel(r.slot));
  return *slotElement(r.slot);
}

ValueCell& addTopElement(ValueCell& root, ArrayTable& t, const KeyRef& key);

// GetElement's short path for a text key too long for a word of its own.
[[gnu::noinline]] ValueCell& topElementOfLongText(ValueCell& root, ArrayTable& t,
                                                  const KeyRef& key) {
  const Record* r = findLongText(t, t.top, key);
  return r ? elementAt(t, *r) : addTopElement(root, t, key);
}

// The record of a key at the top level when that is one chain or a direct table, or null. (No
// hash: neither needs one.)
const Record* findInSmallTop(ArrayTable& t, const KeyRef& key) {
  const Level& top = t.top;
  if (top.direct) {
    const std::vector<uint32_t>& d = *top.direct;
    if (key.isText || key.number < 1 || static_cast<size_t>(key.number) > d.size()) return nullptr;
    uint32_t r = d[key.number - 1];
    return r == kNone ? nullptr : &t.records[r];
  }
  auto walk = [&](auto same) -> const Record* {
    for (uint32_t i = top.head; i != kNone;) {
      const Record& r = t.records[i];
      if (same(r.key)) return &r;
      i = r.next;
    }
    return nullptr;
  };
  if (key.isText && key.text.size() > kInlineText) {
    const std::string_view text = key.text;
    return walk([&](uint64_t w) {
      return isRepWord(w) && repOf(w)->length == text.size() &&
             sameLongText(repOf(w)->bytes(), text.data(), text.size());
    });
  }
  const uint64_t word = key.isText ? inlineWord(key.text) : integerWord(key.number);
  return walk([word](uint64_t w) { return w == word; });
}

// GetElement's short path for a top level of a few keys, or of the keys 1 to n.
[[gnu::noinline]] ValueCell& topElementOfSmallLevel(ValueCell& root, ArrayTable& t,
                                                    const KeyRef& key) {
  const Record* r = findInSmallTop(t, key);
  return r ? elementAt(t, *r) : addTopElement(root, t, key);
}

// A new one-subscript element at the top level of an existing array (the key is absent).
[[gnu::noinline]] ValueCell& addTopElement(ValueCell& root, ArrayTable& t, const KeyRef& key) {
  const Probe p(key);
  ValueCell* e = newElement(t, 1);
  uint32_t r = insertRecord(t, t.top, p.store(), p.hash, elementSlot(e));
  ++t.count;
  if (t.top.first == r) {
    t.first = e;
    root.dims = 1;
  }
  return *e;
}

}  // namespace

ValueCell& GetElement(ValueCell& root, std::span<const KeyRef> keys, const ArrayContext& arrays) {
  // The frequent case, a[k] of an existing array, takes no general walk: the same steps as the
  // general path for one subscript, with nothing kept that only a deeper walk needs.
  ArrayTable* t = root.keys;
  if (keys.size() == 1 && t) [[likely]] {
    const KeyRef& k = keys[0];
    if (!t->top.slots || t->top.direct) [[unlikely]]
      return topElementOfSmallLevel(root, *t, k);
    if (k.isText && k.text.size() > kInlineText) return topElementOfLongText(root, *t, k);
    const Record* r = findWordKey(*t, t->top, k);
    return r ? elementAt(*t, *r) : addTopElement(root, *t, k);
  }
  return getElementGeneral(root, keys, arrays);
}

namespace {

// FindElement's short paths for a text key too long for a word of its own, and for a top level
// of a few keys or of the keys 1 to n.
[[gnu::noinline]] ValueCell* findTopLongText(ArrayTable& t, const KeyRef& key) {
  const Record* r = findLongText(t, t.top, key);
  return r ? &elementAt(t, *r) : nullptr;
}
[[gnu::noinline]] ValueCell* findTopOfSmallLevel(ArrayTable& t, const KeyRef& key) {
  const Record* r = findInSmallTop(t, key);
  return r ? &elementAt(t, *r) : nullptr;
}

}  // namespace

ValueCell* FindElement(const ValueCell& root, std::span<const KeyRef> keys) {
  ArrayTable* t = root.keys;
  if (keys.size() == 1 && t) [[likely]] {
    // As in GetElement: one subscript needs no general walk.
    const KeyRef& k = keys[0];
    if (!t->top.slots || t->top.direct) [[unlikely]]
      return findTopOfSmallLevel(*t, k);
    if (k.isText && k.text.size() > kInlineText) return findTopLongText(*t, k);
    const Record* r = findWordKey(*t, t->top, k);
    return r ? &elementAt(*t, *r) : nullptr;
  }
  if (!t || t->count == 0) return nullptr;
  const Level* level = &t->top;
  for (size_t i = 0; i < keys.size(); ++i) {
    uint32_t r = findRecord(*t, const_cast<Level&>(*level), Probe(keys[i]));
    if (r == kNone) return nullptr;
    uintptr_t s = t->records[r].slot;
    if (!slotIsLevel(s)) return i + 1 == keys.size() ? slotElement(s) : nullptr;
    level = slotLevel(s);
  }
  return leftmost(*t, level);
}

void DeleteElement(ValueCell& root, std::span<const KeyRef> keys, ErrorReporter& reporter) {
  ArrayTable* t = root.keys;
  if (!t || t->count == 0 || keys.size() > kMaxSubscripts) {
    reporter.fatal(kNoSuchElement, 4);
    return;
  }
  // The path from the top to the element: each level with the record taken there.
  Level* levels[kMaxSubscripts + 1];
  uint32_t entries[kMaxSubscripts + 1];
  size_t depth = 0;
  Level* level = &t->top;
  for (;;) {
    uint32_t r;
    if (depth < keys.size()) {
      r = findRecord(*t, *level, Probe(keys[depth]));
      if (r == kNone || (!slotIsLevel(t->records[r].slot) && depth + 1 < keys.size())) {
        reporter.fatal(kNoSuchElement, 4);
        return;
      }
    } else {
      r = level->first;  // beyond the subscripts: the first element of the prefix
    }
    levels[depth] = level;
    entries[depth] = r;
    ++depth;
    uintptr_t s = t->records[r].slot;
    if (!slotIsLevel(s)) break;
    level = slotLevel(s);
  }
  ValueCell* e = slotElement(t->records[entries[depth - 1]].slot);
  if (depth > 2) {
    e->setNone();  // deep elements stay: only the value goes
    return;
  }
  const bool wasFirst = e == t->first;
  // Remove the element, then every level it leaves empty, from the bottom up.
  freeElement(*t, e);
  size_t d = depth;
  while (d-- > 0) {
    eraseRecord(*t, *levels[d], entries[d]);
    if (levels[d]->count != 0 || d == 0) break;
    clearLevel(*t, *levels[d]);  // its places
    delete levels[d];
  }
  ++t->erasures;
  if (--t->count == 0) {
    root.clearValue();  // the array is gone; the cell is an empty variable again
    return;
  }
  if (wasFirst) {
    t->first = leftmost(*t, &t->top);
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
    copyLevel(*src.keys, src.keys->top, *copy, copy->top, 1);
    copy->first = leftmost(*copy, &copy->top);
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
  renameLevel(*t, t->top, t->name);
  dst.keys = t;
  dst.dims = t->first ? t->first->dims : 0;
}

bool FirstKey(const ValueCell& root, std::span<const KeyRef> prefix, ArrayKey& out) {
  Level* level = findLevel(root, prefix);
  if (!level || level->count == 0) return false;
  out = arrayKeyOf(root.keys->records[level->first].key);
  return true;
}

bool FirstKeyAfter(const ValueCell& root, std::span<const KeyRef> prefix, const KeyRef& after,
                   ArrayKey& out) {
  Level* level = findLevel(root, prefix);
  if (!level) return false;
  uint32_t r = nextRecord(*root.keys, *level, after);
  if (r == kNone) return false;
  out = arrayKeyOf(root.keys->records[r].key);
  return true;
}

ValueCell* NextElement(const ValueCell& root, std::span<const KeyRef> keys, ArrayKey* key) {
  if (keys.empty()) return nullptr;
  Level* level = findLevel(root, keys.first(keys.size() - 1));
  if (!level) return nullptr;
  ArrayTable& t = *root.keys;
  uint32_t r = nextRecord(t, *level, keys.back());
  if (r == kNone) return nullptr;
  if (key) *key = arrayKeyOf(t.records[r].key);
  uintptr_t s = t.records[r].slot;
  return slotIsLevel(s) ? leftmost(t, slotLevel(s)) : slotElement(s);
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
  visitLevel(*root.keys, root.keys->top, path, 0, visit, context);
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
  if (!t || t != table_ || t->erasures != erasures_) {
    // Something was removed (or the array replaced): the level may be gone; look it up again.
    std::vector<KeyRef> refs;
    refs.reserve(prefix_.size());
    for (const ArrayKey& k : prefix_) refs.push_back(k.ref());
    Level* level = findLevel(*root_, refs);
    if (!level) {
      done_ = true;
      unpin();
      return false;
    }
    if (t != table_) stamp_ = 0;  // stamps are unique within one table only
    pin(t);
    erasures_ = t->erasures;
    level_ = level;
  }
  Level& level = *level_;
  if (level.count == 0) {
    done_ = true;
    unpin();
    return false;
  }
  // The level is sorted once; keys added later wait in a short list, and when they are merged
  // the walk finds its place again after the key it is at, so they are visited exactly when they
  // sort after it.
  prepareOrder(*t, level);
  SortState& s = *level.sort;
  if (s.stamp != stamp_) {
    pos_ = started_ ? upperBound(*t, s, current_.ref()) : 0;
    stamp_ = s.stamp;
  }
  while (pos_ < s.sorted.size() && s.sorted[pos_] == kNone) ++pos_;
  uint32_t sorted = pos_ < s.sorted.size() ? s.sorted[pos_] : kNone;
  KeyRef at = current_.ref();
  uint32_t added = pendingMin(*t, s, started_ ? &at : nullptr);
  uint32_t r = smaller(*t, sorted, added);
  if (r == kNone) {
    done_ = true;
    unpin();
    return false;
  }
  if (r == sorted) {
    s.hint = static_cast<uint32_t>(pos_);
    ++pos_;  // (a pending key that comes first leaves the sorted one waiting)
  }
  current_ = arrayKeyOf(t->records[r].key);
  started_ = true;
  return true;
}

}  // namespace vorin::values
