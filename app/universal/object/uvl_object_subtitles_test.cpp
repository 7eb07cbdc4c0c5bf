#include "app/universal/object/uvl_object.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/object_deletion.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

std::shared_ptr<UVLClass> homeMadeClass(CustomPClass* entity) {
  auto wrapper = std::make_shared<UVLClass>();
  wrapper->isCustom = true;
  wrapper->customClass = entity;
  return wrapper;
}

UVLObjectPtr magicItemObject(const UVLMagicItem& magicItem) {
  auto object = std::make_shared<UVLObject>(UVLType::magicItem);
  object->magicItem = magicItem;
  return object;
}

UVLObjectPtr deityObject(CustomPDeity* deity) {
  return UVLDeity{true, std::nullopt, deity}.asObject();
}

TEST(UVLObjectSubtitleTest, KindsWithoutAPayloadOrWithNothingToSayShowTheirDisplayName) {
  for (const UVLType kind : UVLType::allCases()) {
    UVLObject object(kind);
    EXPECT_EQ(object.subtitle(), kind.proper()) << kind.rawValue();
  }
  const UVLLanguage elvish{false, quorin::DnDLanguages::elvish, nullptr};
  EXPECT_EQ(elvish.asObject()->subtitle(), "Language");
}

TEST(UVLObjectSubtitleTest, TheFirstTextIsKeptEvenWhenTheContentChanges) {
  ScopedStore store;
  auto* deity = store.context().insert<CustomPDeity>();
  EXPECT_TRUE(deity->setDomains("Life#####Light").ok());
  const UVLObjectPtr object = deityObject(deity);
  EXPECT_EQ(object->subtitle(), "Life, Light");
  EXPECT_TRUE(deity->setDomains("War").ok());
  EXPECT_EQ(object->subtitle(), "Life, Light");
  EXPECT_EQ(deityObject(deity)->subtitle(), "War");
}

TEST(UVLObjectSubtitleTest, EachKindSaysWhatMattersAboutIt) {
  ScopedStore store;
  auto* bareClass = store.context().insert<CustomPClass>();
  EXPECT_TRUE(bareClass->setName("Wanderer").ok());
  auto* gone = store.context().insert<CustomPFeature>();
  ASSERT_TRUE(store.context().deleteObject(gone));
  auto* oddItem = store.context().insert<CustomPMagicItem>();
  EXPECT_TRUE(oddItem->setRarity("sparkly").ok());
  auto* lonelySpell = store.context().insert<CustomPSpell>();
  auto* noDomains = store.context().insert<CustomPDeity>();
  auto* file = store.context().insert<VLCDFile>();
  EXPECT_TRUE(file->setName("Atlas.pdf").ok());
  auto* location = store.context().insert<CDMSPDFLocation>();
  EXPECT_TRUE(location->setFile(file).ok());
  auto pdfTile = std::make_shared<UVLObject>(UVLType::pdfLocation);
  pdfTile->dmScreen = UVLDMScreenOption{.isCustom = true, .customPDFLocation = location};

  const struct {
    UVLObjectPtr object;
    std::string subtitle;
  } cases[] = {
      {UVLObject::make(homeMadeClass(bareClass)), "No subclasses"},
      {UVLObject::make(std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, true,
                                                             gone, std::nullopt, std::nullopt)),
       "Level -1 Feature"},
      {UVLObject::make(std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::pactBoon, false, nullptr,
                                                             std::nullopt, std::nullopt)),
       "Pact Boon"},
      {magicItemObject(UVLMagicItem{true, std::nullopt, oddItem}), "Common Magic Item"},
      {UVLSpell{true, std::nullopt, lonelySpell}.asObject(), "Spell"},
      {deityObject(noDomains), "Deity"},
      {UVLDeity{false, quorin::DnDDeity::zeus, nullptr}.asObject(), "Tempest"},
      {pdfTile, "Atlas.pdf"},
  };
  for (const auto& [object, subtitle] : cases)
    EXPECT_EQ(object->subtitle(), subtitle) << object->type.rawValue();
}

