/*
 * Exercises the cleaning, lookup, flattening, joining and appending of import batches on batches
 * built in memory. Cleaning and flattening return resumable work, which the tests run to its end
 * with finish() or, to count the steps, one step at a time. Cleaning rewrites the batch in place
 * and adds repeats to a leftOut list; flattening fills a FlatRecords, which batchOf turns back
 * into a batch for checking. Counts and errors are read from a LogCapture, which has to exist
 * before the work runs.
 */
#include "app/content-file/import/batch/batch_cleaning.h"

#include "app/content-file/import/batch/batch_flattening.h"
#include "app/content-file/import/batch/batch_lists.h"
#include "app/content-file/import/batch/batch_lookup.h"
#include "app/content-file/import/batch/testing/batch_fixtures.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace velmora;
using namespace velmora::testing;
using platform::foundation::LogCapture;
using Names = std::vector<std::string>;

// Builds a class that carries the given records. An empty features or languages argument leaves
// that optional list absent rather than present and empty.
DnDImportCustomClass classCarrying(const std::string& name, std::vector<DnDImportSubclass> subclasses,
                                   std::vector<DnDImportFeat> features = {},
                                   std::vector<DnDImportLanguage> languages = {}) {
  auto record = namedRecord<DnDImportCustomClass>(name);
  record.subclasses = std::move(subclasses);
  if (!features.empty()) record.newFeatures = std::move(features);
  if (!languages.empty()) record.newLanguages = std::move(languages);
  return record;
}

