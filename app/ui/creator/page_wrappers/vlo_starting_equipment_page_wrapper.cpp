/*
 * Keeps the starting equipment as text lines and the gold alternative as a few fields, and turns
 * list presses and alert answers into changes to them. The option builder hands one shared
 * OptionBuilder from addOption to askChoiceCount, chooseItems and editQuantities, and its line
 * joins the list only when the builder's checkmark is pressed. Callbacks that change the wrapper
 * hold it weakly and lock it inside later, so an answer that arrives after the wrapper is gone
 * does nothing. Changes made here to the lines end in listChanged and changes to the gold in
 * goldChanged, which pass them to the host through the delegate.
 */
#include "app/ui/creator/page_wrappers/vlo_starting_equipment_page_wrapper.h"

#include "alert/quorin_alert.h"
#include "app/ui/content_alerts/content_card_opening.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/later.h"
#include "app/ui/number_entry.h"
#include "app/ui/screen_colors.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/object/uvl_object.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/dnd_dice.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/vl_search_alert.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/graphics/color.h"
#include "platform/ui/navigation_controller.h"

#include <QPointer>

#include <algorithm>
#include <limits>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;

constexpr Color kEquipmentRowDark = Color::fromRgb255(83, 95, 101);
constexpr Color kEquipmentPickerColor = Color::fromRgb255(241, 90, 37);
constexpr const char* kNoEquipmentOption = "\u274C None";
// Serves both as the builder's row for a choice without items and as the whole line optionLine
// returns when no choice has items, so this text can end up in startingEquipment.
constexpr std::int64_t kStartingGoldMostDice = 20;
// Like the dice limit above, this sizes a picker column in askGoldRoll and bounds the row
// preselected in it. Both uses must share the constant, or a kept value could select a row that
// the column does not have.
constexpr std::int64_t kStartingGoldMostMultiplier = 100;
// The builder shows a row per choice; a starting option offers a few.
constexpr std::int64_t kMostChoices = 20;
// Quantities and gold are kept in 16-bit fields.
constexpr std::int64_t kMostStoredCount = std::numeric_limits<std::int16_t>::max();
// The writers store the lines joined by this: a typed line holding it would come back split.
constexpr std::string_view kEquipmentLineSeparator = "##";

platform::graphics::Image goldCancelIcon() {
  return quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon();
}

platform::graphics::Image optionCheckmarkIcon() {
  return quorin::ZiVUzeri(quorin::ZiVUzeri::checkmark).icon();
}

std::string trimmedLine(const std::string& text) {
  return platform::foundation::trimmingWhitespaceAndNewlines(text);
}

/// A list of plain rows that stays open while its rows are pressed.
void makeOptionList(QuorinAlert& list, const std::vector<std::string>& rows) {
  list.set(quorin_alert::QuorinAlertShape::padded);
  list.dismissOnButtonPressed = false;
  list.setButtonListIsCounting(false);
  list.setButtonListAutomaticallyTogglesState(false);
  list.setButtonListShowMultiplier(false);
  list.setButtonList(rows, std::nullopt);
}

// The quantity goes in front in parentheses, so {"Dagger", 2} becomes "(2) Dagger". These strings
// are what a choice stores: after this step the quantity exists only as text.
std::vector<std::string> optionQuantityLines(const std::vector<std::pair<std::string, std::int64_t>>& items) {
  std::vector<std::string> lines;
  for (const auto& [name, quantity] : items)
    lines.push_back("(" + std::to_string(quantity) + ") " + name);
  return lines;
}

/// The row of a picker column for a kept value, the first row when the value lies outside it.
std::int64_t goldRowWithin(std::int64_t value, std::int64_t rows) {
  // Rows count from 0 and values from 1. With 20 rows, a kept 5 gives row 4 and a kept 20 gives
  // row 19, while 0 or 25 falls back to row 0.
  return value >= 1 && value <= rows ? value - 1 : 0;
}

} // namespace

