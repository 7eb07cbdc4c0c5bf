/*
 * Checks what saving weapons, languages, spells and features reports and, for weapons, what it
 * leaves in the store. Lists with records in them go through `run`, which gathers the progress
 * lines and the single completion and drains the main queue before handing both back. The empty
 * list and the single-record import pass their own completion instead. Every test that saves opens
 * a `ScopedStore` first, and the helpers that read stored records take no store argument, so that
 * store has to stay open until the last check.
 */
#include "app/content-file/save/home_made_kinds.h"

#include "app/content-codec/codec.h"
#include "app/content-file/records/deity_record.h"
#include "app/content-file/records/monster_record.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;
using velmora::testing::storedContents;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;

/// The results of one list: the list's own and every record's line.
struct ListRun {
  // Empty until the completion runs, which lets `run` tell a completion that never came from one
  // that came twice.
  std::optional<ImportResult> result;
  std::vector<std::string> lines;
};

// Both callbacks hold `outcome` by reference, so they may only be called while this function is
// running.
ListRun run(const std::function<void(ImportProgress, ImportCompletion)>& save) {
  ListRun outcome;
  save([&](const std::string& line) { outcome.lines.push_back(line); },
       [&](ImportResult result) {
         // Has to come before the assignment: afterwards the optional is filled and a second call
         // could not be told from the first.
         EXPECT_FALSE(outcome.result) << "the list's completion runs once";
         outcome.result = std::move(result);
       });
  // Work queued by the save finishes here. Returning earlier would leave queued callbacks pointing
  // at a dead local and the result unset.
  EXPECT_TRUE(platform::services::MainQueue::main().runUntilIdle());
  EXPECT_TRUE(outcome.result) << "the list's completion runs";
  return outcome;
}

// A weapon whose values the store accepts, so a test that changes only the name or one number
// knows what caused the outcome.
DnDImportWeapon weapon(std::string name) {
  DnDImportWeapon record;
  record.name = std::move(name);
  record.complexity = "martial";
  record.costType = "Gold";
  record.costValue = 12;
  record.range = "melee";
  record.rarity = "common";
  record.weight = 4;
  return record;
}

// The lambda may hold `records` by reference because `run` calls it before returning;
// `saveWeapons` receives its own copy of the list.
ListRun saveWeaponList(std::vector<DnDImportWeapon> records) {
  return run([&](ImportProgress progress, ImportCompletion completion) {
    saveWeapons(records, std::move(progress), std::move(completion));
  });
}

