/*
 * Keeps a list of feature containers with three indexes over it: by name, by stored feature, and
 * from container to the name it is filed under. The list shares ownership of the containers while
 * the indexes hold raw pointers, which enter and leave keep in step. A name can change without the
 * list being told, so the recorded name, not the current one, is used to find an old entry.
 */
#include "app/universal/features/cached_feature_list.h"

#include "app/universal/features/uvl_feature_container.h"

#include <algorithm>

namespace velmora {

namespace {

template <class Map, class Key>
void eraseFrom(Map& map, const Key& key, const UVLFeatureContainer* container) {
  const auto found = map.find(key);
  if (found == map.end()) return;
  std::erase(found->second, container);
  // An emptied entry goes too, so a key present in the map has at least one container behind it.
  if (found->second.empty()) map.erase(found);
}

/// Grows the map only when `more` entries would not fit: a reserve below its room would shrink it,
/// each record of a batch of small ones growing it anew.
template <class Map>
void reserveIn(Map& map, std::size_t more) {
  // Counts each new entry as a new key. With 8 buckets and a load limit of 1, 5 entries and 3 more
  // still fit; 4 more make 9 and trigger the reserve.
  const std::size_t wanted = map.size() + more;
  if (static_cast<double>(wanted) > static_cast<double>(map.bucket_count()) * map.max_load_factor())
    map.reserve(wanted);
}

} // namespace

void CachedFeatureList::replace(UVLFeatureContainerList containers) {
  clear();
  containers_ = std::move(containers);
  // A null slot stays in the list but out of the indexes, and a container listed twice is filed
  // once.
  for (const auto& container : containers_)
    if (container && !nameOf_.contains(container.get())) enter(container.get(), container->normalizedName());
}

void CachedFeatureList::clear() {
  containers_.clear();
  byName_.clear();
  nameOf_.clear();
  byFeature_.clear();
}

platform::foundation::Steps CachedFeatureList::lettingGo() {
  platform::foundation::Steps containers = platform::foundation::lettingGo(containers_);
  co_await containers;
  platform::foundation::Steps names = platform::foundation::lettingGo(byName_);
  co_await names;
  platform::foundation::Steps namesOf = platform::foundation::lettingGo(nameOf_);
  co_await namesOf;
  platform::foundation::Steps features = platform::foundation::lettingGo(byFeature_);
  co_await features;
}

void CachedFeatureList::add(const std::shared_ptr<UVLFeatureContainer>& container) {
  containers_.push_back(container);
  if (!nameOf_.contains(container.get())) enter(container.get(), container->normalizedName());
}

void CachedFeatureList::reserve(std::size_t more) {
  reserveIn(byName_, more);
  reserveIn(nameOf_, more);
  reserveIn(byFeature_, more);
}

std::vector<UVLFeatureContainer*> CachedFeatureList::wrapping(const CustomPFeature* feature) const {
  const auto found = byFeature_.find(feature);
  return found == byFeature_.end() ? std::vector<UVLFeatureContainer*>{} : found->second;
}

void CachedFeatureList::removeWrapping(const CustomPFeature* feature) {
  const std::vector<UVLFeatureContainer*> wrappers = wrapping(feature);
  if (wrappers.empty()) return;
  std::erase_if(containers_, [&](const auto& container) {
    return std::ranges::find(wrappers, container.get()) != wrappers.end();
  });
  for (const UVLFeatureContainer* wrapper : wrappers)
    leave(wrapper);
}

// Call it after the name has changed: the old key comes from nameOf_, the new one from the
// container. A container that is not filed is ignored.
void CachedFeatureList::renamed(UVLFeatureContainer* container) {
  if (!nameOf_.contains(container)) return;
  leave(container);
  enter(container, container->normalizedName());
}

// More than a lookup: if a container filed under "rage" is now called "fury", asking for "rage"
// moves it to "fury" and, with no other match, gives false.
bool CachedFeatureList::holdsName(const std::string& key) {
  const auto found = byName_.find(key);
  if (found == byName_.end()) return false;
  // Each is checked against its name now: a stored feature may have been renamed or deleted since.
  for (UVLFeatureContainer* container : std::vector(found->second)) {
    std::string current = container->normalizedName();
    if (current == key) return true;
    // Refiling edits the byName_ list being walked, hence the copy in the loop head.
    leave(container);
    enter(container, std::move(current));
  }
  return false;
}

void CachedFeatureList::enter(UVLFeatureContainer* container, std::string key) {
  byName_[key].push_back(container);
  nameOf_.emplace(container, std::move(key));
  if (container->isCustom) byFeature_[container->customFeature].push_back(container);
}

void CachedFeatureList::leave(const UVLFeatureContainer* container) {
  const auto found = nameOf_.find(container);
  if (found == nameOf_.end()) return;
  // Has to come before the erase below, as the key is read from the nameOf_ entry.
  eraseFrom(byName_, found->second, container);
  nameOf_.erase(found);
  eraseFrom(byFeature_, container->customFeature, container);
}

} // namespace velmora
