/*
 * Checks the import of campaign characters against a real scoped store, from the record to the
 * stored rows. One fully filled record serves as the base, and the tests blank out, spoil or
 * rename parts of it to reach a particular rule. The `SaveImportedCharacter` tests call the
 * writing step directly and save for themselves where they need stored rows, since that step does
 * not save. The `ImportCharacter` tests go through a campaign and expect the import to have saved
 * on its own.
 */
#include "app/content-file/import/campaign_character_import.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "framework/look/du_di_vozar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Counts = std::vector<std::int64_t>;

// A record with nearly every part filled, including entries that the import must drop or merge.
// The short-rest slot lists are left absent. Several tests rely on these exact values, so a change
// here has to be followed in their expectations.
DnDImportDMCharacterInfo mira() {
  DnDImportDMCharacterInfo record;
  record.name = "Mira";
  // Matches the class levels, 5 + 2, yet the stored level is expected to be 0, which shows that
  // this field is not copied.
  record.level = 7;
  record.multiclasses = {{"Wizard", 5, "School of Evocation"}, {"Fighter", 2, std::nullopt}};
  record.race = "Elf";
  record.subrace = "High Elf";
  record.background = "Sage";
  record.ac = 15;
  // The first six are the ability scores, with intelligence at 18. The nines stand in the
  // remaining fields, so a modifier wrongly taken from the record would show up as 9 instead of 0.
  record.stats = {8, 14, 12, 18, 10, 11, 9, 9, 9, 9, 9, 9};
  record.skills = DnDImportSkills{};
  record.skills->arcana = true;
  record.skills->history = false;
  record.savingThrows = DnDImportStats{};
  record.savingThrows->intelligence = true;
  record.savingThrows->wisdom = true;
  record.alignment = "Neutral Good";
  record.inspiration = true;
  record.passivePerception = 12;
  record.initiative = 2;
  record.hp = 38;
  record.playerName = "Ana";
  // Three names, two stored spells: the lookup ignores case and surrounding blanks, so " magic
  // missile " is found, and the unknown name is dropped without failing the import.
  record.spells = {
      {{"Fireball", "spell", false}, {" magic missile ", "spell", false}, {"No Such Spell", "spell", false}}};
  record.equipment = {{{"Longsword", "equipment", false}, {" longsword ", "equipment", false}}};
  record.actions = {{{"Swings.", "", "", "Staff", "", std::nullopt, "", 0, "action", std::nullopt}}};
  record.longRestSlots = Counts{1, 0, 0, 0, 0, 0, 0, 0, 0};
  record.longRestTotalSlots = Counts{4, 3, 3, 0, 0, 0, 0, 0, 0};
  record.picture = platform::foundation::Data{1, 2, 3};
  record.additionalNotes = "Carries a lantern.";
  record.color = 4;
  record.icon = 2;
  return record;
}

// Sorted so that a comparison does not depend on the order in which the store returns the
// references.
std::vector<std::string> namesOfReferences(const std::vector<QuorinObject*>& references) {
  std::vector<std::string> names;
  for (const QuorinObject* reference : references)
    names.push_back(reference->name().value_or(""));
  std::sort(names.begin(), names.end());
  return names;
}

// Listed from level 1 to level 9, the order of the record's lists, so the result compares directly
// with them.
Counts longRestTotals(const CampaignCharacterSpellSlots& slots) {
  return {slots.level1TotalLR(), slots.level2TotalLR(), slots.level3TotalLR(),
          slots.level4TotalLR(), slots.level5TotalLR(), slots.level6TotalLR(),
          slots.level7TotalLR(), slots.level8TotalLR(), slots.level9TotalLR()};
}

Counts shortRestTotals(const CampaignCharacterSpellSlots& slots) {
  return {slots.level1TotalSR(), slots.level2TotalSR(), slots.level3TotalSR(),
          slots.level4TotalSR(), slots.level5TotalSR(), slots.level6TotalSR(),
          slots.level7TotalSR(), slots.level8TotalSR(), slots.level9TotalSR()};
}

