/*
 * Checks the language, deity and background writers against a real store. Each test builds a
 * values struct, passes it to `mastermind` and then reads the stored records back, either directly
 * or through the universal types the rest of the app reads with. The round-trip tests reopen the
 * store first, so they compare what was saved and not the objects still in memory. The update
 * tests pass the first result back as `previous` and count records, which shows leftovers that a
 * look at the entity alone would miss. The refusal tests change several values beside the bad
 * number, so that a partial write would show.
 */
#include "app/writers/simple_content_writers.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/stored/stored_source.h"
#include "app/universal/tags/uvl_tag.h"
#include "app/writers/testing/writer_inputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDBooks;
using quorin::DnDSkills;
using quorin::DnDSourceType;
using quorin::VLSource;
using velmora::testing::builtInFeature;
using velmora::testing::homeMadeFeature;
using velmora::testing::insertNamed;
using velmora::testing::referenceNames;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

// Keeps the order of the tags, so the comparisons below also fix where the type tag stands: after
// the user's own tags, not in alphabetical order.
Names tagNamesOf(const std::vector<UVLTag>& tags) {
  Names names;
  for (const UVLTag& tag : tags)
    names.push_back(tag.name());
  return names;
}

// The type tag goes in with the others but is left out of the stored text, which joins only
// "Secret" and "Underdark". Reading through `UVLLanguage` gives it back at the end, so storing it
// as well would be redundant.
TEST(LanguageWriter, WhatGoesInComesBackAfterReopening) {
  ScopedStore store;
  const VLSource source(DnDBooks::playersHandbook, 123, std::nullopt, "https://example.org",
                        DnDSourceType::homebrew);
  ASSERT_TRUE(mastermind(nullptr, LanguageValues{" \nThieves' Whistle\t ", "  Spoken by birds. \n", &source,
                                                 Names{"Type: Language", "Secret", "Underdark"}}));
  store.reopen();

  const auto languages = storedRecords<CustomPLanguage>();
  ASSERT_EQ(languages.size(), 1u);
  const UVLLanguage language{true, std::nullopt, languages[0]};
  EXPECT_EQ(language.name(), "Thieves' Whistle");
  EXPECT_EQ(languages[0]->additionalInfo(), "Spoken by birds.");
  EXPECT_EQ(languages[0]->tags(), "Secret#####Underdark");
  EXPECT_EQ(tagNamesOf(language.tags()), (Names{"Secret", "Underdark", "Type: Language"}));
  EXPECT_FALSE(languages[0]->isEditing());
  const auto readSource = getSourceFrom(languages[0]->source());
  EXPECT_EQ(readSource->book, DnDBooks(DnDBooks::playersHandbook));
  EXPECT_EQ(readSource->page, 123);
  EXPECT_EQ(readSource->link, "https://example.org");
}

// The update is given no source, so the count of zero shows that the old source record is deleted
// and not merely detached from the language.
TEST(LanguageWriter, UpdateInPlaceKeepsOneRecordAndDropsTheSourceWhenNoneIsGiven) {
  ScopedStore store;
  const VLSource source(std::nullopt, 4, "Home notes", std::nullopt);
  CustomPLanguage* first = *mastermind(nullptr, LanguageValues{"Gnoll", "", &source, Names{"Barks"}});
  CustomPLanguage* second = *mastermind(first, LanguageValues{"Gnollish", "Howls", nullptr, Names{"Barks"}});

  EXPECT_EQ(second, first);
  EXPECT_EQ(storedCount<CustomPLanguage>(), 1u);
  EXPECT_EQ(storedCount<VLCDSource>(), 0u);
  EXPECT_EQ(second->source(), nullptr);
  EXPECT_EQ(second->name(), "Gnollish");
  EXPECT_EQ(referenceNames("tag"), Names{"Barks"}) << "a tag is created once for an unknown name";
}

