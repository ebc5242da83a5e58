// Compiling expression texts: expansion, parsing of each text, the joining of several texts into
// one graph, and the construction of the automaton.
#include "regex/graph.h"

namespace vorin::regex {

ProgramPtr CompileExpandedTexts(std::span<const std::string_view> texts) {
  if (texts.empty() || texts.size() > 0xFFFF) return nullptr;
  ExprGraph graph;
  int32_t head = -1;
  for (size_t k = 0; k < texts.size(); ++k) {
    int32_t first = ParseExpressionText(texts[k], static_cast<uint16_t>(k + 1), graph);
    if (first < 0) return nullptr;
    if (head < 0) {
      head = first;
      continue;
    }
    // Each further text is the second branch of a new head node: earlier texts are discovered
    // first, and every text keeps its own final node.
    int32_t o = graph.newNode();
    ExprNode& n = graph.nodes[o];
    n.kind = LabelKind::FreeEdge;
    n.second = true;
    n.next = head;
    n.alt = first;
    head = o;
  }
  return BuildProgram(graph, head, static_cast<int>(texts.size()));
}

ProgramPtr CompileExpressions(std::span<const std::string_view> texts, ExpansionSource* source) {
  std::vector<std::string> expanded(texts.size());
  std::vector<std::string_view> views(texts.size());
  for (size_t k = 0; k < texts.size(); ++k) {
    if (!ExpandExpressionText(texts[k], source, expanded[k])) return nullptr;
    views[k] = expanded[k];
  }
  return CompileExpandedTexts(views);
}

ProgramPtr CompileExpression(std::string_view text, ExpansionSource* source) {
  return CompileExpressions(std::span<const std::string_view>(&text, 1), source);
}

}  // namespace vorin::regex
