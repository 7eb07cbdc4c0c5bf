#include "app/store/kept_while_kinds_unchanged.h"

#include "app/store/view_context.h"
#include "platform/store/managed_object_model.h"

namespace velmora {

KindStamps::KindStamps(std::vector<std::string_view> entityNames) : entityNames_(std::move(entityNames)) {}

bool KindStamps::unchanged() const {
  return taken_ && *taken_ == stampsNow();
}

void KindStamps::take() {
  taken_ = stampsNow();
}

// Stamps are never reused, not even by another store's context, so a store put in the place of
// the one they were taken from shows as a change.
std::vector<std::uint64_t> KindStamps::stampsNow() const {
  const platform::store::ObjectContext& context = viewContext();
  std::vector<std::uint64_t> stamps;
  stamps.reserve(entityNames_.size());
  for (const std::string_view name : entityNames_) {
    const platform::store::ModelEntity* entity = context.model().entityNamed(name);
    stamps.push_back(entity != nullptr ? context.changeStamp(*entity) : context.changeStamp());
  }
  return stamps;
}

} // namespace velmora
