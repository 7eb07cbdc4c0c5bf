/*
 * Pins down how armor class effects are built, worded, validated and evaluated. Two small builders
 * supply the common effects, and the wording and clash tests run tables of cases whose labels show
 * up in failure output. The expected sentences are compared in full, so a change to wording,
 * spacing or order in the effect's text must be made here too. The last test works through setters
 * and arithmetic with one fixed list of ability modifiers.
 */
#include "framework/effects/vlse_armor_class.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using ArmorClass = std::shared_ptr<VLSEArmorClass>;
using Kind = DnDSpecialEffectType;

constexpr std::string_view kArmorCircumstances =
    " (if special circumstances specified in the feature description are met)";

// Base 10 with two abilities at 1.0 each; the level is the one thing tests vary, since it decides
// both the text suffix and the clash rule.
ArmorClass barbarian(std::optional<std::int64_t> level = std::nullopt) {
  return VLSEArmorClass::base(10, {DnDStats::dexterity, DnDStats::constitution}, {1.0, 1.0}, level, false,
                              std::nullopt);
}

// A bare bonus of 1 without abilities, which keeps the expected texts and clash cases free of
// other terms.
ArmorClass flat(std::optional<std::int64_t> level) {
  return VLSEArmorClass::bonus(1, {}, {}, level, false, std::nullopt);
}

TEST(VLSEArmorClassTest, InitialisersStoreTheirValues) {
  const ArmorClass defense = VLSEArmorClass::bonus(1, {DnDStats::wisdom}, {}, 2, true, "with a shield");
  EXPECT_EQ(defense->type, Kind::flatBonus);
  EXPECT_EQ(defense->i1, 1);
  // The lists are kept as given, counts unchecked.
  EXPECT_EQ(defense->stats, std::vector<DnDStats>{DnDStats::wisdom});
  EXPECT_TRUE(defense->m1Arr.empty());
  EXPECT_EQ(defense->level, 2);
  EXPECT_TRUE(defense->hasSpecialCircumstances);
  EXPECT_EQ(defense->specialCircumstancesNote, "with a shield");
  EXPECT_EQ(barbarian()->type, Kind::unarmoredDefense);

  // Built directly, the effect has no base at all, which is distinct from a base of 0; the
  // factories are what fill it in.
  const VLSEArmorClass plain(Kind::unarmoredDefense);
  EXPECT_EQ(plain.i1, std::nullopt);
  EXPECT_FALSE(plain.b6);
  EXPECT_FALSE(plain.hasSpecialCircumstances);
  EXPECT_EQ(plain.level, std::nullopt);
}

TEST(VLSEArmorClassTest, ReadableTexts) {
  struct TextCase {
    std::string what;
    ArmorClass effect;
    std::string text;
  };
  // The rows cover both sentences, with and without a level, plus the error text for a foreign
  // kind.
  const std::vector<TextCase> cases{
      {"barbarian", barbarian(),
       "When unarmored, you will have a base armor class of 10 + DEX Mod + CON Mod"},
      {"monk at level 1",
       VLSEArmorClass::base(10, {DnDStats::dexterity, DnDStats::wisdom}, {1.0, 1.0}, 1, false, std::nullopt),
       "When unarmored, you will have a base armor class of 10 + DEX Mod + WIS Mod @ level 1"},
      {"flat bonus at level 2 with circumstances", VLSEArmorClass::bonus(1, {}, {}, 2, true, std::nullopt),
       "This special effect will grant you a bonus armor class value of 1 @ level 2" +
           std::string(kArmorCircumstances)},
      {"proficiency term and rounding",
       [] {
         // The factories take neither a proficiency term nor a rounding flag, so the effect is
         // finished through setters inside a lambda that is called on the spot.
         auto effect = flat(std::nullopt);
         effect->setProficiencyBonus(true, 0.5);
         effect->setShouldRoundUp(true);
         return effect;
       }(),
       "This special effect will grant you a bonus armor class value of 1 + 0.5X PROF. BONUS (round up)"},
      {"not an armor class kind", std::make_shared<VLSEArmorClass>(Kind::abilityScore),
       "error - readable armor class special effect"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->readable(), example.text);
  }
}

TEST(VLSEArmorClassTest, OnlyArmorClassKindsAreValid) {
  EXPECT_EQ(barbarian()->isValid(), (VLSEValidity{true, std::nullopt}));
  EXPECT_EQ(flat(1)->isValid(), (VLSEValidity{true, std::nullopt}));
  // The constructor accepts a foreign kind without complaint; it is `isValid` that turns it down.
  EXPECT_EQ(VLSEArmorClass(Kind::abilityScore).isValid(),
            (VLSEValidity{false, "error - invalid armor class type"}));
}

