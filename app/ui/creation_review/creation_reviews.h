#pragma once

// The review of each kind of content: `reviewOf` builds the card and the titled texts, none when
// the kind's stored home-made object is missing (the item and deity reviews also take built-in
// payloads); `setUpDetail` shows it on a review pane, leaving the pane as it was for none. The
// detail screen calls them at load and after every edit, and each creator on its last page.

#include "app/ui/creation_review/creation_review.h"

#include <optional>

namespace velmora {

class UVLBackground;
class UVLClass;
class UVLFeatureContainer;
class UVLMonster;
class UVLRace;
class UVLSelectionGroup;
class UVLSubclass;
class UVLSubrace;
struct UVLArmor;
struct UVLDeity;
struct UVLEldritchInvocation;
struct UVLItem;
struct UVLLanguage;
struct UVLMagicItem;
struct UVLSpell;
struct UVLWeapon;

/// Reading a feature's variants fills its variant cache, so the container is not const.
std::optional<CreationReview> reviewOf(UVLFeatureContainer& feature);
std::optional<CreationReview> reviewOf(const UVLSpell& spell);
std::optional<CreationReview> reviewOf(const UVLClass& uvlClass);
std::optional<CreationReview> reviewOf(const UVLSubclass& subclass);
std::optional<CreationReview> reviewOf(const UVLRace& race);
std::optional<CreationReview> reviewOf(const UVLSubrace& subrace);
std::optional<CreationReview> reviewOf(const UVLBackground& background);
std::optional<CreationReview> reviewOf(const UVLWeapon& weapon);
std::optional<CreationReview> reviewOf(const UVLArmor& armor);
std::optional<CreationReview> reviewOf(const UVLItem& item);
std::optional<CreationReview> reviewOf(const UVLMagicItem& magicItem);
std::optional<CreationReview> reviewOf(const UVLLanguage& language);
std::optional<CreationReview> reviewOf(const UVLSelectionGroup& selectionGroup);
std::optional<CreationReview> reviewOf(const UVLEldritchInvocation& invocation);
std::optional<CreationReview> reviewOf(const UVLMonster& monster);
std::optional<CreationReview> reviewOf(const UVLDeity& deity);

class UVLObject;
/// The review of the object's own kind, tiles included; none without the payload or its stored
/// object, and for a compendium group, whose review needs every object first.
std::optional<CreationReview> reviewOf(UVLObject& object);
/// The object's review shown on the pane, a compendium group's a turn later (tile_reviews.h).
void setUpDetail(vlo::VLOReviewPane& pane, UVLObject& object);

/// `reviewOf` shown on the pane; nothing changes for none.
template <class Payload>
void setUpDetail(vlo::VLOReviewPane& pane, Payload& payload) {
  if (const std::optional<CreationReview> review = reviewOf(payload)) show(pane, *review);
}

} // namespace velmora
