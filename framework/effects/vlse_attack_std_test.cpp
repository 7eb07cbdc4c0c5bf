/*
 * Pins down how an attack effect is built, worded, validated and evaluated. An effect gets its
 * kind and level when it is made, setters then fill in formula and weapons, and the result goes to
 * `readable`, the validity checks or `attackConstantsUsing`. Sentences are compared in full, so a
 * change of wording, order or spacing in the effect shows up here.
 */
#include "framework/effects/vlse_attack_std.h"

#include "platform/foundation/random_source.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorin {
namespace {

using Attack = std::shared_ptr<VLSEAttackSTD>;

// The expected text below lists the groups in this same order. No complexity appears with both
// ranges, so nothing is merged into an "All ..." name.
const std::vector<VLWeaponCombination> kRangedGroups{{DnDWeaponComplexity::firearm, DnDWeaponRange::ranged},
                                                     {DnDWeaponComplexity::martial, DnDWeaponRange::ranged},
                                                     {DnDWeaponComplexity::simple, DnDWeaponRange::ranged}};
const std::string kRangedGroupsText = "Firearm Ranged Weapons, Martial Ranged Weapons, Simple Ranged Weapons";

// Applies `setUp` before returning, so a table row can build its effect in one expression. Calling
// an empty `std::function` throws, so pass `[](auto&) {}` when there is nothing to set.
Attack toHit(std::optional<std::int64_t> level, const std::function<void(VLSEAttackSTD&)>& setUp) {
  auto made = VLSEAttackSTD::toHitLevel(level);
  setUp(*made);
  return made;
}

// Expected texts take the wording from this roll's own `readable`, which keeps the dice notation
// out of these tests.
std::shared_ptr<VLDiceRoll> attackD6Fire() {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(1, 6), DnDDamageTypes::fire, std::nullopt);
}

TEST(VLSEAttackSTDTest, InitialisersSetKindAndLevel) {
  const Attack hit = VLSEAttackSTD::toHitLevel(3);
  EXPECT_EQ(hit->type, DnDSpecialEffectType::toHit);
  EXPECT_EQ(hit->level, 3);
  EXPECT_FALSE(hit->doesReplaceDamage);
  // A fresh effect has no base at all, which is not the same as a base of 0.
  EXPECT_EQ(hit->i1, std::nullopt);
  EXPECT_TRUE(hit->weaponCombinations.empty());
  EXPECT_TRUE(hit->equipment.empty());
  const Attack damage = VLSEAttackSTD::damageLevel(std::nullopt);
  EXPECT_EQ(damage->type, DnDSpecialEffectType::damage);
  EXPECT_EQ(damage->level, std::nullopt);
}

