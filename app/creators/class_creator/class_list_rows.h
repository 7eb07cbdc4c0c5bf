#pragma once

// What the class and subclass creators' lists share: the rows, each removable by its icon (a feature
// with the class level it comes at, a spell of the own spell list with its level), and the review
// text of the features.

#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/spells/uvl_spell.h"
#include "pages/vlo_list_pane_item.h"

#include <memory>
#include <string>

namespace velmora {

/// "error" for a feature that is gone; no subtitle for one without a level.
vlo::VLOListPaneItem classFeatureRow(const std::shared_ptr<UVLFeatureContainer>& feature);
/// "Cantrip" or "Level 3" under the spell's name.
vlo::VLOListPaneItem classSpellRow(const UVLSpell& spell);
/// Each feature's name, the class level of a leveled one and its text, a blank line between
/// features; "None" without any.
std::string classFeaturesReviewText(const UVLFeatureContainerList& features);

} // namespace velmora
