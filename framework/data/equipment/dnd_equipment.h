#pragma once

// The built-in equipment: armour and the shield, weapons, mundane items and magic items (the +1,
// +2 and +3 variants included), in catalogue order. Stores and content files keep a case by its
// raw value. The cases and their order come from tools/catalogues/dnd_equipment.txt.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDEquipment : public CaseTable<DnDEquipment> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint16_t {
#include "framework/data/equipment/dnd_equipment_cases.inc"
  };

  constexpr DnDEquipment(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDEquipment, DnDEquipment) = default;

  /// Display name: the words of the raw value ("Bag Of Holding"), a fixed text for the tools and
  /// gear that carry an apostrophe or hyphen ("Thieves' Tools"), and the base item's name with
  /// " +1", " +2" or " +3" for the variants ("War Pick +2").
  std::string proper() const;

  struct actions {
    /// The case named by the text once apostrophes (' and ’) are removed, letters lower-cased and
    /// white space trimmed, comparing each case's display name, then its raw value, in catalogue
    /// order. "clock of protection" and "boost of speed" (with or without blanks) still read as
    /// `cloakOfProtection` and `bootsOfSpeed`.
    std::optional<DnDEquipment> getEquipmentFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The artisan's tools, the musical instruments and the disguise and forgery kits, by name.
    static const std::vector<DnDEquipment>& artisansTools();
    /// `artisansTools` plus the gaming sets, the herbalism kit and the navigator's, poisoner's and
    /// thieves' tools, by name.
    static const std::vector<DnDEquipment>& tools();
    static const std::vector<DnDEquipment>& gamingSets();
    static const std::vector<DnDEquipment>& swords();
    /// The musical instruments, by name.
    static const std::vector<DnDEquipment>& instruments();
    static const std::vector<DnDEquipment>& bardWeapons();
    static const std::vector<DnDEquipment>& clericWarlockWeapons();
    static const std::vector<DnDEquipment>& druidWeapons();
    static const std::vector<DnDEquipment>& wizardWeapons();
    static const std::vector<DnDEquipment>& monkWeapons();
    static const std::vector<DnDEquipment>& rogueWeapons();
    static const std::vector<DnDEquipment>& sorcererWeapons();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// The built-in equipment that a text names: what `DnDEquipment::actions().getEquipmentFrom` gives.
std::optional<DnDEquipment> equipment(std::string_view string);
/// Appends the elements of `array` to `list` in their order; duplicates stay.
void add(std::vector<DnDEquipment>& list, const std::vector<DnDEquipment>& array);

} // namespace quorin
