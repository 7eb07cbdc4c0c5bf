/*
 * Checks that a home-made class keeps its content as it moves between four forms: ClassValues, a
 * stored CustomPClass, a DnDImportCustomClass record and JSON text. Most store tests build values
 * with the shared fixture, write them through mastermind, read them back with fromStored and
 * compare the record with literals; toClassValues leads the other way. The JSON tests edit one
 * small valid text and decode it. Tests that write open a ScopedStore first, and those that check
 * messages start a LogCapture before the call that logs. Caster class import runs against a fake
 * importer that notes what it was asked for.
 */
#include "app/content-file/records/dnd_import_custom_class.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/content-file/records/dnd_import_custom_subclass.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDArmorType;
using quorin::DnDClasses;
using quorin::DnDLevels;
using quorin::DnDSkills;
using quorin::DnDStats;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;
using velmora::testing::ScopedStore;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;
using Numbers = std::vector<std::int64_t>;

using velmora::testing::namesOf;

// Base values for the store tests. Several expectations repeat these numbers as literals, such as
// the levels 4, 8, 19 and the gold roll of 4 and 6, so a change here has to be carried into them.
// Source and languages stay unset; tests that need them add them.
ClassValues alchemist() {
  ClassValues values;
  values.name = "Alchemist";
  values.description = "Brews.";
  values.abilityScoreImprovementLevels = {DnDLevels::four, DnDLevels::eight, DnDLevels::nineteen};
  values.colorIndex = 3;
  values.hitDie = 8;
  values.iconIndex = 5;
  values.rollsStartingGold = true;
  values.startingGold = 40;
  values.startingGoldMultiplier = 10;
  values.toolProficiencies = "Alchemist's supplies, Herbalism kit";
  values.startingGoldDiceCount = 4;
  values.startingGoldDiceType = 6;
  values.numberOfSkillProficiencies = 2;
  values.skills = {DnDSkills::arcana, DnDSkills::medicine, DnDSkills::nature};
  values.savingThrows = {DnDStats::constitution, DnDStats::intelligence};
  values.primaryAbilities = {DnDStats::intelligence};
  values.secondaryAbilities = {DnDStats::constitution, DnDStats::wisdom};
  values.armorProficiencies = {DnDArmorType::light, DnDArmorType::shield};
  values.startingEquipment = {"A flask", "Gloves"};
  values.subclassLevel = 3;
  values.spellcasting.isSpellCaster = true;
  // The table starts out as a null pointer's replacement, so it has to be created before the lines
  // below set fields through it.
  values.spellcasting.spellTable = std::make_shared<quorin::VLSpellTable>();
  values.spellcasting.spellTable->castingAbility = DnDStats::intelligence;
  values.spellcasting.spellTable->isHalfCaster = true;
  values.spellcasting.spellTable->setSlotLevel(2, 1, 2);
  values.tagNames = Names{"Craft", "Homebrew"};
  return values;
}

// Passing nullptr as the previous class makes mastermind create a new one. A refused write is
// reported as a non-fatal failure and gives null, so callers check the pointer with ASSERT_NE
// before using it.
CustomPClass* storedClassOf(const ClassValues& values) {
  auto written = mastermind(nullptr, values);
  EXPECT_TRUE(written.ok());
  return written ? *written : nullptr;
}

// Only the name is set and the other fields keep their defaults. That is enough for an entry in a
// caster list and for tests that change one or two fields.
DnDImportCustomClass casterRecord(const std::string& name) {
  DnDImportCustomClass record;
  record.name = name;
  return record;
}

TEST(DnDImportCustomClass, StoredAbilityScoreLevelsAreReadWholeOrNotAtAll) {
  // No text and unreadable text both give an empty list. "4,8," passes because its last piece is
  // empty, while in "4, ,8" the middle piece is a space, which is not empty and not a number. The
  // twenty-digit number is too large for 64 bits and so empties the list as a word does.
  const std::vector<std::pair<std::optional<std::string>, Numbers>> cases{
      {std::nullopt, {}},
      {"", {}},
      {"4, 8, 12, 16, 19", {4, 8, 12, 16, 19}},
      {"4,8,", {4, 8}},    // empty pieces are dropped
      {" 4 ,\n8", {4, 8}}, // pieces are trimmed
      {"4, ,8", {}},       // a blank piece spoils the list
      {"4, eight", {}},    // so does a word
      {"4, 8.5", {}},      // or a fraction
      {"+4, -2", {4, -2}}, // signs are numbers; the reader skips what names no level
      {"99999999999999999999", {}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text.value_or("(none)"));
    EXPECT_EQ(statIncreasesFrom(text), expected);
  }
}

