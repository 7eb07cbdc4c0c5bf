/*
 * Runs whole batches through `runBatchImport` against a store made for the test, and checks the
 * progress lines, the result's text and what the store holds afterwards. Most tests hand a batch
 * to `runChain`, which drains the main queue and returns what the callbacks and the log gave. The
 * tests about pacing call `runBatchImport` themselves and take the queue's turns one by one,
 * reading the view context's counters before and after a turn to see how much that turn did. The
 * store, the main queue and the log are shared by the whole process, so a test sets up its store
 * first and takes back the observers, reporters and faults it installed before its locals go.
 */
#include "app/content-file/save/batch_save_chain.h"

#include "app/content-file/import/batch/testing/batch_fixtures.h"
#include "app/content-file/import/batch/testing/fresh_import_store.h"
#include "app/content-file/preview/import_preview.h"
#include "app/content-file/preview/preview_batches.h"
#include "app/content-file/records/dnd_import_weapon.h"
#include "app/store/core_data_stack.h"
#include "app/store/save_observer.h"
#include "app/store/store_edit.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/foundation/log.h"
#include "platform/services/beside_turns.h"
#include "platform/services/main_queue.h"
#include "platform/services/work_off_thread.h"
#include "platform/store/testing/fault_vfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <thread>

#include <algorithm>
#include <functional>

