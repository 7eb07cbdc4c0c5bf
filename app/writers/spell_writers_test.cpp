/*
 * Checks the spell and invocation writers, with most weight on what an update keeps, unlinks or
 * deletes. Values come from two builder functions, and each test changes only what it is about.
 * Linked home-made content must outlive the list that named it, while references, dice and
 * replaced sources must go, so the tests count the records of the whole store and not just those
 * the entity still reaches. The refusal tests write a good entity first and then look for any
 * trace of the refused one.
 */
#include "app/writers/spell_writers.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/stored/stored_source.h"
#include "app/universal/tags/uvl_tag.h"
#include "app/writers/testing/writer_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using quorin::DnDDamageTypes;
using quorin::DnDSpells;
using quorin::VLDice;
using quorin::VLDiceRoll;
using velmora::testing::damageRoll;
using velmora::testing::insertNamed;
using velmora::testing::referenceNames;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

// Sorted, so that a comparison does not depend on the order in which links and references are read
// back.
template <class Values>
Names sortedNames(const Values& values) {
  Names names;
  for (const auto& value : values)
    names.push_back(value.name());
  std::sort(names.begin(), names.end());
  return names;
}

// The texts carry spaces and line breaks to be trimmed, and flags and numbers differ from their
// defaults, so a field that was not written shows. Tests that need no casters pass an empty list.
SpellValues emberLanceValues(std::vector<UVLClass> casters) {
  SpellValues values;
  values.name = " Ember Lance\n";
  values.school = " Evocation ";
  values.level = 2;
  values.castingTime = "1 action ";
  values.range = " 60 feet";
  values.components = "V, S";
  values.duration = "Instantaneous";
  values.isConcentration = true;
  values.isRitual = true;
  values.casterClasses = std::move(casters);
  values.appliedDamageIndex = 1;
  values.damageDice = {damageRoll(3, 6, DnDDamageTypes::fire)};
  values.officialDescription = " A lance of embers. ";
  values.additionalInformation = "\nHot.";
  values.tagNames = Names{"Type: Spell", "Fire"};
  return values;
}

TEST(SpellWriter, WhatGoesInComesBackThroughTheUniversalSpell) {
  ScopedStore store;
  CustomPClass* witch = insertNamed<CustomPClass>("Witch");
  // One caster of each kind: the flag says which of the two following members counts, the built-in
  // class or the pointer to the home-made one.
  ASSERT_TRUE(mastermind(nullptr, emberLanceValues({UVLClass{false, DnDClasses::wizard, nullptr, {}},
                                                    UVLClass{true, std::nullopt, witch, {}}})));
  store.reopen();

  const auto spells = storedRecords<CustomPSpell>();
  ASSERT_EQ(spells.size(), 1u);
  const UVLSpell spell{true, std::nullopt, spells[0]};
  EXPECT_EQ(spell.name(), "Ember Lance");
  EXPECT_EQ(spell.levelText(), "2");
  EXPECT_TRUE(spell.isConcentration());
  Names casters;
  for (const auto& caster : spell.casterClasses())
    casters.push_back(caster->name());
  std::sort(casters.begin(), casters.end());
  // Both kinds come back in one list, although one is stored as a reference and the other as a
  // link. The last check of this test tells them apart: only the Wizard has a reference record.
  EXPECT_EQ(casters, (Names{"Witch", "Wizard"}));
  ASSERT_EQ(spell.damageDice().size(), 1u);
  EXPECT_EQ(spell.damageDice()[0]->dice->num, 3);
  EXPECT_EQ(spell.damageDice()[0]->dice->type, 6);
  EXPECT_EQ(spell.damageDice()[0]->type, DnDDamageTypes(DnDDamageTypes::fire));
  const CustomPSpell& stored = *spells[0];
  EXPECT_EQ(
      Names({stored.school().value_or(""), stored.castingTime().value_or(""), stored.range().value_or(""),
             stored.officialDescription().value_or(""), stored.additionalInformation().value_or("")}),
      (Names{"Evocation", "1 action", "60 feet", "A lance of embers.", "Hot."}));
  EXPECT_TRUE(stored.isRitual());
  EXPECT_FALSE(stored.anyClassCanCast());
  EXPECT_EQ(stored.appliedDamageIndex(), 1);
  // The type tag is not part of the stored text.
  EXPECT_EQ(stored.tags(), "Fire");
  EXPECT_EQ(referenceNames("class"), Names{"Wizard"});
}

