// The one writer of campaign characters: what a saved character reads back as, the values never
// entered, the wholesale replacement of an update in one save, refused numbers and the links of a
// new character.

#include "app/writers/character_writer.h"

#include "app/store/core_data_stack.h"
#include "app/store/save_observer.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/spells/spell_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Counts = std::vector<std::int64_t>;

std::vector<std::string> spellNames(const std::vector<UVLSpell>& spells) {
  std::vector<std::string> names;
  for (const UVLSpell& spell : spells)
    names.push_back(spell.name());
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> equipmentNames(const std::vector<UVLEquipment>& equipment) {
  std::vector<std::string> names;
  for (const UVLEquipment& item : equipment)
    names.push_back(item.name());
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> classLines(const std::vector<CampaignCharacterClassEntry>& classes) {
  std::vector<std::string> lines;
  for (const auto& entry : classes)
    lines.push_back(entry.subclass.value_or("") + "|" + entry.name + "|" + std::to_string(entry.level));
  std::ranges::sort(lines);
  return lines;
}

CampaignCharacterValues tamsin() {
  CampaignCharacterValues values;
  values.name = "Tamsin";
  values.playerName = "Ana";
  values.initiative = 3;
  values.ac = 16;
  values.hp = 41;
  values.passivePerception = 13;
  values.inspiration = true;
  values.race = "Elf";
  values.subrace = "High Elf";
  values.background = "Sage";
  values.classes = {{"Wizard", 5, "School of Evocation"}, {"Fighter", 2, std::nullopt}};
  values.stats = {8, 14, 12, 18, 10, 11};
  values.skills = std::vector{quorin::DnDSkills(quorin::DnDSkills::arcana),
                              quorin::DnDSkills(quorin::DnDSkills::history)};
  values.savingThrows = {quorin::DnDStats::intelligence, quorin::DnDStats::wisdom};
  values.alignment = "Neutral Good";
  values.spells = spells({"Fireball", "Magic Missile"});
  values.equipment = getEquipmentFrom({"Longsword", "Shield"});
  values.actions = {quorin::VLMonsterAction("Arcane Ward", "Absorbs damage.", std::nullopt)};
  values.longRestSlots = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  values.longRestTotals = {4, 3, 2, 0, 0, 0, 0, 0, 0};
  values.shortRestTotals = {0, 2, 0, 0, 0, 0, 0, 0, 0};
  values.picture = platform::foundation::Data{1, 2, 3};
  values.additionalNotes = "Carries a lantern.";
  values.colorIndex = 4;
  values.iconIndex = 2;
  return values;
}

TEST(CharacterWriter, ACharacterReadsBackAsItWasWritten) {
  ScopedStore store;
  ASSERT_TRUE(writeCampaignCharacter(nullptr, tamsin()).ok());
  store.reopen();

  const auto characters = storedRecords<CampaignCharacter>();
  ASSERT_EQ(characters.size(), 1u);
  CampaignCharacterValues read = characterValuesOf(*characters[0]);
  const CampaignCharacterValues written = tamsin();
  EXPECT_EQ(classLines(read.classes), classLines(written.classes));
  EXPECT_EQ(spellNames(read.spells), (std::vector<std::string>{"Fireball", "Magic Missile"}));
  EXPECT_EQ(equipmentNames(read.equipment), (std::vector<std::string>{"Longsword", "Shield"}));
  ASSERT_EQ(read.actions.size(), 1u);
  EXPECT_EQ(read.actions[0].name(), "Arcane Ward");
  EXPECT_EQ(read.actions[0].description(), "Absorbs damage.");
  // The lists whose stored order is not kept were compared above; the rest must be equal.
  const auto scalars = [](const CampaignCharacterValues& v) {
    return std::tuple(v.name, v.playerName, v.initiative, v.ac, v.hp, v.passivePerception, v.inspiration,
                      v.race, v.subrace, v.background, v.stats, v.skills, v.savingThrows, v.alignment,
                      v.longRestSlots, v.shortRestSlots, v.longRestTotals, v.shortRestTotals, v.picture,
                      v.additionalNotes, v.colorIndex, v.iconIndex);
  };
  EXPECT_TRUE(scalars(read) == scalars(written));
  EXPECT_EQ(read.longRestTotals, (Counts{4, 3, 2, 0, 0, 0, 0, 0, 0}));
}

TEST(CharacterWriter, ValuesNeverEnteredReopenEmptyAndStayUnsetOnEveryLaterSave) {
  struct Case {
    std::string field;
    std::function<void(CampaignCharacterValues&, std::optional<std::int64_t>)> set;
    std::function<std::optional<std::int64_t>(const CampaignCharacterValues&)> get;
    std::function<std::int64_t(const CampaignCharacter&)> stored;
    std::optional<std::int64_t> entered;
    std::optional<std::int64_t> reopened;
  };
  const auto ac = [](CampaignCharacterValues& v, std::optional<std::int64_t> x) { v.ac = x; };
  const auto getAc = [](const CampaignCharacterValues& v) { return v.ac; };
  const auto storedAc = [](const CampaignCharacter& c) { return c.ac(); };
  const auto pp = [](CampaignCharacterValues& v, std::optional<std::int64_t> x) { v.passivePerception = x; };
  const auto getPp = [](const CampaignCharacterValues& v) { return v.passivePerception; };
  const auto storedPp = [](const CampaignCharacter& c) { return c.passivePerception(); };
  const auto hp = [](CampaignCharacterValues& v, std::optional<std::int64_t> x) { v.hp = x; };
  const auto getHp = [](const CampaignCharacterValues& v) { return v.hp; };
  const auto storedHp = [](const CampaignCharacter& c) { return c.hp(); };
  const auto init = [](CampaignCharacterValues& v, std::optional<std::int64_t> x) { v.initiative = x; };
  const auto getInit = [](const CampaignCharacterValues& v) { return v.initiative; };
  const auto storedInit = [](const CampaignCharacter& c) { return c.initiative(); };
  const std::vector<Case> cases = {
      {"ac", ac, getAc, storedAc, std::nullopt, std::nullopt},
      {"ac", ac, getAc, storedAc, 0, 0},
      {"passivePerception", pp, getPp, storedPp, std::nullopt, std::nullopt},
      {"passivePerception", pp, getPp, storedPp, 0, 0},
      {"hp", hp, getHp, storedHp, std::nullopt, std::nullopt},
      {"hp", hp, getHp, storedHp, 0, 0},
      {"initiative", init, getInit, storedInit, std::nullopt, std::nullopt},
      {"initiative", init, getInit, storedInit, -1, -1},
      // A bonus of 0 and no bonus are one value: it reopens empty and is stored as 0 again.
      {"initiative", init, getInit, storedInit, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    ScopedStore store;
    CampaignCharacterValues values = tamsin();
    c.set(values, c.entered);
    auto created = writeCampaignCharacter(nullptr, values);
    ASSERT_TRUE(created.ok()) << c.field;
    const std::int64_t firstStored = c.stored(**created);
    EXPECT_EQ(c.get(characterValuesOf(**created)), c.reopened) << c.field;

    // Saving the reopened character again, as an edit does, keeps the same stored value.
    auto updated = writeCampaignCharacter(*created, characterValuesOf(**created));
    ASSERT_TRUE(updated.ok()) << c.field;
    EXPECT_EQ(c.stored(**updated), firstStored) << c.field;
    EXPECT_EQ(c.get(characterValuesOf(**updated)), c.reopened) << c.field;
  }
}

TEST(CharacterWriter, AnUpdateReplacesEveryChildInOneSave) {
  ScopedStore store;
  CampaignCharacter* character = *writeCampaignCharacter(nullptr, tamsin());
  int saves = 0;
  setSaveObserver([&saves] { ++saves; });

  CampaignCharacterValues changed = tamsin();
  changed.classes = {{"Rogue", 3, std::nullopt}};
  changed.spells = spells({"Shield"});
  changed.equipment.clear();
  changed.actions.clear();
  changed.skills = std::vector<quorin::DnDSkills>{};
  changed.savingThrows = {quorin::DnDStats::dexterity};
  ASSERT_TRUE(writeCampaignCharacter(character, changed).ok());
  setSaveObserver(nullptr);

  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(store.context().hasChanges());
  store.reopen();
  EXPECT_EQ(storedCount<CampaignCharacter>(), 1u);
  EXPECT_EQ(storedCount<CampaignCharacterClass>(), 1u);
  EXPECT_EQ(storedCount<CampaignCharacterStats>(), 1u);
  EXPECT_EQ(storedCount<CampaignCharacterSpellSlots>(), 1u);
  EXPECT_EQ(storedCount<VLCDSkills>(), 1u);
  EXPECT_EQ(storedCount<VLCDStats>(), 1u);
  EXPECT_EQ(storedCount<CustomPMonsterAction>(), 0u);
  EXPECT_EQ(velmora::testing::referenceNames("spell"), std::vector<std::string>{"Shield"});
  EXPECT_TRUE(velmora::testing::referenceNames("equipment").empty());
  const CampaignCharacterValues read = characterValuesOf(*storedRecords<CampaignCharacter>()[0]);
  EXPECT_EQ(classLines(read.classes), std::vector<std::string>{"|Rogue|3"});
  EXPECT_EQ(read.savingThrows, std::vector<quorin::DnDStats>{quorin::DnDStats::dexterity});
}

TEST(CharacterWriter, RefusesANumberThatDoesNotFitAndChangesNothing) {
  struct Case {
    std::string field;
    std::function<void(CampaignCharacterValues&)> spoil;
  };
  const std::vector<Case> cases = {
      {"ac", [](auto& v) { v.ac = 32768; }},
      {"hp", [](auto& v) { v.hp = -40000; }},
      {"passivePerception", [](auto& v) { v.passivePerception = 1 << 20; }},
      {"multiclasses.level", [](auto& v) { v.classes[0].level = 70000; }},
      {"stats.cha", [](auto& v) { v.stats[5] = 40000; }},
      {"spell slots", [](auto& v) { v.shortRestTotals[8] = 99999; }},
  };
  for (const Case& c : cases) {
    ScopedStore store;
    CampaignCharacter* character = *writeCampaignCharacter(nullptr, tamsin());
    CampaignCharacterValues values = tamsin();
    values.name = "Changed";
    c.spoil(values);

    auto refused = writeCampaignCharacter(character, values);
    ASSERT_FALSE(refused.ok()) << c.field;
    const std::string field = c.field == "stats.cha" ? "stats.chr" : c.field;
    EXPECT_NE(refused.error().message.find(field), std::string::npos) << refused.error().message;
    EXPECT_EQ(character->name(), "Tamsin") << c.field;
    EXPECT_FALSE(store.context().hasChanges()) << c.field;

    auto refusedNew = writeCampaignCharacter(nullptr, values);
    EXPECT_FALSE(refusedNew.ok()) << c.field;
    EXPECT_EQ(storedCount<CampaignCharacter>(), 1u) << c.field;
  }
}

TEST(CharacterWriter, ANewCharacterJoinsItsCampaignOrItsSessionAndTheSessionsCampaign) {
  ScopedStore store;
  auto* campaign = store.context().insert<Campaign>();
  auto* session = store.context().insert<Session>();
  ASSERT_TRUE(session->setCampaign(campaign).ok());

  CampaignCharacter* fromCampaign = *writeCampaignCharacter(nullptr, tamsin(), {campaign, nullptr});
  EXPECT_EQ(fromCampaign->campaigns(), std::vector<Campaign*>{campaign});
  EXPECT_TRUE(fromCampaign->sessions().empty());

  CampaignCharacter* fromSession = *writeCampaignCharacter(nullptr, tamsin(), {nullptr, session});
  EXPECT_EQ(fromSession->campaigns(), std::vector<Campaign*>{campaign});
  EXPECT_EQ(fromSession->sessions(), std::vector<Session*>{session});

  CampaignCharacter* alone = *writeCampaignCharacter(nullptr, tamsin());
  EXPECT_TRUE(alone->campaigns().empty());

  ASSERT_TRUE(writeCampaignCharacter(fromSession, tamsin()).ok());
  EXPECT_EQ(fromSession->campaigns(), std::vector<Campaign*>{campaign}) << "an update keeps its links";
  EXPECT_EQ(fromSession->sessions(), std::vector<Session*>{session});
}

} // namespace
} // namespace velmora
