/*
 * Builds the creator for roll tables, which come in two kinds: a table with its own options, held
 * in tempTable, and a combination of other stored tables, held in tempTables. The choice on the
 * combination page decides which of the two list pages is shown, which checks run and what is
 * saved. Both lists share one set of delegate methods, which tell them apart by the pane's tag. A
 * combination must not contain itself, directly or through its members, so the picker and the
 * check before saving both search the member graph. A new member can be made in a child creator,
 * which reports back through didCreateScreenOption().
 */
#include "app/creators/tiles/custom_roll_table_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/roll_tables/roll_table_preview.h"
#include "app/creators/roll_tables/vl_search_create_roll_table_alert.h"
#include "app/store/fetches/dm_screen_tile_fetches.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/nvl_table_alert.h"
#include "app/ui/screen_colors.h"
#include "app/universal/dm_tiles/stored_roll_table.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/vl_dice.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/subview_search.h"

#include <QPointer>
#include <algorithm>
#include <unordered_set>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;

// contentProblem() uses the same keys to name the page at fault.
std::string rollTableKey(DMSRTPages page) {
  return std::string(page.rawValue());
}

// Null when the form, the page or the pane is not there yet; callers skip their work in that case.
template <class Pane>
Pane* rollTablePaneOn(vlo::VLOPages* form, DMSRTPages page) {
  vlo::VLOPage* shown = form != nullptr ? form->getPageAt(page.index()) : nullptr;
  return shown != nullptr ? platform::ui::findSubview<Pane>(*shown) : nullptr;
}

// Members are held as universal objects because the picker and the child creator deal in those.
// storedTableOf() is the way back to the record.
UVLObjectPtr rollTableMember(CDMSRollTable* table) {
  return UVLDMScreenOption{.isCustom = true, .customRollTable = table}.uvlObject();
}

// Gives null for an empty pointer, for an object without a DM screen part and for a tile of
// another kind.
CDMSRollTable* storedTableOf(const UVLObjectPtr& member) {
  return member && member->dmScreen ? member->dmScreen->customRollTable : nullptr;
}

// Depth-first search through the members. A table counts as reaching itself, because the
// comparison comes before anything else.
bool reachesFrom(const CDMSRollTable& table, const CDMSRollTable& target,
                 std::unordered_set<const CDMSRollTable*>& seen) {
  if (&table == &target) return true;
  // A table met before is not searched again. That ends the recursion on a cycle and spares work
  // when two tables share a member. False is right here: had the earlier visit found the target,
  // the search would have stopped.
  if (!seen.insert(&table).second) return false;
  return std::ranges::any_of(table.multitierTables(), [&](const CDMSRollTable* member) {
    return member != nullptr && reachesFrom(*member, target, seen);
  });
}

} // namespace

// If A contains B and B contains C, A reaches C but C does not reach A. Each call starts with a
// fresh set, since the visited tables are valid for one target only.
bool rollTableReaches(const CDMSRollTable& table, const CDMSRollTable& target) {
  std::unordered_set<const CDMSRollTable*> seen;
  return reachesFrom(table, target, seen);
}

// The wrapper holds the yes-or-no choice of the combination page and has this screen as its
// delegate.
CustomRollTableVC::CustomRollTableVC()
    : TileCreatorScreenOf({"Roll Table", kCreationColor, quorin::DuDIvozar::druidGreen}) {
  combinationTableWrapper.delegate = this;
  combinationTableWrapper.shouldUpdateVisibilityOnChange = true;
}

// The common part of the two list pages. Both panes get this screen as delegate, so the list
// methods have to check the tag before they use an index.
CreatorPage CustomRollTableVC::listPage(DMSRTPages page, std::vector<std::string> buttons) {
  CreatorPage row{.key = rollTableKey(page), .title = page.title(), .question = page.question()};
  row.makePane = [this] {
    auto pane = std::make_unique<vlo::VLOListPane>(
        screen_colors::isDark() ? screen_colors::kDarkSurface : kCreationColor, false);
    pane->delegate = this;
    return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
  };
  row.buttons = std::move(buttons);
  return row;
}

