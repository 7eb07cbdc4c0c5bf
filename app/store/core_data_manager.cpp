#include "app/store/core_data_manager.h"

#include "app/store/core_data_stack.h"
#include "platform/foundation/log.h"

#include <string>
#include <utility>

namespace velmora {

std::vector<Campaign*> CoreDataManager::fetchCampaigns() {
  platform::store::FetchRequest request{std::string(Campaign::entityName())};
  request.sortDescriptors = {{Campaign::Key::userDefinedName}};
  auto campaigns = CoreDataStack::persistentContainer().viewContext().fetch<Campaign>(request);
  if (!campaigns) {
    platform::foundation::log("error in fetchCampaigns()");
    return {};
  }
  return std::move(*campaigns);
}

} // namespace velmora
