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

/// The new campaign, saved once. A refusal leaves nothing of it; a failed save says so and keeps it
/// for the next save.
platform::foundation::Expected<Campaign*> createCampaign(const DnDImportCampaign& record);

/// The stored campaign brought up to date from a file of its name: the file's sessions made anew,
/// then `updateCampaign`. Keys the file leaves out keep what is stored; a refusal leaves the
/// campaign as it was. Saved.
platform::foundation::Status updateCampaignFromFile(Campaign& campaign, const DnDImportCampaign& record);

/// A session file's session added to `campaign` as a new session, saved. A session of the campaign
/// with the same number and name (trimmed) refuses it, naming that session, so that a file imported
/// twice gives one session. A number that does not fit refuses it, naming the field, and nothing is
/// stored; a failed save says so and keeps the session for the next save.
platform::foundation::Expected<Session*> importSession(Campaign& campaign, const DnDImportSession& record);

} // namespace velmora
