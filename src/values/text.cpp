// Allocation of reference-counted texts.
#include "values/text.h"

#include <new>
#include <vector>

namespace vorin::values {

TextRep* TextRep::allocate(uint32_t length) { return allocate(length, length); }

TextRep* TextRep::allocate(uint32_t length, uint32_t capacity) {
  if (capacity < length) capacity = length;
  void* mem = ::operator new(sizeof(TextRep) + capacity + 1);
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
