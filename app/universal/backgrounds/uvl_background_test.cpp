/*
 * Checks how a background reads its values from a built-in case or from a stored entity, and what
 * it answers when neither can be read. Most tests open a scoped store first, insert entities into
 * its context and wrap them, while the built-in acolyte is one constant shared by several tests.
 * Wrappers made by the helper carry no cached features, so a change to the entity shows in the
 * next call. The list tests compare the immediate list with the one delivered through the main
 * queue, which the test has to run by hand.
 */
#include "app/universal/backgrounds/uvl_background.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/models/vl_source.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDBackgrounds;
using quorin::DnDSkills;
using quorin::DnDTags;
using testing::ScopedStore;
using Coins = std::vector<std::int64_t>;
using Names = std::vector<std::string>;

// Without a name the entity's name stays unset, which is a different state from an empty name. The
// entity belongs to the store's context, so the pointer must not outlive the ScopedStore of the
// test.
CustomPBackground* storedBackground(ScopedStore& store, std::optional<std::string> name) {
  auto* background = store.context().insert<CustomPBackground>();
  if (name) {
    EXPECT_TRUE(background->setName(*name).ok());
  }
  return background;
}

// The fields are given by position: custom flag, built-in case, entity, feature cache. Null and
// deleted entities are accepted here on purpose, as the fallback test passes both.
UVLBackground homeMadeBackground(CustomPBackground* background) {
  return UVLBackground{true, std::nullopt, background, {}};
}

// Constant and without an entity, so the tests can share it; a test that needs a mutable wrapper
// copies it first.
const UVLBackground acolyte{false, DnDBackgrounds(DnDBackgrounds::acolyte), nullptr, {}};

using velmora::testing::namesOf;

TEST(UVLBackground, TheBuiltInAcolyte) {
  EXPECT_EQ(acolyte.name(), "Acolyte");
  const auto source = acolyte.source();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->book, quorin::DnDBooks::systemReferenceDocument);
  EXPECT_EQ(source->sourceType, quorin::DnDSourceType::canon);
  EXPECT_EQ(acolyte.sourceType(), quorin::DnDSourceType::canon);
  const std::vector<UVLTag> tags = acolyte.tags();
  // Two tags are added behind the ones the built-in case brings, and their order is fixed: the
  // mark for hardcoded content, then the type tag as the last one.
  ASSERT_EQ(tags.size(), DnDBackgrounds(DnDBackgrounds::acolyte).tags().size() + 2);
  EXPECT_EQ(tags[tags.size() - 2].tag, DnDTags::hardcodedContent);
  EXPECT_EQ(tags.back().tag, DnDTags::typeBackground);
  // The fourth place is gold, so this reads as 15 gold and nothing else.
  EXPECT_EQ(acolyte.startingCurrency(), (Coins{0, 0, 0, 15, 0}));
  EXPECT_FALSE(acolyte.personalityTraits().empty());
  EXPECT_EQ(acolyte.startingEquipment().size(),
            DnDBackgrounds(DnDBackgrounds::acolyte).startingEquipment().size());
  EXPECT_TRUE(acolyte.startingEquipmentText().starts_with("1. "));
  EXPECT_FALSE(acolyte.features().empty());
  for (const auto& feature : acolyte.features()) {
    EXPECT_EQ(feature->parentName, "Acolyte");
    EXPECT_EQ(feature->parentType, UVLType::background);
  }
}

// Three ways of having nothing to read are tried: a built-in wrapper without a case, a home-made
// one with a null entity, and one whose entity was deleted after it was created.
TEST(UVLBackground, MissingPayloadFallsBack) {
  ScopedStore store;
  CustomPBackground* deleted = storedBackground(store, "Gone");
  EXPECT_TRUE(store.context().deleteObject(deleted).ok());
  const UVLBackground noCase{false, std::nullopt, nullptr, {}};
  for (const UVLBackground& background : {noCase, homeMadeBackground(nullptr), homeMadeBackground(deleted)}) {
    EXPECT_EQ(background.name(), "error");
    EXPECT_TRUE(background.tags().empty());
    EXPECT_TRUE(background.features().empty());
    EXPECT_EQ(background.startingEquipmentText(), "None");
    EXPECT_EQ(background.skillsText(), "None");
  }
  // Here the two kinds of wrapper differ. A built-in one without its case has no currency at all,
  // while a home-made one without a readable entity has five zeros. The source goes the other way:
  // present for the first, absent for the second.
  EXPECT_EQ(noCase.startingCurrency(), std::nullopt);
  EXPECT_EQ(homeMadeBackground(deleted).startingCurrency(), Coins(5, 0));
  EXPECT_TRUE(noCase.source());
  EXPECT_FALSE(homeMadeBackground(deleted).source());
}

