#include "app/content-file/records/dnd_import_custom_subclass.h"

#include "app/content-file/records/dnd_import_subclass.h"
#include "app/store/testing/scoped_store.h"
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
using quorin::DnDSpells;
using quorin::DnDStats;
using velmora::testing::ScopedStore;
using Names = std::vector<std::string>;

SubclassValues mutagenist(std::optional<UVLClass> parent) {
  SubclassValues values;
  values.name = "Mutagenist";
  values.description = "Drinks what it brews.";
  values.parentClass = std::move(parent);
  values.tagNames = Names{"Craft"};
  return values;
}

CustomPSubclass* storedSubclass(const SubclassValues& values) {
  auto written = mastermind(nullptr, values);
  EXPECT_TRUE(written.ok());
  return written ? *written : nullptr;
}

TEST(DnDImportCustomSubclass, AStoredSubclassComesBackUnchangedThroughItsRecord) {
  ScopedStore store;
  const UVLClass wizard{false, DnDClasses::wizard, nullptr, {}};
  CustomPSubclass* original = storedSubclass(mutagenist(wizard));
  ASSERT_NE(original, nullptr);
  const auto record = DnDImportCustomSubclass::fromStored(*original);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->className, "Wizard");
  EXPECT_EQ(record->hasCustomSpellList, false);
  EXPECT_FALSE(record->customSpellList);
  EXPECT_FALSE(record->customSpellcastingClasses); // no spell table
  EXPECT_FALSE(record->classObject);
  EXPECT_EQ(record->isStandard, false);
  EXPECT_EQ(record->tags, "Craft");

  SubclassValues values = record->toSubclassValues();
  EXPECT_EQ(values.tagNames, Names{"Craft"}); // the tags are read back, not dropped
  values.parentClass = wizard;                // the import finds it by the record's class name
  CustomPSubclass* imported = storedSubclass(values);
  ASSERT_NE(imported, nullptr);
  EXPECT_EQ(DnDImportCustomSubclass::fromStored(*imported), record);
}

TEST(DnDImportCustomSubclass, ASubclassWithoutNameOrClassGivesNoRecord) {
  ScopedStore store;
  platform::foundation::LogCapture log;
  CustomPSubclass* orphan = storedSubclass(mutagenist(std::nullopt));
  ASSERT_NE(orphan, nullptr);
  EXPECT_FALSE(DnDImportCustomSubclass::fromStored(*orphan));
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
  values.spellcasting.spellcastingClasses = {UVLClass{true, std::nullopt, witch, {}}};
  auto record = DnDImportCustomSubclass::fromStored(*storedSubclass(values));
  ASSERT_TRUE(record && record->customSpellcastingClasses);
  ASSERT_EQ(record->customSpellcastingClasses->size(), 1u);
  EXPECT_EQ(record->customSpellcastingClasses->front().name, "Witch");
  EXPECT_TRUE(record->customSpellcastingClasses->front().subclasses.empty());
  EXPECT_FALSE(record->customSpellList);

  values.name = "Venomancer";
  values.spellcasting.spellcastingClasses.clear();
  values.spellcasting.hasCustomSpellList = true;
  values.spellcasting.customSpellList = std::vector<UVLSpell>{UVLSpell{false, DnDSpells::fireball, nullptr}};
  record = DnDImportCustomSubclass::fromStored(*storedSubclass(values));
  ASSERT_TRUE(record && record->customSpellList);
  EXPECT_FALSE(record->customSpellcastingClasses); // none could be written
  ASSERT_EQ(record->customSpellList->size(), 1u);
  EXPECT_EQ(record->customSpellList->front(),
            (DnDImportSpell{false, "Fireball", nullptr, false, std::nullopt}));
}

TEST(DnDImportCustomSubclass, WrappingCarriesNameClassNameAndClassObject) {
  DnDImportCustomSubclass record;
  record.name = "Mutagenist";
  record.className = "Alchemist";
  const DnDImportSubclass plain = DnDImportSubclass::wrapping(record);
  EXPECT_TRUE(plain.carriesCustomSubclass());
  EXPECT_EQ(plain.name, "Mutagenist");
  EXPECT_EQ(plain.importClassName, "Alchemist");
  EXPECT_FALSE(plain.importClass);

  record.classObject =
      std::make_shared<DnDImportClass>(DnDImportClass{false, "Wizard", nullptr, 0, false, {}});
  const DnDImportSubclass fromBatch = DnDImportSubclass::wrapping(record);
  ASSERT_TRUE(fromBatch.importClass);
  EXPECT_EQ(*fromBatch.importClass, *record.classObject);
  EXPECT_NE(fromBatch, plain);
  EXPECT_FALSE((DnDImportSubclass{true, nullptr, "Lore", nullptr, std::nullopt}.carriesCustomSubclass()));
}

TEST(DnDImportCustomSubclass, WithoutHomeMadeCastersTheListComesAtOnce) {
  DnDImportCustomSubclass record;
  record.name = "Mutagenist";
  record.customSpellcastingClasses = std::vector<DnDImportCustomClass>{};
  platform::foundation::LogCapture log;
  bool imported = false;
  std::vector<std::size_t> delivered;
  record.importCasterClasses([&](const auto&, const auto&) { imported = true; },
                             [&](const UVLClass::List& list) { delivered.push_back(list.size()); });
  EXPECT_EQ(delivered, std::vector<std::size_t>{0});
  EXPECT_FALSE(imported);
  EXPECT_TRUE(log.contains("Mutagenist self caster"));
}

} // namespace
