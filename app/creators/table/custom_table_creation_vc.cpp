#include "app/creators/table/custom_table_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_table_rows.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/nvl_table_alert.h"
#include "app/ui/screen_colors.h"
#include "framework/models/vl_entry.h"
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
using quorin::VLEntry;
using quorin::VLRow;
using quorin::VLTableSize;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertType;

constexpr Color kTableDarkGrey(0.20784313725490197, 0.2549019607843137, 0.2784313725490196);

CreatorKind tableCreatorKind() {
  CreatorKind kind;
  kind.creationName = "table";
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

constexpr TablePageText kTablePages[] = {
    {"name", "Name", "What do you want the name of this table to be?", CreatorPane::textfield},
    {"tableCreation", "Table Creation", "Add rows and columns to your table here", CreatorPane::own},
    {"additionalInformation", "Additional Info",
     "Do you want to have any additional information included with your table?", CreatorPane::textbox},
    {"review", "Review", "How does everything look?", CreatorPane::review},
};

platform::graphics::Image tableIcon(quorin::ZiVUzeri::Case icon) {
  return quorin::ZiVUzeri(icon).icon();
}

std::string blankAsNone(const std::string& text) {
  return quorin::nonBlank(text, "None");
}

/// A button list of `rows` with its bottom icons, kept open while the user works in it.
QuorinAlert& tableChoiceAlert(platform::ui::ViewController* presenter, const std::string& title,
                              const std::string& subtitle, const std::vector<std::string>& rows,
                              QuorinAlertButtonStyle style, std::vector<platform::graphics::Image> icons,
                              std::function<void(std::int64_t)> row,
                              std::function<void(QuorinAlertButton)> button) {
  auto alert = QuorinAlert::choice(title, subtitle);
  alert->setButtonList(rows, std::nullopt);
  alert->setButtonListIsCounting(false);
  alert->setButtonListAutomaticallyTogglesState(false);
  alert->set(quorin_alert::QuorinAlertShape::padded);
  alert->dismissOnButtonPressed = false;
  alert->setButtonList([row = std::move(row)](std::optional<std::int64_t> index) {
    if (index) row(*index);
  });
  alert->setButton(style, {}, std::move(icons), std::move(button));
  return QuorinAlert::present(std::move(alert), presenter);
}

} // namespace

CustomTableCreationVC::CustomTableCreationVC() : CreatorScreen(tableCreatorKind()) {}

void CustomTableCreationVC::receive(TableEffectOrder order) {
  order_ = std::move(order);
  if (order_.previous == nullptr) return;
  tempName = order_.previous->name.value_or("");
  tempDescription = order_.previous->additionalInfo.value_or("");
  tempRows = order_.previous->rows;
}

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
      page.makePane = [this] {
        const Color color = screen_colors::isDark() ? kTableDarkGrey.lightened(20) : kCreationColor;
        auto pane = std::make_unique<vlo::VLOListPane>(color, true);
        pane->delegate = this;
        pane->updateStatusWith("Add row(s)");
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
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
  if (restored_) return;
  restored_ = true;
  fillPanes();
  refreshReview();
}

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
  item.title = "Row " + std::to_string(index + 1);
  item.subtitle = blankAsNone(tempRows[static_cast<std::size_t>(index)].readable());
  item.textColor = dark ? Color::white() : Color::black();
  item.backerColor = dark ? kTableDarkGrey.lightened(30) : Color::white();
  return item;
}

void CustomTableCreationVC::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t index) {
  if (index >= 0 && index < std::ssize(tempRows)) showRowOptions(static_cast<std::size_t>(index));
}

void CustomTableCreationVC::VLOListPaneStatusPressedFor(vlo::VLOListPane&) {
  showNewRowsPrompt();
}

CreatorTableRows CustomTableCreationVC::tableRows() {
  return {*this, tempRows, "tableCreation"};
}

void CustomTableCreationVC::showNewRowsPrompt() {
  showNewTableRowsPrompt(tableRows());
}

void CustomTableCreationVC::addEmptyRows(std::optional<std::int64_t> count) {
  appendEmptyTableRows(tableRows(), count);
}

std::vector<std::string> CustomTableCreationVC::rowOptions(std::size_t row) const {
  const VLRow& shown = tempRows.at(row);
  return {std::to_string(shown.entries.size()) + " column(s)", shown.isHeader ? "Bold Font" : "Regular Font",
          "Duplicate Row"};
}