// Both list pages are always created, and their isShown callbacks are opposites, so one of them is
// visible at a time. Switching the kind of table hides a page without throwing away what was
// entered on it.
std::vector<CreatorPage> CustomRollTableVC::makePages() {
  std::vector<CreatorPage> pages;
  for (const DMSRTPages page : DMSRTPages::allCases()) {
    switch (page.value()) {
    case DMSRTPages::name:
      pages.push_back(namePage(rollTableKey(page), page.title(), page.question()));
      break;
    case DMSRTPages::combinationTable: {
      CreatorPage row{.key = rollTableKey(page), .title = page.title(), .question = page.question()};
      // The delegate is in place before setUpPicker() runs. It is the wrapper and not this screen
      // that answers the picker.
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOPickerPane>();
        pane->delegate = &combinationTableWrapper;
        pane->setUpPicker();
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      pages.push_back(std::move(row));
      break;
    }
    case DMSRTPages::tables: {
      CreatorPage row = listPage(page, {"Select"});
      row.isShown = [this] { return isCombination(); };
      row.pressed = [this](vlo::VLOPageButton) { showTablePicker(); };
      pages.push_back(std::move(row));
      break;
    }
    case DMSRTPages::tableCreation: {
      CreatorPage row = listPage(page, {"Edit", "Details"});
      row.isShown = [this] { return !isCombination(); };
      // The left button is "Edit" and the right one "Details", in the order passed to listPage().
      row.pressed = [this](vlo::VLOPageButton button) {
        if (button == vlo::VLOPageButton::doubleTextLeft) showOptionEditor();
        if (button == vlo::VLOPageButton::doubleTextRight) showTableChoice();
      };
      pages.push_back(std::move(row));
      break;
    }
    case DMSRTPages::additionalInformation: {
      CreatorPage row{.key = rollTableKey(page), .title = page.title(), .question = page.question()};
      row.pane = page.pane();
      row.text = &basics.description;
      pages.push_back(std::move(row));
      break;
    }
    case DMSRTPages::icon:
      pages.push_back(iconPage(rollTableKey(page), page.title(), page.question()));
      break;
    case DMSRTPages::color:
      pages.push_back(colorPage(rollTableKey(page), page.title(), page.question()));
      break;
    case DMSRTPages::review:
      pages.push_back(reviewPage(rollTableKey(page), page.title(), page.question()));
      break;
    }
  }
  return pages;
}

// The starting table is made before the base class runs, so it exists by the time the base fills
// the form. An edited tile is excluded by the test on previous, since loadEdited() supplies its
// table.
void CustomRollTableVC::viewDidAppear(bool animated) {
  // A new tile starts with a d20 table titled "Result" and no options.
  if (isInitialLoad && !tempTable && previous == nullptr)
    tempTable = std::make_shared<VLCustomRollTable>("Result", 20,
                                                    std::vector<std::shared_ptr<VLCustomRollTableOption>>{});
  TileCreatorScreenOf::viewDidAppear(animated);
  // The review boxes can be pressed to open tables, which needs this screen as the pane's
  // delegate.
  if (auto* review = rollTablePaneOn<vlo::VLOReviewPane>(vloPages, DMSRTPages::review))
    review->delegate = this;
  refreshListPane(DMSRTPages::tableCreation, false);
  refreshListPane(DMSRTPages::tables, false);
}

void CustomRollTableVC::takeRecord(const UVLObject& record) {
  if (record.dmScreen) previous = record.dmScreen->customRollTable;
}

// Needs previous to be set. The combination state is taken over before isCombination() is asked
// below, as the answer decides whether an options table is built at all.
void CustomRollTableVC::loadEdited() {
  basics.name = previous->name().value_or("");
  basics.description = previous->tableDescription().value_or("");
  basics.colorIndex = previous->colorIndex();
  basics.iconIndex = previous->iconIndex();
  combinationTableWrapper.state = previous->isMultitieredTable();
  // Members are replaced, not added to, so loading twice does not double them. Null entries are
  // skipped.
  tempTables.clear();
  for (CDMSRollTable* member : previous->multitierTables())
    if (member != nullptr) tempTables.push_back(rollTableMember(member));
  tempTable = isCombination() ? nullptr : customRollTableFrom(*previous);
}

