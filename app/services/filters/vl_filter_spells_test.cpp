/*
 * Saves filter choices as flag lists and reads them back as kinds, levels, schools and letters,
 * then checks which spells a selection keeps and in what order. Tests of saving attach a filter to
 * a fresh store with `bind()`, because `saveSpellFilter` only logs while nothing is attached.
 * Tests of matching hand a `SpellFilterSelection` straight to the static `filtered()`. The helpers
 * take no store parameter, so a test makes its `ScopedStore` before it calls them.
 */
#include "app/services/filters/vl_filter_spells.h"

#include "app/services/filters/filter_option_lists.h"
#include "app/services/filters/testing/chosen_flags.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/uvl_spell.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDDamageTypes;
using quorin::DnDSpellSchools;
using testing::ScopedStore;

using velmora::testing::only;
// The baseline in which nothing narrows; a test switches on just the block it is about. The lists
// have their full lengths because a save writes only blocks whose list is long enough: an empty
// list would leave the flags of the save before in place. The empty class list also replaces every
// stored class name.
SpellFilterChoices noSpellChosen() {
  return {true,
          true,
          std::vector<bool>(36),
          std::vector<bool>(10),
          std::vector<bool>(8),
          {},
          std::vector<bool>(19),
          false,
          std::vector<bool>(4)};
}

// The returned filter carries only a pointer to a record the store owns, so it has to be bound
// again once the store is reopened.
VLFilterSpells boundSpellFilter() {
  VLFilterSpells filter;
  filter.bind();
  return filter;
}

TEST(VLFilterSpellsTest, EveryDamageFlagIsReadBackAsTheKindItWasWrittenFor) {
  ScopedStore store;
  VLFilterSpells filter = boundSpellFilter();
  const auto kinds = spellDamageKinds();
  ASSERT_EQ(kinds.size(), 19U);
  EXPECT_EQ(kinds.back(), DnDDamageTypes::none);
  for (std::size_t position = 0; position < kinds.size(); ++position) {
    SpellFilterChoices choices = noSpellChosen();
    // Each round rewrites all 19 flags with one set, so exactly one kind may come back. If writing
    // and reading disagreed about the order, the first wrong position would be printed.
    choices.damage = only(19, position);
    filter.saveSpellFilter(choices);
    const auto selected = filter.selectedDamageTypes();
    ASSERT_TRUE(selected.has_value());
    EXPECT_EQ(selected->kinds, std::vector<DnDDamageTypes>{kinds[position]}) << position;
    // The baseline has removed the class names, so this single damage flag is what makes the
    // filter active.
    EXPECT_TRUE(filter.isActive());
  }
  // Every spell damage kind and none, each once.
  std::vector<DnDDamageTypes> expected(quorin::DnDDamageTypes::constants::officialSpellDamageTypes());
  // The official list leaves `none` out. With 19 options in total and each expected kind counted
  // once, there is no room for a duplicate or a stray kind.
  expected.push_back(DnDDamageTypes::none);
  for (const DnDDamageTypes kind : expected)
    EXPECT_EQ(std::ranges::count(kinds, kind), 1) << kind.rawValue();
}

TEST(VLFilterSpellsTest, LevelSchoolAndLetterFlagsReadBackInOptionOrder) {
  ScopedStore store;
  VLFilterSpells filter = boundSpellFilter();
  for (std::size_t position = 0; position < 10; ++position) {
    SpellFilterChoices choices = noSpellChosen();
    // For levels the flag position is the level itself: flag 0 reads back as 0, a cantrip, and
    // flag 9 as 9.
    choices.levels = only(10, position);
    filter.saveSpellFilter(choices);
    EXPECT_EQ(filter.selectedLevels()->levels,
              std::vector<std::int64_t>{static_cast<std::int64_t>(position)});
  }
  // Spelled out here instead of taken from `spellSchoolKinds()`, so a change to that order fails
  // the test; stored flags carry a meaning only through their position.
  const std::vector<std::string> schools{"Abjuration", "Conjuration", "Divination", "Enchantment",
                                         "Evocation",  "Illusion",    "Necromancy", "Transmutation"};
  for (std::size_t position = 0; position < schools.size(); ++position) {
    SpellFilterChoices choices = noSpellChosen();
    choices.schools = only(8, position);
    filter.saveSpellFilter(choices);
    EXPECT_EQ(filter.selectedSchools()->names, std::vector<std::string>{schools[position]});
  }
  SpellFilterChoices choices = noSpellChosen();
  // The letters take positions 0 to 25 and the digits 26 to 35, so the last of the 36 flags is
  // "9".
  choices.alphabetical = only(36, 35);
  choices.levels = only(10, 0);
  filter.saveSpellFilter(choices);
  EXPECT_EQ(filter.simplifiedFilters()->letters, std::vector<std::string>{"9"});
  EXPECT_EQ(filter.simplifiedFilters()->levels, std::vector<std::string>{"Cantrip"});
}