TEST(VLSEAttackSTDTest, ReadableTexts) {
  struct TextCase {
    std::string what;
    Attack effect;
    std::string text;
  };
  // The last three rows are refusals: `readable` then returns the message itself in place of a
  // sentence.
  const std::vector<TextCase> cases{
      {"archery at level 3",
       toHit(3,
             [](auto& a) {
               a.setBase(2, std::nullopt);
               a.setWeaponCombinations(kRangedGroups);
             }),
       "This special effect grants you a To-Hit bonus of 2 @ level 3 with the following weapon group(s) : " +
           kRangedGroupsText},
      {"groups and items",
       toHit(std::nullopt,
             [](auto& a) {
               a.setBase(1, std::nullopt);
               // Simple melee and simple ranged together cover the whole complexity, so they read
               // as "All Simple Weapons". Groups combined with items switch the wording to "the
               // following equipment", groups first.
               a.setWeaponCombinations({{DnDWeaponComplexity::simple, DnDWeaponRange::melee},
                                        {DnDWeaponComplexity::simple, DnDWeaponRange::ranged}});
               a.setEquipment({DnDEquipment::longsword, DnDEquipment::rapier});
             }),
       "This special effect grants you a To-Hit bonus of 1 with the following equipment : All Simple "
       "Weapons, "
       "Longsword, Rapier"},
      {"items only, damage with dice and proficiency",
       [] {
         auto attack = VLSEAttackSTD::damageLevel(std::nullopt);
         // With no base set, the bonus opens with the proficiency term instead of a leading 0.
         attack->setProficiencyBonus(true, std::nullopt);
         attack->addSingle(attackD6Fire());
         attack->setEquipment({DnDEquipment::handCrossbow});
         return attack;
       }(),
       "This special effect grants you a Damage bonus of PROF. BONUS + " + attackD6Fire()->readable() +
           " with all the following weapons : Hand Crossbow"},
      {"replacing damage names the first item last",
       [] {
         auto attack = VLSEAttackSTD::damageLevel(5);
         attack->setDoesReplaceDamage(true);
         attack->setModifiers({DnDStats::dexterity}, {1.0});
         // Shortsword is named because it comes first; Longsword and the ranged groups leave no
         // trace in the text.
         attack->setEquipment({DnDEquipment::shortsword, DnDEquipment::longsword});
         attack->setWeaponCombinations(kRangedGroups);
         return attack;
       }(),
       "This special effect replaces the damage of Shortsword with DEX Mod @ level 5"},
      {"replacing damage without a weapon",
       toHit(2,
             [](auto& a) {
               a.setDoesReplaceDamage(true);
               // Groups do not stand in for a weapon here, since a replacement has to name one
               // equipment entry.
               a.setWeaponCombinations(kRangedGroups);
             }),
       "❌ Please select a weapon to replace the damage of."},
      {"nothing chosen", toHit(2, [](auto& a) { a.setBase(2, std::nullopt); }),
       "❌ Please select some weapon categories or some equipment."},
      {"no kind",
       toHit(std::nullopt,
             [](auto& a) {
               a.type = std::nullopt;
               a.setEquipment({DnDEquipment::rapier});
             }),
       "❌ No VLSEAttack type"},
  };
  for (const TextCase& example : cases) {
    // Every row fails at the same EXPECT line, so the trace is what identifies the row.
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->readable(), example.text);
  }
}

TEST(VLSEAttackSTDTest, ValidityNeedsWeapons) {
  const VLSEValidity refused{false, "❌ Please select some weapon categories or some equipment."};
  EXPECT_EQ(toHit(1, [](auto&) {})->isValid(), refused);
  EXPECT_EQ(toHit(1, [](auto& a) { a.setWeaponCombinations(kRangedGroups); })->isValid(),
            (VLSEValidity{true, std::nullopt}));
  // A replacing effect without equipment is valid although it cannot be read.
  const Attack replacing = toHit(1, [](auto& a) {
    a.setDoesReplaceDamage(true);
    a.setWeaponCombinations(kRangedGroups);
  });
  EXPECT_EQ(replacing->isValid(), (VLSEValidity{true, std::nullopt}));
  // Neither the shared kind nor the shared level 1 makes attack effects clash.
  EXPECT_EQ(
      toHit(1, [](auto& a) { a.setEquipment({DnDEquipment::rapier}); })->isValidWith({replacing, replacing}),
      (VLSEValidity{true, std::nullopt}));
}

