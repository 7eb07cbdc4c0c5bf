#pragma once

// The six creature sizes of monsters, races and the compendium filters, smallest first.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDSizes {
public:
  // `index` is the declaration position and is stored elsewhere, so the order is fixed.
  enum Case : std::uint8_t { tiny, small, medium, large, huge, gargantuan };

  constexpr DnDSizes(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  std::string rawValue() const;
  static std::optional<DnDSizes> fromRawValue(std::string_view raw);
  static const std::vector<DnDSizes>& allCases();
  friend constexpr bool operator==(DnDSizes, DnDSizes) = default;

  /// "Tiny" … "Gargantuan".
  std::string proper() const;
  /// 0 for tiny up to 5 for gargantuan.
  std::int64_t index() const;

  struct actions {
    /// The six display names, smallest first.
    std::vector<std::string> allNames() const;
    /// The first size whose display name matches `text` loosely (case, apostrophes and
    /// surrounding blanks ignored).
    std::optional<DnDSizes> getSizeFrom(const std::optional<std::string>& text) const;
    /// The size of that index; none outside 0 to 5.
    std::optional<DnDSizes> getSizeFromIndex(std::optional<std::int64_t> index) const;
  };

private:
  Case value_;
};

} // namespace quorin
