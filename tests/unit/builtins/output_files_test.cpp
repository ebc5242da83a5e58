// The output file list: standard names, files kept open and written in sequence, close and
// reopen, the close warnings, buffering and flushing, open failures.
#include "builtins/output_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "temp_dir.h"
#include "test_cells.h"

namespace vorin::builtins {
namespace {

using namespace testing_support;

// Runs an OutputFiles list against files in the directory of the TempDirTest fixture and reads the
// bytes back from disk. A case builds an ErrorReporter, hands it with two descriptors to the list,
// gets streams by name through openNamed and writes text into them. Text waits in a buffer until
// CloseFile, flushAll, closeAll, a diagnostic, endCall on an unbuffered stream or the end of the
// list sends it out, so the order of write, flush and ReadFile is part of what is checked. The two
// standard streams hold the first two places, so a size of 2 means that no named file is open.
class OutputFilesTest : public TempDirTest {};

TEST_F(OutputFilesTest, StartsWithTheTwoStandardStreams) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files.nameAt(0), "stdout");
  EXPECT_EQ(files.nameAt(1), "stderr");
  // Addresses are compared because a standard name must lead back to the existing stream object,
  // not to a second stream with its own buffer.
  EXPECT_EQ(&files.openNamed("stdout"), &files.standardOutput());
  EXPECT_EQ(&files.openNamed("stderr"), &files.standardError());
  EXPECT_EQ(files.size(), 2u);
}

TEST_F(OutputFilesTest, OtherNamesAreOrdinaryFiles) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  // No device stands behind these names here; "stdin" names standard input only for reading.
  for (const char* name : {"stdin", "stdprn", "stdaux", "STDOUT"}) {
    // The name doubles as the content, so text that went to the wrong stream would show up in the
    // comparison.
    files.openNamed(name).write(name);
  }
  files.flushAll();
  for (const char* name : {"stdin", "stdprn", "stdaux", "STDOUT"}) {
    EXPECT_EQ(ReadFile(name), name);
  }
  // Two standard streams plus four new names make 6. New entries go to the end in the order of
  // opening, so "stdin" sits at 2 and "STDOUT" at 5.
  EXPECT_EQ(files.size(), 6u);
  EXPECT_EQ(files.nameAt(2), "stdin");
  EXPECT_EQ(files.nameAt(5), "STDOUT");
  // An empty capture shows that "STDOUT" was not taken for "stdout": names are matched with their
  // case.
  EXPECT_EQ(ReadFile("captured-stdout"), "");
}

TEST_F(OutputFilesTest, FileStaysOpenAndIsWrittenInSequence) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  {
    // The inner scope closes this stream, so the old content is on disk before the list opens the
    // same name.
    std::ofstream old("out.txt");
    old << "old content that must go\n";
  }
  values::Text name("out.txt");
  OutputStream& first = files.openNamed(name);
  first.write("one\n");
  OutputStream& second = files.openNamed(values::Text("out.txt"));  // another text, same name
  // The same Text object, another Text with equal characters and a plain string_view must all
  // reach one stream; the lookup goes by characters, not by object.
  EXPECT_EQ(&first, &second);
  second.write("two\n");
  files.openNamed(std::string_view("out.txt")).write("three\n");
  files.flushAll();
  // The file is truncated once, at its first opening. If a later lookup opened it again, the
  // earlier lines would be lost.
  EXPECT_EQ(ReadFile("out.txt"), "one\ntwo\nthree\n");
  EXPECT_EQ(files.size(), 3u);
}

TEST_F(OutputFilesTest, ReopenAfterCloseTruncates) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  values::Text name("log");
  files.openNamed(name).write("first run of lines\n");
  // CloseFile returns 1 for a file it closed and 0 for a name that is not open. The null pointer
  // means that there is no input list to ask.
  EXPECT_EQ(CloseFile("log", nullptr, files, reporter), 1);
  EXPECT_EQ(ReadFile("log"), "first run of lines\n");  // closing flushed it
  // find only looks and gives null for a missing name, whereas openNamed would create the entry.
  EXPECT_EQ(files.find("log"), nullptr);
  EXPECT_EQ(files.size(), 2u);
  files.openNamed(name).write("again\n");  // the same text object: no stale stream
  files.flushAll();
  // Only the second text remains, so opening a closed name starts the file afresh instead of
  // appending to it.
  EXPECT_EQ(ReadFile("log"), "again\n");
}

TEST_F(OutputFilesTest, CloseKeepsListOrder) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  files.openNamed("a");
  files.openNamed("b");
  files.openNamed("c");
  // Closing the middle entry makes the later one move up: "c" goes from place 4 to place 3 and "a"
  // stays at 2.
  EXPECT_EQ(files.closeNamed("b"), CloseOutcome::Closed);
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files.nameAt(2), "a");
  EXPECT_EQ(files.nameAt(3), "c");
}

