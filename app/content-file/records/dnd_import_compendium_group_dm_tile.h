#pragma once

// A DM-screen tile that gathers chosen content items, in a content file.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_compendium_group_item.h"
#include "app/universal/object/content_lists.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCompendiumGroupDMTile {
  std::string name{};
  std::optional<std::string> additionalInfo{};
  std::int64_t icon = 0;
  std::int64_t color = 0;
  /// Unordered: the stored items form a set.
  std::vector<DnDImportCompendiumGroupItem> items{};

  /// Returns at once. On a later turn of the main queue, `completion` gets, for each item in order,
  /// the first of `candidates` of its kind, its origin (home-made or built-in) and its name (both
  /// names trimmed and lower-cased); an item of no known kind or without a match is skipped, and
  /// repeats are kept. The completion runs exactly once, also when nothing matched.
  void resolveItems(const UVLObjectList& candidates, UVLObjectListCompletion completion) const;

  friend bool operator==(const DnDImportCompendiumGroupDMTile&,
                         const DnDImportCompendiumGroupDMTile&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCompendiumGroupDMTile> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCompendiumGroupDMTile;
    return record::Keys{record::key("name", &R::name), record::key("additionalInfo", &R::additionalInfo),
                        record::key("icon", &R::icon), record::key("color", &R::color),
                        record::key("items", &R::items)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCompendiumGroupDMTile>;
extern template bool velmora::record::equal(const velmora::DnDImportCompendiumGroupDMTile&,
                                            const velmora::DnDImportCompendiumGroupDMTile&);
