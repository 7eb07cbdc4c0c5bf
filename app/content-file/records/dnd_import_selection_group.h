#pragma once

// A selection group in a content file: the top-level record of a selection-group file, an entry of
// a batch, or carried by a special effect.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_selection_item.h"
#include "app/content-file/records/dnd_import_source.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// An option's feature may carry a group of its own, so reading the option's header can bring this
// one in before the option is declared; the list below needs only its name until it is used.
struct DnDImportSelectionItem;

struct DnDImportSelectionGroup {
  std::string name{};
  /// A `DnDFeatureGroupType` raw value.
  std::optional<std::string> type{};
  std::optional<std::string> additionalInformation{};
  std::optional<DnDImportSource> source{};
  /// May be empty.
  std::vector<DnDImportSelectionItem> items;
  /// Tag names joined with "#####".
  std::optional<std::string> tags{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSelectionGroup> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSelectionGroup;
    return record::Keys{record::key("name", &R::name),
                        record::key("type", &R::type),
                        record::key("additionalInformation", &R::additionalInformation),
                        record::key("source", &R::source),
                        record::key("items", &R::items),
                        record::key("tags", &R::tags)};
  }
  /// A compendium-group tile has a name and a list of items named, typed and flagged as home-made,
  /// all of which a selection group would accept; its icon and colour tell it apart.
  static constexpr std::array<std::string_view, 2> foreignKeys{"icon", "color"};
};

extern template struct velmora::record::Value<velmora::DnDImportSelectionGroup>;
extern template bool velmora::record::equal(const velmora::DnDImportSelectionGroup&,
                                            const velmora::DnDImportSelectionGroup&);