TEST(DnDImportCustomClass, AStoredClassComesBackUnchangedThroughItsRecord) {
  ScopedStore store;
  const quorin::VLSource source(std::nullopt, 7, "Ashen Codex", std::nullopt);
  ClassValues values = alchemist();
  values.source = &source;
  CustomPClass* original = storedClassOf(values);
  ASSERT_NE(original, nullptr);
  const auto record = DnDImportCustomClass::fromStored(*original, DnDImportCustomClass::Parts::complete);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->statIncreases, (Numbers{4, 8, 19}));
  // The record keeps skills as flags, which have no order of their own. The comparison holds
  // because the fixture lists its skills in the order in which toSkills returns them; the same
  // goes for the saving throws.
  EXPECT_EQ(record->selectionSkills.toSkills(), alchemist().skills);
  EXPECT_EQ(record->savingThrows.toStats(), alchemist().savingThrows);
  EXPECT_EQ(record->armorProficiencies, (DnDImportArmorProficiencies{.light = true, .shield = true}));
  // The roll is optional, so it is asserted before it is dereferenced. Its two numbers are
  // compared rather than the pointer, which differs from one record to the next.
  ASSERT_TRUE(record->startingGoldRoll);
  EXPECT_EQ(std::pair(record->startingGoldRoll->num, record->startingGoldRoll->type),
            std::pair(std::int64_t{4}, std::int64_t{6}));
  ASSERT_TRUE(record->spellTable);
  EXPECT_EQ(record->spellTable->castingAbility, DnDImportStats{.intelligence = true});
  EXPECT_EQ(record->newLanguages, std::vector<DnDImportLanguage>{}); // always written
  ASSERT_TRUE(record->source);
  EXPECT_EQ(record->source->customName, "Ashen Codex");
  // Two lists are flattened into text with different separators: two hashes between pieces of
  // equipment, five between tags.
  EXPECT_EQ(record->startingEquipment, "A flask##Gloves");
  EXPECT_EQ(record->tags, "Craft#####Homebrew");
  EXPECT_EQ(record->isStandard, false);
  // This flag decides which optional list is written. When false, the caster classes are written,
  // here as an empty list because none were linked, and the spell list stays absent.
  EXPECT_EQ(record->hasCustomSpellList, false);
  EXPECT_EQ(record->customSpellCasterClasses, std::vector<DnDImportCustomClass>{}); // written, empty
  EXPECT_FALSE(record->customSpellList);

  ClassValues importedValues = record->toClassValues();
  // toSource returns an owning pointer while ClassValues holds a plain one, so importedSource has
  // to stay alive until the class has been written. toClassValues leaves the source to the caller,
  // which is why it is attached by hand.
  const auto importedSource = record->source->toSource();
  importedValues.source = importedSource.get();
  CustomPClass* imported = storedClassOf(importedValues);
  ASSERT_NE(imported, nullptr);
  // Comparing whole records catches a field lost on either leg of the trip, including fields that
  // have no expectation of their own above.
  EXPECT_EQ(DnDImportCustomClass::fromStored(*imported, DnDImportCustomClass::Parts::complete), record);
  EXPECT_EQ(imported->tags(), "Craft#####Homebrew"); // the tags are read back, not dropped
}

TEST(DnDImportCustomClass, ReadingSkipsLevelsOutsideOneToTwentyAndDefaultsTheGold) {
  DnDImportCustomClass record = casterRecord("Alchemist");
  // Here 0 and 25 lie outside 1 to 20 and are dropped one by one, leaving 4, 8 and 20. This
  // differs from the stored text, where a single bad piece empties the whole list.
  record.statIncreases = {0, 4, 8, 25, 20};
  record.startingEquipment = "";
  const ClassValues values = record.toClassValues();
  EXPECT_EQ(values.abilityScoreImprovementLevels,
            (std::vector<DnDLevels>{DnDLevels::four, DnDLevels::eight, DnDLevels::twenty}));
  // The record has no roll, amount or multiplier, and the values must then hold plain zeros rather
  // than anything left unset.
  EXPECT_FALSE(values.rollsStartingGold);
  EXPECT_EQ((Numbers{values.startingGold, values.startingGoldMultiplier, values.startingGoldDiceCount,
                     values.startingGoldDiceType}),
            (Numbers{0, 0, 0, 0}));
  // Empty text must give no equipment at all, not a list with one empty item. Absent tags, in
  // contrast, stay absent and do not become an empty list.
  EXPECT_EQ(values.startingEquipment, Names{});
  EXPECT_EQ(values.toolProficiencies, "");
  EXPECT_EQ(values.tagNames, std::nullopt);
}

