/*
 * Builds one table from a name, rows and an optional note, and hands it to the receiver named in
 * its order. The order comes in first and fills the working copies; the pages edit those copies,
 * and the panes are filled from them once, on first appearance. Adding, duplicating, moving and
 * pasting go through shared row helpers, which work on the same row list that the list pane reads.
 * The review button starts the check, after which the table is handed over and the screen unwinds.
 */
#include "app/creators/table/custom_table_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_table_row_alerts.h"
#include "app/ui/creator/creator_table_rows.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/nvl_table_alert.h"
#include "app/ui/screen_colors.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pane_constraint_options.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/navigation_controller.h"

#include <memory>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::VLTableSize;
using quorin_alert::QuorinAlertButton;

// The same grey as RGB 53, 65, 71, written as fractions: 53 / 255 is 0.2078. In dark mode the pane
// lightens it by 20 and its rows by 30, so the rows stand out from the pane.
constexpr Color kTableDarkGrey(0.20784313725490197, 0.2549019607843137, 0.2784313725490196);

// A free function because its result goes to the base class constructor, which runs before this
// class's own members exist.
CreatorKind tableCreatorKind() {
  CreatorKind kind;
  kind.creationName = "table";
  kind.cardKindText = "table";
  kind.creationColor = CustomTableCreationVC::kCreationColor;
  kind.icon = quorin::ZiVUzeri::wizard;
  return kind;
}

struct TablePageText {
  const char* key;
  const char* title;
  const char* question;
  CreatorPane pane;
};

// The order here is the order of the pages. The keys are also used as plain strings to bind text,
// reload the list, find the review page and name the page of a problem, so a renamed key has to
// change in those places too.
constexpr TablePageText kTablePages[] = {
    {"name", "Name", "What do you want the name of this table to be?", CreatorPane::textfield},
    {"tableCreation", "Table Creation", "Add rows and columns to your table here", CreatorPane::own},
    {"additionalInformation", "Additional Info",
     "Do you want to have any additional information included with your table?", CreatorPane::textbox},
    {"review", "Review", "How does everything look?", CreatorPane::review},
};

// For display only: the stored text stays blank and isn't replaced by "None".
std::string blankAsNone(const std::string& text) {
  return quorin::nonBlank(text, "None");
}

// The feature table's row alerts: a duplicate count is how often the row stands, the column
// alerts are padded, a deleted column leaves the font alone and a moved row retitles at once.
constexpr CreatorTableRowRules kFeatureTableRowRules{.duplicateCountsCopies = false,
                                                     .paddedColumnAlerts = true,
                                                     .deletedColumnMakesRegular = false,
                                                     .movedRowTitleFades = false};

} // namespace

CustomTableCreationVC::CustomTableCreationVC() : CreatorScreen(tableCreatorKind()) {}

// Keeps the order even when it names no earlier table, since the receiver in it is needed at the
// end. An earlier table is copied into the working values, so adding or removing rows here doesn't
// touch its own list.
void CustomTableCreationVC::receive(TableEffectOrder order) {
  order_ = std::move(order);
  if (order_.previous == nullptr) return;
  tempName = order_.previous->name.value_or("");
  tempDescription = order_.previous->additionalInfo.value_or("");
  tempRows = order_.previous->rows;
}

