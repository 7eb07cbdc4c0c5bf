#include "app/content-file/import/campaign_character_import.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_monster_parts.h"
#include "app/store/writers/content_writer.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored/stored_flags.h"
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

platform::store::ObjectContext& viewContext() {
  return CoreDataStack::persistentContainer().viewContext();
}

void saveWhenChanged() {
  if (viewContext().hasChanges()) CoreDataStack::saveContext();
}

template <class Record>
void deleteAndSave(const std::vector<Record*>& records) {
  for (Record* record : records) {
    viewContext().deleteObject(record);
    saveWhenChanged();
  }
}

void deleteAndSave(ManagedObject* record) {
  if (record) deleteAndSave(std::vector<ManagedObject*>{record});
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
      (void)(slots->*(slotLevels[level].*pair.setExpended))(pair.expended[level]);
      (void)(slots->*(slotLevels[level].*pair.setTotal))(pair.total[level]);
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

void replaceClasses(CampaignCharacter& character, const std::vector<DnDImportDMClassObject>& classes) {
  deleteAndSave(character.multiclasses());
  for (const DnDImportDMClassObject& entry : classes) {
    auto* stored = viewContext().insert<CampaignCharacterClass>();
    (void)stored->setName(entry.name);
    if (entry.subclass) (void)stored->setSubclass(*entry.subclass);
    (void)stored->setLevel(entry.level);
    (void)stored->setMainCharacter(&character);
  }
  saveWhenChanged();
}

void replaceStats(CampaignCharacter& character, const DnDImportAbilityScores& scores) {
  deleteAndSave(character.stats());
  auto* stats = viewContext().insert<CampaignCharacterStats>();
  (void)stats->setStr(scores.str);
  (void)stats->setDex(scores.dex);
  (void)stats->setCon(scores.con);
  (void)stats->setInt(scores.int_);
  (void)stats->setWis(scores.wis);
  (void)stats->setChr(scores.chr);
  (void)stats->setMainCharacter(&character);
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
    (void)(record->*flag.set)(listed);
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

void replaceEquipment(CampaignCharacter& character, const DnDImportDMCharacterInfo& record) {
  deleteAndSave(character.equipment());
  for (const UVLEquipment& equipment : getEquipmentFrom(connectorNames(record.equipment))) {
    QuorinObject* reference = makeReference(equipment.name(), equipment.name(), "equipment");
    (void)reference->setIsCustom(isCustomEquipment(equipment));
    (void)character.addToEquipment(reference);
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

void replaceSpells(CampaignCharacter& character, const DnDImportDMCharacterInfo& record) {
  deleteAndSave(character.spells());
  for (const UVLSpell& spell : spells(connectorNames(record.spells))) {
    QuorinObject* reference = makeReference(spellReferenceName(spell), spellRecoveryName(spell), "spell");
    (void)reference->setIsCustom(spell.isCustom);
    (void)character.addToSpells(reference);
  }
}

void replaceActions(CampaignCharacter& character, const DnDImportDMCharacterInfo& record) {
  deleteAndSave(character.actions());
  const auto actions = DnDImportCustomMonsterAction::toMonsterActions(
      record.actions.value_or(std::vector<DnDImportCustomMonsterAction>{}));
  for (const quorin::VLMonsterAction& action : actions)
    if (auto stored = makeStoredAction(action)) (void)character.addToActions(*stored);
}

void writeCharacter(CampaignCharacter& character, const DnDImportDMCharacterInfo& record) {
  (void)character.setName(record.name);
  (void)character.setInitiative(record.initiative);
  (void)character.setAc(record.ac);
  (void)character.setHp(record.hp);
  (void)character.setPassivePerception(record.passivePerception);
  (void)character.setInspiration(record.inspiration);
  replaceClasses(character, record.multiclasses);
  (void)character.setRace(record.race);
  (void)character.setSubrace(record.subrace);
  (void)character.setBackground(record.background.value_or(""));
  replaceStats(character, record.stats);

  deleteAndSave(character.savingThrows());
  (void)character.setSavingThrows(
      createCDStats(record.savingThrows ? record.savingThrows->toStats() : std::vector<DnDStats>{}));
  deleteAndSave(character.skills());
  if (record.skills) (void)character.addToSkills(createVLCDSkills(record.skills->toSkills()));
  (void)character.setAlignment(record.alignment);

  replaceEquipment(character, record);
  replaceSpells(character, record);
  deleteAndSave(character.spellSlots());
  (void)character.setSpellSlots(createSpellSlots(record));
  replaceActions(character, record);

  (void)character.setPictureData(record.picture);
  (void)character.setPlayerName(record.playerName);
  (void)character.setAdditionalNotes(record.additionalNotes);
  (void)character.setColorIndex(record.color.value_or(quorin::DuDIvozar::actions().randomIndex()));
  (void)character.setIconIndex(record.icon.value_or(quorin::ZiVUzeri::actions().randomClassIndex()));
}

} // namespace

CharacterSaveResult saveImportedCharacter(const DnDImportDMCharacterInfo& record,
                                          CampaignCharacter* existing) {
  if (Status fits = checkNumbers(record); !fits)
    return {false, std::string(kFailed), fits.error().message, nullptr};
  platform::foundation::log(existing ? "update(character:)" : "create(character:)");
  CampaignCharacter* character = existing ? existing : viewContext().insert<CampaignCharacter>();
  writeCharacter(*character, record);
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
  if (result.character) (void)campaign.addToCharacters(result.character);
  CoreDataStack::saveContext();
  return result.success ? "Successfully created a new character in this campaign"
                        : "Failed to create a new character in this campaign";
}

} // namespace velmora
