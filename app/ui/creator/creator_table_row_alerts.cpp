/*
 * Runs the chain of alerts for editing one table row: row alert, columns alert, then an alert for
 * one column or a new one. The alerts of a row share a session through their handlers; edits
 * change the session's copy of the row, which is then stored into the table by index, and the list
 * pane reloads. Open alerts are refreshed after the store, because the column texts are read from
 * the table. Moving, duplicating and deleting the row work on the table directly, so the session's
 * index has to follow a move.
 */
#include "app/ui/creator/creator_table_row_alerts.h"

#include "alert/quorin_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_screen.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/vl_entry.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"

#include <QPointer>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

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
using quorin_alert::QuorinAlertType;

// What the alerts of one row share: the table, the row's place and the copy they edit.
struct TableRowSession {
  // Edits reach the creator's rows through this member, while `row` below is a separate copy that
  // changes nothing in the table until store() runs.
  CreatorTableRows table;
  std::weak_ptr<platform::ui::ViewController> owner;
  CreatorTableRowRules rules;
  std::size_t rowIndex = 0;
  VLRow row;
  // Guarded pointers become null once an alert is destroyed. They also keep the session from
  // owning alerts whose handlers own the session.
  QPointer<QuorinAlert> rowAlert;
  QPointer<QuorinAlert> columnsAlert;

  // Handlers can run long after the alert was opened, so the creator and the index are checked
  // again before the table is touched. This proves that the index is in range, not that the same
  // row is still there.
  bool alive() const { return !owner.expired() && rowIndex < table.rows.size(); }
  platform::ui::ViewController* presenter() const { return table.creator.navigationController(); }
  void reload() const { table.creator.reloadListPane(table.pageKey, false); }
  // Overwrites the whole table row with the copy. With `makesRegular` the copy loses its header
  // flag first, even when the session is no longer alive and nothing is written.
  void store(bool makesRegular) {
    if (makesRegular) row.isHeader = false;
    if (!alive()) return;
    table.rows[rowIndex] = row;
    reload();
  }
};

// A column being edited (`column` set) or one not yet added.
struct TableColumnSession {
  std::shared_ptr<TableRowSession> row;
  // Follows the column when it moves; it stays unset for a new column, which is how replaceEntry
  // and moveColumn tell the two apart.
  std::optional<std::size_t> column;
  std::shared_ptr<VLEntry> entry;
  QPointer<QuorinAlert> alert;
};

using RowSession = std::shared_ptr<TableRowSession>;
using ColumnSession = std::shared_ptr<TableColumnSession>;

std::string tableRowTitle(std::size_t rowIndex) {
  return "Row " + std::to_string(rowIndex + 1);
}

platform::graphics::Image tableRowIcon(ZiVUzeri::Case icon) {
  return ZiVUzeri(icon).icon();
}

/// A button list of `rows` with its bottom icons, kept open while the user works in it.
QuorinAlert& tableListAlert(const TableRowSession& session, const std::string& title,
                            const std::string& subtitle, const std::vector<std::string>& rows, bool padded,
                            std::function<void(std::optional<std::int64_t>)> chosen,
                            QuorinAlertButtonStyle style, std::vector<platform::graphics::Image> icons,
                            std::function<void(QuorinAlertButton)> pressed) {
  auto alert = QuorinAlert::choice(title, subtitle);
  alert->setButtonList(rows, std::nullopt);
  alert->setButtonListIsCounting(false);
  alert->setButtonListAutomaticallyTogglesState(false);
  // Button presses leave the alert open, so each handler passed in has to dismiss it where the
  // flow ends.
  alert->dismissOnButtonPressed = false;
  if (padded) alert->set(QuorinAlertShape::padded);
  alert->setButtonList(std::move(chosen));
  alert->setButton(style, {}, std::move(icons), std::move(pressed));
  // Ownership passes to present(), and callers keep the returned reference in a guarded pointer.
  return QuorinAlert::present(std::move(alert), session.presenter());
}

