/*
 * Checks the three outcomes of UVLObject::dependencies(): no list, an empty list, and a list in a
 * fixed order. Stored entities are inserted into a ScopedStore, wrapped in content objects, and
 * the gathered objects are turned into "kind: name" labels, so one comparison covers content,
 * order and repeats. BrewFixture supplies a feature with nested spells and sub-features, which is
 * examined both directly and through a class that holds it. The store is declared first in each
 * test that needs one, because the wrappers keep raw pointers to entities inserted into it.
 */
#include "app/universal/object/uvl_object.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/object_payload.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDFeatureType;
using quorin::DnDSpecialEffectType;
using testing::ScopedStore;

// "kind: name" of each object, in order.
std::vector<std::string> dependencyLabels(const UVLObjectList& objects) {
  std::vector<std::string> result;
  for (const UVLObjectPtr& object : objects)
    result.push_back(object->type.rawValue() + ": " + object->name());
  return result;
}

// The container is given the type leveledFeature whatever type is written to the stored entity.
// That allows a container to exist around an entity that convert() would reject, which is what
// "Lost" needs.
std::shared_ptr<UVLFeatureContainer> homeMadeDependentFeature(ScopedStore& store, const std::string& name,
                                                              const std::optional<std::string>& type) {
  auto* stored = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(stored->setName(name).ok());
  // Without a type the entity's type is left unset, which is how the selection group test builds
  // "Odd".
  if (type) {
    EXPECT_TRUE(stored->setType(*type).ok());
  }
  return std::make_shared<UVLFeatureContainer>(DnDFeatureType::leveledFeature, true, stored, std::nullopt,
                                               std::nullopt);
}

// The wrapper is marked as custom and has no built-in case, the same shape that appendSpells
// builds for the objects it returns.
UVLSpell homeMadeDependentSpell(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(stored->setName(name).ok());
  return UVLSpell{true, std::nullopt, stored};
}

std::shared_ptr<VLSESpells> dependentSpellEffect(DnDSpecialEffectType type, std::vector<UVLSpell> spells) {
  auto effect = std::make_shared<VLSESpells>(true);
  effect->type = type;
  effect->customSpells = std::move(spells);
  return effect;
}

// A home-made feature "Brew" that names Hex twice and Ward once, and grants "Familiar" (a readable
// type) and "Lost" (a type no container can be made of).
struct BrewFixture {
  // The effects are filled in the body because they use hex and ward, which must be built first.
  // The initialisers follow the order in which the members are declared, which is the order the
  // language runs them in.
  explicit BrewFixture(ScopedStore& store)
      : brew(homeMadeDependentFeature(store, "Brew", "leveledFeature")),
        hex(homeMadeDependentSpell(store, "Hex")), ward(homeMadeDependentSpell(store, "Ward")) {
    // Hex sits in both effects and Ward in the first, so there are three namings of two spells:
    // Hex, Ward, Hex. This separates results that keep repeats from results that don't.
    brew->spellEffects = {dependentSpellEffect(DnDSpecialEffectType::expandedSpellList, {hex, ward}),
                          dependentSpellEffect(DnDSpecialEffectType::select, {hex})};
    // Both sub-features are valid containers; they differ in the type string of the stored entity.
    // "Lost" gets through when containers are used directly and disappears when its entity has to
    // be converted.
    brew->freeFeatureEffects = {
        std::make_shared<VLSEFeatures>(2, homeMadeDependentFeature(store, "Familiar", "leveledFeature"),
                                       std::nullopt),
        std::make_shared<VLSEFeatures>(3, homeMadeDependentFeature(store, "Lost", "no such type"),
                                       std::nullopt)};
  }

  std::shared_ptr<UVLFeatureContainer> brew;
  UVLSpell hex;
  UVLSpell ward;
};