TEST(VLSEAttackSTDTest, SettersLeaveTheFormulaOnBadInput) {
  VLSEAttackSTD attack(DnDSpecialEffectType::toHit, std::nullopt);
  attack.setBase(2, 1.5);
  // The negative base rejects the whole call, so 2.0 is not stored either and 2 with 1.5 stays.
  attack.setBase(-1, 2.0);
  EXPECT_EQ(attack.i1, 2);
  EXPECT_EQ(attack.d1, 1.5);
  // An accepted base without a multiplier clears the old 1.5; charges keep theirs in the same
  // situation.
  attack.setBase(3, std::nullopt);
  EXPECT_EQ(attack.i1, 3);
  EXPECT_EQ(attack.d1, std::nullopt);

  // Two stats with one multiplier do not pair up, so neither list is changed.
  attack.setModifiers({DnDStats::strength, DnDStats::dexterity}, {1.0});
  EXPECT_TRUE(attack.stats.empty());
  EXPECT_TRUE(attack.m1Arr.empty());
  // The floor of -1 is refused, while 0 is stored and differs from having no minimum.
  attack.setMinimum(-1);
  EXPECT_EQ(attack.i4, std::nullopt);
  attack.setMinimum(0);
  EXPECT_EQ(attack.i4, 0);
  // A term that is switched off drops its multiplier.
  attack.setClassLevel(false, 2.0);
  EXPECT_EQ(attack.d3, std::nullopt);
  attack.setCharacterLevel(true, 0.5);
  EXPECT_EQ(attack.d2, 0.5);
  attack.setShouldRoundUp(true);
  EXPECT_TRUE(attack.b7);

  attack.setEquipment({DnDEquipment::rapier});
  // Appending keeps order and duplicates, so the rapier is listed twice.
  attack.addEquipment({DnDEquipment::longsword, DnDEquipment::rapier});
  EXPECT_EQ(attack.equipment,
            (std::vector<DnDEquipment>{DnDEquipment::rapier, DnDEquipment::longsword, DnDEquipment::rapier}));
  EXPECT_FALSE(attack.hasDice());
  attack.add({attackD6Fire(), attackD6Fire()});
  attack.addSingle(attackD6Fire());
  EXPECT_EQ(attack.dice.size(), 3u);
  // `setDice` replaces the list where `add` and `addSingle` extend it, so an empty list clears all
  // three rolls.
  attack.setDice({});
  EXPECT_FALSE(attack.hasDice());
}

TEST(VLSEAttackSTDTest, ConstantsCaptionedByKind) {
  platform::foundation::ScopedRandomSource seeded(
      std::make_shared<platform::foundation::SeededRandomSource>(5));
  const Attack attack = toHit(std::nullopt, [](auto& a) {
    a.setBase(1, std::nullopt);
    a.setProficiencyBonus(true, std::nullopt);
    a.setModifiers({DnDStats::strength}, {1.0});
    a.addSingle(attackD6Fire());
  });
  // Strength reads index 0 of the modifiers. The total is 1 + 3 + 3 = 7: the unrolled die is
  // listed under its marker but adds nothing.
  const auto unrolled =
      attack->attackConstantsUsing(5, 5, std::vector<std::int64_t>{3, 0, 0, 0, 0, 0}, 3, false);
  EXPECT_EQ(unrolled.caption, "To-Hit");
  using Parts = std::vector<std::pair<std::int64_t, std::string>>;
  EXPECT_EQ(unrolled.parts,
            (Parts{{1, ""},
                   {3, "(PROF. BONUS)"},
                   {3, "(STR Mod)"},
                   {VLSEModifier::kUnrolledDiceMarker, "(" + attackD6Fire()->readable() + ")"}}));
  EXPECT_EQ(unrolled.total, 7.0);

  const auto rolled =
      attack->attackConstantsUsing(5, 5, std::vector<std::int64_t>{3, 0, 0, 0, 0, 0}, 3, true);
  // Stops the test before the empty optional could be dereferenced.
  ASSERT_TRUE(rolled.parts);
  // Dice follow the constant terms, so the last part is the d6. Checking a range and then the sum,
  // such as 7 + 4 = 11, avoids depending on what the seed yields.
  const std::int64_t die = rolled.parts->back().first;
  EXPECT_GE(die, 1);
  EXPECT_LE(die, 6);
  EXPECT_EQ(rolled.total, static_cast<double>(7 + die));

  EXPECT_EQ(VLSEAttackSTD::damageLevel(1)->attackConstantsUsing(1, 1, std::nullopt, 2, false).caption,
            "Damage");
  // Without a kind the evaluation still runs and just has an empty caption.
  const Attack noKind = toHit(1, [](auto& a) { a.type = std::nullopt; });
  EXPECT_EQ(noKind->attackConstantsUsing(1, 1, std::nullopt, 2, false).caption, "");
}

} // namespace
} // namespace quorin
