/*
 * Runs the roll-table editor: a list whose rows are redrawn from `draft`, the one state that its
 * prompts change. A row press goes through rowPressed to the header, the add menu or one option;
 * the prompts opened there change the draft and then call refreshRows, without which the list
 * would keep its old texts. The option buttons lead to resetting, viewing and rolling. Confirming
 * hands a table built from the draft to the completion once all rolls are covered. Handlers
 * outlive the calls that set them, so they hold the editor weakly and test it.
 */
#include "app/creators/roll_tables/vl_search_create_roll_table_alert.h"

#include "app/creators/roll_tables/roll_table_option_prompt.h"
#include "app/creators/roll_tables/roll_table_prompts.h"
#include "app/ui/later.h"
#include "app/ui/nvl_table_alert.h"
#include "app/universal/roll_tables/roll_table_paste.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/view_controller.h"

#include <QPointer>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertType;
namespace prompts = roll_table_prompts;
using Editor = QPointer<VLSearchCreateRollTableAlert>;

const Color kGreen{0.3176470588235294, 0.5803921568627451, 0.15294117647058825};
// Upper end of the die picker; editDice also caps its preselected row with it.
constexpr std::int64_t kLargestDie = 1000;
// Fixed row layout: the header, then the add row, then the options. refreshRows has to build its
// lists in this order, since rowPressed translates presses by these numbers.
constexpr std::int64_t kHeaderRow = 0;
constexpr std::int64_t kAddRow = 1;
constexpr std::int64_t kFirstOptionRow = 2;

// The separator goes in once some text exists, so {"2", "5"} with ", " gives "2, 5" and a single
// part stays bare.
std::string rollTableJoined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : separator) + part;
  return text;
}

// A run of one roll is written as a single number: 7 and 7 give "7", 2 and 4 give "2-4".
std::string runText(std::int64_t start, std::int64_t end) {
  return start == end ? std::to_string(start) : std::to_string(start) + "-" + std::to_string(end);
}

// Index i holds the die with i + 1 sides, the offset that editDice applies in both directions.
std::vector<std::string> dieTexts() {
  std::vector<std::string> texts;
  for (std::int64_t sides = 1; sides <= kLargestDie; ++sides)
    texts.push_back("d" + std::to_string(sides));
  return texts;
}

} // namespace

// Returns the row's value and subtitle. Rolls 3 to 5 with the result "Rain" and a nested d4 table
// named "Weather" give "3 - 5" and "Rain (Roll on d4 Weather table)".
std::pair<std::string, std::string> optionRowTexts(const VLCustomRollTableOption& option) {
  // A missing upper bound and one equal to the lower bound both mean a single roll.
  const bool single = !option.upper || *option.upper == option.lower;
  std::string value = single ? std::to_string(option.lower)
                             : std::to_string(option.lower) + " - " + std::to_string(*option.upper);
  std::string nested;
  if (option.table)
    nested = "Roll on d" + std::to_string(option.table->type) + " " + option.table->name + " table";
  // Without a result the nested text stands alone, with no brackets; it is empty too when there is
  // no table.
  if (option.result.empty()) return {std::move(value), nested};
  return {std::move(value), nested.empty() ? option.result : option.result + " (" + nested + ")"};
}

