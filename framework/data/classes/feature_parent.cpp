/*
 * Resolves an owner's display name by visiting the held variant, and gives each owner type its
 * feature list from the shared DnDFeatures lookup. Classes alone reorder that list, by level; the
 * others pass it on as it comes.
 */
#include "framework/data/classes/feature_parent.h"

#include "framework/data/classes/dnd_features.h"

#include <algorithm>

namespace quorin {

std::string FeatureParent::proper() const {
  return std::visit([](const auto& owner) { return owner.proper(); }, owner_);
}

// The owners' own lists of their features.

std::vector<DnDFeatures> DnDClasses::features() const {
  // The sort is stable, so features of equal level stay in the order the lookup returned them.
  std::vector<DnDFeatures> features = DnDFeatures::actions().getFeaturesFor(*this);
  // A feature without a level counts as level 0.
  std::stable_sort(features.begin(), features.end(), [](DnDFeatures first, DnDFeatures second) {
    return first.level().value_or(0) < second.level().value_or(0);
  });
  return features;
}

std::vector<DnDFeatures> DnDSubclasses::features() const {
  return DnDFeatures::actions().getFeaturesFor(*this);
}

std::vector<DnDFeatures> DnDRaces::features() const {
  return DnDFeatures::actions().getFeaturesFor(*this);
}

std::vector<DnDFeatures> DnDSubraces::features() const {
  return DnDFeatures::actions().getFeaturesFor(*this);
}

std::vector<DnDFeatures> DnDBackgrounds::features() const {
  return DnDFeatures::actions().getFeaturesFor(*this);
}

} // namespace quorin
