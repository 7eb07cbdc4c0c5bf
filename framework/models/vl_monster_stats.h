#pragma once

// The six ability scores of a monster stat block (scores, not modifiers).

#include <cstdint>

namespace quorin {

/// A plain value; every field is fixed at creation.
class VLMonsterStats {
public:
  constexpr VLMonsterStats(std::int64_t str, std::int64_t dex, std::int64_t con, std::int64_t intelligence,
                           std::int64_t wis, std::int64_t chr)
      : str_(str), dex_(dex), con_(con), intelligence_(intelligence), wis_(wis), chr_(chr) {}

  constexpr std::int64_t str() const { return str_; }
  constexpr std::int64_t dex() const { return dex_; }
  constexpr std::int64_t con() const { return con_; }
  /// Intelligence; the trailing underscore keeps the field's name clear of the keyword.
  constexpr std::int64_t int_() const { return intelligence_; }
  constexpr std::int64_t wis() const { return wis_; }
  constexpr std::int64_t chr() const { return chr_; }

private:
  std::int64_t str_;
  std::int64_t dex_;
  std::int64_t con_;
  std::int64_t intelligence_;
  std::int64_t wis_;
  std::int64_t chr_;
};

} // namespace quorin