/// The one line the option builder is making, and what it offers.
struct VLOStartingEquipmentPageWrapper::OptionBuilder {
  // The double braces start the builder with one empty choice, not with none, so there is a row to
  // press before the number of choices has been set.
  std::vector<std::vector<std::string>> choices{{}};
  // Parallel to shorts: each candidate needs its short text at the same position. The special
  // groups come first and the equipment follows in the order of the equipment vector below, which
  // holds no entry for the groups.
  std::vector<std::string> candidates;
  std::vector<std::string> shorts;
  std::vector<UVLEquipment> equipment;
  // A guarded pointer that turns null when the alert is destroyed. The callbacks share the builder
  // and may outlive the alert, so it is tested before each use.
  QPointer<QuorinAlert> alert;

  // Row 0 is the count and row n shows choice n - 1; the row handler in addOption relies on this
  // offset. A fresh builder shows "Choices : 1" and then the none text.
  std::vector<std::string> rows() const {
    std::vector<std::string> shown{"Choices : " + std::to_string(choices.size())};
    for (const auto& items : choices)
      shown.push_back(quorin::nonBlank(trimmedLine(quorin::joinedText(items, ", ")), kNoEquipmentOption));
    return shown;
  }

  void showRows() const {
    if (alert) alert->setButtonList(rows(), std::nullopt);
  }
};

const std::vector<std::string>& VLOStartingEquipmentPageWrapper::specialGroups() {
  // The position in this list carries meaning: chooseItems uses a picker row below the list's size
  // as an index into it. Groups may be added or reordered here, as the candidates are built from
  // the same list, but they must stay ahead of the equipment there.
  static const std::vector<std::string> groups{"Simple Weapon(s)",        "Martial Weapon(s)",
                                               "Simple Melee Weapon(s)",  "Simple Ranged Weapon(s)",
                                               "Martial Melee Weapon(s)", "Martial Ranged Weapon(s)",
                                               "Musical Instrument(s)",   "Artisan's Tool(s)"};
  return groups;
}

std::string
VLOStartingEquipmentPageWrapper::optionLine(const std::vector<std::vector<std::string>>& choices) {
  // An empty choice adds nothing, wherever it stands.
  std::vector<std::string> joined;
  // Skipping empty choices before joining avoids a dangling " or ". The choices {"(1) Shield"}, {}
  // and {"(2) Dagger"} give "(1) Shield or (2) Dagger".
  for (const auto& items : choices)
    if (!items.empty()) joined.push_back(quorin::joinedText(items, " and "));
  return trimmedLine(quorin::nonBlank(quorin::joinedText(joined, " or "), kNoEquipmentOption));
}

platform::ui::ViewController* VLOStartingEquipmentPageWrapper::presenter() const {
  return delegate != nullptr ? delegate->VLOListSubclassNavigationController() : nullptr;
}

bool VLOStartingEquipmentPageWrapper::isStorable(const std::string& line) const {
  // The result holds the reason for refusing the line, and none means the line can be kept. Only
  // the typed paths, editOption and askCustomLine, come through here; a line made by the builder
  // is added without this check.
  const auto refused = listEntryProblem(line, kEquipmentLineSeparator);
  if (refused) informCreator(presenter(), "Not Added", *refused);
  return !refused;
}

bool VLOStartingEquipmentPageWrapper::isLine(std::int64_t index) const {
  // The index is signed, so a negative one is turned away here before the callers cast it to an
  // unsigned position or add it to an iterator.
  return index >= 0 && index < std::ssize(startingEquipment);
}

// The list.

std::optional<std::int64_t> VLOStartingEquipmentPageWrapper::VLOListPaneNumberOfItems(vlo::VLOListPane&) {
  return std::ssize(startingEquipment);
}

std::optional<vlo::VLOListPaneItem> VLOStartingEquipmentPageWrapper::VLOListPaneItemFor(vlo::VLOListPane&,
                                                                                        std::int64_t index) {
  // An index outside the lines gives no item instead of reading past the vector.
  if (!isLine(index)) return std::nullopt;
  // The theme is read anew for each item, so rows asked for after a theme change get the matching
  // text and background colors.
  const bool dark = screen_colors::isDark();
  return vlo::VLOListPaneItem{startingEquipment[static_cast<std::size_t>(index)],
                              "equipment option " + std::to_string(index + 1),
                              std::nullopt,
                              quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_(),
                              dark ? Color::white() : Color::black(),
                              dark ? kEquipmentRowDark : Color::white(),
                              1.0};
}

