#pragma once

// What the feature creator holds until the save: the feature's own fields, the kinds of special
// effect chosen for it (each a page of the creator) and one list of effects per kind.

#include "app/universal/creator_pages/cf_pages.h"
#include "app/universal/stored_effects/feature_special_effects.h"
#include "framework/data/classes/dnd_feature_type.h"
#include "framework/rules/dnd_duration.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct FeatureCreationValues {
  std::string name;
  std::string content;
  quorin::DnDFeatureType type = quorin::DnDFeatureType::leveledFeature;
  std::int64_t level = 1;
  /// The chosen kinds, in the order chosen.
  std::vector<CFPages> kinds;
  std::optional<quorin::DnDDuration> duration;
  /// The starting text of the feature's own text box.
  std::string textbox;
  /// The effect lists; its pages and flags are filled only for the write.
  FeatureEffectBlock effects;

  bool has(CFPages kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }
  bool isLeveled() const { return type == quorin::DnDFeatureType::leveledFeature; }
};

} // namespace velmora
