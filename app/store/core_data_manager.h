#pragma once

// Fetches of the program's own records that several screens share.

#include "app/store/velmora_model.h"
#include "app/store/vl_play_time.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CoreDataManager {
public:
  /// Every stored campaign, by `userDefinedName` ascending in code-point order (campaigns without a
  /// name first, equal names in the store's order). A failed fetch logs "error in fetchCampaigns()"
  /// and gives no campaigns.
  static std::vector<Campaign*> fetchCampaigns();
  /// The same campaigns, or the error of a fetch that failed.
  static platform::foundation::Expected<std::vector<Campaign*>> readCampaigns();

  /// Every folder of every DM screen by `order`; a failed fetch logs "error in getFolders()" and
  /// gives none.
  static std::vector<ScreenFolder*> getFolders();
  /// The `index` a new folder takes: the number of folders.
  static std::int64_t getNextFolderIndex();
  /// The campaign's sessions by `num`; a failed fetch logs "error getting campaign" and gives none.
  static std::vector<Session*> getSessions(const Campaign& campaign);
  /// The same sessions, or the error of a fetch that failed.
  static platform::foundation::Expected<std::vector<Session*>> readSessions(const Campaign& campaign);
  /// One past the campaign's highest session number; 1 without sessions. None when the highest is
  /// already the largest number a session holds.
  static std::optional<std::int16_t> getNextSessionNumber(const Campaign& campaign);
  /// The campaign's player characters by name (no name sorts as the empty text); none for none.
  static std::vector<CampaignCharacter*> getCharacters(const Campaign* campaign);
  /// The campaign's play times as new values, by `dayOfWeek` ascending (equal days in the store's
  /// order); none for none.
  static std::vector<std::shared_ptr<VLPlayTime>> getPlayTimes(const Campaign& campaign);
  /// Every library file by name; a failed fetch gives none.
  static std::vector<VLCDFile*> getLibraryFiles();
  /// A new session of `campaign` holding every character of the campaign, numbered `num` or the
  /// next number, and saves. False, logged, when there is no next number or the save failed.
  static bool createSession(Campaign& campaign, const std::string& name, std::int16_t color1,
                            std::int16_t color2, std::optional<std::int16_t> num);
};

} // namespace velmora
