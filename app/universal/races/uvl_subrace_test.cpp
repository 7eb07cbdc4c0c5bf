/*
 * Checks the subrace wrapper over built-in cases, live stored entities and deleted ones. Small
 * helpers insert named entities into a store scoped to the test and wrap either source with an
 * empty feature cache. The asynchronous tests run the main queue by hand, so they can check that
 * nothing arrives early as well as what arrives in the end.
 */
#include "app/universal/races/uvl_subrace.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/vl_ability_boost.h"
#include "app/universal/stored_effects/rule_effect_writers.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/effects/vlse_ability_score.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDRaces;
using quorin::DnDSubraces;
using quorin::DnDTags;
using testing::ScopedStore;
using Numbers = std::vector<std::int64_t>;
using Names = std::vector<std::string>;

// The store's context holds the entity, so the pointer must not be used after the store's scope
// ends. Only the name is set, and tests rely on the other fields keeping their defaults. A failed
// setName is reported without stopping, since the fatal ASSERT macros cannot be used in a function
// that returns a value.
CustomPSubrace* namedSubrace(ScopedStore& store, const std::string& name) {
  auto* subrace = store.context().insert<CustomPSubrace>();
  EXPECT_TRUE(subrace->setName(name).ok());
  return subrace;
}

// Also accepts a deleted entity, which is how the tests reach the fallbacks.
UVLSubrace homeMadeUvlSubrace(CustomPSubrace* subrace) {
  return UVLSubrace{true, std::nullopt, subrace, {}};
}

// The cache stays empty, so features() builds its list anew on each call.
UVLSubrace builtInUvlSubrace(DnDSubraces subrace) {
  return UVLSubrace{false, subrace, nullptr, {}};
}

using velmora::testing::namesOf;

