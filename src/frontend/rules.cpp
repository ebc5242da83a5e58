// Closing a run of GROUP rules into one rule entry.
#include "frontend/rules.h"

namespace vorin::frontend {

void RuleLists::closeGroup(PendingGroup& pending, const compiler::Stmt* defaultAction) {
  auto group = std::make_unique<GroupEntry>();
  group->memberCount = pending.memberCount();
  group->texts = std::move(pending.texts);
  group->actions = std::move(pending.actions);
  // Every member has a slot, with or without its own action.
  group->actions.resize(group->texts.size(), nullptr);
  if (!group->actions.empty() && group->actions.back() == nullptr) {
    group->actions.back() = defaultAction;
  }
  pending.texts.clear();
  pending.actions.clear();
  RuleEntry& rule = append();
  rule.group = group.get();
  groups.push_back(std::move(group));
}

}  // namespace vorin::frontend
