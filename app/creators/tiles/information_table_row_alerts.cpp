/*
 * Lets the user edit one table row through a chain of alerts: the row, its columns, and a single
 * column. The alerts share a session that holds a copy of the row; column and bold changes are
 * made there and written back to the creator's tempRows by store, while duplicating, moving and
 * deleting act on tempRows directly. After each write the row list and the open alerts that show
 * the changed values have to be refreshed, because they hold plain texts. Sessions live in the
 * alerts' handlers and only watch the alerts themselves.
 */
#include "app/creators/tiles/information_table_row_alerts.h"

#include "alert/quorin_alert.h"
#include "app/creators/tiles/custom_information_table_vc.h"
#include "app/ui/creator/creator_alerts.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <QPointer>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin::VLEntry;
using quorin::VLRow;
using quorin::VLTableSize;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

// What the alerts of one row share: the row's place and the copy they edit.
struct TableRowSession {
  // Tells whether creator still exists; the raw pointer below must not be followed once this has
  // expired.
  std::weak_ptr<platform::ui::ViewController> owner;
  CustomInformationTableVC* creator = nullptr;
  // The row's place in tempRows. It has to follow the row when that moves, since store writes to
  // this index.
  std::size_t rowIndex = 0;
  VLRow row;
  // A QPointer turns null when its alert is destroyed, so a late handler can test it before use.
  QPointer<QuorinAlert> rowAlert;
  QPointer<QuorinAlert> columnsAlert;

  // The owner is tested first because the second half reads through creator. The index test covers
  // a list that has become shorter in the meantime.
  bool alive() const { return !owner.expired() && rowIndex < creator->tempRows.size(); }
  // Writes the copy back and redraws the list. Passing true also makes a bold row regular:
  // replacing, moving or deleting a column does this, while adding a column or toggling the font
  // passes false and keeps the setting.
  void store(bool withoutHeader) {
    if (withoutHeader) row.isHeader = false;
    if (!alive()) return;
    creator->tempRows[rowIndex] = row;
    creator->reloadRowList();
  }
};

// A column being edited (`column` set) or one not yet added.
struct TableColumnSession {
  std::shared_ptr<TableRowSession> row;
  // Empty until the column belongs to the row, which is how the shared functions tell a new column
  // from an existing one.
  std::optional<std::size_t> column;
  // The cell as shown in the column alert. For a new column this is the only place that holds it
  // until the checkmark is pressed.
  std::shared_ptr<VLEntry> entry;
  QPointer<QuorinAlert> alert;
};

using RowSession = std::shared_ptr<TableRowSession>;
using ColumnSession = std::shared_ptr<TableColumnSession>;

std::string tableRowTitle(std::size_t rowIndex) {
  // Indexes count from 0 and titles from 1, so index 0 reads Row 1.
  return "Row " + std::to_string(rowIndex + 1);
}

QuorinAlert& tableListAlert(CustomInformationTableVC& creator, const std::string& title,
                            const std::string& subtitle, const std::vector<std::string>& rows) {
  auto& alert =
      creator.makeAlert<QuorinAlert>(title, subtitle, QuorinAlertType::buttonList, QuorinAlertShape::square,
                                     QuorinAlertTheme::light, std::nullopt);
  alert.setButtonList(rows, std::nullopt);
  alert.setButtonListIsCounting(false);
  alert.setButtonListAutomaticallyTogglesState(false);
  // These lists stay open after a press, so a column can be moved several times in a row. Each
  // handler must therefore dismiss its alert itself.
  alert.dismissOnButtonPressed = false;
  return alert;
}

// The order is fixed by showInformationTableRowAlert, which acts on the positions 0, 1 and 2.
std::vector<std::string> rowAlertRows(const VLRow& row) {
  return {std::to_string(row.entries.size()) + " column(s)", row.isHeader ? "Bold Font" : "Regular Font",
          "Duplicate Row"};
}

std::vector<std::string> columnsAlertRows(const TableRowSession& session) {
  if (!session.alive()) return {};
  // Read from the creator's stored rows, not from the session's copy, so store has to run before
  // this list is refreshed or it shows the old columns.
  std::vector<std::string> rows = session.creator->columnDescriptions(session.rowIndex);
  if (session.row.entries.empty()) rows.emplace_back("Add column");
  return rows;
}

