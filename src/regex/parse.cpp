// Parser of expanded expression texts: builds the expression graph element by element, with the
// edge order that fixes the discovery order of the construction.
#include <unordered_map>

#include "regex/escape.h"
#include "regex/graph.h"

namespace vorin::regex {

void MemberList::add(unsigned char c) {
  if (c == 0) return;  // NUL ends a member list, so it can never be a member
  members.push_back(static_cast<char>(c));
  bits[c >> 6] |= uint64_t{1} << (c & 63);
  if (firstPosition[c] == 0) firstPosition[c] = static_cast<uint8_t>(members.size());
}

namespace {

constexpr size_t kMaxClassMembers = 255;

// '+' copies its element, so nested or repeated '+' (a+++..., ((a+)+)+...) doubles the graph each
// time; past this many nodes the text does not compile instead of exhausting memory. Ordinary
// texts (at most 4096 characters) stay far below it.
constexpr size_t kMaxGraphNodes = size_t{1} << 17;

struct Sequence {
  int32_t first;
  int32_t last;
  bool empty;
};

class Parser {
 public:
  Parser(std::string_view text, ExprGraph& graph) : t_(text), g_(graph) {}

  int32_t parseText(uint16_t accept) {
    std::vector<Sequence> alternatives;
    for (;;) {
      Sequence s;
      if (!parseSequence(false, true, s)) return -1;
      // Empty alternatives at the top level (leading, trailing or between two) are ignored.
      if (!s.empty) alternatives.push_back(s);
      if (i_ >= t_.size()) break;
      ++i_;  // '|' or newline
    }
    if (alternatives.empty()) return -1;
    int32_t first, last;
    combine(alternatives, -1, first, last);
    g_.nodes[last].accept = accept;
    return first;
  }

 private:
  std::string_view t_;
  ExprGraph& g_;
  size_t i_ = 0;

  ExprNode& node(int32_t n) { return g_.nodes[n]; }

  // Puts a label on the current node and moves on to a fresh node.
  void label(int32_t& cur, LabelKind kind, uint8_t ch, int32_t members) {
    int32_t n = g_.newNode();
    ExprNode& c = node(cur);
    c.kind = kind;
    c.ch = ch;
    c.members = members;
    c.next = n;
    cur = n;
  }

  int32_t copyNode(int32_t p) {
    int32_t c = g_.newNode();
    ExprNode copy = node(p);
    copy.accept = 0;
    copy.endMark = false;  // the marker stays with the point it marks
    node(c) = copy;
    return c;
  }

  // Alternatives joined by OR nodes and join nodes; `orLast` is the node that becomes the last
  // OR node (a group's current node), or -1 for a fresh one.
  void combine(const std::vector<Sequence>& alts, int32_t orLast, int32_t& first, int32_t& last) {
    int32_t g = alts[0].first, gLast = alts[0].last;
    for (size_t k = 1; k < alts.size(); ++k) {
      int32_t orNode = (k + 1 == alts.size() && orLast >= 0) ? orLast : g_.newNode();
      ExprNode& o = node(orNode);
      o.kind = LabelKind::FreeEdge;
      o.second = true;
      o.next = g;
      o.alt = alts[k].first;
      int32_t join = g_.newNode();
      node(gLast).kind = LabelKind::FreeEdge;
      node(gLast).next = join;
      node(alts[k].last).kind = LabelKind::FreeEdge;
      node(alts[k].last).next = join;
      g = orNode;
      gLast = join;
    }
    first = g;
    last = gLast;
  }

  void star(int32_t p, int32_t e, int32_t& cur) {
    int32_t c = copyNode(p);
    int32_t n = g_.newNode();
    ExprNode& pn = node(p);
    pn.kind = LabelKind::FreeEdge;
    pn.second = true;
    pn.next = c;
    pn.alt = n;
    ExprNode& en = node(e);
    en.kind = LabelKind::FreeEdge;
    en.second = true;
    en.next = n;
    en.alt = c;
    cur = n;
  }

  // X+ is X followed by a copy of X under '*'; false when the graph would grow too large.
  bool plus(int32_t p, int32_t e, int32_t& cur) {
    std::unordered_map<int32_t, int32_t> copyOf;
    std::vector<int32_t> order, stack{p};
    while (!stack.empty()) {
      int32_t n = stack.back();
      stack.pop_back();
      if (copyOf.count(n)) continue;
      copyOf[n] = -1;
      order.push_back(n);
      if (n == e) continue;
      const ExprNode& x = node(n);
      if (x.second) stack.push_back(x.alt);
      if (x.kind != LabelKind::None) stack.push_back(x.next);
    }
    if (g_.nodes.size() + order.size() > kMaxGraphNodes) return false;
    for (int32_t n : order) copyOf[n] = copyNode(n);
    for (int32_t n : order) {
      ExprNode& c = node(copyOf[n]);
      if (auto it = copyOf.find(c.next); c.next >= 0 && it != copyOf.end()) c.next = it->second;
      if (auto it = copyOf.find(c.alt); c.alt >= 0 && it != copyOf.end()) c.alt = it->second;
    }
    node(e).kind = LabelKind::FreeEdge;
    node(e).next = copyOf[p];
    star(copyOf[p], copyOf[e], cur);
    return true;
  }

  void question(int32_t p, int32_t e, int32_t& cur) {
    if (!node(p).second) {
      node(p).second = true;
      node(p).alt = e;
      return;
    }
    int32_t c = copyNode(p);
    int32_t n = g_.newNode();
    ExprNode& pn = node(p);
    pn.kind = LabelKind::FreeEdge;
    pn.second = true;
    pn.next = c;
    pn.alt = n;
    node(e).kind = LabelKind::FreeEdge;
    node(e).next = n;
    cur = n;
  }

