// Stored content goes missing under a wrapper: the entity is deleted, never set, or stored without
// its name, source and links, and a feature it lists is deleted too. Every question an object
// answers must still be answered, with the kind's fallbacks.

#include "app/universal/object/uvl_object.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/testing/object_kind_fixtures.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "platform/foundation/assert.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora {
namespace {

using testing::KindFixture;
using testing::ScopedStore;

// The kinds whose summaries the self-tests read, and those of them with sub-items.
bool hasSummary(UVLType kind) {
  return kind == UVLType::classObject || kind == UVLType::race || kind == UVLType::background ||
         kind == UVLType::subclass || kind == UVLType::subrace;
}

bool hasSubItems(UVLType kind) {
  return kind == UVLType::classObject || kind == UVLType::race;
}

// Home-made content of these kinds always answers a list of dependencies, empty when its stored
// entity is gone; a selection group answers none.
bool listsDependencies(UVLType kind) {
  return hasSummary(kind) || kind == UVLType::magicItem || kind == UVLType::feature;
}

// The feature cache of the kinds that keep one.
UVLFeatureContainerList* featureCacheOf(UVLObject& object) {
  switch (object.type.value()) {
  case UVLType::classObject:
    return &object.uvlClass->cacheFeatures;
  case UVLType::race:
    return &object.race->cacheFeatures;
  case UVLType::background:
    return &object.background->cacheFeatures;
  case UVLType::subclass:
    return &object.subclass->cacheFeatures;
  case UVLType::subrace:
    return &object.subrace->cacheFeatures;
  case UVLType::weapon:
  case UVLType::armor:
  case UVLType::item:
  case UVLType::spell:
  case UVLType::feature:
  case UVLType::selectionGroup:
  case UVLType::magicItem:
  case UVLType::eldritchInvocation:
  case UVLType::monster:
  case UVLType::language:
  case UVLType::deity:
  case UVLType::dropdownGlossary:
  case UVLType::rollTable:
  case UVLType::informationTable:
  case UVLType::scrollableImage:
  case UVLType::simpleText:
  case UVLType::pdfLocation:
  case UVLType::compendiumGroup:
    return nullptr;
  }
  platform::foundation::unreachable("a kind of content without its case");
}

// A stored entity of the kind without a name, whose source was deleted.
platform::store::ManagedObject* blankEntity(ScopedStore& store, const KindFixture& fixture) {
  platform::store::ManagedObject* entity = fixture.storeEntity(store, "blank");
  const auto name = entity->entity().propertyIndex("name");
  const auto source = entity->entity().propertyIndex("source");
  EXPECT_TRUE(name && source);
  EXPECT_TRUE(entity->setColumnValue(*name, std::monostate{}).ok());
  EXPECT_TRUE(store.context().deleteObject(entity->toOne(*source)));
  return entity;
}

// Every question, asked of `object` and of what it connects to. Content whose stored entity is
// gone has no source and depends on nothing.
void askEverything(const UVLObjectPtr& object, bool entityGone) {
  const UVLType kind = object->type;
  EXPECT_TRUE(object->isCustom());
  object->subtitle();
  EXPECT_TRUE(object->identityKey().ends_with("_" + kind.rawValue()));
  EXPECT_EQ(UVLObject::from(kind, std::make_any<UVLObjectPtr>(object)), object);
  object->badgeText();
  object->color();
  object->tags();
  object->spellTable();
  object->equipment();

  for (const UVLObjectPtr& connection : object->connections()) {
    connection->name();
    connection->badgeText();
    connection->color();
    connection->tags();
  }
  const auto dependencies = object->dependencies();
  ASSERT_EQ(dependencies.has_value(), listsDependencies(kind));
  if (dependencies && entityGone) {
    EXPECT_TRUE(dependencies->empty());
  }

  EXPECT_EQ(object->testSubData().has_value(), hasSubItems(kind));
  EXPECT_EQ(object->testFeatureData().has_value(), hasSummary(kind));
  EXPECT_EQ(object->specialEffectsCount(), hasSummary(kind) ? std::optional<std::int64_t>(0) : std::nullopt);
  if (!entityGone) return;
  EXPECT_EQ(object->source(), nullptr);
  EXPECT_EQ(object->sourceType(), std::nullopt);
  EXPECT_TRUE(object->connections().empty());
  if (hasSubItems(kind)) {
    EXPECT_EQ(object->testSubData()->first, 0);
  }
}

TEST(UVLObjectBrokenRecords, EveryKindAnswersOverMissingStoredContent) {
  ScopedStore store;
  for (const KindFixture& fixture : testing::kindFixtures()) {
    SCOPED_TRACE(fixture.kind.rawValue());
    // The name fallback of a home-made feature or magic item is its wrapper's own.
    const bool namedByKind = fixture.kind != UVLType::feature && fixture.kind != UVLType::magicItem;

    platform::store::ManagedObject* deleted = fixture.storeEntity(store, "Gone " + fixture.kind.rawValue());
    const UVLObjectPtr overDeleted = fixture.homeMade(deleted);
    ASSERT_TRUE(store.context().deleteObject(deleted));
    const UVLObjectPtr overNothing = fixture.homeMade(nullptr);
    for (const UVLObjectPtr& object : {overDeleted, overNothing}) {
      if (namedByKind) {
        EXPECT_EQ(object->name(), fixture.missingEntityName);
      }
      askEverything(object, true);
    }

    const UVLObjectPtr blank = fixture.homeMade(blankEntity(store, fixture));
    if (namedByKind) {
      EXPECT_EQ(blank->name(), fixture.missingEntityName);
    }
    askEverything(blank, false);
    EXPECT_EQ(blank->sourceType(), std::nullopt);
    EXPECT_TRUE(blank->connections().empty());
  }
}

// A feature list that still holds a feature deleted meanwhile: counted, but it adds no effects,
// and its connection answers with the feature's own fallbacks.
TEST(UVLObjectBrokenRecords, CachedFeaturesWhoseStoredFeatureWasDeleted) {
  ScopedStore store;
  for (const KindFixture& fixture : testing::kindFixtures()) {
    if (!hasSummary(fixture.kind)) continue;
    SCOPED_TRACE(fixture.kind.rawValue());
    auto* feature = store.context().insert<CustomPFeature>();
    EXPECT_TRUE(feature->setName(std::string("Vanished")).ok());
    EXPECT_TRUE(feature->setType(std::string("leveledFeature")).ok());
    const UVLObjectPtr object = fixture.homeMade(fixture.storeEntity(store, "Holder"));
    *featureCacheOf(*object) = {convert(feature)};
    ASSERT_TRUE(store.context().deleteObject(feature));

    askEverything(object, false);
    EXPECT_EQ(object->testFeatureData()->first, 1);
    const UVLObjectList connections = object->connections();
    ASSERT_FALSE(connections.empty());
    EXPECT_EQ(connections.back()->type, UVLType::feature);
    EXPECT_EQ(connections.back()->sourceType(), std::nullopt);
  }
}

} // namespace
} // namespace velmora