// Content is position 0 and size position 1, as both column alerts expect.
std::vector<std::string> columnAlertRows(const VLEntry& entry) {
  return {"Content - " + quorin::nonBlank(entry.value(), "None"), "Size - " + entry.size().readable()};
}

// An alert that is closed or was never opened is null here and skipped.
void refreshRowAlerts(const TableRowSession& session) {
  if (session.rowAlert) session.rowAlert->setButtonList(rowAlertRows(session.row), std::nullopt);
  if (session.columnsAlert) session.columnsAlert->setButtonList(columnsAlertRows(session), std::nullopt);
}

// The new cell takes the old one's place in the copy; a column being edited is stored at once.
void replaceEntry(const ColumnSession& column, std::shared_ptr<VLEntry> entry) {
  // A fresh cell is put in instead of changing the old one. Cells are held by shared pointer, so
  // another holder of the old cell keeps its text and size.
  column->entry = std::move(entry);
  if (column->alert) column->alert->setButtonList(columnAlertRows(*column->entry), std::nullopt);
  // A new column stops here: its cell waits in the session and enters the row only with the
  // checkmark.
  if (!column->column || *column->column >= column->row->row.entries.size()) return;
  column->row->row.entries[*column->column] = column->entry;
  column->row->store(true);
  if (column->row->columnsAlert)
    column->row->columnsAlert->setButtonList(columnsAlertRows(*column->row), std::nullopt);
}

void askColumnContent(const ColumnSession& column) {
  log("content");
  promptCreator(
      column->row->creator, "Content", "What would you like this column entry to say?",
      column->entry->value(),
      [column](const std::string& text) {
        log("new : " + text);
        // Only the text changes; the size is taken from the cell as it is when the answer arrives.
        replaceEntry(column, std::make_shared<VLEntry>(text, column->entry->size()));
      },
      QuorinAlertType::textview);
}

void askColumnSize(const ColumnSession& column) {
  log("size");
  std::vector<std::string> sizes;
  for (const VLTableSize size : VLTableSize::allCases())
    sizes.push_back(size.readable());
  auto& picker = column->row->creator->makeAlert<QuorinAlert>(
      "Size", "What size would you like this column to be?", QuorinAlertType::buttonList,
      QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  picker.setButtonList(sizes, std::nullopt);
  picker.set(QuorinAlertShape::padded);
  picker.setButtonList([column, shown = QPointer<QuorinAlert>(&picker)](std::optional<std::int64_t> chosen) {
    const auto& cases = VLTableSize::allCases();
    // Dismissed before the choice is tested, so the picker also closes when nothing valid was
    // chosen.
    if (shown) shown->dismiss();
    if (!chosen || *chosen < 0 || *chosen >= std::ssize(cases)) return;
    replaceEntry(column,
                 std::make_shared<VLEntry>(column->entry->value(), cases[static_cast<std::size_t>(*chosen)]));
  });
  picker.setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()});
  picker.show();
}

void moveColumn(const ColumnSession& column, std::ptrdiff_t by) {
  auto& entries = column->row->row.entries;
  if (!column->column) return;
  // Worked out in signed numbers: moving column 0 to the left gives -1, which the next test
  // catches, where an unsigned index would wrap to a huge value.
  const auto to = static_cast<std::ptrdiff_t>(*column->column) + by;
  if (to < 0 || to >= std::ssize(entries)) return;
  log("moved");
  std::swap(entries[*column->column], entries[static_cast<std::size_t>(to)]);
  // The session follows its column. Moving column 1 of 3 to the right swaps places 1 and 2 and
  // sets this to 2, so a further press to the right stops at the end.
  column->column = static_cast<std::size_t>(to);
  column->row->store(true);
  if (column->row->columnsAlert)
    column->row->columnsAlert->setButtonList(columnsAlertRows(*column->row), std::nullopt);
}

void deleteColumn(const ColumnSession& column) {
  log("trash");
  askCreator(column->row->creator, "Delete", "Are you sure you want to delete this column?", "No", "Yes",
             [column](QuorinAlertButton button) {
               // Yes is the right button. A column that is not yet part of the row has no index
               // and nothing to delete.
               if (button != QuorinAlertButton::doubleTextRight || !column->column) return;
               log("right");
               auto& entries = column->row->row.entries;
               // Tested again because the entries may have changed while the question was open.
               if (*column->column >= entries.size()) return;
               entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*column->column));
               column->row->store(true);
               // Both lists change: the row alert shows the number of columns and the columns
               // alert lists them.
               refreshRowAlerts(*column->row);
               if (column->alert) column->alert->dismiss();
             });
}

