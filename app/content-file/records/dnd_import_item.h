#pragma once

// A home-made item in a content file: the top-level record of an item file, an entry of a batch or
// of a character's equipment.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_dice.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/universal/forward.h"
#include "platform/foundation/expected.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportItem {
  /// The currency as the stored item holds it; "" when none.
  std::string costType;
  /// Whole coins; the store keeps 32 bits.
  double costValue = 0;
  std::string name;
  std::string properties;
  double weight = 0;
  /// A `DnDRarity` raw value.
  std::string rarity;
  /// Written always, empty when the item has no damage roll.
  std::optional<std::vector<DnDImportDice>> diceDamage;
  std::optional<DnDImportSource> source;
  std::optional<bool> isTool;
  std::optional<bool> isContainer;
  std::optional<bool> isStandard;
  /// Tag names joined with "#####"; not read on import.
  std::optional<std::string> tags;

  friend bool operator==(const DnDImportItem&, const DnDImportItem&) = default;
};

/// The record of a stored item; none without a name.
std::optional<DnDImportItem> itemRecord(const CustomPItem& item);
/// Hands the record to the item writer: a new item, or `previous` updated; without a source the
/// item gets an empty one. A number that does not fit its stored field refuses the whole write.
platform::foundation::Expected<CustomPItem*> writeItem(const DnDImportItem& record, CustomPItem* previous);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportItem> {
  static constexpr auto keys() {
    using R = velmora::DnDImportItem;
    return record::Keys{record::key("costType", &R::costType),
                        record::key("costValue", &R::costValue),
                        record::key("name", &R::name),
                        record::key("properties", &R::properties),
                        record::key("weight", &R::weight),
                        record::key("rarity", &R::rarity),
                        record::key("diceDamage", &R::diceDamage),
                        record::key("source", &R::source),
                        record::key("isTool", &R::isTool),
                        record::key("isContainer", &R::isContainer),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportItem>;
extern template bool velmora::record::equal(const velmora::DnDImportItem&, const velmora::DnDImportItem&);