// In these cases the two flags together settle the words: success alone is "new saved", both are
// "updated", duplicate alone is "duplicate/no update", neither is "failed". An empty import counts
// as a success without a duplicate, so it too reads "new saved".
TEST(ImportResult, EachOutcomeHasItsFieldsAndWords) {
  struct Case {
    ImportResult result;
    bool success;
    bool isDuplicate;
    std::string error;
    std::string description;
    std::string words;
  };
  // The second case passes an empty object, and the description then shows ERR even though the
  // name Pike was given.
  const std::vector<Case> cases{
      {ImportResult::saved("Weapon", "Pike", 1), true, false, "Success",
       "This Weapon has been saved successfully (Pike)", "new saved"},
      {ImportResult::saved("Weapon", "Pike", {}), true, false, "Success",
       "This Weapon has been saved successfully (ERR)", "new saved"},
      {ImportResult::updated(1), true, true, "Duplicate",
       "This is a duplicate of an item that you already have in your compendium (updated)", "updated"},
      {ImportResult::refused(1), false, true, "Duplicate",
       "This is a duplicate of an item that you already have in your compendium (update failed)",
       "duplicate/no update"},
      {ImportResult::notFound("Spell", "Zap"), false, false, "Failed", "This Spell could not be found (Zap)",
       "failed"},
      {ImportResult::failed("Deity", "Io", "too wide"), false, false, "Failed",
       "This Deity could not be saved (Io)", "failed"},
      {ImportResult::nothingToImport("Weapons"), true, false, "Update Results", "No Weapons to import",
       "new saved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(c.result.success, c.success);
    EXPECT_EQ(c.result.isDuplicate, c.isDuplicate);
    EXPECT_EQ(c.result.error, c.error);
    EXPECT_EQ(c.result.errorDescription, c.description);
    EXPECT_EQ(outcomeWords(c.result), c.words);
  }
}

TEST(SaveHomeMade, AnEmptyListEndsAtOnceWithItsText) {
  ScopedStore store;
  std::optional<ImportResult> result;
  // The progress callback is null here, and the queue is not run, so the completion has to be
  // called before `saveWeapons` returns.
  saveWeapons({}, nullptr, [&](ImportResult given) { result = std::move(given); });
  ASSERT_TRUE(result) << "no turn of the main queue is needed";
  EXPECT_TRUE(result->success);
  EXPECT_EQ(result->error, "Update Results");
  EXPECT_EQ(result->errorDescription, "No Weapons to import");
  // A list with records carries a vector of objects; an empty one carries no object at all, so a
  // caller must check before casting.
  EXPECT_FALSE(result->object.has_value());
}

// The second record of a name updates what the first stored; a name differing only in case and
// outer blanks (and in composed or decomposed accents) is the same name; a built-in name refuses.
TEST(SaveHomeMade, NewThenUpdatedThenRefusedRecordByRecord) {
  ScopedStore store;
  const ListRun list = saveWeaponList({weapon("Thorn Pike"), weapon("  thorn PIKE\n"), weapon(" longsword "),
                                       weapon("Caf\u00e9 Blade"), weapon("cafe\u0301 blade")});
  // Lines repeat the name exactly as the record spells it, blanks and line break included;
  // trimming and case folding serve only the comparison. One blank separates the outcome from the
  // name, hence three before "thorn PIKE".
  EXPECT_EQ(list.lines, (std::vector<std::string>{
                            "Weapon : new saved Thorn Pike", "Weapon : updated   thorn PIKE\n",
                            "Weapon : duplicate/no update  longsword ", "Weapon : new saved Caf\u00e9 Blade",
                            "Weapon : updated cafe\u0301 blade"}));
  // The summary has one entry per record in list order, joined by "\r\n" with none at the end.
  // Only the refused entry adds a reason after a colon.
  EXPECT_EQ(list.result->errorDescription, "✅ Thorn Pike (Weapon)\r\n✅   thorn PIKE\n (Weapon)\r\n❌  "
                                           "longsword  (Weapon): a built-in Weapon has this name\r\n"
                                           "✅ Caf\u00e9 Blade (Weapon)\r\n✅ cafe\u0301 blade (Weapon)");
  // The cast throws if the object holds another type. Positions follow the records in this run, so
  // index 2 belongs to " longsword ".
  const auto objects = std::any_cast<std::vector<std::any>>(list.result->object);
  EXPECT_EQ(objects.size(), 5u) << "the refusing built-in item is carried too";
  EXPECT_EQ(std::any_cast<BuiltInItem>(objects[2]).name, "Longsword");

  const auto weapons = storedRecords<CustomPWeapon>();
  // Five records leave two rows: two were new, two updated those, and the built-in name was
  // refused.
  ASSERT_EQ(weapons.size(), 2u);
}

// The stored twin is the one whose whole name matches, among stored names that hold the record's
// name or share its letters; names without plain letters, in any case and composition, find theirs.
TEST(SaveHomeMade, TheTwinIsTheWholeNameAmongSimilarStoredNames) {
  ScopedStore store;
  ASSERT_TRUE(
      saveWeaponList({weapon("Thorn Pike"), weapon("Pike of Dawn"),
                      weapon("\u03a3\u0391\u03a1\u0399\u03a3\u0391"), weapon("\u00c5ngstr\u00f6m Axe")})
          .result);
  struct Case {
    std::string record;
    std::string line;
  };
  // " DAWN " and "Thorn" are only parts of stored names and so become new items. The Greek name
  // differs from its twin in case, and the axe in both case and accent composition, yet both
  // update.
  const std::vector<Case> cases{
      {" DAWN ", "Weapon : new saved  DAWN "},
      {"pike of dawn", "Weapon : updated pike of dawn"},
      {"\u03c3\u03b1\u03c1\u03b9\u03c3\u03b1", "Weapon : updated \u03c3\u03b1\u03c1\u03b9\u03c3\u03b1"},
      {"A\u030angstro\u0308m AXE", "Weapon : updated A\u030angstro\u0308m AXE"},
      {"Thorn", "Weapon : new saved Thorn"},
  };
  // All cases share one store, so an item added by one case is among the candidates for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(saveWeaponList({weapon(c.record)}).lines, std::vector<std::string>{c.line});
  }
  // Four seeded weapons plus the two new ones, " DAWN " and "Thorn"; the three updates add no row.
  EXPECT_EQ(storedCount<CustomPWeapon>(), 6u);
}

// A record that does not fit the store is failed, names its field, and leaves the store as it was;
// the list goes on with the next record.
TEST(SaveHomeMade, ARecordThatDoesNotFitFailsAloneAndChangesNothing) {
  ScopedStore store;
  ASSERT_TRUE(saveWeaponList({weapon("Thorn Pike")}).result);
  const std::string before = storedContents();

  // Shares its name with the stored weapon, so a write that stopped halfway would show up as a
  // change to that weapon.
  DnDImportWeapon hostile = weapon("Thorn Pike");
  hostile.costValue = 1e20;
  const ListRun list = saveWeaponList({hostile});
  EXPECT_EQ(list.lines, std::vector<std::string>{"Weapon : failed Thorn Pike"});
  // Searching backwards from position 0 can match only at the start, making this a prefix test. It
  // stops after the first digit, so the way the rest of 1e20 is printed does not matter.
  EXPECT_EQ(list.result->errorDescription->rfind("❌ Thorn Pike (Weapon): The value 1", 0), 0u)
      << *list.result->errorDescription;
  EXPECT_EQ(storedContents(), before);
}

