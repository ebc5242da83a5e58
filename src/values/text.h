// Immutable, reference-counted byte strings: the texts that value cells, names and constants point
// at. A copy is a count increment, never a byte copy. Texts never contain NUL and are
// NUL-terminated.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace vorin::values {

// The program sees a text's length as a 32-bit Integer, so no text is made longer than this.
constexpr uint64_t kMaxTextLength = 0x7FFFFFFF;

// A failed request whose size is known, so that the out-of-memory report can give it.
struct OutOfMemory : std::bad_alloc {
  uint64_t count;
  uint64_t size;
  OutOfMemory(uint64_t n, uint64_t s) : count(n), size(s) {}
};

struct TextRep {
  uint32_t refs;  // kStaticRefs: lives for the whole run and is never freed
  uint32_t length;
  uint32_t capacity;  // bytes available before the terminator's place (at least `length`)
  char* bytes() { return reinterpret_cast<char*>(this + 1); }
  const char* bytes() const { return reinterpret_cast<const char*>(this + 1); }
  std::string_view view() const { return {bytes(), length}; }

  static constexpr uint32_t kStaticRefs = 0xFFFFFFFFu;
  // A new rep with one reference, holding a copy of `s` (NUL bytes are the caller's concern).
  static TextRep* make(std::string_view s);
  // A rep of `length` uninitialised bytes (terminator written), one reference.
  static TextRep* allocate(uint32_t length);
  // The same with room for `capacity` bytes, so that its only holder can append in place.
  static TextRep* allocate(uint32_t length, uint32_t capacity);
  static TextRep* empty();  // the shared empty text (static)

  void retain() {
    if (refs != kStaticRefs) ++refs;
  }
  void release() {
    if (refs != kStaticRefs && --refs == 0) destroy(this);
  }
  // Gives the storage back (small texts are kept for reuse: fields and keys come and go per
  // record, and the general allocator is the cost of that).
  static void destroy(TextRep* r);
};

// RAII handle around a TextRep.
class Text {
 public:
  Text() : rep_(TextRep::empty()) {}
  explicit Text(std::string_view s) : rep_(TextRep::make(s)) {}
  // Adopts a rep that already carries one reference for this handle.
  static Text adopt(TextRep* rep) {
    Text t(nullptr);
    t.rep_ = rep;
    return t;
  }
  // A text without reference counting that is never freed: for the tables built once per
  // process and kept in static storage ("$0" to "$1023", the default FS). Anything made per run
  // belongs in a PermanentTexts instead.
  static Text immortal(std::string_view s);
  Text(const Text& o) : rep_(o.rep_) { rep_->retain(); }
  Text(Text&& o) noexcept : rep_(o.rep_) { o.rep_ = TextRep::empty(); }
  Text& operator=(const Text& o) {
    o.rep_->retain();
    rep_->release();
    rep_ = o.rep_;
    return *this;
  }
  Text& operator=(Text&& o) noexcept {
    if (this != &o) {
      rep_->release();
      rep_ = o.rep_;
      o.rep_ = TextRep::empty();
    }
    return *this;
  }
  ~Text() { rep_->release(); }

  std::string_view view() const { return rep_->view(); }
  const char* c_str() const { return rep_->bytes(); }
  uint32_t size() const { return rep_->length; }
  bool empty() const { return rep_->length == 0; }
  TextRep* rep() const { return rep_; }
  // Gives up the handle's reference to the caller.
  TextRep* release() {
    TextRep* r = rep_;
    rep_ = TextRep::empty();
    return r;
  }
  bool operator==(const Text& o) const { return rep_ == o.rep_ || view() == o.view(); }
  bool operator==(std::string_view s) const { return view() == s; }

  // Appends `add` (which holds no NUL) to the text `rep` refers to, for a holder that owns one
  // reference to it (a handle, a value cell's payload). The bytes go in place when that holder
  // is the only one and the rep has room; otherwise the text moves to a new rep with room to
  // double, and the old one loses the holder's reference, so that appending to one variable
  // over and over costs linear time in all. False, with nothing changed, when the result would
  // be longer than kMaxTextLength.
  static bool appendTo(TextRep*& rep, std::string_view add) {
    const uint32_t length = rep->length;
    // No rep has room beyond kMaxTextLength (appendToCopy gives none, and a rep made for a text
    // has room for that text), so what fits in place is within the limit.
    if (rep->refs == 1 && rep->capacity - length >= add.size()) {
      if (!add.empty()) std::memcpy(rep->bytes() + length, add.data(), add.size());
      const uint32_t total = length + static_cast<uint32_t>(add.size());
      rep->length = total;
      rep->bytes()[total] = '\0';
      return true;
    }
    return appendToCopy(rep, add);
  }
  bool append(std::string_view add) { return appendTo(rep_, add); }

 private:
  explicit Text(std::nullptr_t) : rep_(nullptr) {}
  // appendTo's move to a new rep, out of the way of the in-place path.
  [[gnu::noinline]] static bool appendToCopy(TextRep*& rep, std::string_view add) {
    const uint64_t total = uint64_t{rep->length} + add.size();
    if (total > kMaxTextLength) return false;
    uint64_t room = total * 2;
    if (room < 32) room = 32;
    if (room > kMaxTextLength) room = kMaxTextLength;
    TextRep* grown = TextRep::allocate(static_cast<uint32_t>(total), static_cast<uint32_t>(room));
    if (rep->length) std::memcpy(grown->bytes(), rep->bytes(), rep->length);
    if (!add.empty()) std::memcpy(grown->bytes() + rep->length, add.data(), add.size());
    rep->release();
    rep = grown;
    return true;
  }
  TextRep* rep_;
};

// Texts without reference counting (constants, read on every record, need no count traffic),
// freed together when their owner ends. Whatever shares them (cells, units) must end first.
class PermanentTexts {
 public:
  PermanentTexts() = default;
  PermanentTexts(const PermanentTexts&) = delete;
  PermanentTexts& operator=(const PermanentTexts&) = delete;
  ~PermanentTexts();

  Text make(std::string_view s);

 private:
  std::vector<TextRep*> reps_;
};

}  // namespace vorin::values