TEST(SpellWriter, UpdateReplacesDiceAndReferencesButOnlyUnlinksHomeMadeClasses) {
  ScopedStore store;
  CustomPClass* witch = insertNamed<CustomPClass>("Witch");
  SpellValues values = emberLanceValues(
      {UVLClass{false, DnDClasses::wizard, nullptr, {}}, UVLClass{true, std::nullopt, witch, {}}});
  CustomPSpell* spell = *mastermind(nullptr, values);
  // Two dice take the place of one. Had the old one only been detached, the store would hold
  // three.
  values.damageDice = {damageRoll(1, 4, DnDDamageTypes::fire), damageRoll(2, 4, DnDDamageTypes::fire)};
  // Leaves out both former casters: the Wizard reference must be deleted, while the Witch is a
  // class of its own and only loses its link.
  values.casterClasses = {UVLClass{false, DnDClasses::sorcerer, nullptr, {}}};
  ASSERT_EQ(*mastermind(spell, values), spell);

  EXPECT_EQ(storedCount<VLCDDice>(), 2u);
  EXPECT_EQ(referenceNames("class"), Names{"Sorcerer"});
  EXPECT_TRUE(spell->customCasters().empty());
  EXPECT_FALSE(witch->isDeleted());
  EXPECT_EQ(storedCount<CustomPClass>(), 1u);
  EXPECT_FALSE(spell->anyClassCanCast());
}

// An update that gives the source the spell holds keeps its record, so that a file imported again
// rewrites nothing; any other source, or none, takes its place.
TEST(SpellWriter, AnUpdateKeepsTheSourceRecordThatHoldsItsSourceAndReplacesAnother) {
  using quorin::DnDBooks;
  using quorin::VLSource;
  // Each of the three sources below differs from this one in a single value, so a comparison that
  // ignored page, name or link would fail exactly one case.
  const VLSource handbook(DnDBooks::playersHandbook, 211, "Tide notes", "https://example.org");
  const VLSource otherPage(DnDBooks::playersHandbook, 212, "Tide notes", "https://example.org");
  const VLSource otherName(DnDBooks::playersHandbook, 211, "Ebb notes", "https://example.org");
  const VLSource noLink(DnDBooks::playersHandbook, 211, "Tide notes", std::nullopt);
  const struct {
    const char* what;
    const VLSource* source;
    bool kept;
  } cases[] = {
      {"the same source", &handbook, true}, {"another page", &otherPage, false},
      {"another name", &otherName, false},  {"no link", &noLink, false},
      {"no source", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedStore store;
    SpellValues values = emberLanceValues({});
    values.source = &handbook;
    CustomPSpell* spell = *mastermind(nullptr, values);
    // Remembered to compare identity and not just content: an equal source in a new record would
    // count as replaced. The store is not reopened in between, as the pointer is used again after
    // the update.
    const VLCDSource* before = spell->source();
    ASSERT_NE(before, nullptr);
    values.source = c.source;
    ASSERT_EQ(*mastermind(spell, values), spell);
    EXPECT_EQ(spell->source() == before, c.kept);
    // A source that gives way must be deleted as well as unlinked, so that the count below is one,
    // or zero when none is given.
    EXPECT_EQ(before->isDeleted(), !c.kept);
    EXPECT_EQ(storedCount<VLCDSource>(), c.source ? 1u : 0u);
    if (c.source) EXPECT_EQ(getSourceFrom(spell->source())->description(), c.source->description());
  }
}

TEST(SpellWriter, EachNumberOutsideItsFieldRefusesTheWholeWrite) {
  struct Case {
    const char* field;
    std::function<void(SpellValues&)> spoil;
  };
  // A dice roll has three numbers that can fail, each reported under its own name after
  // "damageDice.". The bad roll is added behind a good one, so a check that stopped at the first
  // roll would miss it. `1 << 20` has only zeros in its low 16 bits and would look like 0 after
  // narrowing.
  const Case cases[] = {
      {"level", [](SpellValues& v) { v.level = 32768; }},
      {"appliedDamageIndex", [](SpellValues& v) { v.appliedDamageIndex = -32769; }},
      {"damageDice.num",
       [](SpellValues& v) { v.damageDice.push_back(damageRoll(100000, 6, DnDDamageTypes::fire)); }},
      {"damageDice.type",
       [](SpellValues& v) { v.damageDice.push_back(damageRoll(1, 1 << 20, DnDDamageTypes::fire)); }},
      {"damageDice.slotLevel",
       [](SpellValues& v) {
         v.damageDice.push_back(damageRoll(1, 6, DnDDamageTypes::fire));
         // Set afterwards, on the shared roll, because `damageRoll` is given only count, type and
         // damage.
         v.damageDice.back()->slotLevel = 40000;
       }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.field);
    ScopedStore store;
    CustomPSpell* spell =
        *mastermind(nullptr, emberLanceValues({UVLClass{false, DnDClasses::wizard, nullptr, {}}}));
    // The casters are empty here while the stored spell has the Wizard. If his reference is still
    // there after the refusal, the caster list was not touched.
    SpellValues values = emberLanceValues({});
    values.name = "Renamed";
    testCase.spoil(values);

    const auto refused = mastermind(spell, values);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("\"" + std::string(testCase.field) + "\""), std::string::npos)
        << refused.error().message;
    EXPECT_EQ(spell->name(), "Ember Lance");
    EXPECT_EQ(referenceNames("class"), Names{"Wizard"});
    EXPECT_EQ(storedCount<VLCDDice>(), 1u);
  }
}

