/*
 * Checks how a weapon turns its list of damage rolls into display texts, damage types and a dice
 * icon. Each test builds its weapon through weaponWith, with rolls made by roll where it needs
 * them, and compares the derived values with literals. The cases go by the number of rolls, since
 * none, one and several each give a different form of text. The tests share no state.
 */
#include "framework/models/vl_weapon.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

std::shared_ptr<VLDiceRoll> roll(std::int64_t num, std::int64_t faces, std::optional<std::int64_t> base,
                                 DnDDamageTypes type) {
  // The trailing nullopts leave the other optional parts of the roll unset, so the expected values
  // rest on the dice and the damage type alone.
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(num, faces, base), type, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

VLWeapon weaponWith(std::vector<std::shared_ptr<VLDiceRoll>> damage) {
  VLWeapon weapon;
  weapon.proper = "Test Weapon";
  weapon.damage = std::move(damage);
  return weapon;
}

TEST(VLWeaponTest, WithoutRollsEverythingIsEmpty) {
  const VLWeapon weapon = weaponWith({});
  // With no rolls the two texts differ: readableDamage gives a phrase, attackDamageReadable an
  // empty string.
  EXPECT_EQ(weapon.readableDamage(), "No damage");
  EXPECT_EQ(weapon.attackDamageReadable(), "");
  EXPECT_TRUE(weapon.damageTypes().empty());
  EXPECT_TRUE(weapon.diceIcon().isEmpty());
}

TEST(VLWeaponTest, OneRollReadsItsDiceAndType) {
  struct Case {
    std::int64_t num;
    std::int64_t faces;
    std::optional<std::int64_t> base;
    DnDDamageTypes type;
    std::string attack;
    std::string readable;
  };
  // The addition stands after the type in the attack text but between dice and type in the
  // readable one: 2, 6 and 3 with fire give "2 d6 Fire +3" and "2d6 + 3 Fire Damage".
  const Case cases[] = {
      {1, 8, std::nullopt, DnDDamageTypes::slashing, "1 d8 Slashing", "1d8 Slashing Damage"},
      // An addition of 0 adds nothing to the attack text.
      {1, 8, 0, DnDDamageTypes::piercing, "1 d8 Piercing", "1d8 Piercing Damage"},
      {2, 6, 3, DnDDamageTypes::fire, "2 d6 Fire +3", "2d6 + 3 Fire Damage"},
      {1, 4, -1, DnDDamageTypes::bludgeoning, "1 d4 Bludgeoning -1", "1d4 - 1 Bludgeoning Damage"},
  };
  for (const Case& test : cases) {
    const VLWeapon weapon = weaponWith({roll(test.num, test.faces, test.base, test.type)});
    EXPECT_EQ(weapon.attackDamageReadable(), test.attack);
    EXPECT_EQ(weapon.readableDamage(), test.readable);
    EXPECT_EQ(weapon.damageTypes(), std::vector<DnDDamageTypes>{test.type});
  }
}

TEST(VLWeaponTest, SeveralRollsAreCountedAndTheirTypesKeptInOrder) {
  // Fire comes twice on purpose: the type list has one entry per roll and does not merge
  // duplicates.
  const VLWeapon weapon = weaponWith({roll(1, 6, std::nullopt, DnDDamageTypes::fire),
                                      roll(1, 8, std::nullopt, DnDDamageTypes::cold),
                                      roll(2, 6, std::nullopt, DnDDamageTypes::fire)});
  EXPECT_EQ(weapon.readableDamage(), "Has 3 rolls");
  EXPECT_EQ(weapon.attackDamageReadable(), "3 roll(s)");
  EXPECT_EQ(weapon.damageTypes(),
            (std::vector<DnDDamageTypes>{DnDDamageTypes::fire, DnDDamageTypes::cold, DnDDamageTypes::fire}));
}

TEST(VLWeaponTest, DiceIconFollowsTheFirstRollsDie) {
  // The second die, a d7, has no icon, so a filled result shows that the first roll decides.
  EXPECT_FALSE(weaponWith({roll(1, 8, std::nullopt, DnDDamageTypes::slashing),
                           roll(1, 7, std::nullopt, DnDDamageTypes::fire)})
                   .diceIcon()
                   .isEmpty());
  // No d7 icon exists.
  EXPECT_TRUE(weaponWith({roll(1, 7, std::nullopt, DnDDamageTypes::slashing)}).diceIcon().isEmpty());
}

} // namespace
} // namespace quorin
