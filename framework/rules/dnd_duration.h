#pragma once

// The turn resource a feature uses. Features store it as `saveIndex` (1 to 4, 0 for none), so the
// order of the cases is part of the stored data.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDDuration : public CaseTable<DnDDuration> {
public:
  enum Case : std::uint8_t {
#define DND_DURATION_CASE(name, ...) name,
#include "framework/rules/dnd_duration.def"
  };

  constexpr DnDDuration(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDDuration, DnDDuration) = default;

  /// "Action", "Bonus Action", "Reaction", "Movement".
  std::string proper() const;
  /// The circled small letter: ⓐ, ⓑ, ⓡ, ⓜ.
  std::string symbol() const;
  /// The position in `allCases`.
  std::int64_t index() const;
  /// The position in `allCases`; always present.
  std::optional<std::int64_t> nullableIndex() const;
  /// The stored form: the position plus one.
  std::optional<std::int64_t> saveIndex() const;

  struct actions {
    /// The duration whose `index` is `index`; none for no number or one outside 0 to 3.
    std::optional<DnDDuration> getDurationFrom(std::optional<std::int64_t> index) const;
    /// The duration whose `saveIndex` is `saveIndex`; none for no number, 0 or one outside 1 to 4.
    std::optional<DnDDuration> getDurationFromSave(std::optional<std::int64_t> saveIndex) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
