/*
 * Pins down what a UVLFeatureContainer answers for a feature kept in the store and for one from
 * the built-in tables. The tests build containers with customContainer, with convert or with the
 * constructor, then read name, level, texts, duration, relations, tags and source. Stored records
 * live in the fixture's ScopedStore, so a test can change a record through its pointer and ask the
 * same container again. Writes to the store return a status that is checked on the spot, so a
 * refused write fails at its own statement and not as a puzzling answer further down.
 */
#include "app/universal/features/uvl_feature_container.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/stored/stored_source.h"
#include "framework/models/vl_feat.h"
#include "framework/models/vl_source.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

using namespace velmora;
using quorin::DnDDuration;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using quorin::DnDSourceType;
using quorin::DnDTags;
using velmora::testing::insertFeature;

// The kind is passed apart from the record, so a test can read one record under two kinds. Both
// built-in payloads stay empty, which means an answer can only come from the stored feature or
// from the fallback. `feature` may be null.
std::shared_ptr<UVLFeatureContainer> customContainer(DnDFeatureType type, CustomPFeature* feature) {
  return std::make_shared<UVLFeatureContainer>(type, true, feature, std::nullopt, std::nullopt);
}

// GoogleTest constructs a new fixture object for each test, so `store` exists before the body runs
// and ends after it. Records made in one test are therefore not met in the next.
class FeatureContainerTest : public ::testing::Test {
protected:
  velmora::testing::ScopedStore store;
};

TEST_F(FeatureContainerTest, AHomeMadeContainerWithoutItsStoredFeatureFallsBack) {
  // The pointer is still handed to a container after the deletion, so a non-null pointer must not
  // be taken as proof that the record can be read. Its former level 3 must not come back either.
  CustomPFeature* deleted = insertFeature("Gone", "leveledFeature", 3);
  EXPECT_TRUE(store.context().deleteObject(deleted).ok());
  // The cast gives both list elements the same type; a bare nullptr beside a CustomPFeature* would
  // leave the list's element type undeducible.
  for (CustomPFeature* missing : {static_cast<CustomPFeature*>(nullptr), deleted}) {
    const auto container = customContainer(DnDFeatureType::leveledFeature, missing);
    // The last word of the fallback name is the container's isCustom flag: "true" for these,
    // "false" for the built-in containers in the next test.
    EXPECT_EQ(container->name(), "UVLFeatureContainer().name() error true");
    EXPECT_EQ(container->level(), std::nullopt);
    EXPECT_EQ(container->featureDescription(), "");
    EXPECT_EQ(container->duration(), std::nullopt);
    EXPECT_FALSE(container->isGrantedByFreeFeatureEffect());
    EXPECT_FALSE(container->isSelectionGroupItem());
  }
}

TEST_F(FeatureContainerTest, TheKindDecidesWhichBuiltInPayloadIsRead) {
  // The kind picks the payload, not whichever payload happens to be filled. Under kind feat the
  // rage value is ignored, the feat slot is empty, and the error name results instead of "Rage".
  const UVLFeatureContainer featWithoutFeat(DnDFeatureType::feat, false, nullptr, DnDFeatures::rage,
                                            std::nullopt);
  EXPECT_EQ(featWithoutFeat.name(), "UVLFeatureContainer().name() error false");
  EXPECT_EQ(featWithoutFeat.featureDescription(), "");

  // The mirror case: a feat payload under a feature kind is ignored in the same way.
  const UVLFeatureContainer featureWithoutFeature(DnDFeatureType::noLevelFeature, false, nullptr,
                                                  std::nullopt, quorin::DnDFeats::grappler);
  EXPECT_EQ(featureWithoutFeature.name(), "UVLFeatureContainer().name() error false");

  const UVLFeatureContainer grappler(DnDFeatureType::feat, false, nullptr, std::nullopt,
                                     quorin::DnDFeats::grappler);
  // The expected texts are read from the built-in tables, so a change of wording there does not
  // break this test; it checks only that the container passes them on.
  EXPECT_EQ(grappler.name(), quorin::DnDFeats(quorin::DnDFeats::grappler).object().name());
  EXPECT_EQ(grappler.featureDescription(), quorin::DnDFeats(quorin::DnDFeats::grappler).object().benefits());
  EXPECT_EQ(grappler.level(), std::nullopt);

  const UVLFeatureContainer rage(DnDFeatureType::leveledFeature, false, nullptr, DnDFeatures::rage,
                                 std::nullopt);
  EXPECT_EQ(rage.name(), DnDFeatures(DnDFeatures::rage).proper());
  EXPECT_EQ(rage.featureDescription(), DnDFeatures(DnDFeatures::rage).description());
}

