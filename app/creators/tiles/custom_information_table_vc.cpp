/*
 * Builds the pages of the information-table creator and keeps the table being made in one working
 * vector, tempRows. Opening a stored tile fills that vector from the record. The row list, the row
 * alerts, the paste prompt and the preview then work from it, and saving writes it out with the
 * basics. Code that changes the rows must refresh the list afterwards, because the list learns its
 * contents through the delegate methods here. Pages are found in two ways, by key and by index,
 * and both come from DMSITPages.
 */
#include "app/creators/tiles/custom_information_table_vc.h"

#include "alert/quorin_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_table_row_alerts.h"
#include "app/ui/creator/creator_table_rows.h"
#include "app/ui/nvl_table_alert.h"
#include "app/ui/screen_colors.h"
#include "app/universal/creator_pages/dmsit_pages.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored_effects/stored_table_rows.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_pages.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"

#include <memory>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin_alert::QuorinAlertButton;

// One source for the page keys: the key a page is built with must equal the one later passed with
// a content problem or to the row helpers, or the page would not be found.
std::string informationTableKey(DMSITPages page) {
  return std::string(page.rawValue());
}

// Finds the list by type inside the table page. The result is null when the form, the page or the
// list does not exist, so callers have to check it.
vlo::VLOListPane* informationTableList(vlo::VLOPages* form) {
  vlo::VLOPage* page =
      form != nullptr ? form->getPageAt(DMSITPages(DMSITPages::tableCreation).index()) : nullptr;
  return page != nullptr ? platform::ui::findSubview<vlo::VLOListPane>(*page) : nullptr;
}

} // namespace

CustomInformationTableVC::CustomInformationTableVC()
    : TileCreatorScreenOf({"Information Table", kCreationColor, quorin::DuDIvozar::barbarianCrimson}) {}

std::vector<CreatorPage> CustomInformationTableVC::makePages() {
  std::vector<CreatorPage> pages;
  // Each case adds exactly one page. Lookups by index() elsewhere depend on this: skipping a case
  // or adding two pages for one would shift those after it.
  for (const DMSITPages page : DMSITPages::allCases()) {
    switch (page.value()) {
    case DMSITPages::name:
      pages.push_back(namePage(informationTableKey(page), page.title(), page.question()));
      break;
    case DMSITPages::tableCreation: {
      CreatorPage row{.key = informationTableKey(page), .title = page.title(), .question = page.question()};
      // The pane is created when this is called, not when the page is described, so the dark or
      // light colour is chosen at that moment.
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOListPane>(
            screen_colors::isDark() ? screen_colors::kDarkSurface : kCreationColor, true);
        pane->delegate = this;
        // A press on this status text comes back through VLOListPaneStatusPressedFor and opens the
        // prompt for new rows.
        pane->updateStatusWith("Add row(s)");
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Reset", "View"};
      row.pressed = [this](vlo::VLOPageButton button) {
        if (button == vlo::VLOPageButton::doubleTextLeft) confirmReset();
        if (button == vlo::VLOPageButton::doubleTextRight) {
          log("view table");
          showTable("Table", "This is what your table will look like when you open it in your DM screen");
        }
      };
      pages.push_back(std::move(row));
      break;
    }
    case DMSITPages::additionalInformation: {
      CreatorPage row{.key = informationTableKey(page), .title = page.title(), .question = page.question()};
      row.pane = page.pane();
      // The page gets a pointer to the description itself, not a copy, so this creator must stay
      // in place for as long as the page uses it.
      row.text = &basics.description;
      pages.push_back(std::move(row));
      break;
    }
    case DMSITPages::icon:
      pages.push_back(iconPage(informationTableKey(page), page.title(), page.question()));
      break;
    case DMSITPages::color:
      pages.push_back(colorPage(informationTableKey(page), page.title(), page.question()));
      break;
    case DMSITPages::review:
      pages.push_back(reviewPage(informationTableKey(page), page.title(), page.question()));
      break;
    }
  }
  return pages;
}

// Connects the review pane to this creator so that a press on its "Table" box arrives in
// VLOReviewPaneContentBoxPressed. This runs on every appearance, and setting the same delegate
// again changes nothing.
void CustomInformationTableVC::viewDidAppear(bool animated) {
  TileCreatorScreenOf::viewDidAppear(animated);
  vlo::VLOPage* page =
      vloPages != nullptr ? vloPages->getPageAt(DMSITPages(DMSITPages::review).index()) : nullptr;
  if (auto* review = page != nullptr ? platform::ui::findSubview<vlo::VLOReviewPane>(*page) : nullptr)
    review->delegate = this;
}

void CustomInformationTableVC::takeRecord(const UVLObject& record) {
  if (record.dmScreen) previous = record.dmScreen->customInformationTable;
}

// previous must be set before this runs, as it is read without a check. A missing name or
// description becomes an empty text.
void CustomInformationTableVC::loadEdited() {
  log("need to set up previous dm tile");
  basics.name = previous->name().value_or("");
  basics.description = previous->tableDescription().value_or("");
  basics.colorIndex = previous->colorIndex();
  basics.iconIndex = previous->iconIndex();
  tempRows = getEntryRows(previous);
}

void CustomInformationTableVC::fillOwnPanes() {
  TileCreatorScreenOf::fillOwnPanes();
  reloadRowList();
}