// Visibility is updated last, once the picker shows the loaded choice.
void CustomRollTableVC::fillOwnPanes() {
  TileCreatorScreenOf::fillOwnPanes();
  refreshListPane(DMSRTPages::tableCreation, false);
  refreshListPane(DMSRTPages::tables, false);
  if (auto* picker = rollTablePaneOn<vlo::VLOPickerPane>(vloPages, DMSRTPages::combinationTable))
    picker->setUpSelected(combinationTableWrapper.selectedRow());
  updateVisibility();
}

// Pass true after a change to the content, since the review repeats it. Plain refilling passes
// false.
void CustomRollTableVC::refreshListPane(DMSRTPages page, bool updatingReview) {
  if (updatingReview) refreshReview();
  if (auto* list = rollTablePaneOn<vlo::VLOListPane>(vloPages, page)) list->refreshList();
}

// The option page.

bool CustomRollTableVC::coversAllRollOptions() const {
  // The size test on type also protects the vector below, whose length is taken from it.
  if (!tempTable || tempTable->options.empty() || tempTable->type < 1) return false;
  std::vector<bool> covered(static_cast<std::size_t>(tempTable->type), false);
  // Each range is cut to the faces of the die before it is marked. With six faces, options 1-2 and
  // 4-9 mark 1, 2, 4, 5 and 6; face 3 stays open and the result is false. Overlapping options are
  // accepted, as marking a face twice changes nothing.
  for (const auto& option : tempTable->options)
    for (std::int64_t face = std::max<std::int64_t>(option->lower, 1);
         face <= std::min(option->end(), tempTable->type); ++face)
      covered[static_cast<std::size_t>(face - 1)] = true;
  return std::ranges::all_of(covered, [](bool face) { return face; });
}

// Without a table the rows are those of the default one, a d20 titled "Result" with no options.
std::vector<quorin::VLRow> CustomRollTableVC::previewRows() const {
  if (tempTable) return tempTable->rows();
  return VLCustomRollTable("Result", 20, {}).rows();
}

// Row 0 is the header and row n shows option n - 1. An index above 0 needs tempTable and must not
// exceed its number of options; VLOListPaneItemFor() checks this before calling.
vlo::VLOListPaneItem CustomRollTableVC::optionRow(std::int64_t index) const {
  vlo::VLOListPaneItem row{.textColor = platform::graphics::Color::black(),
                           .backerColor = platform::graphics::Color::white(),
                           .alpha = 1.0};
  const std::int64_t faces = tempTable ? tempTable->type : 20;
  if (index == 0) {
    row.title = quorin::VLDice(1, faces, std::nullopt).readable() + " - " +
                (tempTable ? tempTable->name : std::string("Result"));
    row.subtitle = "Table Header - " + std::to_string(faces) + " total option(s)";
    return row;
  }
  const auto& option = *tempTable->options[static_cast<std::size_t>(index - 1)];
  row.title = option.displayText(true).second;
  row.subtitle = option.rangeText();
  row.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon();
  return row;
}

// The editor gets a plain pointer to the current table, possibly null, and hands back a table that
// replaces it. The change reaches the form only through that callback, which also refreshes the
// review.
void CustomRollTableVC::showOptionEditor() {
  auto editor = VLSearchCreateRollTableAlert::make(
      navigationController(), tempTable.get(),
      [this, self = weak_from_this()](std::shared_ptr<VLCustomRollTable> table) {
        laterWhileAlive(self, [this, table = std::move(table)] {
          tempTable = table;
          refreshListPane(DMSRTPages::tableCreation, true);
        });
      });
  quorin::VLSearchAlert::present(std::move(editor), navigationController());
}

