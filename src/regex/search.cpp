// Stepping and searching: the leftmost match, longest or first, with the start anchor allowed
// only on the very first step, end anchors on the end position, the pair memory of paired
// classes and the match-end marker. Next-state tables, the start-character set and the scan of
// all origins at once only skip work; they never change which match is found.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "regex/program.h"
#include "regex/search_scan.h"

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

// Trying origins one at a time costs the length of every failed attempt: /a*b/ over a text of
// n a's steps n(n+1)/2 times. Once the failed attempts of one search have cost more than this,
// the rest of the origins are tried all at once by ScanOrigins.
size_t DefaultScanThreshold(size_t length) {
  return 2 * length + 256;
}

// Subjects this short are searched one origin after another whatever it costs (at most about
// kShortSubject^2 / 2 steps), with no scan bookkeeping in the loop.
constexpr size_t kShortSubject = 128;

constexpr size_t kNoOrigin = SIZE_MAX;

// The step of an attempt after its first step: start anchors off, no pair memory (programs with
// paired classes are never scanned).
inline uint32_t PlainStep(const RegexProgram& p, uint32_t state, int c) {
  if (p.flags[state] & kFlagTabled) {
    uint16_t v = p.tables[state * RegexProgram::kTableSize + c];
    return v == kNoTableState ? kNoState : v;
  }
  StepMemory unused;
  return Walk(p, state, c, false, unused, 0);
}

// Attempts that are in the same state at the same position do the same from there on, so they
// are kept as one: the two smallest of their origins are all that is needed (the smallest for
// the match, the second for the end budget, see below).
struct LiveAttempt {
  uint32_t state;
  size_t first;
  size_t second;  // kNoOrigin when only one origin is in this state
};

// What an attempt that is alive at the end of the subject in `state` does there, where the end
// is stepped on until a step fails or the end budget runs out.
enum class EndFate {
  Dies,       // the first step on the end fails: the attempt fails and spends nothing
  SpendsOne,  // the first step succeeds without accepting, the second fails: one unit spent
  EndsSearch  // the first step accepts, or two steps succeed: this attempt ends the search
};

EndFate EndFateOf(const RegexProgram& p, uint32_t state) {
  uint32_t q1 = PlainStep(p, state, kEndOfSubject);
  if (q1 == kNoState) return EndFate::Dies;
  if (p.states[q1].accept) return EndFate::EndsSearch;
  return PlainStep(p, q1, kEndOfSubject) == kNoState ? EndFate::SpendsOne : EndFate::EndsSearch;
}

// Working storage of the scan, kept between searches so that a scan allocates only when it
// meets a larger automaton than before. `stamp` and `slot` say, per state, whether and where the
// state is in the list being built (stamps of an older generation mean "not in it").
struct ScanScratch {
  std::vector<uint32_t> stamp;
  std::vector<uint32_t> slot;
  uint32_t generation = 0;
  std::vector<LiveAttempt> live, next;
  struct EndEvent {
    size_t origin;
    EndFate fate;
  };
  std::vector<EndEvent> events;

  void prepare(size_t states) {
    if (stamp.size() < states) {
      stamp.assign(states, 0);
      slot.assign(states, 0);
    }
  }
  uint32_t fresh() {
    if (++generation == 0) {
      std::fill(stamp.begin(), stamp.end(), 0);
      generation = 1;
    }
    return generation;
  }
};

struct ScanOutcome {
  size_t origin;  // the origin whose attempt ends the search (the subject's length: the attempts
                  // from the end of the subject are left to make)
  int budget;     // the end budget left when that attempt starts
};