void VLOStartingEquipmentPageWrapper::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t index) {
  editOption(index);
}

void VLOStartingEquipmentPageWrapper::VLOListPaneDetailPressedFor(vlo::VLOListPane&, std::int64_t index) {
  removeOption(index);
}

void VLOStartingEquipmentPageWrapper::VLOListPaneStatusPressedFor(vlo::VLOListPane&) {
  if (allowGoldEdit) editStartingGold();
}

void VLOStartingEquipmentPageWrapper::removeOption(std::int64_t index) {
  // Erasing at an iterator outside the vector is undefined, so the check must come before the
  // erase.
  if (!isLine(index)) return;
  startingEquipment.erase(startingEquipment.begin() + index);
  listChanged(true);
}

void VLOStartingEquipmentPageWrapper::confirmClearAll() {
  if (startingEquipment.empty()) return;
  askCreator(presenter(), "Clear", "Are you sure you want to remove all starting equipment entries?", "No",
             "Yes", [self = weak_from_this()](QuorinAlertButton button) {
               // The right button carries "Yes"; every other answer leaves the lines alone.
               if (button != QuorinAlertButton::doubleTextRight) return;
               later([self] {
                 if (auto wrapper = self.lock()) {
                   wrapper->startingEquipment.clear();
                   wrapper->listChanged(true);
                 }
               });
             });
}

namespace {

constexpr const char* kLineEditorTitle = "Starting Equipment";
constexpr const char* kLineEditorMessage =
    "Separate choices by 'or'. Enclose quantities in parenthesis. (EX. (7) gold pieces)";

} // namespace

void VLOStartingEquipmentPageWrapper::editOption(std::int64_t index) {
  if (!isLine(index)) return;
  promptCreator(
      presenter(), kLineEditorTitle, kLineEditorMessage, startingEquipment[static_cast<std::size_t>(index)],
      [self = weak_from_this(), index](const std::string& text) {
        // The index and text are copied in because the callback's arguments do not outlast the
        // call. The index is checked again, as the list may have become shorter while the editor
        // was open. An empty text is tested before isStorable, so emptying the editor keeps the
        // old line without an alert.
        later([self, index, text] {
          auto wrapper = self.lock();
          if (!wrapper || text.empty() || !wrapper->isLine(index) || !wrapper->isStorable(text)) return;
          wrapper->startingEquipment[static_cast<std::size_t>(index)] = trimmedLine(text);
          wrapper->listChanged(true);
        });
      },
      quorin_alert::QuorinAlertType::textview);
}

// A typed line joins the list only once it has text: an editor closed empty adds no empty line.
void VLOStartingEquipmentPageWrapper::askCustomLine() {
  promptCreator(
      presenter(), kLineEditorTitle, kLineEditorMessage, "",
      [self = weak_from_this()](const std::string& text) {
        // The text is trimmed before it is tested, so an answer of blanks or line breaks counts as
        // empty and adds nothing.
        later([self, line = trimmedLine(text)] {
          auto wrapper = self.lock();
          if (!wrapper || line.empty() || !wrapper->isStorable(line)) return;
          wrapper->startingEquipment.push_back(line);
          wrapper->listChanged(true);
        });
      },
      quorin_alert::QuorinAlertType::textview);
}

// The option builder.

