#include "app/creators/creator_storyboard.h"

#include "app/creators/armor/custom_armor_creation_vc.h"
#include "app/creators/background/custom_background_creation_vc.h"
#include "app/creators/class_creator/custom_class_creation_vc.h"
#include "app/creators/creator_scenes.h"
#include "app/creators/deity/custom_deity_creation_vc.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/invocation/custom_eldritch_invocation_creation_vc.h"
#include "app/creators/item/custom_item_creation_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/magic_item/custom_magic_item_creation_vc.h"
#include "app/creators/monster/new_vlo_monster_creator_vc.h"
#include "app/creators/race/custom_race_creation_vc.h"
#include "app/creators/selection_group/custom_feature_group_creation_vc.h"
#include "app/creators/special_effects/special_effect_children.h"
#include "app/creators/special_effects/special_effects_creation_vc.h"
#include "app/creators/spell/n_custom_spell_creation_vc.h"
#include "app/creators/subclass/new_custom_subclass_creation_vc.h"
#include "app/creators/subrace/n_custom_subrace_creation_vc.h"
#include "app/creators/table/custom_table_creation_vc.h"
#include "app/creators/tiles/custom_compendium_group_vc.h"
#include "app/creators/tiles/custom_glossary_dropdown_vc.h"
#include "app/creators/tiles/custom_information_table_vc.h"
#include "app/creators/tiles/custom_pdf_location_vc.h"
#include "app/creators/tiles/custom_roll_table_vc.h"
#include "app/creators/tiles/custom_scrollable_image_vc.h"
#include "app/creators/tiles/custom_simple_text_vc.h"
#include "app/creators/weapon/custom_weapon_creation_vc.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/presentation.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>
#include <string>

