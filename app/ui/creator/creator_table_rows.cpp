/*
 * Builds the prompts that put new rows into a creator's table. One path asks for a number and
 * appends that many empty rows; the other takes pasted text, parses it into rows and asks whether
 * they replace or follow the present ones. The prompts' button handlers and closing callbacks do
 * not touch the rows themselves: they pass the work to `laterForTable`, and the function that runs
 * there changes the rows and then reloads the table's page. Each prompt shares a small flag
 * between its button handler and its closing callback, and the handler has to set it before the
 * prompt closes.
 */
#include "app/ui/creator/creator_table_rows.h"

#include "alert/quorin_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/number_entry.h"
#include "app/universal/pasted_tables/information_table_text.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view.h"

#include <memory>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin::VLRow;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertType;

platform::graphics::Image tableRowsIcon(quorin::ZiVUzeri::Case icon) {
  return quorin::ZiVUzeri(icon).icon();
}

// Runs `work` on a later turn of the main queue while the table's creator still exists.
void laterForTable(const CreatorTableRows& table, std::function<void(const CreatorTableRows&)> work) {
  // The copied struct still holds references to the creator and its rows, so it may be used only
  // after the weak pointer has been found alive.
  laterWhileAlive(table.creator.weak_from_this(), [table, work = std::move(work)] { work(table); });
}

void showTablePasteHelp(CreatorScreen& creator) {
  auto help = QuorinAlert::message("👋 Help", kInformationTablePasteHelp);
  help->set(quorin_alert::QuorinAlertShape::padded);
  help->setButton(QuorinAlertButtonStyle::singleIcon, {}, {tableRowsIcon(quorin::ZiVUzeri::cancel)},
                  [](QuorinAlertButton) {});
  QuorinAlert::present(std::move(help), creator.navigationController());
}

} // namespace

void showNewTableRowsPrompt(const CreatorTableRows& table) {
  auto alert = QuorinAlert::question("New Rows", "How many rows would you like to add to your table?",
                                     QuorinAlertType::textfield);
  // The prompt hands its number over on every close; "Paste" and the cancel icon mark it unused.
  auto unused = std::make_shared<bool>(false);
  alert->setTextfieldPreviousNum(std::nullopt);
  // The number is checked before `add` reaches the rows: 1 and 1000 pass, 0 and 1001 are refused
  // with a message.
  auto add = refusingNoWholeNumber(
      *alert, {"number of rows", 1, kMostRowsAdded}, [table](std::optional<std::int64_t> count) {
        laterForTable(table, [count](const CreatorTableRows& shown) { appendEmptyTableRows(shown, count); });
      });
  // The flag is tested outside the number check, so leaving by "Paste" or the cancel icon with
  // unusable text in the field raises no refusal.
  alert->setTextfieldNumCompletion([unused, add = std::move(add)](std::optional<std::int64_t> count) {
    if (!*unused) add(count);
  });
  alert->performDismissActions = true;
  // The handler below closes the prompt itself, because it has to set `unused` before the closing
  // callback reads it.
  alert->dismissOnButtonPressed = false;
  // The handler is made before the prompt is presented, so it finds the prompt through this slot,
  // which is filled once `present` returns. It must be read at the press, not when the handler is
  // built.
  auto shown = std::make_shared<QuorinAlert*>(nullptr);
  alert->setButton(QuorinAlertButtonStyle::doubleTextRightIcon, {"Paste", "Add"},
                   {tableRowsIcon(quorin::ZiVUzeri::cancel)},
                   [table, unused, shown](QuorinAlertButton button) {
                     QuorinAlert* prompt = *shown;
                     *unused = button != QuorinAlertButton::doubleTextRightIconRightText;
                     // Only "Add" runs the dismiss actions from here; for the other two buttons
                     // the number is already marked unused.
                     if (!*unused) prompt->dismissActions();
                     prompt->dismiss();
                     if (button == QuorinAlertButton::doubleTextRightIconLeftText)
                       laterForTable(table, showTablePastePrompt);
                   });
  *shown = &QuorinAlert::present(std::move(alert), table.creator.navigationController());
  (*shown)->startEditing();
}

void appendEmptyTableRows(const CreatorTableRows& table, std::optional<std::int64_t> count) {
  if (!count || *count < 1) return;
  // A fresh row, and so a fresh cell, each time: no two rows share a cell.
  for (std::int64_t added = 0; added < *count; ++added)
    table.rows.emplace_back();
  table.creator.reloadListPane(table.pageKey, false);
}

void showTablePastePrompt(const CreatorTableRows& table) {
  auto alert = QuorinAlert::question("Copy/Paste",
                                     "You can paste formatted table data here to quick-create your table.",
                                     QuorinAlertType::textview, std::string());
  // The text goes on with every close but "Cancel" ("Add", a tap outside the prompt).
  auto dropped = std::make_shared<bool>(false);
  alert->setTextview([table, dropped](std::optional<std::string> text) {
    if (*dropped) return;
    log("new : " + text.value_or("nil"));
    // The text is copied into the later work, since the prompt may be gone by the time it runs.
    laterForTable(table, [text](const CreatorTableRows& shown) { offerPastedTableRows(shown, text); });
  });
  alert->performDismissActions = true;
  alert->dismissOnButtonPressed = false;
  auto shown = std::make_shared<QuorinAlert*>(nullptr);
  alert->setButton(QuorinAlertButtonStyle::doubleTextRightIcon, {"Cancel", "Add"},
                   {tableRowsIcon(quorin::ZiVUzeri::questionMark)},
                   [table, dropped, shown](QuorinAlertButton button) {
                     QuorinAlert* paste = *shown;
                     if (button == QuorinAlertButton::doubleTextRightIconLeftText) {
                       // The flag goes up before `dismiss`, otherwise the closing callback would
                       // still offer the dropped text.
                       log("left");
                       *dropped = true;
                       return paste->dismiss();
                     }
                     if (button == QuorinAlertButton::doubleTextRightIconRightText) {
                       log("right");
                       paste->dismissActions();
                       return paste->dismiss();
                     }
                     // The question mark neither closes the prompt nor sets `dropped`, so the text
                     // typed so far can still be added after the help is closed.
                     table.creator.view()->endEditing();
                     showTablePasteHelp(table.creator);
                   });
  *shown = &QuorinAlert::present(std::move(alert), table.creator.navigationController());
  (*shown)->startEditing();
}

void offerPastedTableRows(const CreatorTableRows& table, const std::optional<std::string>& text) {
  if (!text) return;
  std::vector<VLRow> pasted = parseInformationTableText(*text);
  // Text without a readable row ends here, so "Replace" cannot empty the table by way of a failed
  // paste.
  if (pasted.empty()) return;
  askCreator(table.creator.navigationController(), "(" + std::to_string(pasted.size()) + ") New Rows",
             "Would you like to append the new rows or replace the current rows?", "Replace", "Append",
             [table, pasted](QuorinAlertButton button) {
               // The parsed rows travel by value through both callbacks. With three working rows
               // and two pasted ones, "Replace" leaves two rows and "Append" leaves five.
               laterForTable(table, [pasted, button](const CreatorTableRows& shown) {
                 if (button == QuorinAlertButton::doubleTextLeft) {
                   log("left");
                   shown.rows = pasted;
                 }
                 if (button == QuorinAlertButton::doubleTextRight) {
                   log("right");
                   shown.rows.insert(shown.rows.end(), pasted.begin(), pasted.end());
                 }
                 // The reload stands outside both branches, so the page is refreshed after either
                 // answer.
                 shown.creator.reloadListPane(shown.pageKey, true);
               });
             });
}

} // namespace velmora
