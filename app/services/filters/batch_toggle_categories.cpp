/*
 * Maps each content kind to a toggle category through a table generated from uvl_type.def, and
 * answers names, membership and states from that one table. The category list derived from it
 * fixes how many names and states there are, so both results have the same length and order.
 */
#include "app/services/filters/batch_toggle_categories.h"

#include "app/services/filters/vl_filter_compendium.h"
#include "app/universal/object/uvl_object.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace velmora {

namespace {

// The empty category: the wrapping below accepts this or a plain index, so a kind can stay out of
// the toggles.
constexpr std::optional<std::size_t> noToggle{};

// Each kind's category, in kind order.
constexpr auto kKindCategories = std::to_array<std::optional<std::size_t>>({
#define UVL_TYPE_CASE(name, raw, display, icon, code, fileKind, creator, firstCreation, colour, toggle)      \
  std::optional<std::size_t>(toggle),
#include "app/universal/content_kind/uvl_type.def"
#undef UVL_TYPE_CASE
});

// The kinds in category order.
const std::vector<UVLType::Case>& categoryKinds() {
  // Built once, on first use. Category numbers must run from 0 without gaps, because a gap would
  // leave a value-initialised kind that still gets a label. If kinds share a number, the last one
  // visited names the category.
  static const std::vector<UVLType::Case> kinds = [] {
    std::vector<UVLType::Case> ordered;
    for (const UVLType kind : UVLType::allCases())
      if (const auto category = kKindCategories[static_cast<std::size_t>(kind.value())]) {
        // Kinds may arrive in any category order: meeting category 5 first grows the list to 6
        // entries.
        if (ordered.size() <= *category) ordered.resize(*category + 1);
        ordered[*category] = kind.value();
      }
    return ordered;
  }();
  return kinds;
}

std::optional<std::size_t> categoryOf(UVLType kind) {
  return kKindCategories[static_cast<std::size_t>(kind.value())];
}

} // namespace

std::vector<std::string> toggleCategoryNames() {
  std::vector<std::string> names;
  for (const UVLType::Case kind : categoryKinds())
    names.push_back(compendiumKindLabel(kind));
  return names;
}

// An empty optional never equals a number, so a kind without a toggle is covered by no category.
bool toggleCategoryCovers(std::size_t category, UVLType kind) {
  return categoryOf(kind) == category;
}

// Two flags per category are gathered first and combined at the end. Spells with states true,
// none, true are seen and never off, so on; magic items with true, false are seen and off, so off.
std::vector<bool> toggleCategoryStates(const std::vector<std::optional<bool>>& states,
                                       const UVLObjectList& objects) {
  std::vector<bool> seen(categoryKinds().size(), false);
  std::vector<bool> off(categoryKinds().size(), false);
  const std::size_t count = std::min(states.size(), objects.size());
  for (std::size_t index = 0; index < count; ++index) {
    if (!states[index] || objects[index] == nullptr) continue;
    const std::optional<std::size_t> category = categoryOf(objects[index]->type);
    if (!category) continue;
    seen[*category] = true;
    if (!*states[index]) off[*category] = true;
  }
  std::vector<bool> on(categoryKinds().size());
  // Without `seen`, a category that has no stated object would read as on.
  for (std::size_t category = 0; category < on.size(); ++category)
    on[category] = seen[category] && !off[category];
  return on;
}

} // namespace velmora
