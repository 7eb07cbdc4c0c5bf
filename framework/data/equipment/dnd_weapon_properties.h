#pragma once

// The properties a weapon can have: the classic ones (ammunition, finesse, heavy …) followed by
// the weapon masteries (cleave … vex), each with a short rules description.

#include "framework/support/case_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

class DnDWeaponProperties : public CaseTable<DnDWeaponProperties> {
public:
  enum Case : std::uint8_t {
#define DND_WEAPON_PROPERTIES_CASE(name, ...) name,
#include "framework/data/equipment/dnd_weapon_properties.def"
  };

  constexpr DnDWeaponProperties(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDWeaponProperties, DnDWeaponProperties) = default;

  /// "Ammunition" … "Two-Handed" … "Vex".
  std::string proper() const;
  /// The short rules text; the range property's has two lines joined by "\r\n".
  std::string description() const;

  struct actions {
    /// The display names of every property in text order.
    std::vector<std::string> names() const;
    /// The descriptions in the order of `names()`, so entry i belongs to name i.
    std::vector<std::string> descriptions() const;
  };

  struct constants {
    /// Every property in declaration order.
    static const std::vector<DnDWeaponProperties>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