// Builds the editor fully but does not show it; the caller presents it. `previous` may be null, as
// it is for a nested table that does not exist yet.
std::unique_ptr<VLSearchCreateRollTableAlert>
VLSearchCreateRollTableAlert::make(platform::ui::ViewController* parent, const VLCustomRollTable* previous,
                                   TableCompletion completion) {
  auto editor = std::make_unique<VLSearchCreateRollTableAlert>(
      std::vector<std::string>{}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  // The draft has to be in place before refreshRows at the end, which reads the die, the header
  // and the options from it.
  editor->draft = RollTableDraft(previous);
  if (parent) editor->parent = parent->weak_from_this();
  // Stored before the confirm handler is made, because that handler copies the member; copied
  // earlier, it would be empty.
  editor->tableCompletion_ = std::move(completion);
  editor->setBaseColor(kGreen);
  editor->canChangeState = false;
  // These handlers are kept by the editor itself, so they refer to it weakly.
  const Editor self(editor.get());
  editor->setIndexCompletion(
      [self](std::int64_t row) { later(self, [row](auto& e) { e.rowPressed(row); }); });
  editor->setOption({"Reset", "View"}, [self](std::int64_t index) {
    later(self, [index](auto& e) { e.optionButtonPressed(index); });
  });
  // The work is queued on the main queue, and the editor may be gone when its turn comes. The
  // handler therefore carries its own copy of the completion and can still answer the caller with
  // null.
  editor->setConfirmCompletion([self, completion = editor->tableCompletion_] {
    platform::services::MainQueue::main().async([self, completion] {
      if (self)
        self->confirmTable();
      else if (completion)
        completion(nullptr);
    });
  });
  editor->set("Roll Table");
  editor->setCanSelectMultiple(true);
  editor->refreshRows();
  return editor;
}

// The number in the subtitle is the die's side count, not the number of option rows: a d6 with two
// options still says 6.
std::pair<std::string, std::string> VLSearchCreateRollTableAlert::headerTexts() const {
  const std::string sides = std::to_string(draft.sides());
  return {draft.tempDiceType->readable() + " - " + draft.tempTableHeader,
          "Table Header - " + sides + " total option(s)"};
}

// Rebuilds the whole list rather than one row. The row texts are copies, so a change to the draft
// shows up only after this has run.
void VLSearchCreateRollTableAlert::refreshRows() {
  const auto [headerValue, headerSubtitle] = headerTexts();
  std::vector<std::string> values{headerValue, "Add option(s)"};
  std::vector<std::string> subtitleTexts{headerSubtitle, "Press here to add new roll scenarios"};
  for (const auto& option : draft.tempOptions) {
    auto [value, subtitle] = optionRowTexts(*option);
    values.push_back(std::move(value));
    subtitleTexts.push_back(std::move(subtitle));
  }
  // Taken before `values` is moved in the call below, where its size could no longer be relied on.
  // The other lists need the same length, one item per row.
  const std::size_t count = values.size();
  updateSearchContentWith(std::move(values), States(count, true), std::vector<std::string>(count, "📚"),
                          std::vector<Color>(count, kGreen), std::move(subtitleTexts), std::nullopt);
}

// Row 5 is option 3, as two fixed rows come first. A number beyond the list is turned away by
// editOption.
void VLSearchCreateRollTableAlert::rowPressed(std::int64_t index) {
  if (index == kHeaderRow) return editHeader();
  if (index == kAddRow) return addOption();
  editOption(index - kFirstOptionRow);
}

void VLSearchCreateRollTableAlert::editHeader() {
  auto choice = QuorinAlert::message("Table Header", "What would you like to edit?");
  const Editor self(this);
  choice->setButton(QuorinAlertButtonStyle::doubleText, {"Dice", "Title"}, {},
                    [self](QuorinAlertButton button) {
                      if (!self) return;
                      if (button == QuorinAlertButton::doubleTextLeft) self->editDice();
                      if (button == QuorinAlertButton::doubleTextRight) self->editTitle();
                    });
  QuorinAlert::present(std::move(choice), parentController());
}

// Shows a fixed "1" beside a column of dice and writes the chosen die into the draft.
void VLSearchCreateRollTableAlert::editDice() {
  const Editor self(this);
  auto picker = std::make_unique<QuorinAlert>(
      "Dice", "What would you like the dice associated with your table to be?",
      QuorinAlert::IntArrayCompletion([self](const std::vector<std::int64_t>& rows) {
        // One index per column is expected; the first column has a single row and carries no
        // information.
        if (rows.size() != 2) {
          log("bad result data");
          return;
        }
        if (!self) return;
        // Row 5 stands for d6. The options are not touched here, so a smaller die can leave some
        // of them beyond its sides.
        self->draft.setSides(rows[1] + 1);
        self->refreshRows();
      }),
      QuorinAlertType::picker, quorin_alert::QuorinAlertShape::square, quorin_alert::QuorinAlertTheme::light,
      std::nullopt);
  picker->setPicker(std::vector<std::vector<std::string>>{{"1"}, dieTexts()}, std::vector<double>{0.4, 0.6});
  // A d20 selects row 19. The cap keeps a die of more than 1000 sides on the last row, 999,
  // instead of past the end.
  picker->setPicker(std::vector<std::int64_t>{0, std::min(draft.sides(), kLargestDie) - 1});
  prompts::closeIconOnly(*picker);
  picker->performDismissActions = true;
  QuorinAlert::present(std::move(picker), parentController());
}

void VLSearchCreateRollTableAlert::editTitle() {
  log("right");
  const Editor self(this);
  auto field = std::make_unique<QuorinAlert>(
      "Title", "What would you like the title of your roll results column to be?", draft.tempTableHeader,
      QuorinAlert::StringCompletion([self](const std::string& text) {
        log("new : " + text);
        if (!self) return;
        // Stored as typed, an empty text included; it heads the result column in previewRows as
        // well.
        self->draft.tempTableHeader = text;
        self->refreshRows();
      }),
      QuorinAlertType::textfield, quorin_alert::QuorinAlertShape::square,
      quorin_alert::QuorinAlertTheme::light, std::nullopt);
  prompts::closeIconOnly(*field);
  field->performDismissActions = true;
  QuorinAlert::present(std::move(field), parentController()).startEditing();
}

// Offers the ways to add options as long as some roll is uncovered. Pasting sits in the same menu,
// so a fully covered table has to lose or change an option before text can be pasted.
void VLSearchCreateRollTableAlert::addOption() {
  const auto first = draft.firstUncoveredRoll();
  if (!first) {
    prompts::showMessage(parentController(), "Done!",
                         "It looks like you have all the options covered for this table. Please modify your "
                         "current options if you want to make changes.");
    return;
  }
  auto kinds = QuorinAlert::choice("New Option", "What kind of option would you like to add?");
  const Editor self(this);
  // Copied for the handler, so "Custom" starts at the roll that was free when the menu opened. The
  // two fill choices ask the draft again.
  const std::int64_t firstRoll = *first;
  kinds->setButtonList(std::vector<std::string>{"Custom", "Fill - Many", "Fill - Few"}, std::nullopt);
  // The numbers follow the order of the three texts set just above.
  kinds->setButtonList(QuorinAlert::NumCompletion([self, firstRoll](std::optional<std::int64_t> row) {
    if (!row || !self) return;
    if (*row == 0) self->addCustomOption(firstRoll);
    if (*row == 1) self->fillMany();
    if (*row == 2) self->fillFew();
  }));
  kinds->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Paste"},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, [self](QuorinAlertButton button) {
                     // The icon also ends up here and passes through without effect.
                     if (button == QuorinAlertButton::singleTextRightIconText && self)
                       self->showPastePrompt();
                   });
  QuorinAlert::present(std::move(kinds), parentController());
}

