/*
 * Puts together ready-made alerts and shows them: a plain message, a two-way question, and input
 * alerts for whole numbers, decimals, a line of text or longer text. Each method gets an alert
 * from `message` or `question`, or constructs it directly, finishes its setup, and then moves it
 * into `present`. The input variants call `startEditing` on what `present` returns, so editing
 * starts only once the alert has been presented.
 */
#include "alert/quorin_alert.h"

#include <memory>
#include <utility>

#include <QPointer>

#include "platform/services/main_queue.h"

namespace quorin_alert {

namespace {

// Holds one title because it is used with the `singleText` layout.
const std::vector<std::string> kDoneTitles{"Done"};

} // namespace

// The handler argument is left empty, so the caller is not told when the message is closed.
void QuorinAlert::actions::simpleMessage(const std::string& title, const std::string& subtitle) const {
  auto alert = message(title, subtitle);
  alert->setButton(QuorinAlertButtonStyle::singleText, kDoneTitles, {}, {});
  // The move leaves `alert` null, so every setter has to run before this line.
  present(std::move(alert));
}

void QuorinAlert::actions::simpleDecision(const std::string& title, const std::string& subtitle,
                                          const std::string& yes, const std::string& no,
                                          std::function<void(bool)> completion) const {
  auto alert = message(title, subtitle);
  // Titles run left to right, so `yes` is second. With "Keep" as `no` and "Delete" as `yes`, a tap
  // on "Delete" reports `doubleTextRight` and confirms; swapping the two titles would invert the
  // answer.
  alert->setButton(QuorinAlertButtonStyle::doubleText, {no, yes}, {}, [completion](QuorinAlertButton button) {
    // Any button other than the right one counts as a refusal.
    const bool confirmed = rawValue(button) == "doubleTextRight";
    // The completion and the answer are captured by value, because this block is queued and may
    // run after the button handler has returned.
    platform::services::MainQueue::main().async([completion, confirmed] {
      // Calling an empty `std::function` throws, so this test is what lets a caller pass no
      // completion.
      if (completion) completion(confirmed);
    });
  });
  present(std::move(alert));
}

void QuorinAlert::actions::simpleNumberfield(const std::string& title, const std::string& subtitle,
                                             std::optional<std::int64_t> previous,
                                             NumCompletion completion) const {
  auto alert = question(title, subtitle, QuorinAlertType::textfield);
  alert->setTextfieldNumCompletion(std::move(completion));
  alert->setTextfieldPreviousNum(previous);
  alert->setButton(QuorinAlertButtonStyle::singleText, kDoneTitles, {}, {});
  alert->performDismissActions = true;
  present(std::move(alert)).startEditing();
}

void QuorinAlert::actions::simpleDecimalField(const std::string& title, const std::string& subtitle,
                                              std::optional<double> previous,
                                              DoubleCompletion completion) const {
  auto alert = question(title, subtitle, QuorinAlertType::textfield);
  alert->setTextfieldDoubleCompletion(std::move(completion));
  alert->setTextfieldPreviousDouble(previous);
  alert->setButton(QuorinAlertButtonStyle::singleText, kDoneTitles, {}, {});
  alert->setNumberPad(true, true);
  alert->performDismissActions = true;
  present(std::move(alert)).startEditing();
}

void QuorinAlert::actions::simpleTextfield(const std::string& title, const std::string& subtitle,
                                           std::optional<std::string> previous,
                                           std::function<void(std::optional<std::string>)> completion) const {
  // The callback delivers a plain string, which becomes a filled optional: an emptied field
  // reaches the completion as an optional holding "", not as `nullopt`.
  auto alert = std::make_unique<QuorinAlert>(
      title, subtitle, std::move(previous),
      [completion](const std::string& text) {
        if (completion) completion(text);
      },
      QuorinAlertType::textfield, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert->performDismissActions = true;
  alert->setButton(QuorinAlertButtonStyle::singleText, kDoneTitles, {}, {});
  present(std::move(alert)).startEditing();
}

// Works like `simpleTextfield`, except that the caller picks the shape instead of getting a fixed
// square one.
void QuorinAlert::actions::simpleTextview(const std::string& title, const std::string& subtitle,
                                          std::optional<std::string> previous, QuorinAlertShape shape,
                                          std::function<void(std::optional<std::string>)> completion) const {
  auto alert = std::make_unique<QuorinAlert>(
      title, subtitle, std::move(previous),
      [completion](const std::string& text) {
        if (completion) completion(text);
      },
      QuorinAlertType::textview, shape, QuorinAlertTheme::light, std::nullopt);
  alert->setButton(QuorinAlertButtonStyle::singleText, kDoneTitles, {}, {});
  alert->performDismissActions = true;
  present(std::move(alert)).startEditing();
}

} // namespace quorin_alert
