// Write-then-read over a real store for the effects that name other content: each is stored,
// saved, read back after the store is opened again (so every name is resolved afresh) and compared
// with what went in.

#include "app/universal/stored_effects/linked_effect_writers.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/stored_effects/connectors.h"
#include "app/universal/stored_effects/linked_effect_readers.h"
#include "app/universal/stored_effects/testing/effect_models.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDSpecialEffectType;
using quorin::DnDWeaponComplexity;
using quorin::DnDWeaponRange;
using velmora::testing::builtInEquipment;
using velmora::testing::homeMadeWeapon;
using velmora::testing::ScopedStore;
using EffectKind = DnDSpecialEffectType;

using velmora::testing::namesOf;

// Takes the list by value, so the caller's own order stays untouched.
std::vector<std::string> sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end()); // the store hands out connectors as a set
  return texts;
}

// The level matters here because spell lists are compared in order of level and then name. The
// returned spell points into the open context and must not be used after the store is opened
// again.
UVLSpell homeMadeLinkedSpell(ScopedStore& store, const std::string& name, std::int64_t level) {
  auto* spell = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(spell->setName(name));
  EXPECT_TRUE(spell->setLevel(level));
  return UVLSpell{true, std::nullopt, spell};
}

// The class keeps a raw pointer to its stored object, so its name has to be read before the store
// is opened again.
std::shared_ptr<UVLClass> homeMadeCaster(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPClass>();
  EXPECT_TRUE(stored->setName(name));
  return std::make_shared<UVLClass>(UVLClass{true, std::nullopt, stored, {}});
}

// A built-in class has no stored object behind it, so it stays usable after the store is opened
// again.
std::shared_ptr<UVLClass> builtInLinkedClass(quorin::DnDClasses builtIn) {
  return std::make_shared<UVLClass>(UVLClass{false, builtIn, nullptr, {}});
}

UVLSpell builtInLinkedSpell(quorin::DnDSpells spell) {
  return UVLSpell{false, spell, nullptr};
}

/// Saves, opens the store again and hands the one stored effect record to `check`.
void afterReopening(ScopedStore& store,
                    const std::function<void(const CustomPNSpecialEffectObject*)>& check) {
  // Saving has to come first, because opening the store again drops whatever was only in memory. A
  // failed ASSERT here ends just this helper, so `check` is not run, but the calling test goes on.
  ASSERT_TRUE(CoreDataStack::saveContext());
  store.reopen();
  const auto records = store.context().fetch<CustomPNSpecialEffectObject>(
      platform::store::FetchRequest("CustomPNSpecialEffectObject"));
  ASSERT_TRUE(records);
  // Exactly one effect record may exist, so a test using this helper stores a single effect in
  // each store. Home-made weapons, spells or races do not count, being other record types.
  ASSERT_EQ(records->size(), 1u);
  check(records->front());
}

// Dice are compared by number only, and equipment not at all, since the caller clears it before
// the store is opened again. The caller covers both further by comparing the readable text and the
// equipment names.
void expectSameAttack(const VLSEAttack& in, const VLSEAttack& out) {
  EXPECT_EQ(in.level, out.level);
  EXPECT_EQ(in.type, out.type);
  EXPECT_EQ(in.doesReplaceDamage, out.doesReplaceDamage);
  EXPECT_EQ(in.i1, out.i1);
  EXPECT_EQ(in.d1, out.d1);
  EXPECT_EQ(in.b2, out.b2);
  EXPECT_EQ(in.d2, out.d2);
  EXPECT_EQ(in.b3, out.b3);
  EXPECT_EQ(in.d3, out.d3);
  EXPECT_EQ(in.i4, out.i4);
  EXPECT_EQ(in.b5, out.b5);
  EXPECT_EQ(in.d5, out.d5);
  EXPECT_EQ(in.b7, out.b7);
  EXPECT_EQ(in.stats, out.stats);
  EXPECT_EQ(in.m1Arr, out.m1Arr);
  EXPECT_EQ(in.dice.size(), out.dice.size());
  EXPECT_EQ(in.weaponCombinations, out.weaponCombinations);
}