void VLSearchCreateRollTableAlert::addCustomOption(std::int64_t firstRoll) {
  showOptionPrompt(*this, std::nullopt, firstRoll);
}

void VLSearchCreateRollTableAlert::editOption(std::int64_t index) {
  // Also catches a press on a row whose option has since left the list. Comparing with the signed
  // size keeps a negative index from turning into a huge one.
  if (index < 0 || index >= std::ssize(draft.tempOptions)) return;
  showOptionPrompt(*this, index, draft.tempOptions[static_cast<std::size_t>(index)]->lower);
}

// Names the uncovered rolls and adds one option for each after a "Yes". With rolls 2 and 5 free,
// the question lists "2, 5".
void VLSearchCreateRollTableAlert::fillMany() {
  log("fill with singles, present how many and where, confirm");
  // No value means that nothing is left to fill, and the question is skipped.
  const auto rolls = draft.uncoveredRolls();
  if (!rolls) {
    log("no options");
    return;
  }
  std::vector<std::string> texts;
  for (const std::int64_t roll : *rolls)
    texts.push_back(std::to_string(roll));
  const Editor self(this);
  prompts::askYesNo(parentController(), "Many",
                    "Do you want to add individual options for each of the following roll results?\r\n" +
                        rollTableJoined(texts, ", "),
                    [self] {
                      log("right");
                      if (!self) return;
                      // Works from the draft as it is when "Yes" is pressed; the listed texts
                      // serve just the question.
                      self->draft.fillWithSingles();
                      self->refreshRows();
                    });
}

// Like fillMany, but neighbouring rolls are joined into ranges: starts {2, 7} with ends {4, 7} are
// listed as "2-4, 7".
void VLSearchCreateRollTableAlert::fillFew() {
  log("fill with as few options as possible, present how many and where, confirm");
  const auto runs = draft.uncoveredRuns();
  if (!runs) {
    log("no options");
    return;
  }
  std::vector<std::string> texts;
  // starts and ends run in parallel, with one index naming both ends of a run.
  for (std::size_t index = 0; index < runs->starts.size(); ++index)
    texts.push_back(runText(runs->starts[index], runs->ends[index]));
  const Editor self(this);
  prompts::askYesNo(parentController(), "Few",
                    "Do you want to add the following roll range options to your table?\r\n" +
                        rollTableJoined(texts, ", "),
                    [self] {
                      log("right");
                      if (!self) return;
                      self->draft.fillWithRuns();
                      self->refreshRows();
                    });
}