// Level requirement, short rest and the custom pact flag are left unset, so the first write shows
// how absent values are stored. The spaces around the pact are deliberate: unlike name and content
// it is not trimmed.
EldritchInvocationValues sparkSight(std::vector<UVLSpell> spells) {
  EldritchInvocationValues values;
  values.name = "Spark Sight ";
  values.content = " You see sparks.";
  values.rechargesOnLongRest = true;
  values.pact = " Pact of the Blade ";
  values.requiresEldritchBlast = true;
  values.spells = std::move(spells);
  values.tagNames = Names{"Type: Eldritch Invocation", "Sight"};
  return values;
}

TEST(EldritchInvocationWriter, WhatGoesInComesBackAndAbsentValuesGetTheirMarkers) {
  ScopedStore store;
  // Inserted directly and not through the spell writer, as only a named record to link to is
  // needed.
  auto* homeMadeSpell = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(homeMadeSpell->setName("Glimmer").ok());
  ASSERT_TRUE(mastermind(nullptr, sparkSight({UVLSpell{false, DnDSpells::melfsAcidArrow, nullptr},
                                              UVLSpell{true, std::nullopt, homeMadeSpell}})));
  store.reopen();

  const auto invocations = storedRecords<CustomPEldritchInvocation>();
  ASSERT_EQ(invocations.size(), 1u);
  const UVLEldritchInvocation invocation{true, std::nullopt, invocations[0]};
  EXPECT_EQ(invocation.name(), "Spark Sight");
  // The built-in spell is found again from its reference and the home-made one through its link.
  EXPECT_EQ(sortedNames(invocation.spells()), (Names{"Acid Arrow", "Glimmer"}));
  EXPECT_EQ(referenceNames("spell"), Names{"Acid Arrow"}) << "built-in spells by their record's name";
  const CustomPEldritchInvocation& stored = *invocations[0];
  EXPECT_EQ(stored.content(), "You see sparks.");
  EXPECT_EQ(stored.pact(), " Pact of the Blade ") << "the pact is kept as given";
  // The marker for no level requirement.
  EXPECT_EQ(stored.level(), -1);
  EXPECT_TRUE(stored.longRest());
  EXPECT_FALSE(stored.shortRest());
  EXPECT_TRUE(stored.requiresEldritchBlast());
  EXPECT_EQ(stored.tags(), "Sight");

  // The second half turns the absent values round: the pact is taken away, a level is given and
  // the spells are dropped. The record fetched after reopening serves as `previous`, so the update
  // also works on an entity that was loaded and not just created.
  EldritchInvocationValues values = sparkSight({});
  values.pact.reset();
  values.levelRequirement = 5;
  CustomPEldritchInvocation* updated = *mastermind(invocations[0], values);
  EXPECT_EQ(updated->pact(), "");
  EXPECT_EQ(updated->level(), 5);
  EXPECT_TRUE(referenceNames("spell").empty());
  EXPECT_EQ(storedCount<CustomPSpell>(), 1u) << "a linked home-made spell is only unlinked";
}

TEST(EldritchInvocationWriter, LevelOutsideSixteenBitsRefusesAndKeepsTheOldInvocation) {
  ScopedStore store;
  CustomPEldritchInvocation* invocation = *mastermind(nullptr, sparkSight({}));
  EldritchInvocationValues values = sparkSight({});
  values.name = "Other";
  // 65536 is zero in its low 16 bits, so narrowing first would store a level of 0. The old
  // invocation has no requirement, which is why -1 is expected to remain.
  values.levelRequirement = 1 << 16;
  const auto refused = mastermind(invocation, values);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().message.find("\"level\""), std::string::npos);
  EXPECT_EQ(invocation->name(), "Spark Sight");
  EXPECT_EQ(invocation->level(), -1);
}

} // namespace
