/*
 * Checks that a home-made spell survives the way from the store into its record and back. A stored
 * spell is read with `fromStored`, turned into writer values with `toSpellValues` and
 * `importCasterClasses`, written a second time, and read again to compare the two records. Further
 * tests cover the fallbacks on each side, numbers the store can't hold, how caster names are
 * matched, and references that name a spell or carry its record. The last ones decode JSON text
 * and check which key a bad file is refused at. Tests that write or look up stored objects open a
 * `ScopedStore` first and keep it for their whole run.
 */
#include "app/content-file/records/dnd_import_custom_spell.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/content-file/records/dnd_import_spell.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/data/spells/dnd_spells.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using quorin::DnDSpells;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;
using velmora::testing::ScopedStore;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

using velmora::testing::namesOf;

// Inserts a home-made class that has nothing but a name. The name is stored exactly as given,
// blanks included, which the name-matching test relies on.
CustomPClass* casterClass(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPClass>();
  EXPECT_TRUE(stored->setName(name));
  return stored;
}

// Writes the values as a new spell. A refused write marks the test as failed but does not stop it,
// so the result can be null and callers assert on it before dereferencing.
CustomPSpell* storedSpell(const SpellValues& values) {
  auto written = mastermind(nullptr, values);
  EXPECT_TRUE(written.ok());
  return written ? *written : nullptr;
}

// A spell with its texts, numbers, dice and tags filled in; the source is left to the caller. The
// school is lower-case on purpose, since its record must show the display name "Evocation", and
// `isConcentration` is not set, so the record has to take it from the duration.
SpellValues emberLance(std::vector<UVLClass> casters) {
  SpellValues values;
  values.name = "Ember Lance";
  values.school = "evocation";
  values.level = 2;
  values.castingTime = "1 action";
  values.range = "60 feet";
  values.components = "V, S";
  values.duration = "Concentration, up to 1 minute";
  values.isRitual = true;
  values.casterClasses = std::move(casters);
  values.appliedDamageIndex = 1;
  values.officialDescription = "A lance of embers.";
  values.additionalInformation = "Hot.";
  values.damageDice = {DnDImportDice{.num = 2, .type = 6, .damageType = "Fire", .slotLevel = 2}.toDiceRoll()};
  values.tagNames = Names{"Fire", "Homebrew"};
  return values;
}

// Uses the overload without a look-up, which searches the stored classes itself, so home-made
// casters must already be in the store when this is called.
UVLClass::List importedCasters(const DnDImportCustomSpell& record) {
  return record.importCasterClasses();
}

TEST(DnDImportCustomSpell, AStoredSpellWithoutTextsWritesTheFallbacks) {
  ScopedStore store;
  // Inserted directly instead of through the spell writer, so that no field but the duration below
  // holds a value and each fallback shows.
  auto* bare = store.context().insert<CustomPSpell>();
  // The leading blank and the short form "conc." must still be recognised as concentration.
  ASSERT_TRUE(bare->setDuration(" conc. 1 min"));
  const auto record = DnDImportCustomSpell::fromStored(*bare);
  EXPECT_EQ(record.name, "error");
  EXPECT_EQ(record.school, ""); // written even when the stored text names no school
  for (const auto& text : {record.castingTime, record.range, record.components, record.officialDescription})
    EXPECT_EQ(text, "None");
  EXPECT_EQ(record.additionalInfo, "");
  EXPECT_EQ(record.allCasterNames, Names{});
  EXPECT_EQ(record.appliedDamageIndex, 0);
  EXPECT_EQ(record.isConcentration, true); // the duration says so
  EXPECT_EQ(record.isStandard, false);
  // The type tag appears even though the spell was given no tags, so an exported spell's `tags`
  // text is not empty here.
  EXPECT_EQ(record.tags, "Type: Spell");
}

