/*
 * Gives typed constants for the creators' storyboard scenes, in pairs: one SceneId typed with the
 * creator's class, and one typed with NavigationController for the navigation scene around it. The
 * CREATOR_SCENE macro in creator_storyboard.cpp takes a name from each half of a pair, registers
 * both scenes and ties the navigation scene to its creator. An opener then instantiates the
 * navigation constant and finds the creator as its top view controller. The type parameter says
 * which class to expect and the string says which scene is meant, so code can name a scene without
 * including any controller's header.
 */
#pragma once

// The scenes of the creators, declared once with the classes they make. Each creator is the root of
// a navigation scene of its own, which its openers present full screen and which state
// restoration rebuilds.

#include "platform/ui/storyboard_ids.h"

namespace platform::ui {
// A forward declaration is enough because the constants use the class only as a template argument.
// Code that calls the controller has to include platform/ui/navigation_controller.h itself, as
// creator_storyboard.cpp does.
class NavigationController;
}

namespace velmora {

// These declarations keep the creators' own headers out of this one. Each name has to match the
// class defined in namespace velmora: a misspelt one still compiles here, but it types the id with
// a separate class that has no definition.
class CustomLanguageCreationVC;
class NewVLOMonsterCreatorVC;
class CustomDeityCreationVC;
class CustomItemCreationVC;
class NCustomSpellCreationVC;
class CustomEldritchInvocationCreationVC;
class SpecialEffectsCreationVC;
class CustomGlossaryDropdownVC;
class CustomScrollableImageVC;
class CustomPDFLocationVC;
class CustomSimpleTextVC;
class CustomClassCreationVC;
class CustomRaceCreationVC;
class CustomBackgroundCreationVC;
class CustomWeaponCreationVC;
class CustomArmorCreationVC;
class CustomMagicItemCreationVC;
class CustomRollTableVC;
class CustomCompendiumGroupVC;
class CustomInformationTableVC;
// Declared once but named by five creator ids below: featureCreator, featCreator,
// fightingStyleCreator, metamagicAugmentCreator and pactBoonCreator. The class alone therefore
// does not tell which of these scenes a controller came from.
class NCustomFeatureCreationVC;
class CustomTableCreationVC;
class CustomFeatureGroupCreationVC;
class NCustomSubraceCreationVC;
class NewCustomSubclassCreationVC;

namespace scene {
// Being inline constexpr, each id is a single object across all the sources that include this
// header, and it is ready before any dynamic initialisation runs. No identifier string occurs
// twice in this list; a new pair has to keep it so, since the string is what tells two scenes of
// the same type apart.
inline constexpr platform::ui::SceneId<CustomLanguageCreationVC> languageCreator{"languageCreatorVC"};
// The string that resembles the class name belongs to the navigation scene, while the creator
// itself is "languageCreatorVC". Swapping the two strings would still compile, but each typed id
// would then name the scene of the other type. Pairs below follow the same pattern unless noted.
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> languageCreatorNavigation{
    "customLanguageCreationVC"};
inline constexpr platform::ui::SceneId<NCustomSpellCreationVC> spellCreator{"spellCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> spellCreatorNavigation{
    "customSpellCreationVC"};
inline constexpr platform::ui::SceneId<CustomEldritchInvocationCreationVC> invocationCreator{
    "eldritchInvocationCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> invocationCreatorNavigation{
    "customEldritchInvocationCreationVC"};
inline constexpr platform::ui::SceneId<CustomDeityCreationVC> deityCreator{"deityCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> deityCreatorNavigation{
    "customDeityCreationVC"};
inline constexpr platform::ui::SceneId<CustomItemCreationVC> itemCreator{"itemCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> itemCreatorNavigation{
    "customItemCreationVC"};
// The strings are independent of the class names: NewVLOMonsterCreatorVC goes with
// "monsterCreatorVC" and "customMonsterCreationVC". A renamed class therefore needs its
// declaration and template argument changed here, but not its strings.
inline constexpr platform::ui::SceneId<NewVLOMonsterCreatorVC> monsterCreator{"monsterCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> monsterCreatorNavigation{
    "customMonsterCreationVC"};
// The special-effect creator, the root of its own navigation, presented over the feature creator.
inline constexpr platform::ui::SceneId<SpecialEffectsCreationVC> specialEffectCreator{
    "specialEffectsCreationVC"};
// This pair departs from the naming pattern: "specialEffectsCreationVC" is the creator here, and
// the navigation scene has a string ending in "Navigation".
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> specialEffectCreatorNavigation{
    "specialEffectsCreationNavigation"};
inline constexpr platform::ui::SceneId<CustomSimpleTextVC> simpleTextCreator{"simpleTextCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> simpleTextCreatorNavigation{
    "customSimpleTextVC"};
inline constexpr platform::ui::SceneId<CustomPDFLocationVC> pdfLocationCreator{"pdfLocationCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> pdfLocationCreatorNavigation{
    "customPDFLocationVC"};
inline constexpr platform::ui::SceneId<CustomScrollableImageVC> scrollableImageCreator{
    "scrollableImageCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> scrollableImageCreatorNavigation{
    "customScrollableImageVC"};
inline constexpr platform::ui::SceneId<CustomGlossaryDropdownVC> glossaryDropdownCreator{
    "glossaryDropdownCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> glossaryDropdownCreatorNavigation{
    "customGlossaryDropdownVC"};
inline constexpr platform::ui::SceneId<CustomClassCreationVC> classCreator{"classCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> classCreatorNavigation{
    "customClassCreationVC"};
inline constexpr platform::ui::SceneId<CustomRaceCreationVC> raceCreator{"raceCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> raceCreatorNavigation{
    "customRaceCreationVC"};
inline constexpr platform::ui::SceneId<CustomBackgroundCreationVC> backgroundCreator{"backgroundCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> backgroundCreatorNavigation{
    "customBackgroundCreationVC"};
inline constexpr platform::ui::SceneId<CustomWeaponCreationVC> weaponCreator{"weaponCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> weaponCreatorNavigation{
    "customWeaponCreationVC"};
inline constexpr platform::ui::SceneId<CustomArmorCreationVC> armorCreator{"armorCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> armorCreatorNavigation{
    "customArmorCreationVC"};
inline constexpr platform::ui::SceneId<CustomMagicItemCreationVC> magicItemCreator{"magicItemCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> magicItemCreatorNavigation{
    "customMagicItemCreationVC"};
// Three creators have table in their names and are easy to mix up: this one makes a
// CustomRollTableVC, informationTableCreator a CustomInformationTableVC, and tableCreator a
// CustomTableCreationVC.
inline constexpr platform::ui::SceneId<CustomRollTableVC> rollTableCreator{"rollTableCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> rollTableCreatorNavigation{
    "customRollTableVC"};
inline constexpr platform::ui::SceneId<CustomCompendiumGroupVC> compendiumGroupCreator{
    "compendiumGroupCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> compendiumGroupCreatorNavigation{
    "customCompendiumGroupVC"};
inline constexpr platform::ui::SceneId<CustomInformationTableVC> informationTableCreator{
    "informationTableCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> informationTableCreatorNavigation{
    "customInformationTableVC"};
// The feature creator, one navigation scene per kind of feature it starts as.
inline constexpr platform::ui::SceneId<NCustomFeatureCreationVC> featureCreator{"featureCreatorVC"};
// The constant has no Navigation suffix, unlike the other navigation ids, yet it is the one to
// instantiate when opening the feature creator; featureCreator is the scene at its root.
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> customFeatureCreation{
    "customFeatureCreationVC"};
// A pair of its own, although the class is the same as featureCreator's, lets the scene be
// registered with its own constructor arguments and be opened, or named by a segue, separately
// from the other kinds.
inline constexpr platform::ui::SceneId<NCustomFeatureCreationVC> featCreator{"featCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> featCreatorNavigation{
    "customFeatCreationVC"};
inline constexpr platform::ui::SceneId<NCustomFeatureCreationVC> fightingStyleCreator{
    "fightingStyleCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> fightingStyleCreatorNavigation{
    "customFightingStyleCreationVC"};
inline constexpr platform::ui::SceneId<NCustomFeatureCreationVC> metamagicAugmentCreator{
    "metamagicAugmentCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> metamagicAugmentCreatorNavigation{
    "customMetamagicAugmentCreationVC"};
inline constexpr platform::ui::SceneId<NCustomFeatureCreationVC> pactBoonCreator{"pactBoonCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> pactBoonCreatorNavigation{
    "customPactBoonCreationVC"};
// The table creator of a feature, presented over the feature creator.
inline constexpr platform::ui::SceneId<CustomTableCreationVC> tableCreator{"tableCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> tableCreatorNavigation{
    "customTableCreationVC"};
// The selection-group creator; the creators of its options open over it.
inline constexpr platform::ui::SceneId<CustomFeatureGroupCreationVC> selectionGroupCreator{
    "selectionGroupCreatorVC"};
// What the constants call a selection group is a feature group in the class name, so a search for
// either term alone misses half of the uses.
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> selectionGroupCreatorNavigation{
    "customSelectionGroupCreationVC"};
// The subrace creator, opened from the homebrew screens and over the race creator.
inline constexpr platform::ui::SceneId<NCustomSubraceCreationVC> subraceCreator{"subraceCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> subraceCreatorNavigation{
    "customSubraceCreationVC"};
inline constexpr platform::ui::SceneId<NewCustomSubclassCreationVC> subclassCreator{"subclassCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> subclassCreatorNavigation{
    "customSubclassCreationVC"};
} // namespace scene

} // namespace velmora
