#pragma once

// Reading the keyed-record form of the models (JSON objects in content files and saved creator
// states). A record that lacks a required key, or holds a value of the wrong kind, fails with a
// `DecodingError`; `decodedOrError` is the one place that catches it, where outside input enters.

#include "platform/foundation/expected.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace quorin {

class DecodingError : public std::runtime_error {
public:
  enum class Kind { keyNotFound, typeMismatch };

  DecodingError(Kind kind, std::string key);

  Kind kind() const { return kind_; }
  /// The key that failed; empty when the record itself is not a keyed record.
  const std::string& key() const { return key_; }

private:
  Kind kind_;
  std::string key_;
};

/// The value as a signed 64-bit whole number; none for any other kind (booleans, decimals, texts)
/// and for whole numbers outside that range.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& value);

/// The whole number under `key`; throws when the record is not an object, the key is missing or
/// the value is not a whole number.
std::int64_t decodeWholeNumber(const nlohmann::json& record, std::string_view key);
/// As `decodeWholeNumber`, but a missing or null value gives none.
std::optional<std::int64_t> decodeWholeNumberIfPresent(const nlohmann::json& record, std::string_view key);

/// The text under `key`; throws when the record is not an object, the key is missing or the value
/// is not a text.
std::string decodeText(const nlohmann::json& record, std::string_view key);

/// The import boundary: runs `decode` over outside input and gives what it made, or its decoding
/// failure as an error in words. Any other exception is a bug and passes on.
template <typename Decode>
platform::foundation::Expected<std::invoke_result_t<Decode>> decodedOrError(Decode&& decode) {
  try {
    return std::forward<Decode>(decode)();
  } catch (const DecodingError& failure) {
    return platform::foundation::Error{failure.what()};
  }
}

} // namespace quorin
