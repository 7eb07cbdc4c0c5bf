#pragma once

// How a finished effect joins the feature being made: appended as a new effect, or put in the
// place of the effect being edited, after the checks of its kind against the kind's other
// effects. A refused effect leaves the list as it was; a refused edit keeps the old effect in its
// place. A position that is no longer in the list is refused as well.

#include "app/creators/feature/feature_creation_values.h"
#include "app/ui/special_effects_receiver.h"
#include "app/universal/features/uvl_feature_container.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

struct FeatureIntake {
  bool accepted = false;
  /// The page whose list changed (also after a refused edit, which puts the old effect back).
  std::optional<CFPages> changedPage;
  /// A refusal's alert: "Error" with the message (none: the default text), or "Inception".
  std::string title = "Error";
  std::optional<std::string> message;
};

/// Where the effect goes: the kind's list, a new effect (no position) or the edited one's place.
struct FeatureIntakeTarget {
  CFPages kind;
  std::optional<std::size_t> index;
  /// The feature being edited, for the feature that would grant itself.
  std::shared_ptr<UVLFeatureContainer> parent;
};

/// Takes `effect` into the list of `target.kind`. Equipment proficiencies go to the list of their
/// type when new, and replace their own row when edited.
FeatureIntake takeFeatureEffect(FeatureCreationValues& values, const FeatureIntakeTarget& target,
                                const SpecialEffectModel& effect);
/// A table, which no special-effect model carries.
FeatureIntake takeFeatureTable(FeatureCreationValues& values, std::optional<std::size_t> index,
                               std::shared_ptr<quorin::VLSETable> table);

/// The default text of a refusal without one.
inline constexpr const char* kFeatureEffectDefaultError = "Something went wrong, please try again.";

} // namespace velmora
