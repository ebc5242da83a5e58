// Record reader: the RS forms, the record cut with its separator rule, result codes, newline
// counting, and records that arrive in pieces or cross block boundaries.
#include "input/record_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../case_printing.h"

namespace vorin::input {
namespace {

// A temporary file holding `content`, removed at the end of the test.
class TempFile {
 public:
  explicit TempFile(const std::string& content) {
    char name[] = "/tmp/vorin-input-XXXXXX";
    fd_ = mkstemp(name);
    path_ = name;
    size_t done = 0;
    while (done < content.size()) {
      ssize_t n = write(fd_, content.data() + done, content.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    lseek(fd_, 0, SEEK_SET);
  }
  ~TempFile() {
    close(fd_);
    unlink(path_.c_str());
  }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  std::string path_;
};

struct ReadAll {
  std::vector<std::string> records;
  std::vector<int> results;
  int32_t lines = 0;
};

ReadAll readAll(int fd, std::string_view rs) {
  RecordSeparator sep;
  sep.set(rs);
  ReadAll out;
  RecordReader reader(sep, out.lines);
  reader.reset(fd);
  for (int guard = 0; guard < 100000; ++guard) {
    int n = reader.readRecord();
    out.results.push_back(n);
    if (n == RecordReader::kEndOfFile) break;
    out.records.emplace_back(reader.record());
  }
  return out;
}

ReadAll readFile(const std::string& content, std::string_view rs) {
  TempFile f(content);
  return readAll(f.fd(), rs);
}

// The same content through a pipe, one byte per write: every read returns a single byte, so
// every decision that needs the next character has to wait for another block.
ReadAll readTrickle(const std::string& content, std::string_view rs) {
  int p[2];
  EXPECT_EQ(pipe(p), 0);
  // The writer handles no texts: texts are made and released by one thread at a time.
  std::thread writer([&] {
    for (char c : content) {
      if (write(p[1], &c, 1) != 1) break;
    }
    close(p[1]);
  });
  ReadAll r = readAll(p[0], rs);
  writer.join();
  close(p[0]);
  return r;
}

std::vector<int> resultsFor(const std::vector<std::string>& records) {
  std::vector<int> r;
  for (const auto& s : records) r.push_back(s.empty() ? 1 : static_cast<int>(s.size()));
  r.push_back(RecordReader::kEndOfFile);
  return r;
}

struct Case {
  const char* name;
  std::string rs;
  std::string input;
  std::vector<std::string> records;
  int32_t lines;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "RS " << test_printing::Quoted(c.rs) << " on " << test_printing::Quoted(c.input);
}

const std::string k4096(4096, 'x');

std::vector<Case> cases() {
  return {
      {"NewlineRecords", "\n", "a\nb\n", {"a", "b"}, 2},
      {"LastRecordWithoutNewline", "\n", "a\nb", {"a", "b"}, 1},
      {"EmptyRecordsCountOne", "\n", "\n\nc\n", {"", "", "c"}, 3},
      {"EmptyFile", "\n", "", {}, 0},
      {"OtherCharacterKeepsNewlines", ";", "a;b\nc;", {"a", "b\nc"}, 1},
      {"CharacterSet", ";\n", "a;b\nc", {"a", "b", "c"}, 1},
      {"SetIsNotAString", "ab", "xaybz", {"x", "y", "z"}, 0},
      {"ParagraphsEndAtBlankLine", "", "a\n\nb\n", {"a", "b"}, 3},
      {"ParagraphKeepsInnerNewlines", "", "a\nb\n\nc", {"a\nb", "c"}, 3},
      {"ParagraphFourNewlinesGiveEmptyRecord", "", "a\n\n\n\nb\n", {"a", "", "b"}, 5},
      {"ParagraphThirdNewlineStartsNextRecord", "", "a\n\n\nb\n", {"a", "\nb"}, 4},
      {"ParagraphLeadingBlankLine", "", "\n\na", {"", "a"}, 2},
      {"ParagraphTrailingExtraNewline", "", "a\n\n\n", {"a", ""}, 3},
      {"LongLineIsCut",
       "\n",
       std::string(5000, 'y') + "\n",
       {std::string(4096, 'y'), std::string(904, 'y')},
       1},
      {"CutOneOver", "\n", k4096 + "z\n", {k4096, "z"}, 1},
      {"ExactLimitConsumesSeparator", "\n", k4096 + "\ny\n", {k4096, "y"}, 2},
      {"ExactLimitAtEndOfFile", "\n", k4096 + "\n", {k4096}, 1},
      {"ExactLimitOtherSeparator", ";", k4096 + ";b", {k4096, "b"}, 0},
      {"ExactLimitSetMember", ";:", k4096 + ":b", {k4096, "b"}, 0},
      {"ParagraphExactLimitConsumesBlankLine", "", k4096 + "\n\nb", {k4096, "b"}, 2},
      {"ParagraphLimitInsideSeparator",
       "",
       std::string(4095, 'x') + "\n\nb",
       {std::string(4095, 'x'), "b"},
       2},
      {"ParagraphLimitAtLineEnd", "", k4096 + "\nb\n", {k4096, "b"}, 2},
  };
}

class RecordReaderCases : public ::testing::TestWithParam<Case> {};

TEST_P(RecordReaderCases, FromFile) {
  const Case& c = GetParam();
  ReadAll r = readFile(c.input, c.rs);
  EXPECT_EQ(r.records, c.records);
  EXPECT_EQ(r.results, resultsFor(c.records));
  EXPECT_EQ(r.lines, c.lines);
}

TEST_P(RecordReaderCases, OneByteAtATime) {
  const Case& c = GetParam();
  ReadAll r = readTrickle(c.input, c.rs);
  EXPECT_EQ(r.records, c.records);
  EXPECT_EQ(r.results, resultsFor(c.records));
  EXPECT_EQ(r.lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(Forms, RecordReaderCases, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Records of every length around the block size: none is lost, cut or joined at the boundary.
TEST(RecordReader, RecordsAcrossBlocks) {
  std::string input;
  std::vector<std::string> expected;
  unsigned seed = 7;
  while (input.size() < 3 * RecordReader::kBlockSize) {
    seed = seed * 1103515245u + 12345u;
    std::string rec((seed >> 8) % 300, static_cast<char>('a' + (seed >> 20) % 26));
    input += rec + "\n";
    expected.push_back(rec);
  }
  ReadAll r = readFile(input, "\n");
  EXPECT_EQ(r.records, expected);
  EXPECT_EQ(r.lines, static_cast<int32_t>(expected.size()));

  // The same text as paragraphs of two lines.
  std::string para;
  std::vector<std::string> paragraphs;
  for (size_t i = 0; i + 1 < expected.size(); i += 2) {
    std::string a = "<" + expected[i], b = expected[i + 1] + ">";
    para += a + "\n" + b + "\n\n";
    paragraphs.push_back(a + "\n" + b);
  }
  ReadAll p = readFile(para, "");
  EXPECT_EQ(p.records, paragraphs);
  EXPECT_EQ(p.lines, static_cast<int32_t>(paragraphs.size() * 3));
}

// RS changing between reads, among single characters and sets, over input with NUL bytes and
// records on both sides of block boundaries: each record ends at the first character of the RS
// in force when it is read, whatever the reader found out about the bytes before. Read from a
// file and in one-byte pieces, with the wide and the narrow compares.
TEST(RecordReader, SeparatorChangesAcrossBlocksAndNul) {
  const char* const separators[] = {"\n", ";", ";\n", "\n", "a"};
  for (bool wide : {true, false}) {
    if (wide && !HaveWideCompares()) continue;
    UseWideCompares(wide);
    for (bool trickle : {false, true}) {
      unsigned seed = trickle ? 11 : 5;
      auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
      std::string input;
      const size_t size = trickle ? 3000 : 3 * RecordReader::kBlockSize + 100;
      while (input.size() < size) {
        const unsigned r = next() % 100;
        input += r < 3 ? '\0' : r < 10 ? ';' : r < 14 ? '\n' : r < 16 ? 'a' : 'b';
      }
      std::string text;  // what the reader sees: the NUL bytes dropped
      for (char c : input) {
        if (c != '\0') text += c;
      }
      int p[2] = {-1, -1};
      std::thread writer;
      int fd;
      std::unique_ptr<TempFile> file;
      if (trickle) {
        ASSERT_EQ(pipe(p), 0);
        writer = std::thread([&] {
          for (char c : input) {
            if (write(p[1], &c, 1) != 1) break;
          }
          close(p[1]);
        });
        fd = p[0];
      } else {
        file = std::make_unique<TempFile>(input);
        fd = file->fd();
      }
      RecordSeparator sep;
      int32_t lines = 0;
      RecordReader reader(sep, lines);
      reader.reset(fd);
      size_t pos = 0;
      for (int n = 0;; ++n) {
        const std::string rs = separators[next() % std::size(separators)];
        sep.set(rs);
        const int got = reader.readRecord();
        if (pos == text.size()) {
          ASSERT_EQ(got, RecordReader::kEndOfFile) << "after record " << n;
          break;
        }
        const size_t end = std::min(text.find_first_of(rs, pos), text.size());
        const std::string expected = text.substr(pos, end - pos);
        ASSERT_EQ(reader.record(), expected)
            << "record " << n << ", RS " << test_printing::Quoted(rs)
            << (wide ? ", wide" : ", narrow") << (trickle ? ", in pieces" : "");
        ASSERT_EQ(got, expected.empty() ? 1 : static_cast<int>(expected.size()));
        pos = std::min(end + 1, text.size());
      }
      if (trickle) {
        writer.join();
        close(p[0]);
      }
    }
  }
  UseWideCompares(true);
}

TEST(RecordReader, LineCounterFollowsEachRecord) {
  TempFile f("a\nb\n\nc;d\n");
  RecordSeparator sep;
  int32_t lines = 10;  // the counter belongs to the caller; the reader only adds
  RecordReader reader(sep, lines);
  reader.reset(f.fd());
  ASSERT_EQ(reader.readRecord(), 1);
  EXPECT_EQ(lines, 11);
  ASSERT_EQ(reader.readRecord(), 1);
  EXPECT_EQ(lines, 12);
  sep.set(";");  // a new RS takes effect at the next read
  ASSERT_EQ(reader.readRecord(), 2);
  EXPECT_EQ(reader.record(), "\nc");
  EXPECT_EQ(lines, 13);
  ASSERT_EQ(reader.readRecord(), 2);
  EXPECT_EQ(reader.record(), "d\n");
  EXPECT_EQ(lines, 14);
  EXPECT_EQ(reader.readRecord(), RecordReader::kEndOfFile);
  EXPECT_EQ(reader.readRecord(), RecordReader::kEndOfFile);
}

TEST(RecordReader, ReadFailureEndsTheFile) {
  int dir = open("/tmp", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(dir, 0);
  RecordSeparator sep;
  int32_t lines = 0;
  RecordReader reader(sep, lines);
  reader.reset(dir);
  EXPECT_EQ(reader.readRecord(), RecordReader::kStreamFailed);
  EXPECT_TRUE(reader.failed());
  EXPECT_EQ(reader.readRecord(), RecordReader::kEndOfFile);
  EXPECT_EQ(reader.readRecord(), RecordReader::kEndOfFile);
  close(dir);
}

TEST(RecordReader, ResetStartsAFreshFile) {
  TempFile one("a\nrest\n"), two("b\n");
  RecordSeparator sep;
  int32_t lines = 0;
  RecordReader reader(sep, lines);
  reader.reset(one.fd());
  ASSERT_EQ(reader.readRecord(), 1);
  reader.reset(two.fd());
  ASSERT_EQ(reader.readRecord(), 1);
  EXPECT_EQ(reader.record(), "b");
  EXPECT_EQ(reader.readRecord(), RecordReader::kEndOfFile);
}

}  // namespace
}  // namespace vorin::input
