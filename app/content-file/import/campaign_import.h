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

} // namespace velmora
