// Allocation of reference-counted texts.
#include "values/text.h"

#include <new>
#include <vector>

namespace vorin::values {

TextRep* TextRep::allocate(uint32_t length) { return allocate(length, length); }

namespace {

// Free lists of small text blocks by size class (16-byte steps up to kSmallLimit bytes). A block
// keeps its class through its capacity, which is rounded up to fill the class.
constexpr size_t kStep = 16;
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kSmallLimit = 0;  // the sanitizer must see every block freed and reused
#else
constexpr size_t kSmallLimit = 128;
#endif
struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* freeLists[128 / kStep + 1] = {};

size_t BlockSize(uint32_t capacity) { return sizeof(TextRep) + capacity + 1; }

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
  if (size <= kSmallLimit) {
    FreeBlock* b = reinterpret_cast<FreeBlock*>(r);
    size_t cls = (size + kStep - 1) / kStep;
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
  if (size <= kSmallLimit) {
    size_t cls = (size + kStep - 1) / kStep;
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
  static TextRep* rep = [] {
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

// Owns the permanent texts so that they are released when the process ends.
struct PermanentPool {
  std::vector<TextRep*> reps;
  ~PermanentPool() {
    for (TextRep* r : reps) ::operator delete(r);
  }
};

}  // namespace

Text Text::permanent(std::string_view s) {
  static PermanentPool pool;
  TextRep* r = TextRep::make(s);
  r->refs = TextRep::kStaticRefs;
  pool.reps.push_back(r);
  return adopt(r);
}

}  // namespace vorin::values
