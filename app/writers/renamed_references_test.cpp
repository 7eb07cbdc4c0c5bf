/*
 * Renames home-made content through its real writers and checks which stored references follow.
 * Most kinds share one table-driven test over connectors, while subclass spell lists and feature
 * variants have their own setups because they are linked differently. The last test calls
 * `renameReferences` directly for the inputs that must change nothing. Decoys with another type,
 * another name or the built-in mark sit beside the matching references throughout the connector
 * tests.
 */
#include "app/writers/renamed_references.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/stored_effects/connectors.h"
#include "app/writers/class_writer.h"
#include "app/writers/equipment_writers.h"
#include "app/writers/feature_writer.h"
#include "app/writers/race_writers.h"
#include "app/writers/simple_content_writers.h"
#include "app/writers/spell_writers.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

/// Writes a new item named `name`, then renames it through its writer.
using WriteThenRename = std::function<void(const std::string& name, const std::string& newName)>;

// The unnamed second parameter is there for its type alone: it lets `Entity` be deduced, because a
// function template cannot have `Values` deduced here and `Entity` left unsaid. Its value is never
// used.
template <class Values, class Entity>
WriteThenRename through(Values values, Entity* (*)()) {
  // `mutable` because the name is written into the captured values. The lambda returns nothing,
  // which the fatal assertions need; they leave the lambda and not the test that called it.
  return [values](const std::string& name, const std::string& newName) mutable {
    values.name = name;
    // A null entity makes the writer create one. The second call passes that entity back, so the
    // writer finds an old name to rename from.
    auto written = mastermind(static_cast<Entity*>(nullptr), values);
    ASSERT_TRUE(written.ok()) << written.error().message;
    values.name = newName;
    auto renamed = mastermind(*written, values);
    ASSERT_TRUE(renamed.ok()) << renamed.error().message;
  };
}

// Takes no arguments and returns a pointer to a function that returns `Entity*`. The pointer is
// null and serves `through` as a type tag, so it must not be called.
template <class Entity>
Entity* (*kind())() {
  return nullptr;
}

// One row of the table: a trace label, the type text its connectors carry, and the
// write-and-rename step. Weapon, armor, item and magic item share the type "equipment".
struct RenamedKind {
  const char* name;
  const char* connectorType;
  WriteThenRename rename;
};

// Features are absent here: writing one touches the shared feature cache, so they are tested under
// the fixture further down.
std::vector<RenamedKind> everyKind() {
  return {
      {"spell", "spell", through(SpellValues{}, kind<CustomPSpell>())},
      {"class", "class", through(ClassValues{}, kind<CustomPClass>())},
      {"race", "race", through(RaceValues{}, kind<CustomPRace>())},
      {"subrace", "subrace", through(SubraceValues{}, kind<CustomPSubrace>())},
      {"language", "language", through(LanguageValues{}, kind<CustomPLanguage>())},
      {"weapon", "equipment", through(WeaponValues{}, kind<CustomPWeapon>())},
      {"armor", "equipment", through(ArmorValues{}, kind<CustomPArmor>())},
      {"item", "equipment", through(ItemValues{}, kind<CustomPItem>())},
      {"magic item", "equipment", through(MagicItemValues{}, kind<CustomPMagicItem>())},
  };
}

std::string nameOf(const VLCDConnector* connector) {
  return connector->name().value_or("none");
}

// Each reference an effect keeps to the renamed item follows it; references to built-in content,
// to other kinds and to other names keep theirs, and all of it is in the store after the one save.
TEST(RenamedReferences, RenamingHomeMadeContentRenamesTheConnectorsThatNameIt) {
  for (const RenamedKind& kindCase : everyKind()) {
    SCOPED_TRACE(kindCase.name);
    ScopedStore store;
    // The first two must follow the rename, the second proving that case and outer spaces are
    // ignored. The other three each differ in one respect: built-in, another type, another name.
    makeConnector(kindCase.connectorType, "Ember Lance", true);
    makeConnector(kindCase.connectorType, " ember lance ", true);
    makeConnector(kindCase.connectorType, "Ember Lance", false);
    makeConnector("feature", "Ember Lance", true);
    makeConnector(kindCase.connectorType, "Frost Lance", true);
    ASSERT_TRUE(CoreDataStack::saveContext());

    // Creating the item changes no connector, since a new entity has no old name; the rename
    // inside this call does the work.
    kindCase.rename("Ember Lance", "Cinder Spear");

    // The test does not save after the rename, so names read back from the file show that the
    // writer's own save included the connectors.
    store.reopen();
    const auto connectors =
        store.context().fetch<VLCDConnector>(platform::store::FetchRequest("VLCDConnector"));
    ASSERT_TRUE(connectors);
    std::vector<std::string> names;
    for (const VLCDConnector* connector : *connectors)
      names.push_back(nameOf(connector));
    // The fetch asks for no order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // Two connectors were renamed. The two left as "Ember Lance" are the built-in one and the
    // feature one.
    EXPECT_EQ(names, (std::vector<std::string>{"Cinder Spear", "Cinder Spear", "Ember Lance", "Ember Lance",
                                               "Frost Lance"}));
  }
}