// The features are still read when the name is unset, and each gets the fallback name as its
// parent, so the parent name follows name() and not the raw stored field.
TEST(UVLBackground, UnnamedStoredBackgroundIsErrorAndSoIsItsFeaturesParent) {
  ScopedStore store;
  CustomPBackground* stored = storedBackground(store, std::nullopt);
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName("Wanderer").ok());
  EXPECT_TRUE(stored->addToCustFeatures(feature).ok());
  EXPECT_EQ(homeMadeBackground(stored).name(), "error");
  ASSERT_EQ(homeMadeBackground(stored).features().size(), 1u);
  EXPECT_EQ(homeMadeBackground(stored).features()[0]->parentName, "error");
}

// Each row sets the fixed skills, the skills to choose from and the number of picks. A count of 3
// with no choices gives "None", and a count of 0 hides the choices, so the last row shows
// "Athletics" without mentioning History. The count is not limited to the number of choices:
// picking 3 from two skills is printed as stored.
TEST(UVLBackground, SkillsText) {
  ScopedStore store;
  const struct {
    std::vector<DnDSkills> free, choices;
    std::int16_t count;
    std::string text;
  } cases[] = {
      {{DnDSkills::athletics, DnDSkills::insight},
       {DnDSkills::history, DnDSkills::religion},
       3,
       "Athletics, Insight and then pick 3 from History, Religion"},
      {{}, {DnDSkills::history, DnDSkills::religion}, 3, "Pick 3 from History, Religion"},
      {{}, {}, 3, "None"},
      {{DnDSkills::athletics}, {DnDSkills::history}, 0, "Athletics"},
  };
  for (const auto& c : cases) {
    CustomPBackground* stored = storedBackground(store, "Sailor");
    EXPECT_TRUE(stored->setFreeSkills(createCDSkillsEffect(c.free)).ok());
    EXPECT_TRUE(stored->setSkills(createCDSkillsEffect(c.choices)).ok());
    EXPECT_TRUE(stored->setNumChoices(c.count).ok());
    EXPECT_EQ(homeMadeBackground(stored).skillsText(), c.text);
  }
}

TEST(UVLBackground, StoredListsAndEquipment) {
  ScopedStore store;
  CustomPBackground* stored = storedBackground(store, "Sailor");
  // Equipment that was never set reads as "None", but equipment set to an empty text reads as an
  // empty text. The two states must stay apart, because the detail text shows a section for the
  // first and leaves it out for the second.
  EXPECT_EQ(homeMadeBackground(stored).startingEquipmentText(), "None");
  EXPECT_EQ(homeMadeBackground(stored).startingCurrency(), Coins(5, 0));
  EXPECT_TRUE(stored->setStartingEquipment("").ok());
  EXPECT_EQ(homeMadeBackground(stored).startingEquipmentText(), "");
  // The stored text holds its entries separated by "##". Coins are found inside the entries, even
  // in the middle of one: "10 gold" goes to the fourth place and "5 silver" to the second, which
  // gives {0, 5, 0, 10, 0}. The entries themselves stay in the numbered text.
  EXPECT_TRUE(stored->setStartingEquipment("A belaying pin##A pouch with 10 gold##5 silver").ok());
  EXPECT_EQ(homeMadeBackground(stored).startingEquipmentText(),
            "1. A belaying pin\r\n2. A pouch with 10 gold\r\n3. 5 silver");
  EXPECT_EQ(homeMadeBackground(stored).startingCurrency(), (Coins{0, 5, 0, 10, 0}));
  EXPECT_TRUE(stored->setBonds("Ship##Crew").ok());
  EXPECT_EQ(homeMadeBackground(stored).bonds(), (Names{"Ship", "Crew"}));
  EXPECT_TRUE(stored->setFlaws("Rum").ok());
  EXPECT_EQ(homeMadeBackground(stored).flaws(), Names{"Rum"});
  // Ideals were never set, and an unset list reads as empty, not as one empty entry.
  EXPECT_TRUE(homeMadeBackground(stored).ideals().empty());
}