void VLOStartingEquipmentPageWrapper::addOption() {
  // Shared because the list's callbacks and the alerts opened from it all work on the same
  // choices, and the builder has to live until the last of them lets go.
  auto builder = std::make_shared<OptionBuilder>();
  // The groups go in before the equipment and get no entry in builder->equipment. With eight
  // groups, candidate 8 is equipment[0] and candidate 10 is equipment[2].
  for (const std::string& group : specialGroups()) {
    builder->candidates.push_back("X " + group);
    builder->shorts.emplace_back("S");
  }
  for (const UVLEquipment& piece : allEquipment(true, true, true, false)) {
    builder->candidates.push_back(piece.name());
    // A piece that counts as both weapon and armor gets "W", because weapon is tested first; a
    // piece that is neither gets "I".
    builder->shorts.emplace_back(piece.weapon ? "W" : piece.armor ? "A" : "I");
    builder->equipment.push_back(piece);
  }

  auto list = QuorinAlert::choice("New", "Press 'choices' to add an option. Press an option to edit");
  makeOptionList(*list, builder->rows());
  // Taken while this function still owns the list, since the unique pointer is moved away when the
  // list is presented. Without it showRows would have nothing to refresh.
  builder->alert = list.get();
  std::weak_ptr<VLOStartingEquipmentPageWrapper> self = weak_from_this();
  list->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Enter Custom"}, {optionCheckmarkIcon()},
                  [self, builder](QuorinAlertButton button) {
                    later([self, builder, button] {
                      auto wrapper = self.lock();
                      if (!wrapper) return;
                      // The builder closes for either button, before the custom editor opens or
                      // the line is added. It has to be dismissed by hand because makeOptionList
                      // turned off closing on a press.
                      if (builder->alert) builder->alert->dismiss();
                      if (button == QuorinAlertButton::singleTextRightIconText)
                        return wrapper->askCustomLine();
                      if (button != QuorinAlertButton::singleTextRightIconIcon) return;
                      // Untouched or emptied choices are accepted too: optionLine then gives the
                      // none text, which is added as a line of its own.
                      wrapper->startingEquipment.push_back(optionLine(builder->choices));
                      wrapper->listChanged(false);
                    });
                  });
  list->setButtonList(QuorinAlert::NumCompletion([self, builder](std::optional<std::int64_t> row) {
    later([self, builder, row] {
      auto wrapper = self.lock();
      if (!wrapper || !row) return;
      // Row 0 is the count row and the rows after it are choices, so row 2 opens choices[1]. The
      // upper bound uses the current number of choices, which may have changed since the list was
      // first shown.
      if (*row == 0) return wrapper->askChoiceCount(builder);
      if (*row <= std::ssize(builder->choices))
        wrapper->chooseItems(builder, static_cast<std::size_t>(*row - 1));
    });
  }));
  QuorinAlert::present(std::move(list), presenter());
}

void VLOStartingEquipmentPageWrapper::askChoiceCount(const std::shared_ptr<OptionBuilder>& builder) {
  platform::foundation::log("change the number of choices");
  promptCreatorNumber(presenter(), "Options", "How many choices do you have?", std::nullopt,
                      {"number of choices", 0, kMostChoices}, [builder](std::optional<std::int64_t> count) {
                        later([builder, count] {
                          if (!count) return;
                          // Growing adds empty choices at the end and keeps the ones already
                          // filled; shrinking drops the last ones with their items. Going from 3
                          // to 2 loses the third choice, and 0 leaves only the count row.
                          builder->choices.resize(static_cast<std::size_t>(*count));
                          builder->showRows();
                        });
                      });
}

