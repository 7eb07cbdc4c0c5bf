/*
 * Checks the record of a home-made subclass on its way out of the store, back into it, and through
 * a file. Subclasses are written with the subclass writer, read with `fromStored`, and in the
 * first test written again from `toSubclassValues` to compare both records. Later tests build
 * records by hand to look at wrapping into a reference, at collecting caster classes through a
 * callback, and at decoding. Only the tests that store something open a `ScopedStore`.
 */
#include "app/content-file/records/dnd_import_custom_subclass.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/content-file/records/dnd_import_subclass.h"
#include "app/store/testing/scoped_store.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using quorin::DnDSpells;
using quorin::DnDStats;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;
using velmora::testing::ScopedStore;
using Names = std::vector<std::string>;

// Values with a name, a description and one tag. Passing no parent is allowed and gives the
// subclass without a class that the refusal test needs.
SubclassValues mutagenist(std::optional<UVLClass> parent) {
  SubclassValues values;
  values.name = "Mutagenist";
  values.description = "Drinks what it brews.";
  values.parentClass = std::move(parent);
  values.tagNames = Names{"Craft"};
  return values;
}

// A refused write is reported as a failure and returns null without ending the test.
CustomPSubclass* storedSubclassOf(const SubclassValues& values) {
  auto written = mastermind(nullptr, values);
  EXPECT_TRUE(written.ok());
  return written ? *written : nullptr;
}

TEST(DnDImportCustomSubclass, AStoredSubclassComesBackUnchangedThroughItsRecord) {
  ScopedStore store;
  const UVLClass wizard{false, DnDClasses::wizard, nullptr, {}};
  const quorin::VLSource source(std::nullopt, 3, "Ashen Codex", std::nullopt);
  SubclassValues originalValues = mutagenist(wizard);
  // The values keep a plain pointer, so the source must stay alive until the subclass has been
  // written.
  originalValues.source = &source;
  originalValues.spellcasting.isSpellCaster = true;
  originalValues.spellcasting.spellTable = std::make_shared<quorin::VLSpellTable>();
  originalValues.spellcasting.spellTable->castingAbility = DnDStats::wisdom;
  originalValues.spellcasting.spellTable->isThirdCaster = true;
  // Sets two cantrips for level 3; the record shows them as `three.cantrips`. A single level is
  // enough to reveal a row that was shifted or lost.
  originalValues.spellcasting.spellTable->setCantrips(3, 2);
  CustomPSubclass* original = storedSubclassOf(originalValues);
  ASSERT_NE(original, nullptr);
  const auto record = DnDImportCustomSubclass::fromStored(*original);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->className, "Wizard");
  ASSERT_TRUE(record->spellTable);
  EXPECT_EQ(record->spellTable->castingAbility, DnDImportStats{.wisdom = true});
  EXPECT_EQ(record->spellTable->three.cantrips, 2);
  ASSERT_TRUE(record->source);
  EXPECT_EQ(record->source->page, 3);
  EXPECT_EQ(record->hasCustomSpellList, false);
  EXPECT_FALSE(record->customSpellList);
  EXPECT_FALSE(record->customSpellcastingClasses); // no spell table
  EXPECT_FALSE(record->classObject);
  EXPECT_EQ(record->isStandard, false);
  EXPECT_EQ(record->tags, "Craft");

  // The values come back without a class and a source, because the record holds them only as a
  // name and a nested record. Both have to be set before the write, or the copy would have no
  // class and so give no record.
  SubclassValues values = record->toSubclassValues();
  EXPECT_EQ(values.tagNames, Names{"Craft"}); // the tags are read back, not dropped
  values.parentClass = wizard;                // the import finds it by the record's class name
  // Held in a local for as long as the values use its raw pointer; written inline, the source
  // would be gone before the write.
  const auto importedSource = record->source->toSource();
  values.source = importedSource.get();
  EXPECT_TRUE(values.spellcasting.isSpellCaster);
  CustomPSubclass* imported = storedSubclassOf(values);
  ASSERT_NE(imported, nullptr);
  // Both sides are optionals, so this also requires that the copy gave a record at all.
  EXPECT_EQ(DnDImportCustomSubclass::fromStored(*imported), record);
}

TEST(DnDImportCustomSubclass, ASubclassWithoutNameOrClassGivesNoRecord) {
  ScopedStore store;
  platform::foundation::LogCapture log;
  // The writer accepts a subclass without a class. The refusal tested here happens on export,
  // where a record could not say which class the subclass belongs to.
  CustomPSubclass* orphan = storedSubclassOf(mutagenist(std::nullopt));
  ASSERT_NE(orphan, nullptr);
  EXPECT_FALSE(DnDImportCustomSubclass::fromStored(*orphan));
  // The opposite half: a class is set but no name. It is inserted directly, so nothing but the
  // missing name can be the cause.
  auto* nameless = store.context().insert<CustomPSubclass>();
  ASSERT_TRUE(nameless->setStdClassName(std::string("Wizard")));
  EXPECT_FALSE(DnDImportCustomSubclass::fromStored(*nameless));
}

