#pragma once

// A nested record that this program carries without reading: kept as the file holds it and written
// back unchanged. Only a JSON object is accepted in its place; the file's nesting limit still
// applies to everything inside it.

#include "app/content-file/codec/value.h"

#include <nlohmann/json.hpp>

namespace velmora {

struct CarriedJSON {
  nlohmann::json json = nlohmann::json::object();

  friend bool operator==(const CarriedJSON&, const CarriedJSON&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Value<velmora::CarriedJSON> {
  static velmora::CarriedJSON read(const nlohmann::json& json, Path& path) {
    if (!json.is_object()) path.fail("expected a record");
    return {json};
  }
  static nlohmann::json write(const velmora::CarriedJSON& value) { return value.json; }
};
