#pragma once

// The eight schools of magic, with their rules descriptions.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"

namespace quorin {

class DnDSpellSchools {
public:
  // Declaration order is also alphabetical.
  enum Case : std::uint8_t {
    abjuration,
    conjuration,
    divination,
    enchantment,
    evocation,
    illusion,
    necromancy,
    transmutation,
  };

  constexpr DnDSpellSchools(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  /// The stored form, one lower-case word ("evocation").
  std::string rawValue() const;
  /// Exact, case-sensitive raw value; anything else gives none.
  static std::optional<DnDSpellSchools> fromRawValue(std::string_view raw);
  /// The eight schools in declaration order.
  static const std::vector<DnDSpellSchools>& allCases();
  friend constexpr bool operator==(DnDSpellSchools, DnDSpellSchools) = default;

  /// Display name: the raw value with a capital first letter ("Evocation").
  std::string proper() const;
  /// The school's palette colour.
  platform::graphics::Color color() const;
  /// The paragraphs of the school's rules text, in reading order (one or two).
  std::vector<std::string> description() const;

  struct actions {
    /// Display names of `constants::all()`, in its order.
    std::vector<std::string> allNames() const;
    /// The first paragraph of each school, parallel to `allNames()`.
    std::vector<std::string> descriptions() const;
    /// The school whose display name equals the text ignoring letter case; none otherwise.
    std::optional<DnDSpellSchools> getSpellSchoolFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The eight schools in declaration order.
    static const std::vector<DnDSpellSchools>& all();
  };

private:
  Case value_;
};

} // namespace quorin
