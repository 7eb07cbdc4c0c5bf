// The compendium list's kept lists over a real store: kept while nothing they depend on changed,
// handed back as the very objects kept, and dropped by every kind of change to the content.

#include "app/compendium/list/kept_kind_lists.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmora {
namespace {

class KeptKindListsTest : public ::testing::Test {
protected:
  // The records are saved before a test starts, so that its first stamps are taken with no edit of
  // the fixture still pending. The size record is tied to the monster, which makes it content even
  // though its entity belongs to the saved filters.
  KeptKindListsTest() {
    spell_ = store_.context().insert<CustomPSpell>();
    EXPECT_TRUE(spell_->setName("Frost Lance").ok());
    monster_ = store_.context().insert<CustomPMonster>();
    EXPECT_TRUE(monster_->setName("Bog Wight").ok());
    sizes_ = store_.context().insert<VLCDFilterSize>();
    EXPECT_TRUE(monster_->setSizes(sizes_).ok());
    filter_ = store_.context().insert<VLCDFilterCompendium>();
    EXPECT_TRUE(CoreDataStack::saveContext());
  }

  // An object of no stored content: the lists keep whatever they are given.
  static UVLObjectPtr deityNamed(const std::string& name) {
    // Each call makes a new object, so a comparison with the list given in tells the kept objects
    // from equal ones built again.
    auto object = std::make_shared<UVLObject>(UVLType::deity);
    object->cacheSubtitle = name;
    return object;
  }

  testing::ScopedStore store_;
  CustomPSpell* spell_ = nullptr;
  CustomPMonster* monster_ = nullptr;
  VLCDFilterSize* sizes_ = nullptr;
  VLCDFilterCompendium* filter_ = nullptr;
};

TEST_F(KeptKindListsTest, EachChangeDropsWhatDependsOnIt) {
  // The steps run in order on one store, and each sees what those before it changed. The delete of
  // the monster comes last, after the step that edits its size record.
  const struct {
    const char* what;
    std::function<void()> change;
    bool keepsEverything; // the whole compendium, unfiltered
    bool keepsKind;       // a kind's filtered list
  } cases[] = {
      {"nothing", [] {}, true, true},
      {"a save of nothing", [] { EXPECT_TRUE(CoreDataStack::saveContext()); }, true, true},
      {"a saved filter's choice",
       [this] {
         // The value is flipped rather than set to a constant, so that the step is a real change
         // whatever the filter held before.
         EXPECT_TRUE(filter_->setSpell(!filter_->spell()).ok());
         EXPECT_TRUE(CoreDataStack::saveContext());
       },
       true, false},
      {"an edit, saved",
       [this] {
         EXPECT_TRUE(spell_->setName("Frost Spear").ok());
         EXPECT_TRUE(CoreDataStack::saveContext());
       },
       false, false},
      {"an edit, not saved yet", [this] { EXPECT_TRUE(spell_->setLevel(3).ok()); }, false, false},
      {"a monster's size, kept in a filter record",
       [this] { EXPECT_TRUE(sizes_->setHuge(!sizes_->huge()).ok()); }, false, false},
      {"an import of a new item",
       [this] {
         EXPECT_TRUE(store_.context().insert<CustomPSpell>()->setName("Imported").ok());
         EXPECT_TRUE(CoreDataStack::saveContext());
       },
       false, false},
      {"a delete",
       [this] {
         EXPECT_TRUE(store_.context().deleteObject(monster_).ok());
         EXPECT_TRUE(CoreDataStack::saveContext());
       },
       false, false},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.what);
    // Every step starts from empty lists, so a list dropped by an earlier step cannot pass for one
    // dropped by this step.
    KeptKindLists kept;
    const UVLObjectList everything{deityNamed("All")};
    const UVLObjectList spells{deityNamed("Spells")};
    // The stamps are taken right before the change, which leaves that change as the only thing
    // that can part them from the ones compared afterwards.
    kept.keepEverything(everything, KeptKindLists::stampsNow());
    kept.keepKind(DnDCompendiumTypes::spells, spells, KeptKindLists::stampsNow());
    step.change();
    const UVLObjectList* keptEverything = kept.everything();
    const UVLObjectList* keptSpells = kept.kind(DnDCompendiumTypes::spells);
    // Presence is checked before contents: a list that should be gone but is not fails here, and
    // the comparisons below only read pointers that are set.
    ASSERT_EQ(keptEverything != nullptr, step.keepsEverything);
    ASSERT_EQ(keptSpells != nullptr, step.keepsKind);
    // Kept lists hand back the very objects they were given.
    if (keptEverything != nullptr) EXPECT_EQ(*keptEverything, everything);
    if (keptSpells != nullptr) EXPECT_EQ(*keptSpells, spells);
  }
}

TEST_F(KeptKindListsTest, KindsAreKeptApartAndOnlyFromTheirOwnLoad) {
  KeptKindLists kept;
  const UVLObjectList features{deityNamed("Features")};
  const UVLObjectList equipment{deityNamed("Equipment")};
  // Nothing kept yet must answer null, not an empty list, since an empty list could be a real
  // result.
  EXPECT_EQ(kept.everything(), nullptr);
  EXPECT_EQ(kept.kind(DnDCompendiumTypes::features), nullptr);
  kept.keepKind(DnDCompendiumTypes::features, features, KeptKindLists::stampsNow());
  kept.keepKind(DnDCompendiumTypes::equipment, equipment, KeptKindLists::stampsNow());
  ASSERT_NE(kept.kind(DnDCompendiumTypes::features), nullptr);
  EXPECT_EQ(*kept.kind(DnDCompendiumTypes::features), features);
  EXPECT_EQ(*kept.kind(DnDCompendiumTypes::equipment), equipment);
  // No kind stands in for another, nor for the whole compendium.
  EXPECT_EQ(kept.kind(DnDCompendiumTypes::monsters), nullptr);
  EXPECT_EQ(kept.everything(), nullptr);
  // A list loaded before a change is stale as soon as it arrives.
  const KeptKindLists::Stamps before = KeptKindLists::stampsNow();
  // The edit is not saved, yet it moves both stamps past `before`. The two lists handed in next
  // are stored with the old stamps, so both reads answer null although the lists were kept after
  // the edit.
  EXPECT_TRUE(spell_->setLevel(1).ok());
  kept.keepKind(DnDCompendiumTypes::spells, features, before);
  kept.keepEverything(features, before);
  EXPECT_EQ(kept.kind(DnDCompendiumTypes::spells), nullptr);
  EXPECT_EQ(kept.everything(), nullptr);
}

TEST_F(KeptKindListsTest, AnotherStoreKeepsNothingOfThisOne) {
  KeptKindLists kept;
  kept.keepEverything({deityNamed("All")}, KeptKindLists::stampsNow());
  kept.keepKind(DnDCompendiumTypes::spells, {deityNamed("Spells")}, KeptKindLists::stampsNow());
  // The lists carry stamps of the store as it was before reopening. Both must answer null
  // afterwards, so the stamps of the reopened store may not match the kept ones.
  store_.reopen();
  EXPECT_EQ(kept.everything(), nullptr);
  EXPECT_EQ(kept.kind(DnDCompendiumTypes::spells), nullptr);
}

} // namespace
} // namespace velmora
