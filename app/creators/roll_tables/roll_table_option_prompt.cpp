/*
 * Edits one option of the roll-table draft on a working copy. showOptionPrompt fills an OptionWork
 * and shows three rows; pressing one opens a prompt for the range or the result, or a second
 * editor for the nested table. Whatever comes back is written into the shared work, and the rows
 * are drawn again from it. The check icon leads to accept, which validates once more, writes the
 * work into the draft's list, sorts it and redraws the editor, while the cancel icon drops the
 * work. Handlers hold the editor and the alerts weakly, since either can go while another prompt
 * is open.
 */
#include "app/creators/roll_tables/roll_table_option_prompt.h"

#include "app/creators/roll_tables/roll_table_prompts.h"
#include "app/creators/roll_tables/vl_search_create_roll_table_alert.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/roll_tables/inline_markers.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertType;
namespace prompts = roll_table_prompts;
using Editor = QPointer<VLSearchCreateRollTableAlert>;

const std::string kInvalidRange =
    "This range is not valid.\r\n\r\n Ranges cannot overlap other options and the upper "
    "bound (right number) needs to be equal to or greater than the lower bound (left "
    "number)";

/// The working values of one prompt, shared by its handlers.
struct OptionWork {
  // Both ends are inclusive rolls counted from 1; a single roll has lower equal to upper.
  std::int64_t lower = 1;
  std::int64_t upper = 1;
  std::string result;
  std::shared_ptr<VLCustomRollTable> table;
  /// The option's place in the editor's list; none for a new option.
  std::optional<std::size_t> index;
  /// The option's first and last roll when the prompt opened.
  std::optional<RollTableDraft::RangePair> replaced;
};

using Work = std::shared_ptr<OptionWork>;

// The order of these three texts is a contract: the row handler in showOptionPrompt maps row 0 to
// the range, 1 to the result and 2 to the nested table. With lower 3 and upper 5 the first row
// reads "On roll : 3 - 5", with 4 and 4 just "On roll : 4".
std::vector<std::string> optionPromptRowsOf(const OptionWork& work) {
  std::string range = "On roll : " + std::to_string(work.lower);
  if (work.upper != work.lower) range += " - " + std::to_string(work.upper);
  // Whitespace alone counts as blank for this label, but the stored result keeps the text as
  // typed.
  const bool blank = platform::foundation::trimmingWhitespaceAndNewlines(work.result).empty();
  const std::string table = work.table ? "✅ Table (" + work.table->name + ")" : "❌ No table";
  return {range, "Result : " + (blank ? std::string("None") : work.result), table};
}

// Until accept runs, an edited option still sits in the draft under its old range, so that range
// goes along with the check; a new option has no such entry.
bool isValid(const VLSearchCreateRollTableAlert& editor, const OptionWork& work, std::int64_t lower,
             std::int64_t upper) {
  if (work.replaced) return editor.draft.isValidRange(lower, upper, *work.replaced);
  return editor.draft.isValidRange(lower, upper);
}

// Index i holds the text of roll i + 1, which is why editRange adds or subtracts 1 when it
// converts. A highest roll below 1 gives an empty list.
std::vector<std::string> rollTexts(std::int64_t highest) {
  std::vector<std::string> texts;
  for (std::int64_t roll = 1; roll <= highest; ++roll)
    texts.push_back(std::to_string(roll));
  return texts;
}

// Shows three picker columns, lower, "to" and upper, and takes their row indexes back as the new
// range. The editor must be alive on entry, which the row handler checks before calling.
void editRange(const Editor& editor, const Work& work, const QPointer<QuorinAlert>& shown) {
  log("update range");
  auto picker = std::make_unique<QuorinAlert>(
      "Range", "What range of dice results does this occur?",
      QuorinAlert::IntArrayCompletion([editor, work, shown](const std::vector<std::int64_t>& rows) {
        // One index per column is expected; the middle one belongs to the fixed "to" and is
        // ignored.
        if (rows.size() != 3) {
          log("bad result data");
          return;
        }
        if (!editor) return;
        // Rows count from 0 and rolls from 1: {2, 0, 4} means rolls 3 to 5.
        const std::int64_t lower = rows[0] + 1;
        const std::int64_t upper = rows[2] + 1;
        // Checked before anything is stored, so a rejected range leaves the work with its previous
        // one.
        if (!isValid(*editor, *work, lower, upper)) {
          prompts::showMessage(editor->parent.lock().get(), "Invalid Range", kInvalidRange);
          return;
        }
        work->lower = lower;
        work->upper = upper;
        if (shown) shown->setButtonList(optionPromptRowsOf(*work), std::nullopt);
      }),
      QuorinAlertType::picker, quorin_alert::QuorinAlertShape::square, quorin_alert::QuorinAlertTheme::light,
      std::nullopt);
  const std::vector<std::string> rolls = rollTexts(editor->draft.highestRoll());
  picker->setPicker(std::vector<std::vector<std::string>>{rolls, {"to"}, rolls}, std::nullopt);
  // Selects the current range in the columns filled just above: lower 3 and upper 5 become rows 2
  // and 4, with row 0 for "to".
  picker->setPicker(std::vector<std::int64_t>{work->lower - 1, 0, work->upper - 1});
  prompts::closeIconOnly(*picker);
  picker->performDismissActions = true;
  QuorinAlert::present(std::move(picker), editor->parent.lock().get());
}

