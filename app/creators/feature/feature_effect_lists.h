#pragma once

// One row per list of effects the feature creator keeps: its page, how its rows and its action
// alert are titled, which buttons the alert has, how an effect is handed to the special-effect
// creator for an edit, whether an empty list blocks the save, and where a template's effects of
// the kind come from. The screen reads the row of a page instead of switching over kinds.

#include "app/creators/feature/feature_creation_values.h"
#include "app/ui/special_effects_receiver.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/effects/dnd_special_effect_type.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The bottom buttons of an effect's action alert.
enum class FeatureEffectActions : std::uint8_t {
  /// trash, cancel, pencil.
  edit,
  /// trash and cancel only: the effect cannot be edited.
  removeOnly,
  /// trash, cancel, cards (a copy), pencil.
  duplicate,
  /// trash, cancel, fourSquare (the table's rows), pencil.
  view,
};

struct FeatureEffectList {
  CFPages kind = CFPages::review;
  /// Whether a chosen kind with an empty list refuses the save.
  bool blocksSavingWhenEmpty = false;
  std::function<std::size_t(const FeatureCreationValues&)> count;
  /// The row's title and subtitle.
  std::function<std::string(const FeatureCreationValues&, std::size_t)> rowTitle;
  std::function<std::string(const FeatureCreationValues&, std::size_t)> rowSubtitle;
  /// The effect's text on the review page.
  std::function<std::string(const FeatureCreationValues&, std::size_t)> reviewText;
  std::function<std::string(const FeatureCreationValues&, std::size_t)> alertTitle;
  std::function<FeatureEffectActions(const FeatureCreationValues&, std::size_t)> actions;
  /// The effect for the special-effect creator; none for a table, which its own creator edits.
  std::function<std::optional<SpecialEffectModel>(const FeatureCreationValues&, std::size_t)> model;
  /// The variant the special-effect creator edits it as; none: it cannot be edited there.
  std::function<std::optional<quorin::DnDSpecialEffectType>(const FeatureCreationValues&, std::size_t)>
      editVariant;
  /// Whether the pencil edits this effect.
  std::function<bool(const FeatureCreationValues&, std::size_t)> canEdit;
  std::function<void(FeatureCreationValues&, std::size_t)> remove;
  std::function<void(FeatureCreationValues&)> clear;
  /// Takes the template's effects of the kind.
  std::function<void(FeatureCreationValues&, const UVLFeatureContainer&)> copyFrom;
};

/// Every list, in the creator's page order.
const std::vector<FeatureEffectList>& featureEffectLists();
/// The list of the page; none for a page without one.
const FeatureEffectList* featureEffectList(CFPages kind);

/// The effects the feature has: each list kind counts its effects, a set duration, the toggle and
/// the text box one each.
std::int64_t featureEffectCount(const FeatureCreationValues& values);
/// One title and text per chosen kind, for the review page.
std::pair<std::vector<std::string>, std::vector<std::string>>
featureEffectSummaries(const FeatureCreationValues& values);
/// The first chosen kind whose empty list refuses the save.
std::optional<CFPages> firstKindWithoutEffects(const FeatureCreationValues& values);
/// The first fault of the spell effects ("Spell Effect 2\r\nReason : ..."); none when they are fine.
std::optional<std::string> spellEffectsFault(const FeatureCreationValues& values);
/// Empties every list, the duration and the text box; the chosen kinds stay.
void clearFeatureEffects(FeatureCreationValues& values);
/// A new spell effect with the same choices as `effect`.
std::shared_ptr<VLSESpells> copiedSpellEffect(const VLSESpells& effect);

} // namespace velmora