TEST(DnDImportCustomSpell, AStoredSpellComesBackUnchangedThroughItsRecord) {
  ScopedStore store;
  CustomPClass* witch = casterClass(store, "witch");
  const quorin::VLSource source(std::nullopt, 12, "Ashen Codex", std::nullopt);
  // The casters are given out of order, and "witch" starts with a small letter. A record that
  // merely kept the given order would list wizard, witch, bard and fail the check on
  // `allCasterNames` below.
  SpellValues values =
      emberLance({UVLClass{false, DnDClasses::wizard, nullptr, {}}, UVLClass{true, std::nullopt, witch, {}},
                  UVLClass{false, DnDClasses::bard, nullptr, {}}});
  // The values hold a plain pointer to the source, so `source` has to outlive the write that
  // follows.
  values.source = &source;
  CustomPSpell* original = storedSpell(values);
  ASSERT_NE(original, nullptr);
  const auto record = DnDImportCustomSpell::fromStored(*original);
  EXPECT_EQ(record.school, "Evocation");
  EXPECT_EQ(record.allCasterNames, (Names{"Bard", "Wizard", "witch"})); // plain order, capitals first
  EXPECT_EQ(record.casters, (DnDImportSpellCasterClasses{.wizard = true,
                                                         .bard = true,
                                                         .sorcerer = false,
                                                         .warlock = false,
                                                         .cleric = false,
                                                         .druid = false,
                                                         .paladin = false,
                                                         .ranger = false}));
  // Both assertions come before the dereference: the optional must hold a list, and the list must
  // have its one roll, or reading element 0 would be undefined.
  ASSERT_TRUE(record.damageDice);
  ASSERT_EQ(record.damageDice->size(), 1u);
  EXPECT_EQ((*record.damageDice)[0].damageType, "Fire");
  ASSERT_TRUE(record.source);
  EXPECT_EQ(record.source->customName, "Ashen Codex");
  EXPECT_EQ(record.tags, "Fire#####Homebrew#####Type: Spell");

  // The import half. Wizard and Bard are both flagged and named in the record but must count once,
  // while the home-made witch has no flag and is found by name alone.
  SpellValues importedValues = record.toSpellValues(importedCasters(record));
  // `sourceModel` returns a shared pointer and the values take only the raw one. Keeping it in a
  // local holds the source alive until `storedSpell` has run; a temporary would leave the pointer
  // dangling.
  const auto importedSource = record.sourceModel();
  importedValues.source = importedSource.get();
  CustomPSpell* imported = storedSpell(importedValues);
  ASSERT_NE(imported, nullptr);
  // Whole records are compared, so a field lost or changed in either direction fails here. The
  // original is still stored beside the copy under the same name.
  EXPECT_EQ(DnDImportCustomSpell::fromStored(*imported), record);
  EXPECT_EQ(imported->tags(), original->tags()); // the tags are read back, not dropped
}

TEST(DnDImportCustomSpell, AbsentOptionalKeysReadAsTheirDefaults) {
  DnDImportCustomSpell record;
  record.name = " \tFrost Lance\n";
  record.level = 3;
  record.castingTime = "\n1 action ";
  // No store is opened: with the casters passed in as an empty list, this conversion works from
  // the record alone.
  const SpellValues values = record.toSpellValues({});
  EXPECT_EQ(values.name, "Frost Lance");
  EXPECT_EQ(values.school, "Abjuration"); // the first school
  EXPECT_EQ(values.castingTime, "1 action");
  // Missing texts are read as empty. "None" is a fallback of the export side, so a record made
  // from a stored spell carries that word as ordinary text.
  for (const auto& text : {values.range, values.components, values.duration, values.officialDescription,
                           values.additionalInformation})
    EXPECT_EQ(text, "");
  EXPECT_EQ(values.appliedDamageIndex, 0);
  EXPECT_FALSE(values.isConcentration);
  // Without a `tags` key the values hold no tag list at all, which is distinct from an empty list.
  EXPECT_EQ(values.tagNames, std::nullopt);

  record.school = "";
  EXPECT_EQ(record.toSpellValues({}).school, ""); // present but empty stays empty
}

