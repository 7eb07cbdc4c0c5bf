#pragma once

// A whole stored campaign as a campaign file: its settings, play times, titled notes, DM screen,
// sessions (with their participants, encounters and characters), characters and character web.
// A read-only walk over the store; what the file does not carry (the campaign's own encounters,
// equipment, maps, monsters and spells, each session's web, links to stored monsters) stays out.
// A web that leads back into itself is cut where it would repeat.

#include "app/content-file/export/left_behind_note.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/date.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

/// The record of a stored character: its classes, scores and modifiers, skills, saving throws,
/// spells, equipment, actions and slots; empty texts for a missing background, alignment, player
/// name and notes.
DnDImportDMCharacterInfo characterRecord(const CampaignCharacter& character);
/// None without a screen; its options and folders, each left out when there are none.
std::optional<DnDImportScreen> screenRecord(const Screen* screen);
/// None for no play times.
std::optional<std::vector<DnDImportPlayTime>> playTimeRecords(const std::vector<PlayTime*>& playTimes);

/// None without a campaign. A campaign without a created date is dated `now`.
std::optional<DnDImportCampaign> campaignRecord(const Campaign* campaign, platform::foundation::Date now);

/// Writes the record as a campaign file in the documents folder, named after the campaign; none
/// without a record or when nothing could be written.
std::optional<std::filesystem::path> exportCampaign(const std::optional<DnDImportCampaign>& record);

/// What the campaign's file cannot carry and the user should hear of once it is shared: the tracker
/// rows of its sessions and their encounters that are prone (content files have no key for it).
/// None when nothing is left behind.
std::optional<LeftBehindNote> campaignLeftBehindNote(const Campaign& campaign);

/// The campaign's file, handed to `completion` once, before the call returns.
void exportStoredCampaign(const Campaign* campaign,
                          const std::function<void(std::optional<std::filesystem::path>)>& completion);

} // namespace velmora
