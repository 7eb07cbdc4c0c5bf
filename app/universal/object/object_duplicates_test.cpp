/*
 * Checks what counts as a repeat for each type of list and that the survivors keep their order.
 * Identity differs by overload: containers and spells go by name, objects by kind and name, stored
 * spells by pointer, and screen options by name and tile kind. The home-made content comes from a
 * ScopedStore so that its names can be made to clash with built-in ones or with each other.
 */
#include "app/universal/content_kind/object_duplicates.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;

std::shared_ptr<UVLFeatureContainer> feat(DnDFeatures feature) {
  return convert(feature);
}

TEST(FeatureContainerDuplicates, FirstOccurrencesStayAndRepeatsAreListedInOrder) {
  // Built-in containers whose kinds name another payload read their error name, so three of them
  // share one name.
  auto broken = [] {
    return std::make_shared<UVLFeatureContainer>(DnDFeatureType::feat, false, nullptr, std::nullopt,
                                                 std::nullopt);
  };
  // Positions 0, 2 and 3 share the error name, and 1 and 5 are both rage. First occurrences are
  // therefore 0, 1 and 4, and repeats 2, 3 and 5, which together account for all six.
  const UVLFeatureContainerList list{broken(), feat(DnDFeatures::rage),       broken(),
                                     broken(), feat(DnDFeatures::darkvision), feat(DnDFeatures::rage)};
  const UVLFeatureContainerList unique = removeDuplicates(list);
  ASSERT_EQ(unique.size(), 3u);
  // Comparing pointers tells which of the equally named containers stayed; comparing names could
  // not.
  EXPECT_EQ(unique[0], list[0]);
  EXPECT_EQ(unique[1], list[1]);
  EXPECT_EQ(unique[2], list[4]);

  const UVLFeatureContainerList repeats = duplicateFeatures(list);
  ASSERT_EQ(repeats.size(), 3u);
  EXPECT_EQ(repeats[0], list[2]);
  EXPECT_EQ(repeats[1], list[3]);
  EXPECT_EQ(repeats[2], list[5]);
}

TEST(DamageTypeDuplicates, EachTypeOnceInOrderOfFirstAppearance) {
  using quorin::DnDDamageTypes;
  using Types = std::vector<DnDDamageTypes>;
  EXPECT_EQ(removeDuplicates(Types{}), Types{});
  EXPECT_EQ(removeDuplicates(Types{DnDDamageTypes::cold, DnDDamageTypes::fire, DnDDamageTypes::cold,
                                   DnDDamageTypes::none, DnDDamageTypes::fire}),
            (Types{DnDDamageTypes::cold, DnDDamageTypes::fire, DnDDamageTypes::none}));
}

TEST(ObjectDuplicates, ObjectsKeepTheFirstOfEachKindAndName) {
  velmora::testing::ScopedStore store;
  auto* spell = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(spell->setName(" FIREBALL ").ok());
  const UVLObjectPtr builtIn = UVLSpell{false, quorin::DnDSpells::fireball, nullptr}.asObject();
  const UVLObjectPtr homeMade = UVLSpell{true, std::nullopt, spell}.asObject();
  auto feature = UVLObject::make(convert(quorin::DnDFeatures::actionSurge));
  // The home-made " FIREBALL " becomes "fireball" once trimmed and lower-cased, and it is a spell
  // too, so it repeats the built-in one.
  const UVLObjectList kept = removeDuplicates(UVLObjectList{builtIn, feature, homeMade, feature});
  EXPECT_EQ(kept, (UVLObjectList{builtIn, feature}));
  EXPECT_TRUE(removeDuplicates(UVLObjectList{}).empty());
}

TEST(ObjectDuplicates, SpellsAndStoredSpellsOncePerIdentity) {
  velmora::testing::ScopedStore store;
  auto* stored = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(stored->setName("fireball").ok());
  auto* other = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(other->setName("fireball").ok()); // same name, another stored spell
  // Position alone decides who stays: the home-made fireball comes first, so the built-in one is
  // dropped.
  const std::vector<UVLSpell> spells = removeDuplicates(std::vector<UVLSpell>{
      UVLSpell{true, std::nullopt, stored}, UVLSpell{false, quorin::DnDSpells::fireball, nullptr},
      UVLSpell{false, quorin::DnDSpells::fireBolt, nullptr}});
  ASSERT_EQ(spells.size(), 2u);
  EXPECT_TRUE(spells[0].isCustom);
  EXPECT_EQ(spells[1].spell, quorin::DnDSpells::fireBolt);

  // Two stored spells named "fireball" both remain because they are different entities; only the
  // second mention of the same pointer goes.
  EXPECT_EQ(removeDuplicates(std::vector<CustomPSpell*>{stored, other, stored}),
            (std::vector<CustomPSpell*>{stored, other}));
}

TEST(ObjectDuplicates, RepeatedScreenOptionsAreEveryLaterEqualOption) {
  velmora::testing::ScopedStore store;
  auto* first = store.context().insert<CDMSRollTable>();
  EXPECT_TRUE(first->setName("Weather").ok());
  auto* second = store.context().insert<CDMSRollTable>();
  EXPECT_TRUE(second->setName(" weather").ok());
  auto* text = store.context().insert<CDMSSimpleText>();
  EXPECT_TRUE(text->setName("Weather").ok());
  const UVLDMScreenOption a{.isCustom = true, .customRollTable = first};
  const UVLDMScreenOption b{.isCustom = true, .customRollTable = second};
  const UVLDMScreenOption c{.isCustom = true, .customSimpleText = text};
  // The text tile shares the name but not the tile kind, so it is no repeat. The second table
  // matches despite its blank and lower case, and the last option repeats the first, which leaves
  // two.
  const std::vector<UVLDMScreenOption> repeats = duplicateScreenOptions({a, c, b, a});
  ASSERT_EQ(repeats.size(), 2u);
  EXPECT_EQ(repeats[0].customRollTable, second);
  EXPECT_EQ(repeats[1].customRollTable, first);
  EXPECT_TRUE(duplicateScreenOptions({a, c}).empty());
}

} // namespace