void CustomTableCreationVC::showRowOptions(std::size_t row) {
  if (row >= tempRows.size()) return;
  platform::foundation::log("look at details for row : " + std::to_string(row));
  auto position = std::make_shared<std::size_t>(row);
  auto options = std::make_shared<QuorinAlert*>(nullptr);
  QuorinAlert& alert = tableChoiceAlert(
      navigationController(), "Row " + std::to_string(row + 1), "What would you like to do?", rowOptions(row),
      QuorinAlertButtonStyle::fourIcon,
      {tableIcon(quorin::ZiVUzeri::cancel), tableIcon(quorin::ZiVUzeri::downArrow),
       tableIcon(quorin::ZiVUzeri::trash), tableIcon(quorin::ZiVUzeri::upArrow)},
      [this, position, options](std::int64_t choice) {
        if (*position >= tempRows.size()) return;
        if (choice == 0) return showRowColumns(*position, *options);
        if (choice == 1) {
          toggleBold(*position);
          return (*options)->setButtonList(rowOptions(*position), std::nullopt);
        }
        if (choice == 2)
          promptCreatorNumber(
              navigationController(), "Duplicate", "How many times would you like to duplicate this row?",
              std::nullopt,
              [this, position](std::optional<std::int64_t> count) { duplicateRow(*position, count); });
      },
      [this, position, options](QuorinAlertButton button) {
        QuorinAlert* alert = *options;
        if (button == QuorinAlertButton::fourIconOne) return alert->dismiss();
        const std::int64_t by = button == QuorinAlertButton::fourIconTwo    ? 1
                                : button == QuorinAlertButton::fourIconFour ? -1
                                                                            : 0;
        if (by != 0) {
          const auto target = static_cast<std::int64_t>(*position) + by;
          if (target < 0 || target >= std::ssize(tempRows)) return;
          moveRow(*position, by);
          *position = static_cast<std::size_t>(target);
          alert->set("Row " + std::to_string(*position + 1), "What would you like to do?");
          return;
        }
        askCreator(navigationController(), "Delete", "Are you sure you want to delete this row?", "No", "Yes",
                   [this, position, alert](QuorinAlertButton answer) {
                     if (answer != QuorinAlertButton::doubleTextRight || *position >= tempRows.size()) return;
                     tempRows.erase(tempRows.begin() + static_cast<std::ptrdiff_t>(*position));
                     rowsChanged();
                     alert->dismiss();
                   });
      });
  *options = &alert;
}

void CustomTableCreationVC::toggleBold(std::size_t row) {
  if (row >= tempRows.size()) return;
  tempRows[row].isHeader = !tempRows[row].isHeader;
}

void CustomTableCreationVC::duplicateRow(std::size_t row, std::optional<std::int64_t> count) {
  if (!count || *count < 1 || row >= tempRows.size()) return;
  const VLRow copy = tempRows[row];
  tempRows.insert(tempRows.begin() + static_cast<std::ptrdiff_t>(row), static_cast<std::size_t>(*count - 1),
                  copy);
  rowsChanged();
}

void CustomTableCreationVC::moveRow(std::size_t row, std::int64_t by) {
  const auto target = static_cast<std::int64_t>(row) + by;
  if (row >= tempRows.size() || target < 0 || target >= std::ssize(tempRows)) return;
  std::swap(tempRows[row], tempRows[static_cast<std::size_t>(target)]);
  rowsChanged();
}

// The columns of a row.

std::vector<std::string> CustomTableCreationVC::columnTexts(std::size_t row) const {
  std::vector<std::string> texts;
  if (row >= tempRows.size()) return texts;
  for (const auto& entry : tempRows[row].entries)
    texts.push_back(entry->size().readablePercentage() + " - " + blankAsNone(entry->value()));
  return texts;
}

VLTableSize CustomTableCreationVC::remainingColumnSize(const std::vector<VLTableSize>& widths) {
  if (widths.empty()) return VLTableSize::VL12;
  double used = 0;
  for (const VLTableSize width : widths)
    used += width.rawValue();
  const double left = 12 - used;
  if (left <= 0) {
    platform::foundation::log("no space left");
    return VLTableSize::VL1;
  }
  return VLTableSize::actions{}.getTableSizeFrom(left).value_or(VLTableSize::VL1);
}