TEST(VLFilterSpellsTest, ASaveRefusedForAMissingRecordWritesNothing) {
  ScopedStore store;
  VLFilterSpells filter = boundSpellFilter();
  // Only the school record goes, and the deletion is committed at once. Otherwise the later check
  // for pending changes would see this deletion and not what the refused save did.
  ASSERT_TRUE(store.context().deleteObject(filter.saved->schools()).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  const std::size_t casters = filter.saved->spellcasters().size();
  // Letter, level and ritual have a place to be written to; the eight school flags, though all
  // off, are long enough to need the missing record. A save that wrote block by block would leave
  // some of these choices behind.
  SpellFilterChoices choices = noSpellChosen();
  choices.alphabetical = only(36, 0);
  choices.levels = only(10, 3);
  choices.ritual = true;
  platform::foundation::LogCapture log;
  filter.saveSpellFilter(choices);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"no spell school filter exists"});
  EXPECT_FALSE(store.context().hasChanges());
  EXPECT_TRUE(filter.selectedAlphabet()->characters.empty());
  EXPECT_FALSE(filter.saved->ritual());
  // The choices name no class, so a save that got as far as the classes would have emptied this
  // list.
  EXPECT_EQ(filter.saved->spellcasters().size(), casters);
}

TEST(VLFilterSpellsTest, ReadingLeavesAStaleClassNameStoredAndTheNextSaveReplacesIt) {
  ScopedStore store;
  VLFilterSpells filter = boundSpellFilter();
  auto* stale = store.context().insert<VLCDFilterSpellcasters>();
  ASSERT_TRUE(stale->setName("Gone Class").ok());
  // Linking the record to the filter is what puts its name among those `selectedSpellcasters()`
  // goes through.
  ASSERT_TRUE(stale->setManager(filter.saved).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());

  const auto selected = filter.selectedSpellcasters();
  ASSERT_TRUE(selected.has_value());
  EXPECT_EQ(std::ranges::find(selected->names, "Gone Class"), selected->names.end());
  EXPECT_FALSE(store.context().hasChanges());

  SpellFilterChoices choices = noSpellChosen();
  choices.spellcasters = {"Wizard"};
  filter.saveSpellFilter(choices);
  // After reopening, the names come from what was written, not from objects still in memory.
  // `filter` is not used past this point.
  store.reopen();
  VLFilterSpells again = boundSpellFilter();
  std::vector<std::string> names;
  // Goes through the raw records, since `selectedSpellcasters()` skips a name without a class and
  // would hide a stale one that survived the save.
  for (const VLCDFilterSpellcasters* record : again.saved->spellcasters())
    names.push_back(record->name().value_or(""));
  EXPECT_EQ(names, std::vector<std::string>{"Wizard"});
  EXPECT_EQ(again.selectedSpellcasters()->names, std::vector<std::string>{"Wizard"});
}

TEST(VLFilterSpellsTest, AFreshFilterChoosesEveryCasterAndIsActive) {
  ScopedStore store;
  VLFilterSpells unbound;
  EXPECT_FALSE(unbound.isActive());
  platform::foundation::LogCapture log;
  unbound.saveSpellFilter(noSpellChosen());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"no spell filter set, save local"});

  VLFilterSpells filter = boundSpellFilter();
  // A fresh filter already stores class names, and those alone make it active; saving the empty
  // baseline below removes them and the filter turns inactive.
  EXPECT_TRUE(filter.selectedSpellcasters()->anyChosen);
  EXPECT_TRUE(filter.isActive());
  filter.saveSpellFilter(noSpellChosen());
  EXPECT_FALSE(filter.isActive());
}