// Fills the columns that could get lost on the way. The flags `b2`, `b3` and `b5` are set along
// with numbers because the reader may drop a number whose flag is off, which would make the
// comparison fail for the wrong reason.
std::shared_ptr<VLSEAttack> fullAttack(std::shared_ptr<VLSEAttack> attack,
                                       std::vector<UVLEquipment> equipment) {
  attack->i1 = 2;
  attack->d1 = 1.5;
  attack->b2 = true;
  attack->d2 = 0.5;
  attack->b3 = true;
  attack->i4 = 1;
  attack->b5 = true;
  attack->d5 = 2.0;
  attack->b7 = true;
  attack->stats = {quorin::DnDStats::strength, quorin::DnDStats::wisdom};
  attack->m1Arr = {1.0, 0.5};
  attack->dice = {std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(1, 6), quorin::DnDDamageTypes::fire, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt, false, false, false, false, std::nullopt, std::nullopt)};
  // Listed in slot order, ranged firearms last, because the reader builds its list by walking the
  // slots and the comparison depends on order.
  attack->weaponCombinations = {{DnDWeaponComplexity::martial, DnDWeaponRange::melee},
                                {DnDWeaponComplexity::firearm, DnDWeaponRange::ranged}};
  attack->equipment = std::move(equipment);
  return attack;
}

// Stores the same full attack once as to-hit and once as damage, each in a fresh store, since the
// helper allows only one effect record per store.
TEST(StoredLinkedEffects, ToHitAndDamageComeBackAsTheyWentIn) {
  for (const bool isDamage : {false, true}) {
    SCOPED_TRACE(isDamage ? "damage" : "to hit");
    ScopedStore store;
    auto attack =
        fullAttack(isDamage ? VLSEAttack::damage(3) : VLSEAttack::toHit(3),
                   {builtInEquipment(quorin::DnDEquipment::dagger), homeMadeWeapon(store, "Storm Pike")});
    // Set only for damage: the to-hit converter stores false regardless, so a true value there
    // could not come back.
    attack->doesReplaceDamage = isDamage;
    ASSERT_NE(isDamage ? storedEffectDamage(*attack) : storedEffectToHit(*attack), nullptr);
    // Home-made content is gone from memory once the store is opened again: keep what it said.
    const auto equipment = sorted(namesOf(attack->equipment));
    // Taken while the home-made weapon still exists, and compared later with the text made from
    // the weapon that was looked up again by name.
    const auto readable = attack->readable();
    attack->equipment.clear();
    afterReopening(store, [&](const CustomPNSpecialEffectObject* record) {
      EXPECT_EQ(record->type(), isDamage ? "damage" : "toHit");
      const auto back = isDamage ? makeDamageEffect(record) : makeToHitEffect(record);
      ASSERT_NE(back, nullptr);
      expectSameAttack(*attack, *back);
      EXPECT_EQ(sorted(namesOf(back->equipment)), equipment);
      EXPECT_EQ(back->readable(), readable);
    });
  }
}