  bool endsAlternative(size_t j, bool inGroup) const {
    return j >= t_.size() || t_[j] == '|' || t_[j] == '\n' || (inGroup && t_[j] == ')');
  }

  bool parseSequence(bool inGroup, bool qualifies, Sequence& out) {
    int32_t start = g_.newNode();
    int32_t cur = start;
    int32_t element = -1;  // node where the last element began
    bool afterAnchor = false;
    bool any = false;
    while (i_ < t_.size()) {
      char c = t_[i_];
      if (c == '|' || c == '\n' || (inGroup && c == ')')) break;
      if (c == '*' || c == '+' || c == '?') {
        if (element < 0 || afterAnchor) return false;
        if (c == '*') {
          star(element, cur, cur);
        } else if (c == '+') {
          if (!plus(element, cur, cur)) return false;
        } else {
          question(element, cur, cur);
        }
        ++i_;
        continue;
      }
      if (c == '@' && !inGroup) {
        if (i_ != 0) node(cur).endMark = true;  // at the very start it has no effect
        ++i_;
        continue;
      }
      int32_t p = cur;
      bool anchor = false;
      if (c == '(') {
        ++i_;
        if (!parseGroup(cur, !any)) return false;
      } else if (c == '[') {
        if (!parseClass(cur)) return false;
      } else if (c == '.') {
        label(cur, LabelKind::AnyChar, 0, -1);
        ++i_;
      } else if (c == '^' && !any && qualifies) {
        label(cur, LabelKind::StartAnchor, 0, -1);
        anchor = true;
        ++i_;
      } else if (c == '$' && endsAlternative(i_ + 1, inGroup)) {
        label(cur, LabelKind::EndAnchor, 0, -1);
        ++i_;
      } else if (c == '\\') {
        if (i_ + 1 >= t_.size()) return false;  // a lone backslash at the end
        DecodedEscape e = DecodeEscape(t_, i_);
        label(cur, LabelKind::Literal, e.byte, -1);
        i_ += e.length;
      } else {
        label(cur, LabelKind::Literal, static_cast<uint8_t>(c), -1);
        ++i_;
      }
      element = p;
      afterAnchor = anchor;
      any = true;
    }
    out = {start, cur, !any};
    return true;
  }

  // After '('; the group's alternatives qualify for start anchors when `qualifies`.
  bool parseGroup(int32_t& cur, bool qualifies) {
    std::vector<Sequence> alternatives;
    for (;;) {
      Sequence s;
      if (!parseSequence(true, qualifies, s)) return false;
      if (s.empty) return false;  // "()" or an empty alternative inside a group
      alternatives.push_back(s);
      if (i_ >= t_.size()) return false;  // missing ')'
      char c = t_[i_++];
      if (c == ')') break;
    }
    if (alternatives.size() == 1) {
      node(cur).kind = LabelKind::FreeEdge;
      node(cur).next = alternatives[0].first;
      cur = alternatives[0].last;
      return true;
    }
    int32_t first, last;
    combine(alternatives, cur, first, last);
    cur = last;
    return true;
  }

  // One member at i_, escapes decoded; false at the end of the text.
  bool readMember(unsigned char& m) {
    if (i_ >= t_.size()) return false;
    if (t_[i_] == '\\') {
      if (i_ + 1 >= t_.size()) return false;
      DecodedEscape e = DecodeEscape(t_, i_);
      m = e.byte;
      i_ += e.length;
    } else {
      m = static_cast<unsigned char>(t_[i_++]);
    }
    return true;
  }

  bool parseClass(int32_t& cur) {
    ++i_;  // '['
    LabelKind kind = LabelKind::Class;
    if (i_ < t_.size() && (t_[i_] == '^' || t_[i_] == '!')) {
      kind = LabelKind::NegClass;
      ++i_;
    } else if (i_ < t_.size() && t_[i_] == '#') {
      kind = LabelKind::PairClass;
      ++i_;
    }
    MemberList list;
    if (i_ < t_.size() && t_[i_] == ']') {
      ++i_;  // "[]" matches nothing, "[^]" every character
    } else {
      bool firstMember = true;
      unsigned prev = 0;
      for (;;) {
        if (i_ >= t_.size()) return false;  // missing ']'
        if (t_[i_] == ']') {
          ++i_;
          break;
        }
        unsigned char m;
        if (!readMember(m)) return false;
        bool range = m == '-' && !firstMember && i_ < t_.size() && t_[i_] != ']';
        firstMember = false;
        if (!range) {
          list.add(m);
          prev = m;
        } else {
          unsigned char e;
          if (!readMember(e)) return false;
          if (e < prev) return false;  // reversed range
          for (unsigned c = prev + 1; c <= e; ++c) {
            list.add(static_cast<unsigned char>(c));
            if (list.members.size() > kMaxClassMembers) return false;
          }
          prev = '-';  // a following '-' ranges from the character after '-'
        }
        if (list.members.size() > kMaxClassMembers) return false;
      }
    }
    g_.lists.push_back(std::move(list));
    label(cur, kind, 0, static_cast<int32_t>(g_.lists.size() - 1));
    return true;
  }
};

}  // namespace

int32_t ParseExpressionText(std::string_view text, uint16_t accept, ExprGraph& graph) {
  Parser parser(text, graph);
  return parser.parseText(accept);
}

}  // namespace vorin::regex
