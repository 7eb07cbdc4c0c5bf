/*
 * Covers the nine attack kinds: declaration order and texts, the exact raw value lookup, the list
 * offered for choice and the lenient parser. Declaration order and choice order differ, so each is
 * pinned by a test of its own.
 */
#include "framework/rules/dnd_monster_attack_type.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorin {
namespace {

using AttackKind = DnDMonsterAttackType;
using Kinds = std::vector<DnDMonsterAttackType>;

TEST(DnDMonsterAttackTypeTest, CasesRawValuesAndNames) {
  struct Row {
    DnDMonsterAttackType kind;
    std::string rawValue;
    std::string proper;
  };
  // The order of the rows matters too: the kinds are collected from them and compared with
  // allCases() after the loop.
  const std::vector<Row> rows{
      {AttackKind::melee, "melee", "Melee"},
      {AttackKind::ranged, "ranged", "Ranged"},
      {AttackKind::magic, "magic", "Magic"},
      {AttackKind::rangedSpell, "rangedSpell", "Ranged Spell"},
      {AttackKind::meleeSpell, "meleeSpell", "Melee Spell"},
      {AttackKind::meleeRangedSpell, "meleeRangedSpell", "Melee or Ranged Spell"},
      {AttackKind::either, "either", "Melee or Ranged"},
      {AttackKind::touch, "touch", "Touch"},
      {AttackKind::error, "error", "Error"},
  };
  Kinds declared;
  for (const auto& row : rows) {
    declared.push_back(row.kind);
    EXPECT_EQ(row.kind.rawValue(), row.rawValue);
    EXPECT_EQ(row.kind.proper(), row.proper);
    EXPECT_EQ(AttackKind::fromRawValue(row.rawValue), row.kind);
  }
  EXPECT_EQ(AttackKind::allCases(), declared);
}

TEST(DnDMonsterAttackTypeTest, RawValueIsExact) {
  // "Melee or Ranged" is the display name of either and so no raw value; the others differ from
  // one by letter case, a blank or being empty.
  for (const char* text : {"Melee", "melee ", "Melee or Ranged", "rangedspell", ""}) {
    EXPECT_EQ(AttackKind::fromRawValue(text), std::nullopt) << text;
  }
  EXPECT_EQ(AttackKind::fromRawValue("melee"), AttackKind::melee);
}

TEST(DnDMonsterAttackTypeTest, StandardListIsThePickerOrder) {
  const Kinds& standard = AttackKind::constants::standard();
  ASSERT_EQ(standard.size(), 6u);
  std::vector<std::string> names;
  for (DnDMonsterAttackType kind : standard)
    names.push_back(kind.proper());
  // Names are compared instead of kinds, so a failure prints readable text. Each spell variant
  // follows its plain kind here, unlike in the declaration order.
  EXPECT_EQ(names, (std::vector<std::string>{"Melee", "Melee Spell", "Ranged", "Ranged Spell",
                                             "Melee or Ranged Spell", "Magic"}));
  // These three exist as cases and can be parsed, but are not offered for choice.
  for (DnDMonsterAttackType excluded : {AttackKind::either, AttackKind::touch, AttackKind::error}) {
    EXPECT_EQ(std::find(standard.begin(), standard.end(), excluded), standard.end()) << excluded.rawValue();
  }
}

TEST(DnDMonsterAttackTypeTest, ParserTrimsAndTriesNameThenRawValue) {
  struct ParseCase {
    std::optional<std::string> text;
    std::optional<DnDMonsterAttackType> expected;
  };
  // Tabs and line breaks around the text are trimmed like blanks, but the two blanks inside "Melee
  // Spell" stop it from matching. A longer or shorter phrase such as "Melee Weapon" or "spell" is
  // not matched by its parts.
  const std::vector<ParseCase> cases{
      {"Melee or Ranged", AttackKind::either},
      {" MELEE OR RANGED SPELL ", AttackKind::meleeRangedSpell},
      {"rangedspell", AttackKind::rangedSpell},
      {"Ranged Spell", AttackKind::rangedSpell},
      {"meleeRangedSpell", AttackKind::meleeRangedSpell},
      {"either", AttackKind::either},
      {"  Touch ", AttackKind::touch},
      {"\n\tmelee\r\n", AttackKind::melee},
      {"error", AttackKind::error},
      {"MAGIC", AttackKind::magic},
      {"Melee Weapon", std::nullopt},
      {"weapon", std::nullopt},
      {"spell", std::nullopt},
      {"Melee  Spell", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // The placeholder lets a failure message tell a missing text from an empty one.
    EXPECT_EQ(AttackKind::actions().getAttackTypeFrom(c.text), c.expected) << c.text.value_or("<no text>");
  }
}

} // namespace
} // namespace quorin