void VLOStartingEquipmentPageWrapper::chooseItems(const std::shared_ptr<OptionBuilder>& builder,
                                                  std::size_t choice) {
  auto* picker = &quorin::VLSearchAlert::present(
      std::make_unique<quorin::VLSearchAlert>(
          builder->candidates, quorin::VLSearchAlert::States(builder->candidates.size(), false),
          builder->shorts, std::nullopt),
      presenter());
  picker->setCanSelectMultiple(true);
  picker->setBaseColor(kEquipmentPickerColor);
  // Marks where the equipment begins among the picker's rows. Both callbacks below subtract it to
  // get from a row to builder->equipment.
  const std::int64_t groups = std::ssize(specialGroups());
  // Held weakly, so the detail callback does not keep the presenting controller alive while the
  // picker is open.
  std::weak_ptr<platform::ui::ViewController> cardHost;
  if (platform::ui::ViewController* host = presenter()) cardHost = host->weak_from_this();
  picker->setDetailCompletion([builder, groups, cardHost](std::int64_t row) {
    // A group has no single piece to show, so its detail press does nothing. With eight groups,
    // row 3 is ignored and row 8 shows equipment[0].
    if (row < groups || row - groups >= std::ssize(builder->equipment)) return;
    showContentCard(UVLObject::make(builder->equipment[static_cast<std::size_t>(row - groups)]), cardHost);
  });
  picker->setStatesCompletion([self = weak_from_this(), builder, choice,
                               groups](const std::vector<bool>& on) {
    later([self, builder, choice, groups, on] {
      auto wrapper = self.lock();
      if (!wrapper) return;
      std::vector<std::pair<std::string, std::int64_t>> items;
      std::int64_t specialCases = 0;
      // Bounded by both sizes, so a state list longer than the candidates cannot index past the
      // groups or the equipment.
      for (std::size_t row = 0; row < on.size() && row < builder->candidates.size(); ++row) {
        if (!on[row]) continue;
        const bool special = static_cast<std::int64_t>(row) < groups;
        specialCases += special ? 1 : 0;
        // Each picked item starts with quantity 1, to be changed in editQuantities. The name comes
        // from the group list or the equipment, not from the candidate text, which has "X " in
        // front of a group.
        items.emplace_back(special ? specialGroups()[row] : builder->equipment[row - groups].name(), 1);
      }
      // One group together with any number of pieces passes; two groups stop here. The choice then
      // keeps the items it had, since nothing is written to the builder before editQuantities is
      // confirmed.
      if (specialCases > 1) {
        informCreator(wrapper->presenter(), "Limitations",
                      "At this time, you can only have 1 special case per choice. Try breaking up your "
                      "selections to get what you're looking for.\r\n\r\n\u2705 (1) Simple Weapon(s) and (1) "
                      "Shield\r\n\r\n\u274C (1) Simple Weapon(s) and (1) Martial Weapon");
        return;
      }
      // A picker confirmed with nothing selected also leaves the choice as it was and does not
      // empty it.
      if (!items.empty()) wrapper->editQuantities(builder, choice, std::move(items));
    });
  });
}

void VLOStartingEquipmentPageWrapper::editQuantities(
    const std::shared_ptr<OptionBuilder>& builder, std::size_t choice,
    std::vector<std::pair<std::string, std::int64_t>> items) {
  // Moved into shared ownership so that the checkmark, the row presses and the number prompts all
  // work on one set of quantities. The builder's choice stays untouched until the checkmark is
  // pressed.
  auto shared = std::make_shared<std::vector<std::pair<std::string, std::int64_t>>>(std::move(items));
  auto list = QuorinAlert::choice("Quantities", "Press a line to edit its quantity");
  makeOptionList(*list, optionQuantityLines(*shared));
  const QPointer<QuorinAlert> quantities(list.get());
  list->setButton(QuorinAlertButtonStyle::singleIcon, {}, {optionCheckmarkIcon()},
                  [builder, choice, shared, quantities](QuorinAlertButton) {
                    later([builder, choice, shared, quantities] {
                      // The number of choices is tested again at the time of writing, since an
                      // index past the end would be invalid. The new items replace the choice's
                      // old ones and are not added to them.
                      if (choice < builder->choices.size())
                        builder->choices[choice] = optionQuantityLines(*shared);
                      builder->showRows();
                      if (quantities) quantities->dismiss();
                    });
                  });
  list->setButtonList(QuorinAlert::NumCompletion(
      [self = weak_from_this(), shared, quantities](std::optional<std::int64_t> row) {
        auto wrapper = self.lock();
        // Rows map straight to items here, with no count row in front as in the option builder.
        if (!wrapper || !row || *row < 0 || *row >= std::ssize(*shared)) return;
        const auto& [name, quantity] = (*shared)[static_cast<std::size_t>(*row)];
        promptCreatorNumber(
            wrapper->presenter(), name, "How many of this item?", quantity, {"quantity", 0, kMostStoredCount},
            [shared, quantities, at = static_cast<std::size_t>(*row)](std::optional<std::int64_t> entered) {
              later([shared, quantities, at, entered] {
                // No answer or a zero becomes 1 in the line below, so an item cannot be dropped by
                // setting it to 0; an answer of 3 is kept as 3. The rows are then rebuilt to show
                // the new quantity.
                if (at >= shared->size()) return;
                (*shared)[at].second = entered && *entered > 0 ? *entered : 1;
                if (quantities) quantities->setButtonList(optionQuantityLines(*shared), std::nullopt);
              });
            });
      }));
  QuorinAlert::present(std::move(list), presenter());
}