/// The dice picker; the dice chosen go in as a word of their own.
void askForDice(const Editor& editor, const QPointer<QuorinAlert>& resultPrompt) {
  auto picker =
      QuorinDicePickerAlert::make(nullptr, [resultPrompt](const std::shared_ptr<quorin::VLDice>& dice) {
        if (!resultPrompt || !dice) return;
        // The text is read when the dice arrive, not when the picker opens, so the insertion
        // builds on what the prompt holds at that moment. A missing text counts as empty.
        resultPrompt->setTextview(appendingInlineDice(resultPrompt->getStringResult().value_or(""), *dice));
      });
  quorin_alert::QuorinAlert::present(std::move(picker), editor->parent.lock().get());
}

/// Every monster, then every piece of equipment, for the object picker.
UVLObjectList nameableObjects() {
  UVLObjectList objects;
  for (const auto& monster : allMonsters())
    objects.push_back(monster->asObject());
  for (const UVLEquipment& equipment : allEquipment(true, true, true, true))
    objects.push_back(UVLObject::make(equipment));
  return objects;
}

/// The content picker; the chosen object's name goes in between object markers.
void askForObject(const Editor& editor, const QPointer<QuorinAlert>& resultPrompt) {
  auto picker = VLSearchUVLObjectAlert::make(
      editor->parent, nullptr, nameableObjects(),
      [resultPrompt](const UVLObjectPtr& object) {
        // Logged ahead of the null check, hence the fallback text for a missing object.
        log("obj : " + (object ? object->name() : std::string("ERR")));
        if (!resultPrompt || !object) return;
        resultPrompt->setTextview(
            appendingInlineObject(resultPrompt->getStringResult().value_or(""), object->name()));
      },
      true);
  quorin::VLSearchAlert::present(std::move(picker), editor->parent.lock().get());
}

