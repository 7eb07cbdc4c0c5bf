#pragma once

// A stored campaign brought up to date from a campaign file of the same name.

#include "app/content-file/records/dnd_import_campaign.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

#include <optional>
#include <vector>

namespace velmora {

/// Replaces the campaign's sessions with `sessions` (the stored sessions made from the file's),
/// the old sessions' encounters with the new ones' (which join the campaign, as the encounters the
/// program builds do), and its play times, notes, characters and character web with the file's. A
/// "characters", "sessions" or "web" key that the file leaves out keeps what is stored. The new characters
/// join the new sessions that list them, and the player-character rows of those sessions' initiative, by name
/// trimmed and in any case. The campaign's name, type, colours, icon, date and screen stay. Everything new is
/// made before anything old goes: a number that does not fit its stored field refuses the update, naming the
/// field, and the campaign keeps all it had. Saves when done.
platform::foundation::Status updateCampaign(Campaign& campaign, const DnDImportCampaign& record,
                                            const std::vector<Session*>& sessions);

/// What a campaign file brings beside its sessions, made before the campaign changes, for work
/// that makes its characters over several turns: `makeTimesAndNotes`, then `makeCharacter` for
/// each of the file's characters, then `applyCampaignParts`, which `updateCampaign` does in one go.
struct CampaignFileParts {
  std::vector<PlayTime*> playTimes;
  std::vector<VLCDNote*> notes;
  /// None when the file has no "characters" key.
  std::optional<std::vector<CampaignCharacter*>> characters;
  CWWeb* web = nullptr;
  /// The characters were joined to the new campaign as they were made (`makeCharacter`).
  bool charactersJoined = false;

  /// Takes back everything made so far, when a later part is refused.
  void discard();
};

/// The file's play times and notes, and an empty list of characters when it has the key; a refusal
/// leaves none of them.
platform::foundation::Expected<CampaignFileParts> makeTimesAndNotes(const DnDImportCampaign& record);
/// One of the file's characters made and added to the parts', joined to `joining` (a campaign
/// without characters of its own: made from the file, or whose stored ones the update deleted)
/// when given; a refusal names the character.
platform::foundation::Status makeCharacter(const DnDImportDMCharacterInfo& record, CampaignFileParts& parts,
                                           Campaign* joining = nullptr);
/// The file's character web made, then the campaign changed with the parts as `updateCampaign`
/// changes it; nothing is saved. A refused web takes back the parts.
platform::foundation::Status applyCampaignParts(Campaign& campaign, const DnDImportCampaign& record,
                                                const std::vector<Session*>& sessions,
                                                CampaignFileParts& parts);

} // namespace velmora