// Each case pairs a converter with its own reader. The record holds no kind, so the kind that
// comes back is supplied by the reader, and a mismatched pair would not be noticed from the record
// itself.
TEST(StoredLinkedEffects, ProficienciesComeBackAsTheyWentIn) {
  struct Case {
    const char* name;
    EffectKind kind;
    std::function<CustomPNSpecialEffectObject*(const VLSEEquipmentProficiency&)> write;
    std::function<std::shared_ptr<VLSEEquipmentProficiency>(const CustomPNSpecialEffectObject*)> read;
  };
  const Case cases[] = {
      {"weapons", EffectKind::weapon, storedEffectWeaponProficiency, makeEquipmentProficiencyEffect},
      {"armor", EffectKind::armor, storedEffectArmorProficiency, makeArmorProficiencyEffect},
      {"tools", EffectKind::tool, storedEffectToolProficiency, makeToolProficiencyEffect},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    VLSEEquipmentProficiency proficiency(testCase.kind, 2);
    // Deliberately not in name order. The expected list below is Dagger, Shield, Storm Pike, so
    // this also checks that the reader sorts, and that built-in and home-made pieces are sorted
    // together.
    proficiency.equipment = {builtInEquipment(quorin::DnDEquipment::shield),
                             homeMadeWeapon(store, "Storm Pike"),
                             builtInEquipment(quorin::DnDEquipment::dagger)};
    // Only weapons get groups and only armor gets types. In the other cases the comparisons
    // further down require these lists to come back empty.
    if (testCase.kind == EffectKind::weapon)
      proficiency.weaponCombinations = {{DnDWeaponComplexity::martial, DnDWeaponRange::ranged},
                                        {DnDWeaponComplexity::firearm, DnDWeaponRange::ranged}};
    if (testCase.kind == EffectKind::armor)
      proficiency.armorTypeFlags = {quorin::DnDArmorType::light, quorin::DnDArmorType::shield};
    ASSERT_NE(testCase.write(proficiency), nullptr);
    afterReopening(store, [&](const CustomPNSpecialEffectObject* record) {
      const auto back = testCase.read(record);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(back->type, proficiency.type);
      EXPECT_EQ(back->level, proficiency.level);
      EXPECT_EQ(namesOf(back->equipment), (std::vector<std::string>{"Dagger", "Shield", "Storm Pike"}));
      EXPECT_EQ(back->weaponCombinations, proficiency.weaponCombinations);
      EXPECT_EQ(back->armorTypeFlags, proficiency.armorTypeFlags);
    });
  }
}

// The cases hold functions instead of finished models, because home-made spells and classes must
// be inserted into the store that belongs to their own case.
TEST(StoredLinkedEffects, SpellEffectsComeBackAsTheyWentIn) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<VLSESpells>(ScopedStore&)> make;
  };
  const Case cases[] = {
      {"list to choose from, always prepared",
       [](ScopedStore& store) {
         auto spells = std::make_shared<VLSESpells>(true);
         spells->type = EffectKind::select;
         spells->level = 5;
         spells->i1 = 2;
         spells->i2 = 1;
         spells->isAlwaysPrepared = true;
         // The spell levels are 0, 1 and 3, with the home-made spell in the middle, so the
         // expected order mixes stored and built-in spells.
         spells->customSpells = {builtInLinkedSpell(quorin::DnDSpells::light),
                                 homeMadeLinkedSpell(store, "Ash Veil", 1),
                                 builtInLinkedSpell(quorin::DnDSpells::fireball)};
         return spells;
       }},
      {"expanded list",
       [](ScopedStore& store) {
         auto spells = std::make_shared<VLSESpells>(true);
         // Has no `level`, `i1` or `i2`, unlike the first list, so an absent level must come back
         // as absent and not as 0.
         spells->type = EffectKind::expandedSpellList;
         spells->customSpells = {homeMadeLinkedSpell(store, "Ash Veil", 1),
                                 builtInLinkedSpell(quorin::DnDSpells::light)};
         return spells;
       }},
      {"choice by classes, levels and schools",
       [](ScopedStore& store) {
         // The other form of the effect: nothing is listed by name except the casters. Level 0 is
         // included because it has its own cantrip flag, and 3 shows that levels need not be
         // consecutive.
         auto spells = std::make_shared<VLSESpells>(
             3,
             std::vector<std::shared_ptr<UVLClass>>{builtInLinkedClass(quorin::DnDClasses::wizard),
                                                    homeMadeCaster(store, "Runesmith")},
             std::vector<quorin::DnDSpellSchools>{quorin::DnDSpellSchools::evocation,
                                                  quorin::DnDSpellSchools::necromancy},
             std::vector<std::int64_t>{0, 3}, 2);
         spells->i2 = 4;
         spells->isAlwaysPrepared = true;
         return spells;
       }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    const auto spells = testCase.make(store);
    ASSERT_NE(storedEffect(*spells), nullptr);
    auto expectedSpells = spells->customSpells;
    // Uses the same order the reader promises, by level and then name. It must happen before the
    // store is opened again, as comparing home-made spells reads their stored objects.
    std::stable_sort(expectedSpells.begin(), expectedSpells.end(), orderByLevelAndName);
    const auto spellNames = namesOf(expectedSpells);
    const auto casterNames = sorted(namesOf(spells->casters));
    // These lists may point to objects that go away with the old context. Clearing them makes sure
    // that the checks below can only use the names kept above.
    spells->customSpells.clear();
    spells->casters.clear();
    afterReopening(store, [&](const CustomPNSpecialEffectObject* record) {
      const auto back = makeSpellsEffect(record);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(back->type, spells->type);
      EXPECT_EQ(back->level, spells->level);
      EXPECT_EQ(back->isCustom, spells->isCustom);
      EXPECT_EQ(back->isAlwaysPrepared, spells->isAlwaysPrepared);
      EXPECT_EQ(namesOf(back->customSpells), spellNames);
      EXPECT_EQ(sorted(namesOf(back->casters)), casterNames);
      EXPECT_EQ(back->schools, spells->schools);
      EXPECT_EQ(back->levels, spells->levels);
      // The reader leaves `i1` out for an expanded list, as the reader tests show, so the counts
      // are compared only for the other kinds.
      if (spells->type != EffectKind::expandedSpellList) {
        EXPECT_EQ(back->i1, spells->i1);
        EXPECT_EQ(back->i2, spells->i2);
      }
    });
  }
}

