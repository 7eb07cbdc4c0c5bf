#pragma once

// The one base of every enumeration: raw value, reading a raw value, every case in order and the
// display name, all read from the enumeration's own table of rows.

#include "framework/support/text_helpers.h"

#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorin {

/// The `Case` of an enumeration value: `value()`, or `caseValue()` where `value()` means something
/// else (the faces of a die).
template <typename Enumeration>
constexpr typename Enumeration::Case caseOf(const Enumeration& item) {
  if constexpr (requires { item.caseValue(); }) {
    return item.caseValue();
  } else {
    return item.value();
  }
}

/// The row of a case in its enumeration's table of rows, which holds one row per case in case order.
template <typename Rows, typename Enumeration>
constexpr const auto& caseRow(const Rows& rows, const Enumeration& item) {
  return rows[static_cast<std::size_t>(caseOf(item))];
}

/// Base of every enumeration: `rawValue()`, `fromRawValue()`, `allCases()` and the display name
/// come from one table of rows, so the case list is written once. An enumeration's `.def` file holds
/// one row per case (case, raw value, display name, data columns); the header makes `enum Case`
/// from it and the source file makes its rows from it, in the same order. The built-in catalogues
/// get both from one generated data file instead.
///
/// `Enumeration` declares `enum Case` with values 0 … N-1 and, as a friend of this base,
/// `static const Index& caseIndex();`, which its source file defines as
/// `static const Index index(kStatRows); return index;` over rows of static storage. Raw values are
/// texts, or numbers when `RawValue` is `double`.
template <typename Enumeration, typename RawValue = std::string>
class CaseTable {
  // Texts are kept as views of the rows and read as views; numbers as themselves.
  static constexpr bool kIsText = std::is_same_v<RawValue, std::string>;
  using Key = std::conditional_t<kIsText, std::string_view, RawValue>;

public:
  /// What a row table says about each case, kept once per enumeration.
  class Index {
  public:
    /// Every row needs `rawValue`; the display name comes from the columns below.
    template <typename Rows>
    explicit Index(const Rows& rows) : Index(rows, [](const auto& row) { return displayNameColumn(row); }) {}

    /// `displayNameOf(row)` gives the display name of each row.
    template <typename Rows, typename DisplayNameOf>
    Index(const Rows& rows, DisplayNameOf displayNameOf) {
      cases_.reserve(std::size(rows));
      for (const auto& row : rows) {
        const auto position = static_cast<typename Enumeration::Case>(cases_.size());
        [[maybe_unused]] const bool added = positions_.emplace(row.rawValue, cases_.size()).second;
        assert(added && "two cases share a raw value");
        rawValues_.emplace_back(row.rawValue);
        displayNames_.emplace_back(displayNameOf(row));
        cases_.emplace_back(position);
      }
    }

    Key rawValue(std::size_t position) const { return rawValues_[position]; }
    const std::string& displayName(std::size_t position) const { return displayNames_[position]; }
    const std::vector<std::string>& displayNames() const { return displayNames_; }
    const std::vector<Enumeration>& cases() const { return cases_; }

    std::optional<Enumeration> find(Key raw) const {
      const auto found = positions_.find(raw);
      if (found == positions_.end()) return std::nullopt;
      return cases_[found->second];
    }

  private:
    // A `displayName` column, else a `fixedProper` column whose empty entries mean the readable
    // raw value ("deepSpeech" is "Deep Speech"), else the readable raw value.
    template <typename Row>
    static std::string displayNameColumn(const Row& row) {
      if constexpr (requires { row.displayName; }) {
        return std::string(row.displayName);
      } else if constexpr (requires { row.fixedProper; }) {
        return row.fixedProper.empty() ? readableFromKey(row.rawValue) : std::string(row.fixedProper);
      } else if constexpr (kIsText) {
        return readableFromKey(row.rawValue);
      } else {
        return {};
      }
    }

    std::vector<Key> rawValues_;
    std::vector<std::string> displayNames_;
    std::vector<Enumeration> cases_;
    // Stored raw values are read back often (every record of a file), so look-ups are hashed.
    std::unordered_map<Key, std::size_t> positions_;
  };

  /// The stored form of the case: files and stores keep it, so it never changes.
  RawValue rawValue() const { return RawValue(index().rawValue(position())); }
  /// Exact raw value: case-sensitive and untrimmed text, or the same number (no tolerance);
  /// anything else gives none.
  static std::optional<Enumeration> fromRawValue(Key raw) { return index().find(raw); }
  /// Every case in declaration order.
  static const std::vector<Enumeration>& allCases() { return index().cases(); }

  // Equality is the enumeration's own (its case); the base adds nothing to compare.
  friend constexpr bool operator==(const CaseTable&, const CaseTable&) = default;

protected:
  const std::string& displayName() const { return index().displayName(position()); }
  /// The display names of every case in declaration order.
  static const std::vector<std::string>& allDisplayNames() { return index().displayNames(); }

private:
  static const Index& index() { return Enumeration::caseIndex(); }
  std::size_t position() const {
    return static_cast<std::size_t>(caseOf(static_cast<const Enumeration&>(*this)));
  }
};

} // namespace quorin
