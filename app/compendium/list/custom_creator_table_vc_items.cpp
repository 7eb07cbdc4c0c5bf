// What the compendium list does with one item and with new ones: the create menu and the creator
// segues, opening an item (card or detail screen), its menu, edit, delete and swipe actions.

#include "alert/quorin_alert.h"
#include "app/compendium/list/creation_menu.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/services/self_test/creation_test_report.h"
#include "app/store/core_data_stack.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/creation_receiver.h"
#include "app/ui/import_menu_receiver.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/settings/settings_key.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/vl_loading.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/swipe_action.h"

#include "app/ui/screen_colors.h"

#include <QPointer>

#include <array>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;

constexpr Color kMenuBlue = Color::fromRgb255(51, 119, 204);
constexpr Color kCardGreen = Color::fromRgb255(118, 156, 71);

// The row menu of one item.
enum class RowAction : std::uint8_t { view, edit, exportFile, remove, runTest };
// Title and action travel together, so a tapped row's index leads to its action even when rows are
// added.
struct RowMenuEntry {
  const char* title;
  RowAction action;
};
constexpr std::array<RowMenuEntry, 4> kRowMenu{{
    {"👀 View", RowAction::view},
    {"✏️ Edit", RowAction::edit},
    {"☁️ Export", RowAction::exportFile},
    {"🗑 Delete", RowAction::remove},
}};
// The administrator's row, outside the folder view.
constexpr RowMenuEntry kRunTestRow{"🏎 Run Test", RowAction::runTest};

// The administrator's rows after the create menu's kinds.
enum class AdminAction : std::uint8_t { contentTests, startUpBatch };
struct AdminRow {
  const char* title;
  AdminAction action;
};
constexpr std::array<AdminRow, 2> kAdminRows{{
    {"🏎 Run Content Tests", AdminAction::contentTests},
    {"☁️ Export Start Up Batch", AdminAction::startUpBatch},
}};

// The user's own items of these kinds open the detail screen instead of a card, and their rows
// have no "Card" swipe.
bool isTileKind(UVLType kind) {
  return !kind.isContentKind();
}

// Starts the palette over when there are more rows than colours: with five colours, row 7 takes
// colour 2. The palette must not be empty when count is above zero, as its size is the divisor.
std::vector<Color> cycledStandardColors(std::size_t count) {
  const auto& palette = quorin::Quorin::constants::stdColors();
  std::vector<Color> colors;
  for (std::size_t index = 0; index < count; ++index)
    colors.push_back(palette[index % palette.size()]);
  return colors;
}

// The overloads of setButtonList are told apart by their argument: titles, flags, then colours,
// each with one entry per row. The tap handler is a further overload, which the callers set
// themselves.
QuorinAlert& fillMenu(QuorinAlert& alert, const std::vector<std::string>& rows) {
  alert.set(QuorinAlertShape::padded);
  alert.setButtonList(rows, std::nullopt);
  alert.setButtonList(std::vector<bool>(rows.size(), true));
  alert.setButtonList(cycledStandardColors(rows.size()), std::nullopt);
  return alert;
}

// Tells prepare() which destinations take the list and its target record: the detail screen and
// every creator the create menu can open.
bool isCreationSegue(const std::string& identifier) {
  if (identifier == segue::toCreatorDetailFromCreator.name) return true;
  for (const CreationChoice& choice : creationChoices())
    if (choice.segue.rawValue() == identifier) return true;
  return false;
}

} // namespace

void CustomCreatorTableVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  ScreenController::prepare(transition, sender);
  (void)view()->endEditing();
  if (transition.is(segue::toImportMenuFromCreator))
    transition.destinationAs<ImportMenuReceiver>().receive({{}, [self = weak_from_this(), this] {
                                                              if (!self.expired()) importMenuDidFinish();
                                                            }});
  // Other destinations are left alone, since only the creation screens are addressed as a
  // CreationReceiver.
  if (!isCreationSegue(transition.identifier())) return;
  // The opened screen holds the list weakly: it lives while the list is below it.
  const std::shared_ptr<CompendiumDelegate> opener(weak_from_this().lock(), this);
  // The pointer shares ownership with the list but points at its CompendiumDelegate part.
  // targetObject is null for a new creation and holds the record for an edit or a detail view, so
  // it must be set before the segue is performed.
  transition.destinationAs<CreationReceiver>().receive(opener, targetObject);
}

// Creation.

void CustomCreatorTableVC::addButtonPressed() {
  showCreateMenu();
}