void CustomTableCreationVC::showRowColumns(std::size_t row, QuorinAlert* options) {
  auto texts = columnTexts(row);
  const bool empty = texts.empty();
  if (empty) texts.push_back("Add column");
  auto columns = std::make_shared<QuorinAlert*>(nullptr);
  QuorinAlert& alert = tableChoiceAlert(
      navigationController(), "Row " + std::to_string(row + 1) + " Columns", "What would you like to do?",
      texts, QuorinAlertButtonStyle::doubleIcon,
      {tableIcon(quorin::ZiVUzeri::cancel), tableIcon(quorin::ZiVUzeri::add)},
      [this, row, columns, options](std::int64_t choice) {
        if (row >= tempRows.size()) return;
        if (tempRows[row].entries.empty()) return showNewColumn(row, *columns, options);
        if (choice >= 0 && choice < std::ssize(tempRows[row].entries))
          showColumn(row, static_cast<std::size_t>(choice), *columns, options);
      },
      [this, row, columns, options](QuorinAlertButton button) {
        if (button == QuorinAlertButton::doubleIconLeft) return (*columns)->dismiss();
        if (row < tempRows.size()) showNewColumn(row, *columns, options);
      });
  *columns = &alert;
}

void CustomTableCreationVC::askContent(const std::string& value, std::function<void(std::string)> entered) {
  promptCreator(navigationController(), "Content", "What would you like this column entry to say?", value,
                std::move(entered), QuorinAlertType::textview);
}

void CustomTableCreationVC::askSize(std::function<void(VLTableSize)> chosen) {
  std::vector<std::string> widths;
  for (const VLTableSize width : VLTableSize::allCases())
    widths.push_back(width.readable());
  auto alert = QuorinAlert::choice("Size", "What size would you like this column to be?");
  alert->setButtonList(widths, std::nullopt);
  alert->set(quorin_alert::QuorinAlertShape::padded);
  alert->setButtonList([chosen = std::move(chosen)](std::optional<std::int64_t> index) {
    const auto& all = VLTableSize::allCases();
    if (index && *index >= 0 && *index < std::ssize(all)) chosen(all[static_cast<std::size_t>(*index)]);
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {tableIcon(quorin::ZiVUzeri::cancel)},
                   [](QuorinAlertButton) {});
  QuorinAlert::present(std::move(alert), navigationController());
}

void CustomTableCreationVC::showColumn(std::size_t row, std::size_t column, QuorinAlert* columns,
                                       QuorinAlert* options) {
  auto position = std::make_shared<std::size_t>(column);
  auto self = std::make_shared<QuorinAlert*>(nullptr);
  const auto entryTexts = [this, row, position]() -> std::vector<std::string> {
    if (row >= tempRows.size() || *position >= tempRows[row].entries.size()) return {};
    const VLEntry& entry = *tempRows[row].entries[*position];
    return {"Content - " + blankAsNone(entry.value()), "Size - " + entry.size().readable()};
  };
  // A changed or moved cell makes the row a plain row again.
  const auto changed = [this, row, columns, self, entryTexts] {
    tempRows[row].isHeader = false;
    rowsChanged();
    (*self)->setButtonList(entryTexts(), std::nullopt);
    columns->setButtonList(columnTexts(row), std::nullopt);
  };
  QuorinAlert& alert = tableChoiceAlert(
      navigationController(), "Edit", "Select a size or edit column content", entryTexts(),
      QuorinAlertButtonStyle::fourIcon,
      {tableIcon(quorin::ZiVUzeri::cancel), tableIcon(quorin::ZiVUzeri::leftArrow),
       tableIcon(quorin::ZiVUzeri::trash), tableIcon(quorin::ZiVUzeri::rightArrow)},
      [this, row, position, changed](std::int64_t choice) {
        if (row >= tempRows.size() || *position >= tempRows[row].entries.size()) return;
        auto& entry = tempRows[row].entries[*position];
        if (choice == 0)
          askContent(entry->value(), [this, row, position, changed](std::string text) {
            if (row >= tempRows.size() || *position >= tempRows[row].entries.size()) return;
            auto& cell = tempRows[row].entries[*position];
            cell = std::make_shared<VLEntry>(std::move(text), cell->size());
            changed();
          });
        if (choice == 1)
          askSize([this, row, position, changed](VLTableSize width) {
            if (row >= tempRows.size() || *position >= tempRows[row].entries.size()) return;
            auto& cell = tempRows[row].entries[*position];
            cell = std::make_shared<VLEntry>(cell->value(), width);
            changed();
          });
      },
      [this, row, position, self, columns, options, changed](QuorinAlertButton button) {
        if (button == QuorinAlertButton::fourIconOne) return (*self)->dismiss();
        if (row >= tempRows.size() || *position >= tempRows[row].entries.size()) return;
        auto& entries = tempRows[row].entries;
        const std::int64_t by = button == QuorinAlertButton::fourIconTwo    ? -1
                                : button == QuorinAlertButton::fourIconFour ? 1
                                                                            : 0;
        if (by != 0) {
          const auto target = static_cast<std::int64_t>(*position) + by;
          if (target < 0 || target >= std::ssize(entries)) return;
          std::swap(entries[*position], entries[static_cast<std::size_t>(target)]);
          *position = static_cast<std::size_t>(target);
          return changed();
        }
        askCreator(navigationController(), "Delete", "Are you sure you want to delete this column?", "No",
                   "Yes", [this, row, position, self, columns, options](QuorinAlertButton answer) {
                     if (answer != QuorinAlertButton::doubleTextRight || row >= tempRows.size() ||
                         *position >= tempRows[row].entries.size())
                       return;
                     auto& cells = tempRows[row].entries;
                     cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(*position));
                     rowsChanged();
                     auto texts = columnTexts(row);
                     if (texts.empty()) texts.push_back("Add column");
                     columns->setButtonList(texts, std::nullopt);
                     options->setButtonList(rowOptions(row), std::nullopt);
                     (*self)->dismiss();
                   });
      });
  *self = &alert;
}

