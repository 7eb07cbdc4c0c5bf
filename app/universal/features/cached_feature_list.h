#pragma once

// One list of the feature cache with what it is looked up by kept beside it: each container's
// matching name and the stored feature it wraps. A write looks a name up once instead of working
// out every container's name again from the store, so a batch of features costs in step with its
// size. A container's name is read again when the list is told it changed (`renamed`), and when a
// look-up finds it under a name it no longer has (a stored feature renamed or deleted meanwhile).

#include "app/universal/forward.h"
#include "platform/foundation/steps.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

class CachedFeatureList {
public:
  const UVLFeatureContainerList& containers() const { return containers_; }
  bool empty() const { return containers_.empty(); }
  std::size_t size() const { return containers_.size(); }

  /// Holds `containers` in their order, in place of what it held.
  void replace(UVLFeatureContainerList containers);
  void clear();
  /// Lets go of what it holds, a container or a look-up entry a step: a list of a large store's
  /// features takes longer than a frame to free.
  platform::foundation::Steps lettingGo();
  void add(const std::shared_ptr<UVLFeatureContainer>& container);
  /// Makes room for `more` containers now, so that adding them grows no look-up on the way: a
  /// look-up of thousands grown in one add holds that add for milliseconds.
  void reserve(std::size_t more);
  /// The containers that wrap `feature`.
  std::vector<UVLFeatureContainer*> wrapping(const CustomPFeature* feature) const;
  /// Drops the containers that wrap `feature`.
  void removeWrapping(const CustomPFeature* feature);
  /// Reads the container's name again after its feature was written.
  void renamed(UVLFeatureContainer* container);
  /// True when a container's name matches `key`, a matching name (`normalizedName`).
  bool holdsName(const std::string& key);

private:
  void enter(UVLFeatureContainer* container, std::string key);
  void leave(const UVLFeatureContainer* container);

  UVLFeatureContainerList containers_;
  std::unordered_map<std::string, std::vector<UVLFeatureContainer*>> byName_;
  std::unordered_map<const UVLFeatureContainer*, std::string> nameOf_;
  std::unordered_map<const CustomPFeature*, std::vector<UVLFeatureContainer*>> byFeature_;
};

} // namespace velmora
