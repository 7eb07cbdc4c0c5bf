#pragma once

// The segues between the program's screens, each declared once in dnd_segue.def with the class
// that receives it and the sender it is performed with. A screen performs one by its typed
// constant (`segue::toSettingsFromMain`), which only takes the declared sender; a table of trips
// holds the case (`DnDSegue`) and performs it with `performDeclaredSegue`. A segue whose
// destination is `NotBuiltYet` leads to a screen still to be built: the storyboard shows nothing
// and logs once.

#include "framework/support/case_table.h"
#include "platform/ui/forward.h"
#include "platform/ui/storyboard_ids.h"

#include <cstdint>
#include <string>

namespace velmora {

// The classes that receive a segue; their features declare them.
class CalculatorReceiver;
class CampaignMenuVC;
class CharacterWebVC;
class CustomCreatorDetailVC;
class CustomCreatorTableVC;
class CustomEldritchInvocationCreationVC;
class CustomLanguageCreationVC;
class CustomDeityCreationVC;
class CustomItemCreationVC;
class NewVLOMonsterCreatorVC;
class CustomGlossaryDropdownVC;
class CustomRollTableVC;
class CustomCompendiumGroupVC;
class CustomInformationTableVC;
class CustomScrollableImageVC;
class CustomPDFLocationVC;
class CustomClassCreationVC;
class CustomSimpleTextVC;
class CustomBackgroundCreationVC;
class CustomWeaponCreationVC;
class CustomArmorCreationVC;
class CustomMagicItemCreationVC;
class DMScreenMainCollectionVC;
class ImportMenuReceiver;
class InitiativeContainerVC;
class LibraryVC;
class LibraryViewerReceiver;
class MainTableVC;
class MapCoverVC;
class NCustomSpellCreationVC;
class NewCreateCampaignVC;
class NewsVC;
class ScreenVisibilitySettingsVC;
class SessionMenuVC;
class SessionNotesVC;
class SettingsVC;
class SpecialEffectOrderReceiver;
class CustomRaceCreationVC;
class CharacterEditorReceiver;
class NCustomFeatureCreationVC;
class TableEffectOrderReceiver;
class CustomFeatureGroupCreationVC;
class NCustomSubraceCreationVC;
class NewCustomSubclassCreationVC;

namespace segue {
using platform::ui::NoSender;
using platform::ui::NotBuiltYet;
#define DND_SEGUE_CASE(name, Destination, Sender)                                                            \
  inline constexpr platform::ui::SegueId<Destination, Sender> name{#name};
#define DND_SEGUE_SHOWN(name, Destination, Sender, source, destination)                                      \
  DND_SEGUE_CASE(name, Destination, Sender)
#include "app/ui/dnd_segue.def"
#undef DND_SEGUE_SHOWN
#undef DND_SEGUE_CASE
} // namespace segue

class DnDSegue : public quorin::CaseTable<DnDSegue> {
public:
  enum Case : std::uint8_t {
#define DND_SEGUE_CASE(name, ...) name,
#define DND_SEGUE_SHOWN(name, ...) name,
#include "app/ui/dnd_segue.def"
#undef DND_SEGUE_SHOWN
#undef DND_SEGUE_CASE
  };

  constexpr DnDSegue(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }
  /// The segue as a view controller performs it, without the destination's class.
  platform::ui::SegueId<platform::ui::ViewController> id() const;
  /// Whether it leads to a screen still to be built.
  bool leadsToScreenNotBuilt() const;

  friend constexpr bool operator==(DnDSegue, DnDSegue) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