void CustomRollTableVC::showTableChoice() {
  log("view table");
  if (!tempTable || tempTable->options.empty()) {
    informCreator(navigationController(), "No rows", "Please add some rows to your table");
    return;
  }
  // The rows are shared with the button handler, so "View" shows the table as it was when the
  // dialog opened.
  auto rows = std::make_shared<const std::vector<quorin::VLRow>>(previewRows());
  QuorinAlert& choice =
      askCreator(navigationController(), "Table", "What would you like to do?", "View", "Roll", {});
  // Keeps the dialog up after a press so that the user can roll several times. "View" therefore
  // has to dismiss it itself.
  choice.dismissOnButtonPressed = false;
  // The handler is set after the dialog exists because it needs a pointer to it. QPointer turns
  // null when the dialog is destroyed, which is tested before dismissing.
  choice.setButton(QuorinAlertButtonStyle::doubleText, {"View", "Roll"}, {},
                   [this, self = weak_from_this(), rows,
                    shown = QPointer<QuorinAlert>(&choice)](QuorinAlertButton button) {
                     laterWhileAlive(self, [this, rows, shown, button] {
                       if (button == QuorinAlertButton::doubleTextLeft) {
                         vle::VLESheetAlert::present(
                             NVLTableAlert::make("Table",
                                                 "This is what your table will look like when you open it "
                                                 "in your DM screen",
                                                 *rows),
                             navigationController());
                         if (shown) shown->dismiss();
                         return;
                       }
                       log("right");
                       // The press comes later than the check above, so the table is tested again
                       // before rolling.
                       if (!tempTable) return;
                       const auto [rolled, text] = tempTable->roll();
                       informCreator(navigationController(), "Roll!",
                                     "You rolled a " + std::to_string(rolled) + "\r\n\r\n" + text);
                     });
                   });
}

// The member page.

bool CustomRollTableVC::holdsEdited(const UVLObjectPtr& member) const {
  const CDMSRollTable* table = storedTableOf(member);
  return previous != nullptr && table != nullptr && rollTableReaches(*table, *previous);
}

// While C is edited, C itself and a table B that contains C are left out, because picking either
// would close a circle. For a new tile every fetched table is offered.
std::vector<CDMSRollTable*> CustomRollTableVC::offeredTables() const {
  std::vector<CDMSRollTable*> offered;
  for (CDMSRollTable* table : fetchRollTables())
    if (previous == nullptr || !rollTableReaches(*table, *previous)) offered.push_back(table);
  return offered;
}

// The current members are passed along with the offered tables. A result without a value gives an
// empty member list.
void CustomRollTableVC::showTablePicker() {
  UVLObjectList offered;
  for (CDMSRollTable* table : offeredTables())
    offered.push_back(rollTableMember(table));
  auto picker =
      VLSearchUVLObjectAlert::make(weak_from_this(), std::optional(tempTables), offered,
                                   [this, self = weak_from_this()](std::optional<UVLObjectList> picked) {
                                     laterWhileAlive(self, [this, picked = std::move(picked)] {
                                       tempTables = picked.value_or(UVLObjectList{});
                                       refreshListPane(DMSRTPages::tables, true);
                                     });
                                   });
  // The offered list is captured by value, because the states are matched to it by position.
  picker->setOption({"Create New"}, [this, self = weak_from_this(), offered,
                                     shown = QPointer<VLSearchUVLObjectAlert>(picker.get())](std::int64_t) {
    // The rows ticked now, confirmed or not, stay the members while the new one is made.
    UVLObjectList ticked;
    if (shown) {
      const auto states = shown->getStates();
      // Stops at the shorter of the two lists, so a difference in length cannot read past either
      // one.
      for (std::size_t at = 0; at < offered.size() && at < states.size(); ++at)
        if (states[at]) ticked.push_back(offered[at]);
    }
    laterWhileAlive(self, [this, ticked = std::move(ticked), shown] {
      keepSelectionAndCreateTable(ticked);
      if (shown) shown->cleanDismiss();
    });
  });
  quorin::VLSearchAlert::present(std::move(picker), navigationController());
}

