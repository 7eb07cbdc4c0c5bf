#include "app/content-file/import/campaign_character_import.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_monster_parts.h"
#include "app/store/view_context.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored/stored_flags.h"
#include "app/writers/content_writer.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/log.h"

#include <array>
#include <cstddef>
#include <string>

namespace velmora {

namespace {

using platform::foundation::Status;
using platform::store::ManagedObject;
using quorin::DnDStats;
using SlotCounts = std::vector<std::int64_t>;
using Int16Setter = Status (CampaignCharacterSpellSlots::*)(const std::int64_t&);

constexpr std::size_t kSlotLevels = 9;
constexpr std::string_view kFailed = "Failed";

void saveWhenChanged() {
  if (viewContext().hasChanges()) CoreDataStack::saveContext();
}

template <class Record>
void deleteAndSave(const std::vector<Record*>& records, WriteCheck& check) {
  for (Record* record : records) {
    check.stored(viewContext().deleteObject(record));
    saveWhenChanged();
  }
}

void deleteAndSave(ManagedObject* record, WriteCheck& check) {
  if (record) deleteAndSave(std::vector<ManagedObject*>{record}, check);
}

bool sameNameLoosely(std::string_view left, std::string_view right) {
  return quorin::matchesKey(left, right, quorin::MatchRule::trimmed);
}

// --- Spell slots ---

/// One slot level's four stored counts.
struct SlotLevel {
  Int16Setter expendedSR;
  Int16Setter totalSR;
  Int16Setter expendedLR;
  Int16Setter totalLR;
};

#define SLOT_LEVEL(n)                                                                                        \
  SlotLevel {                                                                                                \
    &CampaignCharacterSpellSlots::setLevel##n##ExpendedSR,                                                   \
        &CampaignCharacterSpellSlots::setLevel##n##TotalSR,                                                  \
        &CampaignCharacterSpellSlots::setLevel##n##ExpendedLR,                                               \
        &CampaignCharacterSpellSlots::setLevel##n##TotalLR                                                   \
  }
constexpr std::array<SlotLevel, kSlotLevels> slotLevels = {SLOT_LEVEL(1), SLOT_LEVEL(2), SLOT_LEVEL(3),
                                                           SLOT_LEVEL(4), SLOT_LEVEL(5), SLOT_LEVEL(6),
                                                           SLOT_LEVEL(7), SLOT_LEVEL(8), SLOT_LEVEL(9)};
#undef SLOT_LEVEL

/// An absent list counts as nine zeros.
SlotCounts slotsOrZeros(const std::optional<SlotCounts>& list) {
  return list.value_or(SlotCounts(kSlotLevels, 0));
}

/// A pair is applied only when both lists hold one count per slot level.
bool pairApplies(const SlotCounts& expended, const SlotCounts& total) {
  return expended.size() == kSlotLevels && total.size() == kSlotLevels;
}

struct SlotPair {
  SlotCounts expended;
  SlotCounts total;
  Int16Setter SlotLevel::*setExpended;
  Int16Setter SlotLevel::*setTotal;
};

std::array<SlotPair, 2> slotPairs(const DnDImportDMCharacterInfo& record) {
  return {SlotPair{slotsOrZeros(record.shortRestSlots), slotsOrZeros(record.shortRestTotalSlots),
                   &SlotLevel::expendedSR, &SlotLevel::totalSR},
          SlotPair{slotsOrZeros(record.longRestSlots), slotsOrZeros(record.longRestTotalSlots),
                   &SlotLevel::expendedLR, &SlotLevel::totalLR}};
}

CampaignCharacterSpellSlots* createSpellSlots(const DnDImportDMCharacterInfo& record) {
  auto* slots = viewContext().insert<CampaignCharacterSpellSlots>();
  for (const SlotPair& pair : slotPairs(record)) {
    if (!pairApplies(pair.expended, pair.total)) continue;
    for (std::size_t level = 0; level < kSlotLevels; ++level) {
      platform::foundation::checkSucceeded(
          (slots->*(slotLevels[level].*pair.setExpended))(pair.expended[level]),
          "a checked value of a new record");
      platform::foundation::checkSucceeded((slots->*(slotLevels[level].*pair.setTotal))(pair.total[level]),
                                           "a checked value of a new record");
    }
  }
  return slots;
}

// --- Checks before anything changes ---

void checkScores(WriteCheck& check, const DnDImportAbilityScores& scores) {
  check.int16("stats.str", scores.str)
      .int16("stats.dex", scores.dex)
      .int16("stats.con", scores.con)
      .int16("stats.int", scores.int_)
      .int16("stats.wis", scores.wis)
      .int16("stats.chr", scores.chr);
}

void checkSlots(WriteCheck& check, const DnDImportDMCharacterInfo& record) {
  for (const SlotPair& pair : slotPairs(record)) {
    if (!pairApplies(pair.expended, pair.total)) continue;
    for (std::size_t level = 0; level < kSlotLevels; ++level)
      check.int16("spell slots", pair.expended[level]).int16("spell slots", pair.total[level]);
  }
}

void checkActions(WriteCheck& check,
                  const std::optional<std::vector<DnDImportCustomMonsterAction>>& actions) {
  for (const DnDImportCustomMonsterAction& action :
       actions.value_or(std::vector<DnDImportCustomMonsterAction>{})) {
    check.int16("actions.toHit", action.toHit);
    for (const DnDImportDamageDice& roll : action.damageDice.value_or(std::vector<DnDImportDamageDice>{})) {
      check.int16("actions.damageDice.standardDamage", roll.standardDamage);
      if (roll.dice) check.dice("actions.damageDice.dice", *roll.dice);
    }
  }
}

Status checkNumbers(const DnDImportDMCharacterInfo& record) {
  WriteCheck check;
  check.int16("initiative", record.initiative)
      .int16("ac", record.ac)
      .int16("hp", record.hp)
      .int16("passivePerception", record.passivePerception)
      .optionalInt16("color", record.color)
      .optionalInt16("icon", record.icon);
  for (const DnDImportDMClassObject& entry : record.multiclasses)
    check.int16("multiclasses.level", entry.level);
  checkScores(check, record.stats);
  checkSlots(check, record);
  checkActions(check, record.actions);
  return check.status();
}

// --- The character's parts ---

void replaceClasses(CampaignCharacter& character, const std::vector<DnDImportDMClassObject>& classes,
                    WriteCheck& check) {
  deleteAndSave(character.multiclasses(), check);
  for (const DnDImportDMClassObject& entry : classes) {
    auto* stored = viewContext().insert<CampaignCharacterClass>();
    check.stored(stored->setName(entry.name));
    if (entry.subclass) check.stored(stored->setSubclass(*entry.subclass));
    check.stored(stored->setLevel(entry.level));
    check.stored(stored->setMainCharacter(&character));
  }
  saveWhenChanged();
}

void replaceStats(CampaignCharacter& character, const DnDImportAbilityScores& scores, WriteCheck& check) {
  deleteAndSave(character.stats(), check);
  auto* stats = viewContext().insert<CampaignCharacterStats>();
  check.stored(stats->setStr(scores.str));
  check.stored(stats->setDex(scores.dex));
  check.stored(stats->setCon(scores.con));
  check.stored(stats->setInt(scores.int_));
  check.stored(stats->setWis(scores.wis));
  check.stored(stats->setChr(scores.chr));
  check.stored(stats->setMainCharacter(&character));
  saveWhenChanged();
}

struct SavingThrowFlag {
  DnDStats::Case stat;
  Status (VLCDStats::*set)(const bool&);
};

constexpr SavingThrowFlag savingThrowFlags[] = {
    {DnDStats::strength, &VLCDStats::setHasStr},     {DnDStats::dexterity, &VLCDStats::setHasDex},
    {DnDStats::constitution, &VLCDStats::setHasCon}, {DnDStats::intelligence, &VLCDStats::setHasInt},
    {DnDStats::wisdom, &VLCDStats::setHasWis},       {DnDStats::charisma, &VLCDStats::setHasChr},
};

VLCDStats* createCDStats(const std::vector<DnDStats>& stats) {
  auto* record = viewContext().insert<VLCDStats>();
  for (const SavingThrowFlag& flag : savingThrowFlags) {
    bool listed = false;
    for (DnDStats stat : stats)
      listed = listed || stat == DnDStats(flag.stat);
    platform::foundation::checkSucceeded((record->*flag.set)(listed), "a checked value of a new record");
  }
  return record;
}

bool isCustomEquipment(const UVLEquipment& equipment) {
  if (equipment.weapon) return equipment.weapon->isCustom;
  if (equipment.armor) return equipment.armor->isCustom;
  if (equipment.item) return equipment.item->isCustom;
  if (equipment.magicItem) return equipment.magicItem->isCustom;
  return false;
}

std::vector<std::string>
connectorNames(const std::optional<std::vector<DnDImportEffectsConnector>>& connectors) {
  std::vector<std::string> names;
  for (const DnDImportEffectsConnector& connector :
       connectors.value_or(std::vector<DnDImportEffectsConnector>{}))
    names.push_back(connector.name);
  return names;
}

void replaceEquipment(CampaignCharacter& character, const DnDImportDMCharacterInfo& record,
                      WriteCheck& check) {
  deleteAndSave(character.equipment(), check);
  for (const UVLEquipment& equipment : getEquipmentFrom(connectorNames(record.equipment))) {
    QuorinObject* reference = makeReference(equipment.name(), equipment.name(), "equipment");
    check.stored(reference->setIsCustom(isCustomEquipment(equipment)));
    check.stored(character.addToEquipment(reference));
  }
}

std::string spellReferenceName(const UVLSpell& spell) {
  if (spell.isCustom) return spell.customSpell ? spell.customSpell->name().value_or("error") : "error";
  return spell.spell ? spell.spell->proper() : "error";
}

std::string spellRecoveryName(const UVLSpell& spell) {
  if (spell.isCustom) return spell.customSpell ? spell.customSpell->name().value_or("error") : "error";
  return spell.spell ? std::string(spell.spell->rawValue()) : "error";
}

void replaceSpells(CampaignCharacter& character, const DnDImportDMCharacterInfo& record, WriteCheck& check) {
  deleteAndSave(character.spells(), check);
  for (const UVLSpell& spell : spells(connectorNames(record.spells))) {
    QuorinObject* reference = makeReference(spellReferenceName(spell), spellRecoveryName(spell), "spell");
    check.stored(reference->setIsCustom(spell.isCustom));
    check.stored(character.addToSpells(reference));
  }
}

void replaceActions(CampaignCharacter& character, const DnDImportDMCharacterInfo& record, WriteCheck& check) {
  deleteAndSave(character.actions(), check);
  const auto actions = DnDImportCustomMonsterAction::toMonsterActions(
      record.actions.value_or(std::vector<DnDImportCustomMonsterAction>{}));
  for (const quorin::VLMonsterAction& action : actions)
    if (auto stored = makeStoredAction(action)) check.stored(character.addToActions(*stored));
}

void writeCharacter(CampaignCharacter& character, const DnDImportDMCharacterInfo& record, WriteCheck& check) {
  check.stored(character.setName(record.name));
  check.stored(character.setInitiative(record.initiative));
  check.stored(character.setAc(record.ac));
  check.stored(character.setHp(record.hp));
  check.stored(character.setPassivePerception(record.passivePerception));
  check.stored(character.setInspiration(record.inspiration));
  replaceClasses(character, record.multiclasses, check);
  check.stored(character.setRace(record.race));
  check.stored(character.setSubrace(record.subrace));
  check.stored(character.setBackground(record.background.value_or("")));
  replaceStats(character, record.stats, check);

  deleteAndSave(character.savingThrows(), check);
  check.stored(character.setSavingThrows(
      createCDStats(record.savingThrows ? record.savingThrows->toStats() : std::vector<DnDStats>{})));
  deleteAndSave(character.skills(), check);
  if (record.skills) check.stored(character.addToSkills(createVLCDSkills(record.skills->toSkills())));
  check.stored(character.setAlignment(record.alignment));

  replaceEquipment(character, record, check);
  replaceSpells(character, record, check);
  deleteAndSave(character.spellSlots(), check);
  check.stored(character.setSpellSlots(createSpellSlots(record)));
  replaceActions(character, record, check);

  check.stored(character.setPictureData(record.picture));
  check.stored(character.setPlayerName(record.playerName));
  check.stored(character.setAdditionalNotes(record.additionalNotes));
  check.stored(character.setColorIndex(record.color.value_or(quorin::DuDIvozar::actions().randomIndex())));
  check.stored(character.setIconIndex(record.icon.value_or(quorin::ZiVUzeri::actions().randomClassIndex())));
}

} // namespace

CharacterSaveResult saveImportedCharacter(const DnDImportDMCharacterInfo& record,
                                          CampaignCharacter* existing) {
  if (Status fits = checkNumbers(record); !fits)
    return {false, std::string(kFailed), fits.error().message, nullptr};
  platform::foundation::log(existing ? "update(character:)" : "create(character:)");
  CampaignCharacter* character = existing ? existing : viewContext().insert<CampaignCharacter>();
  WriteCheck check;
  writeCharacter(*character, record, check);
  if (!check.ok()) return {false, std::string(kFailed), check.status().error().message, nullptr};
  return {true, std::nullopt, std::nullopt, character};
}

std::vector<CampaignCharacter*> charactersMatching(const std::vector<CampaignCharacter*>& characters,
                                                   const DnDImportDMCharacterInfo& record) {
  std::vector<CampaignCharacter*> matching;
  for (CampaignCharacter* character : characters)
    if (sameNameLoosely(character->name().value_or(""), record.name)) matching.push_back(character);
  return matching;
}

std::string importCharacter(Campaign& campaign, const DnDImportDMCharacterInfo& record) {
  if (const auto matching = charactersMatching(campaign.characters(), record); !matching.empty()) {
    const CharacterSaveResult result = saveImportedCharacter(record, matching.front());
    CoreDataStack::saveContext();
    return result.success ? "Successfully updated character in this campaign"
                          : "Failed to update a character from this campaign";
  }
  const CharacterSaveResult result = saveImportedCharacter(record, nullptr);
  if (result.character && !campaign.addToCharacters(result.character))
    return "Failed to create a new character in this campaign";
  CoreDataStack::saveContext();
  return result.success ? "Successfully created a new character in this campaign"
                        : "Failed to create a new character in this campaign";
}

} // namespace velmora