TEST(DnDImportCustomClass, AClassWithoutANameGivesNoRecord) {
  ScopedStore store;
  platform::foundation::LogCapture log;
  // The object is inserted directly, without mastermind, to get a stored class that has no name.
  // fromStored must then give no record and log the reason.
  auto* nameless = store.context().insert<CustomPClass>();
  EXPECT_FALSE(DnDImportCustomClass::fromStored(*nameless, DnDImportCustomClass::Parts::complete));
  EXPECT_TRUE(log.contains("failed class name check"));
}

TEST(DnDImportCustomClass, SubclassesListHomeMadeOnesFirstThenBuiltInOnesByName) {
  ScopedStore store;
  CustomPClass* stored = storedClassOf(alchemist());
  ASSERT_NE(stored, nullptr);
  // The built-in names are added in reverse alphabetical order, so finding College of Lore before
  // Way of the Open Hand below shows that they are sorted by name.
  for (const char* name : {"Way of the Open Hand", "College of Lore"}) {
    auto* reference = store.context().insert<QuorinObject>();
    ASSERT_TRUE(reference->setName(std::string(name)));
    ASSERT_TRUE(reference->setType(std::string("subclass")));
    EXPECT_TRUE(stored->addToStdSubclasses(reference).ok());
  }
  // Home-made subclasses are linked from their own side through setCustomClass, whereas the
  // built-in references above were added to a set on the class. The record has to gather both.
  for (const char* name : {"Mutagenist", "Venomancer"}) {
    auto* subclass = store.context().insert<CustomPSubclass>();
    ASSERT_TRUE(subclass->setName(std::string(name)));
    ASSERT_TRUE(subclass->setCustomClass(stored));
    ASSERT_TRUE(subclass->setIsCustomClass(true));
  }
  // Linked to the class but left without a name. It must not stop the class from being exported,
  // and it does not appear among the four expected entries.
  auto* nameless = store.context().insert<CustomPSubclass>();
  ASSERT_TRUE(nameless->setCustomClass(stored));

  const auto record = DnDImportCustomClass::fromStored(*stored, DnDImportCustomClass::Parts::complete);
  ASSERT_TRUE(record);
  std::vector<std::tuple<bool, std::string, std::optional<std::string>, bool>> seen;
  for (const DnDImportSubclass& subclass : record->subclasses)
    seen.emplace_back(subclass.isCustom, subclass.name, subclass.importClassName,
                      subclass.customSubclass != nullptr);
  const std::vector<std::tuple<bool, std::string, std::optional<std::string>, bool>> expected{
      {true, "Mutagenist", "Alchemist", true},
      {true, "Venomancer", "Alchemist", true},
      {false, "College of Lore", "Alchemist", false},
      {false, "Way of the Open Hand", "Alchemist", false},
  };
  EXPECT_EQ(seen, expected);
  // A subclass carries its parent by name only. Embedding the parent would put the class inside
  // its own subclass list.
  for (const DnDImportSubclass& subclass : record->subclasses)
    EXPECT_FALSE(subclass.importClass);

  // The reduced form leaves the subclass list empty and both spell lists absent, even though the
  // stored class has subclasses.
  const auto reduced = DnDImportCustomClass::fromStored(*stored, DnDImportCustomClass::Parts::reduced);
  ASSERT_TRUE(reduced);
  EXPECT_TRUE(reduced->subclasses.empty());
  EXPECT_FALSE(reduced->customSpellList);
  EXPECT_FALSE(reduced->customSpellCasterClasses);
}

