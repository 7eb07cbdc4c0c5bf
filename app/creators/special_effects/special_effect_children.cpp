#include "app/creators/special_effects/special_effect_children.h"

#include "app/creators/armor/custom_armor_creation_vc.h"
#include "app/creators/creator_scenes.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/item/custom_item_creation_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/selection_group/custom_feature_group_creation_vc.h"
#include "app/creators/special_effects/special_effects_creation_vc.h"
#include "app/creators/spell/n_custom_spell_creation_vc.h"
#include "app/creators/weapon/custom_weapon_creation_vc.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/presentation.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>
#include <vector>

namespace velmora {

namespace {

using P = CSEPages;
using Delegate = std::shared_ptr<CustomCreationDelegate>;
using NavigationScene = platform::ui::SceneId<platform::ui::NavigationController>;

/// One child creator: its segue, the scene it shows, and what it is told before it opens.
struct SpecialEffectChildRow {
  DnDSegue segue;
  NavigationScene navigation;
  void (*configure)(platform::ui::Segue& transition, const Delegate& delegate, const UVLObject* target);
};

void configureSpellChild(platform::ui::Segue& transition, const Delegate& delegate, const UVLObject* target) {
  auto& child = transition.destinationAs<NCustomSpellCreationVC>();
  child.delegate = delegate;
  if (target != nullptr && target->spell && target->spell->isCustom)
    child.previous = target->spell->customSpell;
}

void configureLanguageChild(platform::ui::Segue& transition, const Delegate& delegate,
                            const UVLObject* target) {
  auto& child = transition.destinationAs<CustomLanguageCreationVC>();
  child.delegate = delegate;
  if (target != nullptr && target->language && target->language->isCustom)
    child.previous = target->language->customLanguage;
}

void configureSelectionGroupChild(platform::ui::Segue& transition, const Delegate& delegate,
                                  const UVLObject* target) {
  auto& child = transition.destinationAs<CustomFeatureGroupCreationVC>();
  child.delegate = delegate;
  if (target != nullptr && target->selectionGroup && target->selectionGroup->isCustom)
    child.previous = target->selectionGroup->customSelectionGroup;
}

/// The feature creator of every feature kind: its scene already made it of that kind.
void configureFeatureChild(platform::ui::Segue& transition, const Delegate& delegate,
                           const UVLObject* target) {
  auto& child = transition.destinationAs<NCustomFeatureCreationVC>();
  child.delegate = delegate;
  if (target != nullptr && target->feature && target->feature->isCustom)
    child.previous = target->feature->customFeature;
}

void configureToolChild(platform::ui::Segue& transition, const Delegate& delegate, const UVLObject* target) {
  auto& child = transition.destinationAs<CustomItemCreationVC>();
  child.delegate = delegate;
  child.isForcedTool = true;
  child.values.isTool = true;
  if (target != nullptr && target->item && target->item->isCustom) child.previous = target->item->customItem;
}

void configureWeaponChild(platform::ui::Segue& transition, const Delegate& delegate,
                          const UVLObject* target) {
  auto& child = transition.destinationAs<CustomWeaponCreationVC>();
  child.delegate = delegate;
  if (target != nullptr && target->weapon && target->weapon->isCustom)
    child.previous = target->weapon->customWeapon;
}

void configureArmorChild(platform::ui::Segue& transition, const Delegate& delegate, const UVLObject* target) {
  auto& child = transition.destinationAs<CustomArmorCreationVC>();
  child.delegate = delegate;
  if (target != nullptr && target->armor && target->armor->isCustom)
    child.previous = target->armor->customArmor;
}

const std::vector<SpecialEffectChildRow>& specialEffectChildRows() {
  static const std::vector<SpecialEffectChildRow> rows = {
      {DnDSegue::toCreateSpellFromCreateSpecialEffect, scene::spellCreatorNavigation, configureSpellChild},
      {DnDSegue::toCreateLanguageFromCreateSpecialEffect, scene::languageCreatorNavigation,
       configureLanguageChild},
      {DnDSegue::toCreateFeatureFromCreateSpecialEffect, scene::customFeatureCreation, configureFeatureChild},
      {DnDSegue::toCreateFightingStyleFromCreateSpecialEffect, scene::fightingStyleCreatorNavigation,
       configureFeatureChild},
      {DnDSegue::toCreateMetamagicAugmentFromCreateSpecialEffect, scene::metamagicAugmentCreatorNavigation,
       configureFeatureChild},
      {DnDSegue::toCreatePactBoonFromCreateSpecialEffect, scene::pactBoonCreatorNavigation,
       configureFeatureChild},
      {DnDSegue::toCreateFeatFromCreateSpecialEffect, scene::featCreatorNavigation, configureFeatureChild},
      {DnDSegue::toCreateItemFromCreateSpecialEffect, scene::itemCreatorNavigation, configureToolChild},
      {DnDSegue::toCreateWeaponFromCreateSpecialEffect, scene::weaponCreatorNavigation, configureWeaponChild},
      {DnDSegue::toCreateArmorFromCreateSpecialEffect, scene::armorCreatorNavigation, configureArmorChild},
      {DnDSegue::toCreateSelectionGroupFromCreateSpecialEffect, scene::selectionGroupCreatorNavigation,
       configureSelectionGroupChild},
  };
  return rows;
}

const SpecialEffectChildRow* specialEffectChildRow(const platform::ui::Segue& transition) {
  for (const SpecialEffectChildRow& row : specialEffectChildRows())
    if (transition.is(row.segue.id())) return &row;
  return nullptr;
}

} // namespace

void addSpecialEffectChildSegues(platform::ui::Storyboard& storyboard) {
  for (const SpecialEffectChildRow& row : specialEffectChildRows())
    storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
        scene::specialEffectCreator, row.segue.id(), row.navigation,
        platform::ui::ModalPresentationStyle::fullScreen));
}