TEST_F(OutputFilesTest, CloseOfANameNotOpenWarnsAndContinues) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  // An unrelated open file gives the search an entry it must pass over and must leave alone.
  files.openNamed("open.txt");
  ::testing::internal::CaptureStderr();
  int32_t result = CloseFile("not-open.txt", nullptr, files, reporter);  // must not throw
  // The reporter writes to the standard error of the process, not to stderrFd_, hence the gtest
  // capture and not the captured-stderr file.
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(err, "Error: Warning, Attempt To Close File Not Open.\n");
  // The two standard streams and open.txt: a close that finds nothing removes nothing.
  EXPECT_EQ(files.size(), 3u);
  // A second close of a closed file warns too.
  EXPECT_EQ(CloseFile("open.txt", nullptr, files, reporter), 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(CloseFile("open.txt", nullptr, files, reporter), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Error: Warning, Attempt To Close File Not Open.\n");
}

TEST_F(OutputFilesTest, CloseOfAStandardStreamLeavesItUsable) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  files.standardOutput().write("before ");
  // Closing a standard stream reports success, but the entry and its descriptor stay, so the later
  // write still arrives behind the first one.
  EXPECT_EQ(CloseFile("stdout", nullptr, files, reporter), 1);
  EXPECT_EQ(CloseFile("stderr", nullptr, files, reporter), 1);
  files.standardOutput().write("after\n");
  files.flushAll();
  EXPECT_EQ(ReadFile("captured-stdout"), "before after\n");
  EXPECT_EQ(files.size(), 2u);
}

// An input list that knows one name, to see that close looks there first.
class FakeInputs : public FileList {
 public:
  // Claims only "shared.txt". The NotOpen answer for other names is what sends CloseFile on to the
  // output list.
  CloseOutcome closeNamed(std::string_view name) override {
    asked = std::string(name);
    return name == "shared.txt" ? CloseOutcome::Closed : CloseOutcome::NotOpen;
  }
  // The last name asked for; a later request overwrites it.
  std::string asked;
};

TEST_F(OutputFilesTest, CloseLooksInTheInputListFirst) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  // This name is known to both lists, so the result depends on which one is searched first.
  files.openNamed("shared.txt");
  files.openNamed("only-out.txt");
  FakeInputs inputs;
  EXPECT_EQ(CloseFile("shared.txt", &inputs, files, reporter), 1);
  EXPECT_NE(files.find("shared.txt"), nullptr);  // the input entry was the one closed
  EXPECT_EQ(CloseFile("only-out.txt", &inputs, files, reporter), 1);
  // The name was open only for output, yet the input list was asked about it as well.
  EXPECT_EQ(inputs.asked, "only-out.txt");
  EXPECT_EQ(files.find("only-out.txt"), nullptr);
}

TEST_F(OutputFilesTest, FileThatCannotBeOpenedEndsTheRunWithSeverityTwo) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  // The directory does not exist, so the open fails. ExpectFatal runs the call and hands back the
  // severity and the error text.
  Failure f = ExpectFatal([&] { files.openNamed("no-such-dir/out.txt"); });
  EXPECT_EQ(f.severity, 2);
  EXPECT_EQ(f.stderrText, "Error: File Not Found: no-such-dir/out.txt\n");
  // A failed open leaves no half-made entry in the list.
  EXPECT_EQ(files.size(), 2u);
}

TEST_F(OutputFilesTest, StandardErrorIsWrittenAtTheEndOfEachCallStandardOutputIsBuffered) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  // Standard error has this mode even though its descriptor is a regular file here; for standard
  // output the kind of descriptor decides.
  EXPECT_EQ(files.standardError().flushing(), OutputStream::Flushing::EachCall);
  EXPECT_EQ(files.standardOutput().flushing(), OutputStream::Flushing::Buffered);  // a file
  files.standardOutput().write("out");
  // endCall marks the end of one print call. On a buffered stream it writes nothing, which the
  // empty captured-stdout below confirms.
  files.standardOutput().endCall();
  files.standardError().write("err");
  EXPECT_EQ(ReadFile("captured-stderr"), "");  // within one call it is still gathered
  files.standardError().endCall();
  EXPECT_EQ(ReadFile("captured-stderr"), "err");
  EXPECT_EQ(ReadFile("captured-stdout"), "");
  files.flushAll();
  EXPECT_EQ(ReadFile("captured-stdout"), "out");
}

TEST_F(OutputFilesTest, TerminalOutputIsWrittenAtTheEndOfEachCall) {
  // A pseudo-terminal gives a real terminal descriptor without a user. O_NOCTTY keeps it from
  // becoming the controlling terminal of the test process.
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    GTEST_SKIP() << "no pseudo-terminal";
  }
  // The list writes to this side and the test reads the same bytes from the master side.
  int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  {
    // The inner scope ends the list before the descriptors are closed, so its final flush still
    // has somewhere to write.
    values::ErrorReporter reporter;
    OutputFiles files(reporter, terminal, stderrFd_);
    EXPECT_EQ(files.standardOutput().flushing(), OutputStream::Flushing::EachCall);
    files.standardOutput().write("prompt> ");
    files.standardOutput().endCall();
    char got[16] = {};
    // The read waits for data, so it relies on endCall having written. The 8 bytes of the prompt
    // fit into the 16 of the buffer.
    ssize_t n = ::read(master, got, sizeof got);
    // A failed read returns -1, which is turned into an empty string instead of a huge length.
    EXPECT_EQ(std::string(got, n > 0 ? static_cast<size_t>(n) : 0), "prompt> ");
  }
  ::close(terminal);
  ::close(master);
}

