/*
 * Builds a one-section sheet from the fields of the alert object and turns taps on it into changes
 * of those fields. A tap arrives in VLESheetUserInteractedWith, which opens a picker or a prompt,
 * or runs one of the page's buttons. A picker's answer comes back later, writes one field and
 * redraws through refresh, which asks content() for the new texts. The callbacks hold the sheet
 * through a QPointer, because it can be gone before they run. Saving and deleting both copy the
 * caller's callback first, dismiss the sheet, and only then call it.
 */
#include "app/ui/creator/page_wrappers/vl_ability_boost_alert.h"

#include "alert/quorin_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/later.h"
#include "app/ui/quorin_stat_picker_alert.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/ui/view_controller.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_sheet_modal.h"

#include <QPointer>

#include <algorithm>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin_alert::QuorinAlert;

// These values are the places, counted from zero, at which present() adds the rows: title 0,
// points 1, "to" 2, unique/any 3, "stat(s) among" 4, stats 5, spacer 6. Adding or moving a row
// there means changing them here too.
enum BoostElement : std::int64_t { pointsElement = 1, uniqueElement = 3, statsElement = 5 };
// The element number under which taps on the page's Delete, Cancel, Update and Save buttons are
// handled, as opposed to taps on rows of the sheet.
constexpr std::int64_t kBoostActionElement = -1;
// Limits what the points picker offers and preselects. A bonus passed in for editing may hold a
// value outside 1 to 20, and it is kept until a row is picked.
constexpr std::int64_t kBoostMostPoints = 20;
constexpr std::int64_t kBoostMostUniqueStats = 6;
// A list of every ability reads as any ability.
constexpr std::size_t kBoostAllStats = 6;
constexpr double kBoostDimmed = 0.4;
constexpr double kBoostWordsHeight = 40;
constexpr double kBoostSpacerHeight = 72;

constexpr Color kBoostDeleteColor = Color::fromRgb255(195, 62, 55);
constexpr Color kBoostCancelColor = Color::fromRgb255(51, 119, 204);
constexpr Color kBoostSaveColor = Color::fromRgb255(118, 156, 71);

vle::VLEActionWithColors boostTextButton(const char* title, Color background) {
  return {vle::VLEActionType{vle::VLEActionType::text{title}}, background, Color::white()};
}

vle::VLEKeyContent boostWords(const char* text) {
  return {{vle::VLEKeys::content, std::string(text)}, {vle::VLEKeys::textAlignment, std::int64_t{1}}};
}

/// A one-column picker of `rows`; `chosen` hears the row when it closes, except by its cancel icon.
void pickBoostRow(platform::ui::ViewController* parent, const std::string& title, const std::string& subtitle,
                  std::vector<std::string> rows, std::optional<std::int64_t> preselected,
                  std::function<void(std::int64_t)> chosen) {
  // The picker's result callback also runs when the alert is closed by a tap beside it, which
  // counts as choosing the row. The cancel icon therefore needs a flag of its own, shared by both
  // callbacks so that it outlives this function.
  auto picker = QuorinAlert::question(title, subtitle, quorin_alert::QuorinAlertType::picker);
  auto cancelled = std::make_shared<bool>(false);
  picker->setPicker([cancelled, chosen = std::move(chosen)](std::optional<std::vector<std::int64_t>> result) {
    if (*cancelled) return;
    // The answer is handed on through later() instead of directly from the closing picker, so
    // callers must check that their sheet still exists. One column must give exactly one row
    // number; anything else is logged and dropped.
    later([chosen, result] {
      if (!result || result->size() != 1) return platform::foundation::log("bad result data");
      chosen(result->front());
    });
  });
  picker->setPicker({std::move(rows)}, std::nullopt);
  // Rows count from zero, so callers pass the value minus one: 5 points is row 4.
  if (preselected) picker->setPicker(std::vector<std::int64_t>{*preselected});
  picker->performDismissActions = true;
  picker->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                    {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
                    [cancelled](quorin_alert::QuorinAlertButton) { *cancelled = true; });
  QuorinAlert::present(std::move(picker), parent);
}

} // namespace

VLAbilityBoostAlert::VLAbilityBoostAlert(platform::graphics::Rect frame) : VLESheetAlert(frame) {
  commonInit();
}