void showColumnAlert(const RowSession& row, std::size_t columnIndex) {
  // The list that led here can be older than the row, so its index is checked against the entries.
  if (columnIndex >= row->row.entries.size()) return;
  auto column = std::make_shared<TableColumnSession>(
      TableColumnSession{row, columnIndex, row->row.entries[columnIndex], nullptr});
  auto& alert = tableListAlert(*row->creator, "Edit", "Select a size or edit column content",
                               columnAlertRows(*column->entry));
  column->alert = &alert;
  // An empty optional equals neither 0 nor 1, so a call without a choice does nothing.
  alert.setButtonList([column](std::optional<std::int64_t> chosen) {
    if (chosen == 0) askColumnContent(column);
    if (chosen == 1) askColumnSize(column);
  });
  alert.setButton(QuorinAlertButtonStyle::fourIcon, {},
                  {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::leftArrow).icon(),
                   ZiVUzeri(ZiVUzeri::trash).icon(), ZiVUzeri(ZiVUzeri::rightArrow).icon()},
                  [column](QuorinAlertButton button) {
                    if (button == QuorinAlertButton::fourIconOne && column->alert) column->alert->dismiss();
                    if (button == QuorinAlertButton::fourIconTwo) moveColumn(column, -1);
                    if (button == QuorinAlertButton::fourIconThree) deleteColumn(column);
                    if (button == QuorinAlertButton::fourIconFour) moveColumn(column, 1);
                  });
  alert.show();
}

// Works on a cell that is not in the row yet. Content and size go through the same functions as
// for an existing column, and cancelling simply drops the cell.
void showNewColumnAlert(const RowSession& row, VLTableSize size) {
  auto column = std::make_shared<TableColumnSession>(
      TableColumnSession{row, std::nullopt, std::make_shared<VLEntry>("", size), nullptr});
  auto& alert = tableListAlert(*row->creator, "New", "Select a size and add content to your column",
                               columnAlertRows(*column->entry));
  column->alert = &alert;
  alert.setButtonList([column](std::optional<std::int64_t> chosen) {
    if (chosen == 0) askColumnContent(column);
    if (chosen == 1) askColumnSize(column);
  });
  alert.setButton(QuorinAlertButtonStyle::doubleIcon, {},
                  {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                  [column](QuorinAlertButton button) {
                    if (button == QuorinAlertButton::doubleIconRight) {
                      log("add");
                      column->row->row.entries.push_back(column->entry);
                      // False keeps a bold row bold when a column is added.
                      column->row->store(false);
                      refreshRowAlerts(*column->row);
                    } else {
                      log("cancel");
                    }
                    if (column->alert) column->alert->dismiss();
                  });
  alert.show();
}

void showColumnsAlert(const RowSession& row) {
  log("edit columns");
  auto& alert = tableListAlert(*row->creator, tableRowTitle(row->rowIndex) + " Columns",
                               "What would you like to do?", columnsAlertRows(*row));
  alert.set(QuorinAlertShape::padded);
  row->columnsAlert = &alert;
  alert.setButtonList([row](std::optional<std::int64_t> chosen) {
    if (!chosen || *chosen < 0) return;
    // A row without columns lists only Add column, so whichever entry is pressed starts the first
    // one, at size VL12.
    if (row->row.entries.empty()) return showNewColumnAlert(row, VLTableSize::VL12);
    showColumnAlert(row, static_cast<std::size_t>(*chosen));
  });
  alert.setButton(QuorinAlertButtonStyle::doubleIcon, {},
                  {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::add).icon()},
                  [row](QuorinAlertButton button) {
                    if (button == QuorinAlertButton::doubleIconRight) {
                      log("add");
                      // Later columns get a starting size worked out from the sizes already in the
                      // row.
                      return showNewColumnAlert(row, sizeForNewColumn(row->row.sizes()));
                    }
                    log("cancel");
                    if (row->columnsAlert) row->columnsAlert->dismiss();
                  });
  alert.show();
}