// The order is a contract with the handler in showCreatorTableRowAlert, which acts on positions 0,
// 1 and 2.
std::vector<std::string> rowAlertRows(const VLRow& row) {
  return {std::to_string(row.entries.size()) + " column(s)", row.isHeader ? "Bold Font" : "Regular Font",
          "Duplicate Row"};
}

std::vector<std::string> columnsAlertRows(const TableRowSession& session) {
  if (!session.alive()) return {};
  // The texts come from the stored row but the "Add column" line depends on the copy, so store()
  // has to run before a refresh for the two to agree.
  std::vector<std::string> rows = creatorTableColumnTexts(session.table.rows[session.rowIndex]);
  if (session.row.entries.empty()) rows.emplace_back("Add column");
  return rows;
}

// Position 0 is content and 1 is size, as chooseInColumnAlert expects.
std::vector<std::string> columnAlertRows(const VLEntry& entry) {
  return {"Content - " + quorin::nonBlank(entry.value(), "None"), "Size - " + entry.size().readable()};
}

void refreshRowAlerts(const TableRowSession& session) {
  if (session.rowAlert) session.rowAlert->setButtonList(rowAlertRows(session.row), std::nullopt);
  if (session.columnsAlert) session.columnsAlert->setButtonList(columnsAlertRows(session), std::nullopt);
}

void refreshColumnsAlert(const TableRowSession& session) {
  if (session.columnsAlert) session.columnsAlert->setButtonList(columnsAlertRows(session), std::nullopt);
}

// The new cell takes the old one's place in the copy; a column being edited is stored at once.
void replaceEntry(const ColumnSession& column, std::shared_ptr<VLEntry> entry) {
  // The cell is replaced by a new object instead of being changed in place, so whatever still
  // holds the old one keeps its old text and size.
  column->entry = std::move(entry);
  if (column->alert) column->alert->setButtonList(columnAlertRows(*column->entry), std::nullopt);
  // A new column stops here: its entry lives in the session until the checkmark adds it to the
  // row.
  if (!column->column || *column->column >= column->row->row.entries.size()) return;
  column->row->row.entries[*column->column] = column->entry;
  // Changing a cell's text or size also makes a bold row regular.
  column->row->store(true);
  refreshColumnsAlert(*column->row);
}

void askColumnContent(const ColumnSession& column) {
  log("content");
  promptCreator(
      column->row->presenter(), "Content", "What would you like this column entry to say?",
      column->entry->value(),
      [column](const std::string& text) {
        log("new : " + text);
        // Carries the current size over, since the entry is rebuilt whole; askColumnSize does the
        // same with the text.
        replaceEntry(column, std::make_shared<VLEntry>(text, column->entry->size()));
      },
      QuorinAlertType::textview);
}

void askColumnSize(const ColumnSession& column) {
  log("size");
  std::vector<std::string> sizes;
  for (const VLTableSize size : VLTableSize::allCases())
    sizes.push_back(size.readable());
  auto picker = QuorinAlert::choice("Size", "What size would you like this column to be?");
  picker->setButtonList(sizes, std::nullopt);
  picker->set(QuorinAlertShape::padded);
  picker->setButton(QuorinAlertButtonStyle::singleIcon, {}, {tableRowIcon(ZiVUzeri::cancel)});
  QuorinAlert& shown = QuorinAlert::present(std::move(picker), column->row->presenter());
  // The handler is set after presenting because it needs a pointer to the shown alert to dismiss
  // it.
  shown.setButtonList([column, shown = QPointer<QuorinAlert>(&shown)](std::optional<std::int64_t> chosen) {
    const auto& cases = VLTableSize::allCases();
    if (shown) shown->dismiss();
    // The picker's rows were built from allCases() in order, so the chosen position is also the
    // index of the size.
    if (!chosen || *chosen < 0 || *chosen >= std::ssize(cases)) return;
    replaceEntry(column,
                 std::make_shared<VLEntry>(column->entry->value(), cases[static_cast<std::size_t>(*chosen)]));
  });
}