VLAbilityBoostAlert& VLAbilityBoostAlert::present(platform::ui::ViewController& parent,
                                                  const std::optional<VLAbilityBoost>& previous,
                                                  Completion completion,
                                                  std::function<void()> deleteCompletion) {
  auto alert = std::make_unique<VLAbilityBoostAlert>(vle::sheetAlertHostRect());
  alert->parent = parent.weak_from_this();
  alert->completion = std::move(completion);
  alert->deleteCompletion = std::move(deleteCompletion);
  // The fields must be filled before the rows are added below, since content() reads them. Without
  // a previous bonus the defaults of the header stand.
  if (previous) {
    alert->isPrevious = true;
    alert->points = previous->points;
    alert->numStats = previous->numberUniqueStats;
    alert->stats = previous->stats;
  }

  vle::VLESheet& sheet = *alert->view->sheet;
  // The sheet gets a plain pointer to the alert for reporting taps, while ownership moves on only
  // in the last line of this function.
  sheet.configureSheet(alert.get(), 1);
  sheet.addElement(0, vle::VLEElement::Kind::title, std::nullopt, vle::titleDictionary("Ability Bonus"));
  sheet.addElementKeyContent(0, vle::VLEElement::simpleButtons(1), std::nullopt,
                             alert->content(pointsElement));
  sheet.addElementKeyContent(0, vle::VLEElement::Kind::description, kBoostWordsHeight, boostWords("to"));
  sheet.addElementKeyContent(0, vle::VLEElement::simpleButtons(2), std::nullopt,
                             alert->content(uniqueElement));
  sheet.addElementKeyContent(0, vle::VLEElement::Kind::description, kBoostWordsHeight,
                             boostWords("stat(s) among"));
  sheet.addElementKeyContent(0, vle::VLEElement::Kind::textbox, std::nullopt, alert->content(statsElement));
  sheet.addElementKeyContent(0, vle::VLEElement::Kind::spacer, kBoostSpacerHeight, {});
  // The order of the buttons matters: taps are told apart by index alone, and
  // VLESheetUserInteractedWith relies on Delete being present only when editing.
  if (alert->isPrevious) {
    alert->addPage(std::vector<vle::VLEActionWithColors>{boostTextButton("Delete", kBoostDeleteColor),
                                                         boostTextButton("Cancel", kBoostCancelColor),
                                                         boostTextButton("Update", kBoostSaveColor)});
  } else {
    alert->addPage(std::vector<vle::VLEActionWithColors>{boostTextButton("Cancel", kBoostCancelColor),
                                                         boostTextButton("Save", kBoostSaveColor)});
  }
  sheet.redraw(0);
  return vle::VLESheetAlert::present(std::move(alert), &parent);
}

vle::VLEKeyContent VLAbilityBoostAlert::content(std::int64_t element) const {
  // With 2 points this reads "+2" when a number of unique stats is set, and "2 pts." when numStats
  // is 0. Whatever changes numStats must therefore redraw this button as well.
  if (element == pointsElement)
    return {
        {vle::VLEKeys::title, numStats != 0 ? quorin::signedText(points) : std::to_string(points) + " pts."}};
  // Exactly one half is at full strength. With numStats 2, "2 Unique" is bright and "Any" dimmed;
  // with numStats 0 the left half still reads "1 Unique", but dimmed.
  if (element == uniqueElement)
    return {{vle::VLEKeys::leftTitle, std::to_string(std::max<std::int64_t>(numStats, 1)) + " Unique"},
            {vle::VLEKeys::rightTitle, std::string("Any")},
            {vle::VLEKeys::elementOneAlpha, numStats < 1 ? kBoostDimmed : 1.0},
            {vle::VLEKeys::elementTwoAlpha, numStats != 0 ? kBoostDimmed : 1.0}};
  if (element != statsElement) return {};
  std::vector<std::string> names;
  for (const quorin::DnDStats stat : stats)
    names.push_back(stat.short_());
  // An empty list and a full one both read "Any stat"; strength and dexterity alone read "STR,
  // DEX".
  const bool some = !stats.empty() && stats.size() < kBoostAllStats;
  return {{vle::VLEKeys::title, std::string("Stats")},
          {vle::VLEKeys::content, some ? quorin::joinedText(names, ", ") : std::string("Any stat")}};
}

// Gives null once the parent is gone. The pointer keeps nothing alive, so it is fetched anew for
// each prompt and not stored.
platform::ui::ViewController* VLAbilityBoostAlert::presenter() const {
  return parent.lock().get();
}

// Call this after changing the fields, as the texts are computed from their current values.
void VLAbilityBoostAlert::refresh(const std::vector<std::int64_t>& elements) {
  for (const std::int64_t element : elements)
    view->sheet->updateKeyContent(0, content(element), element, false, true);
}

