#pragma once

// A campaign file stored as a new campaign: its settings, its sessions with their encounters and
// initiative participants, play times, notes, characters (joined to the sessions and initiative
// rows that name them), its character web (never the main one) and its DM screen's options and
// folders, each option of a user's own tile given the stored tile of its name and kind. Numbers
// that do not fit their stored fields refuse the whole campaign, naming the field, and leave
// nothing behind. Pictures are stored as the record carries them: the flow that reads a file holds
// them to the rule of pictures from outside first (`leavePicturesOut`).

#include "app/content-file/import/tiles_left_behind.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/monster_stand_ins.h"
#include "app/content-file/save/import_under_way.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// The new campaign, saved once, counting in `standIns` the tracker rows kept as custom entries for
/// monsters not in the compendium. The options of the user's own tiles on its screens get the stored
/// tiles of their names and kinds; those the store lacks are named in `leftBehind`. A refusal leaves
/// nothing of it; a save the store does not take drops it from memory too, so that the same file can
/// be imported again.
platform::foundation::Expected<Campaign*>
createCampaign(const DnDImportCampaign& record, MonsterStandIns& standIns, TilesLeftBehind& leftBehind);
/// `createCampaign` where nobody is told which rows stood in for missing monsters or which tiles
/// stayed behind.
platform::foundation::Expected<Campaign*> createCampaign(const DnDImportCampaign& record);

/// What `createCampaignInParts` made of a campaign file (`updateCampaignInParts` updated).
struct CampaignCreated {
  /// The new campaign, or why there is none.
  platform::foundation::Expected<Campaign*> campaign = nullptr;
  /// The sentences of the pictures left out, as `leavePicturesOut` gives them.
  std::vector<std::string> picturesLeftOut;
  MonsterStandIns standIns;
  TilesLeftBehind leftBehind;
};

/// At most this many of the file's characters are checked, or made, in a turn.
inline constexpr std::size_t kCampaignCharactersATurn = 64;

/// `createCampaign` for a file from outside, with what `leavePicturesOut` leaves out of it left
/// out of the new campaign and told in the result: its pictures checked first on a thread of their
/// own, then its characters' work (their checks, making and writing) done `kCampaignCharactersATurn`
/// at most a turn, on later turns of the main queue, so that a file of thousands holds up no turn
/// for them all. Saved once, at its end, as one
/// batch's save (BatchSave): a refusal leaves nothing of it, and a save the store does not take
/// drops it from memory too. It waits while other work keeps a batch's save open (a batch's
/// import: `startBatchWork`). `done` is given the result on a later turn; the file's record is kept
/// until then and is left as it is. `underWay`, when given, is told as soon as the save has stored it.
void createCampaignInParts(std::shared_ptr<const DnDImportCampaign> record,
                           std::function<void(CampaignCreated)> done,
                           std::shared_ptr<ImportUnderWay> underWay = nullptr);

/// `updateCampaignFromFile` for a file from outside, in parts as `createCampaignInParts` makes a
/// new campaign: its characters' work spread over later turns, the update saved once at its end,
/// a refusal or a save the store does not take leaving the campaign as it was. `done` is given
/// the updated campaign, or why it was not updated; `campaign` must outlive the run.
void updateCampaignInParts(Campaign& campaign, std::shared_ptr<const DnDImportCampaign> record,
                           std::function<void(CampaignCreated)> done,
                           std::shared_ptr<ImportUnderWay> underWay = nullptr);

/// The stored campaign brought up to date from a file of its name: the file's sessions made anew
/// (rows standing in for missing monsters counted in `standIns`, their screens' tiles the store
/// lacks in `leftBehind`), then `updateCampaign`. Keys the
/// file leaves out keep what is stored; a refusal, or a save the store does not take, leaves the
/// campaign as it was, in memory too. Saved.
platform::foundation::Status updateCampaignFromFile(Campaign& campaign, const DnDImportCampaign& record,
                                                    MonsterStandIns& standIns, TilesLeftBehind& leftBehind);

/// A session file's session added to `campaign` as a new session, saved, its stand-in rows counted in
/// `standIns`. A session of the campaign with the same number and name (trimmed) refuses it, naming
/// that session, so that a file imported twice gives one session. A number that does not fit refuses
/// it, naming the field, and nothing is stored; a save the store does not take drops the session from
/// memory too, so that the same file can be imported again. Every failure is a sentence to show.
platform::foundation::Expected<Session*> importSession(Campaign& campaign, const DnDImportSession& record,
                                                       MonsterStandIns& standIns);

} // namespace velmora