// The limits are those of a signed 16-bit number, -32768 to 32767. 40000 lies well above, while
// -32769 and 32768 each miss by one, so a check that is off by one at either end is caught.
TEST(DnDImportCustomSpell, NumbersThatDoNotFitTheStoreRefuseTheSpell) {
  ScopedStore store;
  struct Case {
    const char* field;
    std::int64_t level;
    std::optional<std::int64_t> appliedDamageIndex;
  };
  for (const Case& c :
       {Case{"level", 40000, std::nullopt}, Case{"level", -32769, 0}, Case{"appliedDamageIndex", 1, 32768}}) {
    SCOPED_TRACE(c.field);
    DnDImportCustomSpell record;
    record.name = "Overflow";
    record.level = c.level;
    record.appliedDamageIndex = c.appliedDamageIndex;
    // `toSpellValues` has no way to report a failure and hands the numbers on in full width. The
    // refusal comes from the writer, whose message must name the field that did not fit.
    const auto written = mastermind(nullptr, record.toSpellValues({}));
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().message.find(c.field), std::string::npos) << written.error().message;
  }
  // Checked once after the loop, so a spell left behind by any of the three refused writes would
  // show up here.
  EXPECT_TRUE(storedRecords<CustomPSpell>().empty()); // nothing wrapped, nothing half-written
}

