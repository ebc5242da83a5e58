// The program's rule lists: ordinary rules (patterns, ranges, pattern-less actions, GROUP runs)
// in program order, and the BEGIN, END, INITIAL, FINAL and NOMATCH action lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vorin::compiler {
struct Expr;
struct Stmt;
}  // namespace vorin::compiler

namespace vorin::frontend {

// A closed run of GROUP rules: one combined automaton at run time, one action per member.
struct GroupEntry {
  int memberCount = 0;
  std::vector<std::string> texts;  // member expressions as written between the slashes
  // Member actions; null where a member has none of its own (it runs the next member's).
  std::vector<const compiler::Stmt*> actions;
};

struct RuleEntry {
  const compiler::Expr* startPattern = nullptr;  // null for a pattern-less rule or a group
  int32_t startLine = 0;
  const compiler::Expr* stopPattern = nullptr;  // a range's second pattern
  int32_t stopLine = 0;
  bool inRange = false;         // run-time state of a range
  GroupEntry* group = nullptr;  // owned by RuleLists::groups
  const compiler::Stmt* action = nullptr;
};

// The GROUP members read so far that no other rule has closed yet; it survives from one source
// to the next.
struct PendingGroup {
  std::vector<std::string> texts;
  std::vector<const compiler::Stmt*> actions;
  int memberCount() const { return static_cast<int>(texts.size()); }
};

struct RuleLists {
  std::vector<RuleEntry> ruleList;
  std::vector<std::unique_ptr<GroupEntry>> groups;
  std::vector<const compiler::Stmt*> beginList, endList, initialList, finalList, nomatchList;

  RuleEntry* current() { return ruleList.empty() ? nullptr : &ruleList.back(); }
  RuleEntry& append() { return ruleList.emplace_back(); }
  // Turns the pending members into one group rule; a last member without action gets
  // `defaultAction`.
  void closeGroup(PendingGroup& pending, const compiler::Stmt* defaultAction);
};

}  // namespace vorin::frontend