TEST(DnDImportCustomClass, AClassListsItsOwnSpellsOrItsHomeMadeCasterClassesReduced) {
  ScopedStore store;
  // This class keeps the fixture's name, so the caster entry checked at the end of the test is
  // called Alchemist.
  CustomPClass* witch = storedClassOf(alchemist());
  ASSERT_NE(witch, nullptr);
  ClassValues values = alchemist();
  values.name = "Artificer";
  CustomPClass* artificer = storedClassOf(values);
  ASSERT_NE(artificer, nullptr);
  auto* homeMadeSpell = store.context().insert<CustomPSpell>();
  ASSERT_TRUE(homeMadeSpell->setName(std::string("Ember Lance")));
  // The class gets a home-made spell, a built-in one and a caster class all at once. What the
  // record contains then depends only on the flag and the requested parts, not on which links
  // exist.
  EXPECT_TRUE(artificer->addToSpells(homeMadeSpell).ok());
  auto* reference = store.context().insert<QuorinObject>();
  ASSERT_TRUE(reference->setName(std::string("Acid Arrow")));
  EXPECT_TRUE(artificer->addToStdSpells(reference).ok());
  EXPECT_TRUE(artificer->addToCustomSpellcastingClasses(witch).ok());

  ASSERT_TRUE(artificer->setHasCustomSpellList(true));
  auto record = DnDImportCustomClass::fromStored(*artificer, DnDImportCustomClass::Parts::complete);
  ASSERT_TRUE(record && record->customSpellList);
  EXPECT_FALSE(record->customSpellCasterClasses);
  // The home-made spell comes first and is carried whole; the built-in one follows by name,
  // although Acid Arrow sorts before Ember Lance.
  ASSERT_EQ(record->customSpellList->size(), 2u);
  EXPECT_TRUE((*record->customSpellList)[0].carriesCustomSpell());
  EXPECT_EQ((*record->customSpellList)[1].name, "Acid Arrow");
  for (const DnDImportSpell& spell : *record->customSpellList)
    EXPECT_EQ(spell.isPrepared, false);
  // An update that carries its own list keeps nothing of the stored one.
  const auto withoutOwn =
      DnDImportCustomClass::fromStored(*artificer, DnDImportCustomClass::Parts::withoutOwnSpells);
  ASSERT_TRUE(withoutOwn);
  // With the flag on and the own spells left out, neither list is written: the caster classes do
  // not step in for the missing spells. Subclasses are unaffected.
  EXPECT_FALSE(withoutOwn->customSpellList || withoutOwn->customSpellCasterClasses);
  EXPECT_EQ(withoutOwn->subclasses, record->subclasses);

  // With the flag off, leaving out the own spells makes no difference, and both forms carry the
  // caster classes. The checks after the loop look at the record from its last pass.
  ASSERT_TRUE(artificer->setHasCustomSpellList(false));
  for (const auto parts :
       {DnDImportCustomClass::Parts::complete, DnDImportCustomClass::Parts::withoutOwnSpells}) {
    record = DnDImportCustomClass::fromStored(*artificer, parts);
    ASSERT_TRUE(record && record->customSpellCasterClasses);
    EXPECT_FALSE(record->customSpellList);
  }
  ASSERT_EQ(record->customSpellCasterClasses->size(), 1u);
  const DnDImportCustomClass& caster = record->customSpellCasterClasses->front();
  EXPECT_EQ(caster.name, "Alchemist");
  // The entry is in reduced form. If it were complete, two classes naming each other as casters
  // would nest without end.
  EXPECT_TRUE(caster.subclasses.empty());
  EXPECT_EQ(caster.newFeatures, std::vector<DnDImportFeat>{});             // written, empty
  EXPECT_FALSE(caster.customSpellList || caster.customSpellCasterClasses); // nesting ends here
}

// Stands in for the importer: gives what it "imported", in order.
struct FakeClassImport {
  UVLClass::List imported;
  // One entry for each call, holding the whole batch passed in. Its size therefore tells whether
  // the importer ran once, repeatedly or not at all.
  std::vector<std::vector<DnDImportClass>> calls;

  // The returned function captures this, so the fake has to outlive it. It answers with the
  // prepared list whatever it is given, which lets a case act out a failed or doubled import.
  ClassListImport callable() {
    return [this](const std::vector<DnDImportClass>& classes) {
      calls.push_back(classes);
      return imported;
    };
  }
};