TEST(LanguageWriter, TagListsWithoutOwnTagsStoreEmptyTextAndCreateNoTag) {
  ScopedStore store;
  // Three ways to have no tags of one's own: no list, an empty list, and a list with nothing but
  // the type tag. All three write into the same store, so the check after the loop covers them
  // together.
  for (const auto& tags : {std::optional<Names>{}, std::optional<Names>{Names{}},
                           std::optional<Names>{Names{"Type: Language"}}}) {
    CustomPLanguage* language = *mastermind(nullptr, LanguageValues{"Silent", "", nullptr, tags});
    EXPECT_EQ(language->tags(), "");
  }
  EXPECT_TRUE(referenceNames("tag").empty());
}

TEST(LanguageWriter, PageOutsideItsFieldRefusesAndChangesNothing) {
  ScopedStore store;
  CustomPLanguage* language = *mastermind(nullptr, LanguageValues{"Gnoll", "", nullptr, std::nullopt});
  // 40000 is above 32767, the highest signed 16-bit number. The source is checked like the
  // language's own numbers, so a bad page stops the rename too.
  const VLSource source(std::nullopt, 40000, "Big book", std::nullopt);

  // The new name, the unknown tag and the source would each leave a trace if the write began
  // before its checks were done. The tag matters most, as an unknown name creates a record of its
  // own.
  const auto refused = mastermind(language, LanguageValues{"Renamed", "", &source, Names{"New tag"}});
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().message.find("\"page\""), std::string::npos) << refused.error().message;
  EXPECT_EQ(language->name(), "Gnoll");
  EXPECT_TRUE(referenceNames("tag").empty());
  EXPECT_EQ(storedCount<VLCDSource>(), 0u);
}

// The values are given by position and must follow the member order of `DeityValues`; two
// neighbouring texts that change places would still compile. Stray spaces and the line break are
// there to be trimmed.
DeityValues thor() {
  return DeityValues{" Thor ",
                     false,
                     {"Storms", "Thunder"},
                     true,
                     " Chaotic Good ",
                     {"Tempest", "War"},
                     "Hammer\n",
                     17,
                     " Norse ",
                     "Loud. ",
                     nullptr,
                     Names{"Type: Deity"}};
}

// The description is put together from several values: `isGoddess` false gives "god of", the two
// items are joined with "and", and `isRuler` adds the ending. The alignment is stored as text and
// must be trimmed for the universal deity to recognise it.
TEST(DeityWriter, WhatGoesInComesBackThroughTheUniversalDeity) {
  ScopedStore store;
  ASSERT_TRUE(mastermind(nullptr, thor()));
  store.reopen();

  const auto deities = storedRecords<CustomPDeity>();
  ASSERT_EQ(deities.size(), 1u);
  const UVLDeity deity{true, std::nullopt, deities[0]};
  EXPECT_EQ(deity.name(), "Thor");
  EXPECT_EQ(deity.pantheon(), "Norse");
  EXPECT_EQ(deity.godOfDescription(), "god of Storms and Thunder, ruler of the gods");
  EXPECT_EQ(deity.alignment(), quorin::DnDAlignment(quorin::DnDAlignment::chaoticGood));
  EXPECT_EQ(deities[0]->domains(), "Tempest#####War");
  EXPECT_EQ(deities[0]->symbol(), "Hammer");
  EXPECT_EQ(deities[0]->color(), 17);
  EXPECT_EQ(deities[0]->additionalInfo(), "Loud.");
  EXPECT_EQ(deities[0]->tags(), "");
}

TEST(DeityWriter, ColourOutsideSixteenBitsRefusesNamingTheFieldAndKeepsTheOldDeity) {
  ScopedStore store;
  CustomPDeity* deity = *mastermind(nullptr, thor());
  DeityValues changed = thor();
  changed.name = "Odin";
  // Cut to 16 bits, 70000 would become 4464 (70000 - 65536) and be stored as a plausible colour,
  // so the check has to see the full number.
  changed.color = 70000;
  changed.tagNames = Names{"Ravens"};

  const auto refused = mastermind(deity, changed);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().message.find("\"color\""), std::string::npos) << refused.error().message;
  // From here on `deity` is not used; the record is fetched again, so that the old name and colour
  // are read from the reopened store.
  store.reopen();
  const auto deities = storedRecords<CustomPDeity>();
  ASSERT_EQ(deities.size(), 1u);
  EXPECT_EQ(deities[0]->name(), "Thor");
  EXPECT_EQ(deities[0]->color(), 17);
  EXPECT_TRUE(referenceNames("tag").empty());
}