void moveColumn(const ColumnSession& column, std::ptrdiff_t by) {
  auto& entries = column->row->row.entries;
  if (!column->column) return;
  // Signed arithmetic lets a step left from column 0 give -1, which the next check refuses,
  // instead of wrapping to a huge index.
  const auto to = static_cast<std::ptrdiff_t>(*column->column) + by;
  if (to < 0 || to >= std::ssize(entries)) return;
  log("moved");
  std::swap(entries[*column->column], entries[static_cast<std::size_t>(to)]);
  // The session follows its column, so a second press moves the same one: from column 2, two
  // presses left give 1 and then 0.
  column->column = static_cast<std::size_t>(to);
  column->row->store(true);
  refreshColumnsAlert(*column->row);
}

void deleteColumn(const ColumnSession& column) {
  log("trash");
  askCreator(column->row->presenter(), "Delete", "Are you sure you want to delete this column?", "No", "Yes",
             [column](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight || !column->column) return;
               log("right");
               auto& entries = column->row->row.entries;
               // The row may have changed while the question was open, so the index is tested
               // against the current entries.
               if (*column->column >= entries.size()) return;
               entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*column->column));
               // Whether losing a column also clears the bold flag is set by the caller's rules,
               // unlike edits and moves, which clear it in any case.
               column->row->store(column->row->rules.deletedColumnMakesRegular);
               // Both lists change here: the row alert shows the column count and the columns
               // alert lists the columns.
               refreshRowAlerts(*column->row);
               if (column->alert) column->alert->dismiss();
             });
}

void chooseInColumnAlert(const ColumnSession& column, std::optional<std::int64_t> chosen) {
  // An unset choice equals neither number, so it falls through without action.
  if (chosen == 0) askColumnContent(column);
  if (chosen == 1) askColumnSize(column);
}

void showColumnAlert(const RowSession& row, std::size_t columnIndex) {
  if (columnIndex >= row->row.entries.size()) return;
  auto column = std::make_shared<TableColumnSession>(
      TableColumnSession{row, columnIndex, row->row.entries[columnIndex], nullptr});
  // The alert exists only after this call, so the session is created with a null pointer that is
  // filled in here; the handlers read it later through the shared session.
  column->alert = &tableListAlert(
      *row, "Edit", "Select a size or edit column content", columnAlertRows(*column->entry),
      row->rules.paddedColumnAlerts,
      [column](std::optional<std::int64_t> chosen) { chooseInColumnAlert(column, chosen); },
      QuorinAlertButtonStyle::fourIcon,
      {tableRowIcon(ZiVUzeri::cancel), tableRowIcon(ZiVUzeri::leftArrow), tableRowIcon(ZiVUzeri::trash),
       tableRowIcon(ZiVUzeri::rightArrow)},
      [column](QuorinAlertButton button) {
        if (button == QuorinAlertButton::fourIconOne && column->alert) column->alert->dismiss();
        if (button == QuorinAlertButton::fourIconTwo) moveColumn(column, -1);
        if (button == QuorinAlertButton::fourIconThree) deleteColumn(column);
        if (button == QuorinAlertButton::fourIconFour) moveColumn(column, 1);
      });
}