// The numbers follow the order of the "Reset" and "View" buttons set in make.
void VLSearchCreateRollTableAlert::optionButtonPressed(std::int64_t index) {
  if (index == 0) return showResetMenu();
  showViewOrRoll();
}

void VLSearchCreateRollTableAlert::showResetMenu() {
  // With no options there is nothing to clear or remove, so the press ends without a prompt.
  if (draft.tempOptions.empty()) return;
  const Editor self(this);
  prompts::chooseRow(parentController(), "Reset", "What would you like to do?",
                     {"Reset all", "Remove Invalid"}, [self](std::int64_t row) {
                       // The editor is tested again at each stage, since it can close while the
                       // menu or the question is open.
                       if (!self) return;
                       if (row == 0)
                         prompts::askYesNo(self->parentController(), "Reset",
                                           "Are you sure you want to reset all values?", [self] {
                                             later(self, [](auto& e) {
                                               // Empties the options; the die and the title of the
                                               // result column stay as they are.
                                               e.draft.tempOptions.clear();
                                               e.refreshRows();
                                             });
                                           });
                       if (row == 1)
                         prompts::askYesNo(self->parentController(), "Remove",
                                           "Are you sure you want to remove invalid roll ranges?", [self] {
                                             later(self, [](auto& e) {
                                               // Keeps just the options that the draft reports as
                                               // valid. The list is sorted before the redraw,
                                               // because positions in it are what row presses refer
                                               // to.
                                               e.draft.tempOptions = e.draft.validOptions();
                                               e.draft.sortOptions();
                                               e.refreshRows();
                                             });
                                           });
                     });
}

// Offers a look at the finished table or a trial roll. The table needs at least one option here,
// but not full coverage, unlike in confirmTable.
void VLSearchCreateRollTableAlert::showViewOrRoll() {
  if (draft.tempOptions.empty()) {
    prompts::showMessage(parentController(), "No rows", "Please add some rows to your table");
    return;
  }
  // Built once when the menu opens and shared unchanged with the handlers, so "View" shows the
  // table as it was then.
  const auto rows = std::make_shared<const std::vector<quorin::VLRow>>(previewRows());
  auto choice = QuorinAlert::message("Table", "What would you like to do?");
  // The menu stays open after "Roll" so that the user can roll repeatedly; "View" closes it
  // explicitly.
  choice->dismissOnButtonPressed = false;
  const Editor self(this);
  const QPointer<QuorinAlert> shown(choice.get());
  choice->setButton(
      QuorinAlertButtonStyle::doubleText, {"View", "Roll"}, {},
      [self, rows, shown](QuorinAlertButton button) {
        later(self, [button, rows, shown](VLSearchCreateRollTableAlert& e) {
          if (button == QuorinAlertButton::doubleTextLeft) {
            auto table = NVLTableAlert::make(
                "Table", "This is what your table will look like when you open it in your DM screen", *rows);
            vle::VLESheetAlert::present(std::move(table), e.parentController());
            if (shown) shown->dismiss();
            return;
          }
          // Each roll builds a table from the present draft, so it needs no confirmed table and
          // leaves the draft's options in place.
          const auto [rolled, text] = e.draft.table()->roll();
          prompts::showMessage(e.parentController(), "Roll!",
                               "You rolled a " + std::to_string(rolled) + "\r\n\r\n" + text);
        });
      });
  QuorinAlert::present(std::move(choice), parentController());
}

// Lays the draft out in two columns, rolls and results. Header and options use the same pair of
// sizes, so the columns line up; the closing flag marks the header row.
std::vector<quorin::VLRow> VLSearchCreateRollTableAlert::previewRows() const {
  std::vector<quorin::VLRow> rows;
  rows.emplace_back(
      std::vector{
          std::make_shared<quorin::VLEntry>("d" + std::to_string(draft.sides()), quorin::VLTableSize::VL2),
          std::make_shared<quorin::VLEntry>(draft.tempTableHeader, quorin::VLTableSize::VL10)},
      true);
  for (const auto& option : draft.tempOptions)
    rows.emplace_back(
        std::vector{
            std::make_shared<quorin::VLEntry>(option->rangeText(), quorin::VLTableSize::VL2),
            std::make_shared<quorin::VLEntry>(option->displayText(true).second, quorin::VLTableSize::VL10)},
        false);
  return rows;
}