TEST(SaveHomeMade, AFailedRecordsResultNamesTheField) {
  ScopedStore store;
  DnDImportWeapon hostile = weapon("Thorn Pike");
  hostile.costValue = 1e20;
  std::optional<ImportResult> result;
  // Imports one record through a kind put together by hand, which exposes the record's own result
  // rather than a list's summary. The name getter spells out its reference return type, since a
  // lambda would otherwise return a copy.
  importHomeMade(
      std::make_shared<const HomeMadeKind<DnDImportWeapon, CustomPWeapon>>(
          HomeMadeKind<DnDImportWeapon, CustomPWeapon>{
              "Weapon", "Weapons", [](const DnDImportWeapon& r) -> const std::string& { return r.name; },
              [] { return std::vector<std::string>{}; }, writeWeapon}),
      hostile, [&](ImportResult given) { result = std::move(given); });
  ASSERT_TRUE(platform::services::MainQueue::main().runUntilIdle());
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->success);
  EXPECT_FALSE(result->isDuplicate);
  EXPECT_EQ(result->error, "Failed");
  // The description stays general; the field is named only in `reason`, whereas a list's summary
  // joins the two.
  EXPECT_EQ(result->errorDescription, "This Weapon could not be saved (Thorn Pike)");
  ASSERT_TRUE(result->reason);
  EXPECT_NE(result->reason->find("\"costValue\""), std::string::npos) << *result->reason;
  EXPECT_EQ(storedCount<CustomPWeapon>(), 0u);
}

} // namespace

namespace {

// One kind's list with its expected lines. `save` has the signature `run` takes, so lists of
// different entry types share one loop.
struct EntryCase {
  std::string kind;
  std::function<void(ImportProgress, ImportCompletion)> save;
  std::vector<std::string> lines;
  /// Objects the list collects: the found built-in items, the saved home-made ones and the built-in
  /// items that refused a record.
  std::size_t objects;
};

// A built-in entry is found by its name in any case and writes nothing, an unknown one is not
// found, and a home-made one is saved by its kind's rules (refused on a built-in name).
TEST(SaveEntries, BuiltInEntriesAreFoundOrNotAndHomeMadeOnesSaved) {
  DnDImportCustomLanguage whistle{"Whistle Speech", "Birdlike", std::nullopt, false, std::nullopt};
  // The blanks around the name test that the built-in Elvish is still recognised and refuses the
  // record.
  DnDImportCustomLanguage elvish{" elvish ", "", std::nullopt, false, std::nullopt};
  DnDImportCustomSpell zap;
  zap.name = "Zap Ray";
  zap.level = 1;
  DnDImportCustomFeature knack;
  knack.type = "leveledFeature";
  knack.name = "Knack";
  knack.level = 2;
  // The leading flag of an entry is false for a built-in looked up by name and true for a
  // home-made one carrying its record. A found built-in also reads "new saved".
  const std::vector<EntryCase> cases{
      {"language",
       [&](ImportProgress p, ImportCompletion c) {
         // Of five entries three yield objects: common is found, Whistle Speech is saved and
         // elvish brings the item that refused it. Squeak and the home-made entry without a record
         // fail and add none.
         saveLanguages({{false, "common", {}},
                        {false, "Squeak", {}},
                        {true, "Whistle Speech", whistle},
                        {true, "", {}},
                        {true, " elvish ", elvish}},
                       std::move(p), std::move(c));
       },
       {"Language : new saved common", "Language : failed Squeak", "Language : new saved Whistle Speech",
        "Language : failed ", "Language : duplicate/no update  elvish "},
       3},
      {"spell",
       [&](ImportProgress p, ImportCompletion c) {
         // Zap Ray fails as a built-in name, then succeeds as a home-made spell: the earlier
         // failure does not block the later entry.
         saveSpellEntries({{false, "FIREBALL", nullptr, {}, {}},
                           {false, "Zap Ray", nullptr, {}, {}},
                           {true, "Zap Ray", std::make_shared<DnDImportCustomSpell>(zap), {}, {}}},
                          std::move(p), std::move(c));
       },
       {"Spell : new saved FIREBALL", "Spell : failed Zap Ray", "Spell : new saved Zap Ray"},
       2},
      {"feature",
       [&](ImportProgress p, ImportCompletion c) {
         saveFeatureEntries({{false, "grappler", nullptr},
                             {false, "Knack", nullptr},
                             {true, "Knack", std::make_shared<DnDImportCustomFeature>(knack)}},
                            std::move(p), std::move(c));
       },
       {"Feature : new saved grappler", "Feature : failed Knack", "Feature : new saved Knack"},
       2},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.kind);
    // Opened anew for each kind, so no case can meet records saved by the one before.
    ScopedStore store;
    const ListRun list = run(c.save);
    EXPECT_EQ(list.lines, c.lines);
    // Stops the test before the next line reads a missing result.
    ASSERT_TRUE(list.result);
    EXPECT_EQ(std::any_cast<std::vector<std::any>>(list.result->object).size(), c.objects);
  }
}

} // namespace
