/*
 * Answers a subclass's name, parent class, colour, tags and features from the source that isCustom
 * selects. Stored data is reached through liveCustomSubclass, so a null or deleted entity leads to
 * the fallback value. Colour is derived from the parent class, and equality from the normalised
 * name. These methods leave the wrapper unchanged.
 */
#include "app/universal/classes/uvl_subclass.h"

#include "app/store/velmora_model.h"
#include "app/universal/classes/class_feature_list.h"
#include "app/universal/classes/uvl_class.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/rules/dnd_tags.h"
#include "platform/foundation/text.h"

namespace velmora {

using quorin::DnDClasses;
using quorin::DnDTags;

namespace {

constexpr auto kSubclassErrorName = "error";
constexpr platform::graphics::Color kSubclassDefaultColor =
    platform::graphics::Color::fromRgb255(241, 90, 37);

} // namespace

CustomPSubclass* UVLSubclass::liveCustomSubclass() const {
  if (!isCustom || customSubclass == nullptr || customSubclass->isDeleted()) return nullptr;
  return customSubclass;
}

std::string UVLSubclass::name() const {
  if (isCustom) {
    const auto* stored = liveCustomSubclass();
    return stored ? stored->name().value_or(kSubclassErrorName) : kSubclassErrorName;
  }
  return subclass ? subclass->fullName() : kSubclassErrorName;
}

// Nameless subclasses all normalise to "error" and therefore compare equal to one another.
std::string UVLSubclass::normalizedName() const {
  return platform::foundation::trimmingWhitespaceAndNewlines(platform::foundation::lowercased(name()));
}

std::shared_ptr<UVLClass> UVLSubclass::parentClass() const {
  if (!isCustom) {
    if (!subclass) return nullptr;
    return std::make_shared<UVLClass>(UVLClass{false, subclass->parent(), nullptr, {}});
  }
  const auto* stored = liveCustomSubclass();
  if (stored == nullptr) return nullptr;
  // The entity's own flag decides alone: with it set and the relation empty there is no parent,
  // even if a class name is stored too.
  if (stored->isCustomClass()) {
    auto* parent = stored->customClass();
    if (parent == nullptr || parent->isDeleted()) return nullptr;
    return std::make_shared<UVLClass>(UVLClass{true, std::nullopt, parent, {}});
  }
  // Letter case does not matter here: "wIzArD" finds the wizard, while an unknown name such as
  // "Artificer" gives no parent.
  const auto parent = DnDClasses::actions().getClassFrom(stored->stdClassName());
  if (!parent) return nullptr;
  return std::make_shared<UVLClass>(UVLClass{false, parent, nullptr, {}});
}

platform::graphics::Color UVLSubclass::color() const {
  const auto parent = parentClass();
  return parent ? parent->color() : kSubclassDefaultColor;
}

std::vector<UVLTag> UVLSubclass::tags() const {
  std::vector<UVLTag> result;
  if (isCustom) {
    const auto* stored = liveCustomSubclass();
    if (stored == nullptr) return result;
    result = tagsFrom(stored->tags());
  } else {
    if (!subclass) return result;
    result = makeTags(subclass->tags());
    // One tag goes in, so front() takes the one that comes out.
    result.push_back(makeTags({DnDTags::hardcodedContent}).front());
  }
  result.push_back(makeTags({DnDTags::typeSubclass}).front());
  return result;
}

UVLFeatureContainerList UVLSubclass::features() const {
  // An empty cache means "not cached", so a subclass without features goes through the build on
  // each call. A filled cache is returned in the order it was stored.
  if (!cacheFeatures.empty()) return cacheFeatures;
  UVLFeatureContainerList containers;
  if (isCustom) {
    CustomPSubclass* stored = liveCustomSubclass();
    if (stored == nullptr) return {};
    containers = storedFeatureList(stored->stdFeatures(), stored->features(),
                                   stored->name().value_or(kSubclassErrorName), UVLType::subclass);
  } else {
    if (!subclass) return {};
    containers = builtInFeatureList(subclass->features(), subclass->fullName(), UVLType::subclass);
  }
  sortByFeatureOrder(containers);
  return containers;
}

bool operator==(const UVLSubclass& lhs, const UVLSubclass& rhs) {
  return lhs.normalizedName() == rhs.normalizedName();
}

} // namespace velmora