// Rows come in the order last kind, all kinds, administrator's rows. The tap handler finds its row
// by that order alone, so titles, choices and adminActions have to grow in step.
void CustomCreatorTableVC::showCreateMenu() {
  // A creator opened from the menu starts empty.
  targetObject = nullptr;
  (void)view()->endEditing();
  std::vector<CreationChoice> choices = creationChoices();
  std::vector<std::string> titles;
  for (const CreationChoice& choice : choices)
    titles.push_back(choice.title);
  // The remembered kind goes to the front of both lists; inserting it into only one would shift
  // every row to its neighbour's creator.
  if (const std::optional<CreationChoice> last = lastCreationKind()) {
    titles.insert(titles.begin(), lastCreationTitle(*last));
    choices.insert(choices.begin(), *last);
  }
  std::vector<AdminAction> adminActions;
  if (isAdmin()) {
    for (const AdminRow& row : kAdminRows) {
      titles.emplace_back(row.title);
      adminActions.push_back(row.action);
    }
  }
  auto alert = QuorinAlert::choice("Create New", "What do you want to create?");
  fillMenu(*alert, titles);
  // The first choices.size() rows are creations and the rest index adminActions. With 12 choices,
  // row 12 is the content tests and row 13 the start-up batch. For other users adminActions is
  // empty, so a row past the choices does nothing.
  alert->setButtonList([this, choices, adminActions](std::optional<std::int64_t> index) {
    if (!index || *index < 0) return;
    const auto row = static_cast<std::size_t>(*index);
    if (row < choices.size()) return later([this, choice = choices[row]] { startCreation(choice); });
    if (row - choices.size() >= adminActions.size()) return;
    if (adminActions[row - choices.size()] == AdminAction::contentTests) return startContentTests();
    later([this] { exportStartUpBatch(); });
  });
  // The two texts are told apart by side: "Import" is the left one and "Batch" the right one.
  alert->setButton(QuorinAlertButtonStyle::doubleTextRightIcon, {"Import", "Batch"},
                   {ZiVUzeri(ZiVUzeri::cancel).icon()}, [this](QuorinAlertButton button) {
                     if (button == QuorinAlertButton::doubleTextRightIconRightText)
                       later([this] { showBatchMenu(); });
                     if (button == QuorinAlertButton::doubleTextRightIconLeftText)
                       later([this] { showImportMenu(); });
                   });
  showAlert(std::move(alert));
}

void CustomCreatorTableVC::startCreation(const CreationChoice& choice) {
  // Remembered before the variant check, so a feature variant is offered again as the last
  // creation too.
  rememberCreation(choice);
  // The feature variants open the feature creator ready for them and leave the content as it is.
  if (choice.variant) return performDeclaredSegue(choice.segue);
  performCreateSegue(choice.kind);
}

// Clearing the flag lets the next getData() load again, so that a new item can appear in the list.
void CustomCreatorTableVC::performCreateSegue(UVLType kind) {
  hasReloadedContent = false;
  performDeclaredSegue(creatorSegue(kind));
}

// Repeats the remembered creation without showing the menu, and does nothing while none is
// remembered.
void CustomCreatorTableVC::createLastCreationKind() {
  const std::optional<CreationChoice> last = lastCreationKind();
  if (!last) return;
  // A record left from viewing or editing an item would be handed over and written again.
  targetObject = nullptr;
  startCreation(*last);
}

namespace {

// The empty folders that offer to create their first item, and how.
enum class FirstCreation : std::uint8_t { none, askKind, equipment, feature };

// The include expands to one entry per kind, taken from the firstCreation column of the kind list.
// The entries are looked up by the kind's enum value, so the order of that list must match the
// enum.
constexpr auto kFirstCreations = std::to_array<FirstCreation>({
#define UVL_TYPE_CASE(name, raw, display, icon, code, fileKind, creator, firstCreation, colour, toggle)      \
  FirstCreation::firstCreation,
#include "app/universal/content_kind/uvl_type.def"
#undef UVL_TYPE_CASE
});

FirstCreation firstCreationOf(UVLType kind) {
  return kFirstCreations[static_cast<std::size_t>(kind.value())];
}

// The two lists are parallel: a tap on row 2, "Item", creates kEquipmentKinds[2], which is
// UVLType::item. Change both together.
const std::vector<std::string> kEquipmentChoices{"Weapon", "Armor", "Item", "Magic Item"};
constexpr std::array<UVLType::Case, 4> kEquipmentKinds{UVLType::weapon, UVLType::armor, UVLType::item,
                                                       UVLType::magicItem};

} // namespace