// Only the class block narrows: the filter is active exactly when a stored name names a class,
// built-in or home-made, as the selection reads it; a failed read logs as the selection's does.
TEST(VLFilterSpellsTest, StoredClassNamesMakeTheFilterActiveOnlyWhenTheyNameAClass) {
  // " wizard " and "hex smith" show that case and surrounding spaces do not matter when a name is
  // looked up, and the last row that one stale name does not spoil a good one.
  const struct {
    std::vector<std::string> names;
    bool active;
  } cases[] = {
      {{}, false},
      {{"Gone Class"}, false},
      {{" wizard "}, true},
      {{"Hex Smith"}, true},
      {{"Gone Class", "hex smith"}, true},
  };
  for (const auto& [names, active] : cases) {
    SCOPED_TRACE(names.empty() ? "no names" : names.front());
    ScopedStore store(testing::failingFast());
    EXPECT_TRUE(store.context().insert<CustomPClass>()->setName(std::string("Hex Smith")).ok());
    VLFilterSpells filter = boundSpellFilter();
    // Removes the class names a fresh filter starts with, so only the names of this row decide.
    filter.saveSpellFilter(noSpellChosen());
    for (const std::string& name : names) {
      auto* record = store.context().insert<VLCDFilterSpellcasters>();
      ASSERT_TRUE(record->setName(name).ok());
      ASSERT_TRUE(record->setManager(filter.saved).ok());
    }
    ASSERT_TRUE(CoreDataStack::saveContext());
    EXPECT_EQ(filter.isActive(), active);
    EXPECT_EQ(filter.isActive(), !filter.selectedSpellcasters()->names.empty());

    // A change not yet written makes the read of the classes write first, which the lock refuses.
    EXPECT_TRUE(store.context().insert<CustomPClass>()->setName(std::string("Pending")).ok());
    // Taken after the last save that has to succeed and after the pending insert, so the next
    // attempt to write is the one inside the reads.
    testing::WriteLock lock(store.path());
    ASSERT_TRUE(lock.isHeld());
    platform::foundation::LogCapture selectionLog;
    (void)filter.selection();
    // Copied before the second capture starts, so the lines of `isActive()` cannot mix with these.
    const std::vector<std::string> selectionLines = selectionLog.lines();
    platform::foundation::LogCapture activeLog;
    (void)filter.isActive();
    EXPECT_EQ(activeLog.lines(), selectionLines);
    // Without stored names neither call reads the classes, so nothing tries to write and nothing
    // is logged.
    EXPECT_EQ(selectionLines.empty(), names.empty());
  }
}

// A null `sourceType` gives the spell no source record at all.
struct SpellRow {
  const char* name;
  std::int64_t level;
  const char* school;
  bool ritual;
  const char* sourceType;
};

// The spells point at records inserted into the current store, so they are usable only while it
// lives. The first field marks them as home-made, with no built-in spell set.
std::vector<UVLSpell> spellsOf(const std::vector<SpellRow>& rows) {
  std::vector<UVLSpell> spells;
  for (const SpellRow& row : rows) {
    auto* stored = CoreDataStack::persistentContainer().viewContext().insert<CustomPSpell>();
    EXPECT_TRUE(stored->setName(std::string(row.name)).ok());
    EXPECT_TRUE(stored->setLevel(row.level).ok());
    EXPECT_TRUE(stored->setSchool(std::string(row.school)).ok());
    EXPECT_TRUE(stored->setIsRitual(row.ritual).ok());
    if (row.sourceType != nullptr) {
      auto* source = CoreDataStack::persistentContainer().viewContext().insert<VLCDSource>();
      EXPECT_TRUE(source->setSourceType(std::string(row.sourceType)).ok());
      EXPECT_TRUE(stored->setSource(source).ok());
    }
    spells.push_back(UVLSpell{true, std::nullopt, stored});
  }
  return spells;
}

using velmora::testing::namesOf;

