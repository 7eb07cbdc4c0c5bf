/*
 * Checks the three sorts on small hand-built lists that mix built-in content with home-made
 * records inserted into a ScopedStore. Each test sorts a list in place and compares the resulting
 * names with a written-out order. The equipment test also looks at the elements themselves, since
 * names alone can't show which of two equal entries came first.
 */
#include "app/universal/stored_effects/rebuilt_effect_orders.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDSpells;
using velmora::testing::ScopedStore;

using velmora::testing::namesOf;

// Uses EXPECT rather than ASSERT because googletest's ASSERT macros can only return from functions
// without a result.
UVLSpell homeMadeLeveledSpell(ScopedStore& store, const std::string& name, std::int64_t level) {
  auto* spell = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(spell->setName(name));
  EXPECT_TRUE(spell->setLevel(level));
  return UVLSpell{true, std::nullopt, spell};
}

TEST(RebuiltEffectOrders, SpellsByLevelThenName) {
  // Declared before the cases so that it is destroyed after them; the home-made spells point at
  // records inserted into it.
  ScopedStore store;
  struct Case {
    const char* name;
    std::vector<UVLSpell> spells;
    std::vector<std::string> expected;
  };
  const UVLSpell fireball{false, DnDSpells::fireball, nullptr};
  const UVLSpell light{false, DnDSpells::light, nullptr};
  const UVLSpell burningHands{false, DnDSpells::burningHands, nullptr};
  const UVLSpell web{false, DnDSpells::web, nullptr};
  const UVLSpell blur{false, DnDSpells::blur, nullptr};
  // Marked custom but with a null record, so it shows up under the name "error" and sorts ahead
  // even of the cantrip Light.
  const UVLSpell gone{true, std::nullopt, nullptr};
  const Case cases[] = {
      {"levels first", {fireball, light, burningHands}, {"Light", "Burning Hands", "Fireball"}},
      {"names within a level", {web, blur}, {"Blur", "Web"}},
      {"a value without its spell first", {light, gone}, {"error", "Light"}},
      {"upper case before lower case",
       {homeMadeLeveledSpell(store, "axe", 2), homeMadeLeveledSpell(store, "Zephyr", 2)},
       {"Zephyr", "axe"}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // The sort works in place and testCase is const, so it gets a copy.
    auto spells = testCase.spells;
    sortSpellsByLevelThenName(spells);
    EXPECT_EQ(namesOf(spells), testCase.expected);
  }
}

TEST(RebuiltEffectOrders, EquipmentByNameKeepsEqualNamesInOrder) {
  ScopedStore store;
  auto* first = store.context().insert<CustomPArmor>();
  ASSERT_TRUE(first->setName(std::string("Shield")));
  UVLEquipment homeMadeShield;
  homeMadeShield.type = quorin::DnDEquipmentType::armor;
  homeMadeShield.armor = UVLArmor{true, std::nullopt, first};
  // The home-made Shield starts ahead of Dagger and the built-in Shield. Sorting moves Dagger to
  // the front and leaves the two Shields tied, so only stability decides their order.
  std::vector<UVLEquipment> equipment{homeMadeShield,
                                      *getEquipmentFrom(std::optional(quorin::DnDEquipment::dagger)),
                                      *getEquipmentFrom(std::optional(quorin::DnDEquipment::shield))};
  sortEquipmentByName(equipment);
  EXPECT_EQ(namesOf(equipment), (std::vector<std::string>{"Dagger", "Shield", "Shield"}));
  EXPECT_TRUE(equipment[1].armor->isCustom); // the home-made shield came first and stays first
  EXPECT_FALSE(equipment[2].armor->isCustom);
}

TEST(RebuiltEffectOrders, LanguagesByName) {
  ScopedStore store;
  auto* stored = store.context().insert<CustomPLanguage>();
  ASSERT_TRUE(stored->setName(std::string("Aarakocran")));
  // Listed in reverse of the expected order, so a sort that did nothing would fail.
  std::vector<UVLLanguage> languages{UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr},
                                     UVLLanguage{false, quorin::DnDLanguages::common, nullptr},
                                     UVLLanguage{true, std::nullopt, stored}};
  sortLanguagesByName(languages);
  EXPECT_EQ(namesOf(languages), (std::vector<std::string>{"Aarakocran", "Common", "Elvish"}));
}

} // namespace
