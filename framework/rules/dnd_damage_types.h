#pragma once

// The kinds a roll can carry: the thirteen damage types of the rules, `physical` for the three
// weapon types together, and six kinds of roll that are not damage (healing, charges, ...).

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"

namespace quorin {

class DnDDamageTypes : public CaseTable<DnDDamageTypes> {
public:
  // Declaration order is stored nowhere but `allCases`; lists shown to the user use the
  // display-name order of `constants::all()`.
  enum Case : std::uint8_t {
#define DND_DAMAGE_TYPES_CASE(name, ...) name,
#include "framework/rules/dnd_damage_types.def"
  };

  constexpr DnDDamageTypes(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDDamageTypes, DnDDamageTypes) = default;

  /// Display name: the raw value with a capital first letter ("Fire").
  std::string proper() const;
  /// One line of plain text for the fourteen official types; none for the other kinds.
  std::optional<std::string> description() const;
  /// The palette colour of the kind; none for additional, hitpoints, elemental, none and charges.
  std::optional<platform::graphics::Color> color() const;
  /// Position in `constants::all()` (display-name order), which other records store.
  std::optional<std::int64_t> index() const;

  struct actions {
    /// Display names in display-name order (20 entries).
    std::vector<std::string> names() const;
    /// Display names of `constants::officialDamageTypes()` (14 entries).
    std::vector<std::string> officialNames() const;
    /// Descriptions parallel to `officialNames()`.
    std::vector<std::string> officialDescriptions() const;
    /// The case whose display name equals the text ignoring letter case; none otherwise.
    std::optional<DnDDamageTypes> getDamageTypeFrom(const std::optional<std::string>& text) const;
    /// Display names in list order joined by ", " (duplicates kept).
    std::string getReadableFrom(const std::vector<DnDDamageTypes>& array) const;
    /// `from` without every occurrence of `damageType`, order kept.
    std::vector<DnDDamageTypes> remove(DnDDamageTypes damageType,
                                       const std::vector<DnDDamageTypes>& from) const;
  };

  struct constants {
    /// All 20 cases in display-name order.
    static const std::vector<DnDDamageTypes>& all();
    /// The 14 cases with a description, in declaration order.
    static const std::vector<DnDDamageTypes>& officialDamageTypes();
    /// Every case but `none` and `charges`, in display-name order.
    static const std::vector<DnDDamageTypes>& officialSpellDamageTypes();
    /// none, additional, hitpoints, charges, elemental.
    static const std::vector<DnDDamageTypes>& nonTraditionalDamageTypes();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
