// Turns fuzzer bytes into a vorin program, its input files and its command line. The program
// is built from the language's grammar (every rule kind, statement, precedence level and
// built-in) but always ends: loops are bounded by counters nothing else assigns, recursion by a
// depth parameter, `cycle` by a small MAX_CYCLE, and stored texts by a length cap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorin::fuzz {

// Shapes that crash vorin for reasons already being fixed elsewhere; the generator can leave
// them out so that a fuzzing run looks for new faults instead of finding the same ones again.
struct AvoidedShapes {
  bool fieldArithmetic = false;  // arithmetic directly on $0 or a field
  bool skippedLocal = false;     // a `local` statement as the lone body of if/else/loop/case
  bool deepNesting = false;      // about a thousand nested calls or parentheses
};

struct GeneratedRun {
  std::string program;                                     // written to prog.vr, run with -f
  std::vector<std::pair<std::string, std::string>> files;  // input files: name, content
  std::vector<std::string> args;                           // the command line after argv[0]
};

GeneratedRun GenerateRun(const uint8_t* data, size_t size, const AvoidedShapes& avoid);

// Reads the shapes to avoid from VORIN_FUZZ_AVOID (letters: a field arithmetic, b skipped
// local, c deep nesting).
AvoidedShapes AvoidedShapesFromEnvironment();

}  // namespace vorin::fuzz