// Goes in as Elvish, Aarakocran, Common and comes back by name, with the home-made language sorted
// among the built-in ones. No sorting is needed in the test itself, as the reader's own order is
// what is being checked.
TEST(StoredLinkedEffects, LanguagesComeBackSortedByName) {
  ScopedStore store;
  auto* stored = store.context().insert<CustomPLanguage>();
  ASSERT_TRUE(stored->setName(std::string("Aarakocran")));
  ASSERT_NE(storedEffect(VLSELanguage(4, {UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr},
                                          UVLLanguage{true, std::nullopt, stored},
                                          UVLLanguage{false, quorin::DnDLanguages::common, nullptr}})),
            nullptr);
  afterReopening(store, [](const CustomPNSpecialEffectObject* record) {
    const auto back = makeLanguageEffect(record);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->level, 4);
    EXPECT_EQ(namesOf(back->languages), (std::vector<std::string>{"Aarakocran", "Common", "Elvish"}));
  });
}

// Looks at the records directly instead of reading them back, which pins down the stored form: the
// connector's type, name and custom flag, and the columns of a granted feature.
TEST(StoredLinkedEffects, LanguagesAndGrantedFeaturesAreNamedByConnectors) {
  ScopedStore store;
  auto* stored = store.context().insert<CustomPLanguage>();
  ASSERT_TRUE(stored->setName(std::string("Aarakocran")));
  // The third language claims to be home-made but has no stored object. It is not refused or
  // skipped; its connector carries an error text as the name and keeps the custom flag.
  const VLSELanguage language(4, {UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr},
                                  UVLLanguage{true, std::nullopt, stored},
                                  UVLLanguage{true, std::nullopt, nullptr}});
  auto* languageRecord = storedEffect(language);
  ASSERT_NE(languageRecord, nullptr);
  EXPECT_EQ(languageRecord->level(), 4);
  EXPECT_FALSE(languageRecord->type());
  std::vector<std::pair<std::string, bool>> named;
  for (const VLCDConnector* connector : languageRecord->languages()) {
    EXPECT_EQ(connector->type(), "language");
    named.emplace_back(connector->name().value_or(""), connector->isCustom());
  }
  // The connectors come out of the record in no fixed order, so the pairs are sorted by name
  // before they are compared.
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, (std::vector<std::pair<std::string, bool>>{
                       {"Aarakocran", true}, {"Elvish", false}, {"error - custom language", true}}));
  EXPECT_EQ(storedEffect(VLSELanguage(1, {})), nullptr);

  auto* feature = store.context().insert<CustomPFeature>();
  ASSERT_TRUE(feature->setName(std::string("Storm Soul")));
  // Level 6 and the count 2 are different on purpose, so that swapping the two columns would be
  // noticed. The feature is both named in `s1` and linked as an object.
  const VLSEFeatures granted(6,
                             std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature,
                                                                   true, feature, std::nullopt, std::nullopt),
                             2);
  auto* featureRecord = storedEffect(granted);
  ASSERT_NE(featureRecord, nullptr);
  EXPECT_EQ(featureRecord->s1(), "Storm Soul");
  EXPECT_EQ(featureRecord->i2(), 2);
  EXPECT_TRUE(featureRecord->b1());
  EXPECT_EQ(featureRecord->freeFeature(), feature);
  EXPECT_EQ(storedEffect(VLSEFeatures(1, nullptr, 0)), nullptr);
}

