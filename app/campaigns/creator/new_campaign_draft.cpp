/*
 * Checks the creator's answers, turns them into text for the screen, and writes them to the store.
 * save() asks problem() first, then inserts the campaign, adds players and play times to it, and
 * ends with createSession, whose result decides whether the caller gets the campaign. Players come
 * from a character file or from an alert's boxes. Their colours and icons travel as 64-bit
 * positions and are narrowed to 16 bits only when stored.
 */
#include "app/campaigns/creator/new_campaign_draft.h"

#include "app/content-codec/codec.h"
#include "app/content-file/import/campaign_character_import.h"
#include "app/content-file/import_type_name.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/vl_play_time.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"

#include <array>
#include <chrono>

namespace velmora {

namespace {

using platform::foundation::checkSucceeded;

struct ProblemRow {
  NewCampaignDraft::Problem problem;
  std::string_view message;
};

// Every Problem needs a row here, since message() treats a missing one as unreachable.
constexpr std::array<ProblemRow, 2> kProblems{{
    {NewCampaignDraft::Problem::noName, "Please give your campaign a name!"},
    {NewCampaignDraft::Problem::noCustomAdventureName,
     "Please give your custom adventure a name or select a standard campaign to play!"},
}};

constexpr std::int16_t kFirstSessionNumber = 0;

// Uses the day held in the time itself: day 1, hour 12, minute "45" and isPM false give "Monday at
// 12:45 AM".
std::string timeText(const CampaignPlayDay::Time& time) {
  return VLPlayTime::weekdayName(time.day) + " at " + dayTimeText(time);
}

// Small numbers the creator's own panes chose; they always fit a stored 16-bit field.
std::int16_t small(std::int64_t value) {
  return static_cast<std::int16_t>(value);
}

CampaignCharacter* storePlayer(const VLCampaignCharacterObject& player, Campaign& campaign) {
  CampaignCharacter* character = nullptr;
  // An import that yields no character falls through to a fresh one, so the player is stored
  // either way.
  if (player.isImport && player.imported)
    character = saveImportedCharacter(*player.imported, nullptr).character;
  if (character == nullptr) character = campaign.context().insert<CampaignCharacter>();
  // These overwrite what the import stored, because the creator may have renamed or recoloured the
  // player.
  checkSucceeded(character->setName(player.name), "a player's name");
  checkSucceeded(character->setColorIndex(small(player.color)), "a player's colour");
  checkSucceeded(character->setIconIndex(small(player.icon)), "a player's icon");
  checkSucceeded(campaign.addToCharacters(character), "a player of a new campaign");
  return character;
}

void storePlayDay(const CampaignPlayDay::Time& time, Campaign& campaign) {
  auto* stored = campaign.context().insert<PlayTime>();
  checkSucceeded(stored->setDayOfWeek(small(time.day)), "a play day");
  checkSucceeded(stored->setHour(small(time.hour)), "a play hour");
  // The minute is held as text; "45" becomes 45, and text that does not parse becomes 0.
  checkSucceeded(stored->setMinute(small(platform::foundation::parseInteger(time.minute).value_or(0))),
                 "a play minute");
  checkSucceeded(stored->setIsPM(time.isPM), "a play time's half of the day");
  checkSucceeded(campaign.addToPlayTimes(stored), "a play time of a new campaign");
}

} // namespace

// tempColor2 copies tempColor1, which relies on tempColor1 being declared first.
NewCampaignDraft::NewCampaignDraft()
    : tempColor1(quorin::DuDIvozar(quorin::DuDIvozar::warlockPurple).index()), tempColor2(tempColor1) {}

std::string_view NewCampaignDraft::message(Problem problem) {
  for (const ProblemRow& row : kProblems)
    if (row.problem == problem) return row.message;
  platform::foundation::unreachable("a problem without a message");
}

std::optional<NewCampaignDraft::Problem> NewCampaignDraft::problem() const {
  // A name of spaces is a name.
  if (tempName.empty()) return Problem::noName;
  // A missing name and an empty one count the same, and only for a custom adventure.
  if (isCustom() && tempCustomAdventureName.value_or("").empty()) return Problem::noCustomAdventureName;
  return std::nullopt;
}

std::string NewCampaignDraft::datesSummary() const {
  std::string summary;
  for (const CampaignPlayDay& day : tempDates) {
    if (!day.isSet || !day.time) continue;
    // The break goes before each line but the first, so none trails the text.
    if (!summary.empty()) summary += "\r\n";
    summary += timeText(*day.time);
  }
  return summary.empty() ? "None" : summary;
}

Campaign* NewCampaignDraft::save() const {
  // Nothing has been inserted yet at this point, so a refused draft adds nothing to the store.
  if (problem()) return nullptr;
  auto& context = CoreDataStack::persistentContainer().viewContext();
  auto* campaign = context.insert<Campaign>();
  checkSucceeded(campaign->setUserDefinedName(tempName), "a campaign's name");
  checkSucceeded(
      campaign->setCampaignType(isCustom() ? std::string("Custom") : std::string(tempAdventure.rawValue())),
      "a campaign's adventure");
  checkSucceeded(campaign->setCreatedDate(std::chrono::time_point_cast<std::chrono::microseconds>(
                     std::chrono::system_clock::now())),
                 "a campaign's date");
  for (const VLCampaignCharacterObject& player : tempPlayers)
    storePlayer(player, *campaign);
  for (const CampaignPlayDay& day : tempDates)
    if (day.isSet && day.time) storePlayDay(*day.time, *campaign);
  // A published adventure stores none of these, though the draft may still hold a custom name from
  // an earlier choice.
  if (isCustom()) {
    checkSucceeded(campaign->setCustomCampaignName(tempCustomAdventureName), "a custom adventure's name");
    checkSucceeded(campaign->setIconIndex(small(tempIcon)), "a campaign's icon");
    checkSucceeded(campaign->setColor1Index(small(tempColor1)), "a campaign's colour");
    checkSucceeded(campaign->setColor2Index(small(tempColor2)), "a campaign's colour");
  }
  // The session takes the draft's colours even for a published adventure, where they stay at the
  // constructor's purple unless changed.
  if (!CoreDataManager::createSession(*campaign, "Introductions", small(tempColor1), small(tempColor2),
                                      kFirstSessionNumber))
    return nullptr;
  return campaign;
}

platform::foundation::Expected<VLCampaignCharacterObject>
playerFromCharacterFile(const OpenedContentFile& file) {
  using platform::foundation::Error;
  // The kind is checked before decoding, so that another kind of file with a matching "name" field
  // is not taken for a character.
  if (file.kind != DnDImportType::characterInfo)
    return Error{"\"" + file.fileName + "\" holds " + importTypeNameWithArticle(file.kind) +
                 ", not a character. This file is not correctly formatted to import into VelmoraDM."};
  auto record = record::decodeFile<DnDImportDMCharacterInfo>(file.bytes);
  if (!record) return Error{"\"" + file.fileName + "\" could not be read: " + record.error().message};
  VLCampaignCharacterObject player;
  player.name = record->name;
  player.color = quorin::DuDIvozar::actions().randomIndex();
  player.icon = quorin::ZiVUzeri::actions().randomClassIndex();
  player.isImport = true;
  // Comes after the name is copied, since the move may empty the record.
  player.imported = std::move(*record);
  return player;
}

std::string dayTimeText(const CampaignPlayDay::Time& time) {
  return std::to_string(time.hour) + ":" + time.minute + " " + (time.isPM ? "PM" : "AM");
}

std::vector<std::string> playerRows(const PlayerBoxes& boxes) {
  const auto mark = [](std::int64_t box) { return box != -1 ? " ✅" : " ❌"; };
  return {boxes.name.empty() ? "Name" : "Name - " + boxes.name, std::string("Icon") + mark(boxes.icon),
          std::string("Color") + mark(boxes.color)};
}

// Starting from `kept` preserves isImport and the imported record when an existing player is
// edited. 0 is a real choice; only -1 draws one at random.
VLCampaignCharacterObject playerFrom(const PlayerBoxes& boxes, VLCampaignCharacterObject kept) {
  kept.name = boxes.name;
  kept.color = boxes.color != -1 ? boxes.color : quorin::DuDIvozar::actions().randomIndex();
  kept.icon = boxes.icon != -1 ? boxes.icon : quorin::ZiVUzeri::actions().randomClassIndex();
  return kept;
}

} // namespace velmora
