// print/fprint assembly with OFS and ORS and their results; printf, fprintf and sprintf on
// streams and files; the file-name errors; no allocation on the common paths.
#include "builtins/print.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "temp_dir.h"
#include "test_cells.h"

// Counts allocations while a test asks for it. The replacement operators pair malloc with free
// themselves; GCC cannot see that once they are inlined into their callers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Runs the print family on argument cells and compares the returned counts and texts with the
// bytes that reach the files. The fixture owns the cells for the record, the separators and the
// float format, and env() points at them, so a case sets the cells first and then calls. Output is
// buffered, so flushAll comes before ReadFile, except for standard error. The replaced operators
// new and delete serve the whole test program but count only while gCounting is set, which lets
// the last case show that warmed-up calls allocate nothing.
std::atomic<bool> gCounting{false};
// Atomic because the operators serve the whole program, whichever thread allocates.
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
  // Relaxed order is enough for the flag, since no other data is published through it.
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1);
  // malloc(0) may return null, which would look like exhausted memory here, so a request for zero
  // bytes asks for one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the single form, so an array allocation is counted once and in one place.
void* operator new[](std::size_t n) {
  return ::operator new(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
// The compiler may choose the sized forms, so they are replaced too and keep free paired with
// malloc; free does not need the size.
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace vorin::builtins {
namespace {

using namespace testing_support;

class PrintTest : public TempDirTest {
 protected:
  // Holds pointers, not copies: text set in the fixture's cells after this call is still seen
  // through the returned value.
  PrintEnv env() {
    PrintEnv e;
    e.record = &record;
    e.ofs = &ofs;
    e.ors = &ors;
    // The float format used by print: with "%.2f", 3.14159 becomes 3.14 while the integer 2 stays
    // "2".
    e.convert = {&ofmt, nullptr};
    return e;
  }
  values::ValueCell record, ofs, ors, ofmt;
};

TEST_F(PrintTest, JoinsWithOfsEndsWithOrsAndCountsWithoutOrs) {
  // The count leaves out ORS. In every_kind the parts 3, 0.25, c, an empty value and t have
  // 1+4+1+0+1 bytes and four separators add 8, which gives 15. The empty value still gets its
  // separators, hence the four dashes in a row. In long_ofs_and_ors "1 | 2 | 3" is 9, without the
  // two bytes of "\r\n".
  struct {
    const char* name;
    Arg ofs, ors;
    std::vector<Arg> args;
    std::string expected;
    int32_t count;
  } cases[] = {
      {"two_texts", S(" "), S("\n"), {S("ab"), S("xy")}, "ab xy\n", 5},
      {"one_argument_no_ofs", S("--"), S("\n"), {S("only")}, "only\n", 4},
      {"every_kind", S("--"), S(";"), {I(3), F(0.25), C('c'), N, S("t")}, "3--0.25--c----t;", 15},
      {"long_ofs_and_ors", S(" | "), S("\r\n"), {I(1), I(2), I(3)}, "1 | 2 | 3\r\n", 9},
      {"empty_ors", S(","), S(""), {S("a"), S("b")}, "a,b", 3},
      {"numeric_ofs_and_ors", I(0), I(7), {S("a"), S("b")}, "a0b7", 3},
      {"float_through_ofmt", S(" "), S("\n"), {F(3.14159), I(2)}, "3.14 2\n", 6},
  };
  ofmt.setText("%.2f");
  for (const auto& c : cases) {
    values::ErrorReporter reporter;
    // Each case gets a file of its own, which stands in as standard output.
    int fd = openFile(c.name);
    OutputFiles files(reporter, fd, stderrFd_);
    SetCell(ofs, c.ofs);
    SetCell(ors, c.ors);
    Cells cells(c.args);
    EXPECT_EQ(Print(files, cells.list(), env()), c.count) << c.name;
    // The list outlives the close of the descriptor below, so nothing may be left pending by then.
    files.flushAll();
    EXPECT_EQ(ReadFile(c.name), c.expected) << c.name;
    ::close(fd);
  }
}

TEST_F(PrintTest, WithoutArgumentsWritesTheRecord) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  ofs.setText(" ");
  ors.setText("\n");
  record.setText("the whole record");
  EXPECT_EQ(Print(files, {}, env()), 16);
  record.setText("");  // before the first record $0 is empty
  // The count is 0, yet ORS is still written: it is the second newline in the file.
  EXPECT_EQ(Print(files, {}, env()), 0);
  files.flushAll();
  EXPECT_EQ(ReadFile("captured-stdout"), "the whole record\n\n");
}

TEST_F(PrintTest, FprintWritesToTheNamedFileOrStream) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  ofs.setText(" ");
  ors.setText("\n");
  record.setText("rec");
  {
    // The first argument only names the file; it is not printed or counted, so "a b" gives 3.
    Cells c({S("out.txt"), S("a"), S("b")});
    EXPECT_EQ(Fprint(files, c.list(), env(), reporter), 3);
  }
  {
    Cells c({S("out.txt")});  // the file alone: the record
    EXPECT_EQ(Fprint(files, c.list(), env(), reporter), 3);
  }
  {
    Cells c({S("stderr"), S("to"), S("err")});
    EXPECT_EQ(Fprint(files, c.list(), env(), reporter), 6);
  }
  EXPECT_EQ(ReadFile("captured-stderr"), "to err\n");  // standard error is not held back
  files.flushAll();
  // The second call went to the file that was still open and did not truncate it.
  EXPECT_EQ(ReadFile("out.txt"), "a b\nrec\n");
  EXPECT_EQ(ReadFile("captured-stdout"), "");
}

TEST_F(PrintTest, FileNameMustBeAString) {
  ofs.setText(" ");
  ors.setText("\n");
  struct {
    const char* name;
    // One signature for both functions lets a single loop drive them; the fprint cases ignore the
    // Formatter.
    std::function<void(OutputFiles&, Formatter&, values::ErrorReporter&)> call;
    const char* message;
  } cases[] = {
      {"fprint_number",
       [&](OutputFiles& f, Formatter&, values::ErrorReporter& r) {
         Cells c({I(1), S("x")});
         Fprint(f, c.list(), env(), r);
       },
       "'fprint' Function Needs Filename As First Argument."},
      {"fprint_char",
       [&](OutputFiles& f, Formatter&, values::ErrorReporter& r) {
         // A single character is refused too, although it prints as text: the name must be of the
         // string kind.
         Cells c({C('f'), S("x")});
         Fprint(f, c.list(), env(), r);
       },
       "'fprint' Function Needs Filename As First Argument."},
      {"fprintf_number",
       [&](OutputFiles& f, Formatter& fm, values::ErrorReporter& r) {
         Cells c({F(2.0), S("%d"), I(1)});
         Fprintf(f, fm, c.list(), {}, r);
       },
       "'fprintf' Function Needs Filename As First Argument."},
      {"fprintf_format_checked_first",
       [&](OutputFiles& f, Formatter& fm, values::ErrorReporter& r) {
         // Two mistakes in one call: a number as the name and two specifications for one argument.
         // The message about the format wins, which fixes the order of the checks.
         Cells c({I(2), S("%d %d"), I(1)});
         Fprintf(f, fm, c.list(), {}, r);
       },
       "Format Specifications Exceed Arguments To Print."},
  };
  for (const auto& c : cases) {
    values::ErrorReporter reporter;
    OutputFiles files(reporter, stdoutFd_, stderrFd_);
    Formatter formatter;
    Failure f = ExpectFatal([&] { c.call(files, formatter, reporter); });
    EXPECT_EQ(f.severity, 4) << c.name;
    EXPECT_EQ(f.stderrText, std::string("Error: ") + c.message + "\n") << c.name;
    EXPECT_EQ(files.size(), 2u) << c.name;  // no file was opened
  }
}

TEST_F(PrintTest, PrintfFamily) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  Formatter formatter;
  {
    // The star takes the width 5 from the first argument, giving "   42". With the bar and the
    // newline the count is 7, since here the newline belongs to the format.
    Cells c({S("%*d|\n"), I(5), I(42)});
    EXPECT_EQ(Printf(files, formatter, c.list(), {}, reporter), 7);
  }
  {
    Cells c({S("100%%")});  // a lone format is written as it is, no separator added
    // Both percent signs are kept and counted, as a format without arguments is not interpreted.
    EXPECT_EQ(Printf(files, formatter, c.list(), {}, reporter), 5);
  }
  {
    Cells c({S("f.txt"), S("<%s>"), S("x")});
    EXPECT_EQ(Fprintf(files, formatter, c.list(), {}, reporter), 3);
    // The repeated call adds to the open file, which therefore ends up with "<x><x>".
    EXPECT_EQ(Fprintf(files, formatter, c.list(), {}, reporter), 3);
  }
  {
    // %c accepts a character code, a string and a character: 118 is "v".
    Cells c({S("%c%c%c"), I(118), S("o"), C('r')});
    EXPECT_EQ(Sprintf(formatter, c.list(), {}, reporter), "vor");
  }
  {
    Cells c({S("%s"), S("")});
    EXPECT_TRUE(Sprintf(formatter, c.list(), {}, reporter).empty());
  }
  {
    values::Text shared("lone format");
    values::ValueCell cell;
    cell.setText(shared);
    // The argument list is built by hand, so that the cell holds this very text and the
    // representations can be compared.
    const values::ValueCell* p = &cell;
    values::Text result = Sprintf(formatter, ArgList(&p, 1), {}, reporter);
    EXPECT_EQ(result, "lone format");
    EXPECT_EQ(result.rep(), shared.rep());  // shared, not copied
  }
  files.flushAll();
  EXPECT_EQ(ReadFile("captured-stdout"), "   42|\n100%%");
  EXPECT_EQ(ReadFile("f.txt"), "<x><x>");
}

TEST_F(PrintTest, CommonCallsDoNotAllocate) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  Formatter formatter;
  ofs.setText(" ");
  ors.setText("\n");
  ofmt.setText("%.6g");
  // The argument cells are built before counting starts, because building them may allocate.
  Cells printArgs({S("alpha"), S("beta"), I(12345), C('z')});
  Cells printfArgs({S("%d %s %5.2f|%-4s|%x\n"), I(7), S("word"), F(2.5), S("ab"), I(255)});
  Cells fprintArgs({S("side.txt"), S("gamma"), I(-3)});
  // The first calls allocate the stream buffers and open the file.
  Print(files, printArgs.list(), env());
  Printf(files, formatter, printfArgs.list(), {}, reporter);
  Fprint(files, fprintArgs.list(), env(), reporter);
  gAllocations = 0;
  gCounting = true;
  for (int i = 0; i < 100; ++i) {
    Print(files, printArgs.list(), env());
    Printf(files, formatter, printfArgs.list(), {}, reporter);
    Fprint(files, fprintArgs.list(), env(), reporter);
  }
  // Counting stops before the checks, since reading the file into a string allocates.
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  files.flushAll();
  std::string out = ReadFile("captured-stdout");
  EXPECT_EQ(out.substr(0, 48), "alpha beta 12345 z\n7 word  2.50|ab  |ff\nalpha be");
  // One warm-up round and 100 counted ones.
  EXPECT_EQ(out.size(), 101u * (19 + 21));
}

}  // namespace
}  // namespace vorin::builtins
