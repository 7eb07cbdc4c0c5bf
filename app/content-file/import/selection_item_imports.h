#pragma once

// The imports that resolving a selection group's options hands the carried home-made records to:
// the import flow's own, which save the record (or find it already stored) by its rules.

#include "app/content-file/records/dnd_import_custom_eldritch_invocation.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/universal/forward.h"

#include <functional>
#include <vector>

namespace velmora {

struct SelectionItemImports {
  using ObjectCompletion = std::function<void(const UVLObjectPtr& object)>;

  /// Saves a home-made feature with the feature import's duplicate rules and hands on its content
  /// object, or null when nothing was saved or found.
  std::function<void(const DnDImportFeat& feat, ObjectCompletion completion)> importFeat;
  /// Updates the stored invocation of the record's name among `invocations`, answers a built-in one
  /// of that name, or saves the record as new; hands on the invocation's content object, or null.
  std::function<void(const DnDImportCustomEldritchInvocation& invocation,
                     const std::vector<UVLEldritchInvocation>& invocations, ObjectCompletion completion)>
      importEldritchInvocation;
};

} // namespace velmora
