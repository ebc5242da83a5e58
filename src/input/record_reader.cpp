// The record reader: separator search over the block buffer with memchr, refills with read(2).
#include "input/record_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VORIN_WIDE_MARKS 1
#endif

namespace vorin::input {

namespace {

// Bit i set when p[i] (i < 64) is c.
uint64_t equalBits(const char* p, char c) {
#if defined(__SSE2__)
  const __m128i want = _mm_set1_epi8(c);
  uint64_t bits = 0;
  for (int k = 0; k < 4; ++k) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    bits |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, want))))
            << (16 * k);
  }
  return bits;
#else
  uint64_t bits = 0;
  for (int i = 0; i < 64; ++i) bits |= static_cast<uint64_t>(p[i] == c) << i;
  return bits;
#endif
}

// Sets in `map` the bits of the bytes of buf[0, n) that are c; the bits after n are 0.
template <uint64_t (*Equal)(const char*, char)>
[[gnu::always_inline]] inline void markWith(const char* buf, size_t n, char c, uint64_t* map) {
  size_t w = 0;
  for (; 64 * (w + 1) <= n; ++w) map[w] = Equal(buf + 64 * w, c);
  if (n % 64) {
    char tail[64];
    std::memset(tail, c ^ 1, sizeof tail);  // anything but c
    std::memcpy(tail, buf + 64 * w, n % 64);
    map[w] = Equal(tail, c);
  }
}

void markPortable(const char* buf, size_t n, char c, uint64_t* map) {
  markWith<equalBits>(buf, n, c, map);
}

#if VORIN_WIDE_MARKS
[[gnu::target("avx2")]] uint64_t equalBitsWide(const char* p, char c) {
  const __m256i want = _mm256_set1_epi8(c);
  const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(lo, want))) |
         (static_cast<uint64_t>(
              static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(hi, want))))
          << 32);
}

[[gnu::target("avx2"), gnu::flatten]] void markWide(const char* buf, size_t n, char c,
                                                    uint64_t* map) {
  markWith<equalBitsWide>(buf, n, c, map);
}
#endif

}  // namespace

void RecordSeparator::set(std::string_view text) {
  std::memset(set_, 0, sizeof set_);
  for (char c : text) set_[static_cast<unsigned char>(c)] = true;
  if (text.empty()) {
    mode_ = Mode::Paragraph;
    ch_ = '\n';
  } else if (text.size() == 1) {
    mode_ = Mode::Single;
    ch_ = text[0];
  } else {
    mode_ = Mode::Set;
    ch_ = text[0];
  }
}

RecordReader::RecordReader(const RecordSeparator& separator, int32_t& lineCounter)
    : sep_(separator),
      lines_(lineCounter),
      buf_(new char[kBlockSize]),
      ends_(new uint64_t[kBlockSize / 64]) {}

void RecordReader::reset(int fd) {
  fd_ = fd;
  pos_ = end_ = recStart_ = recLength_ = 0;
  eof_ = failed_ = done_ = false;
  nulSeen_ = nulInRecord_ = false;
  nulAt_ = kNoNul;
  mapChar_ = -1;
  mapWords_ = 0;
}

void RecordReader::markSeparators(size_t from) {
  if (sep_.mode() != RecordSeparator::Mode::Single) {
    mapChar_ = -1;
    return;
  }
  const char c = sep_.character();
  // Marks made for this character before `from` still hold; the word holding `from` is made
  // again as a whole.
  if (mapChar_ != static_cast<unsigned char>(c)) from = 0;
  from &= ~size_t{63};
  const char* b = buf_.get() + from;
  uint64_t* m = ends_.get() + from / 64;
#if VORIN_WIDE_MARKS
  if (WideComparesInUse()) {
    markWide(b, end_ - from, c, m);
  } else {
    markPortable(b, end_ - from, c, m);
  }
#else
  markPortable(b, end_ - from, c, m);
#endif
  mapWords_ = (end_ + 63) / 64;
  mapChar_ = static_cast<unsigned char>(c);
}

void RecordReader::dropNul(size_t from) {
  char* b = buf_.get();
  size_t w = from;
  for (size_t r = from; r < end_; ++r) {
    if (b[r] != '\0') {
      b[w++] = b[r];
    } else if (!nulSeen_) {
      nulSeen_ = true;
      nulAt_ = w;
    }
  }
  end_ = w;
}

// The record about to be handed out held the file's first NUL when it stood before the record's
// end (or the record is the rest of the file).
void RecordReader::noteNul(size_t consumed) {
  if (nulAt_ < pos_ + consumed || (eof_ && pos_ + consumed == end_)) {
    nulInRecord_ = true;
    nulAt_ = kNoNul;
  }
}