std::shared_ptr<UVLRace> builtInRace(quorin::DnDRaces race) {
  return std::make_shared<UVLRace>(UVLRace{false, race, nullptr, {}});
}

// A home-made race is named through its stored object, so it can only be asked for its name while
// the store that made it is open.
std::shared_ptr<UVLRace> homeMadeLinkedRace(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPRace>();
  EXPECT_TRUE(stored->setName(name));
  return std::make_shared<UVLRace>(UVLRace{true, std::nullopt, stored, {}});
}

std::shared_ptr<UVLSubrace> builtInSubrace(quorin::DnDSubraces subrace) {
  return std::make_shared<UVLSubrace>(UVLSubrace{false, subrace, nullptr, {}});
}

std::shared_ptr<UVLSubrace> homeMadeSubrace(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPSubrace>();
  EXPECT_TRUE(stored->setName(name));
  return std::make_shared<UVLSubrace>(UVLSubrace{true, std::nullopt, stored, {}});
}

// Sets just the kind and the effect's own level. Races, subraces and the required level are added
// by the cases that need them.
std::shared_ptr<VLSEPrerequisite> prerequisite(EffectKind kind, std::optional<std::int64_t> level) {
  return std::make_shared<VLSEPrerequisite>(kind, level);
}

// Covers each kind the converter accepts. Cases without a level check that the stored 0 comes back
// as absent.
TEST(StoredLinkedEffects, PrerequisitesComeBackAsTheyWentIn) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<VLSEPrerequisite>(ScopedStore&)> make;
  };
  const Case cases[] = {
      {"built-in and home-made races from a level on",
       [](ScopedStore& store) {
         auto races = prerequisite(EffectKind::raceSubrace, 4); // the level was dropped on reading before
         // One built-in and one home-made race, plus a subrace, so that both lookups and both
         // connector lists are used by a single record.
         races->races = {builtInRace(quorin::DnDRaces::elf), homeMadeLinkedRace(store, "Stoneborn")};
         races->subraces = {builtInSubrace(quorin::DnDSubraces::hillDwarf)};
         return races;
       }},
      {"a home-made subrace only",
       [](ScopedStore& store) {
         // Has subraces but no races, which must be enough: the converter refuses only when both
         // lists are empty.
         auto races = prerequisite(EffectKind::raceSubrace, std::nullopt);
         races->subraces = {homeMadeSubrace(store, "Ash Gnome")};
         return races;
       }},
      {"character level",
       [](ScopedStore&) {
         // The effect's level 3 and the required level 5 live in different columns, `level` and
         // `i1`, and different numbers show that they are not mixed up.
         auto level = prerequisite(EffectKind::level, 3);
         level->prerequisiteLevel = 5;
         return level;
       }},
      {"unarmored", [](ScopedStore&) { return prerequisite(EffectKind::unarmored, 2); }},
      {"unarmored besides shield",
       [](ScopedStore&) { return prerequisite(EffectKind::unarmoredBesidesShield, std::nullopt); }},
      {"unarmed", [](ScopedStore&) { return prerequisite(EffectKind::unarmed, 11); }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    const auto model = testCase.make(store);
    ASSERT_NE(storedEffect(*model), nullptr);
    // The names are read before the store is opened again. Inside the check only plain values of
    // `model` are used, never its races.
    const auto raceNames = sorted(namesOf(model->races));
    const auto subraceNames = sorted(namesOf(model->subraces));
    afterReopening(store, [&](const CustomPNSpecialEffectObject* record) {
      const auto back = makePrerequisiteEffect(record);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(back->type, model->type);
      EXPECT_EQ(back->level, model->level);
      EXPECT_EQ(back->prerequisiteLevel, model->prerequisiteLevel);
      EXPECT_EQ(sorted(namesOf(back->races)), raceNames);
      EXPECT_EQ(sorted(namesOf(back->subraces)), subraceNames);
    });
  }
}