TEST(DnDImportCustomSubclass, ASpellcasterListsItsSpellsOrItsHomeMadeCasterClasses) {
  ScopedStore store;
  auto* witch = store.context().insert<CustomPClass>();
  ASSERT_TRUE(witch->setName(std::string("Witch")));
  SubclassValues values = mutagenist(UVLClass{false, DnDClasses::wizard, nullptr, {}});
  values.spellcasting.isSpellCaster = true;
  values.spellcasting.spellTable = std::make_shared<quorin::VLSpellTable>();
  values.spellcasting.spellTable->castingAbility = DnDStats::intelligence;
  // A home-made caster class reaches the record as a nested class record, whereas a built-in one
  // is just a flag in the spell table's caster lists.
  values.spellcasting.spellcastingClasses = {UVLClass{true, std::nullopt, witch, {}}};
  auto record = DnDImportCustomSubclass::fromStored(*storedSubclassOf(values));
  ASSERT_TRUE(record && record->customSpellcastingClasses);
  ASSERT_EQ(record->customSpellcastingClasses->size(), 1u);
  EXPECT_EQ(record->customSpellcastingClasses->front().name, "Witch");
  EXPECT_TRUE(record->customSpellcastingClasses->front().subclasses.empty());
  EXPECT_FALSE(record->customSpellList);

  // The same values are reused for a second subclass. Clearing the caster classes while keeping
  // the spell table shows that a table alone does not produce an empty
  // `customSpellcastingClasses`; the key is left out.
  values.name = "Venomancer";
  values.spellcasting.spellcastingClasses.clear();
  values.spellcasting.hasCustomSpellList = true;
  values.spellcasting.customSpellList = std::vector<UVLSpell>{UVLSpell{false, DnDSpells::fireball, nullptr}};
  record = DnDImportCustomSubclass::fromStored(*storedSubclassOf(values));
  ASSERT_TRUE(record && record->customSpellList);
  EXPECT_FALSE(record->customSpellcastingClasses); // none could be written
  ASSERT_EQ(record->customSpellList->size(), 1u);
  // The prepared mark is a written false and not absent, as the export passes false for each spell
  // in the list.
  EXPECT_EQ(record->customSpellList->front(),
            (DnDImportSpell{false, "Fireball", nullptr, false, std::nullopt}));
}

TEST(DnDImportCustomSubclass, WrappingCarriesNameClassNameAndClassObject) {
  DnDImportCustomSubclass record;
  record.name = "Mutagenist";
  record.className = "Alchemist";
  // The reference repeats the name and the class name beside the record it carries. Without a
  // class object in the record, `importClass` stays null.
  const DnDImportSubclass plain = DnDImportSubclass::wrapping(record);
  EXPECT_TRUE(plain.carriesCustomSubclass());
  EXPECT_EQ(plain.name, "Mutagenist");
  EXPECT_EQ(plain.importClassName, "Alchemist");
  EXPECT_FALSE(plain.importClass);

  record.classObject =
      std::make_shared<DnDImportClass>(DnDImportClass{false, "Wizard", nullptr, 0, false, {}});
  const DnDImportSubclass fromBatch = DnDImportSubclass::wrapping(record);
  ASSERT_TRUE(fromBatch.importClass);
  // Compared by contents, so the test does not depend on whether the reference shares the object
  // or holds another one.
  EXPECT_EQ(*fromBatch.importClass, *record.classObject);
  EXPECT_NE(fromBatch, plain);
  // Being marked as home-made is not enough: with no record inside, the reference carries no
  // custom subclass.
  EXPECT_FALSE((DnDImportSubclass{true, nullptr, "Lore", nullptr, std::nullopt}.carriesCustomSubclass()));
}

TEST(DnDImportCustomSubclass, WithoutHomeMadeCastersTheListComesAtOnce) {
  DnDImportCustomSubclass record;
  record.name = "Mutagenist";
  // Present but empty, which must act like an absent list.
  record.customSpellcastingClasses = std::vector<DnDImportCustomClass>{};
  platform::foundation::LogCapture log;
  bool imported = false;
  // The callback only notes that it was called. With no home-made class to import it must not run,
  // and the caster list is returned directly, with the log line checked below.
  const auto casters = record.importCasterClasses([&](const auto&) {
    imported = true;
    return UVLClass::List{};
  });
  EXPECT_TRUE(casters.empty());
  EXPECT_FALSE(imported);
  EXPECT_TRUE(log.contains("Mutagenist self caster"));
}