// Starting gold.

std::string VLOStartingEquipmentPageWrapper::startingGoldText() const {
  if (!isRollingStartingGold) return "or Starting Gold : " + std::to_string(startingGold) + " gp";
  // Shows "error" in place of the dice when the gold is marked as rolled but no dice are set.
  return "or Starting Gold : " + (startingGoldRollDice ? startingGoldRollDice->readable() : "error") + " x " +
         std::to_string(startingGoldMultiplier) + " gp";
}

void VLOStartingEquipmentPageWrapper::editStartingGold() {
  if (isRollingStartingGold) return askGoldRoll();
  askFixedGold();
}

// Each prompt hands over its value when it closes, except by its cancel icon or by the switch to
// the other kind: the kind and value are those of the prompt the user finished with, never of one
// that was left.
void VLOStartingEquipmentPageWrapper::askFixedGold() {
  auto prompt = QuorinAlert::question("Starting Gold",
                                      "How many gold could you take instead of the equipment options above?",
                                      quorin_alert::QuorinAlertType::textfield);
  // Shared by the two callbacks below, as each closure holds its own copy of what it captures. The
  // button sets it at once, not inside later, so the value callback that follows the press already
  // sees it and drops the value.
  auto left = std::make_shared<bool>(false);
  std::weak_ptr<VLOStartingEquipmentPageWrapper> self = weak_from_this();
  // Zero is shown as an empty field, so the user can type an amount without deleting a 0 first.
  prompt->setTextfieldPreviousNum(startingGold != 0 ? std::optional(startingGold) : std::nullopt);
  prompt->setTextfieldNumCompletion(refusingNoWholeNumber(
      *prompt, {"starting gold", 0, kMostStoredCount}, [self, left](std::optional<std::int64_t> gold) {
        if (*left) return;
        later([self, gold] {
          auto wrapper = self.lock();
          if (!wrapper) return;
          platform::foundation::log("new result : " + std::to_string(gold.value_or(0)));
          // A missing number is stored as 0, but only a real number switches the kind to fixed. If
          // the gold was rolled and this prompt ends without a number, it stays rolled with its
          // dice and multiplier.
          wrapper->startingGold = gold.value_or(0);
          if (gold) wrapper->isRollingStartingGold = false;
          wrapper->goldChanged();
        });
      }));
  prompt->performDismissActions = true;
  prompt->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Switch to Roll"}, {goldCancelIcon()},
                    [self, left](QuorinAlertButton button) {
                      *left = true;
                      if (button != QuorinAlertButton::singleTextRightIconText) return;
                      later([self] {
                        if (auto wrapper = self.lock()) wrapper->askGoldRoll();
                      });
                    });
  // Presenting takes over the alert and leaves the local pointer empty, so editing is started
  // through the returned reference.
  QuorinAlert& shown = QuorinAlert::present(std::move(prompt), presenter());
  shown.startEditing();
}

