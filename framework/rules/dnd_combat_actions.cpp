#include "framework/rules/dnd_combat_actions.h"

#include "framework/rules/case_table.h"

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
  std::string_view raw;
  std::string_view name;
  std::string_view description;
};

constexpr std::array<CombatActionRow, 14> kRows{{
    {"attack", "Attack", "You make a melee or ranged weapon attack."},
    {"castSpell", "Cast a Spell",
     "You cast a cantrip or a spell of 1st level or higher; the spell's casting time tells whether it "
     "takes your action."},
    {"dash", "Dash",
     "You gain extra movement for the current turn equal to your speed, after applying any modifiers."},
    {"disengage", "Disengage", "Your movement doesn't provoke opportunity attacks for the rest of the turn."},
    {"dodge", "Dodge",
     "Until the start of your next turn, any attack roll made against you has disadvantage if you can see "
     "the attacker, and you make Dexterity saving throws with advantage.\r\n\r\n"
     "You lose this benefit if you are incapacitated or if your speed drops to 0."},
    {"help", "Help",
     "You aid another creature with a task: it gains advantage on the next ability check it makes for that "
     "task, provided that it makes the check before the start of your next turn.\r\n\r\n"
     "Alternatively, you distract a creature within 5 feet of you: if an ally attacks it before your next "
     "turn, the ally's first attack roll is made with advantage."},
    {"hide", "Hide",
     "You make a Dexterity (Stealth) check in an attempt to hide, so that you are unseen and unheard if you "
     "succeed."},
    {"ready", "Ready",
     "You wait for a particular circumstance and act on it with your reaction before the start of your "
     "next turn. First you decide:\r\n"
     "(a) what perceivable circumstance will trigger your reaction, and\r\n"
     "(b) the action you will take in response, or that you will move up to your speed.\r\n\r\n"
     "When you ready a spell, you cast it as normal but hold its energy, which you release with your "
     "reaction when the trigger occurs. To be readied, a spell must have a casting time of 1 action, and "
     "holding onto its magic requires concentration until you release it."},
    {"search", "Search",
     "You devote your attention to finding something, which may call for a Wisdom (Perception) or an "
     "Intelligence (Investigation) check."},
    {"magicItem", "Use a Magic Item", "You use a magic item that takes your action to activate."},
    {"object", "Use an Object", "You use an object other than a magic item that takes your action to use."},
    {"specialAbility", "Use a Special Ability",
     "You use a class feature or another special ability that takes your action."},
    {"grapple", "Grapple",
     "A grapple is a special melee attack made with the Attack action; if you can make several attacks "
     "with that action, the grapple replaces one of them.\r\n\r\n"
     "The target must be no more than one size larger than you and within your reach. Using at least one "
     "free hand, you make a Strength (Athletics) check contested by the target's Strength (Athletics) or "
     "Dexterity (Acrobatics) check; if you succeed, the target is grappled.\r\n\r\n"
     "Escaping a grapple: a grappled creature can use its action to escape by winning a Strength "
     "(Athletics) or Dexterity (Acrobatics) check contested by the grappler's Strength (Athletics) "
     "check.\r\n\r\n"
     "Moving a grappled creature: you can drag or carry the grappled creature with you, but your speed is "
     "halved unless the creature is two or more sizes smaller than you."},
    {"shove", "Shove",
     "A shove is a special melee attack made with the Attack action to knock a creature prone or push it "
     "away from you; if you can make several attacks with that action, the shove replaces one of "
     "them.\r\n\r\n"
     "The target must be no more than one size larger than you and within your reach. You make a Strength "
     "(Athletics) check contested by the target's Strength (Athletics) or Dexterity (Acrobatics) check; if "
     "you win, you either knock the target prone or push it 5 feet away from you."},
}};

static_assert(kRows.size() == DnDCombatActions::shove + 1, "one row per combat action");

const CombatActionRow& rowOf(DnDCombatActions action) {
  return kRows[action.value()];
}

// Name order: ascending by display name, so "Use a …" comes before "Use an …".
std::vector<DnDCombatActions> inNameOrder() {
  std::vector<DnDCombatActions> sorted = DnDCombatActions::allCases();
  std::stable_sort(sorted.begin(), sorted.end(), [](DnDCombatActions lhs, DnDCombatActions rhs) {
    return platform::foundation::nfcCompare(rowOf(lhs).name, rowOf(rhs).name) < 0;
  });
  return sorted;
}

} // namespace

std::string DnDCombatActions::rawValue() const {
  return std::string(rowOf(*this).raw);
}

std::optional<DnDCombatActions> DnDCombatActions::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDCombatActions>(raw);
}

const std::vector<DnDCombatActions>& DnDCombatActions::allCases() {
  static const std::vector<DnDCombatActions> cases = casesInDeclarationOrder<DnDCombatActions>(kRows.size());
  return cases;
}

std::string DnDCombatActions::name() const {
  return std::string(rowOf(*this).name);
}

std::string DnDCombatActions::description() const {
  return std::string(rowOf(*this).description);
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
  for (DnDCombatActions action : inNameOrder())
    names.push_back(action.name());
  return names;
}

std::vector<std::string> DnDCombatActions::actions::descriptions() const {
  std::vector<std::string> descriptions;
  for (DnDCombatActions action : inNameOrder())
    descriptions.push_back(action.description());
  return descriptions;
}

} // namespace quorin
