/*
 * Picks the right review for a UVLObject from its type tag and shows it in a review pane. Ordinary
 * content sits directly in the object, while screen tiles sit inside its dmScreen option and must
 * pass liveEntity first. An empty result travels back unchanged from the helpers to setUpDetail,
 * which then leaves the pane alone. Compendium groups have no CreationReview and are drawn by
 * their own setUpDetail overload.
 */
#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/ui/creation_review/creation_reviews.h"
#include "app/ui/creation_review/tile_reviews.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"

namespace velmora {

namespace {

// An optional or shared payload: its review, none without it.
template <class Payload>
std::optional<CreationReview> reviewOfPayload(Payload& payload) {
  // Works for optionals and smart pointers alike, since both can be tested and dereferenced. The
  // payload's static type selects the reviewOf overload.
  return payload ? reviewOf(*payload) : std::nullopt;
}

// The raw tile pointer is dereferenced only after liveEntity has returned a non-null result.
template <class Tile>
std::optional<CreationReview> reviewOfTile(Tile* tile) {
  Tile* live = liveEntity(tile);
  return live != nullptr ? reviewOf(*live) : std::nullopt;
}

} // namespace

std::optional<CreationReview> reviewOf(UVLObject& object) {
  using Review = std::optional<CreationReview>;
  // Used only by the tile cases, each of which tests it before reading a member.
  const auto& option = object.dmScreen;
  // There is no default label, so a compiler with switch warnings enabled can point out a newly
  // added UVLType. The return after the switch covers values that match no case.
  switch (object.type.value()) {
  case UVLType::classObject:
    return reviewOfPayload(object.uvlClass);
  case UVLType::race:
    return reviewOfPayload(object.race);
  case UVLType::background:
    return reviewOfPayload(object.background);
  case UVLType::weapon:
    return reviewOfPayload(object.weapon);
  case UVLType::armor:
    return reviewOfPayload(object.armor);
  case UVLType::item:
    return reviewOfPayload(object.item);
  case UVLType::spell:
    return reviewOfPayload(object.spell);
  case UVLType::feature:
    return reviewOfPayload(object.feature);
  case UVLType::subclass:
    return reviewOfPayload(object.subclass);
  case UVLType::subrace:
    return reviewOfPayload(object.subrace);
  case UVLType::selectionGroup:
    return reviewOfPayload(object.selectionGroup);
  case UVLType::magicItem:
    return reviewOfPayload(object.magicItem);
  case UVLType::eldritchInvocation:
    return reviewOfPayload(object.invocation);
  case UVLType::monster:
    return reviewOfPayload(object.monster);
  case UVLType::language:
    return reviewOfPayload(object.language);
  case UVLType::deity:
    return reviewOfPayload(object.deity);
  case UVLType::dropdownGlossary:
    return option ? reviewOfTile(option->customGlossaryDropdown) : Review{};
  case UVLType::rollTable:
    return option ? reviewOfTile(option->customRollTable) : Review{};
  case UVLType::informationTable:
    return option ? reviewOfTile(option->customInformationTable) : Review{};
  case UVLType::scrollableImage:
    return option ? reviewOfTile(option->customScrollableImage) : Review{};
  case UVLType::simpleText:
    return option ? reviewOfTile(option->customSimpleText) : Review{};
  case UVLType::pdfLocation:
    return option ? reviewOfTile(option->customPDFLocation) : Review{};
  case UVLType::compendiumGroup:
    return Review{};
  }
  return Review{};
}

void setUpDetail(vlo::VLOReviewPane& pane, UVLObject& object) {
  // This test must come before the general path, because reviewOf gives nothing for a compendium
  // group and the pane would stay unfilled.
  if (object.type == UVLType::compendiumGroup) {
    if (object.dmScreen)
      if (CDMSCompendiumGroup* group = liveEntity(object.dmScreen->customCompendiumGroup))
        setUpDetail(pane, *group);
    return;
  }
  if (const auto review = reviewOf(object)) show(pane, *review);
}

} // namespace velmora
