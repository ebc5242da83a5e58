// The expression graph built by the parser and read by the subset construction (internal to the
// engine): one node per position, with a labelled or free first edge and an optional free second.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "regex/program.h"

namespace vorin::regex {

struct ExprNode {
  uint16_t accept = 0;  // text number on the final node of a text
  LabelKind kind = LabelKind::None;
  bool second = false;   // a second, free edge to `alt`
  bool endMark = false;  // the node follows a match-end marker
  uint8_t ch = 0;
  int32_t members = -1;  // into ExprGraph::lists
  int32_t next = -1;
  int32_t alt = -1;
};

// Node identity is the index; copies made for '*', '+' and '?' get fresh indices.
struct ExprGraph {
  std::vector<ExprNode> nodes;
  std::vector<MemberList> lists;

  int32_t newNode() {
    nodes.emplace_back();
    return static_cast<int32_t>(nodes.size() - 1);
  }
};

// Parses one expanded text as text number `accept`; returns its first node, or -1 when the text
// does not compile.
int32_t ParseExpressionText(std::string_view text, uint16_t accept, ExprGraph& graph);

// Subset construction: the automaton of the graph whose first node is `start`; null when it
// would have too many states.
ProgramPtr BuildProgram(const ExprGraph& graph, int32_t start, int textCount);

}  // namespace vorin::regex
