#pragma once

// The tour's stops in the feature creator, opened from the compendium list as a user opens it
// there: its first page, the kinds of effect, the menu of a kind's variants, a list of effects, and the
// reviews of a full feature and of a full feat.

#include <string>

namespace velmora {

class MainTableVC;

enum class FeatureTourStop {
  firstPage,
  effectKinds,
  kindMenu,
  effectList,
  featureReview,
  featReview,
  tableRowByRow,
  tablePasted,
  spellTemplateMenu,
  spellTemplateApplied
};

bool openFeatureCreatorStop(MainTableVC& home, FeatureTourStop stop);

} // namespace velmora