TEST(DnDImportCustomClass, CasterClassesAreImportedOnceAndJoinedByName) {
  ScopedStore store;
  auto* storedWitch = store.context().insert<CustomPClass>();
  ASSERT_TRUE(storedWitch->setName(std::string("Witch")));
  const auto witch = std::make_shared<UVLClass>(UVLClass{true, std::nullopt, storedWitch, {}});
  const auto wizard = std::make_shared<UVLClass>(UVLClass{false, DnDClasses::wizard, nullptr, {}});
  auto* storedWizard = store.context().insert<CustomPClass>();
  // The spaces and capitals are deliberate: this class must still count as the same one as the
  // built-in Wizard, so names have to be compared trimmed and without regard to case.
  ASSERT_TRUE(storedWizard->setName(std::string(" WIZARD\n")));
  const auto homeMadeWizard = std::make_shared<UVLClass>(UVLClass{true, std::nullopt, storedWizard, {}});

  struct Case {
    const char* what;
    std::optional<std::vector<DnDImportCustomClass>> casters;
    UVLClass::List imported;
    // True for cases in which the importer must not be called and the self caster message must be
    // logged instead.
    bool inline_;
    Names expected;
    DnDImportSpellCasterClasses flags{};
  };
  // Wizard before Witch is not alphabetical, so that case shows the importer's order is kept. With
  // wizard and cleric flagged and Witch imported, the result is Wizard, Cleric, Witch. With wizard
  // flagged and " WIZARD\n" imported, only the flagged Wizard remains.
  const std::vector<Case> cases{
      {"no caster list", std::nullopt, {}, true, {}},
      {"an empty caster list", std::vector<DnDImportCustomClass>{}, {}, true, {}},
      {"imported classes, a failed one missing",
       std::vector{casterRecord("Witch"), casterRecord("Lost")},
       {witch},
       false,
       {"Witch"}},
      {"a class imported twice counts once",
       std::vector{casterRecord("Witch")},
       {witch, witch},
       false,
       {"Witch"}},
      {"imported classes keep their order",
       std::vector{casterRecord("Witch")},
       {wizard, witch},
       false,
       {"Wizard", "Witch"}},
      {"flagged built-in classes first, then home-made ones",
       std::vector{casterRecord("Witch")},
       {witch},
       false,
       {"Wizard", "Cleric", "Witch"},
       DnDImportSpellCasterClasses{.wizard = true, .cleric = true}},
      {"a home-made class named like a flagged one counts once",
       std::vector{casterRecord(" WIZARD\n")},
       {homeMadeWizard},
       false,
       {"Wizard"},
       DnDImportSpellCasterClasses{.wizard = true}},
      {"every flag false", std::nullopt, {}, true, {}, DnDImportSpellCasterClasses::fromClasses({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DnDImportCustomClass record = casterRecord("Alchemist");
    record.spellTable = DnDImportSpellTable{.casterLists = c.flags};
    record.customSpellCasterClasses = c.casters;
    FakeClassImport importer{c.imported, {}};
    platform::foundation::LogCapture log;
    EXPECT_EQ(namesOf(record.importCasterClasses(importer.callable())), c.expected);
    EXPECT_EQ(log.contains("Alchemist self caster"), c.inline_);
    // Some of these cases have no caster list, so the loop moves on before the checks below
    // dereference it.
    if (c.inline_) {
      EXPECT_TRUE(importer.calls.empty());
      continue;
    }
    // The whole list goes over in a single call, in order, each record wrapped as a class entry.
    // Flagged built-in classes are not sent: the batch is exactly as long as the caster list.
    ASSERT_EQ(importer.calls.size(), 1u);
    ASSERT_EQ(importer.calls.front().size(), c.casters->size());
    for (std::size_t index = 0; index < c.casters->size(); ++index)
      EXPECT_EQ(importer.calls.front()[index], DnDImportClass::wrapping((*c.casters)[index]));
    const DnDImportClass& first = importer.calls.front().front();
    EXPECT_TRUE(first.carriesCustomClass());
    // A wrapped caster is only a carrier for its record, so it claims no level and is not a base
    // class.
    EXPECT_EQ(first.level, 0);
    EXPECT_FALSE(first.isBase);
    EXPECT_FALSE(first.usingOptionalRules);
  }
}

/// The fourteen required keys and nothing else.
constexpr const char* plainClass =
    R"({"name": "Alchemist", "classDescription": "", "hitDice": 8, "statIncreases": [4, 8], "freeSkills": {},
  "numSelectionSkills": 2, "selectionSkills": {"arcana": true}, "savingThrows": {"intelligence": true},
  "armorProficiencies": {"light": true, "heavy": false, "medium": false, "shield": false},
  "startingEquipment": "", "subclasses": [], "subclassUnlockLevel": 3, "colorIndex": 1, "iconIndex": 2,
  "unknownKey": null})";

// Starts from the decoded plain text, which supplies the required keys, and then fills the
// optional ones. A new optional field should be set here too, or the round trip will not exercise
// it.
DnDImportCustomClass fullClass() {
  auto record = record::decodeFile<DnDImportCustomClass>(plainClass);
  EXPECT_TRUE(record.ok());
  DnDImportCustomClass full = std::move(*record);
  DnDImportCustomSubclass subclass{.name = "Mutagenist",
                                   .subclassDescription = "Drinks.",
                                   .className = "Alchemist",
                                   .customSpellcastingClasses = std::nullopt};
  full.subclasses = {DnDImportSubclass::wrapping(subclass),
                     DnDImportSubclass{false, nullptr, "School of Evocation", nullptr, "Alchemist"}};
  full.spellTable = DnDImportSpellTable{.castingAbility = DnDImportStats{.intelligence = true}};
  full.newFeatures = std::vector{DnDImportFeat{false, "Spellcasting", nullptr}};
  full.source = DnDImportSource{.page = 7, .customName = "Ashen Codex"};
  full.newLanguages = std::vector{
      DnDImportLanguage{false, "Elvish", std::nullopt},
      DnDImportLanguage{true, "Brine",
                        DnDImportCustomLanguage{"Brine", "Spoken at sea.", std::nullopt, false, "Sea"}}};
  full.startingGoldRoll = std::make_shared<quorin::VLDice>(4, 6, std::nullopt);
  full.startingGoldMultiplier = 10;
  full.startingGold = 40;
  full.isRollingStartingGold = true;
  full.primaryStats = DnDImportStats{.intelligence = true};
  // Present but with no ability chosen, which the round trip must keep distinct from an absent
  // value.
  full.secondaryStats = DnDImportStats{};
  full.hasCustomSpellList = false;
  // Both lists are filled, although fromStored writes at most one of them in the tests above. The
  // file format has to carry either, so one record covers both.
  full.customSpellList = std::vector{DnDImportSpell{false, "Fireball", nullptr, false, std::nullopt}};
  full.customSpellCasterClasses = std::vector{casterRecord("Witch")};
  full.toolProficiencies = "Alchemist's supplies";
  full.weaponProficiencies =
      DnDImportEffectsObject{.type = "weapon",
                             .b3 = true,
                             .equipment = std::vector{DnDImportEffectsConnector{"Whip", "equipment", false}}};
  full.isStandard = false;
  full.tags = "Craft#####Homebrew";
  return full;
}

TEST(DnDImportCustomClass, FreeSkillsLanguagesAndWeaponsOfAnImportedClassAreStoredAndWrittenAgain) {
  ScopedStore store;
  DnDImportCustomClass record = casterRecord("Alchemist");
  record.freeSkills = DnDImportSkills{.history = true, .medicine = true};
  record.newLanguages =
      std::vector{DnDImportLanguage{false, "Elvish", std::nullopt},
                  DnDImportLanguage{
                      true, "Brine",
                      DnDImportCustomLanguage{"Brine", "Spoken at sea.", std::nullopt, false, std::nullopt}},
                  DnDImportLanguage{false, "No such tongue", std::nullopt}};
  record.weaponProficiencies = DnDImportEffectsObject{
      .type = "weapon",
      .b3 = true,
      .equipment = std::vector{DnDImportEffectsConnector{" whip ", "equipment", false},
                               DnDImportEffectsConnector{"No such blade", "equipment", false}}};
  ClassValues values = record.toClassValues();
  // Languages are converted by a separate step that can fail, and have to be moved into the values
  // before the class is written.
  auto languages = importLanguages(record.newLanguages);
  ASSERT_TRUE(languages.ok()) << languages.error().message;
  values.languages = std::move(*languages);
  ASSERT_TRUE(mastermind(nullptr, values));
  store.reopen();

  // The class is looked up again after the reopen instead of through an earlier pointer. The
  // reduced form is enough, since it still carries skills, languages and weapons.
  const auto back = DnDImportCustomClass::fromStored(*storedRecords<CustomPClass>().at(0),
                                                     DnDImportCustomClass::Parts::reduced);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->freeSkills.toSkills(), (std::vector<DnDSkills>{DnDSkills::history, DnDSkills::medicine}));
  ASSERT_TRUE(back->newLanguages);
  Names languageNames;
  for (const DnDImportLanguage& language : *back->newLanguages)
    languageNames.push_back(language.language + (language.customLanguage ? " (home-made)" : ""));
  // Elvish was given first, yet Brine comes back first: the order of the imported list is not
  // preserved.
  EXPECT_EQ(languageNames, (Names{"Brine (home-made)", "Elvish"})) << "an unknown built-in name is dropped";
  ASSERT_TRUE(back->weaponProficiencies);
  EXPECT_EQ(back->weaponProficiencies->b3, true);
  // This flag was never set in the imported record, yet it comes back as an explicit false.
  EXPECT_EQ(back->weaponProficiencies->b1, false);
  ASSERT_TRUE(back->weaponProficiencies->equipment);
  ASSERT_EQ(back->weaponProficiencies->equipment->size(), 1u) << "a weapon not found here is dropped";
  // The input was " whip " in lower case with spaces. The name written back is the catalogue's own
  // spelling.
  EXPECT_EQ(back->weaponProficiencies->equipment->at(0).name, "Whip");
}