void duplicateRow(const RowSession& row) {
  promptCreatorNumber(row->creator, "Duplicate", "How many times would you like to duplicate this row?",
                      std::nullopt, [row](std::optional<std::int64_t> count) {
                        // No number, zero and negative numbers are ignored, as is an answer that
                        // comes after the screen or the row has gone.
                        if (!count || *count < 1 || !row->alive()) return;
                        auto& rows = row->creator->tempRows;
                        // The copies go in front of the row. Duplicating index 2 three times puts
                        // copies at 2, 3 and 4 and moves the original to 5; the session keeps
                        // index 2 and so goes on with the first of four equal rows.
                        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row->rowIndex),
                                    static_cast<std::size_t>(*count), row->row);
                        row->creator->reloadRowList();
                      });
}

// A positive step moves the row down the table. The first row cannot go up nor the last one down;
// the range test ends both without a change.
void moveRow(const RowSession& row, std::ptrdiff_t by) {
  log(by > 0 ? "move row down" : "move row up");
  if (!row->alive()) return;
  auto& rows = row->creator->tempRows;
  const auto to = static_cast<std::ptrdiff_t>(row->rowIndex) + by;
  if (to < 0 || to >= std::ssize(rows)) return;
  log("moved");
  std::swap(rows[row->rowIndex], rows[static_cast<std::size_t>(to)]);
  // Set before the title is made: the first row moved down gets index 1, and its alert then reads
  // Row 2.
  row->rowIndex = static_cast<std::size_t>(to);
  if (row->rowAlert) row->rowAlert->update(tableRowTitle(row->rowIndex), "What would you like to do?");
  row->creator->reloadRowList();
}

void deleteRow(const RowSession& row) {
  log("delete row");
  askCreator(row->creator, "Delete", "Are you sure you want to delete this row?", "No", "Yes",
             [row](QuorinAlertButton button) {
               // The row is looked up again when the answer comes, because it may no longer be
               // there.
               if (button != QuorinAlertButton::doubleTextRight || !row->alive()) return;
               log("right");
               auto& rows = row->creator->tempRows;
               rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row->rowIndex));
               row->creator->reloadRowList();
               // After the erase the index no longer stands for this row but for the one that
               // followed it, if any, so the alert must not stay open.
               if (row->rowAlert) row->rowAlert->dismiss();
             });
}

} // namespace

void showInformationTableRowAlert(CustomInformationTableVC& creator, std::size_t rowIndex) {
  // An index past the end opens nothing.
  if (rowIndex >= creator.tempRows.size()) return;
  // The creator has to be owned by a shared pointer: otherwise weak_from_this is empty, alive is
  // false and no edit is stored. The row is copied here, so the session starts from the values of
  // this moment.
  auto row = std::make_shared<TableRowSession>(TableRowSession{creator.weak_from_this(), &creator, rowIndex,
                                                               creator.tempRows[rowIndex], nullptr, nullptr});
  auto& alert =
      tableListAlert(creator, tableRowTitle(rowIndex), "What would you like to do?", rowAlertRows(row->row));
  alert.set(QuorinAlertShape::padded);
  row->rowAlert = &alert;
  alert.setButtonList([row](std::optional<std::int64_t> chosen) {
    if (chosen == 0) showColumnsAlert(row);
    if (chosen == 1) {
      log("toggle bold");
      row->row.isHeader = !row->row.isHeader;
      // False is needed here, since true would clear the flag that was just switched on.
      row->store(false);
      refreshRowAlerts(*row);
    }
    if (chosen == 2) duplicateRow(row);
  });
  alert.setButton(QuorinAlertButtonStyle::fourIcon, {},
                  {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::downArrow).icon(),
                   ZiVUzeri(ZiVUzeri::trash).icon(), ZiVUzeri(ZiVUzeri::upArrow).icon()},
                  [row](QuorinAlertButton button) {
                    if (button == QuorinAlertButton::fourIconOne && row->rowAlert) row->rowAlert->dismiss();
                    if (button == QuorinAlertButton::fourIconTwo) moveRow(row, 1);
                    if (button == QuorinAlertButton::fourIconThree) deleteRow(row);
                    if (button == QuorinAlertButton::fourIconFour) moveRow(row, -1);
                  });
  alert.show();
}

} // namespace velmora
