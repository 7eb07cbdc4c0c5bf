#pragma once

// A campaign file stored as a new campaign: its settings, its sessions with their encounters and
// initiative participants, play times, notes, characters (joined to the sessions and initiative
// rows that name them), its character web (never the main one) and its DM screen's options and
// folders. Numbers that do not fit their stored fields refuse the whole campaign, naming the
// field, and leave nothing behind.

#include "app/content-file/records/dnd_import_campaign.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

namespace velmora {

/// The new campaign, saved.
platform::foundation::Expected<Campaign*> createCampaign(const DnDImportCampaign& record);

/// The stored campaign brought up to date from a file of its name: the file's sessions made anew,
/// then `updateCampaign`. Keys the file leaves out keep what is stored; a refusal leaves the
/// campaign as it was. Saved.
platform::foundation::Status updateCampaignFromFile(Campaign& campaign, const DnDImportCampaign& record);

/// A session file's session added to `campaign` as a new session, saved. The sessions it already
/// has stay, also one of the same number and name. A number that does not fit refuses it, naming the
/// field, and nothing is stored.
platform::foundation::Expected<Session*> importSession(Campaign& campaign, const DnDImportSession& record);

} // namespace velmora
