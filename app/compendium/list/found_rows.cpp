#include "app/compendium/list/found_rows.h"

#include <utility>

namespace velmora {

namespace {

// How many objects ahead a copy asks for their owner counts.
constexpr std::size_t kOwnersAhead = 16;

// An object made by `std::make_shared` (as every loaded one is) has its owner count just before it.
void askForOwnerCount(const UVLObjectPtr& object) {
  __builtin_prefetch(reinterpret_cast<const char*>(object.get()) - sizeof(long), 1);
}

} // namespace

FoundRows::FoundRows(const UVLObjectList& pool, Places places) : pool_(&pool), places_(std::move(places)) {}

std::size_t FoundRows::size() const {
  if (places_) return places_->size();
  return list_ ? list_->size() : 0;
}

const UVLObjectPtr& FoundRows::operator[](std::size_t row) const {
  if (places_) return (*pool_)[(*places_)[row]];
  return (*list_)[row];
}

void FoundRows::makeList() const {
  if (!list_) list_ = places_ ? objectsAt(*pool_, *places_) : UVLObjectList{};
}

const UVLObjectList& FoundRows::list() const {
  makeList();
  return *list_;
}

void FoundRows::keepOwnObjects() {
  makeList();
  pool_ = nullptr;
  places_.reset();
}

UVLObjectList FoundRows::takeList() {
  UVLObjectList taken = list_ ? std::move(*list_) : UVLObjectList{};
  *this = {};
  return taken;
}

UVLObjectList objectsAt(const UVLObjectList& pool, const std::vector<std::uint32_t>& places) {
  UVLObjectList objects;
  objects.reserve(places.size());
  // Each copy writes its object's owner count: asked for some ahead, those writes do not wait one for
  // the other.
  for (std::size_t at = 0; at < places.size(); ++at) {
    if (at + kOwnersAhead < places.size()) askForOwnerCount(pool[places[at + kOwnersAhead]]);
    objects.push_back(pool[places[at]]);
  }
  return objects;
}

} // namespace velmora