// The text pages hold the addresses of tempName and tempDescription, so both must remain members
// that live as long as the pages do.
std::vector<CreatorPage> CustomTableCreationVC::makePages() {
  std::vector<CreatorPage> pages;
  for (const TablePageText& text : kTablePages) {
    CreatorPage page;
    page.key = text.key;
    page.title = text.title;
    page.question = text.question;
    page.pane = text.pane;
    if (page.key == "name") page.text = &tempName;
    if (page.key == "additionalInformation") page.text = &tempDescription;
    if (page.key == "tableCreation") {
      page.buttons = {"Reset", "View"};
      // Runs when the pane is made, not when the page is described, so the colour follows the
      // scheme in force at that moment.
      page.makePane = [this] {
        const Color color = screen_colors::isDark() ? kTableDarkGrey.lightened(20) : kCreationColor;
        auto pane = std::make_unique<vlo::VLOListPane>(color, true);
        pane->delegate = this;
        pane->updateStatusWith("Add row(s)");
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      // Left and right follow the order of the two labels above: left is "Reset", right is "View".
      page.pressed = [this](vlo::VLOPageButton button) {
        if (button == vlo::VLOPageButton::doubleTextLeft) confirmReset();
        if (button == vlo::VLOPageButton::doubleTextRight) showPreview();
      };
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

void CustomTableCreationVC::viewDidAppear(bool animated) {
  CreatorScreen::viewDidAppear(animated);
  // A screen can appear again after something that covered it goes away. The flag limits filling
  // the panes to the first time, so a later appearance doesn't fill them again.
  if (restored_) return;
  restored_ = true;
  fillPanes();
  refreshReview();
}

// Two lists matched by position, titles first and values second, so they must keep the same
// length. The table itself is shown as an invitation to press, not as text.
std::pair<std::vector<std::string>, std::vector<std::string>> CustomTableCreationVC::reviewRows() {
  return {{"Additional Information", "Table"}, {blankAsNone(tempDescription), "Press to view table"}};
}

void CustomTableCreationVC::rowsChanged() {
  reloadListPane("tableCreation", false);
}

// The rows.

std::optional<std::int64_t> CustomTableCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane&) {
  return std::ssize(tempRows);
}

std::optional<vlo::VLOListPaneItem> CustomTableCreationVC::VLOListPaneItemFor(vlo::VLOListPane&,
                                                                              std::int64_t index) {
  if (index < 0 || index >= std::ssize(tempRows)) return std::nullopt;
  const bool dark = screen_colors::isDark();
  vlo::VLOListPaneItem item;
  // Numbered from the position, not from anything kept in the row: index 2 shows "Row 3", and a
  // moved row takes the number of its new place.
  item.title = "Row " + std::to_string(index + 1);
  item.subtitle = blankAsNone(tempRows[static_cast<std::size_t>(index)].readable());
  item.textColor = dark ? Color::white() : Color::black();
  item.backerColor = dark ? kTableDarkGrey.lightened(30) : Color::white();
  return item;
}

void CustomTableCreationVC::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t index) {
  // The range is checked while the index is still signed; a negative one cast first would become a
  // huge row number.
  if (index >= 0 && index < std::ssize(tempRows)) showRowOptions(static_cast<std::size_t>(index));
}

void CustomTableCreationVC::VLOListPaneStatusPressedFor(vlo::VLOListPane&) {
  showNewRowsPrompt();
}

// Bundles the screen, its rows and the key of the list page for the shared helpers, which change
// tempRows in place. It is built anew for each call and holds no state of its own.
CreatorTableRows CustomTableCreationVC::tableRows() {
  return {*this, tempRows, "tableCreation"};
}

void CustomTableCreationVC::showNewRowsPrompt() {
  showNewTableRowsPrompt(tableRows());
}

// Without a count, or with 0, the rows stay as they are.
void CustomTableCreationVC::addEmptyRows(std::optional<std::int64_t> count) {
  appendEmptyTableRows(tableRows(), count);
}

void CustomTableCreationVC::showRowOptions(std::size_t row) {
  if (row >= tempRows.size()) return;
  platform::foundation::log("look at details for row : " + std::to_string(row));
  showCreatorTableRowAlert(tableRows(), row, kFeatureTableRowRules);
}

// Bold is kept as the row's header flag, so calling this twice restores the row.
void CustomTableCreationVC::toggleBold(std::size_t row) {
  if (row >= tempRows.size()) return;
  tempRows[row].isHeader = !tempRows[row].isHeader;
}

// `count` is how often the row stands in the end, while the helper takes the number of extra
// copies: 3 becomes 2, so four rows grow to six. The check must come before the cast, as 0 would
// give -1 and wrap to an enormous number.
void CustomTableCreationVC::duplicateRow(std::size_t row, std::optional<std::int64_t> count) {
  if (!count || *count < 1) return;
  duplicateCreatorTableRow(tableRows(), row, static_cast<std::size_t>(*count - 1));
}

// A negative `by` moves towards the top. A step past either end leaves the order unchanged.
void CustomTableCreationVC::moveRow(std::size_t row, std::int64_t by) {
  moveCreatorTableRow(tableRows(), row, by);
}

// Widths 6 and 4 leave 2, which is the answer. Widths 6, 4 and 1.5 leave 0.5, which is no width,
// so the answer is 1.
VLTableSize CustomTableCreationVC::remainingColumnSize(const std::vector<VLTableSize>& widths) {
  return sizeForNewColumn(widths);
}

// Pasting, preview and reset.

void CustomTableCreationVC::showPasteAlert() {
  showTablePastePrompt(tableRows());
}

void CustomTableCreationVC::handlePastedText(const std::optional<std::string>& text) {
  offerPastedTableRows(tableRows(), text);
}

void CustomTableCreationVC::showPreview() {
  platform::ui::NavigationController* navigation = navigationController();
  if (tempRows.empty() || navigation == nullptr) {
    informCreator(navigation, "No rows", "Please add some rows to your table");
    return;
  }
  vle::VLESheetAlert::present(
      NVLTableAlert::make("Table", "This is what your table will look like when you open it in your sheet.",
                          tempRows),
      navigation);
}

void CustomTableCreationVC::confirmReset() {
  // Without rows there is nothing to lose, so no question is asked.
  if (tempRows.empty()) return;
  askCreator(navigationController(), "Reset",
             "Are you sure you want to remove all the rows from this table and start over?", "No", "Yes",
             [this](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               tempRows.clear();
               rowsChanged();
             });
}

// Saving and leaving.

void CustomTableCreationVC::VLOPagesButtonPressed(std::int64_t page, vlo::VLOPageButton type) {
  platform::foundation::log(std::string(vlo::rawValue(type)) + " " + std::to_string(page));
  // pageIndex may give no value, and a page number never equals that, so an unknown key would send
  // the press to the base class.
  if (page == pageIndex("review")) return validateCreation();
  CreatorScreen::VLOPagesButtonPressed(page, type);
}

// Reports one problem at a time, the name before the rows, along with the key of the page it
// belongs to. The additional information may stay empty.
std::optional<CreatorProblem> CustomTableCreationVC::problem() {
  if (tempName.empty()) return CreatorProblem{"Hey!", "Please give your table a name!", "name"};
  if (tempRows.empty())
    return CreatorProblem{"Hey!", "Please give your table some content!", "tableCreation"};
  return std::nullopt;
}

platform::foundation::Expected<platform::store::ManagedObject*> CustomTableCreationVC::write() {
  // Nothing is stored here: the feature keeps the table and stores it with itself.
  if (auto receiver = order_.delegate.lock())
    receiver->addTableEffect(std::make_shared<quorin::VLSETable>(tempName, tempDescription, tempRows));
  // A typed null makes the result a success without an object, which is different from an error.
  platform::store::ManagedObject* nothingStored = nullptr;
  return nothingStored;
}

void CustomTableCreationVC::confirmLeave() {
  view()->endEditing();
  // Back on a table being edited saves it as it now stands.
  if (isEditing()) return validateCreation();
  // A new table is dropped on "Yes": this path goes straight to leave() without write(), so the
  // receiver gets nothing. The question can outlast the screen, hence the check of the weak
  // pointer before anything is done.
  askCreator(navigationController(), "Exiting", "Are you sure you want to leave custom table creation?", "No",
             "Yes", [self = weak_from_this(), this](QuorinAlertButton button) {
               if (!self.expired() && button == QuorinAlertButton::doubleTextRight)
                 later([this] { leave(); });
             });
}

// Carries no data. By the time a finished table gets here, write() has already handed it over.
void CustomTableCreationVC::leave() {
  performSegue(segue::unwindFromCreateTableToCreateFeature);
}

} // namespace velmora