TEST(DnDImportCustomClass, EveryFieldSurvivesTheFile) {
  const DnDImportCustomClass full = fullClass();
  expectRoundTrip(full);
  expectRoundTrip(DnDImportClass::wrapping(full));
  expectRoundTrip(DnDImportClass{false, "Wizard", nullptr, 3, true, false});
  // Both wrappers have the same name, so only the wrapped records tell them apart. The round trips
  // above need the opposite: decoding creates a new object, which must still compare equal by
  // content.
  EXPECT_NE(DnDImportClass::wrapping(full), DnDImportClass::wrapping(casterRecord("Alchemist")));
}

TEST(DnDImportCustomClass, AClassFileWithoutTheOptionalKeysReadsTheirDefaults) {
  // The text also holds an unknown key with a null value, and decoding must pass over it.
  const auto record = record::decodeFile<DnDImportCustomClass>(plainClass);
  ASSERT_TRUE(record.ok()) << record.error().message;
  EXPECT_FALSE(record->spellTable);
  EXPECT_FALSE(record->startingGoldRoll);
  const ClassValues values = record->toClassValues();
  EXPECT_FALSE(values.rollsStartingGold);
  EXPECT_EQ((Numbers{values.startingGold, values.startingGoldMultiplier, values.startingGoldDiceCount,
                     values.startingGoldDiceType}),
            (Numbers{0, 0, 0, 0}));
  EXPECT_FALSE(values.spellcasting.isSpellCaster);
  // A skill missing from the object counts as not chosen, so one key gives one skill. The armour
  // flags are stricter: leaving one out refuses the file, as the next test shows.
  EXPECT_EQ(values.skills, std::vector<DnDSkills>{DnDSkills::arcana});
  EXPECT_EQ(values.savingThrows, std::vector<DnDStats>{DnDStats::intelligence});
  EXPECT_TRUE(values.primaryAbilities.empty());
  EXPECT_EQ(values.armorProficiencies, std::vector<DnDArmorType>{DnDArmorType::light});
}

