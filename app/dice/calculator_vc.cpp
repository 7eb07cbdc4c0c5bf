/*
 * Runs the calculator screen: it builds the keypad when the screen loads, swaps it for the
 * quick-roll modal on request, and leaves by the segue that matches `conductor`. `viewDidLoad`
 * creates `calculator`, which `showCalculator` and `setUpCalculator` dereference, so neither may
 * run before it. The screen is the delegate of both tools: the keypad hands it the total through
 * `copy`, and the closing modal calls `quickRollWillDismiss`, which brings the keypad back.
 */
#include "app/dice/calculator_vc.h"

#include "alert/quorin_alert.h"
#include "app/dice/vl_calculator.h"
#include "app/ui/quick_rolls/vl_quick_roll_alert.h"
#include "app/ui/screen_colors.h"
#include "framework/kit/edge_pinning.h"
#include "framework/kit/navigation_bar_appearance.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/navigation_item.h"

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin_alert::QuorinAlert;

constexpr Color kTint = Color::fromRgb255(175, 104, 192);
constexpr double kCopiedAlertSeconds = 0.75;
constexpr const char* kToggleTitle = "🎲";

} // namespace

CalculatorVC::CalculatorVC() {
  conductor = DnDLocation::main;
}

CalculatorVC::~CalculatorVC() {
  // The modal lives in this screen's view and may outlast this object by a moment.
  if (quickRoll) {
    // Both pointers lead to this object, so a modal that is still closing must lose them before
    // the screen is gone.
    quickRoll->delegate = nullptr;
    quickRoll->dataSource = nullptr;
  }
}

void CalculatorVC::openFrom(DnDLocation place) {
  conductor = place;
  isShowingCalculator = true;
}

const std::array<DnDSegue, 5>& CalculatorVC::unwindSegues() {
  // A function-local static, so the returned reference stays valid after the call and callers can
  // loop over it directly.
  static const std::array<DnDSegue, 5> segues{DnDSegue::unwindToMain, DnDSegue::unwindToCampaign,
                                              DnDSegue::unwindToSession, DnDSegue::unwindToScreen,
                                              DnDSegue::unwindFromCalculatorToInitiative};
  return segues;
}

void CalculatorVC::viewDidLoad() {
  ViewController::viewDidLoad();
  calculator = &view()->add<VLCalculator>();
  quorin::pinEdges(*calculator, *view());
  navigationItem().setLeftBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(
      quorin::ZiVUzeri(quorin::ZiVUzeri::leftArrow).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { backPressed(); }));
  if (canSwitchTools) {
    auto toggle = std::make_shared<platform::ui::BarButtonItem>(
        kToggleTitle, platform::ui::BarButtonItem::Style::plain,
        [this](platform::ui::BarButtonItem&) { toggleDiceCalculatorState(); });
    toggle->setSpokenName("Dice"); // what the screen becomes
    navigationItem().setRightBarButtonItem(toggle);
  }
  // Applies the value the opener left in the flag; the call also sets the matching title.
  showCalculator(isShowingCalculator);
  setUpCalculator();
  updateColors();
}

void CalculatorVC::unwindToConductor() {
  // The tracker's way back names the calculator; every other place has one way back for all.
  if (conductor == DnDLocation::initiative) {
    performSegue(segue::unwindFromCalculatorToInitiative);
    return;
  }
  ScreenController::unwindToConductor();
}

void CalculatorVC::backPressed() {
  unwindToConductor();
}

void CalculatorVC::toggleDiceCalculatorState() {
  // `quickRoll` is a QPointer and turns null when the modal is destroyed, so the toggle works
  // again without a reset in `quickRollWillDismiss`.
  if (!canSwitchTools || quickRoll) return;
  showCalculator(false);
  auto& modal = makeAlert<VLQuickRollAlert>();
  // Set before `showUsing`, so the modal has its delegate and data source from the moment it
  // appears.
  modal.delegate = this;
  modal.dataSource = this;
  quickRoll = &modal;
  modal.showUsing(this);
}

void CalculatorVC::quickRollWillDismiss() {
  showCalculator(true);
}

void CalculatorVC::updateColors() {
  const Color background = screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white();
  // The right item is null when `canSwitchTools` was false at load.
  for (const auto& item : {navigationItem().leftBarButtonItem(), navigationItem().rightBarButtonItem()})
    if (item) item->setTintColor(kTint);
  if (platform::ui::NavigationController* navigation = navigationController())
    quorin::setAppearance(navigation->navigationBar(), background, kTint);
  view()->setBackgroundColor(background);
}

void CalculatorVC::showCalculator(bool showing) {
  isShowingCalculator = showing;
  calculator->setHidden(!showing);
  setTitle(showing ? "Calculator" : "Dice");
}

void CalculatorVC::setUpCalculator() {
  // `VLCalculator::copyResult` does nothing without a delegate.
  calculator->delegate = this;
  calculator->shouldShowSpecial = false;
  calculator->specialButton->setHidden(true);
  calculator->set(VLCalculatorPadState::numbers);
}

void CalculatorVC::copy(std::int64_t result) {
  const std::string text = std::to_string(result);
  auto alert = QuorinAlert::message("Copied", text + " copied to your clipboard");
  alert->setDismissTimer(kCopiedAlertSeconds);
  showAlert(std::move(alert));
  // The clipboard gets the bare number, such as "-3"; the wording around it belongs to the alert.
  platform::services::Pasteboard::general().setString(text);
}

} // namespace velmora
