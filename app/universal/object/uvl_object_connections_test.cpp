/*
 * Checks which objects `connections()` lists and in what order, and when the self-test questions
 * answer with a value, with zero or with none. The tests wrap built-in cases or entities inserted
 * into a `ScopedStore`, make objects of the wrappers and compare the results as kind names or as
 * "kind: name" labels. The wrappers hold plain pointers to the stored entities, so the store is
 * declared before them and outlives them. For built-in content the expected counts are read from
 * the wrappers themselves, which keeps the tests independent of how many subclasses, features or
 * spells there are.
 */
#include "app/universal/object/uvl_object.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/object_payload.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

// Gives entries such as "classObject: Knight" in list order, so comparing two results checks order
// as well as content.
std::vector<std::string> labels(const UVLObjectList& objects) {
  std::vector<std::string> result;
  for (const UVLObjectPtr& object : objects)
    result.push_back(object->type.rawValue() + ": " + object->name());
  return result;
}

// Leaves the names out, for lists of built-in content where only the sequence of kinds and its
// length matter.
std::vector<std::string> kinds(const UVLObjectList& objects) {
  std::vector<std::string> result;
  for (const UVLObjectPtr& object : objects)
    result.push_back(object->type.rawValue());
  return result;
}

// `count` times the kind.
std::vector<std::string> repeated(const std::string& kind, std::size_t count) {
  return std::vector<std::string>(count, kind);
}

// The entity type must be named at the call, since it cannot be deduced from the arguments. The
// entity is inserted into the store's context, and callers use the returned pointer without
// deleting it.
template <class Entity>
Entity* storedEntity(ScopedStore& store, const std::string& name) {
  auto* entity = store.context().insert<Entity>();
  EXPECT_TRUE(entity->setName(name).ok());
  return entity;
}

// A built-in wrapper has the flag off, a case and no stored entity. The empty last member passes
// in no features; `features()` still finds the built-in ones.
UVLObjectPtr builtInClassObject(quorin::DnDClasses::Case builtIn) {
  return UVLObject::make(std::make_shared<UVLClass>(UVLClass{false, builtIn, nullptr, {}}));
}

// The reverse of the built-in form: flag on, no case, and the stored entity in its place.
UVLObjectPtr homeMadeRace(CustomPRace* race) {
  return UVLObject::make(std::make_shared<UVLRace>(UVLRace{true, std::nullopt, race, {}}));
}

TEST(UVLObjectConnections, ClassesAndRacesListTheirSubItemsThenTheirFeatures) {
  const UVLClass fighter{false, quorin::DnDClasses::fighter, nullptr, {}};
  const std::size_t subclasses = fighter.subclasses(false).size();
  const std::size_t features = fighter.features().size();
  // Without these two checks, empty lists on both sides would let the comparison below pass
  // without proving anything.
  ASSERT_GT(subclasses, 0u);
  ASSERT_GT(features, 0u);
  std::vector<std::string> expected = repeated("subclass", subclasses);
  const auto featureKinds = repeated("feature", features);
  // The full sequence is compared, so a feature placed between two subclasses would fail even
  // though the counts were right.
  expected.insert(expected.end(), featureKinds.begin(), featureKinds.end());
  EXPECT_EQ(kinds(builtInClassObject(quorin::DnDClasses::fighter)->connections()), expected);

  const UVLRace dwarf{false, quorin::DnDRaces::dwarf, nullptr, {}};
  const auto connections = UVLObject::make(std::make_shared<UVLRace>(dwarf))->connections();
  // The size rules out extra or missing entries; the first and last kinds then show that the
  // subraces come before the features.
  ASSERT_EQ(connections.size(), dwarf.subraces(false).size() + dwarf.features().size());
  EXPECT_EQ(connections.front()->type, UVLType::subrace);
  EXPECT_EQ(connections.back()->type, UVLType::feature);
}