TEST(BatchCleaning, SubclassesJoinOrLeaveTheirListAndRepeatsKeepTheFirst) {
  struct Case {
    const char* what;
    Names own;
    Names attached;
    Names after;
    Names leftOut;
    const char* line;
  };
  // Names are compared by key, so "path of ash" and "Path of Ash" are one. A carried record joins
  // the list only when no own record has its key and exactly one parent carries it: a single "Path
  // of Ash" joins, while "Ember" and "EMBER" make two carriers of one key and neither does. A
  // record that leaves because a parent carries it is not reported; a repeat within the own list
  // is, under the name as it was written.
  const std::vector<Case> cases{
      {"carried and listed: goes with its class",
       {"path of ash"},
       {"Path of Ash"},
       {},
       {},
       "=====batch subclass cleaning : attached 1, original 1, uniques 0====="},
      {"carried only: joins the list",
       {},
       {"Path of Ash"},
       {"Path of Ash"},
       {},
       "=====batch subclass cleaning : attached 1, original 0, uniques 1====="},
      {"listed twice: the first stays, the second is left out",
       {"Ember", " ember "},
       {},
       {"Ember"},
       {" ember "},
       "=====batch subclass cleaning : attached 0, original 2, uniques 1====="},
      {"carried by two classes: each keeps its own",
       {},
       {"Ember", "EMBER"},
       {},
       {},
       "=====batch subclass cleaning : attached 2, original 0, uniques 0====="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DnDImportBatch batch;
    for (const std::string& name : c.own)
      batch.subclasses.push_back(subclassRecord(name));
    for (const std::string& name : c.attached)
      batch.classes.push_back(classCarrying("Class of " + name, {carriedSubclass(subclassRecord(name))}));
    const auto classesBefore = batch.classes;
    std::vector<LeftOutRecord> leftOut;
    LogCapture log;
    cleanSubclasses(batch, leftOut).finish();
    EXPECT_EQ(namesOf(batch.subclasses), c.after);
    EXPECT_EQ(namesOf(leftOut), c.leftOut);
    EXPECT_TRUE(log.contains(c.line));
    EXPECT_EQ(batch.classes.size(), classesBefore.size());
    for (std::size_t i = 0; i < batch.classes.size(); ++i)
      EXPECT_EQ(batch.classes[i].subclasses.size(), classesBefore[i].subclasses.size());
  }
}

TEST(BatchCleaning, FeatsKeepFreeStandingOnesOnceSortedAndReportRepeats) {
  DnDImportBatch batch;
  // The first walk drops "a" as a repeat of "A" and reports it. The second drops "Carried", whose
  // key the background's " carried " shares, without a report. Three of the five stay.
  batch.feats = {featureRecord("b"), featureRecord("A"), featureRecord("a"), featureRecord("Carried"),
                 featureRecord("Zeal")};
  auto background = namedRecord<DnDImportCustomBackground>("Sage");
  background.features = std::vector{homeMadeFeat(" carried ")};
  batch.backgrounds.push_back(background);
  // A group of a type that is expected to have features but whose items carry none: it adds no
  // name and only makes the pass log an error.
  auto group = namedRecord<DnDImportSelectionGroup>("Styles");
  group.type = "fightingStyle";
  batch.selectionGroup.push_back(group);

  std::vector<LeftOutRecord> leftOut;
  LogCapture log;
  cleanFeatures(batch, leftOut).finish();

  // Sorted by code point, which puts capitals first: A is 65, Z is 90 and b is 98.
  EXPECT_EQ(namesOf(batch.feats), (Names{"A", "Zeal", "b"}));
  EXPECT_EQ(leftOut, (std::vector<LeftOutRecord>{{UVLType::feature, "a"}}));
  EXPECT_TRUE(log.contains("❌ DUPLICATE FEATURE: a, type : leveledFeature"));
  EXPECT_TRUE(log.contains("=====batch feature cleaning : attached 1, original 5, uniques 3====="));
  EXPECT_TRUE(log.contains("error finding features for selection group : Styles / Fighting Style"));
  ASSERT_TRUE(batch.backgrounds[0].features);
  EXPECT_EQ(batch.backgrounds[0].features->size(), 1u);
}

TEST(BatchCleaning, LanguagesBecomePresentAndTakeTheCarriedOnes) {
  // No languages list at all: the pass creates one before it cleans, so an absent list ends as a
  // present, empty one.
  DnDImportBatch empty;
  std::vector<LeftOutRecord> leftOut;
  {
    LogCapture log;
    cleanLanguages(empty, leftOut).finish();
    EXPECT_TRUE(log.contains("=====batch language cleaning : attached 0, original 0, uniques 0====="));
  }
  ASSERT_TRUE(empty.languages);
  EXPECT_TRUE(empty.languages->empty());

  DnDImportBatch batch;
  auto race = namedRecord<DnDImportCustomRace>("Emberfolk");
  race.newLanguages =
      std::vector{homeMadeLanguage("Cinder"), DnDImportLanguage{false, "Common", std::nullopt}};
  batch.races.push_back(race);
  batch.languages = std::vector{languageRecord("Ashen"), languageRecord("ASHEN")};
  cleanLanguages(batch, leftOut).finish();
  // The own list comes first, with ASHEN dropped as a repeat of Ashen. Cinder, carried by one race
  // and in no own record, is appended; Common has no custom record and is passed over.
  EXPECT_EQ(namesOf(*batch.languages), (Names{"Ashen", "Cinder"}));
  EXPECT_EQ(leftOut, (std::vector<LeftOutRecord>{{UVLType::language, "ASHEN"}}));
}

TEST(BatchCleaning, EveryOtherListKeepsTheFirstOfANameAndSaysSo) {
  DnDImportBatch batch;
  // "fire lance " differs from "Fire Lance" in case and a trailing space, which the key ignores;
  // the first spelling is the one kept.
  batch.spells = {namedRecord<DnDImportCustomSpell>("Fire Lance"),
                  namedRecord<DnDImportCustomSpell>("fire lance "),
                  namedRecord<DnDImportCustomSpell>("Frost")};
  batch.monsters = std::vector{namedRecord<DnDImportCustomMonster>("Ash Wight"),
                               namedRecord<DnDImportCustomMonster>("Ash Wight")};
  // Present but empty, unlike deities, which is not set: the checks at the end show that cleaning
  // keeps the two states apart.
  batch.rollTables = std::vector<DnDImportRollTableDMTile>{};
  std::vector<LeftOutRecord> leftOut;
  cleanBatch(batch, leftOut).finish();
  EXPECT_EQ(namesOf(batch.spells), (Names{"Fire Lance", "Frost"}));
  EXPECT_EQ(namesOf(*batch.monsters), (Names{"Ash Wight"}));
  EXPECT_EQ(leftOut,
            (std::vector<LeftOutRecord>{{UVLType::spell, "fire lance "}, {UVLType::monster, "Ash Wight"}}));
  EXPECT_EQ(leftOutText(leftOut[0]),
            "fire lance  (Spell): left out, an earlier Spell of this name is in the file");
  ASSERT_TRUE(batch.rollTables);
  EXPECT_FALSE(batch.deities);
}

TEST(BatchLookup, FlatAndDeepLookupsCompareTrimmedNamesInAnyCase) {
  DnDImportBatch batch;
  batch.spells.push_back(namedRecord<DnDImportCustomSpell>(" Fire Lance "));
  auto background = namedRecord<DnDImportCustomBackground>("Sage");
  background.features = std::vector{builtInFeat("Researcher")};
  batch.backgrounds.push_back(background);
  auto race = namedRecord<DnDImportCustomRace>("Emberfolk");
  race.newLanguages = std::vector{DnDImportLanguage{false, "Cinder", std::nullopt}};
  batch.races.push_back(race);
  batch.classes.push_back(
      classCarrying("Pyre", {carriedSubclass(subclassRecord("Ash", {homeMadeFeat("Deep")}))}));

  EXPECT_TRUE(contains(batch, UVLType::spell, "fire lance\n"));
  EXPECT_FALSE(contains(batch, UVLType::spell, "fire  lance"));
  EXPECT_FALSE(contains(batch, UVLType::pdfLocation, "Fire Lance"));
  EXPECT_FALSE(contains(batch, UVLType::feature, "researcher"));
  EXPECT_TRUE(containsAnywhere(batch, UVLType::feature, "researcher"));
  EXPECT_TRUE(containsAnywhere(batch, UVLType::subclass, "ash"));
  // Deep sits two levels down, in a subclass inside a class, and the deep lookup does not go that
  // far for features.
  EXPECT_FALSE(containsAnywhere(batch, UVLType::feature, "Deep"));
  EXPECT_FALSE(containsAnywhere(batch, UVLType::magicItem, "Fire Lance"));
  LogCapture log;
  // The silent log has to be checked before the plain lookup runs, as that one logs an error for
  // the absent languages list.
  EXPECT_FALSE(containsAnywhere(batch, UVLType::language, "Cinder"));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(contains(batch, UVLType::language, "Cinder"));
  EXPECT_TRUE(log.contains("error with languages : languages array is nil"));
}

/// The flat records copied into a batch of their own, each in its kind's list.
DnDImportBatch batchOf(const FlatRecords& records) {
  DnDImportBatch batch;
  // Visits the lists by record type and picks the flat records of the same type. They come as
  // pointers and are copied in, so the batch can outlive the FlatRecords it was made from.
  forEachBatchList([&](auto list) {
    for (const auto* record : records.of<typename decltype(list)::Record>())
      list.append(batch, *record);
  });
  return batch;
}

DnDImportBatch flattened(const DnDImportBatch& batch) {
  FlatRecords flat;
  flatten(batch, flat).finish();
  return batchOf(flat);
}

TEST(BatchFlattening, NestedRecordsStandInTheirKindsOnceTheFirstWinning) {
  DnDImportBatch batch;
  // The class's subclass and the free-standing one share a key but differ in description, which
  // tells below which of them won.
  auto carried = subclassRecord("Path of Ash", {homeMadeFeat("Cinder Step")});
  carried.subclassDescription = "carried";
  auto freeStanding = subclassRecord("path of ash");
  freeStanding.subclassDescription = "free";
  batch.classes = {classCarrying("Pyre", {carriedSubclass(carried)},
                                 {homeMadeFeat("Kindle"), builtInFeat("Rage")}, {homeMadeLanguage("Cinder")}),
                   classCarrying(" pyre", {})};
  batch.subclasses = {freeStanding};
  batch.feats = {featureRecord("Rage"), featureRecord("Lone")};
  auto group = namedRecord<DnDImportSelectionGroup>("Styles");
  DnDImportSelectionItem item;
  item.type = "fightingStyle";
  item.customFeatures = featureRecord("Ember Guard");
  // The same item but for the capital letter in its type: the type is compared exactly, so its
  // feature must not appear.
  DnDImportSelectionItem wrongCase = item;
  wrongCase.type = "FightingStyle";
  wrongCase.customFeatures = featureRecord("Never");
  group.items = {item, wrongCase};
  batch.selectionGroup = {group};
  batch.standardCharacters = std::vector<DnDImportSTDCharacter>(1);

  LogCapture log;
  const DnDImportBatch flat = flattened(batch);
  EXPECT_EQ(namesOf(flat.classes), (Names{"Pyre"}));
  ASSERT_EQ(flat.subclasses.size(), 1u);
  EXPECT_EQ(flat.subclasses[0].subclassDescription, "carried");
  // Nested features come before the batch's own. Rage is missing because the class already names a
  // built-in Rage, so the free-standing one counts as a repeat.
  EXPECT_EQ(namesOf(flat.feats), (Names{"Cinder Step", "Kindle", "Ember Guard", "Lone"}));
  ASSERT_TRUE(flat.languages);
  EXPECT_EQ(namesOf(*flat.languages), (Names{"Cinder"}));
  EXPECT_TRUE(log.contains("error with languages : languages array is nil"));
  EXPECT_EQ(namesOf(flat.selectionGroup), (Names{"Styles"}));
  EXPECT_FALSE(flat.standardCharacters);
  EXPECT_FALSE(flat.monsters);
  EXPECT_EQ(flattened(DnDImportBatch{}).totalCount(), 0u);
}

// A file's record may list thousands of features, and so may a subclass or subrace a record
// carries: the preview's cleaning and flattening take them a few a step, so that the window answers
// meanwhile, not all in the record's step.
TEST(BatchFlattening, ARecordsFeaturesAreTakenAFewAStep) {
  // Enough features to need several steps, with numbered names so that none is a repeat and the
  // order can be checked.
  constexpr std::size_t kFeatures = 640;
  std::vector<DnDImportFeat> features;
  Names names;
  for (std::size_t n = 1; n <= kFeatures; ++n) {
    names.push_back("Ember Feature " + std::to_string(n));
    features.push_back(homeMadeFeat(names.back()));
  }
  struct Case {
    const char* what;
    // Puts the shared features at one place in a new batch. The closures hold the list by
    // reference, so it must outlive the cases.
    std::function<void(DnDImportBatch&)> carry;
    /// The records the flattened batch lists beside the features; none when it lists no features.
    std::size_t carriers = 1;
  };
  const std::vector<Case> cases{
      {"a background",
       [&](DnDImportBatch& batch) {
         auto background = namedRecord<DnDImportCustomBackground>("Ember Hermit");
         background.features = features;
         batch.backgrounds = {background};
       }},
      {"a class",
       [&](DnDImportBatch& batch) { batch.classes = {classCarrying("Ember Warden", {}, features)}; }},
      {"a class's subclass",
       [&](DnDImportBatch& batch) {
         batch.classes = {
             classCarrying("Ember Warden", {carriedSubclass(subclassRecord("Ember Circle", features))})};
       },
       2},
      {"a subclass",
       [&](DnDImportBatch& batch) { batch.subclasses = {subclassRecord("Ember Circle", features)}; }},
      {"a race",
       [&](DnDImportBatch& batch) {
         auto race = namedRecord<DnDImportCustomRace>("Ember Folk");
         race.newFeatures = features;
         batch.races = {race};
       }},
      {"a race's subrace",
       [&](DnDImportBatch& batch) {
         auto subrace = subraceRecord("Ember Kin");
         subrace.newFeatures = features;
         auto race = namedRecord<DnDImportCustomRace>("Ember Folk");
         race.subraces = {carriedSubrace(subrace)};
         batch.races = {race};
       },
       2},
      {"a subrace",
       [&](DnDImportBatch& batch) {
         auto subrace = subraceRecord("Ember Kin");
         subrace.newFeatures = features;
         batch.subraces = {subrace};
       }},
      {"a magic item's properties",
       [&](DnDImportBatch& batch) {
         auto item = namedRecord<DnDImportCustomMagicItem>("Ember Blade");
         item.properties = features;
         batch.magicItems = std::vector{item};
       },
       0},
  };
  // Counts the calls of step() until it returns true. The count starts at 1 for that last call,
  // which the loop body does not see: false, false, true gives 3.
  const auto stepsOf = [](platform::foundation::Steps work) {
    std::size_t steps = 1;
    while (!work.step())
      ++steps;
    return steps;
  };
  // Features taken kSmallStepsAStep at a time need at least this many steps, the division rounding
  // down. Work that took the whole list in one step would fall short of it.
  const std::size_t fewest = kFeatures / platform::foundation::kSmallStepsAStep;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    DnDImportBatch batch;
    each.carry(batch);

    if (each.carriers > 0) {
      FlatRecords records;
      EXPECT_GE(stepsOf(flatten(batch, records)), fewest);
      const DnDImportBatch flat = batchOf(records);
      EXPECT_EQ(namesOf(flat.feats), names);
      // 641 for a lone carrier, and 642 where a class or race carries the subclass or subrace that
      // holds the features.
      EXPECT_EQ(flat.totalCount(), kFeatures + each.carriers);
    }

    std::vector<LeftOutRecord> leftOut;
    LogCapture log;
    // The names of the record's features gathered, a few a step (the features are not copied).
    EXPECT_GE(stepsOf(cleanFeatures(batch, leftOut)), fewest);
    // Carried features are counted but, unlike carried subclasses, do not join the batch's own
    // list, which was empty from the start: hence 640 and two zeros.
    EXPECT_TRUE(log.contains("=====batch feature cleaning : attached 640, original 0, uniques 0====="));
    EXPECT_EQ(leftOut, std::vector<LeftOutRecord>{});
  }
}

