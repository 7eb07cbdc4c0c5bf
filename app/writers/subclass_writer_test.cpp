/*
 * Writes subclasses through mastermind into a scoped store and checks the resulting records: the
 * parent class kept by name or by link, spellcasting from classes or from a spell list, and what
 * remains when a caster becomes a non-caster. The tests start from the same values and change the
 * part they are about. The store has to be set up before those values are made, since making them
 * inserts a record.
 */
#include "app/writers/subclass_writer.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/writers/testing/writer_inputs.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using quorin::DnDSpellCastingClasses;
using quorin::DnDSpells;
using quorin::DnDStats;
using quorin::VLSpellTable;
using velmora::testing::insertNamed;
using velmora::testing::referenceNames;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

// A new table on each call, because a write changes the caster lists of the table it is given and
// tests must not see each other's.
std::shared_ptr<VLSpellTable> intelligenceTable() {
  auto table = std::make_shared<VLSpellTable>();
  table->castingAbility = DnDStats::intelligence;
  table->isThirdCaster = true;
  return table;
}

// Needs a live ScopedStore: "Witch" is inserted into the current view context.
SubclassValues spellblade() {
  SubclassValues values;
  // The outer blanks and the line break are there to be trimmed: the name is read back as
  // "Spellblade".
  values.name = " Spellblade\n";
  values.description = " Steel and sorcery. ";
  values.parentClass = UVLClass{false, DnDClasses::fighter, nullptr, {}};
  values.spellcasting.isSpellCaster = true;
  values.spellcasting.spellTable = intelligenceTable();
  // One built-in and one home-made class, so that both ways of storing a spellcasting class are
  // taken.
  values.spellcasting.spellcastingClasses = {
      UVLClass{false, DnDClasses::wizard, nullptr, {}},
      UVLClass{true, std::nullopt, insertNamed<CustomPClass>("Witch"), {}}};
  values.tagNames = Names{"Type: Subclass", "Arcane"};
  return values;
}

TEST(SubclassWriter, ABuiltInParentIsKeptByNameAndSpellcastingClassesBecomeCasterLists) {
  ScopedStore store;
  ASSERT_TRUE(mastermind(nullptr, spellblade()));
  store.reopen();

  // The record is fetched again after the reopening instead of using the pointer mastermind
  // returned.
  const auto subclasses = storedRecords<CustomPSubclass>();
  ASSERT_EQ(subclasses.size(), 1u);
  const UVLSubclass read{true, std::nullopt, subclasses[0], {}};
  EXPECT_EQ(read.name(), "Spellblade");
  EXPECT_EQ(read.parentClass()->name(), "Fighter");
  const CustomPSubclass& stored = *subclasses[0];
  EXPECT_EQ(stored.scDescription(), "Steel and sorcery.");
  EXPECT_FALSE(stored.isCustomClass());
  EXPECT_EQ(stored.customClass(), nullptr);
  EXPECT_EQ(stored.stdClassRecoveryName(), "fighter");
  ASSERT_NE(read.spellTable(), nullptr);
  // Only the wizard appears here; "Witch" has no built-in list and is kept as a link, checked
  // next.
  EXPECT_EQ(read.spellTable()->casterLists,
            std::vector<DnDSpellCastingClasses>{DnDSpellCastingClasses::wizard});
  ASSERT_EQ(stored.customSpellcastingClasses().size(), 1u);
  EXPECT_EQ(stored.customSpellcastingClasses()[0]->name(), "Witch");
  EXPECT_EQ(stored.tags(), "Arcane");
}

TEST(SubclassWriter, AHomeMadeParentIsLinkedAndACustomSpellListBecomesReferences) {
  ScopedStore store;
  CustomPClass* parent = insertNamed<CustomPClass>("Alchemist");
  auto* gone = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(gone->setName("Vanished").ok());
  SubclassValues values = spellblade();
  values.parentClass = UVLClass{true, std::nullopt, parent, {}};
  values.spellcasting.hasCustomSpellList = true;
  values.spellcasting.customSpellList = std::vector<UVLSpell>{
      UVLSpell{false, DnDSpells::melfsAcidArrow, nullptr}, UVLSpell{true, std::nullopt, gone}};
  // Deleted after the values have taken its pointer, so the write meets a spell that is gone and
  // stores "error" in place of "Vanished".
  ASSERT_TRUE(store.context().deleteObject(gone));
  CustomPSubclass* subclass = *mastermind(nullptr, values);

  EXPECT_EQ(subclass->customClass(), parent);
  EXPECT_TRUE(subclass->isCustomClass());
  EXPECT_EQ(subclass->stdClassName(), "");
  EXPECT_EQ(referenceNames("spell"), (Names{"Acid Arrow", "error"}))
      << "built-in spells by their record's name";
  // The values still name the wizard and "Witch", but with a custom spell list the spellcasting
  // classes are not read.
  EXPECT_TRUE(subclass->customSpellcastingClasses().empty());
  EXPECT_TRUE(subclass->hasCustomSpellList());
  EXPECT_TRUE(values.spellcasting.spellTable->casterLists.empty());
}

TEST(SubclassWriter, ANonCasterWrittenOverACasterLosesItsSpellcasting) {
  ScopedStore store;
  SubclassValues values = spellblade();
  values.spellcasting.customSpellList = std::vector<UVLSpell>{UVLSpell{false, DnDSpells::fireball, nullptr}};
  CustomPSubclass* subclass = *mastermind(nullptr, values);
  ASSERT_NE(subclass->spellTable(), nullptr);

  // The table and classes stay in the values, so the flag alone has to make the write drop the
  // spellcasting.
  values.spellcasting.isSpellCaster = false;
  // Must be in place before the second write, which logs the missing parent.
  platform::foundation::LogCapture log;
  values.parentClass.reset();
  // Passing the record back writes over it, so the counts below show what the second write
  // removed.
  subclass = *mastermind(subclass, values);
  EXPECT_EQ(subclass->spellTable(), nullptr);
  EXPECT_EQ(storedCount<CustomPSpellTable>(), 0u);
  EXPECT_TRUE(referenceNames("spell").empty());
  EXPECT_TRUE(subclass->customSpellcastingClasses().empty());
  EXPECT_EQ(storedCount<CustomPClass>(), 1u) << "a home-made spellcasting class is only unlinked";
  EXPECT_TRUE(log.contains("mastermind(subclass:) saved with no class - nil"));
  // The name comes from the first write; without a parent, setParent returns before it touches a
  // field.
  EXPECT_EQ(subclass->stdClassName(), "Fighter") << "no parent changes nothing";
}

} // namespace
