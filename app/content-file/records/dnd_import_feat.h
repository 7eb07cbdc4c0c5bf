#pragma once

// One entry of a feature list in a content file: a home-made feature carried whole, or a built-in
// feature or feat named by its display name.

#include "app/content-codec/value.h"
#include "app/universal/forward.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomFeature;

struct DnDImportFeat {
  bool isCustom = false;
  std::string name;
  /// The home-made feature; for a built-in feature its description, never read.
  std::shared_ptr<DnDImportCustomFeature> customFeat;

  /// The home-made feature to import: only with `isCustom` and the record both present; otherwise
  /// the entry names a built-in feature or feat.
  const DnDImportCustomFeature* homeMadeFeature() const;

  /// Entries are the same feature when their names are equal once lower-cased (batches drop
  /// repeats by it).
  friend bool operator==(const DnDImportFeat& lhs, const DnDImportFeat& rhs);
};

/// The entries of a feature list, in its order: a home-made feature whole (left out without a
/// stored type or name), a built-in feature or feat by display name with its description.
std::vector<DnDImportFeat> featRecords(const UVLFeatureContainerList& features);
/// The built-in feature the entry names by display name or raw value in any case, else the built-in
/// feat; none for an entry that carries a home-made feature or names nothing known.
std::shared_ptr<UVLFeatureContainer> builtInFeature(const DnDImportFeat& entry);

} // namespace velmora

template <>
struct std::hash<velmora::DnDImportFeat> {
  std::size_t operator()(const velmora::DnDImportFeat& feat) const;
};

template <>
struct velmora::record::Schema<velmora::DnDImportFeat> {
  static constexpr auto keys() {
    using R = velmora::DnDImportFeat;
    return record::Keys{record::key("isCustom", &R::isCustom), record::key("name", &R::name),
                        record::key("customFeat", &R::customFeat)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportFeat>;
extern template bool velmora::record::equal(const velmora::DnDImportFeat&, const velmora::DnDImportFeat&);

// An entry is read and compared through the record it may carry, so that record comes with it.
#include "app/content-file/records/dnd_import_custom_feature.h"
