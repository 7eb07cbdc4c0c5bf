/*
 * Fills a storyboard with the creators' scenes and the segues between them. The entries are kept
 * in creator_scenes.def, and addCreatorScenes defines four macros that turn each entry into a
 * storyboard call, then includes that table inside its own body. A scene entry yields a factory
 * for the creator and a navigation scene around it; the other entries yield modal or unwind
 * segues. The macros rely on the function's storyboard parameter and local names, so they work
 * only inside it and are undefined straight after the include.
 */
#include "app/creators/creator_storyboard.h"

#include "app/creators/armor/custom_armor_creation_vc.h"
#include "app/creators/background/custom_background_creation_vc.h"
#include "app/creators/class_creator/custom_class_creation_vc.h"
#include "app/creators/deity/custom_deity_creation_vc.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/invocation/custom_eldritch_invocation_creation_vc.h"
#include "app/creators/item/custom_item_creation_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/magic_item/custom_magic_item_creation_vc.h"
#include "app/creators/monster/new_vlo_monster_creator_vc.h"
#include "app/creators/race/custom_race_creation_vc.h"
#include "app/creators/selection_group/custom_feature_group_creation_vc.h"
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
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/presentation.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

namespace {

/// Whether state restoration rebuilds a creator's navigation scene.
enum class CreatorState : std::uint8_t { keptState, nothingKept };

// With nothingKept the navigation scene gets no restoration identifier at all. With keptState the
// scene's own name becomes the identifier, copied into a string that does not depend on the view
// passed in.
std::optional<std::string> restorationIdentifier(std::string_view navigation, CreatorState kept) {
  if (kept == CreatorState::nothingKept) return std::nullopt;
  return std::string(navigation);
}

} // namespace

// Has to run before any creator scene is instantiated from the storyboard, as the test fixture
// does in its constructor.
void addCreatorScenes(platform::ui::Storyboard& storyboard) {
  using platform::ui::SegueDefinition;
  // Used by the text of CREATOR_CHILD, so the name has to stay in scope until the table has been
  // included.
  constexpr auto fullScreen = platform::ui::ModalPresentationStyle::fullScreen;
// The arguments parameter is a whole parenthesised list, so an entry with () expands to
// std::make_shared<Controller>(). The factory lambda captures nothing, so those arguments cannot
// use locals of this function. The last parameter is pasted after CreatorState:: and has to be one
// of its two enumerators.
#define CREATOR_SCENE(creator, name, Controller, arguments, navigation, navigationName, kept)                \
  storyboard.addScene(scene::creator, [] { return std::make_shared<Controller> arguments; });                \
  storyboard.addNavigationScene(scene::navigation, scene::creator,                                           \
                                restorationIdentifier(navigationName, CreatorState::kept));
// Parent and child are names from namespace scene and the segue name comes from namespace segue; a
// misspelt entry fails to compile.
#define CREATOR_CHILD(parent, segueName, child)                                                              \
  storyboard.addSegue(                                                                                       \
      SegueDefinition::presentModally(scene::parent, segue::segueName, scene::child, fullScreen));
// Expands to the same full-screen segue as CREATOR_CHILD, so that macro has to be defined too
// while the table is read.
#define CREATOR_OPENS(source, segueName, navigation) CREATOR_CHILD(source, segueName, navigation)
// An unwind entry names only the creator being left and the segue; it gives no destination.
#define CREATOR_UNWIND(creator, segueName)                                                                   \
  storyboard.addSegue(SegueDefinition::unwind(scene::creator, segue::segueName));
#include "app/ui/creator/creator_scenes.def"
#undef CREATOR_SCENE
#undef CREATOR_CHILD
#undef CREATOR_OPENS
#undef CREATOR_UNWIND
}

} // namespace velmora
