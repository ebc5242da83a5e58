// Subset construction: deterministic states over the positions of the expression graph, with
// transitions made in four passes whose order is the matching priority; then the next-state
// tables and the start-character set that let the search skip the ordered walk.
#include <algorithm>
#include <unordered_map>

#include "regex/graph.h"

namespace vorin::regex {

namespace {

bool SameSet(const MemberList& a, const MemberList& b) {
  for (int k = 0; k < 4; ++k)
    if (a.bits[k] != b.bits[k]) return false;
  return true;
}
bool Shares(const MemberList& a, const MemberList& b) {
  for (int k = 0; k < 4; ++k)
    if (a.bits[k] & b.bits[k]) return true;
  return false;
}
// a shares a character with b, every character of a is in b, and b has one that a has not.
bool ProperSubset(const MemberList& a, const MemberList& b) {
  bool extra = false;
  for (int k = 0; k < 4; ++k) {
    if (a.bits[k] & ~b.bits[k]) return false;
    if (b.bits[k] & ~a.bits[k]) extra = true;
  }
  return extra && Shares(a, b);
}

struct IdsHash {
  size_t operator()(const std::vector<int32_t>& v) const {
    uint64_t h = 1469598103934665603ull;
    for (int32_t x : v) h = (h ^ static_cast<uint32_t>(x)) * 1099511628211ull;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

class Builder {
 public:
  Builder(const ExprGraph& g) : g_(g), stamp_(g.nodes.size(), 0), listIndex_(g.lists.size(), -1) {}

  ProgramPtr build(int32_t start, int textCount) {
    prog_ = std::make_unique<RegexProgram>();
    prog_->textCount = textCount;
    set_.clear();
    ++gen_;
    closure(start);
    if (addState() == kNoState) return nullptr;
    for (size_t s = 0; s < work_.size(); ++s) {
      if (!process(s)) return nullptr;
    }
    finish();
    return std::move(prog_);
  }

 private:
  const ExprGraph& g_;
  std::vector<uint32_t> stamp_;
  uint32_t gen_ = 0;
  std::vector<int32_t> set_;        // node set being built, in discovery order
  std::vector<int32_t> listIndex_;  // graph member list -> program member list
  struct Work {
    std::vector<int32_t> positions;  // discovery order
  };
  std::vector<Work> work_;
  std::unordered_map<std::vector<int32_t>, uint32_t, IdsHash> index_;
  std::vector<std::vector<RegexTransition>> transitions_;
  ProgramPtr prog_;
  std::vector<int32_t> stack_;
  std::vector<int32_t> ids_;

  const ExprNode& node(int32_t n) const { return g_.nodes[n]; }
  const MemberList& list(int32_t n) const { return g_.lists[node(n).members]; }

  // Adds n and everything reachable from it by free edges: first edge before second.
  void closure(int32_t n) {
    stack_.clear();
    stack_.push_back(n);
    while (!stack_.empty()) {
      int32_t x = stack_.back();
      stack_.pop_back();
      if (stamp_[x] == gen_) continue;
      stamp_[x] = gen_;
      set_.push_back(x);
      const ExprNode& e = node(x);
      if (e.second) stack_.push_back(e.alt);
      if (e.kind == LabelKind::FreeEdge) stack_.push_back(e.next);
    }
  }

  // The state of the node set in set_: an existing one with the same positions, or a new one.
  // Returns its index, or kNoState when there would be too many states.
  uint32_t addState() {
    ids_.clear();
    Work w;
    uint16_t accept = 0;
    bool endMark = false;
    for (int32_t x : set_) {
      const ExprNode& e = node(x);
      if (!accept && e.accept) accept = e.accept;
      if (e.endMark) endMark = true;
      if (e.kind != LabelKind::FreeEdge) w.positions.push_back(x);
    }
    ids_ = w.positions;
    std::sort(ids_.begin(), ids_.end());
    auto it = index_.find(ids_);
    if (it != index_.end()) return it->second;
    if (work_.size() >= kMaxStates) return kNoState;
    uint32_t number = static_cast<uint32_t>(work_.size());
    index_.emplace(ids_, number);
    work_.push_back(std::move(w));
    transitions_.emplace_back();
    RegexState st;
    st.accept = accept;
    st.endMark = endMark;
    prog_->states.push_back(st);
    return number;
  }

  // Q covers X when Q matches every character X matches.
  bool covers(int32_t q, int32_t x) const {
    const ExprNode& qn = node(q);
    const ExprNode& xn = node(x);
    switch (xn.kind) {
      case LabelKind::Literal:
        switch (qn.kind) {
          case LabelKind::Literal:
            return qn.ch == xn.ch;
          case LabelKind::Class:
            return list(q).contains(xn.ch);
          case LabelKind::NegClass:
            return !list(q).contains(xn.ch);
          case LabelKind::AnyChar:
            return true;
          default:
            return false;
        }
      case LabelKind::Class:
        switch (qn.kind) {
          case LabelKind::Class:
            return SameSet(list(q), list(x)) || ProperSubset(list(x), list(q));
          case LabelKind::NegClass:
            return !Shares(list(q), list(x));
          case LabelKind::AnyChar:
            return true;
          default:
            return false;
        }
      case LabelKind::NegClass:
        switch (qn.kind) {
          case LabelKind::NegClass:
            return SameSet(list(q), list(x)) || ProperSubset(list(q), list(x));
          case LabelKind::AnyChar:
            return true;
          default:
            return false;
        }
      default:
        return qn.kind == xn.kind;
    }
  }

  bool identical(int32_t q, int32_t x) const {
    const ExprNode& qn = node(q);
    const ExprNode& xn = node(x);
    if (qn.kind != xn.kind) return false;
    switch (xn.kind) {
      case LabelKind::Literal:
        return qn.ch == xn.ch;
      case LabelKind::Class:
      case LabelKind::NegClass:
        return SameSet(list(q), list(x));
      case LabelKind::PairClass:
        return false;  // a covering paired class keeps its own transition
      default:
        return true;
    }
  }

  uint16_t programList(int32_t graphList) {
    if (listIndex_[graphList] < 0) {
      listIndex_[graphList] = static_cast<int32_t>(prog_->memberLists.size());
      prog_->memberLists.push_back(g_.lists[graphList]);
    }
    return static_cast<uint16_t>(listIndex_[graphList]);
  }

  // Makes the transition of position arr[xi] (already taken out) for state s.
  bool make(size_t s, const std::vector<int32_t>& arr, std::vector<char>& out, size_t xi) {
    int32_t x = arr[xi];
    set_.clear();
    ++gen_;
    closure(node(x).next);
    for (size_t k = 0; k < arr.size(); ++k) {
      if (out[k] || !covers(arr[k], x)) continue;
      closure(node(arr[k]).next);
      if (identical(arr[k], x)) out[k] = 1;
    }
    uint32_t target = addState();
    if (target == kNoState) return false;
    const ExprNode& xn = node(x);
    RegexTransition t{xn.kind, xn.ch, 0, target};
    if (xn.members >= 0) t.members = programList(xn.members);
    transitions_[s].push_back(t);
    return true;
  }

  bool process(size_t s) {
    const std::vector<int32_t> arr = work_[s].positions;  // copy: work_ grows meanwhile
    std::vector<char> out(arr.size(), 0);
    auto kindOf = [&](size_t k) { return node(arr[k]).kind; };
    // Pass 1: literals, anchors and paired classes, in discovery order.
    for (size_t k = 0; k < arr.size(); ++k) {
      if (out[k] || node(arr[k]).next < 0) continue;
      LabelKind kd = kindOf(k);
      if (kd == LabelKind::AnyChar || kd == LabelKind::Class || kd == LabelKind::NegClass) continue;
      out[k] = 1;
      if (!make(s, arr, out, k)) return false;
    }
    // Passes 2 and 3: classes, the smaller one first where one contains another; negated
    // classes, the one that matches fewer characters first.
    for (LabelKind kd : {LabelKind::Class, LabelKind::NegClass}) {
      for (;;) {
        size_t cand = arr.size();
        for (size_t k = 0; k < arr.size(); ++k) {
          if (out[k] || kindOf(k) != kd) continue;
          if (cand == arr.size()) {
            cand = k;
          } else if (kd == LabelKind::Class ? ProperSubset(list(arr[k]), list(arr[cand]))
                                            : ProperSubset(list(arr[cand]), list(arr[k]))) {
            cand = k;
          }
        }
        if (cand == arr.size()) break;
        out[cand] = 1;
        if (!make(s, arr, out, cand)) return false;
      }
    }
    // Pass 4: whatever is left with an edge (any-character positions).
    for (size_t k = 0; k < arr.size(); ++k) {
      if (out[k] || node(arr[k]).next < 0) continue;
      out[k] = 1;
      if (!make(s, arr, out, k)) return false;
    }
    return true;
  }

  void finish() {
    RegexProgram& p = *prog_;
    for (size_t s = 0; s < p.states.size(); ++s) {
      RegexState& st = p.states[s];
      st.firstTransition = static_cast<uint32_t>(p.transitions.size());
      st.transitionCount = static_cast<uint32_t>(transitions_[s].size());
      for (const RegexTransition& t : transitions_[s]) {
        if (t.kind == LabelKind::StartAnchor) st.hasStartAnchor = true;
        if (t.kind == LabelKind::PairClass) st.hasPairClass = p.pairClasses = true;
        p.transitions.push_back(t);
      }
    }
    size_t tabled = std::min(p.states.size(), kMaxTabledStates);
    p.tables.assign(tabled * RegexProgram::kTableSize, kNoTableState);
    p.flags.assign(p.states.size(), 0);
    for (size_t s = 0; s < p.states.size(); ++s) {
      RegexState& st = p.states[s];
      uint8_t& f = p.flags[s];
      if (st.accept) f |= kFlagAccept;
      if (st.endMark) f |= kFlagSpecial;
      if (s >= tabled || st.hasPairClass) {
        f |= kFlagSpecial;
        continue;
      }
      st.tabled = true;
      f |= kFlagTabled;
      uint16_t* tab = p.tables.data() + s * RegexProgram::kTableSize;
      // Earlier transitions win: fill only what is still empty.
      auto set = [&](int c, uint32_t target) {
        if (tab[c] == kNoTableState) tab[c] = static_cast<uint16_t>(target);
      };
      for (const RegexTransition& t : p.transitionsOf(static_cast<uint32_t>(s))) {
        switch (t.kind) {
          case LabelKind::Literal:
            set(t.ch, t.target);
            if (t.ch == 0) set(kEndOfSubject, t.target);  // the end reads as NUL
            break;
          case LabelKind::Class:
            for (int c = 0; c < 256; ++c)
              if (p.memberLists[t.members].contains(c)) set(c, t.target);
            break;
          case LabelKind::NegClass:
            for (int c = 0; c < 256; ++c)
              if (!p.memberLists[t.members].contains(c)) set(c, t.target);
            break;
          case LabelKind::AnyChar:
            for (int c = 0; c < 256; ++c)
              if (c != '\n') set(c, t.target);
            break;
          case LabelKind::EndAnchor:
            set(kEndOfSubject, t.target);
            break;
          default:
            break;  // start anchors never match after the first step
        }
      }
    }
    p.quick.assign(p.tables.size(), kNoTableState);
    static_assert(kMaxTabledStates <= RegexProgram::kQuickAccept);
    for (size_t k = 0; k < p.tables.size(); ++k) {
      uint16_t v = p.tables[k];
      if (v == kNoTableState || v == 0 || (p.flags[v] & kFlagSpecial)) continue;
      p.quick[k] = (p.flags[v] & kFlagAccept) ? v | RegexProgram::kQuickAccept : v;
    }
    if (!p.pairClasses && p.states[0].hasStartAnchor) {
      p.firstSteps.resize(RegexProgram::kTableSize);
      for (int c = 0; c < static_cast<int>(RegexProgram::kTableSize); ++c) {
        StepMemory memory;
        uint32_t t = StepProgram(p, 0, c, true, memory);
        p.firstSteps[c] = t == kNoState
                              ? kNoState
                              : t | (memory.anchorUsed ? RegexProgram::kFirstStepAnchored : 0);
      }
    }
    p.anchored = true;
    for (const RegexTransition& t : p.transitionsOf(0))
      if (t.kind != LabelKind::StartAnchor) p.anchored = false;
    for (int c = 0; c < static_cast<int>(RegexProgram::kTableSize); ++c) {
      StepMemory memory;
      p.startSet[c] = StepProgram(p, 0, c, false, memory) != kNoState;
      if (p.startSet[c] && c < 256) {
        ++p.startSetCount;
        p.singleStartChar = c;
      }
    }
    if (p.startSetCount != 1) p.singleStartChar = -1;
    findLiteral();
  }

  // A chain of single literal transitions ending in an accepting state without transitions: the
  // leftmost match is the first occurrence of the string.
  void findLiteral() {
    RegexProgram& p = *prog_;
    std::string lit;
    size_t s = 0;
    for (; s < p.states.size(); ++s) {
      const RegexState& st = p.states[s];
      if (st.endMark || st.hasStartAnchor) return;
      if (st.transitionCount == 0) break;
      const RegexTransition& t = p.transitions[st.firstTransition];
      if (st.accept || st.transitionCount != 1 || t.kind != LabelKind::Literal || t.ch == 0 ||
          t.target != s + 1)
        return;
      lit.push_back(static_cast<char>(t.ch));
    }
    if (s + 1 != p.states.size() || !p.states[s].accept || lit.empty()) return;
    p.literal = std::move(lit);
  }
};

}  // namespace

ProgramPtr BuildProgram(const ExprGraph& graph, int32_t start, int textCount) {
  Builder b(graph);
  return b.build(start, textCount);
}

}  // namespace vorin::regex