namespace {

using namespace velmora;
using namespace velmora::testing;
using Names = std::vector<std::string>;

// What one run of the chain gave. `result` stays empty until the completion is called, which is
// how a second call is noticed; `lines` come from the progress callback, and `doneLines` are
// picked out of the captured log.
struct ChainOutcome {
  std::optional<ImportResult> result;
  Names lines;
  Names doneLines;
};

// Needs a store already in place. The callbacks hold `outcome` by reference, which is sound
// because the queue is run until idle before the function returns: a batch of records answers on a
// later turn, not inside the call.
ChainOutcome runChain(const DnDImportBatch& batch) {
  ChainOutcome outcome;
  // Set up ahead of the import, since the done lines are logged while the chain runs and are read
  // back from this capture at the end.
  platform::foundation::LogCapture log;
  runBatchImport(
      batch, [&](const std::string& line) { outcome.lines.push_back(line); },
      [&](ImportResult result) {
        EXPECT_FALSE(outcome.result) << "the run ends once";
        outcome.result = std::move(result);
      });
  // Does the import's work: up to here a batch with records has only been queued. The commit runs
  // on another thread, and its end comes back through this queue, so the result checked next has
  // arrived once the queue is idle.
  EXPECT_TRUE(platform::services::MainQueue::main().runUntilIdle());
  EXPECT_TRUE(outcome.result);
  // Keeps the done lines alone: whatever else the import logs lacks the three marks at the start
  // and is passed over.
  for (const std::string& line : log.lines())
    if (line.starts_with("✅✅✅")) outcome.doneLines.push_back(line);
  return outcome;
}

/// Whether the main queue has a turn left to take, once the work beside the window (the batch's
/// commit) has queued its end: turns taken one at a time wait for it as the event loop would.
bool workLeft(platform::services::MainQueue& queue) {
  using platform::services::WorkOffThread;
  // An empty queue does not mean the import is over, since the commit may still be running on its
  // thread. Without this wait a loop over `workLeft` would stop there, before the result. While
  // turns are pending nothing is waited for, so the caller can take them at once.
  if (queue.pendingCount() == 0 && WorkOffThread::runningCount() > 0) WorkOffThread::waitForARunningWork();
  return queue.pendingCount() > 0;
}

/// One record of every kind the chain saves, listed against the saving order.
DnDImportBatch everySavedKind() {
  // Sixteen records of sixteen kinds. Classes, subclasses, races, subraces, magic items and
  // selection groups are left empty, so that the summary's "No ... to import" sections are covered
  // as well. The information table and the roll table have different names on purpose: a roll
  // table that shares an information table's name is refused.
  DnDImportBatch batch;
  batch.backgrounds = {namedRecord<DnDImportCustomBackground>("Ash Hermit")};
  batch.feats = {featureRecord("Cinder Step")};
  batch.items = {namedRecord<DnDImportItem>("Ember Jar")};
  batch.armor = {namedRecord<DnDImportArmor>("Ash Mail")};
  batch.weapons = {weaponRecord("Ash Axe")};
  batch.monsters = std::vector{namedRecord<DnDImportCustomMonster>("Ash Wight")};
  batch.deities = std::vector{namedRecord<DnDImportCustomDeity>("Cindra")};
  batch.invocations = std::vector{namedRecord<DnDImportCustomEldritchInvocation>("Ash Whisper")};
  batch.spells = {namedRecord<DnDImportCustomSpell>("Fire Lance")};
  batch.languages = std::vector{languageRecord("Cinder Tongue")};
  batch.compendiumGroups = std::vector{namedRecord<DnDImportCompendiumGroupDMTile>("Ash Kit")};
  batch.scrollableImages = std::vector{namedRecord<DnDImportScrollableImageDMTile>("Ash Map")};
  batch.glossaryDropdowns = std::vector{namedRecord<DnDImportGlossaryDropdownDMTile>("Ash Terms")};
  batch.simpleTexts = std::vector{namedRecord<DnDImportSimpleTextDMTile>("Ash Rules")};
  batch.rollTables = std::vector{namedRecord<DnDImportRollTableDMTile>("Ash Loot")};
  batch.informationTables = std::vector{namedRecord<DnDImportInformationTableDMTile>("Ash Prices")};
  return batch;
}

// Pins the three orders a batch shows: the progress lines and the done lines follow the saving
// order, the summary its own. A kind added to the chain or moved in it changes the lists below.
TEST(BatchSaveChain, KindsAreSavedInTheFixedOrderWithALinePerRecordAndTheSummary) {
  FreshImportStore fresh;
  const ChainOutcome first = runChain(everySavedKind());
  // Sixteen lines for sixteen records; a kind without records adds no line here, though it does
  // have a done line and a section in the summary.
  EXPECT_EQ(first.lines,
            (Names{"Spell : new saved Fire Lance", "Eldritch Invocation : new saved Ash Whisper",
                   "Deity : new saved Cindra", "Monster : new saved Ash Wight",
                   "Language : new saved Cinder Tongue", "Weapon : new saved Ash Axe",
                   "Armor : new saved Ash Mail", "Item : new saved Ember Jar",
                   "Feature : new saved Cinder Step", "Background : new saved Ash Hermit",
                   "Information Table : new saved Ash Prices", "Roll table : new saved Ash Loot",
                   "Simple Text : new saved Ash Rules", "Glossary Dropdown : new saved Ash Terms",
                   "Scrollable Image : new saved Ash Map", "Compendium Group : new saved Ash Kit"}));
  // Twenty-two done lines, the sixteen kinds with a record and the six without: an empty kind's
  // save still answers and is logged, and the chain goes on to the next one.
  EXPECT_EQ(first.doneLines, (Names{"✅✅✅ save(spells:) done",
                                    "✅✅✅ save(eldritchInvocations:) done",
                                    "✅✅✅ save(deities:) done",
                                    "✅✅✅ save(monsters:) done",
                                    "✅✅✅ save(languages:) done",
                                    "✅✅✅ save(weapons:) done",
                                    "✅✅✅ save(armor:) done",
                                    "✅✅✅ save(items:) done",
                                    "✅✅✅ save(features:) done",
                                    "✅✅✅ save(backgrounds:) done",
                                    "✅✅✅ save(classes:) done",
                                    "✅✅✅ save(subclasses:) done",
                                    "✅✅✅ save(races:) done",
                                    "✅✅✅ save(subraces:) done",
                                    "✅✅✅ save(magicItems:) done",
                                    "✅✅✅ save(selectionGroups:) done",
                                    "✅✅✅ save(informationTables:) done",
                                    "✅✅✅ save(rollTables:) done",
                                    "✅✅✅ save(simpleTexts:) done",
                                    "✅✅✅ save(glossaryDropdowns:) done",
                                    "✅✅✅ save(scrollableImages:) done",
                                    "✅✅✅ save(compendiumGroups:) done"}));
  ASSERT_TRUE(first.result);
  EXPECT_TRUE(first.result->success);
  EXPECT_EQ(first.result->error, "Results");
  // The sections do not stand in the saving order: races, subraces, classes and subclasses come
  // before the backgrounds here, while the done lines above have backgrounds first and classes
  // ahead of races. An empty kind keeps its header with a line saying that there was nothing to
  // import.
  EXPECT_EQ(
      first.result->errorDescription,
      "Spells\r\n✅ Fire Lance (Spell)\r\n\r\nEldritch Invocations\r\n✅ Ash Whisper (Eldritch Invocation)"
      "\r\n\r\nDeities\r\n✅ Cindra (Deity)\r\n\r\nMonsters\r\n✅ Ash Wight (Monster)"
      "\r\n\r\nLanguages\r\n✅ Cinder Tongue (Language)\r\n\r\nWeapons\r\n✅ Ash "
      "Axe (Weapon)\r\n\r\nArmor\r\n✅ Ash Mail (Armor)\r\n\r\nItems\r\n✅ Ember Jar "
      "(Item)\r\n\r\nFeatures\r\n✅ "
      "Cinder Step (Feature)\r\n\r\nRaces\r\nNo Races to import\r\n\r\nSubraces\r\nNo Subraces to "
      "import\r\n\r\nClasses\r\nNo Classes to import\r\n\r\nSubclasses\r\nNo Subclasses to "
      "import\r\n\r\nBackgrounds\r\n✅ Ash Hermit (Background)\r\n\r\nMagic Items\r\nNo Magic Items to "
      "import\r\n\r\nSelection Items\r\nNo Selection Groups to import\r\n\r\nInformation Tables\r\n✅ Ash "
      "Prices (Information Table)\r\n\r\nRoll Tables\r\n✅ Ash Loot (Roll table)\r\n\r\nSimple Text "
      "Tiles\r\n✅ Ash Rules (Simple Text)\r\n\r\nGlossary Dropdown Tiles\r\n✅ Ash Terms (Glossary "
      "Dropdown)\r\n\r\nScrollable Image Tiles\r\n✅ Ash Map (Scrollable Image)\r\n\r\nCompendium Group "
      "Tiles\r\n✅ Ash Kit (Compendium Group)");
  EXPECT_EQ(storedCount<CustomPSpell>(), 1u);
  EXPECT_EQ(storedCount<CustomPBackground>(), 1u);
  EXPECT_EQ(storedCount<CustomPLanguage>(), 1u);
  EXPECT_EQ(storedCount<CDMSCompendiumGroup>(), 1u);

  // The same batch against the same store: each record now meets the one stored by the first run,
  // so the first line says "updated" and the count of spells stays at one.
  const ChainOutcome again = runChain(everySavedKind());
  EXPECT_EQ(again.lines.front(), "Spell : updated Fire Lance");
  EXPECT_TRUE(again.result->success);
  EXPECT_EQ(storedCount<CustomPSpell>(), 1u) << "a second import updates, it does not duplicate";
}

// Of the stored names the import's name rule matches with a record's, the batch updates the first
// in name order (byte by byte: capitals first), as a save by name finds it, whatever order they were
// stored in.
TEST(BatchSaveChain, ARecordUpdatesTheFirstInNameOrderOfTheStoredNamesItMatches) {
  FreshImportStore fresh;
  {
    // The names are written directly and committed in a block of their own, so this edit is over
    // before the batch starts its save.
    StoreEdit edit("storing names that match");
    // "thorn pike" is stored first, so that taking the first one stored would give another answer
    // than name order does. Byte by byte "THORN PIKE" comes first, since 'H' (0x48) sorts before
    // 'h' (0x68); "Ash Axe" sorts earlier still but does not match.
    for (const char* name : {"thorn pike", "Thorn Pike", "THORN PIKE", "Ash Axe"})
      ASSERT_TRUE(writeWeapon(weaponRecord(name), nullptr));
    ASSERT_TRUE(edit.commit());
  }
  DnDImportBatch batch;
  batch.weapons = {weaponRecord("  tHORN pIKE ")};
  // Matching ignores the case and the blanks around the name, but the progress line repeats the
  // name as the record has it, with two blanks in front and one behind.
  EXPECT_EQ(runChain(batch).lines, Names{"Weapon : updated   tHORN pIKE "});
  Names stored;
  for (const CustomPWeapon* weapon : storedRecords<CustomPWeapon>())
    stored.push_back(weapon->name().value_or(""));
  std::ranges::sort(stored);
  // "THORN PIKE" is gone because that weapon was the one updated and took the record's name,
  // trimmed. The other two spellings are untouched, and there are still four weapons, so nothing
  // was inserted.
  EXPECT_EQ(stored, (Names{"Ash Axe", "Thorn Pike", "tHORN pIKE", "thorn pike"})) << "stored trimmed";
}

// Six records, of which three are refused for different causes: a value, a name met in another
// kind, and a name alone. The other three are stored all the same, since a refused record does not
// undo its neighbours.
TEST(BatchSaveChain, TheResultReflectsEveryRecordThatWasNotStored) {
  FreshImportStore fresh;
  DnDImportBatch batch;
  auto hostile = weaponRecord("Ash Axe");
  // The one difference from the "Storm Blade" beside it, made by the same fixture, so the refusal
  // of this weapon comes from its cost.
  hostile.costValue = 1e12;
  batch.weapons = {weaponRecord("Storm Blade"), hostile};
  batch.languages = {namedRecord<DnDImportCustomLanguage>("Emberspeech")};
  // The roll table meets the information table of its name, saved before it in the chain.
  batch.informationTables = std::vector{namedRecord<DnDImportInformationTableDMTile>("Ember Hoard")};
  // Written in lower case, while the information table is "Ember Hoard": the check between the two
  // kinds ignores case. The information table is saved first, so the roll table is the one
  // refused.
  batch.rollTables = std::vector{namedRecord<DnDImportRollTableDMTile>("ember hoard")};
  // Built by the same fixture as the "Fire Lance" other tests store, so it is the name that gets
  // this spell refused.
  batch.spells = {namedRecord<DnDImportCustomSpell>("Fireball")};

  const ChainOutcome outcome = runChain(batch);
  ASSERT_TRUE(outcome.result);
  EXPECT_FALSE(outcome.result->success);
  // Two weapons, a language, two tables and a spell make 6; Ash Axe, the roll table and Fireball
  // make the 3.
  EXPECT_EQ(outcome.result->reason, "3 of 6 records were not imported");
  const std::string& summary = *outcome.result->errorDescription;
  EXPECT_NE(summary.find("Spells\r\n❌ Fireball (Spell)"), std::string::npos) << summary;
  EXPECT_NE(summary.find("✅ Storm Blade (Weapon)\r\n❌ Ash Axe (Weapon): "), std::string::npos) << summary;
  EXPECT_NE(summary.find("Deities\r\nNo Deities to import"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Languages\r\n✅ Emberspeech (Language)"), std::string::npos) << summary;
  EXPECT_NE(
      summary.find("Roll Tables\r\n❌ ember hoard (Roll table): a stored Information Table has this name"),
      std::string::npos)
      << summary;
  // One weapon and one language in the store although the result is a failure: `success` being
  // false does not mean that nothing was stored.
  EXPECT_EQ(storedCount<CustomPWeapon>(), 1u);
  EXPECT_EQ(storedCount<CustomPLanguage>(), 1u);
  EXPECT_EQ(storedCount<CDMSRollTable>(), 0u);
}

// One record in each of the twenty-two kinds, all without a usable name. A kind whose save skipped
// the name check would show in the count of reasons or as a change of the store.
TEST(BatchSaveChain, ARecordWithoutANameIsRefusedWithThatReasonWhateverItsKind) {
  FreshImportStore fresh;
  // A snapshot of the whole store rather than counts per kind, so that a stray write of any kind
  // shows when it is compared at the end.
  const std::string before = storedContents();
  DnDImportBatch batch = everySavedKind();
  // Fills the six kinds `everySavedKind` leaves empty, which brings the batch to one record per
  // kind. These have an empty name; the others get one of blanks, so both forms of "no name" are
  // tried.
  batch.classes = {namedRecord<DnDImportCustomClass>("")};
  batch.subclasses = {subclassRecord("")};
  batch.races = {namedRecord<DnDImportCustomRace>("")};
  batch.subraces = {subraceRecord("")};
  batch.magicItems = std::vector{namedRecord<DnDImportCustomMagicItem>("")};
  batch.selectionGroup = {namedRecord<DnDImportSelectionGroup>("")};
  // A blank and a line break: a name made only of white space has to count as none. The parameter
  // is generic because the kinds' lists hold different record types.
  const auto blank = [](auto& records) {
    for (auto& record : records)
      record.name = " \n";
  };
  // The lists reached with `*` below are optionals, which can be dereferenced here because
  // `everySavedKind` has set them.
  blank(batch.spells), blank(batch.weapons), blank(batch.armor), blank(batch.items), blank(batch.feats);
  blank(batch.backgrounds), blank(*batch.languages), blank(*batch.invocations), blank(*batch.deities);
  blank(*batch.monsters), blank(*batch.informationTables), blank(*batch.simpleTexts);
  blank(*batch.scrollableImages), blank(*batch.rollTables), blank(*batch.glossaryDropdowns);
  blank(*batch.compendiumGroups);

  const ChainOutcome outcome = runChain(batch);
  ASSERT_TRUE(outcome.result);
  EXPECT_FALSE(outcome.result->success);
  const std::string total = std::to_string(batch.totalCount());
  EXPECT_EQ(outcome.result->reason, total + " of " + total + " records were not imported");
  const std::string& summary = *outcome.result->errorDescription;
  std::size_t refused = 0;
  // Counts how often the reason occurs, searching on from one past the last find. One occurrence
  // per record shows that each line gives this reason, which the total in `reason` alone would
  // not.
  for (auto at = summary.find("it has no name"); at != std::string::npos;
       at = summary.find("it has no name", at + 1))
    ++refused;
  EXPECT_EQ(std::to_string(refused), total) << summary;
  EXPECT_EQ(storedContents(), before);
}

// A carried feature, spell or selection item the store refuses is left out of what carries it, and
// the line of the record that carried it says so.
TEST(BatchSaveChain, ACarriedChildTheStoreRefusesIsNamedOnItsCarriersLine) {
  FreshImportStore fresh;
  DnDImportBatch batch;
  auto lore = std::make_shared<DnDImportCustomFeature>(featureRecord("Ash Lore"));
  // Too large for the field, as the message expected below says, so the store refuses the feature
  // while the background that carries it remains valid.
  lore->level = 70000;
  auto background = namedRecord<DnDImportCustomBackground>("Cinder Sage");
  // The entry carries the full record by shared pointer and not just its name, so saving the
  // background means saving the feature too.
  background.features = std::vector{DnDImportFeat{true, "Ash Lore", lore}};
  batch.backgrounds = {background};
  auto bolt = std::make_shared<DnDImportCustomSpell>(namedRecord<DnDImportCustomSpell>("Ash Bolt"));
  bolt->level = 70000;
  auto whisper = namedRecord<DnDImportCustomEldritchInvocation>("Ash Whisper");
  whisper.spells = {DnDImportSpell{true, "Ash Bolt", bolt, {}, {}}};
  batch.invocations = std::vector{whisper};

  const ChainOutcome outcome = runChain(batch);
  ASSERT_TRUE(outcome.result);
  const std::string& summary = *outcome.result->errorDescription;
  // The carrier keeps its ✅ because it was stored itself; the child left out, and the reason for
  // it, follow on the same line. The progress of the carried record is not a line of its own.
  EXPECT_NE(summary.find("✅ Ash Whisper (Eldritch Invocation): the spell Ash Bolt could not be saved and was "
                         "left out (The value 70000 does not fit the field \"level\""),
            std::string::npos)
      << summary;
  // Matched up to the bracket only, so the wording of the feature's reason is left free here.
  EXPECT_NE(
      summary.find("✅ Cinder Sage (Background): the feature Ash Lore could not be saved and was left out ("),
      std::string::npos)
      << summary;
  EXPECT_EQ(storedCount<CustomPBackground>(), 1u);
  EXPECT_EQ(storedCount<CustomPEldritchInvocation>(), 1u);
  // The refused children must not remain as records of their own either: just the background and
  // the invocation are stored.
  EXPECT_EQ(storedCount<CustomPFeature>(), 0u);
  EXPECT_EQ(storedCount<CustomPSpell>(), 0u);
}

// A carrier that leaves many children out names a few of them on its line and counts the rest: a
// background of 20,000 refused features gave a line the window took seconds to lay out.
TEST(BatchSaveChain, ACarriersLineNamesAFewOfTheChildrenLeftOutAndCountsTheRest) {
  // Ten refused features under one background: the line names the first eight and sums up the rest
  // as 10 - 8 = 2 more.
  FreshImportStore fresh;
  auto background = namedRecord<DnDImportCustomBackground>("Cinder Sage");
  // The list is an optional, so it has to be given an empty vector before features can be appended
  // to it.
  background.features.emplace();
  for (int n = 1; n <= 10; ++n) {
    auto lore = std::make_shared<DnDImportCustomFeature>(featureRecord("Ash Lore " + std::to_string(n)));
    lore->level = 70000;
    background.features->push_back(DnDImportFeat{true, lore->name, lore});
  }
  DnDImportBatch batch;
  batch.backgrounds = {background};

  const ChainOutcome outcome = runChain(batch);
  ASSERT_TRUE(outcome.result);
  const std::string& summary = *outcome.result->errorDescription;
  // The words after the number matter: "Ash Lore 1" by itself would also be found in "Ash Lore
  // 10".
  EXPECT_NE(summary.find("✅ Cinder Sage (Background): the feature Ash Lore 1 could not be saved"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("the feature Ash Lore 8 could not be saved"), std::string::npos) << summary;
  // The ninth child is the first one past the limit, so its absence, together with the eighth's
  // presence above, fixes the limit at eight.
  EXPECT_EQ(summary.find("Ash Lore 9"), std::string::npos) << summary;
  EXPECT_NE(summary.find("; … and 2 more"), std::string::npos) << summary;
  EXPECT_EQ(storedCount<CustomPBackground>(), 1u);
}

/// A selection effect carrying the new group "Boon Choices" of one simple option, "Glow".
DnDImportEffectsObject boonChoices() {
  // The group exists nowhere but inside the returned effect, which owns it through a shared
  // pointer, so a store that holds "Boon Choices" afterwards can only have got it by way of the
  // effect.
  DnDImportSelectionItem glow;
  glow.type = "simple";
  glow.name = "Glow";
  auto choices =
      std::make_shared<DnDImportSelectionGroup>(namedRecord<DnDImportSelectionGroup>("Boon Choices"));
  choices->type = "simple";
  choices->items = {glow};
  DnDImportEffectsObject choice;
  choice.type = "simple";
  choice.i1 = 1;
  choice.selectionGroup = choices;
  return choice;
}

/// What the export of the stored feature `name` carries: the features its effects grant, then the
/// groups its selections offer.
Names exportedCarriedContent(const std::string& name) {
  // Takes the stored feature back through the export: `convert` to a container, then
  // `customFeatureRecord` to an import record. Granted features are collected before selection
  // groups, and callers compare against that order. No stored feature of this name gives an empty
  // list, which is what the refused case expects.
  Names exported;
  for (CustomPFeature* feature : storedRecords<CustomPFeature>()) {
    if (feature->name() != name) continue;
    const auto container = convert(feature);
    const auto record = container ? customFeatureRecord(*container) : std::nullopt;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns one;
    // the check below then skips the feature instead of reading an empty optional.
    EXPECT_TRUE(record && record->newEffects);
    if (!record || !record->newEffects) continue;
    // An effects record may lack either list; `value_or` turns that into an empty one, so the loop
    // just does nothing.
    for (const DnDImportEffectsObject& effect :
         record->newEffects->freeFeatures.value_or(std::vector<DnDImportEffectsObject>{}))
      if (effect.freeCustomFeature) exported.push_back(effect.freeCustomFeature->name);
    for (const DnDImportEffectsObject& effect :
         record->newEffects->selections.value_or(std::vector<DnDImportEffectsObject>{}))
      if (effect.selectionGroup) exported.push_back(effect.selectionGroup->name);
  }
  return exported;
}

// Names come in the order the store gives them, unsorted. The tests using this expect at most one
// group; with more of them the result would need sorting, as the feature names are.
Names storedGroupNames() {
  Names groups;
  for (const CustomPSelectionGroup* group : storedRecords<CustomPSelectionGroup>())
    groups.push_back(group->name().value_or(""));
  return groups;
}

// A feature whose granted-feature effect carries a home-made feature and whose selection effect
// carries a selection group stores both, and the effects naming them, with itself in its one save,
// and exports them back; a refused feature leaves nothing of what it carries.
TEST(BatchSaveChain, AFeatureStoresTheContentItsEffectsCarry) {
  // The expected lists are empty for the refused feature, and the number of saves is derived from
  // that. `features` has to be written in sorted order, since the stored names are sorted before
  // the comparison.
  struct Case {
    const char* name;
    std::int64_t level;
    Names features;
    Names groups;
    /// What the stored feature's export carries: the granted feature, then the group.
    Names exported;
  };
  for (const Case& c :
       {Case{"fits", 3, {"Boon Giver", "Granted Boon"}, {"Boon Choices"}, {"Granted Boon", "Boon Choices"}},
        Case{"refused", 70000, {}, {}, {}}}) {
    SCOPED_TRACE(c.name);
    FreshImportStore fresh;
    DnDImportEffectsObject grant;
    grant.type = "freeFeature";
    grant.b1 = true;
    grant.freeCustomFeature = std::make_shared<DnDImportCustomFeature>(featureRecord("Granted Boon"));
    DnDImportCustomFeature giver = featureRecord("Boon Giver");
    giver.level = c.level;
    // `emplace` creates the effects object, and the next line writes into that same object;
    // calling it again there would throw the granted feature away.
    giver.newEffects.emplace().freeFeatures = std::vector{grant};
    giver.newEffects->selections = std::vector{boonChoices()};
    DnDImportBatch batch;
    batch.feats = {giver};
    int saves = 0;
    // The observer counts saves through a reference to a local of this loop, so it is taken off
    // again right after the run.
    setSaveObserver([&saves] { ++saves; });
    runChain(batch);
    setSaveObserver(nullptr);
    // One save for the feature with all it carries, not one per record. When the feature is
    // refused nothing is left to store, and no save is made at all.
    EXPECT_EQ(saves, c.features.empty() ? 0 : 1);

    Names features;
    for (CustomPFeature* feature : storedRecords<CustomPFeature>())
      features.push_back(feature->name().value_or(""));
    std::ranges::sort(features);
    EXPECT_EQ(features, c.features);
    EXPECT_EQ(storedGroupNames(), c.groups);
    EXPECT_EQ(exportedCarriedContent("Boon Giver"), c.exported);
  }
}

// A feature carried inside a background, race, class or subclass whose selection effect carries a
// new selection group stores the group with its carrier, in the carrier's one save, and the
// stored feature exports it back.
TEST(BatchSaveChain, AFeatureInsideItsCarrierStoresTheGroupItsSelectionCarries) {
  // `carry` puts the given features into a carrier of its kind and that carrier into the batch, so
  // that one loop can run the same checks on four record types which keep their features under
  // different members.
  struct Case {
    const char* carrier;
    std::function<void(DnDImportBatch&, std::vector<DnDImportFeat>)> carry;
  };
  const std::vector<Case> cases{
      {"background",
       [](DnDImportBatch& batch, std::vector<DnDImportFeat> features) {
         auto background = namedRecord<DnDImportCustomBackground>("Boon Sage");
         background.features = std::move(features);
         batch.backgrounds = {background};
       }},
      {"race",
       [](DnDImportBatch& batch, std::vector<DnDImportFeat> features) {
         auto race = namedRecord<DnDImportCustomRace>("Boon Folk");
         race.freePoints = {0, 0, 0, 0, 0, 0};
         race.newFeatures = std::move(features);
         batch.races = {race};
       }},
      {"class",
       [](DnDImportBatch& batch, std::vector<DnDImportFeat> features) {
         auto record = namedRecord<DnDImportCustomClass>("Boon Warden");
         record.newFeatures = std::move(features);
         batch.classes = {record};
       }},
      {"subclass",
       [](DnDImportBatch& batch, std::vector<DnDImportFeat> features) {
         auto record = namedRecord<DnDImportCustomSubclass>("Path of Boons");
         // The class is given by name; the batch itself holds no class, only this subclass.
         record.className = "Wizard";
         record.newFeatures = std::move(features);
         batch.subclasses = {record};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.carrier);
    FreshImportStore fresh;
    auto giver = std::make_shared<DnDImportCustomFeature>(featureRecord("Boon Giver"));
    giver->newEffects.emplace().selections = std::vector{boonChoices()};
    DnDImportBatch batch;
    // The feature goes in wrapped, as a carried entry: the batch's own list of features stays
    // empty, so the group has to be found two levels down, carrier to feature to effect.
    c.carry(batch, {DnDImportFeat{true, "Boon Giver", giver}});
    int saves = 0;
    setSaveObserver([&saves] { ++saves; });
    const ChainOutcome outcome = runChain(batch);
    setSaveObserver(nullptr);
    ASSERT_TRUE(outcome.result);
    EXPECT_TRUE(outcome.result->success) << outcome.result->errorDescription.value_or("");
    EXPECT_EQ(saves, 1);
    // A child that could not be stored would be reported on its carrier's line while the carrier
    // still succeeded, so `success` alone would not prove that the feature and its group were
    // kept.
    for (const std::string& line : outcome.lines)
      EXPECT_EQ(line.find("left out"), std::string::npos) << line;
    EXPECT_EQ(storedGroupNames(), Names{"Boon Choices"});
    EXPECT_EQ(exportedCarriedContent("Boon Giver"), Names{"Boon Choices"});
  }
}

/// What a batch's import gave, with the turns of the main queue it took.
struct TurnedImport {
  // `turns` counts the calls of `runDueTasks` up to the one that brought the result; the log's
  // done lines are not collected here.
  ChainOutcome outcome;
  int turns = 0;
};

// Each call makes a store of its own, so two runs of one batch start alike and their lines can be
// compared. Meant for the batch of the test below: the checks at the end expect 60 spells and 60
// weapons.
TurnedImport importTurnByTurn(const DnDImportBatch& batch) {
  FreshImportStore fresh;
  TurnedImport turned;
  runBatchImport(
      batch, [&turned](const std::string& line) { turned.outcome.lines.push_back(line); },
      [&turned](ImportResult result) { turned.outcome.result = std::move(result); });
  platform::services::MainQueue& queue = platform::services::MainQueue::main();
  // Ends with the result, or after 10000 turns so that an import that never answers fails the test
  // instead of hanging it. `workLeft` is called for its wait alone: without it, empty turns would
  // be counted while the commit runs.
  for (; turned.turns < 10000 && !turned.outcome.result; ++turned.turns) {
    (void)workLeft(queue);
    queue.runDueTasks();
  }
  EXPECT_EQ(storedCount<CustomPSpell>(), 60u);
  EXPECT_EQ(storedCount<CustomPWeapon>(), 60u);
  return turned;
}

// A batch's records follow one another in a turn while the turn's share lasts, rather than taking
// two turns each, and give the same lines and result as a record a turn: each reading of the clock
// that sizes the turns passes a quarter of a share, or a whole one.
TEST(BatchSaveChain, RecordsFollowOneAnotherInATurnWhileItsShareLastsWithTheSameResult) {
  // Runs one batch under two clocks. The work is the same, so the turns may differ but the lines
  // and the summary may not.
  constexpr int kEach = 60;
  DnDImportBatch batch;
  for (int index = 0; index < kEach; ++index) {
    batch.spells.push_back(namedRecord<DnDImportCustomSpell>("Spark " + std::to_string(index)));
    batch.weapons.push_back(weaponRecord("Ash Axe " + std::to_string(index)));
  }
  for (int index = 0; index < kEach / 2; ++index) // half the sparks again: updates
    batch.spells.push_back(namedRecord<DnDImportCustomSpell>("Spark " + std::to_string(index)));
  TurnedImport shared;
  {
    // A reading moves the time on by a quarter of a share, so a turn has room for several records
    // before its share is used up. The clock is in force until the block ends.
    const platform::services::SteppingClock clock(platform::services::BesideTurn::kShareSeconds / 4);
    shared = importTurnByTurn(batch);
  }
  TurnedImport alone;
  {
    // Here a single reading uses up the whole share, which leaves room for one record a turn.
    const platform::services::SteppingClock clock(platform::services::BesideTurn::kShareSeconds);
    alone = importTurnByTurn(batch);
  }
  // 60 spells, 60 weapons and 30 repeated spells are 150 records, so the first run must take fewer
  // than 75 turns and the second at least 150.
  const int records = static_cast<int>(batch.totalCount());
  EXPECT_LT(shared.turns, records / 2) << "records took a turn each";
  EXPECT_GE(alone.turns, records) << "a record a turn ran several";
  ASSERT_TRUE(shared.outcome.result && alone.outcome.result);
  EXPECT_TRUE(shared.outcome.result->success);
  EXPECT_EQ(shared.outcome.lines, alone.outcome.lines);
  EXPECT_EQ(shared.outcome.result->errorDescription, alone.outcome.result->errorDescription);
  // The repeated sparks meet the ones their own batch has written but not yet committed, and must
  // count as updates: 30 of them, with 60 spells stored in the end.
  EXPECT_EQ(
      std::ranges::count_if(shared.outcome.lines,
                            [](const std::string& line) { return line.starts_with("Spell : updated"); }),
      kEach / 2);
}

// The batch's end takes turns of its own (its save, its summary, its result):
// the result comes only after the save, and a batch asked for between them waits for that result
// before its first record.
TEST(BatchSaveChain, TheResultComesAfterTheSavesTurnAndABatchAskedForMeanwhileWaitsForIt) {
  // Both batches write into one list of events, so the list shows the order between them as well
  // as within each.
  FreshImportStore fresh;
  Names events;
  DnDImportBatch first;
  first.spells = {namedRecord<DnDImportCustomSpell>("Fire Lance"),
                  namedRecord<DnDImportCustomSpell>("Ember")};
  DnDImportBatch second;
  second.deities = std::vector{namedRecord<DnDImportCustomDeity>("Cindra")};
  // `name` is captured by value because the completion runs on a later turn, when the parameter is
  // gone; `events` belongs to the test and outlives both imports.
  const auto ask = [&events](const DnDImportBatch& batch, const std::string& name) {
    runBatchImport(
        batch, [&events](const std::string& line) { events.push_back(line); },
        [&events, name](const ImportResult& result) {
          events.push_back(name + (result.success ? " stored" : " failed"));
        });
  };
  ask(first, "first");
  platform::services::MainQueue& queue = platform::services::MainQueue::main();
  bool askedMeanwhile = false;
  for (int turn = 0; turn < 100 && workLeft(queue); ++turn) {
    queue.runDueTasks();
    // Recognizes the gap between save and result from outside: no batch's save is open, the
    // context has no unsaved changes, and "first stored" has not been reported. Asking for the
    // second batch in any other turn would not test the wait.
    const bool savedWithoutResult = BatchSave::open() == nullptr && !viewContext().hasChanges() &&
                                    std::ranges::find(events, "first stored") == events.end();
    if (savedWithoutResult && !askedMeanwhile) {
      askedMeanwhile = true;
      // Both spells count as stored already, though the first batch has yet to give its result.
      EXPECT_EQ(storedCount<CustomPSpell>(), 2u);
      ask(second, "second");
    }
  }
  EXPECT_TRUE(askedMeanwhile) << "the first batch's result came in the turn of its save";
  // The second batch's first record comes after "first stored", although it was asked for before
  // that: it waited for the result and not merely for the save.
  EXPECT_EQ(events, (Names{"Spell : new saved Fire Lance", "Spell : new saved Ember", "first stored",
                           "Deity : new saved Cindra", "second stored"}));
  EXPECT_EQ(storedCount<CustomPDeity>(), 1u);
}

// A record carrying thousands of records (a subclass's own list of spells) leaves them to be
// written into the batch's save a part a turn, not all in the turn after its own.
TEST(BatchSaveChain, ARecordCarryingThousandsWritesThemAPartATurn) {
  FreshImportStore fresh;
  // Three times what a turn may write, so writing everything in one turn would go well over the
  // limit checked at the end.
  constexpr std::size_t kSpells = 3 * BatchSave::kWrittenInATurn;
  auto subclass = namedRecord<DnDImportCustomSubclass>("Ember Circle");
  subclass.className = "Wizard";
  subclass.hasCustomSpellList = true;
  subclass.customSpellList.emplace();
  for (std::size_t n = 1; n <= kSpells; ++n)
    subclass.customSpellList->push_back(
        DnDImportSpell{true,
                       "Ember Spell " + std::to_string(n),
                       std::make_shared<DnDImportCustomSpell>(
                           namedRecord<DnDImportCustomSpell>("Ember Spell " + std::to_string(n))),
                       {},
                       {}});
  DnDImportBatch batch;
  batch.subclasses = {subclass};
  std::optional<ImportResult> result;
  runBatchImport(batch, {}, [&result](ImportResult finished) { result = std::move(finished); });
  platform::services::MainQueue& queue = platform::services::MainQueue::main();
  // The largest number of waiting writes that any one turn worked off.
  std::size_t mostWrittenInATurn = 0;
  for (int turn = 0; turn < 10000 && workLeft(queue); ++turn) {
    const std::size_t waiting = viewContext().pendingWriteCount();
    queue.runDueTasks();
    const std::size_t left = viewContext().pendingWriteCount();
    // A turn that makes records can leave more writes waiting than it found. Such a turn is
    // skipped, since the unsigned difference would wrap round to a huge number.
    if (left < waiting) mostWrittenInATurn = std::max(mostWrittenInATurn, waiting - left);
  }
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->success) << result->errorDescription.value_or("");
  EXPECT_EQ(storedCount<CustomPSpell>(), kSpells);
  EXPECT_EQ(storedCount<CustomPSubclass>(), 1u);
  EXPECT_LE(mostWrittenInATurn, BatchSave::kWrittenInATurn);
}

// Spells naming a class that their batch writes after them are linked to it at the batch's end a
// part a turn, not all of them in the turn of the batch's save.
TEST(BatchSaveChain, SpellsNamingTheirBatchsClassAreLinkedToItAPartATurn) {
  FreshImportStore fresh;
  // Three times a turn's share of links, so linking them all at once would be noticed.
  constexpr std::size_t kSpells = 3 * BatchSave::kLinkedInATurn;
  DnDImportBatch batch;
  for (std::size_t n = 1; n <= kSpells; ++n) {
    auto spell = namedRecord<DnDImportCustomSpell>("Tide Spell " + std::to_string(n));
    // The class is in the same batch, and classes are saved after spells, so the name cannot be
    // resolved while the spells are written; the links have to be made at the end.
    spell.allCasterNames = Names{"Tidewarden"};
    batch.spells.push_back(std::move(spell));
  }
  auto warden = namedRecord<DnDImportCustomClass>("Tidewarden");
  warden.hitDice = 8;
  batch.classes = {warden};
  std::optional<ImportResult> result;
  runBatchImport(batch, {}, [&result](ImportResult finished) { result = std::move(finished); });
  platform::services::MainQueue& queue = platform::services::MainQueue::main();
  const platform::store::ModelEntity& classes =
      *viewContext().model().entityNamed(CustomPClass::entityName());
  // The stamp moves when something of the class entity changes. Comparing it each turn tells when
  // the class has been written without fetching the classes every time.
  const std::uint64_t beforeTheClass = viewContext().changeStamp(classes);
  // Null until the batch has written the class; from then on its list of spells is measured around
  // each turn.
  CustomPClass* tidewarden = nullptr;
  std::size_t mostLinkedInATurn = 0;
  for (int turn = 0; turn < 20000 && workLeft(queue); ++turn) {
    // Read before the turn. As long as the class is not known this is 0, so in the turn that first
    // shows it all the links it already has count towards that turn.
    const std::size_t linked = tidewarden ? tidewarden->spells().size() : 0;
    queue.runDueTasks();
    if (!tidewarden && viewContext().changeStamp(classes) != beforeTheClass) {
      const std::vector<CustomPClass*> written = storedRecords<CustomPClass>();
      ASSERT_EQ(written.size(), 1u);
      tidewarden = written.front();
    }
    if (tidewarden) mostLinkedInATurn = std::max(mostLinkedInATurn, tidewarden->spells().size() - linked);
  }
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->success) << result->errorDescription.value_or("");
  ASSERT_NE(tidewarden, nullptr);
  EXPECT_EQ(tidewarden->spells().size(), kSpells);
  // Holds for the largest turn and not for the average, so one long turn among many short ones
  // fails the test.
  EXPECT_LE(mostLinkedInATurn, BatchSave::kLinkedInATurn);
}

// A class whose own list holds thousands of spells writes the rows of that list into the batch's
// save a part a turn too, not all of them in the turn after its own, and is stored with every one.
TEST(BatchSaveChain, AClassListingThousandsOfSpellsWritesItsListsRowsAPartATurn) {
  FreshImportStore fresh;
  // Two and a half times a turn's share, so the rows need at least three turns and the last of
  // them is not a full one.
  constexpr std::size_t kSpells = 5 * BatchSave::kLinkRowsInATurn / 2;
  auto warden = namedRecord<DnDImportCustomClass>("Tidewarden");
  warden.hitDice = 8;
  warden.spellTable = DnDImportSpellTable{};
  warden.spellTable->castingAbility = DnDImportStats{.wisdom = true};
  warden.hasCustomSpellList = true;
  warden.customSpellList.emplace();
  for (std::size_t n = 1; n <= kSpells; ++n) {
    const std::string name = "Tide Spell " + std::to_string(n);
    warden.customSpellList->push_back(DnDImportSpell{
        true, name, std::make_shared<DnDImportCustomSpell>(namedRecord<DnDImportCustomSpell>(name)), {}, {}});
  }
  DnDImportBatch batch;
  batch.classes = {warden};
  std::optional<ImportResult> result;
  runBatchImport(batch, {}, [&result](ImportResult finished) { result = std::move(finished); });
  platform::services::MainQueue& queue = platform::services::MainQueue::main();
  std::uint64_t mostRowsInATurn = 0;
  for (int turn = 0; turn < 20000 && workLeft(queue); ++turn) {
    // Treated as a running total of link rows written, unlike the count of pending writes: the
    // difference across a turn is what that turn wrote, and no guard against a falling count is
    // needed.
    const std::uint64_t before = viewContext().linkRowWriteCount();
    queue.runDueTasks();
    mostRowsInATurn = std::max(mostRowsInATurn, viewContext().linkRowWriteCount() - before);
  }
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->success) << result->errorDescription.value_or("");
  EXPECT_LE(mostRowsInATurn, BatchSave::kLinkRowsInATurn);
  // Reopened so that the class and its list are read back from the store and not from the objects
  // the import left in memory.
  fresh.store.reopen();
  const std::vector<CustomPClass*> stored = storedRecords<CustomPClass>();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored.front()->spells().size(), kSpells) << "the class is stored with its whole list";
  EXPECT_EQ(storedCount<CustomPSpell>(), kSpells);
}

/// How many rows of `table` the store's file holds, read by a connection of the test's own: what a
/// kill would leave.
std::int64_t rowsInTheFile(const std::string& path, const std::string& table) {
  // A second connection sees only what has been committed, so this tells rows in the file from
  // those still held in the app's open transaction. When the count cannot be read it returns -1,
  // which no expected number equals, zero included.
  sqlite3* file = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  // A table's name cannot be bound as a parameter in SQLite, so it is put into the text as a
  // quoted identifier; the callers pass entity names.
  EXPECT_EQ(sqlite3_prepare_v2(file, ("SELECT count(*) FROM \"" + table + "\"").c_str(), -1, &count, nullptr),
            SQLITE_OK);
  const std::int64_t rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
  // The statement is finalized first, because `sqlite3_close` refuses to close a connection that
  // still has one.
  sqlite3_finalize(count);
  sqlite3_close(file);
  return rows;
}

/// A batch of `count` spells, each of a page of text, the last named "Tide Spell <count>".
DnDImportBatch tideSpells(int count) {
  // Names count from 1 and depend on nothing but the number, so a second batch of the same size
  // matches the first record for record. The 4000 characters each make the batch large: 300 spells
  // carry 1.2 million of them.
  DnDImportBatch batch;
  for (int n = 1; n <= count; ++n) {
    auto spell = namedRecord<DnDImportCustomSpell>("Tide Spell " + std::to_string(n));
    spell.officialDescription = std::string(4000, 'w');
    batch.spells.push_back(std::move(spell));
  }
  return batch;
}

// The batch's one save writes its rows on the window's turns, a part a turn, and commits them on a
// thread beside the window, so that SQLite's last pages, the log's sums and the wait for the disk
// hold no turn: held before it begins, the window turns on with nothing of the batch in the file. A
// quit then drops the batch whole. Another action's change then ends the commit first, and its
// save, held for the import, stores the change right after the batch.
TEST(BatchSaveChain, TheBatchsCommitRunsBesideTheWindowAndASaveMeanwhileIsStoredAfterIt) {
  using platform::services::WorkOffThread;
  // Both cases run the same import up to the held commit and part there: a quit drops the batch,
  // another save makes it finish first.
  for (const bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "a quit while the commit waits" : "another save while the commit waits");
    FreshImportStore fresh;
    constexpr int kSpells = 300;
    std::optional<ImportResult> result;
    std::string otherSaveTold;
    // Records that the reporter was called at all. It refers to a local of this loop, so it is
    // removed before the iteration ends.
    CoreDataStack::setFailureReporter(
        [&otherSaveTold](CoreDataStack::Failure, const std::string&) { otherSaveTold = "told"; });
    platform::services::MainQueue& queue = platform::services::MainQueue::main();
    {
      // Keeps work beside the window from starting while this object lives, which stops the import
      // at the one point the test needs: all rows written, nothing committed. The closing brace of
      // this block lets it go on.
      WorkOffThread::HeldStarts held;
      runBatchImport(tideSpells(kSpells), {},
                     [&result](ImportResult finished) { result = std::move(finished); });
      std::size_t mostWrittenInATurn = 0;
      // Stops when the commit is waiting to start. The checks for a result and for 5000 turns end
      // the loop also when the commit was made on a turn and nothing ever waits.
      for (int turn = 0; turn < 5000 && WorkOffThread::HeldStarts::waiting() == 0 && !result; ++turn) {
        const std::size_t waiting = viewContext().pendingWriteCount();
        queue.runDueTasks();
        const std::size_t left = viewContext().pendingWriteCount();
        if (left < waiting) mostWrittenInATurn = std::max(mostWrittenInATurn, waiting - left);
        // An empty queue is no sign of the end here, so the loop sleeps a moment instead of using
        // up its turns at full speed.
        if (queue.pendingCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      EXPECT_LE(mostWrittenInATurn, BatchSave::kWrittenInATurn);
      ASSERT_EQ(WorkOffThread::HeldStarts::waiting(), 1U) << "the batch committed on the window's turn";
      // Twenty more turns while the commit is held: they must return, and must not bring the
      // result.
      for (int turn = 0; turn < 20; ++turn)
        queue.runDueTasks();
      EXPECT_FALSE(result) << "the result came before the commit";
      // Counted through a separate connection, since the app's own context would show the spells
      // it has written but not committed.
      EXPECT_EQ(rowsInTheFile(fresh.store.path(), "CustomPSpell"), 0) << "part of the batch was stored";
      if (quit) {
        // Comes before the quit's save, so that this save has nothing of the batch left to store.
        // The returned value says whether a batch was dropped.
        EXPECT_TRUE(BatchSave::dropAtQuit()) << "the batch not stored is not named";
        EXPECT_TRUE(CoreDataStack::saveContext()); // the quit's save
      } else {
        // Another action: a deity made and saved as its creator saves, outside the import's turns.
        auto* deity = viewContext().insert<CustomPDeity>();
        EXPECT_TRUE(deity->setName("Cindra").ok());
        // Returns true although the deity is not in the file yet, as the next line checks: the
        // save is accepted and kept until the batch's commit is done.
        EXPECT_TRUE(CoreDataStack::saveContext());
        EXPECT_EQ(rowsInTheFile(fresh.store.path(), "CustomPDeity"), 0) << "the other save did not wait";
      }
    }
    // Run after the block above, since the held work must be free to start; otherwise the queue
    // would have no end of the commit to take.
    EXPECT_TRUE(queue.runUntilIdle());
    CoreDataStack::setFailureReporter(nullptr);
    ASSERT_TRUE(result);
    // A dropped batch still answers: its completion is called with a failure, so the asker is not
    // left waiting.
    EXPECT_EQ(result->success, !quit) << result->reason.value_or("");
    EXPECT_EQ(rowsInTheFile(fresh.store.path(), "CustomPSpell"), quit ? 0 : kSpells);
    if (!quit) {
      // The reporter is called for the save that was held back, even though that save succeeds in
      // the end.
      EXPECT_EQ(otherSaveTold, "told") << "the save held for the import was not told";
      EXPECT_EQ(rowsInTheFile(fresh.store.path(), "CustomPDeity"), 1) << "the other action's save was lost";
      EXPECT_FALSE(viewContext().hasChanges());
    }
    // Checked once more from a reopened store: 300 spells and the deity, or, after the quit,
    // neither.
    fresh.store.reopen();
    EXPECT_EQ(storedCount<CustomPSpell>(), quit ? 0U : static_cast<std::size_t>(kSpells));
    EXPECT_EQ(storedCount<CustomPDeity>(), quit ? 0U : 1U);
  }
}

// A batch shared again finds each record's stored twin in an index of its kind's stored names, read
// a part a turn before the kind's first record rather than whole in one turn (a class's 10,000
// spells of a page each), and updates every twin; a record a turn, by a clock the test controls.
TEST(BatchSaveChain, ABatchSharedAgainReadsItsKindsStoredNamesAPartATurnAndUpdatesEveryTwin) {
  FreshImportStore fresh;
  // Two and a half times what a turn may read into the index, so reading the names takes at least
  // three turns.
  constexpr int kSpells = static_cast<int>(5 * BatchSave::kIndexedInATurn / 2);
  ASSERT_TRUE(runChain(tideSpells(kSpells)).result->success);
  fresh.store.reopen(); // none of them in memory, as at a later launch
  // Set after the first import, which runs by the normal clock; from here each reading uses up a
  // turn's share, so records go one a turn.
  const platform::services::SteppingClock clock(platform::services::BesideTurn::kShareSeconds);
  const platform::store::ModelEntity& spells = *viewContext().model().entityNamed(CustomPSpell::entityName());
  std::optional<ImportResult> result;
  Names lines;
  runBatchImport(
      tideSpells(kSpells), [&lines](const std::string& line) { lines.push_back(line); },
      [&result](ImportResult finished) { result = std::move(finished); });
  platform::services::MainQueue& queue = platform::services::MainQueue::main();
  // The number of spells in memory grows in this import by reading stored ones, since all its
  // records are updates. Its growth over a turn is therefore a measure of what that turn read.
  std::size_t mostReadInATurn = 0;
  // The limit grows with the batch: four turns for each spell leave room for the indexing, the
  // records at one a turn, and the end.
  for (int turn = 0; turn < 4 * kSpells && workLeft(queue); ++turn) {
    const std::size_t held = viewContext().objectCount(spells);
    queue.runDueTasks();
    const std::size_t now = viewContext().objectCount(spells);
    if (now > held) mostReadInATurn = std::max(mostReadInATurn, now - held);
  }
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->success) << result->errorDescription.value_or("");
  EXPECT_LE(mostReadInATurn, BatchSave::kIndexedInATurn);
  EXPECT_EQ(std::ranges::count_if(
                lines, [](const std::string& line) { return line.starts_with("Spell : updated"); }),
            kSpells);
  // Still the same number of rows, counted in the file: every spell found its twin and none was
  // added beside it.
  EXPECT_EQ(rowsInTheFile(fresh.store.path(), "CustomPSpell"), kSpells);
}

TEST(BatchSaveChain, AnEmptyBatchIsRefusedAtOnce) {
  FreshImportStore fresh;
  std::optional<ImportResult> result;
  bool progressed = false;
  runBatchImport(
      DnDImportBatch{}, [&](const std::string&) { progressed = true; },
      [&](ImportResult finished) { result = std::move(finished); });
  // Checked before the queue has taken a turn, so an answer put off to a later turn would fail
  // here.
  ASSERT_TRUE(result) << "answered before the call returns";
  EXPECT_FALSE(result->success);
  EXPECT_EQ(result->error, "Empty");
  EXPECT_EQ(result->errorDescription, "There are no new items to save in this batch.");
  EXPECT_FALSE(progressed);
}

// Follows the path of a user's import: build the preview, choose everything, split the choice back
// into a batch and save that. The store must stay untouched until the last step.
TEST(BatchSaveChain, WhatThePreviewShowsIsSavedOnlyOnceChosen) {
  FreshImportStore fresh;
  DnDImportBatch batch = everySavedKind();
  auto background = namedRecord<DnDImportCustomBackground>("Cinder Sage");
  background.features = std::vector{homeMadeFeat("Ash Lore")};
  batch.backgrounds.push_back(background);
  std::optional<ImportPreview> preview;
  // The preview arrives through the callback, so the queue is run until idle before it is read. It
  // is built from a copy of the batch the test keeps.
  getImportObjectsFrom(std::make_shared<const DnDImportBatch>(batch),
                       [&](ImportPreview built) { preview = std::move(built); });
  ASSERT_TRUE(platform::services::MainQueue::main().runUntilIdle());
  ASSERT_TRUE(preview);
  EXPECT_EQ(storedCount<CustomPFeature>(), 0u) << "the carried feature waits for the choice";

  // Flattens the groups into one list, which amounts to choosing all that the preview shows.
  std::vector<DnDImporterObjectPtr> chosen;
  for (const DnDImporterObjectPtr& group : preview->groups)
    chosen.insert(chosen.end(), group->objects.begin(), group->objects.end());
  DnDImportBatch split;
  // `finish` completes the split into `split`, so it has to come before the batch is used.
  splitImportSelection(chosen, split).finish();
  const ChainOutcome outcome = runChain(split);
  ASSERT_TRUE(outcome.result);
  EXPECT_TRUE(outcome.result->success) << *outcome.result->errorDescription;
  // Sixteen records from `everySavedKind` and the added background. The feature carried by that
  // background has no line of its own.
  EXPECT_EQ(outcome.lines.size(), 17u);
  EXPECT_EQ(referenceNames("feature"), (Names{}));
  // "Cinder Step", a record of the batch, and "Ash Lore", stored along with its background.
  EXPECT_EQ(storedCount<CustomPFeature>(), 2u);
  EXPECT_EQ(storedCount<CustomPBackground>(), 2u);
}

// A number that its kind gives a range (a spell's level, a count of skills or dice) is refused outside
// it, naming the field, as a number too wide for its field is; -1 where the kind means "none" by it
// is stored.
TEST(BatchSaveChain, ANumberOutsideItsKindsRangeIsRefusedNamingTheField) {
  // `field` is the name the refusal must give, `spoil` puts one record with one wrong number into
  // an otherwise empty batch, so nothing else can cause the failure.
  struct Case {
    const char* field;
    std::function<void(DnDImportBatch&)> spoil;
  };
  // The closures made here and below keep what they are given by value, since they are stored in
  // the list of cases and run long after the helper has returned.
  const auto spell = [](std::function<void(DnDImportCustomSpell&)> spoil) {
    return [spoil](DnDImportBatch& batch) {
      auto record = namedRecord<DnDImportCustomSpell>("Fire Lance");
      spoil(record);
      batch.spells = {record};
    };
  };
  using SpoilTable = std::function<void(DnDImportSpellTable&)>;
  // A casting table with one row spoilt, as a class, a subclass or a class's own subclass carries it.
  const auto table = [](SpoilTable spoil) {
    // Starts from a table that is valid apart from what `spoil` changes. The last part of the test
    // stores a table from this same helper, which shows that the base is accepted.
    DnDImportSpellTable record;
    record.castingAbility = DnDImportStats{.intelligence = true};
    spoil(record);
    return record;
  };
  const auto casterClass = [table](SpoilTable spoil) {
    return [table, spoil](DnDImportBatch& batch) {
      auto record = namedRecord<DnDImportCustomClass>("Ash Warden");
      record.hitDice = 8;
      record.spellTable = table(spoil);
      batch.classes = {record};
    };
  };
  const auto castingSubclass = [table](const char* className, SpoilTable spoil) {
    auto record = namedRecord<DnDImportCustomSubclass>("Ash Circle");
    record.className = className;
    record.spellTable = table(std::move(spoil));
    return record;
  };
  const auto casterSubclass = [castingSubclass](SpoilTable spoil) {
    return [castingSubclass, spoil](DnDImportBatch& batch) {
      batch.subclasses = {castingSubclass("Wizard", spoil)};
    };
  };
  const auto classWithCasterSubclass = [castingSubclass](SpoilTable spoil) {
    return [castingSubclass, spoil](DnDImportBatch& batch) {
      auto record = namedRecord<DnDImportCustomClass>("Ash Warden");
      record.hitDice = 8;
      // The subclass lies inside the class and names that same class. The field expected for it is
      // the plain "spellTable..." path, with nothing to say that a subclass carried it.
      record.subclasses = {DnDImportSubclass::wrapping(castingSubclass("Ash Warden", spoil))};
      batch.classes = {record};
    };
  };
  // A field inside a casting table is named with its whole path, row and slot included, so a user
  // can find the wrong cell among twenty rows.
  const std::vector<Case> refused{
      {"spellTable.three.cantrips", casterClass([](DnDImportSpellTable& t) { t.three.cantrips = -1; })},
      {"spellTable.twenty.known", casterClass([](DnDImportSpellTable& t) { t.twenty.known = -1; })},
      {"spellTable.one.slots.nine", casterClass([](DnDImportSpellTable& t) {
         t.one.slots = std::make_shared<DnDImportSpellTableSlot>(DnDImportSpellTableSlot{.nine = -1});
       })},
      {"spellTable.five.level", casterClass([](DnDImportSpellTable& t) { t.five.level = 40000; })},
      {"spellTable.two.slots.one", casterSubclass([](DnDImportSpellTable& t) {
         t.two.slots = std::make_shared<DnDImportSpellTableSlot>(DnDImportSpellTableSlot{.one = -1});
       })},
      {"spellTable.four.cantrips",
       classWithCasterSubclass([](DnDImportSpellTable& t) { t.four.cantrips = -1; })},
      {"level", spell([](DnDImportCustomSpell& s) { s.level = -1; })},
      {"level", spell([](DnDImportCustomSpell& s) { s.level = 10; })},
      {"damageDice.num",
       spell([](DnDImportCustomSpell& s) { s.damageDice = {DnDImportDice{.num = -1, .type = 6}}; })},
      {"damageDice.type",
       spell([](DnDImportCustomSpell& s) { s.damageDice = {DnDImportDice{.num = 2, .type = -1}}; })},
      {"page",
       spell([](DnDImportCustomSpell& s) { s.source = DnDImportSource{.book = "Ash Codex", .page = -1}; })},
      {"numChoices",
       [](DnDImportBatch& batch) {
         auto record = namedRecord<DnDImportCustomBackground>("Ash Hermit");
         record.numChoices = -1;
         batch.backgrounds = {record};
       }},
      {"hitDice",
       [](DnDImportBatch& batch) {
         auto record = namedRecord<DnDImportCustomClass>("Ash Warden");
         record.hitDice = -1;
         batch.classes = {record};
       }},
      {"numSkillProf",
       [](DnDImportBatch& batch) {
         auto record = namedRecord<DnDImportCustomClass>("Ash Warden");
         record.hitDice = 8;
         // The message names the field "numSkillProf" while the record's member is
         // `numSelectionSkills`; the race below has `numSkillSelections` for the same field. The
         // names expected in this list are the message's and need not match the members.
         record.numSelectionSkills = -1;
         batch.classes = {record};
       }},
      {"numSkillProf",
       [](DnDImportBatch& batch) {
         auto record = namedRecord<DnDImportCustomRace>("Ashling");
         record.freePoints = {0, 0, 0, 0, 0, 0};
         record.numSkillSelections = -1;
         batch.races = {record};
       }},
      {"reloadMag",
       [](DnDImportBatch& batch) {
         auto record = weaponRecord("Ash Musket");
         record.standardProperties = DnDImportStandardWeaponProperties{};
         record.standardProperties->reload = true;
         record.standardProperties->reloadMag = -1;
         batch.weapons = {record};
       }},
  };
  // A fresh store for each case, compared whole before and after, so a record refused halfway may
  // not leave a part of itself behind.
  for (const Case& test : refused) {
    SCOPED_TRACE(test.field);
    FreshImportStore fresh;
    const std::string before = storedContents();
    DnDImportBatch batch;
    test.spoil(batch);
    const ChainOutcome outcome = runChain(batch);
    ASSERT_TRUE(outcome.result);
    EXPECT_FALSE(outcome.result->success);
    EXPECT_NE(
        outcome.result->errorDescription->find("does not fit the field \"" + std::string(test.field) + "\""),
        std::string::npos)
        << *outcome.result->errorDescription;
    EXPECT_EQ(storedContents(), before);
  }

  FreshImportStore fresh;
  DnDImportBatch meaningNone;
  auto invocation = namedRecord<DnDImportCustomEldritchInvocation>("Ash Whisper");
  // The same -1 that is refused as a spell's level above: whether it means "none" depends on the
  // kind and the field, so one common lower limit for all numbers would be wrong.
  invocation.level = -1;
  meaningNone.invocations = std::vector{invocation};
  auto warden = namedRecord<DnDImportCustomClass>("Ash Warden");
  warden.hitDice = 8;
  warden.subclassUnlockLevel = -1;
  // A valid row next to the refused ones: zero known spells is accepted, so the lower limit there
  // is 0 and not 1.
  warden.spellTable = table([](DnDImportSpellTable& t) {
    t.one.cantrips = 3;
    t.one.known = 0;
    t.one.slots = std::make_shared<DnDImportSpellTableSlot>(DnDImportSpellTableSlot{.one = 2});
  });
  meaningNone.classes = {warden};
  auto lance = namedRecord<DnDImportCustomSpell>("Fire Lance");
  // `base` may be -1 while `num` and `type` of the same die may not, as the refused cases show.
  lance.damageDice = {DnDImportDice{.num = 1, .type = 4, .base = -1}};
  meaningNone.spells = {lance};
  const ChainOutcome stored = runChain(meaningNone);
  ASSERT_TRUE(stored.result);
  EXPECT_TRUE(stored.result->success) << *stored.result->errorDescription;
  EXPECT_EQ(storedCount<CustomPEldritchInvocation>(), 1u);
  EXPECT_EQ(storedCount<CustomPClass>(), 1u);
  EXPECT_EQ(storedCount<CustomPSpell>(), 1u);
}

// A store that takes no write, its disk full or its file read-only, fails the batch's first save and
// every later one: the batch ends there, says why, and the store is as it was before it.
TEST(BatchSaveChain, AStoreThatTakesNoWriteEndsTheBatchAtOnceAndKeepsTheStoreAsItWas) {
  // Pairs the SQLite code the file layer is made to return with the text that must reach the user
  // in the result's reason.
  struct Case {
    const char* store;
    int failure;
    const char* why;
  };
  for (const Case& test :
       {Case{"a full disk", SQLITE_FULL, "database or disk is full"},
        Case{"a read-only store", SQLITE_READONLY, "attempt to write a readonly database"}}) {
    SCOPED_TRACE(test.store);
    // One instance serves the whole process, so the fault set below has to be reset or it would
    // fail the writes that follow.
    platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
    platform::services::VirtualClock clock;
    // Opens the store through the file layer that can be made to fail, which the other tests'
    // `FreshImportStore` is not asked to do. The short busy timeout keeps a failing write from
    // holding the test up.
    ScopedStore store{
        {.vfs = platform::store::testing::FaultVfs::kName, .busyTimeout = std::chrono::milliseconds(100)}};
    // Waits of the feature cache move the virtual clock on instead of passing real time. The clock
    // is declared earlier because the cache refers to it.
    ScopedFeatureCache featureCache{[&clock](double seconds) { clock.advance(seconds); }};
    DnDImportBatch first;
    first.spells = {namedRecord<DnDImportCustomSpell>("Fire Lance")};
    // Stored while writes still work, so that the failing batch holds an update of a stored record
    // as well as new ones, and both have to be undone.
    ASSERT_TRUE(runChain(first).result->success);

    DnDImportBatch batch;
    auto lance = namedRecord<DnDImportCustomSpell>("Fire Lance");
    lance.level = 7;
    batch.spells = {lance};
    for (int index = 0; index < 40; ++index)
      batch.spells.push_back(namedRecord<DnDImportCustomSpell>("Ember " + std::to_string(index)));
    batch.weapons = {weaponRecord("Ash Axe")};
    int toldTheUser = 0;
    CoreDataStack::setFailureReporter([&](CoreDataStack::Failure, const std::string&) { ++toldTheUser; });
    // In force for this one run; it is reset before anything else is imported.
    faults.failWritesWith(test.failure);
    const ChainOutcome outcome = runChain(batch);
    faults.reset();
    CoreDataStack::setFailureReporter(nullptr);
    EXPECT_LE(toldTheUser, 1) << "the batch's save is tried once, not once for every record";

    ASSERT_TRUE(outcome.result);
    EXPECT_FALSE(outcome.result->success);
    // `rfind` with position 0 looks at the start only, so this means "begins with". One changed
    // lance, 40 embers and one weapon make 42, all counted as not imported because they share the
    // one save.
    EXPECT_EQ(outcome.result->reason.value_or("").rfind("42 of 42 records were not imported: ", 0), 0u)
        << outcome.result->reason.value_or("");
    EXPECT_NE(outcome.result->reason.value_or("").find(test.why), std::string::npos)
        << outcome.result->reason.value_or("");
    // Records taken without complaint before the save failed must not be shown as stored, so the
    // summary may hold no ✅ at all.
    EXPECT_EQ(outcome.result->errorDescription->find("✅"), std::string::npos)
        << *outcome.result->errorDescription;

    // The store takes writes again: the user's next import stores itself and nothing of the
    // refused batch.
    DnDImportBatch next;
    next.languages = std::vector{languageRecord("Cinder Tongue")};
    const ChainOutcome later = runChain(next);
    ASSERT_TRUE(later.result);
    EXPECT_TRUE(later.result->success) << later.result->reason.value_or("");

    // Read again from the file, so a change left behind in memory cannot pass for stored content,
    // nor hide what was.
    store.reopen();
    EXPECT_EQ(storedCount<CustomPSpell>(), 1u);
    EXPECT_EQ(storedCount<CustomPWeapon>(), 0u);
    EXPECT_EQ(storedCount<CustomPLanguage>(), 1u);
    const auto spells = storedRecords<CustomPSpell>();
    ASSERT_EQ(spells.size(), 1u);
    // The failed batch had set this spell to level 7 in memory. Finding another level shows that
    // the update was taken back and that the later import did not store it either.
    EXPECT_NE(spells.front()->level(), 7) << "the stored spell is not updated";
  }
}

} // namespace