TEST(UVLBackground, FeaturesSortedByNameUnknownReferencesLeftOut) {
  ScopedStore store;
  CustomPBackground* stored = storedBackground(store, "Hermit");
  // These entities only refer to built-in features by name. The first name resolves; the second
  // matches no feature, so it is dropped from the list and a message is logged.
  for (const std::string name : {"Shelter of the Faithful", "Nothing Like It"}) {
    auto* reference = store.context().insert<QuorinObject>();
    EXPECT_TRUE(reference->setName(name).ok());
    EXPECT_TRUE(stored->addToStdFeatures(reference).ok());
  }
  // The levels run against the alphabet: sorted by level, Zen (1) would come before Discovery (5).
  // The expected order can therefore only come from sorting by name, with built-in and home-made
  // features mixed.
  for (auto [name, level] : {std::pair{"Zen", 1}, {"Discovery", 5}}) {
    auto* feature = store.context().insert<CustomPFeature>();
    EXPECT_TRUE(feature->setName(name).ok());
    EXPECT_TRUE(feature->setLevel(static_cast<std::int16_t>(level)).ok());
    EXPECT_TRUE(stored->addToCustFeatures(feature).ok());
  }
  // The capture has to exist before features() is called, since the message is logged while the
  // list is being built.
  platform::foundation::LogCapture log;
  Names names;
  for (const auto& feature : homeMadeBackground(stored).features())
    names.push_back(feature->name());
  EXPECT_EQ(names, (Names{"Discovery", "Shelter of the Faithful", "Zen"}));
  EXPECT_TRUE(log.contains("failed to find"));
}

// Two different entities count as equal when their names differ only in letter case. The trailing
// blank in "Sage " is not trimmed, so that name is another background.
TEST(UVLBackground, EqualByLowerCasedNameOnly) {
  ScopedStore store;
  EXPECT_EQ(homeMadeBackground(storedBackground(store, "Sage")),
            homeMadeBackground(storedBackground(store, "sage")));
  EXPECT_FALSE(homeMadeBackground(storedBackground(store, "Sage")) ==
               homeMadeBackground(storedBackground(store, "Sage ")));
}

// A stored background takes the name of the built-in one, so the tie between equal names becomes
// visible. The immediate list puts the built-in one first, the queued list the stored one. Callers
// that take the first match by name thus get a different background depending on which list they
// use.
TEST(UVLBackground, ListsOrderEqualNamesByTheirSourceFirst) {
  ScopedStore store;
  storedBackground(store, "Acolyte");
  storedBackground(store, "Urchin");
  const auto now = UVLBackground::allBackgrounds(true, true, false);
  EXPECT_EQ(namesOf(now), (Names{"Acolyte", "Acolyte", "Urchin"}));
  EXPECT_FALSE(now[0]->isCustom);

  // Optionals tell "not called yet" apart from "called with an empty list". The callbacks capture
  // these locals by reference, so the queue must be run before the test ends.
  std::optional<std::vector<std::shared_ptr<UVLBackground>>> later;
  UVLBackground::getAllBackgrounds(true, true, false, [&](auto list) { later = list; });
  std::optional<Names> none;
  UVLBackground::getAllBackgrounds(false, false, false, [&](auto list) { none = namesOf(list); });
  // Neither callback may run inside the call, not even the one that has nothing to fetch.
  EXPECT_FALSE(later || none);
  platform::services::MainQueue::main().runUntilIdle();
  ASSERT_TRUE(later);
  EXPECT_EQ(namesOf(*later), (Names{"Acolyte", "Acolyte", "Urchin"}));
  EXPECT_TRUE((*later)[0]->isCustom);
  // With both kinds excluded the completion still runs, and gets an empty list.
  EXPECT_EQ(none, Names{});
}

// The cache is filled only when features are asked for. The count is compared with what the
// uncached acolyte builds, so both ways must give the same number of features.
TEST(UVLBackground, ListWithFeaturesCachesThem) {
  ScopedStore store;
  const auto backgrounds = UVLBackground::allBackgrounds(true, false, true);
  ASSERT_EQ(backgrounds.size(), 1u);
  EXPECT_EQ(backgrounds[0]->cacheFeatures.size(), acolyte.features().size());
  EXPECT_TRUE(UVLBackground::allBackgrounds(true, false, false)[0]->cacheFeatures.empty());
}

// The copy is needed for a wrapper that is not constant. The object must carry a background of its
// own to read from, not just the type.
TEST(UVLBackground, AsObjectCarriesTheBackground) {
  UVLBackground background = acolyte;
  const UVLObjectPtr object = background.asObject();
  EXPECT_EQ(object->type, UVLType::background);
  ASSERT_TRUE(object->background);
  EXPECT_EQ(object->background->name(), "Acolyte");
}