// Gives true once a question is on screen and false when the kind has no offer. Most of the work
// is choosing the question: a plain yes or no for a single kind, or a short list where the folder
// covers several.
bool CustomCreatorTableVC::offerFirstCreation(UVLType kind) {
  const FirstCreation offer = firstCreationOf(kind);
  if (offer == FirstCreation::none) return false;
  if (offer == FirstCreation::askKind) {
    const std::string name = kind == UVLType::classObject ? "class" : kind.proper();
    askYesNo("New", "Would you like to create a new " + name + "?",
             [this, kind] { performCreateSegue(kind); });
    return true;
  }
  const bool equipment = offer == FirstCreation::equipment;
  auto alert = QuorinAlert::choice("New", equipment ? "Would you like to create a new piece of equipment?"
                                                    : "Would you like to create a new feature/feat?");
  alert->setButtonList(equipment ? kEquipmentChoices : std::vector<std::string>{"Feature", "Feat"},
                       std::nullopt);
  alert->setButtonList([this, equipment](std::optional<std::int64_t> index) {
    if (!index || *index < 0) return;
    // The index is checked against the kinds before it is used; rows outside the list are ignored.
    if (equipment && *index < std::ssize(kEquipmentKinds))
      return later(
          [this, kind = kEquipmentKinds[static_cast<std::size_t>(*index)]] { performCreateSegue(kind); });
    if (!equipment && *index == 0) return later([this] { performCreateSegue(UVLType::feature); });
    // A feat opens the feature creator ready for it and leaves the content as it is.
    if (!equipment && *index == 1) later([this] { performSegue(segue::toCreateFeatFromCreator); });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
  return true;
}

// One item.

void CustomCreatorTableVC::openItem(const UVLObjectPtr& object) {
  (void)view()->endEditing();
  // Only the user's own items become the target, which prepare() hands to the detail screen.
  // Built-in ones go straight to the card and leave targetObject as it was.
  if (object->isCustom()) {
    targetObject = object;
    if (isTileKind(object->type)) return performSegue(segue::toCreatorDetailFromCreator);
  }
  showCard(object);
}

void CustomCreatorTableVC::showCard(const UVLObjectPtr& object) {
  // Over the navigation controller, whose view covers the whole window; what the card's buttons
  // open goes there too, in front of the card rather than under it.
  platform::ui::ViewController* host = navigationController();
  // Without a navigation controller the list itself carries the card.
  if (host == nullptr) host = this;
  std::unique_ptr<quorin::QuorinCardAlert> card = presentContentDetail(object, host->weak_from_this(), true);
  if (object->isCustom()) {
    // Only the user's own items can be edited. The handler watches the card through a QPointer
    // because the card may be gone by the time the postponed step runs; the editor opens either
    // way.
    card->setButtonSecondary({quorin::QuorinCardActions::titled("Edit")},
                             [this, object, shown = QPointer<quorin::QuorinCardAlert>(card.get())](
                                 const quorin::QuorinCardActions& action) {
                               if (action.title() != "Edit") return;
                               later([this, object, shown] {
                                 if (shown) shown->dismiss();
                                 edit(object);
                               });
                             });
  }
  // Ownership of the card passes on here, so the button is set up before this call.
  quorin::QuorinCardAlert::present(std::move(card), host);
}

void CustomCreatorTableVC::showRowMenu(const UVLObjectPtr& object) {
  (void)view()->endEditing();
  // A copy is made because the administrator's row may be appended. The handler captures the same
  // copy, so the index refers to the rows that were shown.
  std::vector<RowMenuEntry> entries(kRowMenu.begin(), kRowMenu.end());
  if (isAdmin() && !isViewingFolders) entries.push_back(kRunTestRow);
  std::vector<std::string> titles;
  for (const RowMenuEntry& entry : entries)
    titles.push_back(entry.title);
  auto alert =
      QuorinAlert::choice("Options", "What would you like to do with your " + object->name() + " creation?");
  fillMenu(*alert, titles);
  alert->setButtonList([this, object, entries](std::optional<std::int64_t> index) {
    if (!index || *index < 0 || *index >= std::ssize(entries)) return;
    const RowAction action = entries[static_cast<std::size_t>(*index)].action;
    // The item is captured itself rather than by row number, so the action still meets the right
    // one if the list changes while the menu is open.
    later([this, object, action] {
      switch (action) {
      case RowAction::view:
        return openItem(object);
      case RowAction::edit:
        log("edit object");
        return edit(object);
      case RowAction::exportFile:
        return exportObjects({object});
      case RowAction::remove:
        return confirmDelete(object);
      case RowAction::runTest:
        return runTest(object);
      }
    });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
}

// The row number counts within whichever list is on view, so it is resolved against one of four:
// all objects or the open folder's, each whole or as found by the search. The list of folders
// holds no items and is turned away first.
void CustomCreatorTableVC::optionsButtonPressed(std::int64_t row) {
  (void)view()->endEditing();
  if (isViewingFolders && !folderContentType) return log("should not have options");
  const UVLObjectList& listed = isViewingFolders ? folderObjects : objects;
  const FoundRows& found = isViewingFolders ? filteredFolderObjects : filteredObjects;
  const std::size_t count = isSearching() ? found.size() : listed.size();
  // The comparison is safe between signed and unsigned numbers. It also covers the single row
  // shown when a search finds nothing: row 0 against a count of 0 is refused.
  if (row < 0 || std::cmp_greater_equal(row, count)) return;
  const auto at = static_cast<std::size_t>(row);
  showRowMenu(isSearching() ? found[at] : listed[at]);
}

void CustomCreatorTableVC::runTest(const UVLObjectPtr& object) {
  showMessage("🏎 Testing", runCreationTest(*object));
}

void CustomCreatorTableVC::edit(const UVLObjectPtr& object) {
  // Set before the segue, because prepare() passes this record to the creator; left null, the
  // creator would start empty.
  targetObject = object;
  performDeclaredSegue(creatorSegue(object->type));
}

// Nothing is deleted until the user answers "Yes". The item is captured by pointer, so the answer
// applies to the one named in the question.
void CustomCreatorTableVC::confirmDelete(const UVLObjectPtr& object) {
  const std::string message =
      "Are you sure you want to delete this " + object->type.proper() + " (" + object->name() + ")?";
  askYesNo("Delete", message, [this, object] {
    object->delete_();
    // A deletion the store could not save stays pending, and the store's reporter tells the user so;
    // the list is read again once the file can be written.
    if (CoreDataStack::persistentContainer().viewContext().hasChanges()) return;
    startLoading();
    getData();
  });
}

std::optional<platform::ui::SwipeActionsConfiguration>
CustomCreatorTableVC::trailingSwipeActionsConfigurationForRowAt(platform::ui::TableView&,
                                                                platform::ui::IndexPath indexPath) {
  return swipeConfiguration(indexPath);
}

// The user's own spell gets Delete, Menu and Card, their own roll table only Delete and Menu, and
// a built-in monster only Card. A row without an item gets no swipe actions at all.
std::optional<platform::ui::SwipeActionsConfiguration>
CustomCreatorTableVC::swipeConfiguration(platform::ui::IndexPath indexPath) {
  // The placeholder row of an empty search stands for no item.
  if (searchFoundNothing()) return std::nullopt;
  const UVLObjectPtr object = itemAt(indexPath);
  if (object == nullptr) {
    if (displayMode() == DisplayMode::folderList) log("should not have options");
    return std::nullopt;
  }
  using platform::ui::SwipeAction;
  // Wraps plain work in a swipe action, so the handlers below need none of the action's own
  // arguments.
  const auto action = [](const char* title, Color color, std::function<void()> work) {
    auto made =
        std::make_shared<SwipeAction>(SwipeAction::Style::normal, title,
                                      [work = std::move(work)](SwipeAction&, platform::ui::View&,
                                                               const SwipeAction::Completion&) { work(); });
    made->setBackgroundColor(color);
    return made;
  };
  // Each handler finds its item again, in the list as it is when the action runs.
  const auto itemNow = [this, indexPath] { return itemAt(indexPath); };
  platform::ui::SwipeActionsConfiguration configuration;
  if (object->isCustom()) {
    configuration.actions.push_back(action("Delete", screen_colors::kDeleteRed, [this, itemNow] {
      (void)view()->endEditing();
      // The row may have changed or vanished since the swipe was opened; a null item ends the
      // action quietly.
      if (const UVLObjectPtr now = itemNow()) confirmDelete(now);
    }));
    configuration.actions.push_back(action("Menu", kMenuBlue, [this, itemNow] {
      (void)searchBar->endEditing();
      if (const UVLObjectPtr now = itemNow()) showRowMenu(now);
    }));
  }
  if (!(object->isCustom() && isTileKind(object->type))) {
    configuration.actions.push_back(action("Card", kCardGreen, [this, itemNow] {
      // The item is looked up inside the postponed step, so it is the one in that row when the
      // card opens.
      later([this, itemNow] {
        (void)searchBar->endEditing();
        if (const UVLObjectPtr now = itemNow()) openItem(now);
      });
    }));
  }
  return configuration;
}

void CustomCreatorTableVC::showMessage(const std::string& title, const std::string& message) {
  auto alert = QuorinAlert::message(title, message);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
}

// Runs onYes only for "Yes", the right-hand text, and through later(); "No" has no work of its
// own.
void CustomCreatorTableVC::askYesNo(const std::string& title, const std::string& message,
                                    std::function<void()> onYes, QuorinAlertShape shape) {
  auto alert = QuorinAlert::message(title, message);
  alert->set(shape);
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [this, onYes = std::move(onYes)](QuorinAlertButton button) {
                     if (button == QuorinAlertButton::doubleTextRight) later(onYes);
                   });
  showAlert(std::move(alert));
}

} // namespace velmora
