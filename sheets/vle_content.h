#pragma once

// The content dictionary of a sheet element: key texts (the raw values of VLEKeys) to values of
// a few kinds. Values keep their kind exactly: an element that expects a Double finds nothing
// under a key holding a Float, an Int or a text, and treats the key as absent.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/foundation/attributed_string.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "sheets/vle_keys.h"
#include "sheets/vle_row.h"

namespace vle {

/// A platform length in points (bar heights, corner radii): a kind of its own, apart from Double.
struct Length {
  double points = 0;
  friend bool operator==(const Length&, const Length&) = default;
};

using VLEValue =
    std::variant<std::string, std::int64_t, double, float, Length, bool, platform::graphics::Color,
                 platform::graphics::Image, platform::foundation::AttributedString, VLERow>;

/// Keyed by the keys' raw texts.
using VLEContent = std::map<std::string, VLEValue, std::less<>>;
/// Keyed by VLEKeys; `dekey` turns it into a VLEContent.
using VLEKeyContent = std::map<VLEKeys, VLEValue>;

/// The value under `key` when it holds a T; null when the key is missing or holds another kind.
template <typename T>
const T* contentValue(const VLEContent& content, std::string_view key) {
  const auto found = content.find(key);
  if (found == content.end()) return nullptr;
  return std::get_if<T>(&found->second);
}

template <typename T>
const T* contentValue(const VLEContent& content, VLEKeys key) {
  return contentValue<T>(content, key.rawValue());
}

/// The text under `key`; empty when the key is missing or holds another kind.
inline std::string contentText(const VLEContent& content, VLEKeys key) {
  const std::string* text = contentValue<std::string>(content, key);
  return text ? *text : std::string();
}

} // namespace vle
