#include "app/content-file/records/dnd_import_custom_class.h"

#include "app/content-file/records/dnd_import_custom_subclass.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/writers/testing/stored_records.h"
#include "platform/foundation/log.h"
#include "platform/ui/main_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using quorin::DnDLevels;
using velmora::testing::ScopedStore;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;
using Numbers = std::vector<std::int64_t>;

Names namesOf(const UVLClass::List& classes) {
  Names names;
  for (const auto& uvlClass : classes)
    names.push_back(uvlClass->name());
  return names;
}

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
  values.numberOfSkillProficiencies = 2;
  values.startingEquipment = {"A flask", "Gloves"};
  values.subclassLevel = 3;
  values.tagNames = Names{"Craft", "Homebrew"};
  return values;
}

CustomPClass* storedClass(const ClassValues& values) {
  auto written = mastermind(nullptr, values);
  EXPECT_TRUE(written.ok());
  return written ? *written : nullptr;
}

DnDImportCustomClass casterRecord(const std::string& name) {
  DnDImportCustomClass record;
  record.name = name;
  return record;
}

TEST(DnDImportCustomClass, StoredAbilityScoreLevelsAreReadWholeOrNotAtAll) {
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
  CustomPClass* original = storedClass(alchemist());
  ASSERT_NE(original, nullptr);
  const auto record = DnDImportCustomClass::fromStored(*original, DnDImportCustomClass::Parts::complete);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->statIncreases, (Numbers{4, 8, 19}));
  EXPECT_EQ(record->startingEquipment, "A flask##Gloves");
  EXPECT_EQ(record->tags, "Craft#####Homebrew");
  EXPECT_EQ(record->isStandard, false);
  EXPECT_EQ(record->hasCustomSpellList, false);
  EXPECT_EQ(record->customSpellCasterClasses, std::vector<DnDImportCustomClass>{}); // written, empty
  EXPECT_FALSE(record->customSpellList);

  CustomPClass* imported = storedClass(record->toClassValues());
  ASSERT_NE(imported, nullptr);
  EXPECT_EQ(DnDImportCustomClass::fromStored(*imported, DnDImportCustomClass::Parts::complete), record);
  EXPECT_EQ(imported->tags(), "Craft#####Homebrew"); // the tags are read back, not dropped
}

TEST(DnDImportCustomClass, ReadingSkipsLevelsOutsideOneToTwentyAndDefaultsTheGold) {
  DnDImportCustomClass record = casterRecord("Alchemist");
  record.statIncreases = {0, 4, 8, 25, 20};
  record.startingEquipment = "";
  const ClassValues values = record.toClassValues();
  EXPECT_EQ(values.abilityScoreImprovementLevels,
            (std::vector<DnDLevels>{DnDLevels::four, DnDLevels::eight, DnDLevels::twenty}));
  EXPECT_FALSE(values.rollsStartingGold);
  EXPECT_EQ((Numbers{values.startingGold, values.startingGoldMultiplier, values.startingGoldDiceCount,
                     values.startingGoldDiceType}),
            (Numbers{0, 0, 0, 0}));
  EXPECT_EQ(values.startingEquipment, Names{});
  EXPECT_EQ(values.toolProficiencies, "");
  EXPECT_EQ(values.tagNames, std::nullopt);
}

TEST(DnDImportCustomClass, AClassWithoutANameGivesNoRecord) {
  ScopedStore store;
  platform::foundation::LogCapture log;
  auto* nameless = store.context().insert<CustomPClass>();
  EXPECT_FALSE(DnDImportCustomClass::fromStored(*nameless, DnDImportCustomClass::Parts::complete));
  EXPECT_TRUE(log.contains("failed class name check"));
}

TEST(DnDImportCustomClass, SubclassesListHomeMadeOnesFirstThenBuiltInOnesByName) {
  ScopedStore store;
  CustomPClass* stored = storedClass(alchemist());
  ASSERT_NE(stored, nullptr);
  for (const char* name : {"Way of the Open Hand", "College of Lore"}) {
    auto* reference = store.context().insert<QuorinObject>();
    ASSERT_TRUE(reference->setName(std::string(name)));
    ASSERT_TRUE(reference->setType(std::string("subclass")));
    stored->addToStdSubclasses(reference);
  }
  for (const char* name : {"Mutagenist", "Venomancer"}) {
    auto* subclass = store.context().insert<CustomPSubclass>();
    ASSERT_TRUE(subclass->setName(std::string(name)));
    ASSERT_TRUE(subclass->setCustomClass(stored));
    ASSERT_TRUE(subclass->setIsCustomClass(true));
  }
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
  for (const DnDImportSubclass& subclass : record->subclasses)
    EXPECT_FALSE(subclass.importClass);

  const auto reduced = DnDImportCustomClass::fromStored(*stored, DnDImportCustomClass::Parts::reduced);
  ASSERT_TRUE(reduced);
  EXPECT_TRUE(reduced->subclasses.empty());
  EXPECT_FALSE(reduced->customSpellList);
  EXPECT_FALSE(reduced->customSpellCasterClasses);
}