TEST(DnDImportCustomClass, BadFilesAreRefusedAtTheirFirstFailingKey) {
  struct Case {
    const char* replace;
    const char* with;
    const char* failingKey;
  };
  // Failing keys are given as paths, with dots between objects and indexes counted from zero: in
  // [4, "8"] the second element is at fault, hence statIncreases[1]. Optional keys are spliced in
  // after iconIndex; once present, their contents are checked as strictly as required ones.
  const Case cases[] = {
      {R"(, "iconIndex": 2)", "", "iconIndex"},
      {R"("hitDice": 8)", R"("hitDice": "8")", "hitDice"},
      {R"("hitDice": 8)", R"("hitDice": 1e20)", "hitDice"},
      {R"([4, 8])", R"([4, "8"])", "statIncreases[1]"},
      {R"("freeSkills": {})", R"("freeSkills": {"arcana": 1})", "freeSkills.arcana"},
      {R"("light": true, )", "", "armorProficiencies.light"},
      {R"("subclasses": [])", R"("subclasses": [{"name": "Mutagenist"}])", "subclasses[0].isCustom"},
      {R"("subclasses": [])",
       R"("subclasses": [{"isCustom": true, "name": "M", "customSubclass": {"name": "M"}}])",
       "subclasses[0].customSubclass.subclassDescription"},
      {R"("iconIndex": 2)", R"("iconIndex": 2, "spellTable": {"isPreparedCaster": true})",
       "spellTable.isHalfCaster"},
      {R"("iconIndex": 2)", R"("iconIndex": 2, "startingGoldRoll": {"num": 4})", "startingGoldRoll.type"},
      {R"("iconIndex": 2)", R"("iconIndex": 2, "newFeatures": [{"isCustom": false}])", "newFeatures[0].name"},
      {R"("iconIndex": 2)", R"("iconIndex": 2, "customSpellCasterClasses": [{"name": "Witch"}])",
       "customSpellCasterClasses[0].classDescription"},
      {R"("iconIndex": 2)", R"("iconIndex": 2, "customSpellList": [{"isCustom": "no", "name": "X"}])",
       "customSpellList[0].isCustom"},
      {R"("iconIndex": 2)", R"("iconIndex": 2, "newLanguages": ["Elvish"])", "newLanguages[0]"},
      {R"("iconIndex": 2)",
       R"("iconIndex": 2, "newLanguages": [{"isCustom": true, "language": "B", "customLanguage": {"name": "B"}}])",
       "newLanguages[0].customLanguage.additionalInformation"},
      {R"("iconIndex": 2)", R"("iconIndex": 2, "weaponProficiencies": {"b1": "yes"})",
       "weaponProficiencies.b1"},
      {R"("iconIndex": 2)", R"("iconIndex": 2, "primaryStats": {"wisdom": "true"})", "primaryStats.wisdom"},
  };
  for (const Case& c : cases) {
    std::string text = plainClass;
    // The text to replace must occur in plainClass exactly, spaces included. If it did not, find
    // would return npos and replace would throw std::out_of_range.
    text.replace(text.find(c.replace), std::string(c.replace).size(), c.with);
    expectRefused<DnDImportCustomClass>(text, c.failingKey);
  }
  expectRefused<DnDImportClass>(R"({"isCustom": true, "name": "A", "customClass": {"name": "A"}, "level": 1,
    "isBase": true})",
                                "customClass.classDescription");
  expectRefused<DnDImportClass>(R"({"isCustom": false, "name": "Wizard", "isBase": true})", "level");
}

