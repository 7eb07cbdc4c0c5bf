#include "framework/models/decoding_error.h"

#include "platform/foundation/assert.h"

#include <limits>

namespace quorin {

namespace {

std::string messageFor(DecodingError::Kind kind, const std::string& key) {
  switch (kind) {
  case DecodingError::Kind::keyNotFound:
    return "missing key \"" + key + "\"";
  case DecodingError::Kind::typeMismatch:
    return key.empty() ? std::string("not a keyed record") : "wrong kind of value for \"" + key + "\"";
  case DecodingError::Kind::invalidValue:
    return key.empty() ? std::string("invalid value") : "invalid value for \"" + key + "\"";
  }
  platform::foundation::unreachable("a decoding error kind without a message");
}

const nlohmann::json& keyedRecord(const nlohmann::json& record) {
  if (!record.is_object()) throw DecodingError(DecodingError::Kind::typeMismatch, "");
  return record;
}

} // namespace

DecodingError::DecodingError(Kind kind, std::string key)
    : std::runtime_error(messageFor(kind, key)), kind_(kind), key_(std::move(key)) {}

DecodingError::DecodingError(std::string key, std::string_view problem)
    : std::runtime_error(key.empty() ? std::string(problem) : key + ": " + std::string(problem)),
      kind_(Kind::invalidValue), key_(std::move(key)) {}

platform::foundation::Error decodingBug(const std::exception& bug) {
  platform::foundation::programmerError(std::string("a decoder threw what is no decoding failure: ") +
                                        bug.what());
  return platform::foundation::Error{std::string("The file could not be read: ") + bug.what()};
}

std::optional<std::int64_t> wholeNumber(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto unsignedValue = value.get<std::uint64_t>();
    if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(unsignedValue);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

std::int64_t decodeWholeNumber(const nlohmann::json& record, std::string_view key) {
  const auto found = keyedRecord(record).find(std::string(key));
  if (found == record.end()) throw DecodingError(DecodingError::Kind::keyNotFound, std::string(key));
  const auto number = wholeNumber(*found);
  if (!number) throw DecodingError(DecodingError::Kind::typeMismatch, std::string(key));
  return *number;
}

std::optional<std::int64_t> decodeWholeNumberIfPresent(const nlohmann::json& record, std::string_view key) {
  const auto found = keyedRecord(record).find(std::string(key));
  if (found == record.end() || found->is_null()) return std::nullopt;
  const auto number = wholeNumber(*found);
  if (!number) throw DecodingError(DecodingError::Kind::typeMismatch, std::string(key));
  return *number;
}

std::string decodeText(const nlohmann::json& record, std::string_view key) {
  const auto found = keyedRecord(record).find(std::string(key));
  if (found == record.end()) throw DecodingError(DecodingError::Kind::keyNotFound, std::string(key));
  if (!found->is_string()) throw DecodingError(DecodingError::Kind::typeMismatch, std::string(key));
  return found->get<std::string>();
}

} // namespace quorin
