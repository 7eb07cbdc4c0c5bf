/*
 * Carries objects between the special-effect creator and the child creators opened over it. On the
 * way out, the object to edit is parked in a member and picked up again while the segue is
 * prepared. On the way back, each callback verifies that the object is of the expected sort,
 * stores it in the working values, refreshes the page that shows it and only then reports the
 * change.
 */
#include "app/creators/special_effects/special_effects_creation_vc.h"

#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/ui/segue.h"

#include <memory>

namespace velmora {

namespace {
using P = CSEPages;
} // namespace

// The target has to be stored before the segue is performed, because prepare reads it to fill the
// child's opening.
void SpecialEffectsCreationVC::openChild(DnDSegue segue, UVLObjectPtr edited) {
  targetObject = std::move(edited);
  performDeclaredSegue(segue);
}

void SpecialEffectsCreationVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  CreatorScreen::prepare(transition, sender);
  // Segues that lead elsewhere get only the base class's preparation.
  if (!opensChildCreator(transition)) return;
  ChildOpening opening{targetObject};
  // A tool is the only item an effect takes.
  opening.toolOnly = transition.is(segue::toCreateItemFromCreateSpecialEffect);
  // A group made for this effect is of the effect's group type, which the child cannot change.
  if (transition.is(segue::toCreateSelectionGroupFromCreateSpecialEffect))
    opening.groupType = values.groupType;
  handToChildCreator(transition, *this, std::move(opening));
}

// What the children hand back.

void SpecialEffectsCreationVC::didCreateLanguage(const UVLObjectPtr& language) {
  if (!language || !language->language) return;
  values.languages.push_back(*language->language);
  refreshRows(P::languages);
  changed();
}

// Keeps one free feature: a new one replaces the previous, unlike languages and spells, which are
// appended.
void SpecialEffectsCreationVC::didCreateFeature(const UVLObjectPtr& feature) {
  if (!feature || !feature->feature) return;
  // A levelled feature's free feature is of the effect's own level.
  if (values.isLevelled() && feature->feature->level() != values.level) {
    // A feature with no level also lands here, since an empty optional differs from any number; it
    // is logged as -100.
    platform::foundation::log("invalid feature match (none) level " + std::to_string(values.level) + " vs " +
                              std::to_string(feature->feature->level().value_or(-100)));
    // The earlier free feature stays in place and no change is reported.
    return;
  }
  values.freeFeature = feature->feature;
  refreshCard(P::features);
  changed();
}

// Shared last step for weapons, armor and tools, which all live in one equipment list and appear
// on one page.
void SpecialEffectsCreationVC::addEquipment(UVLEquipment piece) {
  values.equipment.push_back(std::move(piece));
  refreshRows(P::customEquipmentList);
  changed();
}

void SpecialEffectsCreationVC::didCreateWeapon(const UVLObjectPtr& weapon) {
  const auto piece = weapon ? weapon->equipment() : std::nullopt;
  // Checked before the list is cleared below, so a wrong or missing object cannot wipe the
  // existing weapon.
  if (!piece || piece->type != quorin::DnDEquipmentType::weapon) return;
  // One weapon's damage is replaced at a time: the new one takes the place of any other.
  if (values.doesReplace) values.equipment.clear();
  addEquipment(*piece);
}

void SpecialEffectsCreationVC::didCreateArmor(const UVLObjectPtr& armor) {
  const auto piece = armor ? armor->equipment() : std::nullopt;
  if (piece && piece->type == quorin::DnDEquipmentType::armor) addEquipment(*piece);
}

void SpecialEffectsCreationVC::didCreateEquipment(const UVLObjectPtr& item) {
  const auto piece = item ? item->equipment() : std::nullopt;
  if (!piece || piece->type != quorin::DnDEquipmentType::item) return;
  // Only a tool enters the list; any other item falls through to the notice and leaves the values
  // untouched.
  if (piece->item && piece->item->isTool()) return addEquipment(*piece);
  informCreator(
      navigationController(), "Non-Tool",
      "The item that you created has been saved to your compendium but is not a valid item for this "
      "special effect because it is not a tool.");
}

void SpecialEffectsCreationVC::didCreateSelectionGroup(const UVLObjectPtr& group) {
  if (!group || !group->selectionGroup) return;
  values.selectionGroup = group->selectionGroup;
  refreshCard(P::selectionGroup);
  changed();
}

void SpecialEffectsCreationVC::didCreate(const UVLSpell& spell) {
  values.customSpells.push_back(spell);
  refreshRows(P::customSpellList);
  changed();
}

// The callback does not say which object was edited, so every list and card that can show a child
// is refreshed.
void SpecialEffectsCreationVC::didUpdateChildObject() {
  for (const CSEPages page : {P::customEquipmentList, P::languages, P::customSpellList, P::customFeatsList})
    refreshRows(page);
  refreshCard(P::features);
  refreshCard(P::selectionGroup);
  changed();
}

} // namespace velmora