// The attempts from the origins `from`, from + 1, ..., as the search would make them one after
// the other (none the first attempt of a search, so start anchors never match), all run in one
// pass over the subject. Which attempt ends the search:
// - the attempt from the smallest origin that reaches an accepting state; once one has, attempts
//   from later origins are dropped and no new ones start, and the pass goes on only while an
//   attempt from an earlier origin is still alive (it might accept further on);
// - unless the end budget runs out first. Only attempts that live up to the end of the subject
//   spend it, in the order of their origins: the first that steps on the end once leaves one
//   unit, and the next attempt that steps on the end (an earlier one's twin in the same state
//   included, hence the second origin) ends the search there.
// The caller then makes that one attempt itself, which gives the match's extent exactly as the
// plain rules do. Time: the subject's length times the number of distinct states alive at once.
// Kept out of line: it runs at most once per search, and inlined it would crowd the search's
// own loop.
[[gnu::noinline]] ScanOutcome ScanOrigins(const RegexProgram& p, const unsigned char* s, size_t len,
                                          size_t from, int budget) {
  thread_local ScanScratch x;
  x.prepare(p.states.size());
  uint32_t* stamp = x.stamp.data();
  uint32_t* slot = x.slot.data();
  const uint8_t* flags = p.flags.data();
  std::vector<LiveAttempt>& live = x.live;
  std::vector<LiveAttempt>& next = x.next;
  live.clear();
  size_t candidate = kNoOrigin;
  uint32_t gen = x.fresh();  // the generation whose stamps mark the states in `live`
  size_t i = from;
  while (i < len) {
    if (candidate == kNoOrigin) {
      if (live.empty() && !p.startSet[s[i]]) {
        // Nothing alive and no attempt can start here: on to the next origin that can start one.
        if (p.singleStartChar >= 0) {
          const void* f = std::memchr(s + i, p.singleStartChar, len - i);
          i = f ? static_cast<size_t>(static_cast<const unsigned char*>(f) - s) : len;
        } else {
          do ++i;
          while (i < len && !p.startSet[s[i]]);
        }
        if (i == len) break;
      }
      // The attempt from origin i.
      if (stamp[0] == gen) {
        LiveAttempt& a = live[slot[0]];
        if (a.second == kNoOrigin) a.second = i;
      } else {
        stamp[0] = gen;
        slot[0] = static_cast<uint32_t>(live.size());
        live.push_back({0, i, kNoOrigin});
      }
    } else if (live.empty()) {
      break;
    }
    const int c = s[i];
    gen = x.fresh();
    next.clear();
    for (const LiveAttempt& a : live) {
      uint32_t v = PlainStep(p, a.state, c);
      if (v == kNoState) continue;
      if (stamp[v] == gen) {
        // Joins an attempt from an earlier origin.
        LiveAttempt& b = next[slot[v]];
        if (a.first < b.second) b.second = a.first;
        continue;
      }
      if (flags[v] & kFlagAccept) {
        // The leftmost attempt that accepts so far; later origins can no longer win.
        candidate = a.first;
        break;
      }
      stamp[v] = gen;
      slot[v] = static_cast<uint32_t>(next.size());
      next.push_back({v, a.first, a.second});
    }
    live.swap(next);
    ++i;
  }
  if (live.empty()) return {candidate != kNoOrigin ? candidate : len, budget};

  // At the end of the subject. Attempts alive here spend the end budget in the order of their
  // origins (all below the candidate, if there is one).
  std::vector<ScanScratch::EndEvent>& events = x.events;
  events.clear();
  for (const LiveAttempt& a : live) {
    EndFate fate = EndFateOf(p, a.state);
    if (fate == EndFate::Dies) continue;
    events.push_back({a.first, fate});
    // Only a twin of an attempt that leaves the budget at one can be the one that exhausts it.
    if (fate == EndFate::SpendsOne && a.second != kNoOrigin && a.second < candidate)
      events.push_back({a.second, fate});
  }
  std::sort(events.begin(), events.end(),
            [](const ScanScratch::EndEvent& a, const ScanScratch::EndEvent& b) {
              return a.origin < b.origin;
            });
  for (const ScanScratch::EndEvent& e : events) {
    if (e.fate == EndFate::SpendsOne && budget == 2) {
      budget = 1;
      continue;
    }
    // This attempt ends the search: it accepts at the end, or the budget runs out in it (with or
    // without a match; making the attempt shows which).
    return {e.origin, budget};
  }
  // No attempt alive at the end decided anything: the candidate's attempt ends the search, or,
  // without one, the attempts from the end of the subject are left to make.
  return {candidate != kNoOrigin ? candidate : len, budget};
}

