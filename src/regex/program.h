// The compiled automaton (RegexProgram) and the engine's main entry points: compiling one or
// more expression texts, stepping, searching.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "regex/expand.h"

namespace vorin::regex {

// Label kinds of expression nodes and transitions, with their fixed codes.
enum class LabelKind : uint16_t {
  None = 0,
  Literal = 76,
  Class = 91,
  NegClass = 37,
  PairClass = 35,
  AnyChar = 46,
  StartAnchor = 94,
  EndAnchor = 36,
  FreeEdge = 511,
};

// The character fed to a step at the end of the subject (the position after the last character).
inline constexpr int kEndOfSubject = 256;
inline constexpr uint32_t kNoState = 0xFFFFFFFFu;
inline constexpr uint16_t kNoTableState = 0xFFFF;
// Larger automata do not compile (the state numbers are 16-bit).
inline constexpr size_t kMaxStates = 65000;
// Next-state tables cost 514 bytes a state; beyond this many states the rest walk their lists.
inline constexpr size_t kMaxTabledStates = 16384;

// A class member list in the order written (duplicates kept), with its set and, for paired
// classes, the 1-based position of each character's first occurrence.
struct MemberList {
  std::string members;
  uint64_t bits[4] = {0, 0, 0, 0};
  uint8_t firstPosition[256] = {};

  bool contains(unsigned c) const { return (bits[c >> 6] >> (c & 63)) & 1; }
  void add(unsigned char c);
};

struct RegexTransition {
  LabelKind kind;
  uint8_t ch;        // Literal
  uint16_t members;  // index into RegexProgram::memberLists, for the three class kinds
  uint32_t target;   // state index
};

struct RegexState {
  uint16_t accept = 0;   // number of the text accepted here, 0 when not accepting
  bool endMark = false;  // the state holds the point just after a match-end marker '@'
  bool hasStartAnchor = false;
  bool hasPairClass = false;
  uint32_t firstTransition = 0;  // into RegexProgram::transitions, in priority order
  uint32_t transitionCount = 0;
  // Whether the state has a next-state table (at tables[index * kTableSize]). States with
  // paired-class transitions have none: their steps depend on the pair memory and take the
  // ordered walk. A state with start-anchor transitions has one: it holds the steps with start
  // anchors off, which is every step but the very first of a search.
  bool tabled = false;
};

// Per-state bits read by the search's inner loop.
enum StateFlag : uint8_t {
  kFlagTabled = 1,   // the state has a next-state table
  kFlagSpecial = 2,  // entering it needs the general step (no table, or an end mark)
  kFlagAccept = 4,
};

// The yes/no automaton over bytes that the search builds for itself, one state at a time as texts
// need them (search.cpp). Its states are sets of the program's states: those in which attempts
// from earlier origins are alive. It belongs to the search, not to what the program means.
struct PresenceCache {
  enum class Status : uint8_t { Untried, Usable, Unusable };
  Status status = Status::Untried;
  uint32_t searches = 0;  // searches made while Untried
  // The characters that can start an attempt, when there are one to three, each repeated in
  // the eight bytes of a word for the skip (search.cpp).
  int startCount = 0;
  uint64_t startWords[3] = {0, 0, 0};
  // The same for the pairs of characters with which an attempt can begin, when there are one or
  // two of them (an attempt that starts otherwise fails on its second character).
  int pairCount = 0;
  uint64_t pairFirst[3] = {0, 0, 0}, pairSecond[3] = {0, 0, 0};
  // The first searches with the pass: how many, how many attempts started in them, how many found
  // a match. Attempts that start and fail are what the pass spares the search.
  uint32_t trials = 0, starts = 0, matches = 0;
  std::vector<uint32_t> rows;         // 256 entries a state: the next state's row offset, or a mark
  std::vector<uint32_t> firstRow;     // the first step with start anchors on, from the empty set
  std::vector<uint8_t> endFound;      // per state: stepping on the end reaches an accepting state
  std::vector<uint32_t> memberStart;  // per state, into members; one more entry at the end
  std::vector<uint32_t> members;
  std::unordered_map<std::string, uint32_t> index;  // the members' bytes -> the state

