// Regular-expression constants, the dynamic-text cache and the cell-to-automaton conversion.
#include "regex/constant_table.h"

namespace vorin::regex {

ProgramHandle DynamicRegexCache::get(std::string_view expanded) {
  auto it = entries_.find(expanded);
  if (it != entries_.end()) {
    // Splicing moves the list node without copying it, so the stored iterator and the map key that
    // views its string both stay valid.
    order_.splice(order_.begin(), order_, it->second.position);
    return it->second.program;
  }
  std::string_view views[] = {expanded};
  ProgramPtr compiled = CompileExpandedTexts(views);
  if (!compiled) return nullptr;
  ProgramHandle handle(std::move(compiled));
  // With no capacity nothing is stored; going on would call back() on an empty list.
  if (capacity_ == 0) return handle;
  if (entries_.size() >= capacity_) {
    // The map entry goes first, because its key views the string that pop_back destroys.
    entries_.erase(std::string_view(order_.back()));
    order_.pop_back();
  }
  order_.emplace_front(expanded);
  // The key must view the list's own copy, since the caller's `expanded` may not outlive the call.
  entries_.emplace(std::string_view(order_.front()), Entry{handle, order_.begin()});
  return handle;
}

void DynamicRegexCache::clear() {
  // Entries go before the strings that their keys view.
  entries_.clear();
  order_.clear();
}

int RegexConstantTable::add(std::string_view source) {
  auto it = index_.find(source);
  // Known texts are looked up before the limit is tested, so a full table still returns their
  // indices.
  if (it != index_.end()) return it->second;
  if (sources.size() >= kMaxConstants) return -1;
  // The limit keeps the largest index at 65535, so the cast loses nothing.
  uint16_t index = static_cast<uint16_t>(sources.size());
  sources.push_back(storage_.make(source));
  programs_.emplace_back();
  index_.emplace(sources.back().view(), index);
  return index;
}

ProgramHandle RegexConstantTable::program(uint16_t index, ExpansionSource* source) {
  if (index >= sources.size()) return nullptr;
  // `sources` is public and can grow without add(), so the automata are brought level with it
  // before indexing.
  if (programs_.size() < sources.size()) programs_.resize(sources.size());
  ProgramHandle& p = programs_[index];
  if (!p) {
    std::string_view text = sources[index].view();
    if (text.empty()) return nullptr;
    // A failed compilation leaves the slot null, so the next use tries again.
    p = CompileExpression(text, source);
  }
  return p;
}

ProgramHandle CompileDynamicText(std::string_view text, RegexConstantTable& table,
                                 ExpansionSource* source) {
  // The limit applies to the text before expansion.
  if (text.empty() || text.size() > kExpressionLimit) return nullptr;
  // Without a brace nothing can expand: the text is its own key (no copy).
  if (text.find('{') == std::string_view::npos) return table.dynamicCache().get(text);
  std::string expanded;
  if (!ExpandExpressionText(text, source, expanded)) return nullptr;
  // The key is the expanded text, so a changed variable value leads to another entry, not a stale
  // automaton.
  return table.dynamicCache().get(expanded);
}

ProgramHandle CompileCellExpression(const values::ValueCell& cell, const values::ConvertEnv& env,
                                    RegexConstantTable& table, ExpansionSource* source) {
  if (cell.kind == values::ValueKind::Regex) return table.program(cell.value.re, source);
  if (cell.kind == values::ValueKind::String) {
    return CompileDynamicText(cell.textView(), table, source);
  }
  std::string text = values::CellRegexText(cell, env);
  return CompileDynamicText(text, table, source);
}

}  // namespace vorin::regex