// The search proper, made into both entry points below. With kMayScan, scanning starts once
// failed attempts have taken scanAfter steps; without it the search never scans, and carries no
// bookkeeping for it (the form for short subjects, which are most of the searches).
template <bool kMayScan>
[[gnu::always_inline]] inline SearchResult Search(const RegexProgram& p, std::string_view subject,
                                                  bool longest, bool anchored, bool atStart,
                                                  size_t scanAfter) {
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
  const uint16_t* quick = p.quick.data();
  const uint8_t* flags = p.flags.data();
  constexpr size_t kRow = RegexProgram::kTableSize;
  size_t origin = 0, cursor = 0, matchEnd = 0;
  // What failed attempts may still take before the scan starts; anchored programs have a single
  // origin and programs with paired classes are never scanned.
  size_t scanLeft = !kMayScan || anchored || p.pairClasses ? SIZE_MAX : scanAfter;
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
        const size_t at = state * kRow + s[cursor];
        uint16_t v = quick[at];
        if (v >= RegexProgram::kQuickAccept) [[unlikely]] {
          if (v != kNoTableState) {
            v &= ~RegexProgram::kQuickAccept;
          } else {
            // Not an ordinary state: none, the start state, or one that needs the general step.
            v = tables[at];
            if (v == kNoTableState) {
              next = kNoState;
              break;
            }
            if ((flags[v] & kFlagSpecial) || (anchored && v == 0)) {
              next = v;
              break;
            }
          }
          if (flags[v] & kFlagAccept) {
            accept = p.states[v].accept;
            if (!endMarked) {
              matchEnd = cursor;
              if (!longest) {
                state = v;
                goto done;
              }
            }
          }
        }
        state = v;
        ++cursor;
      }
      atStart = false;
    } else {
      int c = cursor < len ? s[cursor] : kEndOfSubject;
      if (state == 0 && atStart && !p.firstSteps.empty()) {
        const uint32_t e = p.firstSteps[c];
        next = e == kNoState ? kNoState : e & ~RegexProgram::kFirstStepAnchored;
        if (e != kNoState && (e & RegexProgram::kFirstStepAnchored)) memory.anchorUsed = true;
      } else {
        next = Walk(p, state, c, atStart, memory, 0);
      }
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
        const size_t spent = cursor - origin;
        cursor = origin;
        endMarked = false;
        memory = StepMemory{};
        firstAttempt = false;
        if (!retry && origin != len) ++origin;
        state = 0;
        if constexpr (!kMayScan) {
          (void)spent;
          (void)scanLeft;
        } else if (spent >= scanLeft) [[unlikely]] {
          // Too much spent on failed attempts: find the attempt that ends the search in one
          // pass over the rest of the subject; that attempt is made next, from the cursor as
          // it is left here.
          if (origin < len) {
            ScanOutcome found = ScanOrigins(p, s, len, origin, budget);
            origin = cursor = found.origin;
            budget = found.budget;
            retry = true;
          }
          scanLeft = SIZE_MAX;
        } else {
          scanLeft -= spent;
        }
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

// The yes/no pass. Whether a search finds a match does not depend on the order of its attempts
// as long as the end budget cannot end it early: then it finds one exactly when some attempt
// (the first one with start anchors, and one from each origin without) reaches an accepting
// state. So the attempts from all origins can be run side by side, as a set of the states they
// are in; the sets, built as texts need them and cached in the program, make a deterministic
// automaton over bytes that answers in one pass at a few instructions a byte. Where the match is,
// the search proper then tells, starting at the last position at which no attempt was alive:
// every attempt from an earlier origin had failed there without reaching an accepting state.
//
// The budget only matters when a step on the end of the subject succeeds without accepting;
// programs where one can, and those with paired classes (an attempt's steps then depend on its
// pair memory), keep the search alone.
constexpr uint32_t kPresenceFound = 0xFFFFFFFFu;    // some attempt reaches an accepting state
constexpr uint32_t kPresenceUnknown = 0xFFFFFFFEu;  // not computed yet
constexpr uint32_t kPresenceGaveUp = 0xFFFFFFFDu;   // the cache is full (never stored)
constexpr uint32_t kPresenceRow = 256;
// Each state costs a 1 KB row; a program that needs more than this many gives the cache up.
constexpr size_t kMaxPresenceStates = 256;
// A program searched only once or twice (a text used as an expression once) does not repay the
// cache; neither does a subject this short.
constexpr uint32_t kPresenceWarmup = 2;
constexpr size_t kPresenceMinSubject = 16;
constexpr uint32_t kPresenceTrials = 64;

bool EndAccepts(const RegexProgram& p, uint32_t state) {
  uint32_t r = PlainStep(p, state, kEndOfSubject);
  return r != kNoState && p.states[r].accept;
}

// The row offset of the state for `set` (sorted, without repeats), made if it is new.
uint32_t PresenceState(const RegexProgram& p, const std::vector<uint32_t>& set) {
  PresenceCache& x = p.presence;
  std::string key(reinterpret_cast<const char*>(set.data()), set.size() * sizeof(uint32_t));
  auto it = x.index.find(key);
  if (it != x.index.end()) return it->second * kPresenceRow;
  if (x.endFound.size() >= kMaxPresenceStates) return kPresenceGaveUp;
  const uint32_t id = static_cast<uint32_t>(x.endFound.size());
  x.index.emplace(std::move(key), id);
  x.members.insert(x.members.end(), set.begin(), set.end());
  x.memberStart.push_back(static_cast<uint32_t>(x.members.size()));
  x.rows.resize(x.rows.size() + kPresenceRow, kPresenceUnknown);
  // The attempt from the end of the subject steps on the end too.
  bool end = EndAccepts(p, 0);
  for (uint32_t q : set) end = end || EndAccepts(p, q);
  x.endFound.push_back(end);
  return id * kPresenceRow;
}

// Where the attempts alive in the states `from` and a new one from the start state go on c.
// `first`: the new attempt is the first of the search, with start anchors on; the same origin is
// then tried without them as well.
uint32_t PresenceNext(const RegexProgram& p, std::span<const uint32_t> from, int c, bool first) {
  thread_local std::vector<uint32_t> set;
  set.clear();
  bool found = false;
  auto add = [&](uint32_t r) {
    if (r == kNoState) return;
    if (p.states[r].accept) found = true;
    set.push_back(r);
  };
  if (first) {
    StepMemory memory;
    add(Walk(p, 0, c, true, memory, 0));
  }
  add(PlainStep(p, 0, c));
  for (uint32_t q : from) add(PlainStep(p, q, c));
  if (found) return kPresenceFound;
  std::sort(set.begin(), set.end());
  set.erase(std::unique(set.begin(), set.end()), set.end());
  return PresenceState(p, set);
}

bool PreparePresence(const RegexProgram& p) {
  PresenceCache& x = p.presence;
  bool usable = !p.pairClasses && p.literal.empty();
  for (uint32_t q = 0; usable && q < p.states.size(); ++q) {
    uint32_t r = PlainStep(p, q, kEndOfSubject);
    if (r != kNoState && !p.states[r].accept) usable = false;
  }
  if (!usable) {
    x.clear();
    return false;
  }
  x.status = PresenceCache::Status::Usable;
  constexpr uint64_t kBytes = 0x0101010101010101u;
  if (p.startSetCount <= 3) {
    for (int c = 0; c < 256; ++c)
      if (p.startSet[c]) x.startWords[x.startCount++] = kBytes * static_cast<uint64_t>(c);
    int pairs = 0;
    for (int c = 0; c < 256 && pairs <= 3; ++c) {
      if (!p.startSet[c]) continue;
      uint32_t q = PlainStep(p, 0, c);
      if (p.states[q].accept) pairs = 4;  // a match of one character: every pair counts
      for (int c2 = 0; c2 < 256 && pairs <= 3; ++c2) {
        if (PlainStep(p, q, c2) == kNoState) continue;
        if (pairs < 3) {
          x.pairFirst[pairs] = kBytes * static_cast<uint64_t>(c);
          x.pairSecond[pairs] = kBytes * static_cast<uint64_t>(c2);
        }
        ++pairs;
      }
    }
    // Three pairs cost more a round than three characters; it is worth it for fewer.
    if (pairs <= 2) x.pairCount = pairs;
  }
  x.memberStart.assign(1, 0);
  PresenceState(p, {});  // row 0: no attempt alive
  return true;
}

bool UsePresence(const RegexProgram& p, bool force) {
  PresenceCache& x = p.presence;
  if (x.status == PresenceCache::Status::Usable) {
    // Where hardly an attempt fails (a global substitution of /[0-9]+/, a field separator), the
    // search alone is as quick, and the pass only costs: judged once, after a few searches. Not
    // where the pass skips by pairs of characters: the attempts that fail on their second
    // character, which the search would make one by one, are never counted.
    if (x.trials < kPresenceTrials && ++x.trials == kPresenceTrials && !force && x.pairCount == 0 &&
        x.starts - x.matches < kPresenceTrials / 4) {
      x.clear();
      return false;
    }
    return true;
  }
  if (x.status == PresenceCache::Status::Unusable) return false;
  if (!force && ++x.searches < kPresenceWarmup) return false;
  return PreparePresence(p);
}

enum class Presence { No, Yes, GaveUp };

// The first position from i at which s holds one of the kCount characters that `words` repeat in
// each of their bytes, eight bytes a round (a zero byte of word ^ pattern marks a hit; the lowest
// marked byte is always a true one). Stops early, never late: the caller finishes with the table.
// The first position from i at which one of the kCount pairs of characters (`first` and
// `second` repeat their characters in each byte) begins, eight positions a round, up to the one
// before the last character. Here too a stop may come early, never late. The attempts from the
// positions passed over start and fail on their second character, which is a character of the
// subject, not its end: passing them over changes no outcome.
template <int kCount>
size_t SkipToPair(const unsigned char* s, size_t i, size_t len, const uint64_t* first,
                  const uint64_t* second) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kLow = 0x0101010101010101u, kHigh = 0x8080808080808080u;
    for (; i + 9 <= len; i += 8) {
      uint64_t a, b;
      std::memcpy(&a, s + i, 8);
      std::memcpy(&b, s + i + 1, 8);
      uint64_t hit = 0;
      for (int k = 0; k < kCount; ++k) {
        const uint64_t u = a ^ first[k], v = b ^ second[k];
        hit |= (u - kLow) & ~u & (v - kLow) & ~v & kHigh;
      }
      if (hit) return i + static_cast<size_t>(std::countr_zero(hit) >> 3);
    }
  }
  return i;
}

