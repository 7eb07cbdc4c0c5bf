/*
 * Gives each equipment kind its texts, colour and icons from one constant table. The header
 * expands the same .def list into the enum, so rows and cases share one order. The text and colour
 * accessors look up the row of their own kind, and the texts are returned as fresh strings.
 * Reading a kind from text goes the other way and searches allCases() for a match.
 */
#include "framework/data/equipment/dnd_equipment_type.h"

#include "framework/look/zi_vu_zeri.h"
#include "framework/support/match_rule.h"

#include <array>
#include <functional>
#include <string_view>

namespace quorin {

namespace {

struct EquipmentTypeRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view shortLetter;
  std::string_view plural;
  std::string_view emoji;
  int red;
  int green;
  int blue;
};

// The values after the name in a .def entry fill the row by position, so they must follow the
// field order of EquipmentTypeRow.
constexpr auto kEquipmentTypeRows = std::to_array<EquipmentTypeRow>({
#define DND_EQUIPMENT_TYPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/data/equipment/dnd_equipment_type.def"
});

} // namespace

// Built on the first call and kept for the rest of the run; CaseTable can reach it because it is a
// friend.
const DnDEquipmentType::Index& DnDEquipmentType::caseIndex() {
  static const Index index(kEquipmentTypeRows);
  return index;
}

std::string DnDEquipmentType::proper() const {
  return displayName();
}

std::string DnDEquipmentType::short_() const {
  return std::string(caseRow(kEquipmentTypeRows, *this).shortLetter);
}

std::string DnDEquipmentType::plural() const {
  return std::string(caseRow(kEquipmentTypeRows, *this).plural);
}

std::string DnDEquipmentType::emoji() const {
  return std::string(caseRow(kEquipmentTypeRows, *this).emoji);
}

platform::graphics::Color DnDEquipmentType::color() const {
  const EquipmentTypeRow& row = caseRow(kEquipmentTypeRows, *this);
  return platform::graphics::Color::fromRgb255(row.red, row.green, row.blue);
}

platform::graphics::Image DnDEquipmentType::favorite(bool isFavorite) const {
  return ZiVUzeri(isFavorite ? ZiVUzeri::filledStar : ZiVUzeri::star).template_();
}

std::optional<DnDEquipmentType>
DnDEquipmentType::actions::getEquipmentTypeFrom(const std::optional<std::string>& string) const {
  // The display name is needed beside the raw value: " magic item " trims to "magic item", which
  // differs from the lower-cased raw value "magicitem".
  return firstMatch(allCases(), string, MatchRule::trimmed, std::mem_fn(&DnDEquipmentType::rawValue),
                    std::mem_fn(&DnDEquipmentType::proper));
}

const platform::graphics::Image& DnDEquipmentType::constants::insert() {
  static const platform::graphics::Image image = ZiVUzeri(ZiVUzeri::insert).template_();
  return image;
}

} // namespace quorin
