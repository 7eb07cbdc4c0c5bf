/*
 * Checks the combat action table against expectations written out by hand: declaration order, raw
 * values, display names, paragraph counts, lookup by display name and the lists in name order.
 * Because the expected rows are literals, a change to the table has to be repeated here. The later
 * tests lean on the lookup and the descriptions to show that the parallel lists line up.
 */
#include "framework/rules/dnd_combat_actions.h"

#include "platform/foundation/text.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using CombatAction = DnDCombatActions;

TEST(DnDCombatActionsTest, DeclarationOrderRawValuesNamesAndParagraphCounts) {
  struct Row {
    std::string raw;
    std::string name;
    std::size_t paragraphs;
  };
  const std::vector<Row> rows{
      {"attack", "Attack", 1},
      {"castSpell", "Cast a Spell", 1},
      {"dash", "Dash", 1},
      {"disengage", "Disengage", 1},
      {"dodge", "Dodge", 2},
      {"help", "Help", 2},
      {"hide", "Hide", 1},
      {"ready", "Ready", 2},
      {"search", "Search", 1},
      {"magicItem", "Use a Magic Item", 1},
      {"object", "Use an Object", 1},
      {"specialAbility", "Use a Special Ability", 1},
      {"grapple", "Grapple", 4},
      {"shove", "Shove", 2},
  };
  // The size check is fatal because the loop below uses one position for both lists; with fewer
  // actions than rows it would read past the end.
  ASSERT_EQ(CombatAction::allCases().size(), rows.size());
  EXPECT_EQ(CombatAction::constants::all(), CombatAction::allCases());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const Row& row = rows[position];
    const DnDCombatActions action = CombatAction::allCases()[position];
    EXPECT_EQ(action.rawValue(), row.raw);
    EXPECT_EQ(action.name(), row.name);
    EXPECT_EQ(CombatAction::fromRawValue(row.raw), action);
    // Splitting at n blank lines gives n + 1 pieces, so the 4 expected for Grapple means three
    // "\r\n\r\n" separators in its text.
    EXPECT_EQ(platform::foundation::split(action.description(), "\r\n\r\n").size(), row.paragraphs)
        << row.raw;
  }
  EXPECT_EQ(DnDCombatActions(CombatAction::attack).description(),
            "You make a melee or ranged weapon attack.");
  // Raw value lookup respects letter case: "attack" is the raw value, while "Attack" is the
  // display name and finds nothing.
  EXPECT_EQ(CombatAction::fromRawValue("Attack"), std::nullopt);
}

TEST(DnDCombatActionsTest, ReadyPutsEachLetteredItemOnALineOfItsOwn) {
  const std::vector<std::string> paragraphs =
      platform::foundation::split(DnDCombatActions(CombatAction::ready).description(), "\r\n\r\n");
  ASSERT_EQ(paragraphs.size(), 2u);
  const std::vector<std::string> lines = platform::foundation::split(paragraphs[0], "\r\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[1].starts_with("(a) "));
  EXPECT_TRUE(lines[2].starts_with("(b) "));
}

TEST(DnDCombatActionsTest, GetCombatActionsFromAcceptsDisplayNamesInAnyCase) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDCombatActions> expected;
  };
  // "grapple" is found because it equals the display name apart from case, whereas "object" fails
  // because that action is displayed as "Use an Object".
  const std::vector<Case> cases{
      {"cast a spell", CombatAction::castSpell},
      {"CAST A SPELL", CombatAction::castSpell},
      {"Cast a Spell", CombatAction::castSpell},
      {"DASH", CombatAction::dash},
      {"use an object", CombatAction::object},
      {"Use A Magic Item", CombatAction::magicItem},
      {"grapple", CombatAction::grapple},
      {"castSpell", std::nullopt},
      {"magicItem", std::nullopt},
      {"object", std::nullopt},
      {"specialAbility", std::nullopt},
      {" Dash", std::nullopt},
      {"Dash ", std::nullopt},
      {"Cast Spell", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(CombatAction::actions().getCombatActionsFrom(test.text), test.expected)
        << test.text.value_or("<none>");
  }
}

TEST(DnDCombatActionsTest, NamesAndDescriptionsFollowTheNameOrder) {
  const std::vector<std::string> names = CombatAction::actions().names();
  // After the shared "Use a", a space sorts before "n", so "Use a Special Ability" precedes "Use
  // an Object", the reverse of their declaration order.
  EXPECT_EQ(names, (std::vector<std::string>{"Attack", "Cast a Spell", "Dash", "Disengage", "Dodge",
                                             "Grapple", "Help", "Hide", "Ready", "Search", "Shove",
                                             "Use a Magic Item", "Use a Special Ability", "Use an Object"}));
  const std::vector<std::string> descriptions = CombatAction::actions().descriptions();
  ASSERT_EQ(descriptions.size(), 14u);
  EXPECT_EQ(descriptions.front(), DnDCombatActions(CombatAction::attack).description());
  for (std::size_t position = 0; position < names.size(); ++position) {
    // Looking each name up again and comparing texts proves that position i of both lists belongs
    // to the same action.
    EXPECT_EQ(descriptions[position],
              CombatAction::actions().getCombatActionsFrom(names[position])->description())
        << names[position];
  }
}

} // namespace
} // namespace quorin