TEST(DnDImportCustomClass, AClassListsItsOwnSpellsOrItsHomeMadeCasterClassesReduced) {
  ScopedStore store;
  CustomPClass* witch = storedClass(alchemist());
  ASSERT_NE(witch, nullptr);
  ClassValues values = alchemist();
  values.name = "Artificer";
  CustomPClass* artificer = storedClass(values);
  ASSERT_NE(artificer, nullptr);
  auto* homeMadeSpell = store.context().insert<CustomPSpell>();
  ASSERT_TRUE(homeMadeSpell->setName(std::string("Ember Lance")));
  artificer->addToSpells(homeMadeSpell);
  auto* reference = store.context().insert<QuorinObject>();
  ASSERT_TRUE(reference->setName(std::string("Acid Arrow")));
  artificer->addToStdSpells(reference);
  artificer->addToCustomSpellcastingClasses(witch);

  ASSERT_TRUE(artificer->setHasCustomSpellList(true));
  auto record = DnDImportCustomClass::fromStored(*artificer, DnDImportCustomClass::Parts::complete);
  ASSERT_TRUE(record && record->customSpellList);
  EXPECT_FALSE(record->customSpellCasterClasses);
  ASSERT_EQ(record->customSpellList->size(), 2u);
  EXPECT_TRUE((*record->customSpellList)[0].carriesCustomSpell());
  EXPECT_EQ((*record->customSpellList)[1].name, "Acid Arrow");
  for (const DnDImportSpell& spell : *record->customSpellList)
    EXPECT_EQ(spell.isPrepared, false);

  ASSERT_TRUE(artificer->setHasCustomSpellList(false));
  record = DnDImportCustomClass::fromStored(*artificer, DnDImportCustomClass::Parts::complete);
  ASSERT_TRUE(record && record->customSpellCasterClasses);
  EXPECT_FALSE(record->customSpellList);
  ASSERT_EQ(record->customSpellCasterClasses->size(), 1u);
  const DnDImportCustomClass& caster = record->customSpellCasterClasses->front();
  EXPECT_EQ(caster.name, "Alchemist");
  EXPECT_TRUE(caster.subclasses.empty());
  EXPECT_FALSE(caster.customSpellList || caster.customSpellCasterClasses); // nesting ends here
}

// Stands in for the importer: delivers on a later turn what it "imported", in order.
struct FakeClassImport {
  UVLClass::List imported;
  int reports = 1;
  std::vector<std::vector<DnDImportClass>> calls;

  ClassListImport callable() {
    return [this](const std::vector<DnDImportClass>& classes, CasterClassesCompletion completion) {
      calls.push_back(classes);
      for (int report = 0; report < reports; ++report)
        platform::ui::MainQueue::main().async([list = imported, completion] { completion(list); });
    };
  }
};

TEST(DnDImportCustomClass, CasterClassesAreImportedOnceAndJoinedByName) {
  ScopedStore store;
  auto* storedWitch = store.context().insert<CustomPClass>();
  ASSERT_TRUE(storedWitch->setName(std::string("Witch")));
  const auto witch = std::make_shared<UVLClass>(UVLClass{true, std::nullopt, storedWitch, {}});
  const auto wizard = std::make_shared<UVLClass>(UVLClass{false, DnDClasses::wizard, nullptr, {}});

  struct Case {
    const char* what;
    std::optional<std::vector<DnDImportCustomClass>> casters;
    UVLClass::List imported;
    int reports;
    bool inline_;
    Names expected;
  };
  const std::vector<Case> cases{
      {"no caster list", std::nullopt, {}, 1, true, {}},
      {"an empty caster list", std::vector<DnDImportCustomClass>{}, {}, 1, true, {}},
      {"imported classes, a failed one missing",
       std::vector{casterRecord("Witch"), casterRecord("Lost")},
       {witch},
       1,
       false,
       {"Witch"}},
      {"a class imported twice counts once",
       std::vector{casterRecord("Witch")},
       {witch, witch},
       1,
       false,
       {"Witch"}},
      {"an import reporting twice delivers once",
       std::vector{casterRecord("Witch")},
       {wizard, witch},
       2,
       false,
       {"Wizard", "Witch"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DnDImportCustomClass record = casterRecord("Alchemist");
    record.customSpellCasterClasses = c.casters;
    FakeClassImport importer{c.imported, c.reports, {}};
    platform::foundation::LogCapture log;
    std::vector<Names> delivered;
    record.importCasterClasses(importer.callable(),
                               [&](const UVLClass::List& list) { delivered.push_back(namesOf(list)); });
    EXPECT_EQ(delivered.size(), c.inline_ ? 1u : 0u);
    EXPECT_EQ(log.contains("Alchemist self caster"), c.inline_);
    platform::ui::MainQueue::main().runUntilIdle();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered.front(), c.expected);
    if (c.inline_) {
      EXPECT_TRUE(importer.calls.empty());
      continue;
    }
    ASSERT_EQ(importer.calls.size(), 1u);
    ASSERT_EQ(importer.calls.front().size(), c.casters->size());
    for (std::size_t index = 0; index < c.casters->size(); ++index)
      EXPECT_EQ(importer.calls.front()[index], DnDImportClass::wrapping((*c.casters)[index]));
    const DnDImportClass& first = importer.calls.front().front();
    EXPECT_TRUE(first.carriesCustomClass());
    EXPECT_EQ(first.level, 0);
    EXPECT_FALSE(first.isBase);
    EXPECT_FALSE(first.usingOptionalRules);
  }
}

} // namespace