TEST(VLSEArmorClassTest, OnePerKindOrPerKindAndLevel) {
  const std::string withoutLevel =
      "You already have a special effect of that type. Try adjusting the one you have.";
  const std::string atLevel =
      "You already have a special effect of that type and level. Try adjusting the one you have.";
  struct CheckCase {
    std::string what;
    ArmorClass effect;
    std::vector<ArmorClass> others;
    VLSEValidity result;
  };
  const VLSEValidity accepted{true, std::nullopt};
  // Rows one and two are the same pair of conditions seen from either side: the effect without a
  // level is refused, the one at 5 is accepted. In the third, the match comes after a non-matching
  // level 3, so the search must go past the first entry. The fourth also holds a null pointer,
  // which must be skipped.
  const std::vector<CheckCase> cases{
      {"flat without a level beside a levelled flat", flat(std::nullopt), {flat(4)}, {false, withoutLevel}},
      {"flat at 5 beside flat without a level", flat(5), {flat(std::nullopt)}, accepted},
      {"flat at 5 beside flat at 5", flat(5), {flat(3), flat(5)}, {false, atLevel}},
      {"unarmored defense beside flat bonuses",
       barbarian(),
       {flat(std::nullopt), flat(1), nullptr},
       accepted},
      {"unarmored defense beside another", barbarian(), {barbarian(3)}, {false, withoutLevel}},
  };
  for (const CheckCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->isValidWith(example.others), example.result);
  }

  // Capturing starts only after the table has run, because its rows without a level log the same
  // message. Of the two calls that follow, just the one without a level may add a line.
  platform::foundation::LogCapture console;
  (void)flat(std::nullopt)->isValidWith({});
  (void)flat(2)->isValidWith({});
  EXPECT_EQ(console.lines(), std::vector<std::string>{"unleveled, can't have one of the same type"});
}

TEST(VLSEArmorClassTest, SettersAndEvaluation) {
  VLSEArmorClass effect(Kind::flatBonus);
  // A term that is switched off must not keep the multiplier passed along with it.
  effect.setProficiencyBonus(false, 2.0);
  EXPECT_FALSE(effect.b6);
  EXPECT_EQ(effect.d6, std::nullopt);
  // A negative minimum is not stored, so the result stays without a lower limit.
  effect.setMinimum(-2);
  EXPECT_EQ(effect.i4, std::nullopt);
  effect.setClassLevel(true, 0.5);
  // With no multiplier given, the character level counts in full, which is why 7 goes into the
  // sums below unchanged.
  effect.setCharacterLevel(true, std::nullopt);
  EXPECT_EQ(effect.d3, 0.5);
  EXPECT_TRUE(effect.b2);

  // Dexterity reads the second entry, 3, and constitution the third, 2.
  const std::vector<std::int64_t> modifiers{0, 3, 2, 0, 1, 0};
  // 10 + 3 + 2 = 15. The proficiency bonus of 3 is passed in but stays out of the sum, because
  // that term was never switched on.
  EXPECT_EQ(barbarian()->flatBonusUsing(5, 5, modifiers, 3), 15);
  // Draconic resilience: 13 + DEX Mod.
  EXPECT_EQ(VLSEArmorClass::base(13, {DnDStats::dexterity}, {1.0}, std::nullopt, false, std::nullopt)
                ->flatBonusUsing(1, 1, modifiers, 2),
            16);
  // Class level 5 at 0.5 rounds down, then the character level is added.
  EXPECT_EQ(effect.flatBonusUsing(7, 5, std::nullopt, std::nullopt), 9);
  // Now 5 x 0.5 = 2.5 goes up to 3, and 3 + 7 gives 10.
  effect.setShouldRoundUp(true);
  EXPECT_EQ(effect.flatBonusUsing(7, 5, std::nullopt, std::nullopt), 10);

  // The initialisers store the lists unchecked: fewer multipliers than abilities must still evaluate.
  const ArmorClass lopsided = VLSEArmorClass::base(10, {DnDStats::dexterity, DnDStats::wisdom}, {1.0},
                                                   std::nullopt, false, std::nullopt);
  // Only completion is checked here; the values are thrown away, so no particular result is
  // promised for lists of unequal length.
  EXPECT_NO_FATAL_FAILURE((void)lopsided->flatBonusUsing(1, 1, modifiers, 2));
  EXPECT_NO_FATAL_FAILURE((void)lopsided->readable());
}

} // namespace
} // namespace quorin
