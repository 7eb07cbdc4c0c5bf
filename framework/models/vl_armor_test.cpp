/*
 * Checks the two texts of an armour record with tables of flag and number combinations, including
 * ones that contradict each other. Each row builds a fresh record and sets only the fields that
 * the text under test reads, so the rest keep their defaults.
 */
#include "framework/models/vl_armor.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

constexpr const char* kStealth =
    "Stealth Disadvantage : This armor has disadvantage on stealth skill checks.";

// Sets the three fields that the property text depends on. The flag and the score are separate
// parameters so that a row can give one without the other.
VLArmor armor(bool stealth, bool strengthFlag, std::optional<std::int64_t> strength) {
  VLArmor record;
  record.proper = "Test Armor";
  record.hasStealthDisadvantage = stealth;
  record.hasStrengthRequirement = strengthFlag;
  record.strengthRequirement = strength;
  return record;
}

TEST(VLArmorTest, PropertyTextJoinsTheStealthAndStrengthSentences) {
  struct Case {
    bool stealth;
    bool strengthFlag;
    std::optional<std::int64_t> strength;
    std::string expected;
  };
  const std::string strength15 = "Strength Requirement : This armor requires 15 Strength to wield";
  // The fourth row is the one that needs the separator: the stealth sentence comes first, then two
  // line breaks, then the Strength sentence. In the sixth row the score is missing, so the stealth
  // sentence must stand alone with no line breaks after it.
  const Case cases[] = {
      {false, false, std::nullopt, "No properties"},
      {true, false, std::nullopt, kStealth},
      {false, true, 15, strength15},
      {true, true, 15, std::string(kStealth) + "\r\n\r\n" + strength15},
      // A requirement flag without a score says nothing.
      {false, true, std::nullopt, "No properties"},
      {true, true, std::nullopt, kStealth},
      // A score without the flag says nothing either.
      {false, false, 13, "No properties"},
  };
  for (const Case& test : cases) {
    // The -1 only fills the failure message when a row has no score; the record itself still gets
    // the absent value.
    EXPECT_EQ(armor(test.stealth, test.strengthFlag, test.strength).readableProperties(), test.expected)
        << test.stealth << test.strengthFlag << test.strength.value_or(-1);
  }
}

TEST(VLArmorTest, ArmorClassTextPrefersTheBaseOverTheBonus) {
  struct Case {
    std::optional<std::int64_t> base;
    std::optional<std::int64_t> bonus;
    bool dexBonus;
    bool dexLimit;
    std::string expected;
  };
  // Zero is a present bonus, so it gives "+0" and not "None". With 16 and 2 the base is found
  // first and the bonus is neither added nor shown. In the last row both Dexterity flags are set,
  // yet without a base they are never reached.
  const Case cases[] = {
      {14, std::nullopt, true, true, "14 + Dex Mod (Max +2)"},
      {11, std::nullopt, true, false, "11 + Dex Mod"},
      {18, std::nullopt, false, false, "18"},
      // The limit means nothing without the bonus.
      {18, std::nullopt, false, true, "18"},
      {std::nullopt, 2, false, false, "+2"},
      {std::nullopt, 0, false, false, "+0"},
      {std::nullopt, -1, false, false, "-1"},
      {16, 2, false, false, "16"},
      {std::nullopt, std::nullopt, true, true, "None"},
  };
  for (const Case& test : cases) {
    VLArmor record;
    record.baseAC = test.base;
    record.bonusAC = test.bonus;
    record.hasDexModBonus = test.dexBonus;
    record.hasDexModLimit = test.dexLimit;
    EXPECT_EQ(record.armorClassString(), test.expected);
  }
}

} // namespace
} // namespace quorin
