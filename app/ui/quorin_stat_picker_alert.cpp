/*
 * Builds a list of ability buttons that stay up while they are toggled, with a two-part control
 * below them. The flags live in the alert: they are set once from the selection, flipped by taps
 * or by `toggleAll`, and reported as positions that are mapped back to abilities.
 */
#include "app/ui/quorin_stat_picker_alert.h"

#include "app/ui/picker_alert_support.h"
#include "framework/look/zi_vu_zeri.h"

#include <QPointer>

#include <algorithm>
#include <string>

namespace velmora {

using quorin::DnDStats;
using quorin_alert::QuorinAlertButton;

namespace {

// The components are fractions of 255: 241, 90 and 37, for instance 90 / 255 = 0.3529.
const platform::graphics::Color kActiveColor(0.9450980392156862, 0.35294117647058826, 0.1450980392156863);

} // namespace

QuorinStatPickerAlert::QuorinStatPickerAlert()
    : QuorinAlert("Stat", "Select the abilities that apply.", quorin_alert::QuorinAlertType::buttonList,
                  quorin_alert::QuorinAlertShape::square, quorin_alert::QuorinAlertTheme::light,
                  std::nullopt) {}

std::unique_ptr<QuorinStatPickerAlert>
QuorinStatPickerAlert::make(const std::optional<std::vector<DnDStats>>& selected, Completion completion) {
  const std::vector<DnDStats>& abilities = DnDStats::constants::all();
  std::vector<std::string> titles;
  std::vector<bool> active;
  for (DnDStats ability : abilities) {
    titles.push_back(ability.proper());
    // A null selection counts as an empty one, so every flag starts off.
    active.push_back(selected && std::ranges::find(*selected, ability) != selected->end());
  }
  auto alert = std::make_unique<QuorinStatPickerAlert>();
  alert->setButtonList(titles, std::nullopt);
  alert->set(quorin_alert::QuorinAlertShape::padded);
  picker_alerts::allowTogglingEach(*alert, static_cast<std::int64_t>(abilities.size()));
  alert->setButtonList(std::vector<platform::graphics::Color>(abilities.size(), kActiveColor), std::nullopt);
  alert->setButtonList(active);
  alert->setButtonList(std::function<void(std::optional<std::vector<std::int64_t>>)>(
      [abilities, completion = std::move(completion)](std::optional<std::vector<std::int64_t>> counts) {
        if (counts && completion) completion(picker_alerts::chosen(abilities, *counts));
      }));
  alert->performDismissActions = true;
  // A press on "Toggle" must leave the alert up, so closing on a press is switched off and the
  // icon's branch below closes it explicitly.
  alert->dismissOnButtonPressed = false;
  alert->setButton(quorin_alert::QuorinAlertButtonStyle::singleTextRightIcon, {"Toggle"},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
                   [self = QPointer<QuorinStatPickerAlert>(alert.get())](QuorinAlertButton button) {
                     // The handler holds only a weak pointer, and it is tested inside the work
                     // given to the main queue, since the alert may be gone when that work runs.
                     picker_alerts::onMainQueue([self, button] {
                       if (!self) return;
                       if (button == QuorinAlertButton::singleTextRightIconText) return self->toggleAll();
                       if (button != QuorinAlertButton::singleTextRightIconIcon) return;
                       self->dismissActions();
                       self->dismiss();
                     });
                   });
  return alert;
}

// One flag that is on is enough to turn all off: on, off, off, off, off, off becomes six times
// off, and the next call turns all six on. Without flags to read nothing changes.
void QuorinStatPickerAlert::toggleAll() {
  const std::optional<std::vector<bool>> flags = getBoolArrayResult();
  if (!flags) return;
  const bool anyOn = std::ranges::find(*flags, true) != flags->end();
  setButtonList(std::vector<bool>(flags->size(), !anyOn));
}

} // namespace velmora