TEST(UVLSubrace, FieldsOfEachSource) {
  ScopedStore store;
  CustomPSubrace* stored = namedSubrace(store, "Deep Gnome");
  // This pointer is kept after the deletion on purpose, to stand for a wrapper that has outlived
  // its entity.
  CustomPSubrace* deleted = namedSubrace(store, "Gone");
  EXPECT_TRUE(store.context().deleteObject(deleted).ok());
  // A negative count must read as 0 choices, which is checked below before the count is set to 1.
  EXPECT_TRUE(stored->setNumSkillProf(-1).ok());

  EXPECT_EQ(builtInUvlSubrace(DnDSubraces::hillDwarf).movementValues(), Numbers(6, -1));
  // A stored subrace without movement data gives -1 six times, like a built-in one. Only the
  // deleted entity gives zeros.
  EXPECT_EQ(homeMadeUvlSubrace(stored).movementValues(), Numbers(6, -1));
  EXPECT_EQ(homeMadeUvlSubrace(deleted).movementValues(), Numbers(6, 0));
  EXPECT_EQ(builtInUvlSubrace(DnDSubraces::highElf).numberOfSkillChoices(), 0);
  EXPECT_EQ(homeMadeUvlSubrace(stored).numberOfSkillChoices(), 0);
  EXPECT_TRUE(stored->setNumSkillProf(1).ok());
  EXPECT_EQ(homeMadeUvlSubrace(stored).numberOfSkillChoices(), 1);

  EXPECT_EQ(homeMadeUvlSubrace(deleted).name(), "error");
  // The extra parentheses keep the preprocessor from splitting the braced initialiser at its
  // commas.
  EXPECT_EQ((UVLSubrace{false, std::nullopt, nullptr, {}}).name(), "error");
  EXPECT_EQ(homeMadeUvlSubrace(deleted).fixedAbilityBonuses(), Numbers(6, 0));
  EXPECT_EQ(builtInUvlSubrace(DnDSubraces::hillDwarf).fixedAbilityBonuses(),
            DnDSubraces(DnDSubraces::hillDwarf).freeStatBonuses());
  // Intelligence is the fourth of the six bonuses, so a 1 must appear at index 3 and be written as
  // "+1 INT".
  EXPECT_TRUE(stored->setIntBonus(1).ok());
  EXPECT_EQ(homeMadeUvlSubrace(stored).fixedAbilityBonuses(), (Numbers{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(homeMadeUvlSubrace(stored).abilityScoreIncreaseTexts(), "+1 INT");

  EXPECT_EQ(builtInUvlSubrace(DnDSubraces::lightfoot).sourceType(), quorin::DnDSourceType::canon);
  EXPECT_FALSE(homeMadeUvlSubrace(deleted).sourceType());
  EXPECT_TRUE(homeMadeUvlSubrace(deleted).tags().empty());
  EXPECT_EQ(homeMadeUvlSubrace(stored).tags().back().tag, DnDTags::typeSubrace);
  const std::vector<UVLTag> tags = builtInUvlSubrace(DnDSubraces::lightfoot).tags();
  // Must stop the test on failure: with fewer than two tags the index size() - 2 would wrap round
  // to a huge number.
  ASSERT_GE(tags.size(), 2u);
  EXPECT_EQ(tags[tags.size() - 2].tag, DnDTags::hardcodedContent);
  EXPECT_EQ(tags.back().tag, DnDTags::typeSubrace);
}

// Case is ignored but white space is not: "high elf" equals the built-in "High Elf", while the
// trailing blank in "High Elf " makes it differ.
TEST(UVLSubrace, EqualByLowerCasedNameWithoutTrimming) {
  ScopedStore store;
  EXPECT_EQ(homeMadeUvlSubrace(namedSubrace(store, "high elf")), builtInUvlSubrace(DnDSubraces::highElf));
  EXPECT_FALSE(homeMadeUvlSubrace(namedSubrace(store, "High Elf ")) ==
               builtInUvlSubrace(DnDSubraces::highElf));
}

// Stores one selection worth 0 points and one worth 2. Both remain visible as selections, but only
// the second becomes a boost.
TEST(UVLSubrace, BoostsNeedPoints) {
  ScopedStore store;
  CustomPSubrace* stored = namedSubrace(store, "Wild");
  quorin::VLSEAbilityScore none(quorin::DnDSpecialEffectType::distributePoints);
  // The field i1 carries the points, so the 2 set below comes back as the boost's points.
  none.i1 = 0;
  quorin::VLSEAbilityScore two(quorin::DnDSpecialEffectType::distributePoints);
  two.i1 = 2;
  EXPECT_TRUE(stored->addToAbilityScoreSelections(storedEffect(none)).ok());
  EXPECT_TRUE(stored->addToAbilityScoreSelections(storedEffect(two)).ok());
  const auto boosts = homeMadeUvlSubrace(stored).abilityBoosts();
  ASSERT_EQ(boosts.size(), 1u);
  EXPECT_EQ(boosts[0]->points, 2);
  EXPECT_EQ(boosts[0]->numberUniqueStats, 0); // a stored choice without a count spreads freely
  EXPECT_EQ(homeMadeUvlSubrace(stored).abilityScoreSelections().size(), 2u);
}

TEST(UVLSubrace, HomeMadeFeaturesByLevelThenNameBuiltInOnesByName) {
  ScopedStore store;
  CustomPSubrace* stored = namedSubrace(store, "Stout");
  // The first element spells out std::pair to fix the list's type, which the plain braces after it
  // then follow. The features are added as Tough, B, A, so the expected order cannot come from
  // insertion.
  for (auto [name, level] : {std::pair{"Tough", 3}, {"B", 0}, {"A", 0}}) {
    auto* feature = store.context().insert<CustomPFeature>();
    EXPECT_TRUE(feature->setName(name).ok());
    EXPECT_TRUE(feature->setLevel(static_cast<std::int16_t>(level)).ok());
    EXPECT_TRUE(feature->setType("feat").ok()); // not consulted: the level decides the kind
    EXPECT_TRUE(stored->addToFeatures(feature).ok());
  }
  const UVLFeatureContainerList features = homeMadeUvlSubrace(stored).features();
  EXPECT_EQ(namesOf(features), (Names{"A", "B", "Tough"}));
  // Level 0 gives the kind without a level and level 3 the levelled kind, although each feature
  // was stored with the type "feat".
  EXPECT_EQ(features[0]->type, quorin::DnDFeatureType::noLevelFeature);
  EXPECT_EQ(features[2]->type, quorin::DnDFeatureType::leveledFeature);
  // Each container carries the name and type of the subrace it was built from.
  for (const auto& feature : features) {
    EXPECT_EQ(feature->parentName, "Stout");
    EXPECT_EQ(feature->parentType, UVLType::subrace);
  }

  const Names builtInNames = namesOf(builtInUvlSubrace(DnDSubraces::highElf).features());
  // Checked first because an empty list would also count as sorted.
  EXPECT_FALSE(builtInNames.empty());
  EXPECT_TRUE(std::ranges::is_sorted(builtInNames));
}

// Goes through the ways to a parent race: a built-in case, a stored race name, an unknown name,
// and a home-made race before and after it is linked.
TEST(UVLSubrace, ParentRaceAndColour) {
  ScopedStore store;
  const auto halflingColour = DnDRaces(DnDRaces::halfling).color();
  EXPECT_TRUE(builtInUvlSubrace(DnDSubraces::lightfoot).color() == halflingColour);
  EXPECT_EQ(builtInUvlSubrace(DnDSubraces::redDragonborn).parentRace()->name(), "Dragonborn");

  CustomPSubrace* ofBuiltIn = namedSubrace(store, "Forest Halfling");
  // The lower-case name still finds the built-in race, whose own name comes back as "Halfling".
  EXPECT_TRUE(ofBuiltIn->setRaceName("halfling").ok());
  EXPECT_EQ(homeMadeUvlSubrace(ofBuiltIn).parentRace()->name(), "Halfling");
  EXPECT_TRUE(homeMadeUvlSubrace(ofBuiltIn).color() == halflingColour);

  // An unknown race name gives no parent, and the colour then falls back to the fixed orange.
  CustomPSubrace* orphan = namedSubrace(store, "Lost");
  EXPECT_TRUE(orphan->setRaceName("Nobody").ok());
  EXPECT_EQ(homeMadeUvlSubrace(orphan).parentRace(), nullptr);
  EXPECT_TRUE(homeMadeUvlSubrace(orphan).color() == platform::graphics::Color::fromRgb255(241, 90, 37));

  CustomPSubrace* ofHomeMade = namedSubrace(store, "Ice Tortle");
  // With the flag set and no race linked yet, the parent is null. Linking the race below is what
  // changes the result.
  EXPECT_TRUE(ofHomeMade->setIsCustomRace(true).ok());
  EXPECT_TRUE(ofHomeMade->setRaceName("Halfling").ok()); // not read for a subrace of a home-made race
  EXPECT_EQ(homeMadeUvlSubrace(ofHomeMade).parentRace(), nullptr);
  auto* race = store.context().insert<CustomPRace>();
  EXPECT_TRUE(race->setName("Tortle").ok());
  EXPECT_TRUE(race->setColorIndex(3).ok());
  EXPECT_TRUE(ofHomeMade->setCustomRace(race).ok());
  const auto parent = homeMadeUvlSubrace(ofHomeMade).parentRace();
  // Fatal on failure, because the next lines dereference the parent.
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->name(), "Tortle");
  EXPECT_TRUE(homeMadeUvlSubrace(ofHomeMade).color() == parent->color());
}

TEST(UVLSubrace, AllSubracesSortedWithStoredOnes) {
  ScopedStore store;
  // This twin of a built-in name tests the order among equal names.
  namedSubrace(store, "High Elf");
  namedSubrace(store, "abyssal");
  const auto subraces = UVLSubrace::allSubraces();
  const Names names = namesOf(subraces);
  ASSERT_EQ(names.size(), DnDSubraces::allCases().size() + 2);
  // Names are compared with case, so the lower-case "abyssal" sorts after the capitalised names
  // and ends up last.
  EXPECT_TRUE(std::ranges::is_sorted(names));
  EXPECT_EQ(names.back(), "abyssal");
  // Finds the first of the two equal names, which must be the built-in one, with the stored twin
  // at the next index.
  const auto highElf = std::ranges::find(names, "High Elf") - names.begin();
  EXPECT_FALSE(subraces[highElf]->isCustom);
  EXPECT_TRUE(subraces[highElf + 1]->isCustom);

  std::optional<Names> later;
  // The callback writes to a local by reference, so the queue has to be run before this test ends.
  UVLSubrace::getAllSubraces([&](auto list) { later = namesOf(list); });
  // Nothing may arrive during the call itself; the list is delivered only when the queue runs.
  EXPECT_FALSE(later);
  platform::services::MainQueue::main().runUntilIdle();
  EXPECT_EQ(later, names);
}

TEST(UVLSubrace, LookupFollowsTheNamesOrder) {
  ScopedStore store;
  platform::foundation::LogCapture log;
  std::optional<Names> found;
  // Four names give three results: "Nobody" is dropped, " High Elf" matches once trimmed, and the
  // repeated "lightfoot" appears twice.
  UVLSubrace::getSubraces({"lightfoot", "Nobody", " High Elf", "lightfoot"},
                          [&](auto list) { found = namesOf(list); });
  EXPECT_FALSE(found);
  platform::services::MainQueue::main().runUntilIdle();
  EXPECT_EQ(found, (Names{"Lightfoot", "High Elf", "Lightfoot"}));
  // A name without a match is skipped without writing to the log.
  EXPECT_TRUE(log.lines().empty());
}

TEST(UVLSubrace, LookupPrefersBuiltInSubracesAndFindsUnnamedOnesAsError) {
  ScopedStore store;
  CustomPSubrace* twin = namedSubrace(store, "Lightfoot");
  // With no name set, this entity reads as "error", which is why the lookup for "ERROR" finds it.
  CustomPSubrace* unnamed = store.context().insert<CustomPSubrace>();
  CustomPSubrace* sea = namedSubrace(store, "Sea Elf");
  struct Case {
    const char* name;
    std::vector<std::string> names;
    std::vector<CustomPSubrace*> found; // null: the built-in subrace of that name
  };
  const Case cases[] = {
      {"a built-in name also stored finds the built-in one", {"Lightfoot"}, {nullptr}},
      {"capitals, blanks and line breaks at the ends", {" \n sEA eLF\t"}, {sea}},
      {"one matching and one unmatched name", {"nobody", "sea elf"}, {sea}},
      {"a subrace without a name is listed as error", {"ERROR"}, {unnamed}},
      {"no names", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::vector<std::shared_ptr<UVLSubrace>>> found;
    UVLSubrace::getSubraces(c.names, [&](auto list) { found = std::move(list); });
    // Runs only the first of the two queue turns: the whole list arrives and the search is queued
    // behind it, so there must be no result yet.
    platform::services::MainQueue::main().runDueTasks();
    EXPECT_FALSE(found) << "not before the whole list has arrived";
    platform::services::MainQueue::main().runUntilIdle();
    ASSERT_TRUE(found);
    // Guards the loop below, which indexes both lists with the same counter.
    ASSERT_EQ(found->size(), c.found.size());
    for (std::size_t i = 0; i < c.found.size(); ++i) {
      EXPECT_EQ((*found)[i]->isCustom, c.found[i] != nullptr);
      // Built-in wrappers hold a null entity, so one comparison covers both kinds of expected
      // entry.
      EXPECT_EQ((*found)[i]->customSubrace, c.found[i]);
    }
  }
  const auto all = UVLSubrace::allSubraces();
  // The projection can name a member function directly, since std::invoke dereferences the shared
  // pointers.
  const auto twins = std::ranges::find(all, "Lightfoot", &UVLSubrace::name);
  ASSERT_NE(twins, all.end());
  EXPECT_FALSE((*twins)->isCustom);
  EXPECT_EQ((*std::next(twins))->customSubrace, twin) << "the stored twin comes right after";
}

// Needs no store, because a built-in subrace reads no entity.
TEST(UVLSubrace, AsObjectCarriesTheSubrace) {
  UVLSubrace subrace = builtInUvlSubrace(DnDSubraces::rockGnome);
  const UVLObjectPtr object = subrace.asObject();
  EXPECT_EQ(object->type, UVLType::subrace);
  ASSERT_TRUE(object->subrace);
  EXPECT_EQ(object->subrace->name(), "Rock Gnome");
}

TEST(UVLSubrace, DetailTextListsSkillsFeaturesAndForHomeMadeOnesTheDescription) {
  ScopedStore store;
  CustomPSubrace* stored = namedSubrace(store, "Plain");
  // With no skills, features or description, only the closing section remains, and no separator
  // precedes it.
  EXPECT_EQ(homeMadeUvlSubrace(stored).descriptionSections(true), "Additional Information\r\nNone");
  EXPECT_TRUE(stored->setNumSkillProf(1).ok());
  // There is no list of skills to choose from, yet the count of 1 alone must bring up the skill
  // section.
  EXPECT_TRUE(stored->setSkills(nullptr).ok());
  EXPECT_TRUE(stored->setSubraceDescription("Quiet folk.").ok());
  EXPECT_EQ(homeMadeUvlSubrace(stored).descriptionSections(false),
            "<medium>Skill Proficiencies</medium> : \r\n" +
                quorin::DnDSkills::actions().getReadableFrom({}, 1, {}) +
                "\r\n\r\n<medium>Additional Information</medium>\r\nQuiet folk.");
  // A built-in subrace has no closing section, so its text comes from the other sections only.
  const std::string builtInText = builtInUvlSubrace(DnDSubraces::hillDwarf).descriptionSections(true);
  EXPECT_EQ(builtInText.find("Additional Information"), std::string::npos);
  EXPECT_FALSE(builtInText.empty());
}

// The feature belongs to the subrace but links to nothing further. The export therefore gives
// none, while the summary still counts the feature.
TEST(UVLSubrace, ExportAndSummaryOfSubracesWithoutLinks) {
  ScopedStore store;
  CustomPSubrace* stored = namedSubrace(store, "Stout");
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName("Tough").ok());
  EXPECT_TRUE(stored->addToFeatures(feature).ok());
  EXPECT_FALSE(homeMadeUvlSubrace(stored).customFeaturesForExport());
  EXPECT_FALSE(homeMadeUvlSubrace(stored).customSpellsOfFeatures());
  // For a built-in subrace the answer is none before its features are even looked at.
  EXPECT_FALSE(builtInUvlSubrace(DnDSubraces::hillDwarf).customFeaturesForExport());
  const ContentSummary summary = homeMadeUvlSubrace(stored).contentSummary();
  EXPECT_EQ(summary.name, "Stout");
  EXPECT_EQ(summary.featureCount, 1);
  EXPECT_FALSE(summary.subCount);
  EXPECT_TRUE(homeMadeUvlSubrace(stored).expandedSpellList().empty());
}

} // namespace
} // namespace velmora
