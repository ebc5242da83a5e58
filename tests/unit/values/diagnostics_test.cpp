// The error reporter's location lines and its decisions by severity.
#include "values/diagnostics.h"

#include <gtest/gtest.h>

namespace vorin::values {
namespace {

TEST(ErrorReporter, LocationLinesInOrder) {
  ErrorReporter r;
  ValueCell filename, fnr;
  r.location().filename = &filename;
  r.location().fnr = &fnr;
  // Both cells are attached but still unset, and no line counter or action line is given, so only
  // the message is printed.
  EXPECT_EQ(r.format("Bad."), "Error: Bad.\n");

  r.location().lineCounter = 2;  // a compile error in a program file: record 0
  EXPECT_EQ(r.format("Bad."), "Error: Bad.\nLine: 2\nRecord: 0\n");

  // The location holds pointers to the cells, so values set after they were attached show up in
  // the next format call.
  r.location().currentActionLine = 7;
  filename.setText("data.txt");
  fnr.setInt(3);
  r.location().lineCounter = 3;
  EXPECT_EQ(r.format("Bad."),
            "Error: Bad.\nAction File line: 7\nScanning File: data.txt\nLine: 3\nRecord: 3\n");

  // The 34 characters are 9 for the message line and 25 for the execute line, which therefore
  // comes before the other location lines.
  r.location().insideExecute = true;
  EXPECT_EQ(r.format("X").substr(0, 34), "Error: X\nFrom 'execute' Function.\n");
}

TEST(ErrorReporter, EmptyFilenamePrintsNoLine) {
  ErrorReporter r;
  ValueCell filename;
  filename.setText("");
  r.location().filename = &filename;
  r.location().currentActionLine = 1;
  EXPECT_EQ(r.format("M"), "Error: M\nAction File line: 1\n");
}

TEST(ErrorReporter, RecordIsTheWholeThirtyTwoBitValue) {
  ErrorReporter r;
  ValueCell fnr;
  // 100000 does not fit in 16 bits; cut to them it would print as 34464.
  fnr.setInt(100000);
  r.location().fnr = &fnr;
  r.location().lineCounter = 1;
  EXPECT_EQ(r.format("M"), "Error: M\nLine: 1\nRecord: 100000\n");
}

TEST(ErrorReporter, SeverityDecides) {
  ErrorReporter r;
  EXPECT_NO_THROW(r.warn("Warning, Attempt To Close File Not Open."));
  try {
    r.fatal("Stack Overflow", 6);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.severity, 6);
  }
  r.location().insideExecute = true;
  // With both flags set even a warning throws, as ExecuteTrap with severity 4, while fatal keeps
  // the severity it was given.
  r.location().executeTrap = true;
  try {
    r.warn("warning inside a trapping execute");
    FAIL();
  } catch (const ExecuteTrap& e) {
    EXPECT_EQ(e.severity, 4);
  }
  try {
    r.fatal("Lexical Error", 5);
    FAIL();
  } catch (const ExecuteTrap& e) {
    EXPECT_EQ(e.severity, 5);
  }
}

// Each number is padded to six columns: 4096 gets two blanks, 123456 none.
TEST(ErrorReporter, OutOfMemoryNumbersAreRightAligned) {
  EXPECT_EQ(OutOfMemoryMessage(1, 4096), "Out of Memory (n:     1, s:  4096)");
  EXPECT_EQ(OutOfMemoryMessage(123456, 7), "Out of Memory (n:123456, s:     7)");
}

}  // namespace
}  // namespace vorin::values