TEST_F(FeatureContainerTest, OnlyLeveledFeaturesHaveALevelAndAStoredZeroIsKept) {
  CustomPFeature* stored = insertFeature("Home Rule", "leveledFeature", 0);
  // Comparing the optional with 0 fails for an empty optional, so this tells a stored zero from a
  // missing level.
  EXPECT_EQ(customContainer(DnDFeatureType::leveledFeature, stored)->level(), 0);
  // The same record still holds 0, yet a kind without levels hides it.
  EXPECT_EQ(customContainer(DnDFeatureType::noLevelFeature, stored)->level(), std::nullopt);
  // A negative level is handed on as it is, without being clamped to zero or treated as absent.
  EXPECT_TRUE(stored->setLevel(-2).ok());
  EXPECT_EQ(customContainer(DnDFeatureType::leveledFeature, stored)->level(), -2);

  EXPECT_EQ(convert(DnDFeatures::rage)->level(), DnDFeatures(DnDFeatures::rage).level());
  EXPECT_EQ(convert(DnDFeatures::archery)->level(), std::nullopt) << "a fighting style is not leveled";
}

TEST_F(FeatureContainerTest, StoredTextsAreReadLive) {
  CustomPFeature* stored = insertFeature("Stone Skin", "noLevelFeature");
  EXPECT_TRUE(stored->setFeatureDescription("Hard as rock.").ok());
  // The container is made once and then outlives two changes of the name. Keeping a copy of the
  // name inside it would make the later expectations fail.
  const auto container = customContainer(DnDFeatureType::noLevelFeature, stored);
  EXPECT_EQ(container->name(), "Stone Skin");
  EXPECT_EQ(container->featureDescription(), "Hard as rock.");
  EXPECT_TRUE(stored->setName("Iron Skin").ok());
  EXPECT_EQ(container->name(), "Iron Skin");
  // The record still exists here and only its name is cleared, so the fallback name covers a
  // missing name as well as a missing record.
  EXPECT_TRUE(stored->setName(std::nullopt).ok());
  EXPECT_EQ(container->name(), "UVLFeatureContainer().name() error true");
}

TEST_F(FeatureContainerTest, DurationComesFromTheStoredEffectsRecordElseTheBuiltInTable) {
  CustomPFeature* stored = insertFeature("Quick Step", "noLevelFeature");
  const auto container = customContainer(DnDFeatureType::noLevelFeature, stored);
  EXPECT_EQ(container->duration(), std::nullopt) << "no effects record";

  // The effects record is linked after the container was built, so the duration has to be looked
  // up through the stored feature on each call.
  auto* effects = store.context().insert<CustomPEffects>();
  EXPECT_TRUE(stored->setEffects(effects).ok());
  struct Case {
    std::int64_t stored;
    std::optional<DnDDuration> expected;
  };
  // One effects record is reused and overwritten by each row. The codes 0 and 5 stand for no
  // duration and must give an absent value, not the nearest known one; code 4 gives movement.
  for (const Case& c : std::vector<Case>{{0, std::nullopt},
                                         {1, DnDDuration::action},
                                         {2, DnDDuration::bonusAction},
                                         {4, DnDDuration::movement},
                                         {5, std::nullopt}}) {
    EXPECT_TRUE(effects->setDuration(c.stored).ok());
    EXPECT_EQ(container->duration(), c.expected) << c.stored;
  }

  // Built-in features have no stored effects record, so these come from the table, where archery
  // has no entry that yields a duration.
  EXPECT_EQ(convert(DnDFeatures::rage)->duration(), DnDDuration::bonusAction);
  EXPECT_EQ(convert(DnDFeatures::deflectMissiles)->duration(), DnDDuration::reaction);
  EXPECT_EQ(convert(DnDFeatures::archery)->duration(), std::nullopt);
}