TEST(VLFilterSpellsTest, BlocksKeepExactlyTheSpellsTheyShould) {
  ScopedStore store;
  // The rows are out of order on purpose: "zap" comes before "Alarm Bell" at the same level, so a
  // stable sort by level alone would leave them the wrong way round.
  const std::vector<UVLSpell> spells = spellsOf({
      {"zap", 1, "evocation", false, "homebrew"},
      {"Alarm Bell", 1, "abjuration", true, "canon"},
      {"Odd Chant", 0, "humming", false, nullptr},
      {"Big Wave", 9, "conjuration", true, "unearthedArcana"},
  });
  struct Case {
    const char* label;
    // A plain function pointer, so the lambdas below cannot capture anything.
    void (*choose)(SpellFilterSelection&);
    std::vector<std::string> kept;
  };
  const std::vector<Case> cases{
      {"nothing chosen: by level, then code point",
       [](SpellFilterSelection&) {},
       {"Odd Chant", "Alarm Bell", "zap", "Big Wave"}},
      {"9th level first, names A to Z",
       [](SpellFilterSelection& s) { s.levelForward = false; },
       {"Big Wave", "Alarm Bell", "zap", "Odd Chant"}},
      {"ritual", [](SpellFilterSelection& s) { s.ritual = true; }, {"Alarm Bell", "Big Wave"}},
      {"evocation: a school text naming no school passes",
       [](SpellFilterSelection& s) { s.schools = {DnDSpellSchools::evocation}; },
       {"Odd Chant", "zap"}},
      {"canon: a spell without a source passes",
       [](SpellFilterSelection& s) { s.sources = {quorin::DnDSourceType::canon}; },
       {"Odd Chant", "Alarm Bell"}},
      {"damage none keeps spells without damage dice",
       [](SpellFilterSelection& s) { s.damage = {DnDDamageTypes::none}; },
       {"Odd Chant", "Alarm Bell", "zap", "Big Wave"}},
      {"damage fire drops them", [](SpellFilterSelection& s) { s.damage = {DnDDamageTypes::fire}; }, {}},
      {"35 letters: Z left out",
       [](SpellFilterSelection& s) {
         s.letters = filterAlphabet();
         // Index 25 is Z, which drops "zap"; the other names begin with O, A and B.
         s.letters.erase(s.letters.begin() + 25);
       },
       {"Odd Chant", "Alarm Bell", "Big Wave"}},
      {"levels 0 and 9",
       [](SpellFilterSelection& s) {
         s.levels = {0, 9};
       },
       {"Odd Chant", "Big Wave"}},
  };
  for (const Case& testCase : cases) {
    // Made anew for each case, so no choice carries over to the next.
    SpellFilterSelection selection;
    testCase.choose(selection);
    EXPECT_EQ(namesOf(VLFilterSpells::filtered(spells, selection)), testCase.kept) << testCase.label;
  }
}

TEST(VLFilterSpellsTest, BuiltInSpellsAreCanonAndListedCastersNarrow) {
  ScopedStore store;
  const std::vector<UVLSpell> spells{UVLSpell{false, quorin::DnDSpells::fireball, nullptr},
                                     UVLSpell{false, quorin::DnDSpells::cureWounds, nullptr}};
  SpellFilterSelection selection;
  selection.sources = {quorin::DnDSourceType::homebrew};
  EXPECT_TRUE(VLFilterSpells::filtered(spells, selection).empty());
  // Blocks combine, so a leftover homebrew choice would keep every later result empty.
  selection.sources.clear();
  for (const auto& uvlClass : UVLClass::allClasses(true, false, false)) {
    if (uvlClass->name() == "Wizard") selection.spellcasters.push_back(uvlClass);
  }
  // An empty class list narrows nothing, so without this check a missing Wizard would show up only
  // as an extra spell below.
  ASSERT_EQ(selection.spellcasters.size(), 1U);
  EXPECT_EQ(namesOf(VLFilterSpells::filtered(spells, selection)), std::vector<std::string>{"Fireball"});
  selection.spellcasters.clear();
  selection.damage = {DnDDamageTypes::fire};
  EXPECT_EQ(namesOf(VLFilterSpells::filtered(spells, selection)), std::vector<std::string>{"Fireball"});
}

TEST(VLFilterSpellsTest, OnlySpellObjectsAreFilteredAndWithoutABindingTheListComesBackAsIs) {
  ScopedStore store;
  const std::vector<UVLSpell> spells =
      spellsOf({{"b", 2, "evocation", false, nullptr}, {"A", 2, "evocation", false, nullptr}});
  UVLObjectList objects{spells[0].asObject(), std::make_shared<UVLObject>(UVLType::monster),
                        spells[1].asObject()};
  VLFilterSpells unbound;
  std::size_t handedBack = 0;
  unbound.filterSpellObjects(objects,
                             [&handedBack](const UVLObjectList& result) { handedBack = result.size(); });
  EXPECT_EQ(handedBack, 3U);

  VLFilterSpells filter = boundSpellFilter();
  // Clears the initial class names, so only the kind of object decides what drops out.
  filter.saveSpellFilter(noSpellChosen());
  std::vector<std::string> names;
  filter.filterSpellObjects(objects, [&names](const UVLObjectList& result) {
    for (const UVLObjectPtr& object : result)
      names.push_back(object->spell->name());
  });
  // Both are level 2, so the name decides, and the monster between them is gone.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "b"}));
}

} // namespace
} // namespace velmora