// Covers the ways to reach nullopt: a kind that needs a payload but has none, a kind that is
// answered with nullopt whatever it holds, and a selection group without custom content.
TEST(UVLObjectDependencies, KindsThatDependOnNothingAndMissingPayloadsGiveNone) {
  ScopedStore store;
  const UVLSpell spell = homeMadeDependentSpell(store, "Spark");
  auto* monster = store.context().insert<CustomPMonster>();
  auto* invocation = store.context().insert<CustomPEldritchInvocation>();
  UVLMonster homeMadeMonster;
  homeMadeMonster.isCustom = true;
  homeMadeMonster.customMonster = monster;

  // The first four objects have a kind and no payload, so they end at the null checks. Those from
  // the spell to the roll table have a payload that dependencies() never reads. The last one has a
  // wrapper, and gives nullopt because the content of a built-in group is absent.
  const UVLObjectList objects{
      std::make_shared<UVLObject>(UVLType::classObject),
      std::make_shared<UVLObject>(UVLType::feature),
      std::make_shared<UVLObject>(UVLType::selectionGroup),
      std::make_shared<UVLObject>(UVLType::magicItem),
      objectWith<&UVLObject::spell>(UVLType::spell, spell),
      objectWith<&UVLObject::spell>(UVLType::spell, UVLSpell{false, quorin::DnDSpells::fireball, nullptr}),
      objectWith<&UVLObject::monster>(UVLType::monster, std::make_shared<UVLMonster>(homeMadeMonster)),
      objectWith<&UVLObject::invocation>(UVLType::eldritchInvocation,
                                         UVLEldritchInvocation{true, std::nullopt, invocation}),
      objectWith<&UVLObject::deity>(UVLType::deity, UVLDeity{false, quorin::DnDDeity::zeus, nullptr}),
      objectWith<&UVLObject::weapon>(UVLType::weapon,
                                     UVLWeapon{false, quorin::DnDEquipment::longsword, nullptr}),
      objectWith<&UVLObject::dmScreen>(UVLType::rollTable, UVLDMScreenOption{}),
      objectWith<&UVLObject::selectionGroup>(
          UVLType::selectionGroup, std::make_shared<UVLSelectionGroup>(UVLSelectionGroup{
                                       false, quorin::DnDSelectionGroup::rangerFightingStyles, nullptr})),
  };
  for (const UVLObjectPtr& object : objects) {
    // The trace names the object in a failure message, since all of them share one expectation. It
    // also means name() is called on the objects without a payload.
    SCOPED_TRACE(object->name());
    EXPECT_EQ(object->dependencies(), std::nullopt);
  }
}

// The counterpart of the previous test: here each payload is present but built-in, so the wrapper
// passes the null check and nothing is appended.
TEST(UVLObjectDependencies, BuiltInContentGivesAnEmptyList) {
  const UVLObjectList objects{
      UVLObject::make(std::make_shared<UVLClass>(UVLClass{false, quorin::DnDClasses::wizard, nullptr, {}})),
      UVLObject::make(std::make_shared<UVLRace>(UVLRace{false, quorin::DnDRaces::elf, nullptr, {}})),
      UVLObject::make(std::make_shared<UVLBackground>(
          UVLBackground{false, quorin::DnDBackgrounds::acolyte, nullptr, {}})),
      UVLObject::make(
          std::make_shared<UVLSubclass>(UVLSubclass{false, quorin::DnDSubclasses::champion, nullptr, {}})),
      UVLObject::make(
          std::make_shared<UVLSubrace>(UVLSubrace{false, quorin::DnDSubraces::hillDwarf, nullptr, {}})),
      objectWith<&UVLObject::magicItem>(UVLType::magicItem,
                                        UVLMagicItem{false, quorin::DnDEquipment::bagOfHolding, nullptr}),
      UVLObject::make(convert(quorin::DnDFeatures::actionSurge)),
  };
  for (const UVLObjectPtr& object : objects) {
    SCOPED_TRACE(object->name());
    const auto dependencies = object->dependencies();
    // Presence has to be asserted, not just expected, because the next line dereferences the
    // optional.
    ASSERT_TRUE(dependencies.has_value());
    EXPECT_TRUE(dependencies->empty());
  }
}

// Features come before spells; a stored feature whose type cannot be read is left out while the
// rest still come; nothing is made unique here.
TEST(UVLObjectDependencies, HomeMadeContentCarriesItsStoredFeaturesThenSpells) {
  // Declared before the fixture and the class, so it is destroyed after them, while their wrappers
  // still hold pointers to its entities.
  ScopedStore store;
  const BrewFixture fixture(store);
  auto* witch = store.context().insert<CustomPClass>();
  EXPECT_TRUE(witch->setName(std::string("Witch")).ok());
  // The class holds Brew itself, yet the expected labels name only what Brew grants and casts, not
  // Brew.
  const UVLObjectPtr homeMadeClass =
      UVLObject::make(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, witch, {fixture.brew}}));
  // "Lost" is missing because its stored type can't be converted. Hex appears once although two
  // effects name it; since appendSpells keeps repeats, the single entry comes from the list the
  // class wrapper hands over.
  EXPECT_EQ(dependencyLabels(homeMadeClass->dependencies().value()),
            (std::vector<std::string>{"feature: Familiar", "spell: Hex", "spell: Ward"}));

  // A feature's own sub-features are containers already: the unreadable one is carried too, and
  // each naming of a spell gives one object.
  EXPECT_EQ(dependencyLabels(UVLObject::make(fixture.brew)->dependencies().value()),
            (std::vector<std::string>{"feature: Familiar", "feature: Lost", "spell: Hex", "spell: Ward",
                                      "spell: Hex"}));

  const UVLObjectList dependencies = homeMadeClass->dependencies().value();
  for (const UVLObjectPtr& dependency : dependencies) {
    // Gathered objects must count as home-made, and their cacheSubtitle must be unset.
    EXPECT_TRUE(dependency->isCustom());
    EXPECT_FALSE(dependency->cacheSubtitle);
  }
}

