#pragma once

// The selection and granted-feature effects of an imported feature, which may carry a whole
// selection group or home-made feature. They are decoded and resolved without writing anything:
// an effect that needs no stored content, or points to built-in content of the carried name, is
// built at once; one whose carried content would be stored, or has a stored home-made namesake, is
// held back until the user decides (overwrite the namesake, keep both, skip), so that importing
// never saves over stored content as a side effect.

#include "app/content-file/records/dnd_import_effects.h"
#include "app/store/velmora_model.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/stored_effects/feature_special_effects.h"
#include "platform/foundation/expected.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

enum class ImportDecision {
  /// Write the carried content over its stored namesake (a new item when there is none).
  overwrite,
  /// Write the carried content as a new item beside its namesake.
  keepBoth,
  /// Write nothing: the effect points to the namesake, or is dropped when there is none.
  skip,
};

/// An effect held back for a decision; it owns a copy of its record.
struct PendingCarriedEffect {
  enum class Kind { selection, freeFeature };
  Kind kind = Kind::selection;
  /// The carried group's or feature's name, as the file has it.
  std::string name;
  /// The stored home-made namesake (names compared trimmed and lower-cased; the first by name in
  /// ascending order); null when there is none.
  CustomPSelectionGroup* storedGroup = nullptr;
  CustomPFeature* storedFeature = nullptr;
  DnDImportEffectsObject record;
};

struct CarriedEffects {
  /// Built without a decision, in list order.
  SharedEffects<VLSESelectionGroup> selections;
  SharedEffects<VLSEFeatures> freeFeatures;
  /// In list order, selections first.
  std::vector<PendingCarriedEffect> pending;
};

/// Of the stored items whose name equals `name` (both trimmed and lower-cased), the first by name in
/// ascending order; null when there is none.
CustomPSelectionGroup* storedNamesake(const std::vector<CustomPSelectionGroup*>& stored,
                                      const std::string& name);
CustomPFeature* storedNamesake(const std::vector<CustomPFeature*>& stored, const std::string& name);
CustomPEldritchInvocation* storedNamesake(const std::vector<CustomPEldritchInvocation*>& stored,
                                          const std::string& name);
/// Every stored home-made feature; none when the fetch fails.
std::vector<CustomPFeature*> storedFeatures();

/// Reads "selections" and "freeFeatures". Records that name no handled kind, lack what their kind
/// needs, or name a built-in feature that does not exist are left out. Writes nothing.
CarriedEffects resolveCarriedEffects(const DnDImportEffects& effects);

/// How the decided content is written: a new item when `previous` is null, else `previous`
/// updated. The import flow hands in its savers.
struct CarriedContentWriters {
  std::function<platform::foundation::Expected<CustomPSelectionGroup*>(const DnDImportSelectionGroup& record,
                                                                       CustomPSelectionGroup* previous)>
      group;
  std::function<platform::foundation::Expected<CustomPFeature*>(const DnDImportCustomFeature& record,
                                                                CustomPFeature* previous)>
      feature;
};

/// Hands a feature record to the feature writer (a new feature, or `previous` updated) with the
/// selection and granted-feature effects the import flow has settled: what `resolveCarriedEffects`
/// built at once and what `applyDecision` added; its held-back effects are not stored. The other
/// effects come from the record as `writeFeature` takes them.
platform::foundation::Expected<CustomPFeature*>
writeFeature(const DnDImportCustomFeature& record, CustomPFeature* previous, const CarriedEffects& decided);

/// Carries out the user's decision for one held-back effect and adds the effect, pointing to what
/// was written or kept, to `into`. A writer's refusal is passed on and adds nothing.
platform::foundation::Status applyDecision(const PendingCarriedEffect& pending, ImportDecision decision,
                                           const CarriedContentWriters& writers, CarriedEffects& into);

} // namespace velmora
