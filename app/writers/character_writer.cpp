#include "app/writers/character_writer.h"

#include "app/store/condition_ability_flags.h"
#include "app/store/stored_monster_parts.h"
#include "app/store/view_context.h"
#include "app/universal/characters/campaign_character_content.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/writers/monster_writer.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::Status;
using Int16Setter = Status (CampaignCharacterSpellSlots::*)(const std::int64_t&);
using Int16Getter = std::int64_t (CampaignCharacterSpellSlots::*)() const;

/// One slot level's four stored counts.
struct CharacterSlotLevel {
  Int16Setter expendedSR;
  Int16Setter totalSR;
  Int16Setter expendedLR;
  Int16Setter totalLR;
};

#define CHARACTER_SLOT_LEVEL(n)                                                                              \
  CharacterSlotLevel {                                                                                       \
    &CampaignCharacterSpellSlots::setLevel##n##ExpendedSR,                                                   \
        &CampaignCharacterSpellSlots::setLevel##n##TotalSR,                                                  \
        &CampaignCharacterSpellSlots::setLevel##n##ExpendedLR,                                               \
        &CampaignCharacterSpellSlots::setLevel##n##TotalLR                                                   \
  }
constexpr std::array<CharacterSlotLevel, kCharacterSlotLevels> characterSlotLevels = {
    CHARACTER_SLOT_LEVEL(1), CHARACTER_SLOT_LEVEL(2), CHARACTER_SLOT_LEVEL(3),
    CHARACTER_SLOT_LEVEL(4), CHARACTER_SLOT_LEVEL(5), CHARACTER_SLOT_LEVEL(6),
    CHARACTER_SLOT_LEVEL(7), CHARACTER_SLOT_LEVEL(8), CHARACTER_SLOT_LEVEL(9)};
#undef CHARACTER_SLOT_LEVEL

struct CharacterSlotPair {
  const CharacterSlotCounts& expended;
  const CharacterSlotCounts& total;
  Int16Setter CharacterSlotLevel::*setExpended;
  Int16Setter CharacterSlotLevel::*setTotal;
};

std::array<CharacterSlotPair, 2> characterSlotPairs(const CampaignCharacterValues& values) {
  return {CharacterSlotPair{values.shortRestSlots, values.shortRestTotals, &CharacterSlotLevel::expendedSR,
                            &CharacterSlotLevel::totalSR},
          CharacterSlotPair{values.longRestSlots, values.longRestTotals, &CharacterSlotLevel::expendedLR,
                            &CharacterSlotLevel::totalLR}};
}

/// A pair is written only when both lists hold one count per slot level.
bool characterSlotPairApplies(const CharacterSlotPair& pair) {
  return pair.expended.size() == kCharacterSlotLevels && pair.total.size() == kCharacterSlotLevels;
}

CampaignCharacterSpellSlots* makeSpellSlots(const CampaignCharacterValues& values, WriteCheck& check) {
  auto* slots = viewContext().insert<CampaignCharacterSpellSlots>();
  for (const CharacterSlotPair& pair : characterSlotPairs(values)) {
    if (!characterSlotPairApplies(pair)) continue;
    for (std::size_t level = 0; level < kCharacterSlotLevels; ++level) {
      check.stored((slots->*(characterSlotLevels[level].*pair.setExpended))(pair.expended[level]));
      check.stored((slots->*(characterSlotLevels[level].*pair.setTotal))(pair.total[level]));
    }
  }
  return slots;
}

constexpr std::array<std::string_view, 6> characterScoreFields{"stats.str", "stats.dex", "stats.con",
                                                               "stats.int", "stats.wis", "stats.chr"};

bool isCustomEquipment(const UVLEquipment& equipment) {
  if (equipment.weapon) return equipment.weapon->isCustom;
  if (equipment.armor) return equipment.armor->isCustom;
  if (equipment.item) return equipment.item->isCustom;
  if (equipment.magicItem) return equipment.magicItem->isCustom;
  return false;
}

std::string spellReferenceName(const UVLSpell& spell) {
  if (spell.isCustom) return spell.customSpell ? spell.customSpell->name().value_or("error") : "error";
  return spell.spell ? spell.spell->proper() : "error";
}

std::string spellRecoveryName(const UVLSpell& spell) {
  if (spell.isCustom) return spell.customSpell ? spell.customSpell->name().value_or("error") : "error";
  return spell.spell ? std::string(spell.spell->rawValue()) : "error";
}

void replaceCharacterClasses(CampaignCharacter& character,
                             const std::vector<CampaignCharacterClassEntry>& classes, WriteCheck& check) {
  deleteAll(character.multiclasses(), check);
  for (const CampaignCharacterClassEntry& entry : classes) {
    auto* stored = viewContext().insert<CampaignCharacterClass>();
    check.stored(stored->setName(entry.name));
    check.stored(stored->setSubclass(entry.subclass));
    check.stored(stored->setLevel(entry.level));
    check.stored(stored->setMainCharacter(&character));
  }
}