TEST(DnDImportCustomSpell, NamedCastersJoinOnceByTrimmedCaseFreeName) {
  ScopedStore store;
  // Stored with blanks around it. Matching ignores them, but the class comes back with its stored
  // name, so the expected lists below say "  Witch " and not "Witch".
  casterClass(store, "  Witch ");
  casterClass(store, "Alchemist");
  struct Case {
    const char* what;
    std::optional<Names> allCasterNames;
    Names expected;
    DnDImportSpellCasterClasses casters{};
  };
  // "WITCH\n" and the stored "  Witch " both reduce to "witch" and so match. In the mixed case the
  // flags give Wizard and Cleric first; of the names, Alchemist is then added and Wizard is
  // skipped because it is already there.
  const std::vector<Case> cases{
      {"absent", std::nullopt, {}},
      {"empty", Names{}, {}},
      {"built-in and home-made by any case", Names{"wizard", "WITCH\n"}, {"Wizard", "  Witch "}},
      {"unknown names dropped", Names{"Necromancer", "Alchemist"}, {"Alchemist"}},
      {"a name given twice counts once", Names{"witch", " Witch"}, {"  Witch "}},
      {"flagged first, then named",
       Names{"Alchemist", "Wizard"},
       {"Wizard", "Cleric", "Alchemist"},
       DnDImportSpellCasterClasses{.wizard = true, .bard = false, .cleric = true}},
      {"flags alone", std::nullopt, {"Paladin"}, DnDImportSpellCasterClasses{.paladin = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DnDImportCustomSpell record;
    record.casters = c.casters;
    record.allCasterNames = c.allCasterNames;
    EXPECT_EQ(namesOf(importedCasters(record)), c.expected);
  }
}

// A built-in class's flag is set by a class of its name, trimmed and ignoring case, however much
// blank surrounds it; a long name that is more than blanks around one sets none.
TEST(DnDImportSpellCasterClasses, FlagsComeFromNamesLikeTheBuiltInClasses) {
  // 65536 blanks, placed on both sides of a name below, so that any limit on name length has to be
  // applied after trimming.
  const std::string blanks(std::size_t{1} << 16, ' ');
  // Blanks are dropped at the ends only: "Cler ic" keeps its inner one and sets no flag. "Wizards"
  // shows that a name merely starting with a built-in one is no match either.
  const struct {
    std::vector<std::string> names;
    bool wizard;
    bool cleric;
  } cases[] = {
      {{"Wizard"}, true, false},
      {{blanks + "\twIZARD\n" + blanks, "cleric "}, true, true},
      {{"Wizard " + std::string(std::size_t{1} << 16, 'x')}, false, false},
      {{"Wizards", "Cler ic"}, false, false},
      {{}, false, false},
  };
  // The flags are compared as optionals, so an absent flag would not pass for false. An empty name
  // list, too, must give flags that are written as false.
  for (const auto& c : cases) {
    const DnDImportSpellCasterClasses flags = DnDImportSpellCasterClasses::fromNames(c.names);
    EXPECT_EQ(flags.wizard, std::optional<bool>(c.wizard));
    EXPECT_EQ(flags.cleric, std::optional<bool>(c.cleric));
    EXPECT_EQ(flags.bard, std::optional<bool>(false));
  }
}

TEST(DnDImportSpell, EveryBuiltInSpellIsFoundAgainByTheNameItsReferenceCarries) {
  ScopedStore store;
  for (const DnDSpells spell : DnDSpells::allCases()) {
    // Goes through every built-in spell: the reference made from it carries just a name, and that
    // name must lead back to the same spell. The trace shows which spell broke the rule.
    const auto record = DnDImportSpell::fromSpell(UVLSpell{false, spell, nullptr}, false);
    SCOPED_TRACE(record.name);
    EXPECT_FALSE(record.isCustom);
    EXPECT_FALSE(record.carriesCustomSpell());
    EXPECT_EQ(record.isPrepared, false);
    const auto found = record.builtInSpell();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->spell, spell);
  }
}

TEST(DnDImportSpell, AHomeMadeSpellCarriesItsRecordAndWithoutOneIsLookedUpByName) {
  ScopedStore store;
  CustomPSpell* stored = storedSpell(emberLance({}));
  ASSERT_NE(stored, nullptr);
  const auto record = DnDImportSpell::fromSpell(UVLSpell{true, std::nullopt, stored}, std::nullopt);
  EXPECT_TRUE(record.carriesCustomSpell());
  EXPECT_EQ(record.name, "Ember Lance");
  ASSERT_TRUE(record.customSpell);
  // Compares what the pointer refers to, because the reference holds its own record object and not
  // the one built here.
  EXPECT_EQ(*record.customSpell, DnDImportCustomSpell::fromStored(*stored));

  // Marked as home-made but without a record, so it carries no custom spell. The name is then
  // looked up among the built-in spells, and "fireball" matches in spite of its small first
  // letter.
  const DnDImportSpell named{true, "fireball", nullptr, std::nullopt, std::nullopt};
  EXPECT_FALSE(named.carriesCustomSpell());
  ASSERT_TRUE(named.builtInSpell());
  EXPECT_EQ(named.builtInSpell()->spell, DnDSpells::fireball);
  // A spell called "Ember Lance" is in the store at this point, yet the look-up finds nothing, as
  // it covers built-in spells only. The inner parentheses keep the macro from splitting the braces
  // at their commas.
  EXPECT_FALSE((DnDImportSpell{false, "Ember Lance", nullptr, std::nullopt, std::nullopt}.builtInSpell()));
}

// The smallest accepted spell file: the four required keys, plus an unknown one that must be
// ignored. The refusal test edits this text by exact fragments, so its spacing and key order
// matter there.
constexpr const char* plainSpell =
    R"({"name": "Frost Lance", "level": 3, "isRitual": false, "casters": {"wizard": true}, "unknown": {"a": 1}})";

TEST(DnDImportCustomSpell, EveryFieldSurvivesTheFile) {
  // Each field holds a value, so a key left out of the schema, or bound to the wrong member, shows
  // up as a difference after the round trip.
  DnDImportCustomSpell full{.name = "Ember Lance",
                            .school = "Evocation",
                            .level = 2,
                            .castingTime = "1 action",
                            .range = "60 feet",
                            .components = "V, S, M (a coal)",
                            .duration = "Concentration, up to 1 minute",
                            .isRitual = true,
                            .casters = DnDImportSpellCasterClasses::fromClasses({}),
                            .officialDescription = "A lance of embers.",
                            .additionalInfo = "Hot.",
                            .damageDice =
                                std::vector{DnDImportDice{.num = 2, .type = 6, .damageType = "Fire"}},
                            .allCasterNames = Names{"Wizard", "witch"},
                            .source = DnDImportSource{.page = 12, .customName = "Ashen Codex"},
                            .appliedDamageIndex = 1,
                            .isConcentration = true,
                            .isStandard = false,
                            .tags = "Fire#####Type: Spell"};
  expectRoundTrip(full);
  const DnDImportSpell reference{true, full.name, std::make_shared<DnDImportCustomSpell>(full), false,
                                 "known"};
  expectRoundTrip(reference);
  expectRoundTrip(DnDImportSpell{false, "Fireball", nullptr, std::nullopt, std::nullopt});

  const auto plain = record::decodeFile<DnDImportCustomSpell>(plainSpell);
  ASSERT_TRUE(plain.ok()) << plain.error().message;
  // Absent optional keys stay absent after decoding; the defaults are filled in later by
  // `toSpellValues`.
  EXPECT_FALSE(plain->school);
  EXPECT_FALSE(plain->damageDice);
  EXPECT_FALSE(plain->source);
  EXPECT_EQ(plain->casters.wizard, true);
  expectRoundTrip(*plain);
}

TEST(DnDImportCustomSpell, BadFilesAreRefusedAtTheirFirstFailingKey) {
  struct Case {
    const char* replace;
    const char* with;
    const char* failingKey;
  };
  // Each case swaps one fragment of `plainSpell`. 1e20 is beyond a 64-bit integer, whose limit is
  // about 9.2e18, and 3.5 is not whole. Failures inside nested values are reported by path with
  // indexes from zero: in `[{"num": 1}]` the first roll lacks its type, giving
  // "damageDice[0].type".
  const Case cases[] = {
      {R"("casters": {"wizard": true}, )", "", "casters"},
      {R"("isRitual": false, )", "", "isRitual"},
      {R"("level": 3)", R"("level": "3")", "level"},
      {R"("level": 3)", R"("level": 1e20)", "level"},
      {R"("level": 3)", R"("level": 3.5)", "level"},
      {R"("wizard": true)", R"("wizard": "yes")", "casters.wizard"},
      {R"("isRitual": false)", R"("isRitual": false, "damageDice": [{"num": 1}])", "damageDice[0].type"},
      {R"("isRitual": false)", R"("isRitual": false, "allCasterNames": ["Wizard", 3])", "allCasterNames[1]"},
      {R"("isRitual": false)", R"("isRitual": false, "source": {"page": "12"})", "source.page"},
      {R"("isRitual": false)", R"("isRitual": false, "school": 4)", "school"},
  };
  for (const Case& c : cases) {
    std::string text = plainSpell;
    // The fragment must occur in `plainSpell`. If it did not, `find` would return `npos` and
    // `replace` would throw instead of testing anything.
    text.replace(text.find(c.replace), std::string(c.replace).size(), c.with);
    expectRefused<DnDImportCustomSpell>(text, c.failingKey);
  }
  // The inner record lacks `level`, `isRitual` and `casters`; the error names `level` because it
  // comes first in key order.
  expectRefused<DnDImportSpell>(R"({"isCustom": true, "name": "X", "customSpell": {"name": "X"}})",
                                "customSpell.level");
  expectRefused<DnDImportSpell>(R"({"name": "Fireball"})", "isCustom");
}

TEST(DnDImportSpell, AReferenceWithoutItsOptionalKeysHasNoPreparedMark) {
  // The file leaves out `isPrepared`, and the reference must keep that apart from a written false.
  const auto reference = record::decodeFile<DnDImportSpell>(R"({"isCustom": true, "name": "fireball"})");
  ASSERT_TRUE(reference.ok()) << reference.error().message;
  EXPECT_EQ(reference->isPrepared, std::nullopt); // not the same as false
  EXPECT_FALSE(reference->carriesCustomSpell());
  ASSERT_TRUE(reference->builtInSpell());
  EXPECT_EQ(reference->builtInSpell()->spell, DnDSpells::fireball);
}

} // namespace
