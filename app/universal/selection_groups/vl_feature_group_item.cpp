/*
 * Maps an item's kind to the single payload field that counts for it and answers questions about
 * the item from that field alone. Naming, the home-made flag and construction from a container
 * each switch over the kind, so a new kind has to be placed in each of these switches. `name()`
 * builds on `payloadName`, `displayName()` builds on `name()`, and `sortByName` orders by
 * `name()`. A payload sitting in another kind's field is ignored, apart from the plain item that
 * can stand in for a missing deity.
 */
#include "app/universal/selection_groups/vl_feature_group_item.h"

#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <optional>

namespace velmora {

using quorin::DnDFeatureGroupType;

namespace {

// The payload's name, or none when the kind's payload is missing or the kind has none.
std::optional<std::string> payloadName(const VLFeatureGroupItem& item) {
  // An empty result here means a missing payload, which `name()` turns into the error text; a
  // container whose own name is empty still counts as present.
  auto nameOf = [](const std::shared_ptr<UVLFeatureContainer>& container) -> std::optional<std::string> {
    if (!container) return std::nullopt;
    return container->name();
  };
  // Generic because the payloads differ in holder: most are `std::optional` values, the monster is
  // a `std::shared_ptr`. Both can be tested as a condition and reached with `->`, and the payload
  // needs a `name()`.
  auto valueName = [](const auto& payload) -> std::optional<std::string> {
    if (!payload) return std::nullopt;
    return payload->name();
  };
  switch (item.type.value()) {
  case DnDFeatureGroupType::custom:
  case DnDFeatureGroupType::feat:
    return nameOf(item.feature);
  case DnDFeatureGroupType::fightingStyle:
    return nameOf(item.fightingStyle);
  case DnDFeatureGroupType::metamagicAugment:
    return nameOf(item.metamagicAugment);
  case DnDFeatureGroupType::pactBoon:
    return nameOf(item.pactBoon);
  case DnDFeatureGroupType::eldritchInvocation:
    return valueName(item.eldritchInvocation);
  // Terrain and favoured enemy take their text from `proper()` rather than `name()`, so they
  // cannot go through `valueName`.
  case DnDFeatureGroupType::terrain:
    if (!item.terrain) return std::nullopt;
    return item.terrain->proper();
  case DnDFeatureGroupType::favoredEnemy:
    if (!item.favoredEnemy) return std::nullopt;
    return item.favoredEnemy->proper();
  case DnDFeatureGroupType::spell:
    return valueName(item.spell);
  case DnDFeatureGroupType::language:
    return valueName(item.language);
  case DnDFeatureGroupType::monster:
    return valueName(item.monster);
  case DnDFeatureGroupType::toolProficiency:
    return valueName(item.equipment);
  case DnDFeatureGroupType::simple:
    if (!item.simple) return std::nullopt;
    return item.simple->name;
  case DnDFeatureGroupType::deity:
    // The plain item is only a fallback: with both set, `deity` wins; with neither, the result is
    // empty and `name()` gives "error - deity".
    if (!item.deity && item.simple) return item.simple->name;
    return valueName(item.deity);
  // These kinds yield an engaged optional holding empty text, not `std::nullopt`, so `name()`
  // returns "" for them instead of an error text.
  case DnDFeatureGroupType::abilityScore:
  case DnDFeatureGroupType::skillProficiency:
  case DnDFeatureGroupType::skillHalfProficiency:
  case DnDFeatureGroupType::skillExpertise:
  case DnDFeatureGroupType::variant:
  case DnDFeatureGroupType::freeFeature:
  case DnDFeatureGroupType::savingThrowProficiency:
    return "";
  }
  return "";
}

} // namespace

// Takes the container by value and moves it into the slot of the kind. A null container is not
// refused: the item comes back with an empty slot, and for `feat` its name is then "error - feat".
// `std::nullopt` therefore means only that the kind has no container slot.
std::optional<VLFeatureGroupItem>
VLFeatureGroupItem::withFeature(DnDFeatureGroupType type, std::shared_ptr<UVLFeatureContainer> feature) {
  VLFeatureGroupItem item{type};
  switch (type.value()) {
  case DnDFeatureGroupType::custom:
  case DnDFeatureGroupType::feat:
  case DnDFeatureGroupType::freeFeature:
    item.feature = std::move(feature);
    return item;
  case DnDFeatureGroupType::fightingStyle:
    item.fightingStyle = std::move(feature);
    return item;
  case DnDFeatureGroupType::metamagicAugment:
    item.metamagicAugment = std::move(feature);
    return item;
  case DnDFeatureGroupType::pactBoon:
    item.pactBoon = std::move(feature);
    return item;
  case DnDFeatureGroupType::eldritchInvocation:
  case DnDFeatureGroupType::terrain:
  case DnDFeatureGroupType::favoredEnemy:
  case DnDFeatureGroupType::spell:
  case DnDFeatureGroupType::language:
  case DnDFeatureGroupType::monster:
  case DnDFeatureGroupType::toolProficiency:
  case DnDFeatureGroupType::abilityScore:
  case DnDFeatureGroupType::skillProficiency:
  case DnDFeatureGroupType::skillHalfProficiency:
  case DnDFeatureGroupType::skillExpertise:
  case DnDFeatureGroupType::simple:
  case DnDFeatureGroupType::variant:
  case DnDFeatureGroupType::savingThrowProficiency:
  case DnDFeatureGroupType::deity:
    return std::nullopt;
  }
  // Nothing is returned on this path, so each enum case must appear in one of the two groups
  // above.
  platform::foundation::unreachable("a case of DnDFeatureGroupType without its branch");
}

std::string VLFeatureGroupItem::name() const {
  // Tests whether a name exists, not whether it has text, so an empty name is passed on unchanged.
  if (auto named = payloadName(*this)) return *named;
  return "error - " + std::string(type.rawValue());
}

std::string VLFeatureGroupItem::displayName() const {
  // The kind is checked first because a deity item may also carry `simple`; its content is never
  // shown. The null check must precede the read of `content`.
  if (type == DnDFeatureGroupType::simple && simple && !simple->content.empty())
    return simple->name + ": " + simple->content;
  return name();
}

bool VLFeatureGroupItem::isCustom() const {
  auto containerIsCustom = [](const std::shared_ptr<UVLFeatureContainer>& container) {
    return container != nullptr && container->isCustom;
  };
  // The presence test comes first, so a missing payload gives false without being dereferenced.
  auto wrapperIsCustom = [](const auto& wrapper) { return wrapper && wrapper->isCustom; };
  switch (type.value()) {
  case DnDFeatureGroupType::custom:
  case DnDFeatureGroupType::feat:
    return containerIsCustom(feature);
  case DnDFeatureGroupType::fightingStyle:
    return containerIsCustom(fightingStyle);
  case DnDFeatureGroupType::metamagicAugment:
    return containerIsCustom(metamagicAugment);
  case DnDFeatureGroupType::pactBoon:
    return containerIsCustom(pactBoon);
  case DnDFeatureGroupType::eldritchInvocation:
    return wrapperIsCustom(eldritchInvocation);
  case DnDFeatureGroupType::language:
    return wrapperIsCustom(language);
  // Reads `deity` only: an item that merely carries a deity's name in `simple` gives false.
  case DnDFeatureGroupType::deity:
    return wrapperIsCustom(deity);
  case DnDFeatureGroupType::monster:
    return wrapperIsCustom(monster);
  case DnDFeatureGroupType::toolProficiency:
    if (!equipment) return false;
    // Equipment needs a second choice: its own type picks the one wrapper that is read. With type
    // `weapon`, a custom wrapper in `item` has no effect.
    switch (equipment->type.value()) {
    case quorin::DnDEquipmentType::weapon:
      return wrapperIsCustom(equipment->weapon);
    case quorin::DnDEquipmentType::armor:
      return wrapperIsCustom(equipment->armor);
    case quorin::DnDEquipmentType::item:
      return wrapperIsCustom(equipment->item);
    case quorin::DnDEquipmentType::magicItem:
      return wrapperIsCustom(equipment->magicItem);
    }
    return false;
  // The answer is fixed for these kinds, whatever their payload holds; a spell whose own flag is
  // set still gives false.
  case DnDFeatureGroupType::spell:
  case DnDFeatureGroupType::freeFeature:
  case DnDFeatureGroupType::terrain:
  case DnDFeatureGroupType::favoredEnemy:
  case DnDFeatureGroupType::simple:
  case DnDFeatureGroupType::abilityScore:
  case DnDFeatureGroupType::skillProficiency:
  case DnDFeatureGroupType::skillHalfProficiency:
  case DnDFeatureGroupType::skillExpertise:
  case DnDFeatureGroupType::variant:
  case DnDFeatureGroupType::savingThrowProficiency:
    return false;
  }
  return false;
}

void sortByName(std::vector<VLFeatureGroupItem>& items) {
  // The comparison must stay strict (`< 0`), since a sort needs equal names to be less in neither
  // direction. Names are built anew for each comparison. Items without their payload sort under
  // their "error - " text, and empty names come first.
  std::ranges::stable_sort(items, [](const VLFeatureGroupItem& left, const VLFeatureGroupItem& right) {
    return platform::foundation::nfcCompare(left.name(), right.name()) < 0;
  });
}

} // namespace velmora
