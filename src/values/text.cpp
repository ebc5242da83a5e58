// Allocation of reference-counted texts.
#include "values/text.h"

#include <new>
#include <vector>

namespace vorin::values {

TextRep* TextRep::allocate(uint32_t length) {
  return allocate(length, length);
}

namespace {

// Small text blocks that are given back wait on free lists, one per size class, and are handed
// out again: fields, keys and concatenations come and go per record, and the general allocator
// is the cost of that. A block's size class is its size rounded up to a multiple of kStep; a
// block keeps its class through its capacity, which is rounded up to fill the class.
constexpr size_t kStep = 16;
// The largest block kept for reuse, in bytes (header, capacity and terminator).
constexpr size_t kLargestKeptBlock = 128;
static_assert(kLargestKeptBlock % kStep == 0);
// Classes 1 .. kLargestKeptBlock / kStep (class 0 would be a block of no bytes: never used).
constexpr size_t kClassCount = kLargestKeptBlock / kStep + 1;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReuseBlocks = false;  // the sanitizer must see every block freed and reused
#else
constexpr bool kReuseBlocks = true;
#endif

bool IsKeptBlock(size_t size) {
  return kReuseBlocks && size <= kLargestKeptBlock;
}
size_t SizeClass(size_t size) {
  return (size + kStep - 1) / kStep;
}

struct FreeBlock {
  FreeBlock* next;
};

// The free lists are the one piece of run-time state that is not owned by an Interpreter: every
// release of a text anywhere (a cell's destructor, a key, a field) may give a block back, and
// passing an owner to each of them would cost the per-record path. They are shared by every
// interpreter in the process instead, which is safe because they hold nothing but unused
// storage (no run can see which block it is given) and because of this thread confinement:
//
//   At any moment at most one thread allocates or releases texts. vorin's threads are made
//   only by RunOnFreshStack (values/stack_room.h), which starts a thread and blocks in
//   pthread_join until that thread ends: the run moves to a thread of its own while main
//   waits, and deep recursion or compilation moves to a further thread while the one before
//   waits, so the threads form a chain in which only the last one runs. pthread_create and
//   pthread_join order memory between the threads they link, so each thread sees the lists
//   exactly as the previous one left them, with no lock and no atomic operation.
//
// Code that lets two threads handle texts at once (a thread that does not wait, two interpreters
// run in parallel) must first make these lists safe for it. Lists per thread alone would not do:
// a text made on one thread of the chain is often released on another (a result made by a
// deep recursion's thread, kept in a variable after that thread ended), and a thread's lists
// would end with it.
constinit FreeBlock* freeLists[kClassCount] = {};

size_t BlockSize(uint32_t capacity) {
  return sizeof(TextRep) + capacity + 1;
}

// A failed request says how large it was.
void* NewBlock(size_t size) {
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    throw OutOfMemory(1, size);
  }
}

}  // namespace

void TextRep::destroy(TextRep* r) {
  size_t size = BlockSize(r->capacity);
  if (IsKeptBlock(size)) {
    FreeBlock* b = reinterpret_cast<FreeBlock*>(r);
    size_t cls = SizeClass(size);
    b->next = freeLists[cls];
    freeLists[cls] = b;
    return;
  }
  ::operator delete(r);
}

TextRep* TextRep::allocate(uint32_t length, uint32_t capacity) {
  if (capacity < length) capacity = length;
  size_t size = BlockSize(capacity);
  void* mem;
  if (IsKeptBlock(size)) {
    size_t cls = SizeClass(size);
    // The whole class is usable: the capacity says so, so that destroy finds the class again.
    capacity = static_cast<uint32_t>(cls * kStep - sizeof(TextRep) - 1);
    if (FreeBlock* b = freeLists[cls]) {
      freeLists[cls] = b->next;
      mem = b;
    } else {
      mem = NewBlock(cls * kStep);
    }
  } else {
    mem = NewBlock(size);
  }
  TextRep* r = static_cast<TextRep*>(mem);
  r->refs = 1;
  r->length = length;
  r->capacity = capacity;
  r->bytes()[length] = '\0';
  return r;
}

TextRep* TextRep::make(std::string_view s) {
  TextRep* r = allocate(static_cast<uint32_t>(s.size()));
  if (!s.empty()) std::memcpy(r->bytes(), s.data(), s.size());
  return r;
}

TextRep* TextRep::empty() {
  // Static storage so that default-constructed texts never allocate.
  alignas(TextRep) static unsigned char storage[sizeof(TextRep) + 1] = {};
  static TextRep* const rep = [] {
    TextRep* r = reinterpret_cast<TextRep*>(storage);
    r->refs = kStaticRefs;
    r->length = 0;
    r->capacity = 0;
    r->bytes()[0] = '\0';
    return r;
  }();
  return rep;
}

namespace {

TextRep* Uncounted(std::string_view s) {
  TextRep* r = TextRep::make(s);
  r->refs = TextRep::kStaticRefs;
  return r;
}

}  // namespace

Text Text::immortal(std::string_view s) {
  return adopt(Uncounted(s));
}

Text PermanentTexts::make(std::string_view s) {
  // Room first, growing geometrically, so that a failed push cannot lose the new rep.
  if (reps_.size() == reps_.capacity()) reps_.reserve(reps_.empty() ? 64 : 2 * reps_.size());
  TextRep* r = Uncounted(s);
  reps_.push_back(r);
  return Text::adopt(r);
}

PermanentTexts::~PermanentTexts() {
  for (TextRep* r : reps_) ::operator delete(r);
}

}  // namespace vorin::values
