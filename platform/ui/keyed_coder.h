#pragma once

// The keyed archive that controllers write their restorable state into and read it back from.
// Values are kept by key with their kind; reading a key that is missing, or that holds a value of
// another kind, gives the empty answer of the reader: none for objects, texts and data, 0 for
// numbers, false for flags. Numbers convert between integer, double and flag as an archive of
// numbers would (a double read as an integer is truncated; anything non-zero reads as true).

#include "platform/foundation/data.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace platform::ui {

/// What `encodeObject` takes: a text, bytes, a flag, an integer or a double.
using CodedObject = std::variant<std::string, platform::foundation::Data, bool, std::int64_t, double>;

class KeyedCoder {
public:
  void encodeObject(std::string_view key, CodedObject object);
  void encodeString(std::string_view key, std::string text) { encodeObject(key, std::move(text)); }
  void encodeData(std::string_view key, platform::foundation::Data data) {
    encodeObject(key, std::move(data));
  }
  void encodeBool(std::string_view key, bool value) { encodeObject(key, value); }
  void encodeInteger(std::string_view key, std::int64_t value) { encodeObject(key, value); }
  void encodeDouble(std::string_view key, double value) { encodeObject(key, value); }

  std::optional<CodedObject> decodeObject(std::string_view key) const;
  /// The text under `key`; none when missing or not a text.
  std::optional<std::string> decodeString(std::string_view key) const;
  /// The bytes under `key`; none when missing or not data.
  std::optional<platform::foundation::Data> decodeData(std::string_view key) const;
  bool decodeBool(std::string_view key) const;
  std::int64_t decodeInteger(std::string_view key) const;
  double decodeDouble(std::string_view key) const;

  bool containsValue(std::string_view key) const;
  bool isEmpty() const { return values_.empty(); }

  /// The archive as JSON: one member per key, each {"type": kind, "value": value}; data in base64.
  nlohmann::json toJson() const;
  /// Reads what `toJson` wrote; none when the JSON is not such an archive.
  static std::optional<KeyedCoder> fromJson(const nlohmann::json& json);

  friend bool operator==(const KeyedCoder&, const KeyedCoder&) = default;

private:
  std::map<std::string, CodedObject, std::less<>> values_;
};

} // namespace platform::ui