TEST_F(FeatureContainerTest, RelationTestsNeedAStoredLink) {
  CustomPFeature* stored = insertFeature("Granted", "noLevelFeature");
  const auto container = customContainer(DnDFeatureType::noLevelFeature, stored);
  EXPECT_FALSE(container->isGrantedByFreeFeatureEffect());
  EXPECT_FALSE(container->isSelectionGroupItem());

  // Linking a free feature effect must switch on only the matching test. The selection test stays
  // false until a selection item is linked too, which shows that the two relations are read
  // separately.
  EXPECT_TRUE(stored->addToFreeFeatureEffects(store.context().insert<CustomPNSpecialEffectObject>()).ok());
  EXPECT_TRUE(container->isGrantedByFreeFeatureEffect());
  EXPECT_FALSE(container->isSelectionGroupItem());

  EXPECT_TRUE(stored->addToSelectionItems(store.context().insert<CustomPSelectionItem>()).ok());
  EXPECT_TRUE(container->isSelectionGroupItem());
}

TEST_F(FeatureContainerTest, EqualityAndHashingCompareNormalisedNamesOnly) {
  const auto builtIn = convert(DnDFeatures::rage);
  // This differs from the built-in rage in case, surrounding white space, kind and origin, and
  // still has to count as equal: " RAGE\r\n" and "Rage" normalise to the same name.
  const auto sameName = customContainer(DnDFeatureType::feat, insertFeature(" RAGE\r\n", "feat"));
  const auto otherName =
      customContainer(DnDFeatureType::leveledFeature, insertFeature("Rage Two", "leveledFeature"));

  EXPECT_EQ(*builtIn, *sameName) << "kind and origin are not compared";
  // Equal containers must hash alike, or an unordered set could hold both of them.
  EXPECT_EQ(std::hash<UVLFeatureContainer>{}(*builtIn), std::hash<UVLFeatureContainer>{}(*sameName));
  // A shared beginning is not enough; the whole normalised name has to match.
  EXPECT_FALSE(*builtIn == *otherName);

  // Both spell the same visible word, once with a single code point for the accented letter and
  // once with a plain e followed by a combining accent. Their bytes differ, so equality needs
  // Unicode normalisation and not just lower case.
  const std::string composed = "Caf\u00E9";
  const std::string decomposed = "Cafe\u0301";
  EXPECT_EQ(*customContainer(DnDFeatureType::feat, insertFeature(composed, "feat")),
            *customContainer(DnDFeatureType::feat, insertFeature(decomposed, "feat")));
}

// Reduces tags to their built-in cases for comparison. The optional is kept, so a tag without a
// case appears as an empty entry and breaks the match instead of vanishing.
std::vector<std::optional<DnDTags>> tagCases(const std::vector<UVLTag>& tags) {
  std::vector<std::optional<DnDTags>> cases;
  for (const UVLTag& tag : tags)
    cases.push_back(tag.tag);
  return cases;
}