void showNewColumnAlert(const RowSession& row, VLTableSize size) {
  // The entry starts with empty text and the given size. Both can be edited before it joins the
  // row, and cancelling drops it without touching the table.
  auto column = std::make_shared<TableColumnSession>(
      TableColumnSession{row, std::nullopt, std::make_shared<VLEntry>("", size), nullptr});
  column->alert = &tableListAlert(
      *row, "New", "Select a size and add content to your column", columnAlertRows(*column->entry),
      row->rules.paddedColumnAlerts,
      [column](std::optional<std::int64_t> chosen) { chooseInColumnAlert(column, chosen); },
      QuorinAlertButtonStyle::doubleIcon, {tableRowIcon(ZiVUzeri::cancel), tableRowIcon(ZiVUzeri::checkmark)},
      [column](QuorinAlertButton button) {
        if (button == QuorinAlertButton::doubleIconRight) {
          log("add");
          column->row->row.entries.push_back(column->entry);
          // Adding a column keeps the row's bold or regular state.
          column->row->store(false);
          refreshRowAlerts(*column->row);
        } else {
          log("cancel");
        }
        if (column->alert) column->alert->dismiss();
      });
}

void showColumnsAlert(const RowSession& row) {
  log("edit columns");
  row->columnsAlert = &tableListAlert(
      *row, tableRowTitle(row->rowIndex) + " Columns", "What would you like to do?", columnsAlertRows(*row),
      true,
      [row](std::optional<std::int64_t> chosen) {
        if (!chosen || *chosen < 0) return;
        // With no columns the list holds just the "Add column" line, so a choice there opens a new
        // column at VL12 instead of looking up an entry.
        if (row->row.entries.empty()) return showNewColumnAlert(row, VLTableSize::VL12);
        showColumnAlert(row, static_cast<std::size_t>(*chosen));
      },
      QuorinAlertButtonStyle::doubleIcon, {tableRowIcon(ZiVUzeri::cancel), tableRowIcon(ZiVUzeri::add)},
      [row](QuorinAlertButton button) {
        if (button == QuorinAlertButton::doubleIconRight) {
          log("add");
          return showNewColumnAlert(row, sizeForNewColumn(row->row.sizes()));
        }
        log("cancel");
        if (row->columnsAlert) row->columnsAlert->dismiss();
      });
}

void duplicateRow(const RowSession& row) {
  promptCreatorNumber(row->presenter(), "Duplicate", "How many times would you like to duplicate this row?",
                      std::nullopt, {"number of copies", 1, kMostRowsAdded},
                      [row](std::optional<std::int64_t> count) {
                        // The session is checked when the answer arrives, not when the question is
                        // asked.
                        if (!count || !row->alive()) return;
                        const auto copies = static_cast<std::size_t>(*count);
                        duplicateCreatorTableRow(row->table, row->rowIndex,
                                                 row->rules.duplicateCountsCopies ? copies : copies - 1);
                      });
}

void moveRow(const RowSession& row, std::ptrdiff_t by) {
  log(by > 0 ? "move row down" : "move row up");
  // The move is refused at either end of the table, and then the index and title must stay as they
  // are.
  if (!row->alive() || !moveCreatorTableRow(row->table, row->rowIndex, by)) return;
  log("moved");
  // Later edits are stored by this index, so it has to follow the row; otherwise they would
  // overwrite the neighbour it changed places with.
  row->rowIndex = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(row->rowIndex) + by);
  if (!row->rowAlert) return;
  if (row->rules.movedRowTitleFades)
    row->rowAlert->update(tableRowTitle(row->rowIndex), "What would you like to do?");
  else
    row->rowAlert->set(tableRowTitle(row->rowIndex), "What would you like to do?");
}

void deleteRow(const RowSession& row) {
  log("delete row");
  askCreator(row->presenter(), "Delete", "Are you sure you want to delete this row?", "No", "Yes",
             [row](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight || !row->alive()) return;
               log("right");
               auto& rows = row->table.rows;
               rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row->rowIndex));
               row->reload();
               // After the erase the index names the row that followed, or none, so the row alert
               // closes.
               if (row->rowAlert) row->rowAlert->dismiss();
             });
}

} // namespace