TEST_F(OutputFilesTest, ADiagnosticFlushesPendingOutputFirst) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  files.standardOutput().write("pending line\n");
  files.openNamed("f.txt").write("pending file text");
  ::testing::internal::CaptureStderr();
  // No flush is called here. The warning alone must push out both streams, which works because the
  // list was built with this reporter; otherwise a diagnostic could appear ahead of output written
  // before it.
  reporter.warn("Warning, Attempt To Close File Not Open.");
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile("captured-stdout"), "pending line\n");
  EXPECT_EQ(ReadFile("f.txt"), "pending file text");
}

TEST_F(OutputFilesTest, LargeWritesAndManySmallOnesArriveWhole) {
  values::ErrorReporter reporter;
  // Declared outside the scope because it is compared after the list is gone.
  std::string expected;
  {
    OutputFiles files(reporter, stdoutFd_, stderrFd_);
    OutputStream& out = files.openNamed("big");
    // At 123 bytes more than the buffer holds, this text cannot fit even into an empty buffer, and
    // 4 bytes are already waiting when it arrives.
    std::string chunk(OutputStream::kBufferSize + 123, 'x');
    out.write("head");
    out.write(chunk);
    expected = "head" + chunk;
    // Adds 200000 bytes in pieces of ten, so small writes have to cross buffer boundaries too.
    for (int i = 0; i < 20000; ++i) {
      out.write("0123456789");
      expected += "0123456789";
    }
    // The end of the run closes the file and writes the rest.
  }
  EXPECT_EQ(ReadFile("big"), expected);
}

// A line and its end, a character and texts of every size, written across every place where the
// buffer fills (the first write too, before there is a buffer): the bytes arrive in order.
TEST_F(OutputFilesTest, LinesWithTheirEndsAndSingleCharactersArriveInOrder) {
  values::ErrorReporter reporter;
  std::string expected;
  {
    OutputFiles files(reporter, stdoutFd_, stderrFd_);
    OutputStream& out = files.openNamed("lines");
    // Ends of one, zero and four bytes, so that an end can itself be split where the buffer fills.
    const std::string ends[] = {"\n", "", "<>\r\n"};
    out.writeWithEnd("first", "\n");
    expected = "first\n";
    // Line lengths run from 0 to 96, and letter and end change at different periods, so the
    // boundaries fall in different places. The first rounds add "\n;", then "b;", then
    // "cc<>\r\n;". The loop stops once three buffers' worth has been written.
    for (size_t i = 0; expected.size() < 3 * OutputStream::kBufferSize; ++i) {
      const std::string line(i % 97, static_cast<char>('a' + i % 26));
      const std::string& end = ends[i % 3];
      out.writeWithEnd(line, end);
      out.put(';');
      expected += line + end + ";";
    }
    // A line longer than the whole buffer; its end must still come after it.
    const std::string huge(OutputStream::kBufferSize + 5, 'h');
    out.writeWithEnd(huge, "!");
    expected += huge + "!";
  }
  EXPECT_EQ(ReadFile("lines"), expected);
}

TEST_F(OutputFilesTest, CloseAllClosesNamedFilesAndKeepsStandardOnes) {
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  files.openNamed("x").write("x-text");
  files.standardOutput().write("o");
  // Both texts are still pending here, so closeAll has to flush the standard stream as well,
  // though it keeps it open.
  files.closeAll();
  EXPECT_EQ(ReadFile("x"), "x-text");
  EXPECT_EQ(ReadFile("captured-stdout"), "o");
  EXPECT_EQ(files.size(), 2u);
  files.openNamed("x").write("new");  // a later name opens it again, truncated
  files.flushAll();
  EXPECT_EQ(ReadFile("x"), "new");
}

TEST_F(OutputFilesTest, CloseThatFailsIsAnErrorOfSeverityFour) {
  // On Linux this device can be opened, but writes to it fail for lack of space.
  if (!Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  values::ErrorReporter reporter;
  OutputFiles files(reporter, stdoutFd_, stderrFd_);
  // The text only enters the buffer, so the failure does not show until the close tries to write
  // it out.
  files.openNamed("/dev/full").write("cannot be stored");
  Failure f = ExpectFatal([&] { CloseFile("/dev/full", nullptr, files, reporter); });
  // Despite the word "Warning" in its text, this message ends the run, unlike the one for a name
  // that is not open.
  EXPECT_EQ(f.severity, 4);
  EXPECT_EQ(f.stderrText, "Error: Warning, Attempt To Close File Not Successful.\n");
  // The entry is removed even when its close fails.
  EXPECT_EQ(files.find("/dev/full"), nullptr);
}

}  // namespace
}  // namespace vorin::builtins