// Equipment that was never set prints a heading with "None", and so does a missing description.
// Once equipment is an empty text its whole section disappears, while bonds appear as a numbered
// list as soon as they hold entries. The plain form has bare headings, the other one wraps them in
// "<medium>".
TEST(UVLBackground, DetailTextSections) {
  ScopedStore store;
  CustomPBackground* stored = storedBackground(store, "Sailor");
  EXPECT_EQ(homeMadeBackground(stored).descriptionSections(true),
            "Starting Equipment\r\nNone\r\n\r\nAdditional Information\r\nNone");
  EXPECT_TRUE(stored->setStartingEquipment("").ok());
  EXPECT_TRUE(stored->setBonds("Ship##Crew").ok());
  EXPECT_TRUE(stored->setBgDescription("Salt.").ok());
  EXPECT_EQ(
      homeMadeBackground(stored).descriptionSections(false),
      "<medium>Bonds</medium>\r\n1. Ship\r\n2. Crew\r\n\r\n<medium>Additional Information</medium>\r\nSalt.");
  // A home-made wrapper keeps the section for additional information even without an entity. A
  // built-in one does not print it, whether or not its case is present.
  EXPECT_EQ(homeMadeBackground(nullptr).descriptionSections(true),
            "Starting Equipment\r\nNone\r\n\r\nAdditional Information\r\nNone");
  EXPECT_EQ((UVLBackground{false, std::nullopt, nullptr, {}}).descriptionSections(true),
            "Starting Equipment\r\nNone");
  const std::string builtInText = acolyte.descriptionSections(true);
  EXPECT_TRUE(builtInText.starts_with("Starting Equipment\r\n1. "));
  EXPECT_EQ(builtInText.find("Additional Information"), std::string::npos);
}

// This runs the real record against the real built-in data, so a change to the acolyte's features,
// equipment or coins has to be matched in its record.
TEST(UVLBackground, SelfTestOfTheAcolytePasses) {
  ScopedStore store;
  EXPECT_EQ(acolyte.runTest(), (std::pair<bool, std::string>{true, "✅ Acolyte Pass"}));
}

TEST(UVLBackground, SelfTestWithoutARecordSaysSo) {
  ScopedStore store;
  EXPECT_EQ(homeMadeBackground(storedBackground(store, "Sailor")).runTest(),
            (std::pair<bool, std::string>{false, "❌ No test for Sailor (background)"}));
}

TEST(UVLBackground, SelfTestCountsEachKindOfCoin) {
  ScopedStore store;
  // A home-made background under the acolyte's name with fifteen coins of the wrong kind.
  CustomPBackground* stored = storedBackground(store, "Acolyte");
  // Fifteen coins in total, as in the acolyte's record, but silver in place of gold. A check that
  // only compared sums would let this pass.
  EXPECT_TRUE(stored->setStartingEquipment("A purse of 15 silver").ok());
  ASSERT_EQ(homeMadeBackground(stored).startingCurrency(), (Coins{0, 15, 0, 0, 0}));
  const auto [passed, report] = homeMadeBackground(stored).runTest();
  EXPECT_FALSE(passed);
  EXPECT_TRUE(report.starts_with("❌ Acolyte Fail\r\n"));
  EXPECT_NE(report.find("starting gold mismatch: test [0, 0, 0, 15, 0] vs actual [0, 15, 0, 0, 0]"),
            std::string::npos)
      << report;
  // The report must name the wrong kind of coin and not claim that there are no coins.
  EXPECT_EQ(report.find("no starting gold"), std::string::npos);
}

TEST(UVLBackground, SummaryAndExportOfAHomeMadeBackground) {
  ScopedStore store;
  CustomPBackground* stored = storedBackground(store, "Hermit");
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName("Discovery").ok());
  EXPECT_TRUE(feature->setLevel(2).ok());
  EXPECT_TRUE(stored->addToCustFeatures(feature).ok());
  const ContentSummary summary = homeMadeBackground(stored).contentSummary();
  EXPECT_EQ(summary.name, "Hermit");
  // The summary pairs each feature's level with its name, hence {2, "Discovery"}.
  EXPECT_EQ(summary.features, (std::vector<std::pair<std::int64_t, std::string>>{{2, "Discovery"}}));
  EXPECT_FALSE(summary.subCount || summary.subNames);
  // The only feature has no effects that lead to other features or to spells. Both calls then give
  // no value instead of an empty list, so callers have to test the optional itself.
  EXPECT_FALSE(homeMadeBackground(stored).customFeaturesForExport());
  EXPECT_FALSE(homeMadeBackground(stored).customSpellsOfFeatures());
  EXPECT_FALSE(acolyte.customSpellsOfFeatures());
}

} // namespace
} // namespace velmora