// Four refusals: a race prerequisite without races, a kind whose classes are not stored, a kind
// that is no prerequisite, and a level of 40000, which is above the 16-bit limit of 32767.
TEST(StoredLinkedEffects, PrerequisitesThatCannotBeStoredMakeNoRecord) {
  ScopedStore store;
  auto classes = prerequisite(EffectKind::classSubclass, 1);
  classes->classes = {{builtInLinkedClass(quorin::DnDClasses::wizard), 3}};
  EXPECT_EQ(storedEffect(*prerequisite(EffectKind::raceSubrace, 1)), nullptr);
  EXPECT_EQ(storedEffect(*classes), nullptr);
  EXPECT_EQ(storedEffect(*prerequisite(EffectKind::flatBonus, 1)), nullptr);
  EXPECT_EQ(storedEffect(*prerequisite(EffectKind::unarmed, 40000)), nullptr);
  // A null result alone would not show that nothing was made, so the store is asked as well. This
  // must come before the next part, which does store a record.
  const auto stored = store.context().fetch<CustomPNSpecialEffectObject>(
      platform::store::FetchRequest("CustomPNSpecialEffectObject"));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->empty());

  // A missing value is no reason to refuse. Both numbers are stored as 0, but they read back
  // differently: the required level becomes 1 and the effect's level becomes absent.
  auto* level = storedEffect(*prerequisite(EffectKind::level, std::nullopt));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->i1(), 0);
  EXPECT_EQ(level->level(), 0);
  EXPECT_EQ(makePrerequisiteEffect(level)->prerequisiteLevel, 1);
  EXPECT_FALSE(makePrerequisiteEffect(level)->level);
}

