#pragma once

// The record a content file holds, as the import takes it: a campaign, a session, a character or a
// batch. A file of one home-made creation or one DM-screen tile is taken as a batch of that one
// record, so that every file the program exports comes back through the same preview.

#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/content-file/records/dnd_import_session.h"

#include <variant>

namespace velmora {

using ImportFileRecord =
    std::variant<DnDImportCampaign, DnDImportSession, DnDImportDMCharacterInfo, DnDImportBatch>;

} // namespace velmora