void SpecialEffectsCreationVC::openChild(DnDSegue segue, UVLObjectPtr edited) {
  targetObject = std::move(edited);
  performDeclaredSegue(segue);
}

void SpecialEffectsCreationVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  CreatorScreen::prepare(transition, sender);
  const SpecialEffectChildRow* row = specialEffectChildRow(transition);
  if (row == nullptr) return;
  // The child holds this creator weakly (the armor creator strongly): it lives while the child is
  // over it.
  row->configure(transition, Delegate(weak_from_this().lock(), this), targetObject.get());
  // A group made for this effect is of the effect's group type, which the child cannot change.
  if (transition.is(segue::toCreateSelectionGroupFromCreateSpecialEffect)) {
    auto& group = transition.destinationAs<CustomFeatureGroupCreationVC>();
    group.tempGroupType = values.groupType;
    group.isForcedGroupType = true;
  }
}

// What the children hand back.

void SpecialEffectsCreationVC::didCreateLanguage(const UVLObjectPtr& language) {
  if (!language || !language->language) return;
  values.languages.push_back(*language->language);
  refreshRows(P::languages);
  changed();
}

void SpecialEffectsCreationVC::didCreateFeature(const UVLObjectPtr& feature) {
  if (!feature || !feature->feature) return;
  // A levelled feature's free feature is of the effect's own level.
  if (values.isLevelled() && feature->feature->level() != values.level) {
    platform::foundation::log("invalid feature match (none) level " + std::to_string(values.level) + " vs " +
                              std::to_string(feature->feature->level().value_or(-100)));
    return;
  }
  values.freeFeature = feature->feature;
  refreshCard(P::features);
  changed();
}

void SpecialEffectsCreationVC::addEquipment(UVLEquipment piece) {
  values.equipment.push_back(std::move(piece));
  refreshRows(P::customEquipmentList);
  changed();
}

void SpecialEffectsCreationVC::didCreateWeapon(const UVLObjectPtr& weapon) {
  const auto piece = weapon ? weapon->equipment() : std::nullopt;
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

void SpecialEffectsCreationVC::didUpdateChildObject() {
  for (const CSEPages page : {P::customEquipmentList, P::languages, P::customSpellList, P::customFeatsList})
    refreshRows(page);
  refreshCard(P::features);
  refreshCard(P::selectionGroup);
  changed();
}

} // namespace velmora