TEST(DnDImportCustomSubclass, ASpellTableFlaggingPaladinGivesThePaladinAtOnce) {
  DnDImportCustomSubclass record;
  record.name = "Oathsworn";
  // One flag set and the rest absent, so the result must be exactly Paladin. An absent flag counts
  // as not casting.
  record.spellTable = DnDImportSpellTable{.casterLists = DnDImportSpellCasterClasses{.paladin = true}};
  std::vector<std::string> delivered;
  const auto casters = record.importCasterClasses([](const auto&) {
    // `ADD_FAILURE` marks the test as failed but goes on, so the callback still has to return a
    // list.
    ADD_FAILURE() << "nothing to import";
    return UVLClass::List{};
  });
  for (const auto& caster : casters)
    delivered.push_back(caster->name());
  EXPECT_EQ(delivered, Names{"Paladin"});
}

TEST(DnDImportCustomSubclass, EveryFieldSurvivesTheFile) {
  DnDImportCustomClass witch;
  witch.name = "Witch";
  // Every field is filled, so the round trip also covers the nested class, feat, spell and source
  // records. The wrapped reference below sends the same record through the file one level deeper.
  const DnDImportCustomSubclass full{
      .name = "Mutagenist",
      .subclassDescription = "Drinks what it brews.",
      .classObject = std::make_shared<DnDImportClass>(DnDImportClass{false, "Wizard", nullptr, 0, false, {}}),
      .className = "Wizard",
      .spellTable =
          DnDImportSpellTable{.castingAbility = DnDImportStats{.intelligence = true}, .isThirdCaster = true},
      .newFeatures = std::vector{DnDImportFeat{false, "Arcane Recovery", nullptr}},
      .source = DnDImportSource{.customName = "Ashen Codex"},
      .customSpellcastingClasses = std::vector{witch},
      .hasCustomSpellList = true,
      .customSpellList = std::vector{DnDImportSpell{false, "Fireball", nullptr, false, std::nullopt}},
      .isStandard = false,
      .tags = "Craft"};
  expectRoundTrip(full);
  DnDImportSubclass reference = DnDImportSubclass::wrapping(full);
  expectRoundTrip(reference);
  expectRoundTrip(DnDImportSubclass{false, nullptr, "School of Evocation", nullptr, std::nullopt});
}

TEST(DnDImportCustomSubclass, ANameAndADescriptionMakeASubclassFile) {
  // An empty description is accepted, since the key only has to be present. The class name is kept
  // as text without checking that such a class exists, and `customSpellCasterClasses` is ignored
  // as an unknown key because its spelling differs from `customSpellcastingClasses`.
  const auto record = record::decodeFile<DnDImportCustomSubclass>(
      R"({"name": "Mutagenist", "subclassDescription": "", "className": "Nobody",
          "customSpellCasterClasses": [{"name": "the class record's key, not ours"}]})");
  ASSERT_TRUE(record.ok()) << record.error().message;
  EXPECT_FALSE(record->customSpellcastingClasses);
  EXPECT_FALSE(record->spellTable);
  EXPECT_EQ(record->className, "Nobody");

  struct Case {
    const char* json;
    const char* failingKey;
  };
  // Optional keys may be absent, but once present they must be complete: an empty `spellTable`
  // fails at its first required key, and an empty class record in the list fails at
  // `customSpellcastingClasses[0].name`.
  const Case cases[] = {
      {R"({"name": "M"})", "subclassDescription"},
      {R"({"subclassDescription": ""})", "name"},
      {R"({"name": "M", "subclassDescription": "", "classObject": {"isCustom": false, "name": "Wizard"}})",
       "classObject.level"},
      {R"({"name": "M", "subclassDescription": "", "spellTable": {}})", "spellTable.isPreparedCaster"},
      {R"({"name": "M", "subclassDescription": "", "customSpellcastingClasses": [{}]})",
       "customSpellcastingClasses[0].name"},
      {R"({"name": "M", "subclassDescription": "", "hasCustomSpellList": "yes"})", "hasCustomSpellList"},
      {R"({"name": "M", "subclassDescription": "", "customSpellList": {}})", "customSpellList"},
      {R"({"name": "M", "subclassDescription": "", "tags": ["Craft"]})", "tags"},
  };
  for (const Case& c : cases)
    expectRefused<DnDImportCustomSubclass>(c.json, c.failingKey);
  // The nested record follows the same rule as a file of its own, with the reference's key put in
  // front of the path.
  expectRefused<DnDImportSubclass>(R"({"isCustom": true, "name": "M", "customSubclass": {"name": "M"}})",
                                   "customSubclass.subclassDescription");
}

} // namespace
