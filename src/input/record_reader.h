// Reading records from a file descriptor by RS (one character, a set of characters, or
// paragraphs), through a large block buffer; records are handed out as views into that buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "input/field_split.h"

namespace vorin::input {

// The record separator in force: made from RS's text. One object serves every reader, so that
// an assignment to RS reaches the main input and the files `getline` reads alike.
class RecordSeparator {
 public:
  enum class Mode : uint8_t {
    Paragraph,  // RS empty: records end at a blank line
    Single,     // RS one character
    Set,        // RS longer: each of its characters ends a record
  };

  RecordSeparator() { set("\n"); }
  // Takes a new RS text (a copy is kept; the reader never looks at RS itself).
  void set(std::string_view text);

  Mode mode() const { return mode_; }
  char character() const { return ch_; }
  bool ends(char c) const { return set_[static_cast<unsigned char>(c)]; }

 private:
  Mode mode_ = Mode::Single;
  char ch_ = '\n';
  bool set_[256] = {};
};

class RecordReader {
 public:
  // Result codes of readRecord besides a record's character count.
  static constexpr int kEndOfFile = -1;
  static constexpr int kStreamFailed = 0;
  static constexpr size_t kBlockSize = 128 * 1024;

  // `lineCounter` receives one count for every newline consumed from the file (the error
  // reporter's input line). The descriptor is not owned: the caller opens and closes it.
  RecordReader(const RecordSeparator& separator, int32_t& lineCounter);
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // Starts reading another file (or -1 for none); buffered data of the previous one is dropped.
  void reset(int fd);
  int fd() const { return fd_; }

  // Reads the next record. Returns its character count (1 for an empty record), kEndOfFile when
  // the file ended before anything was read, or kStreamFailed when reading failed; the
  // characters read before a failure are still in record(), and every later call returns
  // kEndOfFile, so that a failing file ends instead of being read on.
  // A record of more than kMaxRecord characters is cut there and the rest becomes the next
  // record; when the character after the cut ends a record, it is consumed with this one.
  int readRecord() {
    // The common case inline: one character ends records, and the next one ends within the
    // buffered bytes and the record limit.
    if (sep_.mode() == RecordSeparator::Mode::Single && !done_ && nulAt_ == kNoNul) [[likely]] {
      const char sc = sep_.character();
      size_t k = kMaxRecord;
      if (static_cast<unsigned char>(sc) == mapChar_) [[likely]] {
        // The separators of the buffered bytes are marked: the next one after pos_ is the
        // lowest bit from there on.
        size_t w = pos_ >> 6;
        if (w < mapWords_) {
          uint64_t bits = ends_[w] & (~uint64_t{0} << (pos_ & 63));
          while (!bits && ++w < mapWords_) bits = ends_[w];
          if (bits) k = (w << 6) + static_cast<size_t>(__builtin_ctzll(bits)) - pos_;
        }
      } else {
        const size_t avail = end_ - pos_;
        const char* at = buf_.get() + pos_;
        const void* hit = std::memchr(at, static_cast<unsigned char>(sc),
                                      avail < kMaxRecord ? avail : kMaxRecord);
        if (hit) k = static_cast<size_t>(static_cast<const char*>(hit) - at);
      }
      if (k < kMaxRecord) [[likely]] {
        const char* base = buf_.get() + pos_;
        recStart_ = pos_;
        recLength_ = k;
        if (sc == '\n') {
          ++lines_;
        } else {
          count(base, k + 1);
        }
        pos_ += k + 1;
        return k > 0 ? static_cast<int>(k) : 1;
      }
    }
    return readRecordSlow();
  }

  // The record read last, valid until the next readRecord or reset.
  std::string_view record() const { return {buf_.get() + recStart_, recLength_}; }

  bool failed() const { return failed_; }

  // Texts cannot hold NUL: the reader drops every NUL byte and keeps the rest of the record.
  // True once per file, for the record that held its first NUL (then false until reset).
  bool takeNulNotice() {
    if (!nulInRecord_) [[likely]]
      return false;
    nulInRecord_ = false;
    return true;
  }

 private:
  static constexpr size_t kNoNul = static_cast<size_t>(-1);
  int readRecordSlow();
  // Removes the NUL bytes from the buffer from `from` to end_.
  void dropNul(size_t from);
  [[gnu::noinline]] void noteNul(size_t consumed);
  // Reads one more block, first moving the bytes from `keep` on to the front of the buffer.
  // Returns false when no more bytes can come (end of file or failure).
  bool fill(size_t keep);
  // The byte `offset` places after pos_, reading more if needed.
  bool peek(size_t offset, char& c);
  void count(const char* p, size_t n);
  // Marks the separator character's places in the buffered bytes from `from` on (ends_), when
  // RS is one character; otherwise the marks are dropped (mapChar_ -1), as when the buffer moves.
  void markSeparators(size_t from);
  // Hands out `length` bytes from pos_ as the record and consumes `consumed` bytes.
  [[gnu::always_inline]] inline int finish(size_t length, size_t consumed);

  const RecordSeparator& sep_;
  int32_t& lines_;
  int fd_ = -1;
  std::unique_ptr<char[]> buf_;
  // Bit i of ends_[i / 64]: buffer byte i (below end_) is the character mapChar_. Made once per
  // block read, so that finding a record's end is a few bit operations instead of a search.
  std::unique_ptr<uint64_t[]> ends_;
  size_t mapWords_ = 0;  // the words of ends_ that are current
  int mapChar_ = -1;
  size_t pos_ = 0;  // first unconsumed byte
  size_t end_ = 0;  // end of the buffered bytes
  size_t recStart_ = 0;
  size_t recLength_ = 0;
  bool eof_ = false;
  bool failed_ = false;
  bool done_ = false;         // end of file or failure has been reported
  bool nulSeen_ = false;      // this file's first NUL has been dropped
  size_t nulAt_ = kNoNul;     // where it stood in the buffer, until its record is handed out
  bool nulInRecord_ = false;  // the record handed out last held it
};

}  // namespace vorin::input