// The numbers and flags differ from the defaults of `BackgroundValues`, so a field the writer
// forgot would show up as its default. Source and features stay unset, for the tests that need
// them to fill in.
BackgroundValues sailor() {
  BackgroundValues values;
  values.name = "  Sailor ";
  values.bonds = {"Ship", "Crew"};
  values.flaws = {"Rum"};
  values.ideals = {};
  values.personalityTraits = {"", "Loud"};
  values.description = " At sea. ";
  values.startingEquipment = {"A belaying pin", "5 silver "};
  values.rollsStartingGold = true;
  values.startingGold = 10;
  values.startingGoldDiceCount = 2;
  values.startingGoldDiceType = 6;
  values.startingGoldMultiplier = 5;
  values.numberOfChoices = 2;
  values.skills = {DnDSkills::athletics, DnDSkills::perception};
  values.freeSkills = {DnDSkills::survival};
  values.tagNames = Names{"Type: Background", "Sea"};
  values.is2024 = true;
  return values;
}

TEST(BackgroundWriter, WhatGoesInComesBackThroughTheUniversalBackground) {
  ScopedStore store;
  ASSERT_TRUE(mastermind(nullptr, sailor()));
  store.reopen();

  const auto backgrounds = storedRecords<CustomPBackground>();
  ASSERT_EQ(backgrounds.size(), 1u);
  const UVLBackground background{true, std::nullopt, backgrounds[0], {}};
  EXPECT_EQ(background.name(), "Sailor");
  EXPECT_EQ(background.bonds(), (Names{"Ship", "Crew"}));
  EXPECT_EQ(background.flaws(), Names{"Rum"});
  EXPECT_TRUE(background.ideals().empty());
  // Joining both items as they are would give "#####Loud".
  EXPECT_EQ(backgrounds[0]->personalityTraits(), "Loud") << "leading empty items leave no separator";
  EXPECT_EQ(background.startingEquipment(), (Names{"A belaying pin", "5 silver"}));
  EXPECT_EQ(background.skillChoices(), (std::vector<DnDSkills>{DnDSkills::athletics, DnDSkills::perception}));
  EXPECT_EQ(background.freeSkills(), std::vector<DnDSkills>{DnDSkills::survival});
  EXPECT_EQ(tagNamesOf(background.tags()), (Names{"Sea", "Type: Background"}));
  const CustomPBackground& stored = *backgrounds[0];
  EXPECT_EQ(stored.bgDescription(), "At sea.");
  EXPECT_TRUE(stored.isRollingStartingGold());
  // The five numbers are compared in one go, in the order gold, dice count, dice type, multiplier,
  // choices. A swap of two setters shows as two values in the wrong places.
  EXPECT_EQ(
      std::vector<std::int64_t>({stored.startingGold(), stored.startingGoldNum(), stored.startingGoldType(),
                                 stored.startingGoldMultiplier(), stored.numChoices()}),
      std::vector<std::int64_t>({10, 2, 6, 5, 2}));
  EXPECT_TRUE(stored.is2024());
}

// The skill choices and the free skills each have a record, hence two. Were the old ones kept on
// rewriting, the count would be four, and the source count two. Empty lists must leave no record
// at all, and the link reads as null.
TEST(BackgroundWriter, EmptySkillListsStoreNoRecordsAndRewritingLeavesOneOfEach) {
  ScopedStore store;
  const VLSource source(DnDBooks::playersHandbook, 139, std::nullopt, std::nullopt);
  BackgroundValues values = sailor();
  values.source = &source;
  CustomPBackground* background = *mastermind(nullptr, values);
  background = *mastermind(background, values);
  EXPECT_EQ(storedCount<CustomPSpecialEffectSkills>(), 2u);
  EXPECT_EQ(storedCount<VLCDSource>(), 1u);

  values.skills.clear();
  values.freeSkills.clear();
  background = *mastermind(background, values);
  EXPECT_EQ(storedCount<CustomPSpecialEffectSkills>(), 0u);
  EXPECT_EQ(background->skills(), nullptr);
  EXPECT_EQ(storedCount<CustomPBackground>(), 1u);
}

