#pragma once

// The four kinds of equipment record: weapon, armour, mundane item and magic item, with the
// letter, colour and emoji that lists and detail cards mark each kind with.

#include "framework/support/case_table.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorin {

class DnDEquipmentType : public CaseTable<DnDEquipmentType> {
public:
  enum Case : std::uint8_t {
#define DND_EQUIPMENT_TYPE_CASE(name, ...) name,
#include "framework/data/equipment/dnd_equipment_type.def"
  };

  constexpr DnDEquipmentType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDEquipmentType, DnDEquipmentType) = default;

  /// "Weapon", "Armor", "Item", "Magic Item".
  std::string proper() const;
  /// "W", "A", "I", "M".
  std::string short_() const;
  /// "Weapons", "Armor" (unchanged), "Items", "Magic Items".
  std::string plural() const;
  std::string emoji() const;
  platform::graphics::Color color() const;
  /// The filled star for a favourite, the empty star otherwise, as template images; the same for
  /// every kind.
  platform::graphics::Image favorite(bool isFavorite) const;

  struct actions {
    /// The kind whose raw value, then display name, equals the text once both are lower-cased and
    /// trimmed; none for no text or no match.
    std::optional<DnDEquipmentType> getEquipmentTypeFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The insert icon as a template image, loaded once.
    static const platform::graphics::Image& insert();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
