// A readable listing of an automaton: its states in creation order, each with its accept number,
// its end mark and its transitions in priority order.
#include <cstdio>

#include "regex/program.h"

namespace vorin::regex {

namespace {

// Printable ASCII is copied as it is, while space, control bytes and bytes from 0x7F up become a
// two-digit hex escape. The backslash is escaped too, as \x5c, so one in the output always starts
// an escape.
void AppendChar(std::string& out, unsigned char c) {
  if (c >= 0x21 && c < 0x7F && c != '\\') {
    out.push_back(static_cast<char>(c));
  } else {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", c);
    out += buf;
  }
}

}  // namespace

std::string DescribeProgram(const RegexProgram& p) {
  std::string out;
  char buf[64];
  for (size_t s = 0; s < p.states.size(); ++s) {
    const RegexState& st = p.states[s];
    // The listing numbers states from 1, and targets below get the same shift, so index 0 prints
    // as 1 and is reached by "->1".
    std::snprintf(buf, sizeof buf, "%zu", s + 1);
    out += buf;
    // Accept number 0 marks a state that accepts nothing, so it is left out.
    if (st.accept) {
      std::snprintf(buf, sizeof buf, " accept %u", static_cast<unsigned>(st.accept));
      out += buf;
    }
    if (st.endMark) out += " endmark";
    out += ":";
    for (const RegexTransition& t : p.transitionsOf(static_cast<uint32_t>(s))) {
      out += " ";
      switch (t.kind) {
        case LabelKind::Literal:
          out += "'";
          AppendChar(out, t.ch);
          out += "'";
          break;
        // The three class kinds differ only in their opening bracket. Members print one by one
        // with ranges already spread out, so [^a-c] is listed as [^abc].
        case LabelKind::Class:
        case LabelKind::NegClass:
        case LabelKind::PairClass:
          out += t.kind == LabelKind::Class ? "[" : t.kind == LabelKind::NegClass ? "[^" : "[#";
          for (char c : p.memberLists[t.members].members)
            AppendChar(out, static_cast<unsigned char>(c));
          out += "]";
          break;
        case LabelKind::AnyChar:
          out += ".";
          break;
        case LabelKind::StartAnchor:
          out += "^";
          break;
        case LabelKind::EndAnchor:
          out += "$";
          break;
        default:
          out += "?";
          break;
      }
      std::snprintf(buf, sizeof buf, "->%u", t.target + 1);
      out += buf;
    }
    out += "\n";
  }
  return out;
}

}  // namespace vorin::regex