TEST(BackgroundWriter, FeaturesAreReferencedOrLinkedAndOnlyReferencesAreDeletedOnReplace) {
  ScopedStore store;
  auto* seaLegs = insertNamed<CustomPFeature>("Sea Legs");
  const auto builtIn = quorin::DnDFeatures::allCases().front();
  BackgroundValues values = sailor();
  // One container of each kind: the built-in feature becomes a reference record, the home-made one
  // a link, and the one without its feature is skipped without refusing the write.
  values.features = {builtInFeature(builtIn), homeMadeFeature(seaLegs), homeMadeFeature(nullptr)};
  CustomPBackground* background = *mastermind(nullptr, values);

  EXPECT_EQ(referenceNames("feature"), Names{builtIn.proper()});
  ASSERT_EQ(background->stdFeatures().size(), 1u);
  // The reference carries two texts: the display name, checked above, and the raw value, which
  // identifies the built-in feature.
  EXPECT_EQ(background->stdFeatures()[0]->recoveryName(), builtIn.rawValue());
  EXPECT_EQ(background->custFeatures(), std::vector<CustomPFeature*>{seaLegs});

  // The two kinds part here. The reference belongs to the background and is deleted with the list,
  // while "Sea Legs" exists on its own and must survive.
  values.features.clear();
  background = *mastermind(background, values);
  EXPECT_TRUE(referenceNames("feature").empty());
  EXPECT_TRUE(background->custFeatures().empty());
  EXPECT_EQ(storedCount<CustomPFeature>(), 1u) << "a linked home-made feature is only unlinked";
  EXPECT_FALSE(seaLegs->isDeleted());
}

TEST(BackgroundWriter, EachNumberOutsideItsFieldRefusesTheWholeWrite) {
  struct Case {
    // The name of the stored field as the error gives it, which can differ from the member that is
    // spoilt: `startingGoldDiceCount` is reported as "startingGoldNum".
    const char* field;
    std::function<void(BackgroundValues&)> spoil;
  };
  // 32768 and -32769 are the first numbers outside the signed 16-bit range on either side. The low
  // bits of `1LL << 40` are all zero, so a check made after narrowing would see 0 and let it pass.
  const Case cases[] = {
      {"startingGold", [](BackgroundValues& v) { v.startingGold = 40000; }},
      {"startingGoldNum", [](BackgroundValues& v) { v.startingGoldDiceCount = -40000; }},
      {"startingGoldType", [](BackgroundValues& v) { v.startingGoldDiceType = 1LL << 40; }},
      {"startingGoldMultiplier", [](BackgroundValues& v) { v.startingGoldMultiplier = 32768; }},
      {"numChoices", [](BackgroundValues& v) { v.numberOfChoices = -32769; }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.field);
    // A new store for each case, so that the count of one background holds every time.
    ScopedStore store;
    CustomPBackground* background = *mastermind(nullptr, sailor());
    BackgroundValues values = sailor();
    values.name = "Pirate";
    values.skills.clear();
    testCase.spoil(values);

    const auto refused = mastermind(background, values);
    ASSERT_FALSE(refused);
    // The quotes are part of the search: without them "startingGold" would also be found in
    // "startingGoldNum" and the wrong field could pass.
    EXPECT_NE(refused.error().message.find("\"" + std::string(testCase.field) + "\""), std::string::npos)
        << refused.error().message;
    EXPECT_EQ(background->name(), "Sailor");
    EXPECT_NE(background->skills(), nullptr);
    EXPECT_EQ(storedCount<CustomPBackground>(), 1u);
  }
}

} // namespace