void replaceCharacterStats(CampaignCharacter& character, const std::array<std::int64_t, 6>& scores,
                           WriteCheck& check) {
  CampaignCharacterStats* stats = character.stats();
  if (stats == nullptr) {
    stats = viewContext().insert<CampaignCharacterStats>();
    check.stored(stats->setMainCharacter(&character));
  }
  check.stored(stats->setStr(scores[0]));
  check.stored(stats->setDex(scores[1]));
  check.stored(stats->setCon(scores[2]));
  check.stored(stats->setInt(scores[3]));
  check.stored(stats->setWis(scores[4]));
  check.stored(stats->setChr(scores[5]));
}

void replaceCharacterProficiencies(CampaignCharacter& character, const CampaignCharacterValues& values,
                                   WriteCheck& check) {
  if (VLCDStats* savingThrows = character.savingThrows())
    updateCDStats(savingThrows, values.savingThrows);
  else
    check.stored(character.setSavingThrows(&createCDStats(values.savingThrows)));
  deleteAll(character.skills(), check);
  if (values.skills) check.stored(character.addToSkills(createVLCDSkills(*values.skills)));
}

void replaceCharacterReferences(CampaignCharacter& character, const CampaignCharacterValues& values,
                                WriteCheck& check) {
  deleteAll(character.equipment(), check);
  for (const UVLEquipment& equipment : values.equipment) {
    QuorinObject* reference = makeReference(equipment.name(), equipment.name(), "equipment");
    check.stored(reference->setIsCustom(isCustomEquipment(equipment)));
    check.stored(character.addToEquipment(reference));
  }
  deleteAll(character.spells(), check);
  for (const UVLSpell& spell : values.spells) {
    QuorinObject* reference = makeReference(spellReferenceName(spell), spellRecoveryName(spell), "spell");
    check.stored(reference->setIsCustom(spell.isCustom));
    check.stored(character.addToSpells(reference));
  }
}

void replaceCharacterActions(CampaignCharacter& character,
                             const std::vector<quorin::VLMonsterAction>& actions, WriteCheck& check) {
  deleteAll(character.actions(), check);
  for (const quorin::VLMonsterAction& action : actions) {
    auto stored = makeStoredAction(action);
    if (!stored) {
      check.stored(Status(std::move(stored).error()));
      continue;
    }
    check.stored(character.addToActions(*stored));
  }
}

void linkNewCharacter(CampaignCharacter& character, CharacterLinks links, WriteCheck& check) {
  if (links.campaign) check.stored(character.addToCampaigns(links.campaign));
  if (!links.session) return;
  check.stored(character.addToSessions(links.session));
  if (Campaign* campaign = links.session->campaign(); campaign && campaign != links.campaign)
    check.stored(character.addToCampaigns(campaign));
}

/// A bonus of 0 and no bonus are one value.
std::optional<std::int64_t> enteredInitiative(std::int64_t stored) {
  return stored == kInitiativeNotSet ? std::nullopt : std::optional<std::int64_t>(stored);
}

CharacterSlotCounts slotList(const std::array<std::int64_t, kCharacterSlotLevels>& counts) {
  return CharacterSlotCounts(counts.begin(), counts.end());
}

auto classKey(const CampaignCharacterClassEntry& entry) {
  return std::tie(entry.name, entry.level, entry.subclass);
}

auto spellKey(const UVLSpell& spell) {
  return std::pair{spellReferenceName(spell), spell.isCustom};
}

auto equipmentKey(const UVLEquipment& equipment) {
  return std::pair{equipment.name(), isCustomEquipment(equipment)};
}

std::string actionKey(const quorin::VLMonsterAction& action) {
  return action.readable();
}

template <class Item, class Key>
bool sameLists(const std::vector<Item>& lhs, const std::vector<Item>& rhs, Key key) {
  return std::ranges::equal(lhs, rhs, {}, key, key);
}

auto scalars(const CampaignCharacterValues& values) {
  return std::tie(values.name, values.playerName, values.initiative, values.ac, values.hp,
                  values.passivePerception, values.inspiration, values.race, values.subrace,
                  values.background, values.stats, values.skills, values.savingThrows, values.alignment,
                  values.longRestSlots, values.shortRestSlots, values.longRestTotals, values.shortRestTotals,
                  values.picture, values.additionalNotes, values.colorIndex, values.iconIndex);
}

} // namespace