void VLAbilityBoostAlert::VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t, std::int64_t element,
                                                     std::optional<std::int64_t> secondaryIndex) {
  platform::foundation::log("VLAbilityBoostAlert : sheet " + std::to_string(sheet) + ", element " +
                            std::to_string(element));
  if (element == pointsElement) return choosePoints();
  if (element == statsElement) return chooseStats();
  // The points and stats rows are single targets and were handled above; what remains needs the
  // index of the button tapped.
  if (!secondaryIndex) return;
  if (element == uniqueElement) {
    if (*secondaryIndex == 0) return chooseNumberOfStats();
    // The right half, "Any", takes effect at once without a picker. Points and stats keep their
    // values.
    numStats = 0;
    return refresh({pointsElement, uniqueElement});
  }
  if (element != kBoostActionElement) return;
  // The actions: Delete, Cancel, Update when editing; Cancel, Save for a new bonus.
  const std::int64_t action = isPrevious ? *secondaryIndex : *secondaryIndex + 1;
  if (action == 0) return confirmDelete();
  if (action == 1) return dismissView();
  if (action == 2) {
    if (!isPrevious) platform::foundation::log("create");
    save();
  }
}

void VLAbilityBoostAlert::choosePoints() {
  std::vector<std::string> rows;
  for (std::int64_t value = 1; value <= kBoostMostPoints; ++value)
    rows.push_back(numStats != 0 ? "+" + std::to_string(value) : std::to_string(value));
  // The mode is read once, when the picker opens, and settles the title, the question and, in the
  // same way, the row texts. The row number means the same in both modes.
  const bool unique = numStats != 0;
  pickBoostRow(presenter(), unique ? "Bonus" : "Points",
               unique ? "What ability score bonus do the stats you picked get?"
                      : "How many points can you distribute among the stats you selected?",
               std::move(rows),
               points >= 1 && points <= kBoostMostPoints ? std::optional(points - 1) : std::nullopt,
               [self = QPointer<VLAbilityBoostAlert>(this)](std::int64_t row) {
                 if (!self) return;
                 self->points = row + 1;
                 self->refresh({pointsElement});
               });
}

void VLAbilityBoostAlert::chooseNumberOfStats() {
  platform::foundation::log("pick num");
  std::vector<std::string> rows;
  for (std::int64_t value = 1; value <= kBoostMostUniqueStats; ++value)
    rows.push_back(std::to_string(value));
  pickBoostRow(presenter(), "# Stats", "How many unique stats can you give this bonus to?", std::move(rows),
               numStats >= 1 && numStats <= kBoostMostUniqueStats ? std::optional(numStats - 1)
                                                                  : std::nullopt,
               [self = QPointer<VLAbilityBoostAlert>(this)](std::int64_t row) {
                 if (!self) return;
                 self->numStats = row + 1;
                 // The points button is redrawn too, because leaving "Any" turns "2 pts." back
                 // into "+2".
                 self->refresh({pointsElement, uniqueElement});
               });
}

void VLAbilityBoostAlert::chooseStats() {
  // The stat picker starts from the current selection, and its answer replaces the whole list. No
  // check against numStats happens here; that waits until save().
  auto picker = QuorinStatPickerAlert::make(
      stats, [self = QPointer<VLAbilityBoostAlert>(this)](const std::vector<quorin::DnDStats>& chosen) {
        later([self, chosen] {
          if (!self) return;
          self->stats = chosen;
          self->refresh({statsElement});
        });
      });
  quorin_alert::QuorinAlert::present(std::move(picker), presenter());
}

void VLAbilityBoostAlert::confirmDelete() {
  platform::foundation::log("delete previous");
  askCreator(presenter(), "Delete", "Are you sure you want to delete this ability score increase?", "No",
             "Yes", [self = QPointer<VLAbilityBoostAlert>(this)](quorin_alert::QuorinAlertButton button) {
               if (!self || button != quorin_alert::QuorinAlertButton::doubleTextRight) return;
               // Copied out before dismissing, because the member may be destroyed along with the
               // sheet. After dismissView() only this local copy is used.
               const std::function<void()> deleted = self->deleteCompletion;
               self->dismissView();
               if (deleted) deleted();
             });
}

void VLAbilityBoostAlert::save() {
  const Completion answer = completion;
  // With nobody to receive the bonus, the sheet just closes, without checking validity.
  if (!answer) return dismissView();
  const VLAbilityBoost boost(points, numStats, stats);
  // Three unique stats out of only strength and dexterity fail here, for example. The early return
  // leaves the sheet and its fields as they were, so the user can correct them.
  if (!boost.isValid()) {
    informCreator(
        presenter(), "Invalid",
        "This is currently an invalid ability score bonus, please make sure that you have enough stats "
        "selected.");
    return;
  }
  // Dismissing may end this sheet's life, so the answer is taken first.
  dismissView();
  answer(boost);
}

} // namespace velmora
