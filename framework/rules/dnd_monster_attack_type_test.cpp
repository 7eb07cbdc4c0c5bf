#include "framework/rules/dnd_monster_attack_type.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorin {
namespace {

using Kind = DnDMonsterAttackType;
using Kinds = std::vector<DnDMonsterAttackType>;

TEST(DnDMonsterAttackTypeTest, CasesRawValuesAndNames) {
  struct Row {
    DnDMonsterAttackType kind;
    std::string rawValue;
    std::string proper;
  };
  const std::vector<Row> rows{
      {Kind::melee, "melee", "Melee"},
      {Kind::ranged, "ranged", "Ranged"},
      {Kind::magic, "magic", "Magic"},
      {Kind::rangedSpell, "rangedSpell", "Ranged Spell"},
      {Kind::meleeSpell, "meleeSpell", "Melee Spell"},
      {Kind::meleeRangedSpell, "meleeRangedSpell", "Melee or Ranged Spell"},
      {Kind::either, "either", "Melee or Ranged"},
      {Kind::touch, "touch", "Touch"},
      {Kind::error, "error", "Error"},
  };
  Kinds declared;
  for (const auto& row : rows) {
    declared.push_back(row.kind);
    EXPECT_EQ(row.kind.rawValue(), row.rawValue);
    EXPECT_EQ(row.kind.proper(), row.proper);
    EXPECT_EQ(Kind::fromRawValue(row.rawValue), row.kind);
  }
  EXPECT_EQ(Kind::allCases(), declared);
}

TEST(DnDMonsterAttackTypeTest, RawValueIsExact) {
  for (const char* text : {"Melee", "melee ", "Melee or Ranged", "rangedspell", ""}) {
    EXPECT_EQ(Kind::fromRawValue(text), std::nullopt) << text;
  }
  EXPECT_EQ(Kind::fromRawValue("melee"), Kind::melee);
}

TEST(DnDMonsterAttackTypeTest, StandardListIsThePickerOrder) {
  const Kinds& standard = Kind::constants::standard();
  ASSERT_EQ(standard.size(), 6u);
  std::vector<std::string> names;
  for (DnDMonsterAttackType kind : standard)
    names.push_back(kind.proper());
  EXPECT_EQ(names, (std::vector<std::string>{"Melee", "Melee Spell", "Ranged", "Ranged Spell",
                                             "Melee or Ranged Spell", "Magic"}));
  for (DnDMonsterAttackType excluded : {Kind::either, Kind::touch, Kind::error}) {
    EXPECT_EQ(std::find(standard.begin(), standard.end(), excluded), standard.end()) << excluded.rawValue();
  }
}

TEST(DnDMonsterAttackTypeTest, ParserTrimsAndTriesNameThenRawValue) {
  struct ParseCase {
    std::optional<std::string> text;
    std::optional<DnDMonsterAttackType> expected;
  };
  const std::vector<ParseCase> cases{
      {"Melee or Ranged", Kind::either},
      {" MELEE OR RANGED SPELL ", Kind::meleeRangedSpell},
      {"rangedspell", Kind::rangedSpell},
      {"Ranged Spell", Kind::rangedSpell},
      {"meleeRangedSpell", Kind::meleeRangedSpell},
      {"either", Kind::either},
      {"  Touch ", Kind::touch},
      {"\n\tmelee\r\n", Kind::melee},
      {"error", Kind::error},
      {"MAGIC", Kind::magic},
      {"Melee Weapon", std::nullopt},
      {"weapon", std::nullopt},
      {"spell", std::nullopt},
      {"Melee  Spell", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Kind::actions().getAttackTypeFrom(c.text), c.expected) << c.text.value_or("<no text>");
  }
}

} // namespace
} // namespace quorin