// The members are stored before the segue, since didCreateScreenOption() appends the new table to
// this list when the child creator is done.
void CustomRollTableVC::keepSelectionAndCreateTable(UVLObjectList picked) {
  tempTables = std::move(picked);
  refreshListPane(DMSRTPages::tables, true);
  performSegue(segue::toCreateRollTableFromCreateRollTable);
}

// Other transitions need nothing beyond what the base class does.
void CustomRollTableVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  TileCreatorScreenOf::prepare(transition, sender);
  if (opensChildCreator(transition)) handToChildCreator(transition, *this, {});
}

// Receives the table made in the child creator. Null and tiles of another type are ignored.
// Duplicates are found by comparing the objects, not the pointers, because each wrapping of a
// record makes a new object.
void CustomRollTableVC::didCreateScreenOption(const UVLObjectPtr& tile) {
  if (!tile || tile->type != UVLType::rollTable) return;
  if (std::ranges::any_of(tempTables,
                          [&](const UVLObjectPtr& member) { return member && *member == *tile; })) {
    informCreator(navigationController(), "Error", "You already have this table in your list.");
    return;
  }
  tempTables.push_back(tile);
  refreshListPane(DMSRTPages::tables, true);
}

// The other side of didCreateScreenOption(): when this screen is itself the child, it reports the
// stored table to its parent. Nothing happens if the parent is gone or the record is not a roll
// table.
void CustomRollTableVC::didStore(platform::store::ManagedObject* stored, bool) {
  auto parent = delegate.lock();
  auto* table = asEntity<CDMSRollTable>(stored);
  if (parent && table != nullptr) parent->didCreateScreenOption(rollTableMember(table));
}

// The lists.

std::optional<std::int64_t> CustomRollTableVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  if (pane.tag() == DMSRTPages(DMSRTPages::tables).index()) return std::ssize(tempTables);
  if (pane.tag() == DMSRTPages(DMSRTPages::tableCreation).index())
    return (tempTable ? std::ssize(tempTable->options) : 0) + 1;
  return 0;
}

std::optional<vlo::VLOListPaneItem> CustomRollTableVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                          std::int64_t index) {
  if (pane.tag() == DMSRTPages(DMSRTPages::tableCreation).index()) {
    // The upper bound is inclusive because of the header row: with three options, indexes 0 to 3
    // are valid. Without a table only 0 is.
    if (index < 0 || index > (tempTable ? std::ssize(tempTable->options) : 0)) return vlo::VLOListPaneItem{};
    return optionRow(index);
  }
  // Here there is no header, so the index is the position in tempTables and must stay below its
  // size.
  if (index < 0 || index >= std::ssize(tempTables)) return vlo::VLOListPaneItem{};
  const UVLObjectPtr& member = tempTables[static_cast<std::size_t>(index)];
  return vlo::VLOListPaneItem{.title = member ? member->name() : std::string(),
                              .subtitle = "roll table " + std::to_string(index + 1),
                              .detail = std::nullopt,
                              .icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon(),
                              .textColor = platform::graphics::Color::black(),
                              .backerColor = platform::graphics::Color::white(),
                              .alpha = 1.0};
}

// On the option page every row, the header included, opens the same editor. On the member page a
// row opens a preview of its table.
void CustomRollTableVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  if (pane.tag() == DMSRTPages(DMSRTPages::tableCreation).index()) return showOptionEditor();
  if (pane.tag() != DMSRTPages(DMSRTPages::tables).index() || index < 0 || index >= std::ssize(tempTables))
    return;
  if (const CDMSRollTable* table = storedTableOf(tempTables[static_cast<std::size_t>(index)]))
    vle::VLESheetAlert::present(makeRollTablePreview(*table), navigationController());
}

// Takes a member out of the combination; the stored table itself is not touched. The option list
// is ignored here, as its changes go through the editor.
void CustomRollTableVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  if (pane.tag() != DMSRTPages(DMSRTPages::tables).index() || index < 0 || index >= std::ssize(tempTables))
    return;
  tempTables.erase(tempTables.begin() + index);
  refreshListPane(DMSRTPages::tables, true);
}