TEST(SaveImportedCharacter, WritesEveryPartOfTheRecordIntoANewCharacter) {
  ScopedStore store;
  const CharacterSaveResult result = saveImportedCharacter(mira(), nullptr);
  ASSERT_TRUE(result.success);
  ASSERT_NE(result.character, nullptr);
  ASSERT_TRUE(CoreDataStack::saveContext());
  // Reopening makes the expectations below read what was saved rather than objects still held in
  // memory. The character is therefore fetched again instead of being used through `result`.
  store.reopen();

  const auto characters = storedRecords<CampaignCharacter>();
  ASSERT_EQ(characters.size(), 1u);
  const CampaignCharacter& stored = *characters[0];
  EXPECT_EQ(stored.name(), "Mira");
  EXPECT_EQ(stored.level(), 0) << "the record's level does not reach the store";
  EXPECT_EQ(stored.hp(), 38);
  EXPECT_EQ(stored.background(), "Sage");
  EXPECT_EQ(stored.colorIndex(), 4);
  EXPECT_EQ(stored.pictureData(), (platform::foundation::Data{1, 2, 3}));
  EXPECT_EQ(stored.multiclasses().size(), 2u);
  ASSERT_NE(stored.stats(), nullptr);
  EXPECT_EQ(stored.stats()->int_(), 18);
  EXPECT_EQ(stored.stats()->strMod(), 0) << "modifiers are not taken from the record";
  ASSERT_NE(stored.savingThrows(), nullptr);
  EXPECT_TRUE(stored.savingThrows()->hasInt());
  EXPECT_TRUE(stored.savingThrows()->hasWis());
  EXPECT_FALSE(stored.savingThrows()->hasStr());
  ASSERT_EQ(stored.skills().size(), 1u);
  EXPECT_TRUE(stored.skills()[0]->arcana());
  EXPECT_FALSE(stored.skills()[0]->history());
  EXPECT_EQ(namesOfReferences(stored.equipment()), std::vector<std::string>{"Longsword"})
      << "the same item named twice, in other case and with blanks, is referenced once";
  EXPECT_EQ(namesOfReferences(stored.spells()), (std::vector<std::string>{"Fireball", "Magic Missile"}));
  ASSERT_EQ(stored.actions().size(), 1u);
  EXPECT_EQ(stored.actions()[0]->name(), "Staff");
  ASSERT_NE(stored.spellSlots(), nullptr);
  EXPECT_EQ(longRestTotals(*stored.spellSlots()), (Counts{4, 3, 3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(stored.spellSlots()->level1ExpendedLR(), 1);
}

// Overwrites a full character with a sparser record. Counting rows in the whole store, not just
// following the character's links, also catches old parts that were unlinked but never deleted.
TEST(SaveImportedCharacter, OverwritingReplacesEveryPartAndLeavesNoOldOnes) {
  ScopedStore store;
  CampaignCharacter* character = saveImportedCharacter(mira(), nullptr).character;
  ASSERT_TRUE(CoreDataStack::saveContext());

  DnDImportDMCharacterInfo sparse = mira();
  sparse.multiclasses = {{"Rogue", 1, std::nullopt}};
  sparse.skills.reset();
  sparse.savingThrows.reset();
  sparse.alignment.reset();
  sparse.equipment.reset();
  sparse.actions.reset();
  sparse.picture.reset();
  // Eight expended counts beside nine totals: the pair is dropped as a whole, so the short-rest
  // totals are expected to be nine zeros and not the twos given here.
  sparse.shortRestSlots = Counts(8, 1);
  sparse.shortRestTotalSlots = Counts(9, 2);
  const CharacterSaveResult result = saveImportedCharacter(sparse, character);
  ASSERT_TRUE(result.success);
  EXPECT_EQ(result.character, character);
  ASSERT_TRUE(CoreDataStack::saveContext());

  EXPECT_EQ(storedCount<CampaignCharacter>(), 1u);
  EXPECT_EQ(storedCount<CampaignCharacterClass>(), 1u);
  EXPECT_EQ(storedCount<CampaignCharacterStats>(), 1u);
  EXPECT_EQ(storedCount<VLCDStats>(), 1u);
  EXPECT_EQ(storedCount<CampaignCharacterSpellSlots>(), 1u);
  EXPECT_EQ(storedCount<VLCDSkills>(), 0u) << "a record without skills leaves no skills object";
  EXPECT_TRUE(character->equipment().empty());
  EXPECT_TRUE(character->actions().empty());
  EXPECT_FALSE(character->alignment());
  EXPECT_FALSE(character->pictureData());
  // Unlike skills, saving throws keep their object when the record has none; every flag in it is
  // then false.
  const VLCDStats& savingThrows = *character->savingThrows();
  EXPECT_FALSE(savingThrows.hasStr() || savingThrows.hasDex() || savingThrows.hasCon() ||
               savingThrows.hasInt() || savingThrows.hasWis() || savingThrows.hasChr());
  EXPECT_EQ(shortRestTotals(*character->spellSlots()), Counts(9, 0))
      << "a short-rest pair whose expended list is not nine long is not applied";
  EXPECT_EQ(longRestTotals(*character->spellSlots()), (Counts{4, 3, 3, 0, 0, 0, 0, 0, 0}));
}

// The draw is random, so only its bounds can be checked: the colour must index the list of all
// colours, and the icon must lie from 0 to 13.
TEST(SaveImportedCharacter, WithoutColourOrIconDrawsOnesInRange) {
  ScopedStore store;
  DnDImportDMCharacterInfo record = mira();
  record.color.reset();
  record.icon.reset();
  const CampaignCharacter& character = *saveImportedCharacter(record, nullptr).character;
  EXPECT_GE(character.colorIndex(), 0);
  EXPECT_LT(character.colorIndex(), static_cast<std::int64_t>(quorin::DuDIvozar::constants::all().size()));
  EXPECT_GE(character.iconIndex(), 0);
  EXPECT_LT(character.iconIndex(), 14);
}

// Each case puts one number outside the 16-bit range of -32768 to 32767, in a different part of
// the record. `field` must appear in the error text, so it has to follow the names used by the
// checks.
TEST(SaveImportedCharacter, RefusesANumberTheStoreCannotHoldAndChangesNothing) {
  struct Case {
    std::string field;
    std::function<void(DnDImportDMCharacterInfo&)> spoil;
  };
  // The class level of 32768 is the closest case, one above the largest value that fits. The
  // `toHit` case is refused by the check on the actions, before the record's values are built; the
  // others get past that check and are refused by the one that follows.
  const std::vector<Case> cases = {
      {"hp", [](auto& record) { record.hp = 40000; }},
      {"initiative", [](auto& record) { record.initiative = -40000; }},
      {"stats.str", [](auto& record) { record.stats.str = 1 << 20; }},
      {"multiclasses.level", [](auto& record) { record.multiclasses[1].level = 32768; }},
      {"color", [](auto& record) { record.color = 70000; }},
      {"spell slots", [](auto& record) { record.longRestTotalSlots->back() = 99999; }},
      {"actions.toHit", [](auto& record) { record.actions->front().toHit = 50000; }},
  };
  for (const Case& c : cases) {
    ScopedStore store;
    CampaignCharacter* existing = saveImportedCharacter(mira(), nullptr).character;
    ASSERT_TRUE(CoreDataStack::saveContext());
    DnDImportDMCharacterInfo record = mira();
    // The name itself is valid, so if anything were written before the refusal, the stored "Mira"
    // would have changed.
    record.name = "Changed";
    c.spoil(record);

    const CharacterSaveResult result = saveImportedCharacter(record, existing);
    EXPECT_FALSE(result.success) << c.field;
    EXPECT_EQ(result.character, nullptr) << c.field;
    // Has to be an ASSERT: the next line dereferences the description, and an EXPECT would carry
    // on with an empty optional.
    ASSERT_TRUE(result.errorDescription) << c.field;
    EXPECT_NE(result.errorDescription->find(c.field), std::string::npos) << *result.errorDescription;
    EXPECT_EQ(existing->name(), "Mira") << c.field;
    EXPECT_EQ(existing->multiclasses().size(), 2u) << c.field;
    // The existing character was saved before the attempt, so any pending change here would come
    // from the refused import.
    EXPECT_FALSE(CoreDataStack::persistentContainer().viewContext().hasChanges()) << c.field;
  }
}

TEST(ImportCharacter, UpdatesOnlyTheCharacterOfExactlyTheRecordsName) {
  struct Case {
    std::string storedName;
    std::string recordName;
    std::string message;
    std::size_t characters;
  };
  // Case, a trailing blank or a longer name each make a second character. "Zoë" is written once
  // with a composed letter and once with a combining mark; both are the same name, so that case
  // updates and the count stays at 1.
  const std::vector<Case> cases = {
      {"Mira", "Mira", "Successfully updated character in this campaign", 1},
      {"Mira", " mIRA\n", "Successfully created a new character in this campaign", 2},
      {"Mira", "MIRA", "Successfully created a new character in this campaign", 2},
      {"Mira", "Mira ", "Successfully created a new character in this campaign", 2},
      {"Zo\u00eb", "Zoe\u0308", "Successfully updated character in this campaign", 1},
      {"Mira", "Mirabel", "Successfully created a new character in this campaign", 2},
  };
  for (const Case& c : cases) {
    ScopedStore store;
    auto* campaign = store.context().insert<Campaign>();
    DnDImportDMCharacterInfo first = mira();
    first.name = c.storedName;
    // The campaign is still empty, so the first import has to create, whatever name the case gives
    // it.
    ASSERT_EQ(importCharacter(*campaign, first).value(),
              "Successfully created a new character in this campaign");

    DnDImportDMCharacterInfo second = mira();
    second.name = c.recordName;
    second.hp = 1;
    EXPECT_EQ(importCharacter(*campaign, second).value(), c.message) << c.recordName;
    EXPECT_EQ(campaign->characters().size(), c.characters) << c.recordName;
    // Checked besides the campaign's own list, so that a character stored but left unlinked would
    // be noticed.
    EXPECT_EQ(storedCount<CampaignCharacter>(), c.characters) << c.recordName;
    EXPECT_FALSE(store.context().hasChanges()) << "the import saves";
  }
}

// The same bad record is imported twice. The first time the campaign has no "Mira", so the message
// speaks of creating; after a valid import it has one, so it speaks of updating. The reason that
// follows is identical.
TEST(ImportCharacter, ReportsARefusedCharacterWithTheFailureMessages) {
  ScopedStore store;
  auto* campaign = store.context().insert<Campaign>();
  DnDImportDMCharacterInfo record = mira();
  record.ac = 100000;
  // The message names the field and the range it holds, as every other refusal does.
  const std::string reason =
      "\rError : The value 100000 does not fit the field \"ac\" (-32768 to 32767); nothing was saved.";
  EXPECT_EQ(importCharacter(*campaign, record).error().message,
            "Failed to create a new character in this campaign" + reason);
  EXPECT_TRUE(campaign->characters().empty());
  EXPECT_EQ(storedCount<CampaignCharacter>(), 0u);

  // Importing a valid record into the same campaign also shows that the earlier refusal does not
  // block later imports.
  ASSERT_EQ(importCharacter(*campaign, mira()).value(),
            "Successfully created a new character in this campaign");
  EXPECT_EQ(importCharacter(*campaign, record).error().message,
            "Failed to update a character from this campaign" + reason);
  // The valid import's armour class of 15 is still there: the refused 100000 did not reach the
  // character it would have updated.
  EXPECT_EQ(campaign->characters()[0]->ac(), 15);
}

} // namespace