template <int kCount>
size_t SkipToStart(const unsigned char* s, size_t i, size_t len, const uint64_t* words) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kLow = 0x0101010101010101u, kHigh = 0x8080808080808080u;
    for (; i + 8 <= len; i += 8) {
      uint64_t w;
      std::memcpy(&w, s + i, 8);
      uint64_t hit = 0;
      for (int k = 0; k < kCount; ++k) {
        const uint64_t v = w ^ words[k];
        hit |= (v - kLow) & ~v & kHigh;
      }
      if (hit) return i + static_cast<size_t>(std::countr_zero(hit) >> 3);
    }
  }
  return i;
}

// The yes/no pass over s (len >= 1). On Yes and GaveUp, `from` is the last position at which no
// attempt was alive.
// kCount: the number of characters that can start an attempt when it is 1 to 3 (they are then
// looked for eight bytes at a time), else 0.
template <int kCount, bool kPairs>
Presence RunPresence(const RegexProgram& p, const unsigned char* s, size_t len, bool atStart,
                     size_t& from) {
  PresenceCache& x = p.presence;
  size_t i = 0, lastEmpty = 0;
  uint32_t d = 0;  // row offset of the current state
  uint32_t t = 0;
  uint32_t starts = 0;
  Presence result = Presence::No;
  if (atStart && p.states[0].hasStartAnchor) {
    if (x.firstRow.empty()) x.firstRow.assign(kPresenceRow, kPresenceUnknown);
    t = x.firstRow[s[0]];
    if (t == kPresenceUnknown) {
      t = PresenceNext(p, {}, s[0], true);
      if (t != kPresenceGaveUp) x.firstRow[s[0]] = t;
    }
    from = 0;
    if (t == kPresenceFound) return Presence::Yes;
    if (t == kPresenceGaveUp) return Presence::GaveUp;
    d = t;
    i = 1;
  }
  for (;;) {
    const uint32_t* rows = x.rows.data();
    if (d == 0) {
      // Nothing alive: on to the next character on which an attempt can start.
      if constexpr (kPairs) {
        i = SkipToPair<kCount>(s, i, len, x.pairFirst, x.pairSecond);
      } else if constexpr (kCount > 0) {
        i = SkipToStart<kCount>(s, i, len, x.startWords);
      } else {
        // Four characters a round while none can start an attempt (row 0 holds 0 for them).
        while (i + 4 <= len && (rows[s[i]] | rows[s[i + 1]] | rows[s[i + 2]] | rows[s[i + 3]]) == 0)
          i += 4;
      }
      while (i < len && (t = rows[s[i]]) == 0) ++i;
      lastEmpty = i;
      if (i == len) break;
      starts += t != kPresenceUnknown;  // (an unknown step is counted once it is known)
    } else {
      while (i < len) {
        t = rows[d + s[i]];
        if (t == 0 || t >= kPresenceGaveUp) break;
        d = t;
        ++i;
      }
      if (i == len) break;
    }
    if (t >= kPresenceGaveUp) {
      if (t == kPresenceUnknown) {
        const uint32_t id = d / kPresenceRow;
        std::span<const uint32_t> members(x.members.data() + x.memberStart[id],
                                          x.memberStart[id + 1] - x.memberStart[id]);
        t = PresenceNext(p, members, s[i], false);
        if (t != kPresenceGaveUp) x.rows[d + s[i]] = t;
        starts += d == 0 && t != 0;
      }
      if (t == kPresenceFound) {
        result = Presence::Yes;
        break;
      }
      if (t == kPresenceGaveUp) {
        result = Presence::GaveUp;
        break;
      }
    }
    d = t;
    ++i;
  }
  from = lastEmpty;
  x.starts += starts;
  if (i == len && x.endFound[d / kPresenceRow]) result = Presence::Yes;
  return result;
}

