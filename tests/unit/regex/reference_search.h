// A plain transcription of the search rules that steps only through the ordered transition lists,
// with none of the search's speed-ups: the oracle of the differential test and of the regex fuzzer.
#pragma once

#include <cstddef>
#include <string_view>

#include "regex/program.h"

namespace vorin::regex {

// How a reference search ended, for the tests that make sure the cases the scan must get right
// (the end budget, twins in one state) really occur.
struct ReferenceTrace {
  bool budgetEnded = false;  // the end budget ran out in an attempt from before the end
  int failedAtTheEnd = 0;    // failed attempts that had stepped on the end of the subject
  size_t attemptSteps = 0;   // steps taken by failed attempts
};

inline SearchResult ReferenceSearch(const RegexProgram& p, std::string_view subject, bool longest,
                                    bool anchored, bool atStart, ReferenceTrace* trace = nullptr) {
  ReferenceTrace unused;
  if (!trace) trace = &unused;
  bool steppedOnTheEnd = false;
  const size_t len = subject.size();
  size_t origin = 0, cursor = 0, matchEnd = 0;
  long matchStart = -1;
  int budget = 2, accept = 0;
  bool endMarked = false, firstAttempt = true, retry = false;
  StepMemory memory;
  uint32_t state = 0;
  for (;;) {
    int c = cursor < len ? static_cast<unsigned char>(subject[cursor]) : kEndOfSubject;
    uint32_t next = StepProgram(p, state, c, atStart, memory);
    if (next != kNoState) {
      state = next;
      if (cursor == len) steppedOnTheEnd = true;
      if (matchStart < 0) matchStart = static_cast<long>(cursor);
      if (p.states[next].endMark) {
        matchEnd = cursor;
        endMarked = true;
      }
      if (p.states[next].accept) {
        accept = p.states[next].accept;
        if (!endMarked) {
          matchEnd = cursor;
          if (!longest) break;
        }
      }
    } else {
      if (accept) break;
      if (steppedOnTheEnd && origin != len) ++trace->failedAtTheEnd;
      steppedOnTheEnd = false;
      trace->attemptSteps += cursor - origin;
      matchStart = -1;
      retry = memory.anchorUsed && firstAttempt;
      cursor = origin;
      endMarked = false;
      memory = StepMemory{};
      firstAttempt = false;
      if (!retry && origin != len) ++origin;
      state = 0;
    }
    atStart = false;
    if (state == 0 && anchored) break;
    if (retry) {
      retry = false;
    } else if (cursor != len) {
      ++cursor;
    } else if (--budget == 0) {
      trace->budgetEnded = origin != len;
      break;
    }
  }
  SearchResult r;
  if (accept) {
    r.start = matchStart;
    r.length = matchEnd - static_cast<size_t>(matchStart) + 1 - (matchEnd == len ? 1 : 0);
    r.accept = accept;
  }
  return r;
}

}  // namespace vorin::regex