void showCreatorTableRowAlert(const CreatorTableRows& table, std::size_t rowIndex,
                              const CreatorTableRowRules& rules) {
  if (rowIndex >= table.rows.size()) return;
  // The weak pointer stays empty if no shared pointer owns the creator; alive() is then false and
  // edits are not stored.
  auto row = std::make_shared<TableRowSession>(TableRowSession{
      table, table.creator.weak_from_this(), rules, rowIndex, table.rows[rowIndex], nullptr, nullptr});
  row->rowAlert = &tableListAlert(
      *row, tableRowTitle(rowIndex), "What would you like to do?", rowAlertRows(row->row), true,
      [row](std::optional<std::int64_t> chosen) {
        if (chosen == 0) showColumnsAlert(row);
        if (chosen == 1) {
          log("toggle bold");
          row->row.isHeader = !row->row.isHeader;
          // Passing true would clear the header flag that was just toggled.
          row->store(false);
          refreshRowAlerts(*row);
        }
        if (chosen == 2) duplicateRow(row);
      },
      QuorinAlertButtonStyle::fourIcon,
      {tableRowIcon(ZiVUzeri::cancel), tableRowIcon(ZiVUzeri::downArrow), tableRowIcon(ZiVUzeri::trash),
       tableRowIcon(ZiVUzeri::upArrow)},
      [row](QuorinAlertButton button) {
        if (button == QuorinAlertButton::fourIconOne && row->rowAlert) row->rowAlert->dismiss();
        // Down means a higher index, so the down arrow passes 1 and the up arrow -1.
        if (button == QuorinAlertButton::fourIconTwo) moveRow(row, 1);
        if (button == QuorinAlertButton::fourIconThree) deleteRow(row);
        if (button == QuorinAlertButton::fourIconFour) moveRow(row, -1);
      });
}

std::vector<std::string> creatorTableColumnTexts(const VLRow& row) {
  std::vector<std::string> texts;
  for (const auto& entry : row.entries)
    texts.push_back(entry->size().readablePercentage() + " - " + quorin::nonBlank(entry->value(), "None"));
  return texts;
}

VLTableSize sizeForNewColumn(const std::vector<VLTableSize>& sizes) {
  // Starts from 12 and subtracts each size's raw value: sizes of 6 and 4 leave 2, and an empty
  // list leaves the full 12.
  const double left = std::accumulate(sizes.begin(), sizes.end(), 12.0,
                                      [](double sum, VLTableSize size) { return sum - size.rawValue(); });
  // A full or overfull row still gets a column, at the smallest fallback used here, VL1; the same
  // value serves when no size matches what is left.
  if (left <= 0) {
    log("no space left");
    return VLTableSize::VL1;
  }
  return VLTableSize::actions{}.getTableSizeFrom(left).value_or(VLTableSize::VL1);
}

void duplicateCreatorTableRow(const CreatorTableRows& table, std::size_t row, std::size_t copies) {
  if (row >= table.rows.size()) return;
  // Copied out first, because inserting several copies must not take a reference to an element of
  // the container being changed.
  const VLRow copy = table.rows[row];
  // Copies go in before the original: rows A, B with row 1 and two copies become A, B, B, B. The
  // index then names a copy with the same content, so an open session stays usable.
  table.rows.insert(table.rows.begin() + static_cast<std::ptrdiff_t>(row), copies, copy);
  table.creator.reloadListPane(table.pageKey, false);
}

bool moveCreatorTableRow(const CreatorTableRows& table, std::size_t row, std::ptrdiff_t by) {
  const auto to = static_cast<std::ptrdiff_t>(row) + by;
  // Returns false without reloading when either place is outside the table: in a table of 3, row 2
  // moved by 1 would land on 3.
  if (row >= table.rows.size() || to < 0 || to >= std::ssize(table.rows)) return false;
  // Exchanges two rows, so a step larger than one would not shift the rows in between.
  std::swap(table.rows[row], table.rows[static_cast<std::size_t>(to)]);
  table.creator.reloadListPane(table.pageKey, false);
  return true;
}

} // namespace velmora