namespace velmora {

void addCreatorScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::languageCreator, [] { return std::make_shared<CustomLanguageCreationVC>(); });
  storyboard.addNavigationScene(scene::languageCreatorNavigation, scene::languageCreator,
                                std::string(scene::languageCreatorNavigation.name));
  storyboard.addScene(scene::deityCreator, [] { return std::make_shared<CustomDeityCreationVC>(); });
  storyboard.addNavigationScene(scene::deityCreatorNavigation, scene::deityCreator,
                                std::string(scene::deityCreatorNavigation.name));
  storyboard.addScene(scene::itemCreator, [] { return std::make_shared<CustomItemCreationVC>(); });
  storyboard.addNavigationScene(scene::itemCreatorNavigation, scene::itemCreator,
                                std::string(scene::itemCreatorNavigation.name));
  storyboard.addScene(scene::monsterCreator, [] { return std::make_shared<NewVLOMonsterCreatorVC>(); });
  storyboard.addNavigationScene(scene::monsterCreatorNavigation, scene::monsterCreator,
                                std::string(scene::monsterCreatorNavigation.name));
  storyboard.addScene(scene::spellCreator, [] { return std::make_shared<NCustomSpellCreationVC>(); });
  storyboard.addNavigationScene(scene::spellCreatorNavigation, scene::spellCreator,
                                std::string(scene::spellCreatorNavigation.name));
  storyboard.addScene(scene::invocationCreator,
                      [] { return std::make_shared<CustomEldritchInvocationCreationVC>(); });
  storyboard.addNavigationScene(scene::invocationCreatorNavigation, scene::invocationCreator,
                                std::string(scene::invocationCreatorNavigation.name));
  // A spell made or edited on the way, handed back to the invocation.
  storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
      scene::invocationCreator, DnDSegue(DnDSegue::toCreateSpellFromCreateEldritchInvocation).id(),
      scene::spellCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  storyboard.addScene(scene::specialEffectCreator,
                      [] { return std::make_shared<SpecialEffectsCreationVC>(); });
  storyboard.addNavigationScene(scene::specialEffectCreatorNavigation, scene::specialEffectCreator,
                                std::string(scene::specialEffectCreatorNavigation.name));
  storyboard.addSegue(platform::ui::SegueDefinition::unwind(
      scene::specialEffectCreator, segue::unwindFromCreateSpecialEffectToCreateFeature));
  // The tile creators keep nothing across quitting: their navigation scenes restore nothing.
  storyboard.addScene(scene::simpleTextCreator, [] { return std::make_shared<CustomSimpleTextVC>(); });
  storyboard.addNavigationScene(scene::simpleTextCreatorNavigation, scene::simpleTextCreator);
  storyboard.addScene(scene::glossaryDropdownCreator,
                      [] { return std::make_shared<CustomGlossaryDropdownVC>(); });
  storyboard.addNavigationScene(scene::glossaryDropdownCreatorNavigation, scene::glossaryDropdownCreator);
  storyboard.addScene(scene::scrollableImageCreator,
                      [] { return std::make_shared<CustomScrollableImageVC>(); });
  storyboard.addNavigationScene(scene::scrollableImageCreatorNavigation, scene::scrollableImageCreator);
  storyboard.addScene(scene::pdfLocationCreator, [] { return std::make_shared<CustomPDFLocationVC>(); });
  storyboard.addNavigationScene(scene::pdfLocationCreatorNavigation, scene::pdfLocationCreator);
  // The class creator; a spell made or edited from its custom spell list comes back into it.
  storyboard.addScene(scene::classCreator, [] { return std::make_shared<CustomClassCreationVC>(); });
  storyboard.addNavigationScene(scene::classCreatorNavigation, scene::classCreator,
                                std::string(scene::classCreatorNavigation.name));
  storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
      scene::classCreator, DnDSegue(DnDSegue::toCreateSpellFromCreateClass).id(),
      scene::spellCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  storyboard.addScene(scene::raceCreator, [] { return std::make_shared<CustomRaceCreationVC>(); });
  storyboard.addNavigationScene(scene::raceCreatorNavigation, scene::raceCreator,
                                std::string(scene::raceCreatorNavigation.name));
  // A language made or edited on the way, handed back to the race.
  storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
      scene::raceCreator, DnDSegue(DnDSegue::toCreateLanguageFromCreateRace).id(),
      scene::languageCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  storyboard.addScene(scene::backgroundCreator,
                      [] { return std::make_shared<CustomBackgroundCreationVC>(); });
  storyboard.addNavigationScene(scene::backgroundCreatorNavigation, scene::backgroundCreator,
                                std::string(scene::backgroundCreatorNavigation.name));
  storyboard.addScene(scene::weaponCreator, [] { return std::make_shared<CustomWeaponCreationVC>(); });
  storyboard.addNavigationScene(scene::weaponCreatorNavigation, scene::weaponCreator,
                                std::string(scene::weaponCreatorNavigation.name));
  storyboard.addScene(scene::armorCreator, [] { return std::make_shared<CustomArmorCreationVC>(); });
  storyboard.addNavigationScene(scene::armorCreatorNavigation, scene::armorCreator,
                                std::string(scene::armorCreatorNavigation.name));
  storyboard.addScene(scene::magicItemCreator, [] { return std::make_shared<CustomMagicItemCreationVC>(); });
  storyboard.addNavigationScene(scene::magicItemCreatorNavigation, scene::magicItemCreator,
                                std::string(scene::magicItemCreatorNavigation.name));
  storyboard.addScene(scene::rollTableCreator, [] { return std::make_shared<CustomRollTableVC>(); });
  storyboard.addNavigationScene(scene::rollTableCreatorNavigation, scene::rollTableCreator);
  // A member table made on the way, handed back to the combination table that opened it.
  storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
      scene::rollTableCreator, DnDSegue(DnDSegue::toCreateRollTableFromCreateRollTable).id(),
      scene::rollTableCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  storyboard.addScene(scene::compendiumGroupCreator,
                      [] { return std::make_shared<CustomCompendiumGroupVC>(); });
  storyboard.addNavigationScene(scene::compendiumGroupCreatorNavigation, scene::compendiumGroupCreator);
  storyboard.addScene(scene::informationTableCreator,
                      [] { return std::make_shared<CustomInformationTableVC>(); });
  storyboard.addNavigationScene(scene::informationTableCreatorNavigation, scene::informationTableCreator);
  // The feature creator starts as the kind its scene names; each opens the special-effect creator
  // over itself and takes it back by the unwind.
  struct FeatureCreatorScene {
    platform::ui::SceneId<NCustomFeatureCreationVC> creator;
    platform::ui::SceneId<platform::ui::NavigationController> navigation;
    quorin::DnDFeatureType type;
  };
  storyboard.addScene(scene::tableCreator, [] { return std::make_shared<CustomTableCreationVC>(); });
  storyboard.addNavigationScene(scene::tableCreatorNavigation, scene::tableCreator);
  storyboard.addSegue(platform::ui::SegueDefinition::unwind(scene::tableCreator,
                                                            segue::unwindFromCreateTableToCreateFeature));
  for (const FeatureCreatorScene& feature : std::initializer_list<FeatureCreatorScene>{
           {scene::featureCreator, scene::customFeatureCreation, quorin::DnDFeatureType::leveledFeature},
           {scene::featCreator, scene::featCreatorNavigation, quorin::DnDFeatureType::feat},
           {scene::fightingStyleCreator, scene::fightingStyleCreatorNavigation,
            quorin::DnDFeatureType::fightingStyle},
           {scene::metamagicAugmentCreator, scene::metamagicAugmentCreatorNavigation,
            quorin::DnDFeatureType::metamagicAugment},
           {scene::pactBoonCreator, scene::pactBoonCreatorNavigation, quorin::DnDFeatureType::pactBoon}}) {
    storyboard.addScene(feature.creator,
                        [type = feature.type] { return std::make_shared<NCustomFeatureCreationVC>(type); });
    storyboard.addNavigationScene(feature.navigation, feature.creator);
    storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
        feature.creator, segue::toCreateSpecialEffectFromCreateFeature, scene::specialEffectCreatorNavigation,
        platform::ui::ModalPresentationStyle::fullScreen));
    storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
        feature.creator, segue::toCreateTableFromCreateFeature, scene::tableCreatorNavigation,
        platform::ui::ModalPresentationStyle::fullScreen));
  }
  // The selection-group creator; each kind of option is made or edited on the way in its own
  // creator, which hands it back.
  storyboard.addScene(scene::selectionGroupCreator,
                      [] { return std::make_shared<CustomFeatureGroupCreationVC>(); });
  storyboard.addNavigationScene(scene::selectionGroupCreatorNavigation, scene::selectionGroupCreator,
                                std::string(scene::selectionGroupCreatorNavigation.name));
  for (const auto& [segue, child] : std::initializer_list<std::pair<DnDSegue::Case, std::string_view>>{
           {DnDSegue::toCreateFeatureFromCreateSelectionGroup, scene::customFeatureCreation.name},
           {DnDSegue::toCreateFeatFromCreateSelectionGroup, scene::featCreatorNavigation.name},
           {DnDSegue::toCreateFightingStyleFromCreateSelectionGroup,
            scene::fightingStyleCreatorNavigation.name},
           {DnDSegue::toCreateMetamagicAugmentFromCreateSelectionGroup,
            scene::metamagicAugmentCreatorNavigation.name},
           {DnDSegue::toCreatePactBoonFromCreateSelectionGroup, scene::pactBoonCreatorNavigation.name},
           {DnDSegue::toCreateItemFromCreateSelectionGroup, scene::itemCreatorNavigation.name},
           {DnDSegue::toCreateMonsterFromCreateSelectionGroup, scene::monsterCreatorNavigation.name},
           {DnDSegue::toCreateEldritchInvocationFromCreateSelectionGroup,
            scene::invocationCreatorNavigation.name},
           {DnDSegue::toCreateLanguageFromCreateSelectionGroup, scene::languageCreatorNavigation.name},
           {DnDSegue::toCreateDeityFromCreateSelectionGroup, scene::deityCreatorNavigation.name}})
    storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
        scene::selectionGroupCreator, DnDSegue(segue).id(),
        platform::ui::SceneId<platform::ui::NavigationController>{child},
        platform::ui::ModalPresentationStyle::fullScreen));
  for (const auto feature : {scene::featureCreator, scene::featCreator, scene::fightingStyleCreator,
                             scene::metamagicAugmentCreator, scene::pactBoonCreator})
    storyboard.addSegue(
        platform::ui::SegueDefinition::unwind(feature, segue::unwindFromCreateFeatureToCreateSelectionGroup));
  // The subrace creator; over the race creator it hands the subrace back to the race, and a feature
  // made or edited on the way comes back into it.
  storyboard.addScene(scene::subraceCreator, [] { return std::make_shared<NCustomSubraceCreationVC>(); });
  storyboard.addNavigationScene(scene::subraceCreatorNavigation, scene::subraceCreator,
                                std::string(scene::subraceCreatorNavigation.name));
  storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
      scene::raceCreator, DnDSegue(DnDSegue::toCreateSubraceFromCreateRace).id(),
      scene::subraceCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
      scene::subraceCreator, DnDSegue(DnDSegue::toCreateFeatureFromCreateSubrace).id(),
      scene::customFeatureCreation, platform::ui::ModalPresentationStyle::fullScreen));
  // The subclass creator, also opened by the class creator for a subclass of the class it builds;
  // a spell or feature made or edited on the way comes back into it.
  storyboard.addScene(scene::subclassCreator, [] { return std::make_shared<NewCustomSubclassCreationVC>(); });
  storyboard.addNavigationScene(scene::subclassCreatorNavigation, scene::subclassCreator,
                                std::string(scene::subclassCreatorNavigation.name));
  for (const auto& [segue, child] :
       {std::pair{DnDSegue::toCreateSpellFromCreateSubclass, scene::spellCreatorNavigation},
        std::pair{DnDSegue::toCreateFeatureFromCreateSubclass, scene::customFeatureCreation}})
    storyboard.addSegue(
        platform::ui::SegueDefinition::presentModally(scene::subclassCreator, DnDSegue(segue).id(), child,
                                                      platform::ui::ModalPresentationStyle::fullScreen));
  storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
      scene::classCreator, DnDSegue(DnDSegue::toCreateSubclassFromCreateClass).id(),
      scene::subclassCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  // The creators the special-effect creator opens for a spell, language, feature, tool, weapon or
  // armor of its effect.
  addSpecialEffectChildSegues(storyboard);
  // The children of the race, class, background and magic item creators: what they make or edit on
  // the way comes back into the parent.
  const auto addChildCreator = [&storyboard](auto parent, auto segue, auto child) {
    storyboard.addSegue(platform::ui::SegueDefinition::presentModally(
        parent, segue, child, platform::ui::ModalPresentationStyle::fullScreen));
  };
  addChildCreator(scene::raceCreator, segue::toCreateFeatureFromCreateRace, scene::customFeatureCreation);
  addChildCreator(scene::classCreator, segue::toCreateFeatureFromCreateClass, scene::customFeatureCreation);
  addChildCreator(scene::classCreator, segue::toCreateWeaponFromCreateClass, scene::weaponCreatorNavigation);
  addChildCreator(scene::classCreator, segue::toCreateItemFromCreateClass, scene::itemCreatorNavigation);
  addChildCreator(scene::classCreator, segue::toCreateLanguageFromCreateClass,
                  scene::languageCreatorNavigation);
  addChildCreator(scene::backgroundCreator, segue::toCreateFeatureFromCreateBackground,
                  scene::customFeatureCreation);
  addChildCreator(scene::magicItemCreator, segue::toCreateFeatureFromCreateMagicItem,
                  scene::customFeatureCreation);
  addChildCreator(scene::magicItemCreator, segue::toCreateWeaponFromCreateMagicItem,
                  scene::weaponCreatorNavigation);
  addChildCreator(scene::magicItemCreator, segue::toCreateArmorFromCreateMagicItem,
                  scene::armorCreatorNavigation);
  // The invocation's pact made or edited on the way.
  addChildCreator(scene::invocationCreator, segue::toCreatePactFromCreateEldritchInvocation,
                  scene::pactBoonCreatorNavigation);
}

} // namespace velmora
