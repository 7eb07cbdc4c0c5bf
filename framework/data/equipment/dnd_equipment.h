#pragma once

// The built-in equipment: armour and the shield, weapons, mundane items and magic items (the +1,
// +2 and +3 variants included), in catalogue order. Stores and content files keep a case by its
// raw value. The cases and their order come from tools/catalogues/dnd_equipment.txt.

#include "framework/data/equipment/dnd_equipment_type.h"
#include "framework/rules/dnd_weapon_complexity.h"
#include "framework/rules/dnd_weapon_range.h"
#include "framework/support/case_table.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorin {

class DnDTags;
class VLDice;
class VLEquipment;

/// A weapon group: the complexity and range that a proficiency or a choice of weapons names.
using WeaponGroup = std::pair<DnDWeaponComplexity, DnDWeaponRange>;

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
  /// The kind of the case's block: armour, weapon, mundane item or magic item.
  DnDEquipmentType type() const;
  /// Always empty: built-in equipment carries no tags.
  std::vector<DnDTags> tags() const;
  /// The case's full record, built anew from constant rows on every call: armour, weapon, item or
  /// magic item by the case's block. Two reads share no item, roll or dice object.
  VLEquipment object() const;

  /// A weapon's properties, each with its rules, a blank line apart ("No properties" for none);
  /// empty for everything else.
  std::string readableProperties() const;
  /// The rules of the lance and the net; none for everything else.
  std::optional<std::string> specialDescription() const;
  /// "(20/60)" for a thrown weapon; empty for everything else.
  std::string thrownRange() const;
  /// "(80/320)" for a weapon that fires ammunition; empty for everything else.
  std::string ammunitionRange() const;
  /// The thrown range in feet; none for weapons that are not thrown and everything else.
  std::optional<std::int64_t> normalRange() const;
  std::optional<std::int64_t> maximumRange() const;
  /// The die of a versatile weapon used with two hands, new on every call; none otherwise.
  std::shared_ptr<VLDice> versatileDamage() const;
  /// The property text of armour and weapons, the description of items and magic items.
  std::string properties() const;
  /// "1500 Gold piece(s)"; none when the record has no price.
  std::optional<std::string> costString() const;
  /// The kind in lower case ("magic item" for every magic case), then the words of the display
  /// name in lower case, or the one-word display name as it is.
  std::vector<std::string> keywords() const;

  struct actions {
    /// The case named by the text once apostrophes (' and ’) are removed, letters lower-cased and
    /// white space trimmed, comparing each case's display name, then its raw value, in catalogue
    /// order. "clock of protection" and "boost of speed" (with or without blanks) still read as
    /// `cloakOfProtection` and `bootsOfSpeed`.
    std::optional<DnDEquipment> getEquipmentFrom(const std::optional<std::string>& string) const;
    /// Every case of the kind, or of any of the kinds, in catalogue order, each once.
    std::vector<DnDEquipment> getAllEquipmentWith(DnDEquipmentType type) const;
    std::vector<DnDEquipment> getAllEquipmentWith(const std::vector<DnDEquipmentType>& types) const;
    /// The weapons (without the unarmed strike) of the complexity and range, in catalogue order;
    /// an absent filter passes every weapon.
    std::vector<DnDEquipment> getWeaponsFor(std::optional<DnDWeaponComplexity> complexity,
                                            std::optional<DnDWeaponRange> range) const;
    /// "All Simple Weapons", "Martial Ranged Weapons" and the like; empty when no group is named.
    std::string getStringFrom(const std::vector<WeaponGroup>& combinations) const;
    /// The weapon groups the list holds completely (simple ranged, simple melee, martial melee,
    /// martial ranged), and the listed weapons outside those groups, in list order.
    std::pair<std::vector<WeaponGroup>, std::vector<DnDEquipment>>
    getWeaponProficienciesFrom(const std::vector<DnDEquipment>& equipment) const;
    /// The list in words: complete groups of instruments and weapons by name ("All simple weapons"),
    /// then every other entry's record name; "None" for nothing.
    std::string getStringFrom(const std::vector<DnDEquipment>& equipment) const;
    /// Every case named in free text after a blank (or as the whole text), by display name or raw
    /// value, in catalogue order. Coins, leather and the silk inside "silk rope" are not reported;
    /// finding nothing is logged.
    std::vector<DnDEquipment> getEquipmentFromFluff(const std::string& fluff) const;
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

/// The hash of the raw value, so that equal cases hash alike.
template <>
struct std::hash<quorin::DnDEquipment> {
  std::size_t operator()(quorin::DnDEquipment item) const noexcept {
    return std::hash<std::string>()(item.rawValue());
  }
};