TEST(BatchConcatenation, JoinsListByListAndDropsCharacters) {
  DnDImportBatch first;
  first.spells = {namedRecord<DnDImportCustomSpell>("A")};
  first.languages = std::vector<DnDImportCustomLanguage>{};
  first.customCharacters = std::vector<DnDImportCustomCharacter>(1);
  DnDImportBatch second;
  second.spells = {namedRecord<DnDImportCustomSpell>("A")};
  second.languages = std::vector<DnDImportCustomLanguage>{};
  second.deities = std::vector{namedRecord<DnDImportCustomDeity>("Sol")};

  // Joining removes no repeats, so A is there twice. Two present but empty language lists give an
  // absent one.
  const DnDImportBatch joined = concatenate(first, second);
  EXPECT_EQ(namesOf(joined.spells), (Names{"A", "A"}));
  EXPECT_FALSE(joined.languages);
  ASSERT_TRUE(joined.deities);
  EXPECT_EQ(joined.deities->size(), 1u);
  EXPECT_FALSE(joined.customCharacters);
  EXPECT_EQ(concatenate(joined, joined).totalCount(), 2 * joined.totalCount());
}

TEST(BatchLists, AppendTakesOnlyARecordOfTheKindsList) {
  DnDImportBatch batch;
  // The record arrives as std::any and has to hold the type of the kind's list: a weapon is
  // refused for armor, and an empty std::any is refused for weapon. A refusal leaves the batch
  // unchanged.
  EXPECT_FALSE(appendRecord(batch, UVLType::armor, namedRecord<DnDImportWeapon>("Axe")));
  EXPECT_FALSE(appendRecord(batch, UVLType::pdfLocation, namedRecord<DnDImportWeapon>("Axe")));
  EXPECT_FALSE(appendRecord(batch, UVLType::weapon, std::any{}));
  EXPECT_EQ(batch.totalCount(), 0u);
  // The deities list is absent until now and is created by the append.
  EXPECT_TRUE(appendRecord(batch, UVLType::deity, namedRecord<DnDImportCustomDeity>("Sol")));
  ASSERT_TRUE(batch.deities);
  EXPECT_EQ(batch.deities->size(), 1u);
}

} // namespace
