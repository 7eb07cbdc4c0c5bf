#pragma once

// What the import menu does with a campaign, a session or a campaign character file: a campaign
// becomes a new campaign, or updates the stored campaign of its name after a question; a session
// joins the campaign the user picks; a character, after a question, joins the named campaign the
// user picks. Every question and result is an alert on the run's screen.

#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/content-file/records/dnd_import_session.h"
#include "app/import_export/import_run.h"

#include <memory>

namespace velmora {

void importCampaign(std::shared_ptr<const DnDImportCampaign> record, const ImportRun& run);
void importSession(const DnDImportSession& record, const ImportRun& run);
void importCharacter(const DnDImportDMCharacterInfo& record, const ImportRun& run);

} // namespace velmora