// A subclass's parents are found by name, lower-cased and trimmed; a subrace's by name lower-cased
// only, so blanks around a stored subrace's name keep it apart.
TEST(UVLObjectConnections, ParentsOfSubclassesAndSubracesAreFoundByName) {
  ScopedStore store;
  auto* knight = storedEntity<CustomPClass>(store, "Knight");
  // The blanks are deliberate: after trimming, this name equals that of the Fighter's built-in
  // Champion, so the stored subclass is expected to find that class too.
  auto* champion = storedEntity<CustomPSubclass>(store, " champion ");
  EXPECT_TRUE(champion->setIsCustomClass(true).ok());
  EXPECT_TRUE(champion->setCustomClass(knight).ok());
  const auto homeMadeSubclass =
      UVLObject::make(std::make_shared<UVLSubclass>(UVLSubclass{true, std::nullopt, champion, {}}));
  // Fighter matches through its built-in Champion and Knight through the stored subclass itself,
  // with the built-in parent first.
  EXPECT_EQ(labels(homeMadeSubclass->connections()),
            (std::vector<std::string>{"classObject: Fighter", "classObject: Knight"}));

  auto* stoneborn = storedEntity<CustomPRace>(store, "Stoneborn");
  auto* padded = storedEntity<CustomPRace>(store, "Padded");
  // The two stored races differ in the blank before the subrace's name. Lower-cased, the names are
  // "hill dwarf", which equals the built-in one, and " hill dwarf", which does not.
  for (auto [race, name] : {std::pair{stoneborn, "hill dwarf"}, std::pair{padded, " Hill Dwarf"}}) {
    auto* subrace = storedEntity<CustomPSubrace>(store, name);
    EXPECT_TRUE(subrace->setIsCustomRace(true).ok());
    EXPECT_TRUE(subrace->setCustomRace(race).ok());
  }
  const UVLSubrace hillDwarf{false, quorin::DnDSubraces::hillDwarf, nullptr, {}};
  const auto connections = UVLObject::make(std::make_shared<UVLSubrace>(hillDwarf))->connections();
  // The 2 stands for Dwarf and Stoneborn; if Padded were matched as well, the size would be one
  // higher. The check is fatal because the next statement reads the first two entries by index.
  ASSERT_EQ(connections.size(), 2 + hillDwarf.features().size());
  EXPECT_EQ(labels({connections[0], connections[1]}),
            (std::vector<std::string>{"race: Dwarf", "race: Stoneborn"}));
  // Everything after the two parents has to be a feature.
  for (std::size_t position = 2; position < connections.size(); ++position)
    EXPECT_EQ(connections[position]->type, UVLType::feature);
}

TEST(UVLObjectConnections, ItemsWithoutConnectionsAndMissingPayloadsListNothing) {
  ScopedStore store;
  UVLMonster monster;
  monster.isCustom = true;
  monster.customMonster = storedEntity<CustomPMonster>(store, "Gloom");
  // Two reasons for an empty answer are mixed here. The first five objects have their payload but
  // are of kinds that connect to nothing; the last four have no payload, three of them being of
  // kinds that otherwise do list connections.
  const UVLObjectList objects{
      objectWith<&UVLObject::spell>(UVLType::spell,
                                    UVLSpell{true, std::nullopt, storedEntity<CustomPSpell>(store, "Hex")}),
      objectWith<&UVLObject::monster>(UVLType::monster, std::make_shared<UVLMonster>(monster)),
      objectWith<&UVLObject::language>(
          UVLType::language, UVLLanguage{true, std::nullopt, storedEntity<CustomPLanguage>(store, "Cant")}),
      objectWith<&UVLObject::deity>(UVLType::deity,
                                    UVLDeity{true, std::nullopt, storedEntity<CustomPDeity>(store, "Ana")}),
      objectWith<&UVLObject::weapon>(UVLType::weapon,
                                     UVLWeapon{false, quorin::DnDEquipment::longsword, nullptr}),
      std::make_shared<UVLObject>(UVLType::classObject),
      std::make_shared<UVLObject>(UVLType::subclass),
      std::make_shared<UVLObject>(UVLType::eldritchInvocation),
      std::make_shared<UVLObject>(UVLType::rollTable),
  };
  for (const UVLObjectPtr& object : objects) {
    // Works for the objects without a payload too, as `name()` then falls back to a text made from
    // the kind.
    SCOPED_TRACE(object->name());
    EXPECT_TRUE(object->connections().empty());
  }
}

TEST(UVLObjectConnections, SelectionGroupsListEachItemOnceAndInvocationsTheirSpells) {
  ScopedStore store;
  auto* feature = storedEntity<CustomPFeature>(store, "Feint");
  EXPECT_TRUE(feature->setType(std::string("leveledFeature")).ok());
  auto* group = storedEntity<CustomPSelectionGroup>(store, "Tricks");
  EXPECT_TRUE(group->setType(std::string("custom")).ok());
  // The entries have different names but share one feature, so a single result shows that
  // duplicates are judged by the content an entry leads to and not by the entry.
  for (const char* entryName : {"first", "second"}) {
    auto* entry = storedEntity<CustomPSelectionItem>(store, entryName);
    EXPECT_TRUE(entry->setCustomFeature(feature).ok());
    ASSERT_TRUE(group->addToItems(entry));
  }
  const auto groupObject = objectWith<&UVLObject::selectionGroup>(
      UVLType::selectionGroup,
      std::make_shared<UVLSelectionGroup>(UVLSelectionGroup{true, std::nullopt, group}));
  // Two entries went in and one object comes out, labelled with the feature's name.
  EXPECT_EQ(labels(groupObject->connections()), std::vector<std::string>{"feature: Feint"});

  const UVLEldritchInvocation shadows{false, quorin::DnDEldritchInvocations::armorOfShadows, nullptr};
  // An invocation without spells would make the comparison below hold between two empty lists.
  ASSERT_FALSE(shadows.spells().empty());
  const auto invocation = objectWith<&UVLObject::invocation>(UVLType::eldritchInvocation, shadows);
  EXPECT_EQ(kinds(invocation->connections()), repeated("spell", shadows.spells().size()));
}

