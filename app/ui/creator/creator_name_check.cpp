#include "app/ui/creator/creator_name_check.h"

#include "platform/foundation/text.h"

#include <algorithm>

namespace velmora {

std::string creatorNameKey(std::string_view name) {
  using namespace platform::foundation;
  return nfc(trimmingWhitespaceAndNewlines(lowercased(name)));
}

bool isNameTaken(std::string_view wanted, const std::vector<NameCandidate>& items,
                 const platform::store::ManagedObject* edited) {
  const std::string key = creatorNameKey(wanted);
  return std::ranges::any_of(items, [&](const NameCandidate& item) {
    return (edited == nullptr || item.identity != edited) && creatorNameKey(item.name) == key;
  });
}

} // namespace velmora