void VLOStartingEquipmentPageWrapper::askGoldRoll() {
  std::vector<std::string> counts;
  for (std::int64_t count = 1; count <= kStartingGoldMostDice; ++count)
    counts.push_back(std::to_string(count));
  const std::vector<std::string> dice = quorin::DnDDice::actions{}.standardDiceNames();
  std::vector<std::string> multipliers;
  for (std::int64_t multiplier = 1; multiplier <= kStartingGoldMostMultiplier; ++multiplier)
    multipliers.push_back("x" + std::to_string(multiplier));

  auto prompt = QuorinAlert::question("Starting Gold Roll", "How is your starting gold roll calculated?",
                                      quorin_alert::QuorinAlertType::picker);
  auto left = std::make_shared<bool>(false);
  std::weak_ptr<VLOStartingEquipmentPageWrapper> self = weak_from_this();
  // The columns are copied into the callback because it gets row numbers only and must look them
  // up in the same lists the picker shows. The locals are gone by the time it runs.
  prompt->setPicker([self, left, counts, dice, multipliers](std::optional<std::vector<std::int64_t>> rows) {
    if (*left) return;
    later([self, rows, counts, dice, multipliers] {
      auto wrapper = self.lock();
      if (!wrapper) return;
      // One row is expected for each of the three columns, in the order count, die, multiplier.
      // Anything else leaves the gold unchanged.
      if (!rows || rows->size() != 3) return platform::foundation::log("bad result data");
      const auto pick = [](const std::vector<std::string>& column, std::int64_t row) {
        return row >= 0 && row < std::ssize(column) ? std::optional(column[static_cast<std::size_t>(row)])
                                                    : std::nullopt;
      };
      const auto count = pick(counts, (*rows)[0]);
      const auto die = pick(dice, (*rows)[1]);
      const auto multiplier = pick(multipliers, (*rows)[2]);
      // All three texts must be found, and parsed below, before a field is written, so a bad row
      // never leaves a new multiplier beside old dice.
      if (!count || !die || !multiplier) return;
      const auto num = platform::foundation::parseInteger(*count);
      // Drops the leading letter of the die and, on the next line, the "x" of the multiplier: "d4"
      // gives 4 and "x10" gives 10. With rows 4 and 9 in the outer columns, the result is 5d4 x
      // 10.
      const auto faces = platform::foundation::parseInteger(die->substr(1));
      const auto times = platform::foundation::parseInteger(multiplier->substr(1));
      if (!num || !faces || !times) return;
      wrapper->startingGoldMultiplier = *times;
      wrapper->startingGoldRollDice.emplace(*num, *faces);
      wrapper->isRollingStartingGold = true;
      wrapper->goldChanged();
    });
  });
  prompt->setPicker({counts, dice, multipliers}, std::nullopt);
  // The first row of each column is the starting point when no dice are kept yet; the kept
  // multiplier is then not preselected either.
  std::vector<std::int64_t> preselected{0, 0, 0};
  if (startingGoldRollDice) {
    const std::string faces = "d" + std::to_string(startingGoldRollDice->type);
    // Compares lowercased names, so the case of the die's letter does not matter. A kept die
    // missing from the standard ones selects the first row instead of an invalid one.
    const auto die = std::ranges::find_if(
        dice, [&faces](const std::string& name) { return platform::foundation::lowercased(name) == faces; });
    preselected = {goldRowWithin(startingGoldRollDice->num, kStartingGoldMostDice),
                   die != dice.end() ? die - dice.begin() : 0,
                   goldRowWithin(startingGoldMultiplier, kStartingGoldMostMultiplier)};
  }
  prompt->setPicker(preselected);
  prompt->performDismissActions = true;
  prompt->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Switch to Custom"}, {goldCancelIcon()},
                    [self, left](QuorinAlertButton button) {
                      *left = true;
                      if (button != QuorinAlertButton::singleTextRightIconText) return;
                      later([self] {
                        if (auto wrapper = self.lock()) wrapper->askFixedGold();
                      });
                    });
  QuorinAlert::present(std::move(prompt), presenter());
}

void VLOStartingEquipmentPageWrapper::listChanged(bool updateReview) {
  // The page name tells the host which of its pages changed, and updateReview is passed on as
  // given. Without a delegate the change still stands in the fields but nobody is told.
  if (delegate != nullptr) delegate->VLOListSubclassDidUpdate(pageName, updateReview);
}

void VLOStartingEquipmentPageWrapper::goldChanged() {
  // Gold appears in the status text and not in a row, so only a status update is asked for here.
  if (delegate != nullptr) delegate->VLOListSubclassUpdateStatus(pageName);
}

} // namespace velmora