// A position past the end gives an empty list instead of reading outside tempRows.
std::vector<std::string> CustomInformationTableVC::columnDescriptions(std::size_t rowIndex) const {
  return rowIndex < tempRows.size() ? creatorTableColumnTexts(tempRows[rowIndex])
                                    : std::vector<std::string>{};
}

void CustomInformationTableVC::reloadRowList() {
  if (vlo::VLOListPane* list = informationTableList(vloPages)) list->refreshList();
}

void CustomInformationTableVC::confirmReset() {
  log("reset");
  // With no rows there is nothing to lose, so no question is asked.
  if (tempRows.empty()) return;
  askCreator(navigationController(), "Reset",
             "Are you sure you want to remove all the rows from this table and start over?", "No", "Yes",
             [this, self = weak_from_this()](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               // The answer may come after the creator has gone, so the rows are cleared through a
               // weak reference and not directly through this.
               laterWhileAlive(self, [this] {
                 log("right");
                 tempRows.clear();
                 reloadRowList();
               });
             });
}

void CustomInformationTableVC::showTable(const std::string& title,
                                         const std::optional<std::string>& subtitle) {
  if (tempRows.empty()) {
    informCreator(navigationController(), "No rows", "Please add some rows to your table");
    return;
  }
  vle::VLESheetAlert::present(NVLTableAlert::make(title, subtitle, tempRows), navigationController());
}

void CustomInformationTableVC::editRow(std::size_t rowIndex) {
  log("look at details for row : " + std::to_string(rowIndex));
  showCreatorTableRowAlert(tableRows(), rowIndex, {});
}

// Bundles the creator, its rows and the page key for the shared row helpers. They work on tempRows
// itself, so what they add or change shows up here without being copied back.
CreatorTableRows CustomInformationTableVC::tableRows() {
  return {*this, tempRows, informationTableKey(DMSITPages::tableCreation)};
}

void CustomInformationTableVC::showAddRowsPrompt() {
  showNewTableRowsPrompt(tableRows());
}

void CustomInformationTableVC::addRows(std::optional<std::int64_t> count) {
  appendEmptyTableRows(tableRows(), count);
}

void CustomInformationTableVC::showPasteTablePrompt() {
  showTablePastePrompt(tableRows());
}

void CustomInformationTableVC::handlePastedText(const std::optional<std::string>& text) {
  offerPastedTableRows(tableRows(), text);
}

std::optional<std::int64_t> CustomInformationTableVC::VLOListPaneNumberOfItems(vlo::VLOListPane&) {
  return std::ssize(tempRows);
}

std::optional<vlo::VLOListPaneItem> CustomInformationTableVC::VLOListPaneItemFor(vlo::VLOListPane&,
                                                                                 std::int64_t index) {
  // An index outside the rows gets an empty item, so a request that no longer matches tempRows
  // reads nothing out of bounds.
  if (index < 0 || index >= std::ssize(tempRows)) return vlo::VLOListPaneItem{};
  // Rows are numbered from one for the user: index 0 is shown as "Row 1".
  return vlo::VLOListPaneItem{
      .title = "Row " + std::to_string(index + 1),
      .subtitle = quorin::nonBlank(tempRows[static_cast<std::size_t>(index)].readable(), "None"),
      .detail = std::nullopt,
      .icon = std::nullopt,
      .textColor = platform::graphics::Color::black(),
      .backerColor = platform::graphics::Color::white(),
      .alpha = 1.0};
}

void CustomInformationTableVC::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t index) {
  // A negative index has to be stopped before the cast, which would turn -1 into the largest
  // std::size_t.
  if (index >= 0) editRow(static_cast<std::size_t>(index));
}

void CustomInformationTableVC::VLOListPaneStatusPressedFor(vlo::VLOListPane&) {
  showAddRowsPrompt();
}

// Two parallel lists, labels and then their texts, so both must keep the same length and order.
// "Table" stands at position 1, which the press handler below relies on.
std::pair<std::vector<std::string>, std::vector<std::string>> CustomInformationTableVC::reviewRows() {
  return {{"Additional Information", "Table"},
          {quorin::nonBlank(basics.description, "None"), "Press to view table"}};
}

void CustomInformationTableVC::VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane&, std::int64_t index) {
  if (index != 1) return;
  // The preview uses the tile's own name and description. An empty description is passed as no
  // subtitle at all, not as an empty one.
  showTable(quorin::nonBlank(basics.name, "None"),
            basics.description.empty() ? std::nullopt : std::optional(basics.description));
}

// Only the number of rows counts: a table whose single row has no cells passes. The key names the
// page where the missing content belongs.
std::optional<CreatorProblem> CustomInformationTableVC::contentProblem() {
  if (!tempRows.empty()) return std::nullopt;
  return CreatorProblem{"Hey!", "Please give your DM screen table some content!",
                        informationTableKey(DMSITPages::tableCreation)};
}

// An error from saving is handed on unchanged. On success the option carries the tile in
// customInformationTable, the same field takeRecord reads when the tile is opened again.
platform::foundation::Expected<UVLDMScreenOption> CustomInformationTableVC::writeTile() {
  auto stored = saveInformationTableTile(previous, basics, tempRows);
  if (!stored) return std::move(stored).error();
  return UVLDMScreenOption{.isCustom = true, .customInformationTable = *stored};
}

} // namespace velmora
