#pragma once

// The value types of stored attributes and the column values SQLite holds.

#include "platform/foundation/data.h"
#include "platform/foundation/date.h"

#include <cstdint>
#include <string>
#include <variant>

namespace platform::store {

/// A moment in time. Stored as REAL seconds since 1970-01-01T00:00:00Z.
using platform::foundation::Date;

/// Binary data (images and the like). Stored as a BLOB.
using platform::foundation::Data;

/// Formatted text. Every rich-text attribute (session and campaign notes) is stored in one form:
/// an HTML fragment in UTF-8 text, chosen because foundation's attributed text reads HTML (as
/// styling only, never loading resources or running anything). Writers of a rich-text attribute
/// store that HTML form; the store keeps the text exactly as given and never interprets it.
struct RichText {
  std::string html;
  friend bool operator==(const RichText&, const RichText&) = default;
};

/// A column value as SQLite holds it: NULL, INTEGER, REAL, TEXT or BLOB.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, Data>;

} // namespace platform::store
