#pragma once

// A stored campaign brought up to date from a campaign file of the same name.

#include "app/content-file/records/dnd_import_campaign.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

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

} // namespace velmora
