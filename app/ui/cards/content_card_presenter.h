#pragma once

// The one bridge from a content item to what the user sees of it: its card (filled by its kind,
// with the action buttons its kind has), its row in a browsing list and its entry in a picker.
// Every list, picker and detail screen goes through here; none fills a card of its own.
//
// Cards are returned filled and not shown: the caller owns the card and shows it with
// `showUsing(controller)`. The presenter handed to a card is held weakly: when it is gone by the
// time a button is tapped, the follow-up is shown on the top-most screen.

#include "app/universal/forward.h"
#include "app/universal/object/uvl_object.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/graphics/color.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class ViewController;
} // namespace platform::ui

namespace velmora {

class CampaignCharacter;

/// Where a card's follow-ups appear; observed, never kept alive by the card.
using CardPresenter = std::weak_ptr<platform::ui::ViewController>;
/// What a caller of the homebrew list runs in place of the connections list.
using CardCompletion = std::function<void()>;

/// The card of `object`, framed like the top-most screen (else the program's window at the
/// origin, else empty) and filled by the object's kind. With `withActions` the kind's action
/// buttons are set first, also for an object whose card then stays empty. An object without the
/// payload of its kind, and the DM-screen tile kinds, give an empty card.
std::unique_ptr<quorin::QuorinCardAlert> presentContentDetail(const UVLObjectPtr& object,
                                                              CardPresenter presenter, bool withActions);

/// Gives `card` the action buttons of `object`'s kind: the class, race, equipment, subclass and
/// monster action sets where they are plugged in (`ContentCardActionSets`); every other kind gets
/// [fourSquare, dismiss] when it has connections, and a tap hands the action to the connections
/// handler (or `completion` when one is given). A missing payload sets nothing.
void setContentCardActions(const UVLObjectPtr& object, CardPresenter presenter, CardCompletion completion,
                           quorin::QuorinCardAlert& card);

/// The action sets that other parts of the program plug into the card dispatch. A set that is not
/// plugged in leaves its kinds without actions. Main thread only.
struct ContentCardActionSets {
  /// Gives `card` its buttons for `object` (the payload checks are the set's own).
  using SetUp = std::function<void(const UVLObjectPtr& object, CardPresenter presenter,
                                   CardCompletion completion, quorin::QuorinCardAlert& card)>;
  /// Handles a tapped action of a card that only offers its connections.
  using Connections = std::function<void(const quorin::QuorinCardActions& action, CardCompletion completion,
                                         const UVLObjectPtr& object, CardPresenter presenter)>;

  SetUp classActions;
  SetUp raceActions;
  /// Weapon, armor, item and magic item.
  SetUp equipmentActions;
  SetUp subclassActions;
  SetUp monsterActions;
  Connections connections;

  /// The sets of the running program.
  static ContentCardActionSets& shared();
};

// Cards of one typed value, framed like the program's window (never a presented screen), without
// action buttons.

std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLEquipment& equipment);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLClass& classObject);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLRace& race);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLSubrace& subrace);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLSubclass& subclass);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLFeatureContainer& feature);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLDeity& deity);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLSpell& spell);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLMonster& monster);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLBackground& background);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLEldritchInvocation& invocation);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLLanguage& language);
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const UVLSelectionGroup& selectionGroup);
/// A campaign character's card, framed like the top-most screen, without action buttons.
std::unique_ptr<quorin::QuorinCardAlert> makeCardAlert(const CampaignCharacter& character);

/// One row of a list of content items, as the search alert shows it.
struct ContentRow {
  std::string title;
  /// The short badge: a spell's level, a monster's challenge rating, else the kind's code.
  std::string badge;
  platform::graphics::Color color;
  std::string subtitle;

  friend bool operator==(const ContentRow&, const ContentRow&) = default;
};

/// The search alert's parallel row lists of a list of content items, in list order.
struct ContentRows {
  std::vector<std::string> titles;
  std::vector<std::string> badges;
  std::vector<platform::graphics::Color> colors;
  std::vector<std::string> subtitles;
};

/// A browsing list's row: the object's own subtitle (which it computes once and keeps).
ContentRow searchListRow(UVLObject& object);
/// A picker's entry: the kind's display name as the subtitle.
ContentRow pickerEntry(const UVLObject& object);
ContentRows searchListRows(const UVLObjectList& objects);
ContentRows pickerEntries(const UVLObjectList& objects);

} // namespace velmora
