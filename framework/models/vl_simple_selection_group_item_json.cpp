/*
 * Converts a selection-group item to and from a JSON object, with one template writing both the
 * plain and the ordered JSON type.
 */
#include "framework/models/vl_simple_selection_group_item_json.h"

#include "framework/models/decoding_error.h"

#include <utility>

namespace quorin {

namespace {

template <typename Json>
Json encoded(const VLSimpleSelectionGroupItem& item) {
  Json json = Json::object();
  // The order of these two assignments is the key order in an ordered value.
  json["name"] = item.name;
  json["content"] = item.content;
  return json;
}

} // namespace

void to_json(nlohmann::json& json, const VLSimpleSelectionGroupItem& item) {
  json = encoded<nlohmann::json>(item);
}

void to_json(nlohmann::ordered_json& json, const VLSimpleSelectionGroupItem& item) {
  json = encoded<nlohmann::ordered_json>(item);
}

void from_json(const nlohmann::json& json, VLSimpleSelectionGroupItem& item) {
  // Both texts are read before the target is touched, so a throw leaves `item` as it was. Braces
  // evaluate left to right: if both keys are missing, "name" is reported.
  VLSimpleSelectionGroupItem read{decodeText(json, "name"), decodeText(json, "content")};
  item = std::move(read);
}

} // namespace quorin