[[gnu::noinline]] SearchResult PlainSearch(const RegexProgram& p, std::string_view subject,
                                           bool longest, bool anchored, bool atStart) {
  if (subject.size() <= kShortSubject)
    return Search<false>(p, subject, longest, anchored, atStart, SIZE_MAX);
  return Search<true>(p, subject, longest, anchored, atStart, DefaultScanThreshold(subject.size()));
}

// The yes/no pass, then, when there is a match, the search from the last position at which no
// attempt was alive.
[[gnu::noinline]] SearchResult PresenceSearch(const RegexProgram& p, std::string_view subject,
                                              bool longest, bool atStart) {
  size_t from = 0;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(subject.data());
  Presence r;
  switch (p.presence.pairCount ? 4 + p.presence.pairCount : p.presence.startCount) {
    case 1:
      r = RunPresence<1, false>(p, s, subject.size(), atStart, from);
      break;
    case 2:
      r = RunPresence<2, false>(p, s, subject.size(), atStart, from);
      break;
    case 3:
      r = RunPresence<3, false>(p, s, subject.size(), atStart, from);
      break;
    case 5:
      r = RunPresence<1, true>(p, s, subject.size(), atStart, from);
      break;
    case 6:
      r = RunPresence<2, true>(p, s, subject.size(), atStart, from);
      break;
    case 7:
      r = RunPresence<3, true>(p, s, subject.size(), atStart, from);
      break;
    default:
      r = RunPresence<0, false>(p, s, subject.size(), atStart, from);
      break;
  }
  if (r == Presence::No) return SearchResult{};
  ++p.presence.matches;
  if (r == Presence::GaveUp) p.presence.clear();
  SearchResult m = PlainSearch(p, subject.substr(from), longest, false, atStart && from == 0);
  if (m.found()) m.start += static_cast<long>(from);
  return m;
}

}  // namespace

