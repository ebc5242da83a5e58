// Program sources as lines, the string constant table and the built-in function names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/builtin_names.h"
#include "frontend/constant_tables.h"
#include "frontend/program_source.h"

namespace vorin::frontend {
namespace {

using Lines = std::vector<std::string>;

TEST(ProgramSource, SplitsIntoLinesAndDropsCarriageReturnsBeforeNewlines) {
  struct Case {
    std::string data;
    Lines lines;
  };
  // A line keeps its newline, and a last piece without one still counts as a line, so "a\nb" would
  // give "a\n" and "b" while empty data gives no lines at all.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb\n", {"a\n", "b\n"}},
      {"\n\n", {"\n", "\n"}},
      {"a\r\nb\r\n", {"a\n", "b\n"}},
      {"a\rb\r\r\nc\r", {"a\rb\r\n", "c\r"}},  // only the one right before a newline goes
      {"x\r\n\r\n", {"x\n", "\n"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitProgramLines(c.data), c.lines) << c.data;
}

TEST(ProgramSource, ReadsAFileWhole) {
  // mkstemp writes the real name over the X's, so this has to be a writable array; the same buffer
  // then names the file for reading and removal.
  char path[] = "/tmp/vorin-source-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::string big(200000, 'x');  // longer than one read block
  // Three lines in one file: one that loses its carriage return, one that spans several reads, and
  // a last one without a newline.
  std::string data = "BEGIN {\r\n" + big + "\n}";
  ASSERT_EQ(write(fd, data.data(), data.size()), static_cast<ssize_t>(data.size()));
  close(fd);
  values::ErrorReporter reporter;
  Lines lines = ReadProgramSource(reporter, path);
  unlink(path);
  EXPECT_EQ(lines, (Lines{"BEGIN {\n", big + "\n", "}"}));
}

TEST(ProgramSource, MissingFileIsReported) {
  values::ErrorReporter reporter;
  testing::internal::CaptureStderr();
  // Stays -1 if nothing is thrown, so a silent return fails the severity check below.
  int severity = -1;
  try {
    ReadProgramSource(reporter, "/nonexistent/prog.awk");
  } catch (const values::FatalError& e) {
    severity = e.severity;
  }
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(severity, 2);
  // Only the first line of the message is compared; whatever follows it is left open.
  EXPECT_EQ(err.substr(0, err.find('\n')), "Error: File Not Found: /nonexistent/prog.awk");
}

TEST(StringConstants, EqualTextsShareOneIndex) {
  values::ErrorReporter reporter;
  StringConstantTable table(reporter);
  // Indices count up from 0 in order of first appearance. The empty text takes one like any other,
  // and the repeated "abc" adds nothing, so the size ends at 3.
  EXPECT_EQ(table.internString("abc"), 0);
  EXPECT_EQ(table.internString(""), 1);
  EXPECT_EQ(table.internString("abd"), 2);
  EXPECT_EQ(table.internString(std::string("abc")), 0);
  EXPECT_EQ(table.size(), 3);
  EXPECT_EQ(table.text(2).view(), "abd");
  EXPECT_EQ(table.text(1).view(), "");
}

TEST(StringConstants, IndicesAreSixteenBits) {
  values::ErrorReporter reporter;
  StringConstantTable table(reporter);
  for (int i = 0; i < StringConstantTable::kMaxConstants; ++i) {
    // Each text is new, so its index must equal the count before it; ASSERT stops at the first
    // mismatch instead of reporting thousands.
    ASSERT_EQ(table.internString(std::to_string(i)), i);
  }
  EXPECT_EQ(table.internString("65535"), 65535);  // known texts are still found
  testing::internal::CaptureStderr();
  int severity = -1;
  try {
    // A text not yet in the full table needs a new index, which must raise a fatal error rather
    // than wrap round to 0.
    table.internString("one more");
  } catch (const values::FatalError& e) {
    severity = e.severity;
  }
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(severity, 6);
  EXPECT_EQ(err.substr(0, err.find('\n')), "Error: Out of Memory");
}

TEST(BuiltinNames, TableOrderAndLookup) {
  EXPECT_EQ(BuiltinFunctionName(1), "print");
  EXPECT_EQ(BuiltinFunctionName(kfgetline), "fgetline");
  EXPECT_EQ(BuiltinFunctionName(kreplace), "replace");
  EXPECT_EQ(BuiltinFunctionName(53), "e_type");
  // Numbering starts at 1, which leaves 0 free to mean "not found" in the lookup; numbers off
  // either end give an empty name.
  EXPECT_EQ(BuiltinFunctionName(0), "");
  EXPECT_EQ(BuiltinFunctionName(54), "");
  for (int n = 1; n <= kBuiltinFunctionCount; ++n) {
    // Going from number to name and back also fails if two entries share a name.
    EXPECT_EQ(LookupBuiltinFunction(BuiltinFunctionName(n)), n);
  }
  // Lookup minds case and wants the whole name, not a prefix.
  EXPECT_EQ(LookupBuiltinFunction("Print"), 0);
  EXPECT_EQ(LookupBuiltinFunction("prin"), 0);
  EXPECT_EQ(kjustify, 48);
  EXPECT_EQ(kexecute, 50);
}

}  // namespace
}  // namespace vorin::frontend
