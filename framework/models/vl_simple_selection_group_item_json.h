#pragma once

// The keyed form of a plain selection-group item, as content files and saved creator states carry
// it: {"name": …, "content": …}. nlohmann-json finds these by argument-dependent lookup, so
// `json.get<VLSimpleSelectionGroupItem>()` and lists of items read through them.

#include "framework/data/classes/vl_simple_selection_group_item.h"

#include <nlohmann/json.hpp>

namespace quorin {

/// Writes exactly the keys "name" and "content"; an ordered value keeps them in that order.
void to_json(nlohmann::json& json, const VLSimpleSelectionGroupItem& item);
void to_json(nlohmann::ordered_json& json, const VLSimpleSelectionGroupItem& item);

/// Needs both keys with texts; anything else throws a `DecodingError` naming the key, which fails
/// whatever holds the item. Other keys are ignored.
void from_json(const nlohmann::json& json, VLSimpleSelectionGroupItem& item);

} // namespace quorin
