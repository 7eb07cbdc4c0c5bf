/*
 * Turns a character record read from a file into a stored campaign character. The record is first
 * copied into a plain value object that touches no store, its numbers are checked, and only then
 * is a character inserted or overwritten through the character writer. `importCharacter` wraps
 * that in one store edit: it looks for a character of the same name in the campaign, picks update
 * or create from the result, and links a new character before committing. Checks have to come
 * before the insert, because a refusal there has nothing to take back.
 */
#include "app/content-file/import/campaign_character_import.h"

#include "app/content-file/import/unsaved_import.h"
#include "app/store/store_edit.h"
#include "app/store/view_context.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/spells/spell_lists.h"
#include "app/writers/character_writer.h"
#include "app/writers/content_writer.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <string>

namespace velmora {

namespace {

using platform::foundation::Status;
using SlotCounts = std::vector<std::int64_t>;

constexpr std::string_view kFailed = "Failed";

/// An absent list counts as nine zeros.
SlotCounts slotsOrZeros(const std::optional<SlotCounts>& list) {
  // Only an absent list is filled in. A list that is present passes through whatever its length,
  // so one of eight entries is still eight long when it reaches the writer.
  return list.value_or(SlotCounts(kCharacterSlotLevels, 0));
}

/// The actions' numbers as the file names them, before they become the program's actions.
Status checkImportedActions(const std::optional<std::vector<DnDImportCustomMonsterAction>>& actions) {
  // These numbers are checked on the record itself because `importedValues` converts the actions;
  // run this before that conversion so that a refusal names the file's field, such as
  // "actions.toHit".
  WriteCheck check;
  for (const DnDImportCustomMonsterAction& action :
       actions.value_or(std::vector<DnDImportCustomMonsterAction>{})) {
    check.int16("actions.toHit", action.toHit);
    for (const DnDImportDamageDice& roll : action.damageDice.value_or(std::vector<DnDImportDamageDice>{})) {
      check.int16("actions.damageDice.standardDamage", roll.standardDamage);
      if (roll.dice) check.dice("actions.damageDice.dice", *roll.dice);
    }
  }
  return check.status();
}

// Keeps the file's order, blanks and repeats; matching names to known spells and equipment is left
// to the lookups that take this list.
std::vector<std::string>
connectorNames(const std::optional<std::vector<DnDImportEffectsConnector>>& connectors) {
  std::vector<std::string> names;
  for (const DnDImportEffectsConnector& connector :
       connectors.value_or(std::vector<DnDImportEffectsConnector>{}))
    names.push_back(connector.name);
  return names;
}

// Builds the values without inserting anything, so it can serve a mere check as well as a save.
// The record's own `level` is not copied; levels travel only with the class entries.
CampaignCharacterValues importedValues(const DnDImportDMCharacterInfo& record) {
  CampaignCharacterValues values;
  values.name = record.name;
  values.playerName = record.playerName.value_or("");
  values.initiative = record.initiative;
  values.ac = record.ac;
  values.hp = record.hp;
  values.passivePerception = record.passivePerception;
  values.inspiration = record.inspiration;
  values.race = record.race;
  values.subrace = record.subrace;
  values.background = record.background.value_or("");
  for (const DnDImportDMClassObject& entry : record.multiclasses)
    values.classes.push_back({entry.name, entry.level, entry.subclass});
  // Filled by position, so the order must stay strength, dexterity, constitution, intelligence,
  // wisdom, charisma. Only these scores are taken from the record's stats.
  values.stats = {record.stats.str,  record.stats.dex, record.stats.con,
                  record.stats.int_, record.stats.wis, record.stats.chr};
  values.skills = record.skills ? std::optional(record.skills->toSkills()) : std::nullopt;
  if (record.savingThrows) values.savingThrows = record.savingThrows->toStats();
  values.alignment = record.alignment;
  values.spells = spells(connectorNames(record.spells));
  values.equipment = getEquipmentFrom(connectorNames(record.equipment));
  values.actions = DnDImportCustomMonsterAction::toMonsterActions(
      record.actions.value_or(std::vector<DnDImportCustomMonsterAction>{}));
  values.longRestSlots = slotsOrZeros(record.longRestSlots);
  values.longRestTotals = slotsOrZeros(record.longRestTotalSlots);
  values.shortRestSlots = slotsOrZeros(record.shortRestSlots);
  values.shortRestTotals = slotsOrZeros(record.shortRestTotalSlots);
  values.picture = record.picture;
  values.additionalNotes = record.additionalNotes.value_or("");
  // A record without a colour or icon gets a random one, so two calls for the same record can give
  // different values.
  values.colorIndex = record.color.value_or(quorin::DuDIvozar::actions().randomIndex());
  values.iconIndex = record.icon.value_or(quorin::ZiVUzeri::actions().randomClassIndex());
  return values;
}

} // namespace

Status checkImportedCharacter(const DnDImportDMCharacterInfo& record) {
  if (Status fits = checkImportedActions(record.actions); !fits) return fits;
  return checkCharacterNumbers(importedValues(record));
}

CharacterSaveResult saveImportedCharacter(const DnDImportDMCharacterInfo& record,
                                          CampaignCharacter* existing) {
  if (Status fits = checkImportedActions(record.actions); !fits)
    return {false, std::string(kFailed), fits.error().message, nullptr};
  // Built once, so that the values checked are the very ones written, including a randomly drawn
  // colour or icon.
  const CampaignCharacterValues values = importedValues(record);
  if (Status fits = checkCharacterNumbers(values); !fits)
    return {false, std::string(kFailed), fits.error().message, nullptr};
  platform::foundation::log(existing ? "update(character:)" : "create(character:)");
  // Reached only after both checks have passed, so a number refused by them never leaves a new,
  // half-filled character in the context.
  CampaignCharacter* character = existing ? existing : viewContext().insert<CampaignCharacter>();
  WriteCheck check;
  storeCharacterValues(*character, values, check);
  if (!check.ok()) return {false, std::string(kFailed), check.status().error().message, nullptr};
  return {true, std::nullopt, std::nullopt, character};
}

std::vector<CampaignCharacter*> charactersMatching(const std::vector<CampaignCharacter*>& characters,
                                                   const DnDImportDMCharacterInfo& record) {
  // A stored character without a name matches nothing. Names are compared in Unicode's composed
  // form, so an "ë" stored as one code point equals an "e" followed by a combining diaeresis.
  std::vector<CampaignCharacter*> matching;
  // Exactly the record's name: two characters whose names differ only in case or blanks stay two.
  for (CampaignCharacter* character : characters)
    if (const auto name = character->name(); name && platform::foundation::nfcEquals(*name, record.name))
      matching.push_back(character);
  return matching;
}

platform::foundation::Expected<std::string> importCharacter(Campaign& campaign,
                                                            const DnDImportDMCharacterInfo& record) {
  // The update or the new character and its link to the campaign, in one save.
  StoreEdit edit("importing a character", StoreEdit::OnFailure::dropChanges);
  // Looked up before anything is inserted, so the new character cannot match itself. When several
  // characters share the name, the first in the campaign's list is updated and the others are left
  // alone.
  const auto matching = charactersMatching(campaign.characters(), record);
  const bool updates = !matching.empty();
  const std::string failed = updates ? "Failed to update a character from this campaign"
                                     : "Failed to create a new character in this campaign";
  if (!edit.ok()) return failed + "\rError : " + unsavedImport("character", *edit.failure()).message;
  const CharacterSaveResult result = saveImportedCharacter(record, updates ? matching.front() : nullptr);
  if (!result.success) {
    if (!updates && result.character) {
      WriteCheck discarded;
      deleteRecord(result.character, discarded);
      platform::foundation::checkSucceeded(discarded.status(), "discarding a refused character");
    }
    return platform::foundation::Error{failed + "\rError : " + result.errorDescription.value_or("not saved")};
  }
  // An updated character came out of the campaign's own list and is linked already; only a new one
  // needs adding.
  if (!updates) edit.change(campaign.addToCharacters(result.character));
  if (!edit.commit())
    return platform::foundation::Error{failed +
                                       "\rError : " + unsavedImport("character", *edit.failure()).message};
  return std::string(updates ? "Successfully updated character in this campaign"
                             : "Successfully created a new character in this campaign");
}

} // namespace velmora