  void clear() {
    *this = PresenceCache();
    status = Status::Unusable;
  }
};

// A deterministic automaton whose transitions carry the expression's own labels and are tried
// in order. State 0 is the start state. Immutable once built, but for the search's cache.
class RegexProgram {
 public:
  std::vector<RegexState> states;
  std::vector<RegexTransition> transitions;
  std::vector<MemberList> memberLists;
  // kTableSize entries per state (the first kMaxTabledStates states): the next state for each
  // character and for the end, or kNoTableState.
  std::vector<uint16_t> tables;
  static constexpr size_t kTableSize = 257;
  std::vector<uint8_t> flags;  // StateFlag bits per state
  // The same shape as `tables`, holding only the steps into ordinary states (tabled, no end mark,
  // not the start state), with kQuickAccept added for accepting ones; kNoTableState elsewhere,
  // where the search looks closer. The search's inner loop reads this one table per character.
  std::vector<uint16_t> quick;
  static constexpr uint16_t kQuickAccept = 0x4000;
  // Without paired classes: the first step of a search, start anchors on, from the start state,
  // per character and the end: the target (kNoState: none), with kFirstStepAnchored set when a
  // start anchor was taken. Empty when the start state has no start anchor.
  std::vector<uint32_t> firstSteps;
  static constexpr uint32_t kFirstStepAnchored = 0x80000000u;
  // When the automaton is a plain chain of literals (a fixed string and nothing else), the string;
  // the search is then a substring search with the same result.
  std::string literal;
  // Characters (and kEndOfSubject) on which the start state has a transition when start anchors
  // are off: an attempt from any other origin fails at once.
  bool startSet[kTableSize] = {};
  int startSetCount = 0;     // characters 0..255 in startSet
  int singleStartChar = -1;  // the only character in startSet (0..255), else -1
  bool anchored = false;     // IsAnchored, computed once
  // Some state has a paired-class transition: attempts then carry a pair memory, so two attempts
  // in the same state need not behave alike, and the search never runs them side by side.
  bool pairClasses = false;
  int textCount = 0;  // number of texts compiled together
  // Built by the search as it goes; the program is searched from one thread at a time.
  mutable PresenceCache presence;

  std::span<const RegexTransition> transitionsOf(uint32_t state) const {
    const RegexState& s = states[state];
    return {transitions.data() + s.firstTransition, s.transitionCount};
  }
};

using ProgramPtr = std::unique_ptr<RegexProgram>;
using ProgramHandle = std::shared_ptr<const RegexProgram>;

// Compiles the texts into one automaton; text k (from 1) is accept number k. Each text is
// expanded (with `source` for named references; null: only predefined names resolve) and parsed
// by itself. Returns null when a text fails to compile.
ProgramPtr CompileExpressions(std::span<const std::string_view> texts, ExpansionSource* source);
ProgramPtr CompileExpression(std::string_view text, ExpansionSource* source);
// The same for texts that are already expanded (the dynamic-text cache compiles from these).
ProgramPtr CompileExpandedTexts(std::span<const std::string_view> texts);
// Frees an automaton; a ProgramPtr does it by itself, this is for symmetry with the callers that
// hold raw pointers.
inline void ReleaseProgram(ProgramPtr& program) {
  program.reset();
}

// True when every transition of the start state is a start anchor (or it has none): only a match
// at the first position can succeed.
inline bool IsAnchored(const RegexProgram& program) {
  return program.anchored;
}

// What one search attempt remembers between steps.
struct StepMemory {
  int pair = 0;             // 1-based position matched by the first paired class, 0 = none yet
  bool anchorUsed = false;  // a start-anchor transition was taken
};

// The state reached from `state` on ch (0..255, or kEndOfSubject), or kNoState. Start anchors
// match only when atStart is set.
uint32_t StepProgram(const RegexProgram& program, uint32_t state, int ch, bool atStart,
                     StepMemory& memory);

struct SearchResult {
  long start = -1;    // offset of the match in the subject, -1 when there is none
  size_t length = 0;  // characters matched
  int accept = 0;     // number of the text that matched, 0 when none
  bool found() const { return start >= 0; }
};

// The leftmost match in subject, the longest from there when `longest`, else the first.
// anchored: only a match at the first position can succeed (pass IsAnchored(program)).
// atStart: subject[0] is the start of the text, so start anchors may match there.
SearchResult SearchProgram(const RegexProgram& program, std::string_view subject, bool longest,
                           bool anchored, bool atStart);

// A readable listing of the states and their ordered transitions (tests and developer tools).
std::string DescribeProgram(const RegexProgram& program);

}  // namespace vorin::regex
