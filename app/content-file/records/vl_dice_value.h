#pragma once

// The dice expression as records nest it: {"num", "type"} and "base" when present, whole numbers
// all. Records hold it behind std::shared_ptr (the model is shared by reference) and compare it by
// its numbers.

#include "app/content-codec/value.h"
#include "framework/models/vl_dice.h"

#include <cstdint>
#include <memory>
#include <optional>

template <>
struct velmora::record::Value<std::shared_ptr<quorin::VLDice>> {
  static std::shared_ptr<quorin::VLDice> read(const nlohmann::json& json, Path& path) {
    if (json.is_null()) return nullptr;
    if (!json.is_object()) path.fail("expected a record");
    const auto num = readKey<std::int64_t>(json, "num", path);
    const auto type = readKey<std::int64_t>(json, "type", path);
    return std::make_shared<quorin::VLDice>(num, type,
                                            readKey<std::optional<std::int64_t>>(json, "base", path));
  }
  static nlohmann::json write(const std::shared_ptr<quorin::VLDice>& dice) {
    return dice ? dice->encode() : nlohmann::json();
  }
};

template <>
inline bool velmora::record::equal(const quorin::VLDice& a, const quorin::VLDice& b) {
  return a.num == b.num && a.type == b.type && a.base == b.base;
}
