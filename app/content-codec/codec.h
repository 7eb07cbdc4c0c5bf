#pragma once

// Reading and writing content-file records: a whole file into its top-level record and back.
// The kinds, presence rules and key tables are in value.h.

#include "app/content-codec/path.h"
#include "app/content-codec/value.h"
#include "platform/foundation/expected.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::record {

/// Files above this size are refused before they are parsed.
inline constexpr std::size_t maximumFileSize = std::size_t{64} * 1024 * 1024;
/// What the tree of a file's values may take in memory once read (as the reader builds it, worked
/// out before it is built): with the file itself and the records made from it, reading a file of
/// the largest size stays within about a gigabyte, where a file of 20 million empty records would
/// otherwise take more than two.
inline constexpr std::size_t maximumReadingBytes = std::size_t{640} * 1024 * 1024;
/// Records nested in records (equipment in bags, features in features, roll tables in rows, webs
/// in webs): at most this many JSON objects open at once.
inline constexpr int maximumNesting = 32;
/// Lists nested in lists: twice the records, since a table is a list of lists of rows.
inline constexpr int maximumListNesting = 2 * maximumNesting;

/// Throws a `quorin::DecodingError` naming the first failing key.
template <class T>
T decode(const nlohmann::json& json) {
  Path path;
  return Value<T>::read(json, path);
}

template <class T>
nlohmann::json encode(const T& record) {
  return Value<T>::write(record);
}

/// The JSON of a file within the size, nesting and reading limits, or why it is refused.
platform::foundation::Expected<nlohmann::json> parseFile(std::string_view bytes);
/// As above, with `mostTreeBytes` in place of maximumReadingBytes (tests: a small bound shows the
/// refusal without files of tens of megabytes).
platform::foundation::Expected<nlohmann::json> parseFile(std::string_view bytes, std::size_t mostTreeBytes);

/// The file's text, compact. Text that is not valid UTF-8 is written with replacement characters
/// rather than failing the whole file.
std::string fileText(const nlohmann::json& json);

/// The record a file holds, or the reason it does not: too large, not JSON, nested too deeply, or
/// the first failing key. Throws nothing.
template <class T>
platform::foundation::Expected<T> decodeFile(std::string_view bytes) noexcept {
  auto json = parseFile(bytes);
  if (!json) return std::move(json).error();
  return quorin::decodedOrError([&] { return decode<T>(*json); });
}

template <class T>
std::string encodeFile(const T& record) {
  return fileText(encode(record));
}

} // namespace velmora::record