// Each group type takes a different path through selectionGroupDependencies: invocations alone,
// features with one dropped, present content that yields nothing, and absent content.
TEST(UVLObjectDependencies, SelectionGroupsCarryInvocationsThenFeaturesButNoDeities) {
  ScopedStore store;
  auto& context = store.context();
  // The name is built from the type, for example "deity group", and later serves as the trace text
  // for the failing case.
  const auto group = [&](const std::string& type) {
    auto* stored = context.insert<CustomPSelectionGroup>();
    EXPECT_TRUE(stored->setName(type + " group").ok());
    EXPECT_TRUE(stored->setType(type).ok());
    return stored;
  };
  // Adds one item to the group and returns it, so the caller can attach an invocation, feature or
  // deity to it. All items share the name "entry"; the expected labels come from the attached
  // entity instead.
  const auto entry = [&](CustomPSelectionGroup* stored) {
    auto* item = context.insert<CustomPSelectionItem>();
    EXPECT_TRUE(item->setName("entry").ok());
    EXPECT_TRUE(stored->addToItems(item));
    return item;
  };
  const auto invocationNamed = [&](const std::string& name) {
    auto* invocation = context.insert<CustomPEldritchInvocation>();
    EXPECT_TRUE(invocation->setName(name).ok());
    return invocation;
  };

  // Two invocations in a known order show that the result follows the order in which the entries
  // were added.
  auto* pacts = group("eldritchInvocation");
  EXPECT_TRUE(entry(pacts)->setCustomInvocation(invocationNamed("Whisper")).ok());
  EXPECT_TRUE(entry(pacts)->setCustomInvocation(invocationNamed("Shadow Step")).ok());
  auto* tricks = group("custom");
  EXPECT_TRUE(
      entry(tricks)
          ->setCustomFeature(homeMadeDependentFeature(store, "Feint", "leveledFeature")->customFeature)
          .ok());
  // "Odd" has no stored type, so convert() gives no container and only "Feint" is left in the
  // expected labels.
  EXPECT_TRUE(entry(tricks)
                  ->setCustomFeature(homeMadeDependentFeature(store, "Odd", std::nullopt)->customFeature)
                  .ok());
  // The deity is attached to a real entry, so the empty list shows that deities are passed over,
  // not that the group had no items.
  auto* gods = group("deity");
  auto* deity = context.insert<CustomPDeity>();
  EXPECT_TRUE(deity->setName("Ana").ok());
  EXPECT_TRUE(entry(gods)->setCustomDeity(deity).ok());
  // This group has an entry with nothing attached, and its type yields no content at all, hence
  // nullopt in the table below where the deity group has an empty list.
  auto* plain = group("simple");
  (void)entry(plain);

  // The optional labels keep "no list" apart from "an empty list": nullopt for the plain group, an
  // empty vector for the deity group.
  const struct {
    CustomPSelectionGroup* group;
    std::optional<std::vector<std::string>> labels;
  } cases[] = {
      {pacts, std::vector<std::string>{"eldritchInvocation: Whisper", "eldritchInvocation: Shadow Step"}},
      {tricks, std::vector<std::string>{"feature: Feint"}},
      {gods, std::vector<std::string>{}},
      {plain, std::nullopt},
  };
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored->name().value_or(""));
    const auto object = objectWith<&UVLObject::selectionGroup>(
        UVLType::selectionGroup,
        std::make_shared<UVLSelectionGroup>(UVLSelectionGroup{true, std::nullopt, stored}));
    const auto dependencies = object->dependencies();
    // Presence is compared first and stops the test on a mismatch. After it, a present expectation
    // guarantees that the result can be dereferenced.
    ASSERT_EQ(dependencies.has_value(), expected.has_value());
    if (expected) {
      EXPECT_EQ(dependencyLabels(*dependencies), *expected);
    }
  }
}

} // namespace
} // namespace velmora
