#pragma once

// Fetches of the program's own records that several screens share.

#include "app/store/velmora_model.h"

#include <vector>

namespace velmora {

class CoreDataManager {
public:
  /// Every stored campaign, by `userDefinedName` ascending in code-point order (campaigns without a
  /// name first, equal names in the store's order). A failed fetch logs "error in fetchCampaigns()"
  /// and gives no campaigns.
  static std::vector<Campaign*> fetchCampaigns();
};

} // namespace velmora