// First checks the connectors that are made from races, then looks races up from connectors. The
// stored "Stoneborn" serves both halves, so it has to stay in the open store throughout.
TEST(StoredLinkedEffects, RaceConnectorsNameTheirRaceAndFindItInAnyCase) {
  ScopedStore store;
  const auto stoneborn = homeMadeLinkedRace(store, "Stoneborn");
  // The third race is empty, neither built-in nor home-made. It still gets a connector, named
  // "error" and not custom, so the list has as many connectors as races, in the same order.
  const auto [races, subraces] = makeRaceAndSubraceConnectors(
      {builtInRace(quorin::DnDRaces::elf), stoneborn, std::make_shared<UVLRace>()},
      {homeMadeSubrace(store, "Ash Gnome")});
  ASSERT_EQ(races.size(), 3u);
  const std::vector<std::tuple<std::string, std::string, bool>> expected{
      {"race", "Elf", false}, {"race", "Stoneborn", true}, {"race", "error", false}};
  for (std::size_t index = 0; index < races.size(); ++index)
    EXPECT_EQ(std::make_tuple(races[index]->type().value_or(""), races[index]->name().value_or(""),
                              races[index]->isCustom()),
              expected[index]);
  ASSERT_EQ(subraces.size(), 1u);
  EXPECT_EQ(subraces[0]->type(), "subrace");
  EXPECT_TRUE(subraces[0]->isCustom());

  struct Lookup {
    const char* name;
    bool isCustom;
    std::string found; // empty: nothing
  };
  // Letter case does not matter, but the custom flag does: "Elf" is found only as built-in and
  // "Stoneborn" only as home-made. Neither lookup falls back to the other place.
  const Lookup lookups[] = {{"STONEBORN", true, "Stoneborn"},
                            {"Elf", false, "Elf"},
                            {"Elf", true, ""},
                            {"Stoneborn", false, ""},
                            {"Nowhere folk", false, ""}};
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.name);
    const auto found = race(makeConnector("race", lookup.name, lookup.isCustom));
    // An empty text stands for a null result, so found and missing races can be checked by the
    // same comparison.
    EXPECT_EQ(found ? found->name() : "", lookup.found);
  }
  EXPECT_EQ(race(nullptr), nullptr);
}

// No save is made by the test, so the table can only be there after opening the store again if
// storedTable wrote it out.
TEST(StoredLinkedEffects, ATableIsStoredWithItsRowsInOrderAndSaved) {
  ScopedStore store;
  using quorin::VLEntry;
  using quorin::VLTableSize;
  // A header row and a plain row, each with two cells of different sizes, so that mixed-up rows,
  // cells or sizes would show.
  const quorin::VLSETable table("Winds", "Roll each dawn",
                                {quorin::VLRow({std::make_shared<VLEntry>("d4", VLTableSize::VL3),
                                                std::make_shared<VLEntry>("Wind", VLTableSize::VL9)},
                                               true),
                                 quorin::VLRow({std::make_shared<VLEntry>("1", VLTableSize::VL3),
                                                std::make_shared<VLEntry>("Calm", VLTableSize::VL9)},
                                               false)});
  ASSERT_NE(storedTable(table), nullptr);
  store.reopen(); // the converter saved on its own
  const auto tables =
      store.context().fetch<CDMSInformationTable>(platform::store::FetchRequest("CDMSInformationTable"));
  ASSERT_TRUE(tables);
  ASSERT_EQ(tables->size(), 1u);
  const CDMSInformationTable* stored = tables->front();
  EXPECT_EQ(stored->name(), "Winds");
  EXPECT_EQ(stored->tableDescription(), "Roll each dawn");
  auto rows = stored->tableRows();
  ASSERT_EQ(rows.size(), 2u);
  // The rows come back in no promised order. Sorting by the stored `order` restores the model's
  // sequence, and any other reader of a table must do the same.
  std::sort(rows.begin(), rows.end(), [](auto* lhs, auto* rhs) { return lhs->order() < rhs->order(); });
  EXPECT_TRUE(rows[0]->isHeader());
  EXPECT_FALSE(rows[1]->isHeader());
  auto entries = rows[1]->entries();
  std::sort(entries.begin(), entries.end(), [](auto* lhs, auto* rhs) { return lhs->order() < rhs->order(); });
  ASSERT_EQ(entries.size(), 2u);
  // The second cell of the second row checks position, content and size together. The size is
  // stored as the raw value of VLTableSize, here 9.0.
  EXPECT_EQ(entries[1]->content(), "Calm");
  EXPECT_EQ(entries[1]->size(), 9.0);

  // A table without rows is not refused; it is stored with its name alone.
  ASSERT_NE(storedTable(quorin::VLSETable("Empty", "", {})), nullptr);
}

} // namespace
