#pragma once

// Imported selection-group options made into the program's group items: each option by its kind,
// from the built-in content, from every built-in and stored item, or from the home-made record it
// carries, one option after another. Every result arrives on a later turn of the main queue.

#include "app/content-file/import/selection_item_imports.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/universal/selection_groups/vl_feature_group_item.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct SelectionItemsResolution {
  /// In option order; an option that resolves to nothing is left out.
  std::vector<VLFeatureGroupItem> entries;
  /// Home-made deities that options name but this device does not have. Their entries are kept,
  /// with the name in `simple`, rather than dropped.
  std::vector<std::string> unresolvedDeities;
};

/// Resolves the group's options strictly one at a time, in order, and hands the result to
/// `completion` on the main queue (also for a group without options); never calls it inside.
void resolveItems(const DnDImportSelectionGroup& group, SelectionItemImports imports,
                  std::function<void(SelectionItemsResolution resolution)> completion);

/// One option's group item, or none: no kind, a kind without items (ability scores, skills,
/// saving throws, variants), nothing of that name, an empty name where a list would be searched, a
/// tool that is not an item, or an import without a result. Always on a later turn of the main
/// queue.
void resolve(const DnDImportSelectionItem& item, const SelectionItemImports& imports,
             std::function<void(std::optional<VLFeatureGroupItem> entry)> completion);

} // namespace velmora