TEST(RenamedReferences, ASubclassOwnSpellListFollowsARenamedHomeMadeSpell) {
  struct Case {
    const char* name;
    std::string oldName;
    std::string expected;
  };
  // The second row writes a home-made spell that shares its name with a built-in one, then renames
  // it; the subclass reference must stay with the built-in spell.
  const Case cases[] = {
      {"a home-made spell's name", "Ember Lance", "Cinder Spear"},
      // A reference that reads as the built-in spell of that name is not the renamed one's.
      {"a name a built-in spell has", "Fireball", "Fireball"},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    auto* subclass = store.context().insert<CustomPSubclass>();
    auto* reference = store.context().insert<QuorinObject>();
    ASSERT_TRUE(reference->setType(std::string("spell")));
    ASSERT_TRUE(reference->setName(testCase.oldName));
    // This link is what `renameSubclassSpells` looks for through `subclassSpell()`; the type text
    // "spell" would not be enough.
    ASSERT_TRUE(subclass->addToSpells(reference));
    ASSERT_TRUE(CoreDataStack::saveContext());

    SpellValues values;
    values.name = testCase.oldName;
    auto spell = mastermind(nullptr, values);
    ASSERT_TRUE(spell.ok());
    values.name = "Cinder Spear";
    ASSERT_TRUE(mastermind(*spell, values).ok());
    // Reads the object already in memory: the store was not reopened, so the pointer is still
    // good.
    EXPECT_EQ(reference->name(), testCase.expected);
  }
}

// Writing a feature refreshes the shared feature cache, which must not outlive the store.
class RenamedFeatureReferences : public velmora::testing::FeatureCacheTest {};

// A feature's variants are home-made feature connectors in its variant group: the ones naming the
// renamed feature follow it, a built-in variant of the same name and other names stay.
TEST_F(RenamedFeatureReferences, RenamingAHomeMadeFeatureRenamesTheVariantsThatNameIt) {
  // The group belongs to a separate, unnamed feature, so the renamed feature is reached by name
  // and not through its own group.
  auto* parent = store.context().insert<CustomPFeature>();
  auto* group = store.context().insert<CustomPVariantFeatureGroup>();
  ASSERT_TRUE(parent->setVariantGroup(group));
  // The leading space and lower case differ from "Tide Sense" on purpose; the match must ignore
  // both.
  VLCDConnector* homeMade = makeConnector("feature", " tide sense", true);
  VLCDConnector* builtIn = makeConnector("feature", "Tide Sense", false);
  VLCDConnector* other = makeConnector("feature", "Undertow", true);
  // Same name and home-made, but of another type and outside the group, so it must keep its name.
  VLCDConnector* spell = makeConnector("spell", "Tide Sense", true);
  for (VLCDConnector* child : {homeMade, builtIn, other})
    ASSERT_TRUE(group->addToChildren(child));
  ASSERT_TRUE(CoreDataStack::saveContext());

  FeatureValues values;
  values.name = "Tide Sense";
  values.featureType = "noLevelFeature";
  auto feature = mastermind(nullptr, values);
  ASSERT_TRUE(feature.ok()) << feature.error().message;
  values.name = "Brine Sense";
  ASSERT_TRUE(mastermind(*feature, values).ok());

  EXPECT_EQ(homeMade->name(), "Brine Sense");
  EXPECT_EQ(builtIn->name(), "Tide Sense");
  EXPECT_EQ(other->name(), "Undertow");
  EXPECT_EQ(spell->name(), "Tide Sense");
  // The rename edits names in place, so the group still holds its three variants.
  EXPECT_EQ(group->children().size(), 3u);
}

TEST(RenamedReferences, NothingChangesWithoutAnOldNameOrANewOne) {
  ScopedStore store;
  VLCDConnector* connector = makeConnector("spell", "Ember Lance", true);
  WriteCheck check;
  renameReferences(NamedKind::spell, std::nullopt, "Cinder Spear", check);
  // Old and new name are identical, so the call returns before any fetch.
  renameReferences(NamedKind::spell, std::string("Ember Lance"), "Ember Lance", check);
  EXPECT_TRUE(check.ok());
  EXPECT_EQ(connector->name(), "Ember Lance");
  // Shows that the two calls above had a connector they could have changed, and that an upper-case
  // old name matches too.
  renameReferences(NamedKind::spell, std::string("EMBER LANCE"), "Cinder Spear", check);
  EXPECT_TRUE(check.ok());
  EXPECT_EQ(connector->name(), "Cinder Spear");
}

} // namespace