Status checkCharacterNumbers(const CampaignCharacterValues& values) {
  WriteCheck check;
  check.optionalInt16("initiative", values.initiative)
      .optionalInt16("ac", values.ac)
      .optionalInt16("hp", values.hp)
      .optionalInt16("passivePerception", values.passivePerception)
      .int16("color", values.colorIndex)
      .int16("icon", values.iconIndex);
  for (const CampaignCharacterClassEntry& entry : values.classes)
    check.int16("multiclasses.level", entry.level);
  for (std::size_t index = 0; index < values.stats.size(); ++index)
    check.int16(characterScoreFields[index], values.stats[index]);
  for (const CharacterSlotPair& pair : characterSlotPairs(values)) {
    if (!characterSlotPairApplies(pair)) continue;
    for (std::size_t level = 0; level < kCharacterSlotLevels; ++level)
      check.int16("spell slots", pair.expended[level]).int16("spell slots", pair.total[level]);
  }
  checkMonsterActionNumbers(check, values.actions);
  return check.status();
}

void storeCharacterValues(CampaignCharacter& character, const CampaignCharacterValues& values,
                          WriteCheck& check) {
  check.stored(character.setName(values.name));
  check.stored(character.setPlayerName(values.playerName));
  check.stored(character.setInitiative(values.initiative.value_or(kInitiativeNotSet)));
  check.stored(character.setAc(values.ac.value_or(kCharacterValueNotSet)));
  check.stored(character.setHp(values.hp.value_or(kCharacterValueNotSet)));
  check.stored(character.setPassivePerception(values.passivePerception.value_or(kCharacterValueNotSet)));
  check.stored(character.setInspiration(values.inspiration));
  check.stored(character.setRace(values.race));
  check.stored(character.setSubrace(values.subrace));
  check.stored(character.setBackground(values.background));
  check.stored(character.setAlignment(values.alignment));
  check.stored(character.setColorIndex(values.colorIndex));
  check.stored(character.setIconIndex(values.iconIndex));
  check.stored(character.setAdditionalNotes(values.additionalNotes));
  check.stored(character.setPictureData(values.picture));
  replaceCharacterClasses(character, values.classes, check);
  replaceCharacterStats(character, values.stats, check);
  replaceCharacterProficiencies(character, values, check);
  replaceCharacterReferences(character, values, check);
  deleteRecord(character.spellSlots(), check);
  check.stored(character.setSpellSlots(makeSpellSlots(values, check)));
  replaceCharacterActions(character, values.actions, check);
}

platform::foundation::Expected<CampaignCharacter*>
writeCampaignCharacter(CampaignCharacter* target, const CampaignCharacterValues& values,
                       CharacterLinks links) {
  if (Status fits = checkCharacterNumbers(values); !fits) return std::move(fits).error();
  WriteCheck check;
  CampaignCharacter* character = entityToWrite(target);
  storeCharacterValues(*character, values, check);
  linkNewCharacter(*character, links, check);
  return finishWrite(character, check);
}

CampaignCharacterValues characterValuesOf(const CampaignCharacter& character) {
  CampaignCharacterValues values;
  values.name = character.name().value_or("");
  values.playerName = character.playerName().value_or("");
  values.initiative = enteredInitiative(character.initiative());
  values.ac = enteredCharacterValue(character.ac());
  values.hp = enteredCharacterValue(character.hp());
  values.passivePerception = enteredCharacterValue(character.passivePerception());
  values.inspiration = character.inspiration();
  for (const CampaignCharacterClassEntry& entry : getClasses(character))
    values.classes.push_back(entry);
  values.race = character.race().value_or("");
  values.subrace = character.subrace();
  values.background = character.background().value_or("");
  const std::vector<std::int64_t> scores = statValues(character);
  for (std::size_t index = 0; index < values.stats.size() && index < scores.size(); ++index)
    values.stats[index] = scores[index];
  values.savingThrows = getStatsFrom(character.savingThrows());
  // A character stored without a skills record reads as none, so that writing it back makes none.
  if (!character.skills().empty())
    values.skills = getSkills(character);
  else
    values.skills = std::nullopt;
  values.alignment = character.alignment();
  values.spells = getSpells(&character);
  values.equipment = getEquipment(&character);
  values.actions = getActions(character);
  const SpellSlotCounts longRest = longRestSpellSlots(character);
  const SpellSlotCounts shortRest = shortRestSpellSlots(character);
  values.longRestSlots = slotList(longRest.expended);
  values.longRestTotals = slotList(longRest.total);
  values.shortRestSlots = slotList(shortRest.expended);
  values.shortRestTotals = slotList(shortRest.total);
  values.picture = character.pictureData();
  values.additionalNotes = character.additionalNotes().value_or("");
  values.colorIndex = character.colorIndex();
  values.iconIndex = character.iconIndex();
  return values;
}

bool sameCharacterValues(const CampaignCharacterValues& lhs, const CampaignCharacterValues& rhs) {
  return scalars(lhs) == scalars(rhs) && sameLists(lhs.classes, rhs.classes, classKey) &&
         sameLists(lhs.spells, rhs.spells, spellKey) &&
         sameLists(lhs.equipment, rhs.equipment, equipmentKey) &&
         sameLists(lhs.actions, rhs.actions, actionKey);
}

} // namespace velmora
