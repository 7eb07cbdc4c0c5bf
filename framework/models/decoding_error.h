#pragma once

// Reading outside input (content files, saved creator states). Input that does not hold what is
// asked for — a missing key, a value of the wrong kind, a value the record cannot hold — fails with
// a `DecodingError`, whoever reads it; `decodedOrError` is the one place that catches it, where
// outside input enters.

#include "platform/foundation/expected.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace quorin {

class DecodingError : public std::runtime_error {
public:
  enum class Kind { keyNotFound, typeMismatch, invalidValue };

  DecodingError(Kind kind, std::string key);
  /// An `invalidValue` at `key` (a path such as "features[2].name"; empty for the whole input):
  /// "<key>: <problem>".
  DecodingError(std::string key, std::string_view problem);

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

/// Reports an exception other than a `DecodingError` out of a decoder as the bug it is (a debug
/// build stops) and gives the error a release build refuses the input with.
platform::foundation::Error decodingBug(const std::exception& bug);

/// The one boundary where outside input enters: runs `decode` and gives what it made, or its
/// decoding failure as an error in words. Any other exception is a bug: it stops a debug build,
/// while a release build refuses the input rather than lose the user's work.
template <typename Decode>
platform::foundation::Expected<std::invoke_result_t<Decode>> decodedOrError(Decode&& decode) noexcept {
  try {
    return std::forward<Decode>(decode)();
  } catch (const DecodingError& failure) {
    return platform::foundation::Error{failure.what()};
  } catch (const std::exception& bug) {
    return decodingBug(bug);
  }
}

} // namespace quorin