uint32_t StepProgram(const RegexProgram& program, uint32_t state, int ch, bool atStart,
                     StepMemory& memory) {
  return Walk(program, state, ch, atStart, memory, 0);
}

SearchResult SearchProgram(const RegexProgram& p, std::string_view subject, bool longest,
                           bool anchored, bool atStart) {
  if (p.presence.status != PresenceCache::Status::Unusable && !anchored &&
      subject.size() >= kPresenceMinSubject) {
    if ((p.presence.status == PresenceCache::Status::Usable &&
         p.presence.trials >= kPresenceTrials) ||
        UsePresence(p, false))
      return PresenceSearch(p, subject, longest, atStart);
  }
  // The search itself, inlined here: most searches are of programs without the pass.
  if (subject.size() <= kShortSubject)
    return Search<false>(p, subject, longest, anchored, atStart, SIZE_MAX);
  return Search<true>(p, subject, longest, anchored, atStart, DefaultScanThreshold(subject.size()));
}

SearchResult SearchProgramPresenceFirst(const RegexProgram& p, std::string_view subject,
                                        bool longest, bool anchored, bool atStart) {
  if (!anchored && !subject.empty() && UsePresence(p, true))
    return PresenceSearch(p, subject, longest, atStart);
  return PlainSearch(p, subject, longest, anchored, atStart);
}

SearchResult SearchProgramScanAfter(const RegexProgram& p, std::string_view subject, bool longest,
                                    bool anchored, bool atStart, size_t scanAfter) {
  return Search<true>(p, subject, longest, anchored, atStart, scanAfter);
}

}  // namespace vorin::regex