void CustomTableCreationVC::showNewColumn(std::size_t row, QuorinAlert* columns, QuorinAlert* options) {
  std::vector<VLTableSize> widths;
  for (const auto& entry : tempRows.at(row).entries)
    widths.push_back(entry->size());
  auto cell = std::make_shared<std::pair<std::string, VLTableSize>>("", remainingColumnSize(widths));
  auto self = std::make_shared<QuorinAlert*>(nullptr);
  const auto cellTexts = [cell]() -> std::vector<std::string> {
    return {"Content - " + blankAsNone(cell->first), "Size - " + cell->second.readable()};
  };
  QuorinAlert& alert = tableChoiceAlert(
      navigationController(), "New", "Select a size and add content to your column", cellTexts(),
      QuorinAlertButtonStyle::doubleIcon,
      {tableIcon(quorin::ZiVUzeri::cancel), tableIcon(quorin::ZiVUzeri::checkmark)},
      [this, cell, self, cellTexts](std::int64_t choice) {
        if (choice == 0)
          askContent(cell->first, [cell, self, cellTexts](std::string text) {
            cell->first = std::move(text);
            (*self)->setButtonList(cellTexts(), std::nullopt);
          });
        if (choice == 1)
          askSize([cell, self, cellTexts](VLTableSize width) {
            cell->second = width;
            (*self)->setButtonList(cellTexts(), std::nullopt);
          });
      },
      [this, row, cell, self, columns, options](QuorinAlertButton button) {
        if (button == QuorinAlertButton::doubleIconRight && row < tempRows.size()) {
          tempRows[row].entries.push_back(std::make_shared<VLEntry>(cell->first, cell->second));
          rowsChanged();
          columns->setButtonList(columnTexts(row), std::nullopt);
          options->setButtonList(rowOptions(row), std::nullopt);
        }
        (*self)->dismiss();
      });
  *self = &alert;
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
  if (page == pageIndex("review")) return validateCreation();
  CreatorScreen::VLOPagesButtonPressed(page, type);
}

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
  platform::store::ManagedObject* nothingStored = nullptr;
  return nothingStored;
}

void CustomTableCreationVC::confirmLeave() {
  view()->endEditing();
  // Back on a table being edited saves it as it now stands.
  if (isEditing()) return validateCreation();
  askCreator(navigationController(), "Exiting", "Are you sure you want to leave custom table creation?", "No",
             "Yes", [self = weak_from_this(), this](QuorinAlertButton button) {
               if (!self.expired() && button == QuorinAlertButton::doubleTextRight)
                 later([this] { leave(); });
             });
}

void CustomTableCreationVC::leave() {
  performSegue(segue::unwindFromCreateTableToCreateFeature);
}

} // namespace velmora