TEST(UVLObjectDeleteTest, BuiltInObjectsAreRefusedAndMissingEntitiesReported) {
  ScopedStore store;
  EXPECT_TRUE(store.context().insert<CustomPDeity>()->setName("Unsaved").ok());
  platform::foundation::LogCapture log;
  UVLDeity{false, quorin::DnDDeity::zeus, nullptr}.asObject()->delete_();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"UVLObject.delete() not custom"});
  EXPECT_TRUE(store.context().hasChanges()); // nothing saved

  log.clear();
  UVLLanguage{true, std::nullopt, nullptr}.asObject()->delete_();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"UVLObject.delete() : error - custom language",
                                                   "UVLObject.delete() no custom object found Language"}));
  EXPECT_TRUE(store.context().hasChanges());
}

TEST(UVLObjectDeleteTest, DeletingRemovesTheEntitySavesAndLeavesNothingShowingIt) {
  ScopedStore store;
  auto* deity = store.context().insert<CustomPDeity>();
  EXPECT_TRUE(deity->setName("Ana").ok());
  EXPECT_TRUE(deity->setDomains("Life").ok());
  const UVLObjectPtr object = deityObject(deity);
  const UVLObjectPtr otherHolder = deityObject(deity);
  EXPECT_EQ(object->subtitle(), "Life");

  platform::foundation::LogCapture log;
  object->delete_();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"UVLObject.delete() : Ana"});
  EXPECT_FALSE(store.context().hasChanges());
  EXPECT_TRUE(getCustomDeities().empty());
  EXPECT_EQ(object->name(), "error - custom deity");
  EXPECT_EQ(otherHolder->name(), "error - custom deity");
  EXPECT_EQ(object->subtitle(), "Deity");
  store.reopen();
  EXPECT_TRUE(getCustomDeities().empty());
}

TEST(UVLObjectDeleteTest, DeletingAFeatureEmptiesTheFeatureCache) {
  ScopedStore store;
  DnDCache& cache = DnDCache::shared();
  ASSERT_FALSE(cache.quickFeatureContainers(true).empty());
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName("Unrelated to the cache").ok());
  UVLObject::make(std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::noLevelFeature, true, feature,
                                                        std::nullopt, std::nullopt))
      ->delete_();
  EXPECT_TRUE(cache.currentFeatureContainers(true).empty());
  EXPECT_TRUE(cache.currentFeatureContainers(false).empty());
  EXPECT_TRUE(feature->isDeleted());
}

} // namespace
// The detail screen must not say "deleted" for a deletion the store did not keep.
TEST(UVLObjectDeleteTest, DeletionThatCannotBeSavedIsReportedAsNotSaved) {
  ScopedStore store;
  auto* deity = store.context().insert<CustomPDeity>();
  EXPECT_TRUE(deity->setName("Ana").ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  testing::WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());
  platform::foundation::LogCapture log;
  EXPECT_EQ(deleteStoredEntity(*deityObject(deity)), Deletion::notSaved);
  lock.release();
  store.reopen();
  EXPECT_EQ(getCustomDeities().size(), 1u);
}

// A tile on DM screens: its options go with it, and the screens stay.
TEST(UVLObjectDeleteTest, DeletingATileRemovesTheScreenOptionsShowingIt) {
  ScopedStore store;
  auto* tile = store.context().insert<CDMSSimpleText>();
  EXPECT_TRUE(tile->setName("Rules of the house").ok());
  auto* screen = store.context().insert<Screen>();
  for (int copy = 0; copy < 2; ++copy) {
    auto* option = store.context().insert<ScreenOption>();
    EXPECT_TRUE(option->setCustomSimpleText(tile).ok());
    EXPECT_TRUE(option->setMainScreen(screen).ok());
  }
  auto* unrelated = store.context().insert<ScreenOption>();
  EXPECT_TRUE(unrelated->setMainScreen(screen).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  UVLDMScreenOption option;
  option.isCustom = true;
  option.customSimpleText = tile;
  auto object = std::make_shared<UVLObject>(UVLType::simpleText);
  object->dmScreen = option;
  EXPECT_EQ(deleteStoredEntity(*object), Deletion::deleted);
  store.reopen();
  EXPECT_EQ(testing::storedCount<CDMSSimpleText>(), 0u);
  EXPECT_EQ(testing::storedCount<Screen>(), 1u);
  const auto options = testing::storedRecords<ScreenOption>();
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options.front()->customSimpleText(), nullptr);
  EXPECT_EQ(options.front()->mainScreen()->options().size(), 1u);
}

} // namespace velmora
