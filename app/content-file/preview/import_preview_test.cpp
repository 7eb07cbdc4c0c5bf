/*
 * Checks the import preview from batch to tree, and holds the marks on its nodes against what a
 * real import then stores. Tests that need the whole path call previewOf, which runs the main
 * queue until the tree is there, and then read the groups as indented text or node by node. Marks
 * depend on what is stored at that moment, so those tests set up a fresh store first and take the
 * preview before importing. Other tests work on the parts alone, running or stepping
 * classification, tree building and selection splitting by hand.
 */
#include "app/content-file/preview/import_preview.h"

#include "app/content-file/import/batch/testing/batch_fixtures.h"
#include "app/content-file/import/batch/testing/fresh_import_store.h"
#include "app/content-file/preview/preview_batches.h"
#include "app/content-file/save/batch_save_chain.h"
#include "app/content-file/save/home_made_kinds.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

namespace {

using namespace velmora;
using namespace velmora::testing;
using Names = std::vector<std::string>;

// Runs the asynchronous preview to its end and hands back the result. The batch is copied into a
// shared pointer, so the work on later turns does not lean on the caller's object. If no result
// comes, the expectation fails and an empty preview is returned, so the caller never reads an
// empty optional.
ImportPreview previewOf(const DnDImportBatch& batch) {
  std::optional<ImportPreview> preview;
  getImportObjectsFrom(std::make_shared<const DnDImportBatch>(batch),
                       [&](ImportPreview built) { preview = std::move(built); });
  // This has to stand before the queue runs: afterwards a callback made at once could not be told
  // from one made on a later turn.
  EXPECT_FALSE(preview) << "the tree comes on a later turn of the main queue";
  EXPECT_TRUE(platform::services::MainQueue::main().runUntilIdle());
  EXPECT_TRUE(preview);
  return preview.value_or(ImportPreview{});
}

// Runs the queue dry before returning, so that the save is complete when the caller goes on to
// read the store or ask for a preview.
void storeWeapon(const std::string& name) {
  saveWeapons({weaponRecord(name)}, nullptr, [](ImportResult result) { EXPECT_TRUE(result.success); });
  EXPECT_TRUE(platform::services::MainQueue::main().runUntilIdle());
}

/// One line per node: kind, name, mark and summary, children indented.
void describe(const DnDImporterObjectPtr& node, int depth, Names& lines) {
  // Two spaces for each level: a subclass at depth 2 starts after four.
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += node->type.rawValue();
  // The name is printed as the record spells it, so " fireball" shows with two spaces before it.
  // Groups have no name and show only their kind and summary.
  if (node->parentName) line += " " + *node->parentName;
  // An entry that should carry a home-made record but has none, such as "Lost" in fullBatch, still
  // gets a node. The text tells it apart from a node with a record.
  if (!node->parent.has_value() && !node->isGroup) line += " (no record)";
  line += " [" + node->importStateSummary() + "]";
  lines.push_back(line);
  for (const DnDImporterObjectPtr& child : node->objects)
    describe(child, depth + 1, lines);
}

Names describe(const std::vector<DnDImporterObjectPtr>& groups) {
  Names lines;
  for (const DnDImporterObjectPtr& group : groups)
    describe(group, 0, lines);
  return lines;
}

/// A batch of every kind of nesting: a class with a home-made subclass, feature and language, a race
/// with a built-in-named subrace, a selection group whose options carry a feature and an invocation,
/// a feature whose effect carries a group, spells new and existing, and a repeated weapon.
DnDImportBatch fullBatch() {
  DnDImportBatch batch;
  auto pyre = namedRecord<DnDImportCustomClass>("Pyre Knight");
  // Oath of Ash brings its own record and a feature inside it. Champion is only named, with no
  // record, and is expected to get no node at all.
  pyre.subclasses = {carriedSubclass(subclassRecord("Oath of Ash", {homeMadeFeat("Cinder Step")})),
                     DnDImportSubclass{false, nullptr, "Champion", nullptr, std::nullopt}};
  // Three features with three fates: Kindle has a record and is new, Rage is built in and gets no
  // node, and Lost has no record behind it and becomes a failed node.
  pyre.newFeatures =
      std::vector{homeMadeFeat("Kindle"), builtInFeat("Rage"), DnDImportFeat{true, "Lost", nullptr}};
  pyre.newLanguages = std::vector{homeMadeLanguage("Cinder Tongue")};
  batch.classes = {pyre};
  auto race = namedRecord<DnDImportCustomRace>("Emberfolk");
  // The subrace bears the name of built-in content, so it is marked as an update while the race
  // that carries it is new.
  race.subraces = {carriedSubrace(subraceRecord("High Elf"))};
  batch.races = {race};
  // The leading space and small letter of the second name must not hide that it is the built-in
  // Fireball.
  batch.spells = {namedRecord<DnDImportCustomSpell>("Fire Lance"),
                  namedRecord<DnDImportCustomSpell>(" fireball")};
  // The last two names differ in case alone and count as one weapon, so the second is left out of
  // the tree. Storm Blade is an update only for a test that has stored it beforehand.
  batch.weapons = {weaponRecord("Storm Blade"), weaponRecord("Ash Axe"), weaponRecord("ash axe")};
  auto styles = namedRecord<DnDImportSelectionGroup>("Pyre Styles");
  DnDImportSelectionItem guard;
  guard.type = "fightingStyle";
  guard.customFeatures = featureRecord("Ember Guard");
  DnDImportSelectionItem whisper;
  whisper.type = "eldritchInvocation";
  whisper.customEldritchInvocations = namedRecord<DnDImportCustomEldritchInvocation>("Ash Whisper");
  styles.items = {guard, whisper};
  batch.selectionGroup = {styles};
  // The group lies inside the feature's effects, not in a list of the batch. It is therefore shown
  // beneath Chosen Flame and not among the selection groups at the top.
  auto chooser = featureRecord("Chosen Flame");
  DnDImportEffectsObject choice;
  choice.selectionGroup =
      std::make_shared<DnDImportSelectionGroup>(namedRecord<DnDImportSelectionGroup>("Flame Gifts"));
  chooser.newEffects.emplace().selections = std::vector{choice};
  batch.feats = {chooser};
  return batch;
}

// Subclasses, subraces and languages that a class or race carries are expected twice: beneath
// their carrier and in the group of their own kind. Carried features appear beneath their carrier
// alone, which is why the feature group holds just Chosen Flame.
TEST(ImportPreview, AFullBatchBecomesTheTreeOfItsStatesWithoutWritingAnything) {
  FreshImportStore fresh;
  storeWeapon("Storm Blade");
  // Taken after the weapon is stored, so that any difference at the end comes from the preview.
  const std::string before = storedContents();

  const ImportPreview preview = previewOf(fullBatch());

  // A summary counts the node itself and its direct children. Pyre Knight, Oath of Ash, Kindle and
  // Cinder Tongue are new and Lost is failed, which gives 4 and 1. Cinder Step is a level deeper
  // and counts in the 2 of Oath of Ash instead. Where only one node is counted in all, the mark
  // stands without a number.
  EXPECT_EQ(describe(preview.groups), (Names{
                                          "classObject [✅]",
                                          "  classObject Pyre Knight [4✅  1🛑]",
                                          "    subclass Oath of Ash [2✅]",
                                          "      feature Cinder Step [✅]",
                                          "    feature Kindle [✅]",
                                          "    feature Lost (no record) [🛑]",
                                          "    language Cinder Tongue [✅]",
                                          "subclass [✅]",
                                          "  subclass Oath of Ash [2✅]",
                                          "    feature Cinder Step [✅]",
                                          "race [✅]",
                                          "  race Emberfolk [1✅  1⚠️]",
                                          "    subrace High Elf [⚠️]",
                                          "subrace [⚠️]",
                                          "  subrace High Elf [⚠️]",
                                          "spell [1✅  1⚠️]",
                                          "  spell Fire Lance [✅]",
                                          "  spell  fireball [⚠️]",
                                          "language [✅]",
                                          "  language Cinder Tongue [✅]",
                                          "weapon [1✅  1⚠️]",
                                          "  weapon Storm Blade [⚠️]",
                                          "  weapon Ash Axe [✅]",
                                          "feature [✅]",
                                          "  feature Chosen Flame [2✅]",
                                          "    selectionGroup Flame Gifts [✅]",
                                          "selectionGroup [✅]",
                                          "  selectionGroup Pyre Styles [3✅]",
                                          "    feature Ember Guard [✅]",
                                          "    eldritchInvocation Ash Whisper [✅]",
                                      }));
  // The first record of a repeated name keeps its place in the tree, and the later one is reported
  // here in its own spelling.
  EXPECT_EQ(preview.leftOut, (std::vector<LeftOutRecord>{{UVLType::weapon, "ash axe"}}));
  EXPECT_EQ(storedContents(), before) << "a preview writes nothing";
}

// Type, rarity and currency are the same for each item made here, so that two items can differ in
// name and bonus alone, the two values they are matched by.
DnDImportCustomMagicItem magicWeapon(const std::string& name, std::int64_t bonus) {
  auto record = namedRecord<DnDImportCustomMagicItem>(name);
  record.type = "Weapon";
  record.magicBonus = bonus;
  record.rarity = "Rare";
  record.currency = "Gold";
  return record;
}

// The type is plain text, which lets a test pass one that names no kind of feature, such as
// "aura".
DnDImportCustomFeature featureOfType(const std::string& name, const std::string& type) {
  DnDImportCustomFeature feature = featureRecord(name);
  feature.type = type;
  return feature;
}

/// Each record's line of "Import All", as the outcome it names: "new saved", "updated", "failed".
Names importAllOutcomes(const DnDImportBatch& batch) {
  Names outcomes;
  bool finished = false;
  runBatchImport(
      batch,
      [&](const std::string& line) {
        // The outcome is what follows the first " : ", and the 3 skips that separator. A line
        // without one is matched from its start.
        const std::size_t start = line.find(" : ");
        const std::string rest = start == std::string::npos ? line : line.substr(start + 3);
        // Matching by prefix lets a line go on after the outcome word. Returning the call to
        // push_back records the word and leaves the callback before the raw line is added.
        for (const char* word : {"new saved", "updated", "duplicate/no update", "failed"})
          if (rest.starts_with(word)) return outcomes.push_back(word);
        // A line with no known outcome is kept whole, so that a failed comparison shows what was
        // really printed.
        outcomes.push_back(line);
      },
      [&](ImportResult) { finished = true; });
  EXPECT_TRUE(platform::services::MainQueue::main().runUntilIdle());
  // Without the closing callback the outcomes could be a list cut short, and comparing them would
  // prove little.
  EXPECT_TRUE(finished);
  return outcomes;
}

// The mark the preview gives each record is what "Import All" then does with it: a magic item is
// matched by its name and bonus in both, and a feature whose type names no kind, which no list
// could show, is failed in both and leaves nothing in the store.
TEST(ImportPreview, EachRecordsMarkIsWhatImportAllThenDoes) {
  // One import into a store that holds `stored`. The marks are in the order of the batch's
  // records.
  struct Case {
    std::string name;
    std::vector<DnDImportCustomMagicItem> stored;
    DnDImportBatch batch;
    Names marks;
    /// The home-made features stored after "Import All".
    Names features;
  };
  DnDImportBatch sameBonus;
  sameBonus.magicItems = {magicWeapon("Ember Brand", 1)};
  DnDImportBatch otherBonus;
  // The name differs from the stored one in case and by a trailing space, neither of which may
  // matter, so the bonus alone decides whether it is the same item.
  otherBonus.magicItems = {magicWeapon("ember brand ", 2)};
  DnDImportBatch features;
  features.feats = {featureOfType("Aura of Dread", "aura"), featureOfType("Dread Step", "leveledFeature")};
  // Stored against imported bonus: 1 and 1 is an update, 1 and 2 is a new item, and 0 and 2 is an
  // update again, because there the name alone is enough.
  const std::vector<Case> cases{
      {"the stored item of its name and bonus", {magicWeapon("Ember Brand", 1)}, sameBonus, {"⚠️"}, {}},
      {"another bonus", {magicWeapon("Ember Brand", 1)}, otherBonus, {"✅"}, {}},
      {"the stored item of its name alone", {magicWeapon("Ember Brand", 0)}, otherBonus, {"⚠️"}, {}},
      // Nothing may sit in the store that no screen shows.
      {"a feature type that names no kind", {}, features, {"🛑", "✅"}, {"Dread Step"}},
  };
  // Only bare marks are keys. A node with children could give a summary such as "2✅", for which
  // at() would throw, so the cases use records that carry nothing.
  const std::map<std::string, std::string> outcomeOfMark{
      {"✅", "new saved"}, {"⚠️", "updated"}, {"🛑", "failed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so that nothing an earlier case imported counts as existing
    // content.
    FreshImportStore fresh;
    if (!c.stored.empty()) {
      saveMagicItems(c.stored, nullptr, [](ImportResult result) { EXPECT_TRUE(result.success); });
      EXPECT_TRUE(platform::services::MainQueue::main().runUntilIdle());
    }
    // The preview must come before the import: afterwards a new record would be found in the store
    // and be marked as an update.
    const ImportPreview preview = previewOf(c.batch);
    // Each case fills a single list of the batch and so gives one group. Reading front() below
    // relies on it.
    ASSERT_EQ(preview.groups.size(), 1u);
    Names marks;
    Names expected;
    for (const DnDImporterObjectPtr& node : preview.groups.front()->objects) {
      marks.push_back(node->importStateSummary());
      expected.push_back(outcomeOfMark.at(node->importStateSummary()));
    }
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(importAllOutcomes(c.batch), expected);
    // Read from the store and not from the import's lines, so that a feature reported as failed
    // but written all the same would be noticed.
    Names stored;
    for (const CustomPFeature* feature : storedRecords<CustomPFeature>())
      stored.push_back(feature->name().value_or(""));
    EXPECT_EQ(stored, c.features);
  }
}

/// The names of everything built in and stored, by kind, as the preview reads them.
ExistingContentNames existingNames() {
  // Gathered in one go, as a picture of this moment. A test takes one before and one after an
  // import and compares the two.
  ExistingContentNames names;
  gatherExistingNames(names).finish();
  return names;
}

/// Every node under `nodes` that stands for a record (no group), children after their parent; not
/// what a feature's effects carry, which is stored within the feature.
void recordNodesOf(const std::vector<DnDImporterObjectPtr>& nodes, std::vector<DnDImporterObjectPtr>& found) {
  for (const DnDImporterObjectPtr& node : nodes) {
    if (!node->isGroup) found.push_back(node);
    // A group of features has the kind feature as well, so isGroup is asked first, or such groups
    // would never be entered. In fullBatch, Chosen Flame is found but Flame Gifts beneath it is
    // not.
    if (node->isGroup || node->type != UVLType::feature) recordNodesOf(node->objects, found);
  }
}

// What the preview marks each record of a batch of every kind is what "Import All" of its tree then
// stores: a new record is stored after and was not before, an update was and is, a failed one is
// not. Names repeat across case, spaces and nesting, and one record is stored already.
TEST(ImportPreview, EveryKindsMarksAreWhatImportAllOfTheTreeStores) {
  FreshImportStore fresh;
  storeWeapon("Storm Blade");
  // Taken after the weapon is saved and before anything is imported, so that Storm Blade counts as
  // existing and the batch's new records do not.
  const ExistingContentNames before = existingNames();
  DnDImportBatch batch = fullBatch();
  // Both names are already in the batch: Fire Lance in the same list, and Kindle as a feature that
  // Pyre Knight carries.
  batch.spells.push_back(namedRecord<DnDImportCustomSpell>("fire lance "));
  batch.feats.push_back(featureRecord("kindle"));
  auto giver = featureRecord("Spark Giver");
  DnDImportEffectsObject gift;
  // Spark lies within the effects of Spark Giver. It is stored as part of that feature, so
  // recordNodesOf does not collect it.
  gift.freeCustomFeature = std::make_shared<DnDImportCustomFeature>(featureRecord("Spark"));
  giver.newEffects.emplace().freeFeatures = std::vector{gift};
  batch.feats.push_back(giver);
  batch.feats.push_back(featureOfType("Aura of Dread", "aura"));
  batch.languages = std::vector{languageRecord("Ashen"), languageRecord("ASHEN")};
  batch.deities = std::vector{namedRecord<DnDImportCustomDeity>("Sol")};
  auto kin = subraceRecord("Ember Kin");
  kin.freePoints = {0, 0, 0, 0, 0, 0};
  // Takes the place of the race from fullBatch, which carried High Elf. High Elf returns below as
  // a record of its own, beside a second spelling of the subrace carried here.
  auto race = namedRecord<DnDImportCustomRace>("Emberfolk");
  race.freePoints = {0, 0, 0, 0, 0, 0};
  race.subraces = {carriedSubrace(kin)};
  batch.races = {race};
  batch.subraces = {subraceRecord("High Elf"), subraceRecord("ember kin")};
  // Repeats the invocation that an option of Pyre Styles carries, so that a top-level record meets
  // a nested one of the same name.
  batch.invocations = std::vector{namedRecord<DnDImportCustomEldritchInvocation>("ash whisper")};

  const ImportPreview preview = previewOf(batch);
  std::vector<DnDImporterObjectPtr> chosen;
  // The children of the groups are chosen and not the groups, since a group holds no record and
  // would only be logged as failed when the selection is split.
  for (const DnDImporterObjectPtr& group : preview.groups)
    chosen.insert(chosen.end(), group->objects.begin(), group->objects.end());
  DnDImportBatch imported;
  // Nodes marked as failed are not put into `imported`, but failed entries nested in a chosen
  // record travel along with it.
  splitImportSelection(chosen, imported).finish();
  // The outcome lines are not compared here; the names stored before and after are the evidence.
  importAllOutcomes(imported);
  const ExistingContentNames after = existingNames();

  std::vector<DnDImporterObjectPtr> nodes;
  recordNodesOf(preview.groups, nodes);
  // The lower bounds here and at the end keep the test from passing on a tree that came out nearly
  // empty or lacks one of the marks.
  ASSERT_GE(nodes.size(), 25u);
  std::map<ImportState, std::size_t> marked;
  for (const DnDImporterObjectPtr& node : nodes) {
    const std::string name = node->parentName.value_or("");
    SCOPED_TRACE(node->type.rawValue() + " " + name);
    ASSERT_TRUE(node->parentState);
    ++marked[*node->parentState];
    // Existing names are looked up by key and not by spelling, so " fireball" is found as
    // "fireball".
    const std::string key = importNameKey(name);
    const bool was = before.has(node->type, key);
    const bool is = after.has(node->type, key);
    switch (*node->parentState) {
    case ImportState::newItem:
      EXPECT_FALSE(was);
      EXPECT_TRUE(is);
      break;
    case ImportState::update:
      EXPECT_TRUE(was);
      EXPECT_TRUE(is);
      break;
    case ImportState::failed:
      EXPECT_FALSE(is);
      break;
    }
  }
  EXPECT_GE(marked[ImportState::newItem], 20u);
  EXPECT_GE(marked[ImportState::update], 3u);
  EXPECT_GE(marked[ImportState::failed], 2u);
}

TEST(ImportPreview, NothingToShowGivesNoGroups) {
  FreshImportStore fresh;
  // Characters get no node in the preview, so a batch of two of them has as little to show as an
  // empty one.
  DnDImportBatch onlyCharacters;
  onlyCharacters.customCharacters = std::vector<DnDImportCustomCharacter>(2);
  for (const DnDImportBatch& batch : {DnDImportBatch{}, onlyCharacters}) {
    const ImportPreview preview = previewOf(batch);
    EXPECT_TRUE(preview.groups.empty());
    EXPECT_TRUE(preview.leftOut.empty());
  }
}

// The existing names are given by hand, so no store is needed. A roll table is an update because a
// tile of another kind has its name, while a deity called Fireball stays new although a spell is
// called that.
TEST(ImportPreview, ClassificationComparesWithEveryTileKindAndTheKindsOwnContent) {
  ExistingContentNames existing;
  existing.add(UVLType::simpleText, "Weather");
  existing.add(UVLType::spell, "Fireball");
  DnDImportBatch batch;
  batch.rollTables = std::vector{namedRecord<DnDImportRollTableDMTile>(" weather")};
  // Sol and SOL share the key "sol". The first is new and the second would then update it, so the
  // key is expected in both sets.
  batch.deities =
      std::vector{namedRecord<DnDImportCustomDeity>("Fireball"), namedRecord<DnDImportCustomDeity>("Sol"),
                  namedRecord<DnDImportCustomDeity>("SOL")};
  FlatRecords records;
  for (const auto& table : *batch.rollTables)
    records.append(table);
  for (const auto& deity : *batch.deities)
    records.append(deity);
  BatchClassification split;
  classifyAgainstStoredContent(records, existing, split).finish();
  using Keys = std::unordered_set<std::string>;
  const auto keysOf = [](const BatchClassification::Keys& keys, UVLType kind) { return keys[kind.value()]; };
  EXPECT_EQ(keysOf(split.updateKeys, UVLType::rollTable), (Keys{"weather"}));
  EXPECT_EQ(keysOf(split.newKeys, UVLType::rollTable), Keys{});
  EXPECT_EQ(keysOf(split.newKeys, UVLType::deity), (Keys{"fireball", "sol"}));
  EXPECT_EQ(keysOf(split.updateKeys, UVLType::deity), (Keys{"sol"}));
  // A kind with no records in the batch has an empty set and can be asked for like any other.
  EXPECT_EQ(keysOf(split.newKeys, UVLType::language), Keys{});
}

// A file's record may list thousands of features, and so may a subclass or subrace a record carries:
// the preview's tree makes their nodes a few a step, so that the window answers meanwhile, not all
// in the record's step.
TEST(ImportPreview, ARecordsFeatureNodesAreMadeAFewAStep) {
  constexpr std::size_t kFeatures = 640;
  std::vector<DnDImportFeat> features;
  for (std::size_t n = 1; n <= kFeatures; ++n)
    features.push_back(homeMadeFeat("Ember Feature " + std::to_string(n)));
  // Takes the record by value and returns the filled copy. Backgrounds call their list `features`
  // and the other records `newFeatures`, so the choice is made at compile time: a plain if would
  // not compile for a record that lacks one of the two members.
  const auto withFeatures = [&]<class Record>(Record record) {
    if constexpr (std::is_same_v<Record, DnDImportCustomBackground>)
      record.features = features;
    else
      record.newFeatures = features;
    return record;
  };
  struct Case {
    const char* what;
    std::function<void(DnDImportBatch&)> carry;
  };
  const std::vector<Case> cases{
      {"a class",
       [&](DnDImportBatch& batch) {
         batch.classes = {withFeatures(namedRecord<DnDImportCustomClass>("Ember Warden"))};
       }},
      {"a class's subclass",
       [&](DnDImportBatch& batch) {
         auto carrier = namedRecord<DnDImportCustomClass>("Ember Warden");
         carrier.subclasses = {carriedSubclass(withFeatures(subclassRecord("Ember Circle")))};
         batch.classes = {carrier};
       }},
      {"a subclass",
       [&](DnDImportBatch& batch) { batch.subclasses = {withFeatures(subclassRecord("Ember Circle"))}; }},
      {"a race",
       [&](DnDImportBatch& batch) {
         batch.races = {withFeatures(namedRecord<DnDImportCustomRace>("Ember Folk"))};
       }},
      {"a race's subrace",
       [&](DnDImportBatch& batch) {
         auto carrier = namedRecord<DnDImportCustomRace>("Ember Folk");
         carrier.subraces = {carriedSubrace(withFeatures(subraceRecord("Ember Kin")))};
         batch.races = {carrier};
       }},
      {"a subrace",
       [&](DnDImportBatch& batch) { batch.subraces = {withFeatures(subraceRecord("Ember Kin"))}; }},
      {"a background",
       [&](DnDImportBatch& batch) {
         batch.backgrounds = {withFeatures(namedRecord<DnDImportCustomBackground>("Ember Hermit"))};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DnDImportBatch cleaned;
    c.carry(cleaned);
    // Left empty, because this test looks at the number of steps and nodes and not at the marks.
    BatchClassification classification;
    std::vector<DnDImporterObjectPtr> groups;
    platform::foundation::Steps building = buildImportTree(classification, cleaned, groups);
    // The call to step() that ends the work returns true and is not counted by the loop, so the
    // count starts at one.
    std::size_t steps = 1;
    while (!building.step())
      ++steps;
    // With at most kSmallStepsAStep nodes made in a step, the features need at least this many
    // steps; a limit of 64, say, would give 10. Making them all in the record's own step would
    // stay far below that.
    EXPECT_GE(steps, kFeatures / platform::foundation::kSmallStepsAStep);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0]->objects.size(), 1u);
    std::size_t nodes = 0;
    // A record that has the features itself shows them as its children, each counting one. A class
    // or race that carries them in a subclass or subrace has that one child, whose own children
    // are counted instead.
    for (const DnDImporterObjectPtr& child : groups[0]->objects[0]->objects)
      nodes += child->type == UVLType::feature ? 1 : child->objects.size();
    EXPECT_EQ(nodes, kFeatures) << "every feature has its node";
  }
}

TEST(ImportPreview, SummariesCountTheChildrenAndTheNodeItself) {
  auto leaf = [](std::optional<ImportState> state) {
    return std::make_shared<DnDImporterObject>(UVLType::spell, std::any{}, state, "x", false,
                                               std::vector<DnDImporterObjectPtr>{});
  };
  EXPECT_EQ(leaf(ImportState::update)->importStateSummary(), "⚠️");
  EXPECT_EQ(leaf(ImportState::failed)->importStateSummary(), "🛑");
  EXPECT_EQ(leaf(std::nullopt)->importStateSummary(), "");
  // A group has no state and adds nothing of its own. Of the five children three are new and one
  // failed, and the one without a state is not counted.
  DnDImporterObject group(UVLType::spell, {}, std::nullopt, std::nullopt, true,
                          {leaf(ImportState::newItem), leaf(ImportState::newItem), leaf(ImportState::newItem),
                           leaf(ImportState::failed), leaf(std::nullopt)});
  EXPECT_EQ(group.importStateSummary(), "3✅  1🛑");
  // Since the counts survive a change to the children, a node's children must be complete before
  // its summary is first read.
  group.objects.clear();
  EXPECT_EQ(group.importStateSummary(), "3✅  1🛑") << "the counts are kept once made";
  // Unlike a group, this node has a state, so its own update is counted beside its two new
  // children.
  DnDImporterObject classNode(UVLType::classObject, {}, ImportState::update, "C", false,
                              {leaf(ImportState::newItem), leaf(ImportState::newItem)});
  EXPECT_EQ(classNode.importStateSummary(), "2✅  1⚠️");
}

TEST(PreviewBatches, ChosenNodesGiveBatchesOfTheirNewAndUpdatingRecordsOnly) {
  auto node = [](UVLType kind, std::any record, std::optional<ImportState> state, std::string name) {
    return std::make_shared<DnDImporterObject>(kind, std::move(record), state, std::move(name), false,
                                               std::vector<DnDImporterObjectPtr>{});
  };
  // Three spells, one in each state, come first. Then follow a weapon posing as a spell, a wrapper
  // with its record, a wrapper without one, and a group, which has neither record nor name.
  const std::vector<DnDImporterObjectPtr> nodes{
      node(UVLType::spell, namedRecord<DnDImportCustomSpell>("A"), ImportState::newItem, "A"),
      node(UVLType::spell, namedRecord<DnDImportCustomSpell>("B"), ImportState::update, "B"),
      node(UVLType::spell, namedRecord<DnDImportCustomSpell>("C"), ImportState::failed, "C"),
      node(UVLType::spell, namedRecord<DnDImportWeapon>("Wrong"), ImportState::newItem, "Wrong"),
      node(UVLType::feature, homeMadeFeat("Wrapped"), ImportState::newItem, "Wrapped"),
      node(UVLType::feature, DnDImportFeat{true, "Empty", nullptr}, ImportState::newItem, "Empty"),
      std::make_shared<DnDImporterObject>(UVLType::rollTable, std::any{}, std::nullopt, std::nullopt, true,
                                          std::vector<DnDImporterObjectPtr>{}),
  };
  platform::foundation::LogCapture log;
  DnDImportBatch split;
  splitImportSelection(nodes, split).finish();
  EXPECT_EQ(namesOf(split.spells), (Names{"A", "B"}));
  EXPECT_EQ(namesOf(split.feats), (Names{"Wrapped"}));
  // C is not logged: a node in the failed state that holds a fitting record is passed over
  // silently. Only a node whose record does not suit its kind gets a line, with "error" in place
  // of a missing name.
  EXPECT_EQ(log.lines(), (Names{"failed spell, name : Wrong", "failed feature, name : Empty",
                                "failed rollTable, name : error"}));

  const auto oneKind = getBatchFrom(nodes, UVLType::spell);
  ASSERT_TRUE(oneKind);
  EXPECT_EQ(namesOf(oneKind->spells), (Names{"A", "B"}));
  EXPECT_FALSE(getBatchFrom(nodes, UVLType::pdfLocation));

  const auto oneMonster = getBatchFrom(std::any(namedRecord<DnDImportCustomMonster>("Wight")));
  ASSERT_TRUE(oneMonster && oneMonster->monsters);
  EXPECT_EQ(oneMonster->totalCount(), 1u);
  // Finding the list that takes the monster must not leave another list present.
  EXPECT_FALSE(oneMonster->deities);
  EXPECT_FALSE(getBatchFrom(std::any(DnDImportCustomCharacter{})));
  EXPECT_FALSE(getBatchFrom(std::any{}));
  // A whole batch is handed back as it is, so its characters survive, although a single character
  // gives no batch.
  DnDImportBatch whole;
  whole.customCharacters = std::vector<DnDImportCustomCharacter>(1);
  EXPECT_EQ(getBatchFrom(std::any(whole))->customCharacters->size(), 1u);
}

TEST(PreviewBatches, SplittingALargeSelectionNeverMovesTheRecordsItGathered) {
  auto node = [](UVLType kind, std::any record) {
    return std::make_shared<DnDImporterObject>(kind, std::move(record), ImportState::newItem, "n", false,
                                               std::vector<DnDImporterObjectPtr>{});
  };
  std::vector<DnDImporterObjectPtr> nodes;
  // The two kinds alternate, so that both lists grow side by side. Each ends with 1500 records,
  // and the last index, 2999, is odd and therefore a magic item.
  for (int index = 0; index < 3000; ++index) {
    const std::string name = "Imported " + std::to_string(index);
    nodes.push_back(index % 2 == 0 ? node(UVLType::item, namedRecord<DnDImportItem>(name))
                                   : node(UVLType::magicItem, namedRecord<DnDImportCustomMagicItem>(name)));
  }
  // The node counts as a deity when room is made, but its record is then refused. The list made
  // ready for it has to be absent again at the end.
  nodes.push_back(node(UVLType::deity, namedRecord<DnDImportWeapon>("Not a deity")));
  platform::foundation::LogCapture log;
  DnDImportBatch split;
  platform::foundation::Steps work = splitImportSelection(nodes, split);
  // Where each list's records lie once it holds one: a step that moved them would take as long as
  // the records gathered so far.
  const DnDImportItem* items = nullptr;
  const DnDImportCustomMagicItem* magicItems = nullptr;
  bool done = false;
  while (!done) {
    done = work.step();
    if (!items && !split.items.empty()) items = split.items.data();
    if (!magicItems && split.magicItems && !split.magicItems->empty()) magicItems = split.magicItems->data();
    // A vector that reallocates gets a new data pointer, so an unchanged one after each step shows
    // that no gathered record was moved.
    if (items) ASSERT_EQ(split.items.data(), items);
    if (magicItems) ASSERT_EQ(split.magicItems->data(), magicItems);
  }
  EXPECT_EQ(split.items.size(), 1500u);
  ASSERT_TRUE(split.magicItems);
  EXPECT_EQ(split.magicItems->size(), 1500u);
  EXPECT_EQ(split.magicItems->back().name, "Imported 2999");
  EXPECT_FALSE(split.deities) << "a list nothing went into stays absent";
  EXPECT_EQ(log.lines(), (Names{"failed deity, name : n"}));
}

} // namespace