// The review.

std::pair<std::vector<std::string>, std::vector<std::string>> CustomRollTableVC::reviewRows() {
  std::vector<std::string> titles{"Additional Information", "Table"};
  std::vector<std::string> content{quorin::nonBlank(basics.description, "None")};
  if (!isCombination()) {
    content.emplace_back("Press to view table");
    return {std::move(titles), std::move(content)};
  }
  std::string names;
  for (const UVLObjectPtr& member : tempTables) {
    const std::string name = member ? member->name() : std::string();
    names += (names.empty() ? "" : ", ") + name;
    titles.push_back(name);
  }
  content.push_back("This table will roll once on the following tables: " + quorin::nonBlank(names, "None"));
  content.insert(content.end(), tempTables.size(), "Press to view table");
  return {std::move(titles), std::move(content)};
}

// Follows the layout made by reviewRows(): box 1 is the table itself, and member boxes start at 2,
// so box 3 opens tempTables[1]. Box 0 and the summary box of a combination do nothing.
void CustomRollTableVC::VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane&, std::int64_t index) {
  if (index == 1 && !isCombination()) {
    if (!tempTable || tempTable->options.empty()) {
      informCreator(navigationController(), "No rows", "Please add some options to your roll table");
      return;
    }
    // Shows the table from the form, not from the store, so unsaved changes are visible.
    vle::VLESheetAlert::present(
        NVLTableAlert::make(quorin::nonBlank(basics.name, "None"), basics.description, previewRows()),
        navigationController());
    return;
  }
  if (index < 2 || !isCombination() || index - 2 >= std::ssize(tempTables)) return;
  if (const CDMSRollTable* table = storedTableOf(tempTables[static_cast<std::size_t>(index - 2)]))
    vle::VLESheetAlert::present(makeRollTablePreview(*table), navigationController());
}

// The checks and the save.

std::optional<CreatorProblem> CustomRollTableVC::contentProblem() {
  if (isCombination()) {
    if (tempTables.empty())
      return CreatorProblem{"Hey!", "Please add some other roll tables to this combination table.",
                            rollTableKey(DMSRTPages::tables)};
    // The picker leaves such tables out, but members also arrive from loadEdited() and
    // didCreateScreenOption(), so the whole list is checked again before saving.
    if (std::ranges::any_of(tempTables, [this](const UVLObjectPtr& member) { return holdsEdited(member); }))
      return CreatorProblem{"Hey!",
                            "A combination table cannot roll on itself. Please remove the tables that "
                            "contain this one.",
                            rollTableKey(DMSRTPages::tables)};
    return std::nullopt;
  }
  if (!tempTable || tempTable->options.empty())
    return CreatorProblem{"Hey!", "Please give your roll table some content!",
                          rollTableKey(DMSRTPages::tableCreation)};
  // Every face needs an option, as a roll could otherwise land on a number without a result. The
  // empty table is handled first to give a clearer message.
  if (!coversAllRollOptions())
    return CreatorProblem{"Hey!", "Please make sure you cover all possible roll options!",
                          rollTableKey(DMSRTPages::tableCreation)};
  return std::nullopt;
}

// Members without a DM screen part are skipped. A combination passes no table of its own, even if
// options were entered before the switch, and previous is null for a new tile.
platform::foundation::Expected<UVLDMScreenOption> CustomRollTableVC::writeTile() {
  std::vector<UVLDMScreenOption> members;
  for (const UVLObjectPtr& member : tempTables)
    if (member && member->dmScreen) members.push_back(*member->dmScreen);
  auto stored = saveRollTableTile(previous, basics, isCombination() ? nullptr : tempTable.get(),
                                  isCombination(), members);
  if (!stored) return std::move(stored).error();
  return UVLDMScreenOption{.isCustom = true, .customRollTable = *stored};
}

} // namespace velmora
