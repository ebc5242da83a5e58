// Stepping and searching: the leftmost match, longest or first, with the start anchor allowed
// only on the very first step, end anchors on the end position, the pair memory of paired
// classes and the match-end marker. Next-state tables and the start-character set only skip
// work; they never change which match is found.
#include <cstring>

#include "regex/program.h"

namespace vorin::regex {

namespace {

// A start anchor lets the state after it step on the same character; an automaton whose anchor
// leads back into anchors (such as "(^)*") would do so without end, so the chain is cut here.
constexpr int kAnchorDepth = 64;

uint32_t Walk(const RegexProgram& p, uint32_t state, int c, bool atStart, StepMemory& m,
              int depth) {
  for (const RegexTransition& t : p.transitionsOf(state)) {
    switch (t.kind) {
      case LabelKind::Literal:
        if (c == t.ch || (t.ch == 0 && c == kEndOfSubject)) return t.target;
        break;
      case LabelKind::Class:
        if (c != kEndOfSubject && p.memberLists[t.members].contains(c)) return t.target;
        break;
      case LabelKind::NegClass:
        if (c != kEndOfSubject && !p.memberLists[t.members].contains(c)) return t.target;
        break;
      case LabelKind::PairClass: {
        if (c == kEndOfSubject) break;
        const MemberList& l = p.memberLists[t.members];
        if (m.pair == 0) {
          if (int pos = l.firstPosition[c]) {
            m.pair = pos;
            return t.target;
          }
        } else if (static_cast<size_t>(m.pair) <= l.members.size() &&
                   static_cast<unsigned char>(l.members[m.pair - 1]) == c) {
          return t.target;
        }
        break;
      }
      case LabelKind::AnyChar:
        if (c != kEndOfSubject && c != '\n') return t.target;
        break;
      case LabelKind::EndAnchor:
        if (c == kEndOfSubject) return t.target;
        break;
      case LabelKind::StartAnchor: {
        if (!atStart) break;
        if (p.states[t.target].transitionCount == 0) {
          m.anchorUsed = true;
          return t.target;
        }
        if (depth >= kAnchorDepth) break;
        uint32_t r = Walk(p, t.target, c, atStart, m, depth + 1);
        if (r != kNoState) {
          m.anchorUsed = true;
          return r;
        }
        break;
      }
      default:
        break;
    }
  }
  return kNoState;
}

}  // namespace

uint32_t StepProgram(const RegexProgram& program, uint32_t state, int ch, bool atStart,
                     StepMemory& memory) {
  return Walk(program, state, ch, atStart, memory, 0);
}

SearchResult SearchProgram(const RegexProgram& p, std::string_view subject, bool longest,
                           bool anchored, bool atStart) {
  SearchResult r;
  if (!p.literal.empty()) {
    // A fixed string: the first attempt that completes is at its first occurrence (and with
    // `anchored`, only an occurrence at the first position counts).
    size_t at = anchored ? (subject.substr(0, p.literal.size()) == p.literal ? 0 : subject.npos)
                         : subject.find(p.literal);
    if (at != subject.npos) {
      r.start = static_cast<long>(at);
      r.length = p.literal.size();
      r.accept = p.states.back().accept;
    }
    return r;
  }

  const unsigned char* s = reinterpret_cast<const unsigned char*>(subject.data());
  const size_t len = subject.size();
  const uint16_t* tables = p.tables.data();
  const uint8_t* flags = p.flags.data();
  constexpr size_t kRow = RegexProgram::kTableSize;
  size_t origin = 0, cursor = 0, matchEnd = 0;
  int budget = 2, accept = 0;
  bool endMarked = false, firstAttempt = true;
  StepMemory memory;
  uint32_t state = 0;

  for (;;) {
    uint32_t next;
    if ((flags[state] & kFlagTabled) && !(atStart && p.states[state].hasStartAnchor)) {
      // The inner run: table steps through ordinary states, until the end of the subject, a
      // failure, or a state that needs the general step.
      for (;;) {
        if (cursor >= len) {
          uint16_t v = tables[state * kRow + kEndOfSubject];
          next = v == kNoTableState ? kNoState : v;
          break;
        }
        uint16_t v = tables[state * kRow + s[cursor]];
        if (v == kNoTableState) {
          next = kNoState;
          break;
        }
        uint8_t f = flags[v];
        if ((f & kFlagSpecial) || (anchored && v == 0)) {
          next = v;
          break;
        }
        if (f & kFlagAccept) {
          accept = p.states[v].accept;
          if (!endMarked) {
            matchEnd = cursor;
            if (!longest) {
              state = v;
              goto done;
            }
          }
        }
        state = v;
        ++cursor;
        atStart = false;
      }
    } else {
      int c = cursor < len ? s[cursor] : kEndOfSubject;
      next = Walk(p, state, c, atStart, memory, 0);
    }

    {
      bool retry = false;
      if (next != kNoState) {
        state = next;
        const RegexState& ns = p.states[next];
        if (ns.endMark) {
          matchEnd = cursor;
          endMarked = true;
        }
        if (ns.accept) {
          accept = ns.accept;
          if (!endMarked) {
            matchEnd = cursor;
            if (!longest) break;
          }
        }
      } else {
        if (accept) break;
        // This attempt failed: back to its origin, and on to the next one (or the same origin
        // again without start anchors when the first attempt used one).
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
      if (!retry) {
        if (cursor != len) {
          ++cursor;
        } else if (--budget == 0) {
          break;
        }
      }
      if (next == kNoState) {
        // A new attempt from the start state: origins on which the start state has no
        // transition would fail at once, so they are passed over.
        if (origin < len && !p.startSet[s[origin]]) {
          if (p.singleStartChar >= 0) {
            const void* f = std::memchr(s + origin, p.singleStartChar, len - origin);
            origin = f ? static_cast<size_t>(static_cast<const unsigned char*>(f) - s) : len;
          } else {
            do ++origin;
            while (origin < len && !p.startSet[s[origin]]);
          }
          cursor = origin;
        }
        if (origin == len && cursor == len && !p.startSet[kEndOfSubject]) break;
      }
    }
  }

done:
  if (accept) {
    r.start = static_cast<long>(origin);
    r.length = matchEnd - origin + 1 - (matchEnd == len ? 1 : 0);
    r.accept = accept;
  }
  return r;
}

}  // namespace vorin::regex