bool RecordReader::fill(size_t keep) {
  if (eof_ || failed_ || fd_ < 0) {
    eof_ = eof_ || fd_ < 0;
    return false;
  }
  if (keep > 0) {
    mapChar_ = -1;  // the marks no longer fit the bytes
    size_t kept = end_ - keep;
    if (kept > 0) std::memmove(buf_.get(), buf_.get() + keep, kept);
    pos_ -= keep;
    end_ = kept;
    if (nulAt_ != kNoNul) nulAt_ -= keep;
  }
  for (;;) {
    ssize_t got = ::read(fd_, buf_.get() + end_, kBlockSize - end_);
    if (got > 0) {
      const size_t from = end_;
      end_ += static_cast<size_t>(got);
      // One search per block; only a block that holds NUL is compacted.
      if (std::memchr(buf_.get() + from, 0, static_cast<size_t>(got))) {
        dropNul(from);
        if (end_ == from) continue;  // the block was nothing but NUL
      }
      markSeparators(from);
      return true;
    }
    if (got == 0) {
      eof_ = true;
      return false;
    }
    if (errno == EINTR) continue;
    failed_ = true;
    return false;
  }
}

bool RecordReader::peek(size_t offset, char& c) {
  while (end_ - pos_ <= offset) {
    if (!fill(pos_)) return false;
  }
  c = buf_[pos_ + offset];
  return true;
}

void RecordReader::count(const char* p, size_t n) {
  int32_t k = 0;
  const char* end = p + n;
  while (p != end) {
    const void* nl = std::memchr(p, '\n', static_cast<size_t>(end - p));
    if (!nl) break;
    ++k;
    p = static_cast<const char*>(nl) + 1;
  }
  lines_ += k;
}

int RecordReader::finish(size_t length, size_t consumed) {
  recStart_ = pos_;
  recLength_ = length;
  if (nulAt_ != kNoNul) [[unlikely]]
    noteNul(consumed);
  if (sep_.mode() == RecordSeparator::Mode::Single && sep_.character() == '\n') {
    // No newline can be inside the record; only the separator counts.
    lines_ += static_cast<int32_t>(consumed - length);
  } else {
    count(buf_.get() + pos_, consumed);
  }
  pos_ += consumed;
  return length > 0 ? static_cast<int>(length) : 1;
}

int RecordReader::readRecordSlow() {
  recStart_ = pos_;
  recLength_ = 0;
  if (done_) return kEndOfFile;
  const RecordSeparator::Mode mode = sep_.mode();
  size_t scanned = 0;  // bytes after pos_ already examined
  int run = 0;         // paragraph mode: newlines in a row at the end of what was examined
  for (;;) {
    const size_t avail = end_ - pos_;
    const size_t limit = std::min(avail, kMaxRecord);
    const char* base = buf_.get() + pos_;
    switch (mode) {
      case RecordSeparator::Mode::Single: {
        const void* hit = std::memchr(base + scanned, static_cast<unsigned char>(sep_.character()),
                                      limit - scanned);
        if (hit) {
          size_t k = static_cast<size_t>(static_cast<const char*>(hit) - base);
          return finish(k, k + 1);
        }
        break;
      }
      case RecordSeparator::Mode::Set:
        for (size_t i = scanned; i < limit; ++i) {
          if (sep_.ends(base[i])) return finish(i, i + 1);
        }
        break;
      case RecordSeparator::Mode::Paragraph: {
        size_t i = scanned;
        while (i < limit) {
          if (base[i] == '\n') {
            ++i;
            if (++run == 2) return finish(i - 2, i);
          } else {
            run = 0;
            const void* nl = std::memchr(base + i, '\n', limit - i);
            if (!nl) {
              i = limit;
              break;
            }
            i = static_cast<size_t>(static_cast<const char*>(nl) - base);
          }
        }
        break;
      }
    }
    scanned = limit;

    if (limit == kMaxRecord) {
      // Cut: the rest becomes the next record. What would have ended this record right at the
      // cut is consumed with it, so that a line of exactly kMaxRecord characters is one record.
      size_t consumed = kMaxRecord;
      char c;
      if (mode == RecordSeparator::Mode::Paragraph) {
        int r = run;
        while (r < 2 && peek(consumed, c) && c == '\n') {
          ++consumed;
          ++r;
        }
      } else if (peek(consumed, c) && sep_.ends(c)) {
        ++consumed;
      }
      return finish(kMaxRecord - static_cast<size_t>(run), consumed);
    }

    if (!fill(pos_)) {
      done_ = true;
      if (failed_) {
        finish(avail - static_cast<size_t>(run), avail);
        return kStreamFailed;
      }
      if (avail == 0) {
        // A file whose last bytes were only NUL: they made no record, but were dropped all the
        // same.
        if (nulAt_ != kNoNul) {
          nulInRecord_ = true;
          nulAt_ = kNoNul;
        }
        return kEndOfFile;
      }
      done_ = false;  // the next call finds nothing and reports the end
      return finish(avail - static_cast<size_t>(run), avail);
    }
  }
}

}  // namespace vorin::input