TEST(UVLObjectConnections, SelfTestDataOnlyForTheKindsWithSummaries) {
  ScopedStore store;
  auto* lonely = storedEntity<CustomPRace>(store, "Lonely");
  const UVLObjectPtr race = homeMadeRace(lonely);
  // A present race without subraces answers zero and no names, which differs from the none
  // expected further down.
  EXPECT_EQ(race->testSubData(), (std::pair<std::int64_t, std::vector<std::string>>{0, {}}));

  // The expected values come from the wrapper's own summary, so this checks that the object passes
  // them on unchanged. The wizard's summary must contain both sub-item values, as they are
  // dereferenced below.
  const UVLClass wizard{false, quorin::DnDClasses::wizard, nullptr, {}};
  const ContentSummary summary = wizard.contentSummary();
  const UVLObjectPtr wizardObject = builtInClassObject(quorin::DnDClasses::wizard);
  EXPECT_EQ(wizardObject->testSubData(), std::pair(*summary.subCount, *summary.subNames));
  EXPECT_EQ(wizardObject->testFeatureData(), std::pair(summary.featureCount, summary.features));

  const UVLObjectPtr champion = UVLObject::make(
      std::make_shared<UVLSubclass>(UVLSubclass{false, quorin::DnDSubclasses::champion, nullptr, {}}));
  // A subclass has features to report but no sub-items, so the two questions differ for the same
  // object.
  EXPECT_EQ(champion->testSubData(), std::nullopt);
  ASSERT_TRUE(champion->testFeatureData());
  EXPECT_GT(champion->testFeatureData()->first, 0);

  // The spell and the magic item have a payload but are of kinds without a summary; the class and
  // the background are of kinds with one but lack their payload. All three questions must answer
  // none in both situations.
  const UVLObjectList noSummaries{
      objectWith<&UVLObject::spell>(UVLType::spell, UVLSpell{false, quorin::DnDSpells::fireball, nullptr}),
      objectWith<&UVLObject::magicItem>(UVLType::magicItem,
                                        UVLMagicItem{false, quorin::DnDEquipment::bagOfHolding, nullptr}),
      std::make_shared<UVLObject>(UVLType::classObject),
      std::make_shared<UVLObject>(UVLType::background),
  };
  for (const UVLObjectPtr& object : noSummaries) {
    SCOPED_TRACE(object->name());
    EXPECT_EQ(object->testSubData(), std::nullopt);
    EXPECT_EQ(object->testFeatureData(), std::nullopt);
    EXPECT_EQ(object->specialEffectsCount(), std::nullopt);
  }
}

TEST(UVLObjectConnections, SpecialEffectsAreCountedOverEveryFeature) {
  ScopedStore store;
  // Builds a stored feature with `count` separate effect entities and returns it in a container.
  // The store is captured by reference, so the lambda is usable only while the store exists.
  const auto featureWithEffects = [&](const std::string& name, int count) {
    auto* feature = storedEntity<CustomPFeature>(store, name);
    EXPECT_TRUE(feature->setType(std::string("leveledFeature")).ok());
    auto* effects = store.context().insert<CustomPEffects>();
    for (int added = 0; added < count; ++added)
      EXPECT_TRUE(effects->addToAbilityScores(store.context().insert<CustomPNSpecialEffectObject>()));
    EXPECT_TRUE(feature->setEffects(effects).ok());
    return std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, true, feature,
                                                 std::nullopt, std::nullopt);
  };
  auto* background = storedEntity<CustomPBackground>(store, "Hermit");
  auto withoutFeatures =
      UVLObject::make(std::make_shared<UVLBackground>(UVLBackground{true, std::nullopt, background, {}}));
  // The payload is there but has no features, so the answer is 0 and not none.
  EXPECT_EQ(withoutFeatures->specialEffectsCount(), 0);

  auto* witch = storedEntity<CustomPClass>(store, "Witch");
  // The features are passed straight into the wrapper and are not linked to the stored class, so
  // the count has to come from the wrapper's list: 2 + 3 = 5.
  const auto withFeatures = UVLObject::make(std::make_shared<UVLClass>(
      UVLClass{true, std::nullopt, witch, {featureWithEffects("Brew", 2), featureWithEffects("Hex", 3)}}));
  EXPECT_EQ(withFeatures->specialEffectsCount(), 5);
  // The fighter does have features, as the first test asserts, but they add no effects to the sum.
  EXPECT_EQ(builtInClassObject(quorin::DnDClasses::fighter)->specialEffectsCount(), 0);
}

} // namespace
} // namespace velmora