// Checks for an empty table first so that it gets its own message. Either refusal leaves the
// editor open with its draft intact.
void VLSearchCreateRollTableAlert::confirmTable() {
  if (draft.tempOptions.empty()) {
    prompts::showMessage(parentController(), "Hey!", "Please give your roll table some content!");
    return;
  }
  if (!draft.coversAllRolls()) {
    prompts::showMessage(parentController(), "Hey!", "Please make sure you cover all possible roll options!");
    return;
  }
  // The table is delivered before the editor closes. An empty completion is allowed and skipped.
  if (tableCompletion_) tableCompletion_(draft.table());
  dismiss();
}

void VLSearchCreateRollTableAlert::showPastePrompt() {
  const Editor self(this);
  auto paste = std::make_unique<QuorinAlert>(
      "Copy/Paste", "You can paste formatted table data here to quick-create your table.", std::string(),
      QuorinAlert::StringCompletion(
          [self](const std::string& text) { later(self, [text](auto& e) { e.pastedTextEntered(text); }); }),
      QuorinAlertType::textview, quorin_alert::QuorinAlertShape::square,
      quorin_alert::QuorinAlertTheme::light, std::nullopt);
  paste->performDismissActions = true;
  // The three buttons differ, so none closes the prompt by itself: "Add" runs the dismiss actions
  // and closes, "Cancel" just closes, and the question mark leaves the prompt open under the help
  // message.
  paste->dismissOnButtonPressed = false;
  const QPointer<QuorinAlert> shown(paste.get());
  paste->setButton(QuorinAlertButtonStyle::doubleTextRightIcon, {"Cancel", "Add"},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::questionMark).icon()},
                   [self, shown](QuorinAlertButton button) {
                     if (!shown) return;
                     if (button == QuorinAlertButton::doubleTextRightIconRightText) {
                       log("right");
                       shown->dismissActions();
                       shown->dismiss();
                     } else if (button == QuorinAlertButton::doubleTextRightIconLeftText) {
                       shown->dismiss();
                     } else if (self) {
                       // Help needs the editor as well, for the screen it is shown over. Editing
                       // ends first, before the message comes up.
                       shown->endEditing();
                       auto help = QuorinAlert::message("👋 Help", pasteHelpText());
                       help->set(quorin_alert::QuorinAlertShape::padded);
                       prompts::closeIconOnly(*help);
                       QuorinAlert::present(std::move(help), self->parentController());
                     }
                   });
  QuorinAlert::present(std::move(paste), parentController()).startEditing();
}

// Parses the text, stops at any problem, and otherwise asks before replacing the options. A
// missing text is logged as "nil" and ignored.
void VLSearchCreateRollTableAlert::pastedTextEntered(std::optional<std::string> text) {
  log("new : " + text.value_or("nil"));
  if (!text) return;
  const PastedOptions pasted = optionsFromPastedText(*text);
  // Nothing is applied while any entry is malformed: the user sees which lines to mend.
  if (!pasted.problems.empty()) {
    prompts::showMessage(parentController(), "Error",
                         "Nothing was pasted. Please mend these lines:\r\n" +
                             rollTableJoined(pasted.problems, "\r\n"));
    return;
  }
  // Just the options that insideDie returns go further, so the count in the question can be lower
  // than the number of lines pasted. The list is shared because it has to live on through the
  // question and the delayed step after it.
  auto kept = std::make_shared<std::vector<std::shared_ptr<VLCustomRollTableOption>>>(
      draft.insideDie(pasted.options));
  // If none remain, the current options stay and no question is asked.
  if (kept->empty()) return;
  const Editor self(this);
  prompts::askYesNo(parentController(), "Replace",
                    "Would you like to replace the options you currently have with the " +
                        std::to_string(kept->size()) + " new options you pasted?",
                    [self, kept] {
                      later(self, [kept](auto& e) {
                        log("right");
                        // Replaces the whole list instead of merging, so earlier options are gone
                        // after "Yes".
                        e.draft.tempOptions = *kept;
                        e.refreshRows();
                      });
                    });
}

} // namespace velmora
