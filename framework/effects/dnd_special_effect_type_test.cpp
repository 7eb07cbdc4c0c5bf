#include "framework/effects/dnd_special_effect_type.h"

#include "framework/support/text_helpers.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace quorin {
namespace {

using Kind = DnDSpecialEffectType;

TEST(DnDSpecialEffectTypeTest, CasesKeepTheirStoredOrder) {
  const auto& all = Kind::allCases();
  ASSERT_EQ(all.size(), 37u);
  EXPECT_EQ(all.front(), Kind::flatBonus);
  EXPECT_EQ(all[4], Kind::jackOfAllTrades);
  EXPECT_EQ(all[24], Kind::toHit);
  EXPECT_EQ(all[30], Kind::speed);
  EXPECT_EQ(all.back(), Kind::expandedSpellList);
  for (Kind kind : all) {
    SCOPED_TRACE(kind.rawValue());
    EXPECT_EQ(Kind::fromRawValue(kind.rawValue()), kind);
    // Every display name but To-Hit is the raw value split into words.
    if (kind != Kind::toHit) {
      EXPECT_EQ(kind.proper(), readableFromKey(kind.rawValue()));
    }
  }
}

TEST(DnDSpecialEffectTypeTest, NamesAndShortLabels) {
  struct NameCase {
    Kind kind;
    std::string raw;
    std::string proper;
    std::string shortLabel;
  };
  const std::vector<NameCase> cases{
      {Kind::flatBonus, "flatBonus", "Flat Bonus", ""},
      {Kind::jackOfAllTrades, "jackOfAllTrades", "Jack Of All Trades", ""},
      {Kind::unarmoredBesidesShield, "unarmoredBesidesShield", "Unarmored Besides Shield", ""},
      {Kind::toHit, "toHit", "To-Hit", ""},
      {Kind::conditionImmunity, "conditionImmunity", "Condition Immunity", ""},
      {Kind::speed, "speed", "Speed", "SPD"},
      {Kind::swim, "swim", "Swim", "SWIM"},
      {Kind::fly, "fly", "Fly", "FLY"},
      {Kind::burrow, "burrow", "Burrow", "BUR"},
      {Kind::climb, "climb", "Climb", "CLI"},
      {Kind::hover, "hover", "Hover", "HOV"},
      {Kind::expandedSpellList, "expandedSpellList", "Expanded Spell List", ""},
  };
  for (const NameCase& example : cases) {
    SCOPED_TRACE(example.raw);
    EXPECT_EQ(example.kind.rawValue(), example.raw);
    EXPECT_EQ(example.kind.proper(), example.proper);
    EXPECT_EQ(example.kind.short_(), example.shortLabel);
  }
}

TEST(DnDSpecialEffectTypeTest, RawValuesAreExact) {
  EXPECT_EQ(Kind::fromRawValue("FlatBonus"), std::nullopt);
  EXPECT_EQ(Kind::fromRawValue("Flat Bonus"), std::nullopt);
  EXPECT_EQ(Kind::fromRawValue(""), std::nullopt);
}

TEST(DnDSpecialEffectTypeTest, TextParserIgnoresLetterCaseOnly) {
  struct ParseCase {
    std::optional<std::string> text;
    std::optional<Kind> kind;
  };
  const std::vector<ParseCase> cases{
      {"FLATBONUS", Kind::flatBonus},
      {"FlatBonus", Kind::flatBonus},
      {"Flat Bonus", Kind::flatBonus},
      {"To-Hit", Kind::toHit},
      {"to-hit", Kind::toHit},
      {"toHit", Kind::toHit},
      {"jack of all trades", Kind::jackOfAllTrades},
      {"EXPANDED SPELL LIST", Kind::expandedSpellList},
      {"to hit", std::nullopt},
      {" flatBonus", std::nullopt},
      {"FlatBonus ", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const ParseCase& example : cases) {
    SCOPED_TRACE(example.text.value_or("<none>"));
    EXPECT_EQ(Kind::actions().getSpecialEffectTypeFrom(example.text), example.kind);
  }
}

TEST(DnDSpecialEffectTypeTest, HashesByCase) {
  std::unordered_set<Kind> kinds(Kind::allCases().begin(), Kind::allCases().end());
  EXPECT_EQ(kinds.size(), 37u);
  kinds.insert(Kind::fly);
  EXPECT_EQ(kinds.size(), 37u);
}

} // namespace
} // namespace quorin