TEST(DnDImportCustomClass, NumbersTheStoreCannotHoldRefuseTheClassAndStoreNothing) {
  struct Case {
    // The name as it appears in the error message, which can differ from the record's own:
    // subclassUnlockLevel is reported as subclassUnlock, and the dice count as startingGoldNum.
    const char* field;
    void (*change)(DnDImportCustomClass&);
  };
  // The values lie outside the signed 16-bit range of -32768 to 32767. The gold case sits right at
  // the edge, with 32768 one too many, while 1 << 20 is 1048576.
  const Case cases[] = {
      {"hitDice", [](DnDImportCustomClass& c) { c.hitDice = 1 << 20; }},
      {"subclassUnlock", [](DnDImportCustomClass& c) { c.subclassUnlockLevel = 40000; }},
      {"colorIndex", [](DnDImportCustomClass& c) { c.colorIndex = -40000; }},
      {"startingGoldNum",
       [](DnDImportCustomClass& c) { c.startingGoldRoll = std::make_shared<quorin::VLDice>(1 << 20, 4); }},
      {"startingGold", [](DnDImportCustomClass& c) { c.startingGold = 32768; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // A new store for each case, so the emptiness check at the end speaks for this write alone.
    ScopedStore store;
    DnDImportCustomClass record = casterRecord("Overflow");
    c.change(record);
    const auto written = mastermind(nullptr, record.toClassValues());
    ASSERT_FALSE(written.ok());
    // The quotes are part of the search. Without them, a message about startingGoldNum would also
    // satisfy the startingGold case.
    EXPECT_NE(written.error().message.find(std::string("\"") + c.field + "\""), std::string::npos)
        << written.error().message;
    EXPECT_TRUE(storedRecords<CustomPClass>().empty());
  }
}

} // namespace
