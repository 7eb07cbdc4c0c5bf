/*
 * Checks that prerequisites survive the trip through stored records, and that refused ones leave
 * nothing in the store. Each test works on a ScopedStore, which stands behind the view context
 * that storedEffect inserts into. The round trip saves, reopens the store and fetches the record
 * anew, while the other tests read pending records directly. Connector tests add records by hand
 * to reach names that storedEffect would not write.
 */
#include "app/store/effects/stored_prerequisite.h"

#include "app/store/core_data_stack.h"
#include "app/store/effects/connectors.h"
#include "app/store/testing/scoped_store.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace quorin;
using velmora::CustomPNSpecialEffectObject;
using velmora::testing::ScopedStore;
using Kind = DnDSpecialEffectType;

// Sets only the kind and the level; races, subraces and the required level are left for each test
// to fill in.
std::shared_ptr<VLSEPrerequisite> made(Kind kind, std::optional<std::int64_t> level) {
  auto model = std::make_shared<VLSEPrerequisite>(kind);
  model->level = level;
  return model;
}

// Compares by display name, which gives both sides of an expectation the same order whatever order
// the store returned.
template <class Case>
std::vector<std::string> sortedNames(const std::vector<Case>& cases) {
  std::vector<std::string> names;
  for (const auto entry : cases)
    names.push_back(entry.proper());
  std::sort(names.begin(), names.end()); // connectors come back as a set
  return names;
}

TEST(StoredPrerequisites, EveryKindComesBackAfterTheStoreIsOpenedAgain) {
  auto races = made(Kind::raceSubrace, 4); // the level was dropped on reading before
  races->races = {DnDRaces::elf, DnDRaces::dwarf};
  races->subraces = {DnDSubraces::hillDwarf};
  // One filled list is enough: storedEffect refuses a race prerequisite only when races and
  // subraces are both empty.
  auto onlySubrace = made(Kind::raceSubrace, std::nullopt);
  onlySubrace->subraces = {DnDSubraces::rockGnome};
  // The level 3 and the required level 5 differ on purpose, so swapping the record's level and i1
  // would fail the comparison.
  auto level = made(Kind::level, 3);
  level->prerequisiteLevel = 5;
  const std::vector<std::pair<const char*, std::shared_ptr<VLSEPrerequisite>>> cases{
      {"races at a level", races},
      {"a subrace only", onlySubrace},
      {"character level", level},
      {"unarmored", made(Kind::unarmored, 2)},
      {"unarmored besides shield", made(Kind::unarmoredBesidesShield, std::nullopt)},
      {"unarmed", made(Kind::unarmed, 11)},
  };
  for (const auto& [name, model] : cases) {
    SCOPED_TRACE(name);
    // A new store for each case keeps the count below at exactly one record.
    ScopedStore store;
    ASSERT_NE(velmora::storedEffect(*model), nullptr);
    ASSERT_TRUE(velmora::CoreDataStack::saveContext());
    // From here on the record must come from a fetch, which proves that the values were written
    // out and not just kept in memory.
    store.reopen();
    const auto records = store.context().fetch<CustomPNSpecialEffectObject>(
        platform::store::FetchRequest("CustomPNSpecialEffectObject"));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u);
    const auto back = velmora::prerequisite(records->front());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type, model->type);
    EXPECT_EQ(back->level, model->level);
    EXPECT_EQ(back->prerequisiteLevel, model->prerequisiteLevel);
    EXPECT_EQ(sortedNames(back->races), sortedNames(model->races));
    EXPECT_EQ(sortedNames(back->subraces), sortedNames(model->subraces));
  }
}

TEST(StoredPrerequisites, UnstorableOnesMakeNoRecord) {
  ScopedStore store;
  // The kind is storable and has a level, so only the missing races and subraces can cause this
  // refusal.
  EXPECT_EQ(velmora::storedEffect(*made(Kind::raceSubrace, 1)), nullptr);
  EXPECT_EQ(velmora::storedEffect(*made(Kind::classSubclass, 1)), nullptr);
  EXPECT_EQ(velmora::storedEffect(*made(Kind::flatBonus, 1)), nullptr);
  // A null result alone would not show a record inserted before the refusal; the fetch would find
  // it even unsaved.
  const auto stored = store.context().fetch<CustomPNSpecialEffectObject>(
      platform::store::FetchRequest("CustomPNSpecialEffectObject"));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->empty());
}

TEST(StoredPrerequisites, LevelRequirementsBelowOneReadAsOne) {
  ScopedStore store;
  // With no required level set, i1 is stored as 0 and read as 1, while the plain level goes from
  // absent to 0 and back to absent.
  auto* record = velmora::storedEffect(*made(Kind::level, std::nullopt));
  EXPECT_EQ(record->i1(), 0);
  EXPECT_EQ(record->level(), 0);
  const auto back = velmora::prerequisite(record);
  EXPECT_EQ(back->prerequisiteLevel, 1);
  EXPECT_FALSE(back->level);
}

TEST(StoredPrerequisites, ConnectorsNameBuiltInRacesByDisplayName) {
  ScopedStore store;
  const auto [races, subraces] =
      velmora::makeRaceAndSubraceConnectors({DnDRaces::elf}, {DnDSubraces::hillDwarf});
  ASSERT_EQ(races.size(), 1u);
  EXPECT_EQ(races[0]->type(), "race");
  EXPECT_EQ(races[0]->name(), DnDRaces(DnDRaces::elf).proper());
  EXPECT_FALSE(races[0]->isCustom());
  ASSERT_EQ(subraces.size(), 1u);
  EXPECT_EQ(subraces[0]->type(), "subrace");

  // Names that no longer resolve, and home-made races this model cannot hold, are left out.
  auto* record = velmora::storedEffect(*[] {
    auto model = made(Kind::raceSubrace, std::nullopt);
    model->races = {DnDRaces::elf};
    return model;
  }());
  (void)record->addToRaces(velmora::makeConnector("race", "Nowhere folk", false));
  (void)record->addToRaces(velmora::makeConnector("race", "Elf", true));
  // Three connectors go in and one race comes out. The last one is marked custom, so its name must
  // not resolve to a built-in race and add a second entry.
  EXPECT_EQ(velmora::prerequisite(record)->races, std::vector<DnDRaces>{DnDRaces::elf});
  EXPECT_EQ(velmora::prerequisite(record)->subraces, std::vector<DnDSubraces>{});
}

} // namespace
