/*
 * Turns a stored campaign into plain import records and writes those out as one campaign file.
 * exportStoredCampaign drives it: campaignRecord walks the store and exportCampaign encodes and
 * writes the result. An empty optional from any step travels on to the completion, so failure
 * needs no separate path. campaignLeftBehindNote is an independent pass over the same sessions
 * that collects what the records cannot hold.
 */
#include "app/content-file/export/campaign_export.h"

#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/records/dnd_import_conditions.h"
#include "app/content-file/records/exported_effects.h"
#include "app/content-file/records/monster_record.h"
#include "app/store/condition_ability_flags.h"
#include "app/universal/characters/campaign_character_content.h"
#include "app/universal/characters/campaign_character_summary.h"
#include "framework/support/text_helpers.h"

#include <chrono>
#include <string>
#include <vector>

namespace velmora {

namespace {

std::vector<std::int64_t> slotList(const std::array<std::int64_t, 9>& slots) {
  return {slots.begin(), slots.end()};
}

// The result is filled by position: six scores first, then the six modifiers in the same ability
// order. Indexing is unchecked, so statValues and statModifiers must each return at least six
// values.
DnDImportAbilityScores abilityScores(const CampaignCharacter& character) {
  const std::vector<std::int64_t> scores = statValues(character);
  const std::vector<std::int64_t> modifiers = statModifiers(character);
  return {scores[0],    scores[1],    scores[2],    scores[3],    scores[4],    scores[5],
          modifiers[0], modifiers[1], modifiers[2], modifiers[3], modifiers[4], modifiers[5]};
}

// Maps stored objects to records in their given order. An empty list becomes nullopt rather than
// an empty vector, which is how a missing part stays out of the file. The pointers are
// dereferenced unchecked, so the list must hold no nulls.
template <class Record, class Stored>
std::optional<std::vector<Record>> nonEmpty(const std::vector<Stored*>& stored,
                                            Record (*make)(const Stored&)) {
  if (stored.empty()) return std::nullopt;
  std::vector<Record> records;
  for (const Stored* entity : stored)
    records.push_back(make(*entity));
  return records;
}

// Filled by position, so the values must follow the field order of DnDImportScreenOption. Unset
// texts become empty strings.
DnDImportScreenOption optionRecord(const ScreenOption& option) {
  return {option.isCustom(),          option.isHidden(), option.isUserCreated(),
          option.name().value_or(""), option.order(),    option.recoveryName().value_or(""),
          option.type().value_or("")};
}

DnDImportScreenFolder folderRecord(const ScreenFolder& folder) {
  return {folder.color(), folder.index(), folder.name().value_or(""), folder.order(),
          nonEmpty(folder.options(), optionRecord)};
}

// Positional too: day, hour, PM flag, minute, reminder. A game at 7:30 PM on day 5 with a reminder
// gives {5, 7, true, 30, true}.
DnDImportPlayTime playTimeRecord(const PlayTime& playTime) {
  return {playTime.dayOfWeek(), playTime.hour(), playTime.isPM(), playTime.minute(), playTime.shouldRemind()};
}

// Starts from what fromStored fills in, then sets the screen and characters here through the same
// functions the campaign itself uses.
DnDImportSession sessionRecord(const Session& session) {
  DnDImportSession record = DnDImportSession::fromStored(session);
  // Both lists are always written, empty or not.
  if (!record.initiativeParticipants) record.initiativeParticipants.emplace();
  // emplace runs only when the list is absent, so encounters already read by fromStored are kept.
  if (!record.encounters) record.encounters.emplace();
  record.screen = screenRecord(session.screen());
  // Unlike the two lists above, characters are left out when the session has none.
  record.characters = nonEmpty(session.characters(), characterRecord);
  return record;
}

// A row without a conditions object counts as not prone.
bool isProne(const CDInitiativeParticipant& row) {
  return row.conditions() != nullptr && row.conditions()->prone();
}

// "Torch" of "Night One", or "Torch" of the encounter "Ambush", for each prone row of the session.
void noteProneRows(const Session& session, std::vector<std::string>& rows) {
  // Names the session in each text, since rows of several sessions end up in one list. An
  // encounter row reads "Torch" of the encounter "Ambush" in "Night One". Texts are appended, the
  // session's own tracker rows before those of its encounters.
  const std::string quotedSession = "\"" + session.name().value_or("") + "\"";
  for (const CDInitiativeParticipant* row : session.initiativeParticipants())
    if (isProne(*row)) rows.push_back("\"" + row->name().value_or("") + "\" of " + quotedSession);
  for (const CustomPEncounter* encounter : session.encounters())
    for (const CDInitiativeParticipant* row : encounter->participants())
      if (isProne(*row))
        rows.push_back("\"" + row->name().value_or("") + "\" of the encounter \"" +
                       encounter->name().value_or("") + "\" in " + quotedSession);
}

} // namespace

std::optional<LeftBehindNote> campaignLeftBehindNote(const Campaign& campaign) {
  std::vector<std::string> rows;
  for (const Session* session : campaign.sessions())
    noteProneRows(*session, rows);
  if (rows.empty()) return std::nullopt;
  // Picks the singular or plural wording. One row gives: the tracker row "Torch" of "Night One" is
  // not prone in the file. Two or more give "rows", the texts joined by commas, and "are".
  const bool one = rows.size() == 1;
  return LeftBehindNote{"Prone", "Content files have no place for the prone condition, so the tracker " +
                                     std::string(one ? "row " : "rows ") + quorin::joinedText(rows, ", ") +
                                     (one ? " is" : " are") + " not prone in the file."};
}

// Serves both the campaign's characters and the copies held by its sessions, so a change here
// alters both places in the file.
DnDImportDMCharacterInfo characterRecord(const CampaignCharacter& character) {
  DnDImportDMCharacterInfo record;
  record.name = character.name().value_or("");
  record.level = character.level();
  for (const CampaignCharacterClassEntry& entry : getClasses(character))
    record.multiclasses.push_back({entry.name, entry.level, entry.subclass});
  record.race = character.race().value_or("");
  record.subrace = character.subrace().value_or("");
  record.background = character.background().value_or("");
  record.ac = character.ac();
  record.stats = abilityScores(character);
  record.skills = DnDImportSkills::fromSkills(getSkills(character));
  record.savingThrows = DnDImportStats::fromStats(getStatsFrom(character.savingThrows()));
  record.alignment = character.alignment().value_or("");
  record.inspiration = character.inspiration();
  record.passivePerception = character.passivePerception();
  record.initiative = character.initiative();
  record.hp = character.hp();
  record.playerName = character.playerName().value_or("");
  record.spells = spellConnectors(getSpells(&character));
  record.equipment = DnDImportEffectsConnector::list(getEquipment(&character));
  record.actions = actionRecords(getActions(character), "action");
  // Each rest yields two arrays of nine. The expended counts go to the plain slot lists and the
  // totals to the Total lists; swapping them would still compile, since both have the same type.
  const SpellSlotCounts longRest = longRestSpellSlots(character);
  const SpellSlotCounts shortRest = shortRestSpellSlots(character);
  record.longRestSlots = slotList(longRest.expended);
  record.longRestTotalSlots = slotList(longRest.total);
  record.shortRestSlots = slotList(shortRest.expended);
  record.shortRestTotalSlots = slotList(shortRest.total);
  record.picture = character.pictureData();
  record.additionalNotes = character.additionalNotes().value_or("");
  record.color = character.colorIndex();
  record.icon = character.iconIndex();
  return record;
}

// A screen that exists but has neither options nor folders still gives a record, with both lists
// absent. Only a null screen gives nullopt.
std::optional<DnDImportScreen> screenRecord(const Screen* screen) {
  if (!screen) return std::nullopt;
  return DnDImportScreen{nonEmpty(screen->options(), optionRecord),
                         nonEmpty(screen->folders(), folderRecord)};
}

std::optional<std::vector<DnDImportPlayTime>> playTimeRecords(const std::vector<PlayTime*>& playTimes) {
  return nonEmpty(playTimes, playTimeRecord);
}

// Reads the store without changing it. The caller passes `now`, so the record depends only on its
// arguments and the stored data.
std::optional<DnDImportCampaign> campaignRecord(const Campaign* campaign, platform::foundation::Date now) {
  if (!campaign) return std::nullopt;
  DnDImportCampaign record;
  record.name = campaign->userDefinedName().value_or("");
  record.type = campaign->campaignType().value_or("");
  record.customCampaignName = campaign->customCampaignName().value_or("");
  record.color1 = campaign->color1Index();
  record.color2 = campaign->color2Index();
  record.icon = campaign->iconIndex();
  record.createdDate = campaign->createdDate().value_or(now);
  record.playTimes = playTimeRecords(campaign->playTimes());
  record.notes = DnDImportNote::notes(campaign->notes());
  record.screen = screenRecord(campaign->screen());
  record.sessions = nonEmpty(campaign->sessions(), sessionRecord);
  // Only the first stored web is exported. The empty check must come before front(), which is
  // undefined on an empty list.
  if (const auto webs = campaign->webs(); !webs.empty()) record.web = DnDImportWeb::fromStored(*webs.front());
  record.characters = nonEmpty(campaign->characters(), characterRecord);
  return record;
}

// Stops at the first step that yields nothing: no record, failed encoding, or empty text. Nothing
// is written in those cases.
std::optional<std::filesystem::path> exportCampaign(const std::optional<DnDImportCampaign>& record) {
  if (!record) return std::nullopt;
  const auto json = DnDImporter::encodeCampaign(*record);
  if (!json) return std::nullopt;
  const std::string data = DnDImporter::get(*json);
  if (data.empty()) return std::nullopt;
  return DnDImporter::exportContentFile(DnDImportType::campaign, data, std::nullopt, true, true);
}

// The completion is called on every path, with nullopt for a null campaign. It must hold a
// callable, because invoking an empty std::function throws.
void exportStoredCampaign(const Campaign* campaign,
                          const std::function<void(std::optional<std::filesystem::path>)>& completion) {
  // The system clock may tick finer than a microsecond, and chrono does not convert to a coarser
  // time point implicitly, so the cast drops the remainder.
  const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  completion(exportCampaign(campaignRecord(campaign, now)));
}

} // namespace velmora
