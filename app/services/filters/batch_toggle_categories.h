#pragma once

// The kinds a batch export can switch on and off together. One list names the categories and
// decides their states, so that every toggle has a state and every kind a batch can hold has a
// toggle (armor, items and magic items included).

#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/forward.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The categories' titles in order: "Classes", "Subclasses", … "Weapons", "Armor", "Items",
/// "Magic Items", "Spells", … "Dropdown Glossaries" (21).
std::vector<std::string> toggleCategoryNames();
/// Whether `category` gathers objects of `kind`; features of every feature type share one.
bool toggleCategoryCovers(std::size_t category, UVLType kind);
/// One flag per category, in category order: on exactly when at least one of its objects has a
/// state and every such state is on. `states` has one entry per object (none: no state); objects
/// past the end of `states` have none.
std::vector<bool> toggleCategoryStates(const std::vector<std::optional<bool>>& states,
                                       const UVLObjectList& objects);

} // namespace velmora