TEST_F(FeatureContainerTest, TagsEndWithTheTagOfTheKind) {
  CustomPFeature* tagged = insertFeature("Night Eyes", "noLevelFeature");
  // The run of # characters separates two names. The second names no known tag and is dropped, so
  // the first row expects darkvision and then the tag of the kind.
  EXPECT_TRUE(tagged->setTags("Darkvision#####No Such Tag").ok());
  CustomPFeature* untagged = insertFeature("Plain", "pactBoon");
  CustomPFeature* blank = insertFeature("Blank", "feat");
  EXPECT_TRUE(blank->setTags("").ok());
  struct Case {
    std::string label;
    std::shared_ptr<UVLFeatureContainer> container;
    std::vector<std::optional<DnDTags>> expected;
  };
  // Stored features give their own tags first, built-in ones put hardcodedContent just before the
  // tag of the kind. Two rows expect no tags at all, not even one for the kind: a container whose
  // record is gone and a built-in feat.
  const std::vector<Case> cases{
      {"stored with tags",
       customContainer(DnDFeatureType::noLevelFeature, tagged),
       {DnDTags::darkvision, DnDTags::typeFeature}},
      {"stored without tags", customContainer(DnDFeatureType::pactBoon, untagged), {DnDTags::typePactBoon}},
      {"stored feat, blank text", customContainer(DnDFeatureType::feat, blank), {DnDTags::typeFeat}},
      {"stored feature gone", customContainer(DnDFeatureType::feat, nullptr), {}},
      {"built-in darkvision",
       convert(DnDFeatures::darkvision),
       {DnDTags::darkvision, DnDTags::hardcodedContent, DnDTags::typeFeature}},
      {"built-in fighting style",
       convert(DnDFeatures::archery),
       {DnDTags::hardcodedContent, DnDTags::typeFightingStyle}},
      {"built-in metamagic",
       convert(DnDFeatures::twinned),
       {DnDTags::hardcodedContent, DnDTags::typeMetamagicAugment}},
      {"built-in feat",
       std::make_shared<UVLFeatureContainer>(DnDFeatureType::feat, false, nullptr, std::nullopt,
                                             quorin::DnDFeats::grappler),
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tagCases(c.container->tags()), c.expected) << c.label;
    for (const UVLTag& tag : c.container->tags())
      EXPECT_FALSE(tag.isCustom) << c.label;
  }
}

TEST_F(FeatureContainerTest, SourcesOfBuiltInAndStoredFeatures) {
  const auto builtIn = convert(DnDFeatures::rage)->source();
  // An assertion that stops the test, because the next lines dereference the source.
  ASSERT_TRUE(builtIn);
  EXPECT_EQ(builtIn->book, quorin::DnDBooks::systemReferenceDocument);
  EXPECT_EQ(builtIn->sourceType, DnDSourceType::canon);
  EXPECT_EQ(builtIn->page, std::nullopt);
  EXPECT_EQ(convert(DnDFeatures::rage)->sourceType(), DnDSourceType::canon);

  CustomPFeature* stored = insertFeature("Home Rule", "noLevelFeature");
  const auto container = customContainer(DnDFeatureType::noLevelFeature, stored);
  ASSERT_TRUE(container->source()) << "a stored feature always has a source";
  EXPECT_EQ(container->source()->book, std::nullopt);
  EXPECT_EQ(container->sourceType(), std::nullopt);

  // Set after the container was made, so the source is also read through the record at call time.
  EXPECT_TRUE(stored
                  ->setSource(createCDSource(
                      quorin::VLSource(std::nullopt, 12, "My Notes", std::nullopt, DnDSourceType::homebrew)))
                  .ok());
  EXPECT_EQ(container->sourceType(), DnDSourceType::homebrew);
  EXPECT_EQ(container->source()->customName, "My Notes");

  // Without a record there is no source object, and sourceType() must cope with that by answering
  // an absent value.
  EXPECT_EQ(customContainer(DnDFeatureType::noLevelFeature, nullptr)->source(), nullptr);
  EXPECT_EQ(customContainer(DnDFeatureType::noLevelFeature, nullptr)->sourceType(), std::nullopt);
}

} // namespace
