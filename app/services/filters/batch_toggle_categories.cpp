#include "app/services/filters/batch_toggle_categories.h"

#include "app/services/filters/vl_filter_compendium.h"
#include "app/universal/object/uvl_object.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

constexpr std::array<UVLType::Case, 21> kCategoryKinds{
    UVLType::classObject,
    UVLType::subclass,
    UVLType::race,
    UVLType::subrace,
    UVLType::background,
    UVLType::weapon,
    UVLType::armor,
    UVLType::item,
    UVLType::magicItem,
    UVLType::spell,
    UVLType::eldritchInvocation,
    UVLType::feature,
    UVLType::selectionGroup,
    UVLType::language,
    UVLType::monster,
    UVLType::deity,
    UVLType::informationTable,
    UVLType::rollTable,
    UVLType::simpleText,
    UVLType::scrollableImage,
    UVLType::dropdownGlossary,
};

std::optional<std::size_t> categoryOf(UVLType kind) {
  const auto found = std::ranges::find(kCategoryKinds, kind.value());
  if (found == kCategoryKinds.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kCategoryKinds.begin());
}

} // namespace

std::vector<std::string> toggleCategoryNames() {
  std::vector<std::string> names;
  for (const UVLType::Case kind : kCategoryKinds)
    names.push_back(compendiumKindLabel(kind));
  return names;
}

bool toggleCategoryCovers(std::size_t category, UVLType kind) {
  return categoryOf(kind) == category;
}

std::vector<bool> toggleCategoryStates(const std::vector<std::optional<bool>>& states,
                                       const UVLObjectList& objects) {
  std::vector<bool> seen(kCategoryKinds.size(), false);
  std::vector<bool> off(kCategoryKinds.size(), false);
  const std::size_t count = std::min(states.size(), objects.size());
  for (std::size_t index = 0; index < count; ++index) {
    if (!states[index] || objects[index] == nullptr) continue;
    const std::optional<std::size_t> category = categoryOf(objects[index]->type);
    if (!category) continue;
    seen[*category] = true;
    if (!*states[index]) off[*category] = true;
  }
  std::vector<bool> on(kCategoryKinds.size());
  for (std::size_t category = 0; category < on.size(); ++category)
    on[category] = seen[category] && !off[category];
  return on;
}

} // namespace velmora
