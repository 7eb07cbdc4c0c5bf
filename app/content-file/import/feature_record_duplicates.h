#pragma once

// Repeats among the feature records of a content file, matched the way the file's reader matches
// names: lower-cased but not trimmed.

#include "app/content-file/records/dnd_import_custom_feature.h"

#include <vector>

namespace velmora {

/// Imported features once per name, first occurrence kept in place.
std::vector<DnDImportCustomFeature>
removeDuplicates(const std::vector<DnDImportCustomFeature>& featureRecords);
/// The imported features whose name an earlier record already carries, in list order.
std::vector<DnDImportCustomFeature>
duplicateFeatureRecords(const std::vector<DnDImportCustomFeature>& featureRecords);

} // namespace velmora
