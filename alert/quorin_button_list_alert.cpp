/*
 * Configures one list alert for three ways of choosing: one entry, several entries, or points
 * spread over entries. Each constructor settles the body's shape, fills the rows, installs the
 * mode's list completion and bottom buttons, and ends in finishSetUp, which colours the rows and
 * marks the starting choices. Answers and button handling pass through later(), so they run on a
 * later turn of the main queue and only while the alert exists. Cancel only dismisses, while an
 * accepted Done runs dismissActions first, which is what brings the answer.
 */
#include "alert/quorin_button_list_alert.h"

#include <algorithm>
#include <numeric>

#include <QPointer>

#include "alert/alert_app_base_color.h"
#include "platform/services/main_queue.h"

namespace quorin_alert {

using platform::graphics::Color;

namespace {

// Three rows keep the square body; a fourth switches to the padded one.
constexpr std::size_t kMostRowsOfASquareBody = 3;
const std::string kCancel = "Cancel";
const std::string kDone = "Done";
using IntegersCompletion = std::function<void(std::optional<std::vector<std::int64_t>>)>;

// The texts (and their integers) of the rows whose integer is not 0, in row order.
std::pair<std::vector<std::string>, std::vector<std::int64_t>>
chosenRows(const std::vector<std::string>& texts, const std::vector<std::int64_t>& integers) {
  // With texts {a, b, c} and integers {2, 0, 1} the result is {a, c} and {2, 1}. The loop stops at
  // the shorter input, so lists of unequal length are never read past their end.
  std::pair<std::vector<std::string>, std::vector<std::int64_t>> chosen;
  for (std::size_t row = 0; row < texts.size() && row < integers.size(); ++row) {
    if (integers[row] == 0) continue;
    chosen.first.push_back(texts[row]);
    chosen.second.push_back(integers[row]);
  }
  return chosen;
}

// The result follows the order of `rows`, not of `named`: rows {a, b, c} with named {c, b} give
// {false, true, true}. Names that match no row are ignored, and equal row texts are all flagged.
std::vector<bool> flagsNaming(const std::vector<std::string>& rows, const std::vector<std::string>& named) {
  std::vector<bool> flags;
  flags.reserve(rows.size());
  for (const auto& row : rows)
    flags.push_back(std::ranges::find(named, row) != named.end());
  return flags;
}

std::vector<std::int64_t> oneForEachFlag(const std::vector<bool>& flags) {
  std::vector<std::int64_t> counts;
  counts.reserve(flags.size());
  for (const bool flag : flags)
    counts.push_back(flag ? 1 : 0);
  return counts;
}

} // namespace

QuorinButtonListAlert::QuorinButtonListAlert(platform::graphics::Rect frame) : QuorinAlert(frame) {}

QuorinButtonListAlert::QuorinButtonListAlert(const std::string& title, const std::string& content, Pick pick,
                                             std::vector<std::string> from,
                                             std::optional<std::vector<std::string>> previous,
                                             std::optional<Color> color, PickCompletion completion)
    : QuorinAlert(title, content, QuorinAlertType::buttonList, QuorinAlertShape::square,
                  QuorinAlertTheme::light, std::nullopt) {
  // Read now because `from` is moved away before finishSetUp needs the number of rows.
  const std::size_t rows = from.size();
  setUpCommon(rows);
  // Nothing starts chosen unless named: a backdrop tap would otherwise answer with a row the user
  // never chose.
  const std::vector<bool> flags = previous ? flagsNaming(from, *previous) : std::vector<bool>(rows, false);
  const bool exactly = pick.count >= 2;
  // Earlier choices count toward an exact number, and appear in its answer.
  setButtonList(from, exactly ? std::optional(oneForEachFlag(flags)) : std::nullopt);
  // Zero and negative counts share the second path with exact numbers. setUpPickMany tells them
  // apart with the same `>= 2` test as `exactly` above; the two must stay alike, since starting
  // counts belong only to the counting mode.
  if (pick.count == 1)
    setUpPickOne(std::move(from), std::move(completion));
  else
    setUpPickMany(pick.count, std::move(from), std::move(completion));
  finishSetUp(flags, rows, color);
}

QuorinButtonListAlert::QuorinButtonListAlert(const std::string& title, const std::string& content,
                                             Distribute distribute, std::vector<std::string> to,
                                             std::optional<Previous> previous, std::optional<Color> color,
                                             DistributeCompletion completion)
    : QuorinAlert(title, content, QuorinAlertType::buttonList, QuorinAlertShape::square,
                  QuorinAlertTheme::light, std::nullopt) {
  const std::size_t rows = to.size();
  setUpCommon(rows);
  std::vector<bool> flags(rows, false);
  // 0 stands for a row without points, the value that chosenRows leaves out of the answer.
  std::vector<std::int64_t> counts(rows, 0);
  if (previous) {
    const auto& [texts, points] = *previous;
    // Earlier points are matched by text, not by position: entries {a, b, c} with earlier texts
    // {b, a} and points {1, 2} give counts {2, 1, 0}. If a text occurs twice among the earlier
    // ones, the first occurrence counts.
    for (std::size_t row = 0; row < rows; ++row) {
      const auto found = std::ranges::find(texts, to[row]);
      const auto position = static_cast<std::size_t>(found - texts.begin());
      if (found == texts.end() || position >= points.size()) continue; // no points: not chosen
      flags[row] = true;
      counts[row] = points[position];
    }
  }
  setButtonList(to, counts);
  setUpDistribute(distribute.points, std::move(to), std::move(completion));
  finishSetUp(flags, rows, color);
}

void QuorinButtonListAlert::setUpCommon(std::size_t rows) {
  // Short lists keep the square shape that the constructors passed to the base class.
  if (rows <= kMostRowsOfASquareBody) return;
  backgroundView->setBackgroundColor(Color::black().withAlpha(0));
  view->set(QuorinAlertShape::padded);
}

void QuorinButtonListAlert::finishSetUp(const std::vector<bool>& startFlags, std::size_t rows,
                                        std::optional<Color> color) {
  // The list takes one colour per row, so the single colour, or the default when none was given,
  // is repeated for every row.
  setButtonList(std::vector<Color>(rows, color.value_or(kAlertDefaultColor)), std::nullopt);
  setButtonList(startFlags);
  // Lets a dismissal from the backdrop report what is chosen, as it does for a pick-one alert with
  // an earlier choice.
  performDismissActions = true;
  // The handlers installed here decide about closing themselves. Closing on every press would take
  // the alert away even when Done finds the wrong number and has to show the validation message.
  dismissOnButtonPressed = false;
}

void QuorinButtonListAlert::later(std::function<void(QuorinButtonListAlert&)> body) {
  // QPointer becomes null when the alert is destroyed, so work still queued then is dropped
  // instead of reaching a deleted object.
  platform::services::MainQueue::main().async(
      [self = QPointer<QuorinButtonListAlert>(this), body = std::move(body)] {
        if (self) body(*self);
      });
}

void QuorinButtonListAlert::setUpPickOne(std::vector<std::string> from, PickCompletion completion) {
  setButtonList(NumCompletion([this, from, completion](std::optional<std::int64_t> index) {
    later([index, from, completion](QuorinButtonListAlert& alert) {
      // Without a valid row there is neither an answer nor a dismissal. The range check must come
      // before `from` is indexed.
      if (!index || *index < 0 || static_cast<std::size_t>(*index) >= from.size()) return;
      if (completion) completion({from[static_cast<std::size_t>(*index)]});
      alert.dismiss();
    });
  }));
  setButton(QuorinAlertButtonStyle::singleText, {kCancel}, {},
            [this](QuorinAlertButton) { later([](QuorinButtonListAlert& alert) { alert.dismiss(); }); });
}

void QuorinButtonListAlert::setUpPickMany(std::int64_t pick, std::vector<std::string> from,
                                          PickCompletion completion) {
  const bool exactly = pick >= 2;
  // The number of rows goes in first, and an exact pick then sets its own maximum: choosing 2 out
  // of 5 passes 5 here and 2 below.
  setButtonList(true, static_cast<std::int64_t>(from.size()));
  if (exactly) setButtonListMaxCount(pick);
  setButtonListIsCounting(exactly);
  setButtonListShowMultiplier(false);
  setButtonListAutomaticallyTogglesState(true);
  // This only reports; the button handlers close the alert. The answer takes its own turn through
  // later(), so the alert must still exist on that turn after dismiss() for the answer to arrive.
  setButtonList(
      IntegersCompletion([this, from, completion](std::optional<std::vector<std::int64_t>> integers) {
        later([integers, from, completion](QuorinButtonListAlert&) {
          if (!integers || !completion) return;
          completion(chosenRows(from, *integers).first);
        });
      }));
  // Any number is acceptable, even none, so Done closes without a check and can answer with an
  // empty list.
  if (!exactly) {
    setButton(QuorinAlertButtonStyle::singleText, {kDone}, {}, [this](QuorinAlertButton) {
      later([](QuorinButtonListAlert& alert) {
        alert.dismissActions();
        alert.dismiss();
      });
    });
    return;
  }
  setButton(QuorinAlertButtonStyle::doubleText, {kCancel, kDone}, {}, [this, pick](QuorinAlertButton button) {
    later([button, pick](QuorinButtonListAlert& alert) {
      if (button == QuorinAlertButton::doubleTextLeft) return alert.dismiss();
      // A missing result counts as nothing chosen, which can't equal a pick of 2 or more and so
      // leads to the validation message.
      const auto chosen = alert.getBoolArrayResult().value_or(std::vector<bool>{});
      if (std::ranges::count(chosen, true) != pick) return alert.showValidationAlert(pick);
      alert.dismissActions();
      alert.dismiss();
    });
  });
}

void QuorinButtonListAlert::setUpDistribute(std::int64_t points, std::vector<std::string> to,
                                            DistributeCompletion completion) {
  // The same number goes in as every limit, so one row may take all the points: 3 points can end
  // as {3, 0}.
  setButtonList(true, points);
  setButtonListCanSelectSame(true, points);
  setButtonListMaxCount(points);
  setButtonListIsCounting(true);
  setButtonListShowMultiplier(true);
  setButtonListAutomaticallyTogglesState(true);
  setButtonList(IntegersCompletion([this, to, completion](std::optional<std::vector<std::int64_t>> counts) {
    later([counts, to, completion](QuorinButtonListAlert&) {
      if (!counts || !completion) return;
      const auto [texts, chosenCounts] = chosenRows(to, *counts);
      completion(texts, chosenCounts);
    });
  }));
  setButton(QuorinAlertButtonStyle::doubleText, {kCancel, kDone}, {},
            [this, points](QuorinAlertButton button) {
              later([button, points](QuorinButtonListAlert& alert) {
                if (button == QuorinAlertButton::doubleTextLeft) return alert.dismiss();
                const auto counts = alert.getIntArrayResult();
                // Tested before the sum, because with 0 points a sum of 0 would match and go on to
                // dismissActions, whereas this path closes without an answer.
                if (!counts || points == 0) return alert.dismiss();
                // The std::int64_t start value makes the sum run in 64 bits; a plain 0 would make
                // std::accumulate add up in int. Counts {1, 0} for 3 points sum to 1 and are
                // refused.
                if (std::accumulate(counts->begin(), counts->end(), std::int64_t{0}) != points)
                  return alert.showValidationAlert(points);
                alert.dismissActions();
                alert.dismiss();
              });
            });
}

// Neither caller dismisses this alert, so the selection stays and the user can correct it.
void QuorinButtonListAlert::showValidationAlert(std::int64_t required) {
  // Shown over this alert; the host owns it once shown (Qt parenting).
  auto validation = message("Invalid", "Please make the appropriate amount of selections (" +
                                           std::to_string(required) + ").");
  validation->setButton(QuorinAlertButtonStyle::singleText, {"OK"}, {}, {});
  present(std::move(validation));
}

} // namespace quorin_alert
