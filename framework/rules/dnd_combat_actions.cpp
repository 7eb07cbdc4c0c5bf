#include "framework/rules/dnd_combat_actions.h"

#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace {

// The rules texts follow the combat rules of the System Reference Document 5.1 by Wizards of the
// Coast LLC, available under the Creative Commons Attribution 4.0 International License, shortened
// to a sentence or a few paragraphs each.
struct CombatActionRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view description;
};

constexpr auto kCombatActionRows = std::to_array<CombatActionRow>({
#define DND_COMBAT_ACTIONS_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_combat_actions.def"
});

// Name order: ascending by display name, so "Use a …" comes before "Use an …".
std::vector<DnDCombatActions> actionsInNameOrder() {
  std::vector<DnDCombatActions> sorted = DnDCombatActions::allCases();
  std::stable_sort(sorted.begin(), sorted.end(), [](DnDCombatActions lhs, DnDCombatActions rhs) {
    return platform::foundation::nfcCompare(caseRow(kCombatActionRows, lhs).displayName,
                                            caseRow(kCombatActionRows, rhs).displayName) < 0;
  });
  return sorted;
}

} // namespace

const DnDCombatActions::Index& DnDCombatActions::caseIndex() {
  static const Index index(kCombatActionRows);
  return index;
}

std::string DnDCombatActions::name() const {
  return displayName();
}

std::string DnDCombatActions::description() const {
  return std::string(caseRow(kCombatActionRows, *this).description);
}

const std::vector<DnDCombatActions>& DnDCombatActions::constants::all() {
  return allCases();
}

std::optional<DnDCombatActions>
DnDCombatActions::actions::getCombatActionsFrom(const std::optional<std::string>& text) const {
  return firstMatch(allCases(), text, MatchRule::caseInsensitive,
                    [](DnDCombatActions action) { return action.name(); });
}

std::vector<std::string> DnDCombatActions::actions::names() const {
  std::vector<std::string> names;
  for (DnDCombatActions action : actionsInNameOrder())
    names.push_back(action.name());
  return names;
}

std::vector<std::string> DnDCombatActions::actions::descriptions() const {
  std::vector<std::string> descriptions;
  for (DnDCombatActions action : actionsInNameOrder())
    descriptions.push_back(action.description());
  return descriptions;
}

} // namespace quorin