// Opens a text prompt holding the current result. A new option gets just a close icon, while an
// option already in the list also gets buttons that insert dice or object names into the text.
void editResult(const Editor& editor, const Work& work, const QPointer<QuorinAlert>& shown) {
  log("update result");
  auto content = std::make_unique<QuorinAlert>(
      "Content", "What would you like the result of this roll range to be?", work->result,
      QuorinAlert::StringCompletion([work, shown](const std::string& text) {
        log("new : " + text);
        work->result = text;
        if (shown) shown->setButtonList(optionPromptRowsOf(*work), std::nullopt);
      }),
      QuorinAlertType::textview, quorin_alert::QuorinAlertShape::square,
      quorin_alert::QuorinAlertTheme::light, std::nullopt);
  content->performDismissActions = true;
  if (!work->index) {
    prompts::closeIconOnly(*content);
  } else {
    // Taken before the alert is moved into present. The handler is stored in the alert itself, so
    // it refers back to it weakly.
    QPointer<QuorinAlert> self(content.get());
    // The dice and object pickers write into this prompt, so it has to stay open when their
    // buttons are pressed; the handler closes it itself.
    content->dismissOnButtonPressed = false;
    content->setButton(QuorinAlertButtonStyle::doubleTextRightIcon, {"🎲 Dice", "🐉 Object"},
                       {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
                       [editor, self](QuorinAlertButton button) {
                         if (!self) return;
                         self->endEditing();
                         if (button == QuorinAlertButton::doubleTextRightIconLeftText)
                           return askForDice(editor, self);
                         if (button == QuorinAlertButton::doubleTextRightIconRightText)
                           return askForObject(editor, self);
                         // What remains is the cancel icon. With closing on a press switched off,
                         // it runs the dismiss actions and the dismissal by hand.
                         if (editor) editor->refreshRows();
                         self->dismissActions();
                         self->dismiss();
                       });
  }
  // The pointer is empty after the move, so editing starts through the reference that present
  // returns.
  QuorinAlert::present(std::move(content), editor->parent.lock().get()).startEditing();
}

// Opens the same kind of editor one level down, on the working copy of the nested table, or on no
// table when there is none yet. Tables can therefore be nested further from there.
void editNestedTable(const Editor& editor, const Work& work, const QPointer<QuorinAlert>& shown) {
  auto nested =
      VLSearchCreateRollTableAlert::make(editor->parent.lock().get(), work->table.get(),
                                         [work, shown](std::shared_ptr<VLCustomRollTable> table) {
                                           // The nested editor's confirm handler passes null when
                                           // that editor is already gone; the current table is
                                           // then kept.
                                           if (!table) return;
                                           work->table = std::move(table);
                                           if (shown)
                                             shown->setButtonList(optionPromptRowsOf(*work), std::nullopt);
                                         });
  quorin::VLSearchAlert::present(std::move(nested), editor->parent.lock().get());
}

void accept(const Editor& editor, const Work& work, const QPointer<QuorinAlert>& shown) {
  if (!editor) return;
  // Checked again because a new option can be accepted without its range ever being picked, and
  // because the draft may have changed since it was. On failure nothing is written and the prompt
  // stays open.
  if (!isValid(*editor, *work, work->lower, work->upper)) {
    log("not valid");
    return;
  }
  log("add new options");
  auto& options = editor->draft.tempOptions;
  // The index dates from when the prompt opened, so it is compared with the present size; without
  // a usable index the option is appended.
  if (work->index && *work->index < options.size()) {
    // The editor works on copies, so this changes nothing the caller holds until it confirms.
    VLCustomRollTableOption& option = *options[*work->index];
    option.lower = work->lower;
    option.upper = work->upper;
    option.result = work->result;
    option.table = work->table;
  } else {
    options.push_back(
        std::make_shared<VLCustomRollTableOption>(work->lower, work->upper, work->result, work->table));
  }
  // Sorting comes before the redraw because the editor's row numbers stand for positions in this
  // list. It can also move the option, which leaves work->index out of date.
  editor->draft.sortOptions();
  if (shown) shown->dismiss();
  editor->refreshRows();
}

} // namespace

// An index that is negative or past the end is treated like none, so the prompt then opens as
// "Custom" on firstRoll.
void showOptionPrompt(VLSearchCreateRollTableAlert& editor, std::optional<std::int64_t> index,
                      std::int64_t firstRoll) {
  auto work = std::make_shared<OptionWork>();
  work->lower = firstRoll;
  work->upper = firstRoll;
  const auto& options = editor.draft.tempOptions;
  if (index && *index >= 0 && static_cast<std::size_t>(*index) < options.size()) {
    // The nested table is copied deeply so that cancelling leaves the draft's own table untouched.
    // The range is stored twice: once to be edited, once as the fixed `replaced` pair for isValid.
    const VLCustomRollTableOption& option = *options[static_cast<std::size_t>(*index)];
    *work = {option.lower,
             option.end(),
             option.result,
             option.table ? option.table->deepCopy() : nullptr,
             static_cast<std::size_t>(*index),
             RollTableDraft::RangePair{option.lower, option.end()}};
  }
  auto alert = QuorinAlert::choice(work->index ? "Edit" : "Custom",
                                   "Use the buttons above to modify when you would get this option and the "
                                   "results of this roll");
  // Weak pointers are made while `alert` still owns the prompt; it is empty after present takes
  // it.
  const QPointer<QuorinAlert> shown(alert.get());
  const Editor weakEditor(&editor);
  alert->setButtonList(optionPromptRowsOf(*work), std::nullopt);
  // The prompt has to survive row presses so that several parts can be edited in turn; accept and
  // the cancel icon close it explicitly.
  alert->dismissOnButtonPressed = false;
  alert->setButtonList(QuorinAlert::NumCompletion([weakEditor, work, shown](std::optional<std::int64_t> row) {
    if (!row || !weakEditor) return;
    if (*row == 0) editRange(weakEditor, work, shown);
    if (*row == 1) editResult(weakEditor, work, shown);
    if (*row == 2) editNestedTable(weakEditor, work, shown);
  }));
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon(),
                    quorin::ZiVUzeri(quorin::ZiVUzeri::checkmark).icon()},
                   [weakEditor, work, shown](QuorinAlertButton button) {
                     // Only the right icon writes to the draft. The left one closes the prompt,
                     // and the work goes when the last handler holding it does.
                     if (button == QuorinAlertButton::doubleIconRight) return accept(weakEditor, work, shown);
                     if (shown) shown->dismiss();
                   });
  QuorinAlert::present(std::move(alert), editor.parent.lock().get());
}

} // namespace velmora
