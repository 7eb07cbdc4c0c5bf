#pragma once

// The quick-roll modal: dims the screen, holds the composer, keeps it fitted to the window, closes
// on a tap beside it, puts up the composer's prompts and saves rolls. A host screen creates it,
// sets its delegate, data source and `updateOnDismiss`, and shows it.
//
// Ownership: until shown the caller owns the modal; `show` hands it to the host view (Qt
// parenting), and after its exit animation it leaves the host and deletes itself.

#include "app/ui/quick_rolls/vl_quick_roll_alert_view.h"
#include "app/ui/quick_rolls/vl_quick_roll_protocols.h"
#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/ui/hand_to_host.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::ui {
class ViewController;
}

namespace velmora {

class VLQuickRollAlert : public platform::ui::View, public VLQuickRollAlertViewDelegate {
public:
  static constexpr double kBackgroundAlpha = 0.6;
  static constexpr double kExitDuration = 0.33;

  /// At the size of the window alerts are shown in, the composer waiting below it.
  VLQuickRollAlert();
  explicit VLQuickRollAlert(platform::graphics::Rect frame);
  ~VLQuickRollAlert() override;

  platform::ui::View* backgroundView = nullptr;
  VLQuickRollAlertView* view = nullptr;
  bool hasKeyboard = true;
  platform::graphics::Color alertColor{0.9450980392156862, 0.35294117647058826, 0.1450980392156863};
  platform::graphics::Color alternateColor{0.7137254901960784, 0.1411764705882353, 0.050980392156862744};
  /// Closing the modal asks for a name and saves the roll.
  bool updateOnDismiss = false;
  /// Observed, never owned: each must outlive the modal or be cleared first.
  VLQuickRollAlertDelegate* delegate = nullptr;
  VLQuickRollAlertDataSource* dataSource = nullptr;

  /// Over the top-most screen, or over `controller`.
  void show();
  void showUsing(platform::ui::ViewController* controller);
  /// Shows `alert` as `showUsing` does and gives it to its host; it frees itself once closed.
  static VLQuickRollAlert& present(std::unique_ptr<VLQuickRollAlert> alert,
                                   platform::ui::ViewController* controller = nullptr) {
    return platform::ui::handToHost(std::move(alert),
                                    [controller](VLQuickRollAlert& shown) { shown.showUsing(controller); });
  }
  void dismiss() override;
  void didTappedOnBackgroundView();
  /// Fits the modal, its background and the composer to the window again.
  void viewDidTransition();
  void keyboardWillShow(const platform::foundation::Notification& notification);
  void keyboardWillHide();

  // The prompts.
  void abilityModifierPrompt(StatAnswer completion) override;
  void savingThrowPrompt(StatAnswer completion) override;
  void skillModifierPrompt(SkillAnswer completion) override;
  void classLevelPrompt(ClassLevelAnswer completion) override;
  void spellAttackBonusPrompt(SpellAttackAnswer completion) override;
  static void spellLevelPrompt(std::function<void(std::optional<std::int64_t>)> completion);
  void saveRollPrompt(const QuickRollObjects& objects) override;
  /// Stores the roll under `name`; nothing without a name.
  void saveRoll(const std::optional<std::string>& name, const QuickRollObjects& objects);

  bool updatesOnDismiss() const override { return updateOnDismiss; }
  VLQuickRollAlertDataSource* quickRollDataSource() const override { return dataSource; }
  void showSavedRolls() override;

private:
  void setUp();
  void statPrompt(const std::string& title, const std::string& subtitle,
                  std::optional<std::int64_t> (VLQuickRollAlertDataSource::*modifier)(quorin::DnDStats),
                  StatAnswer completion);
  void presentOn(platform::ui::View& host);
  /// The colour index a saved roll takes from the data source; none without one.
  std::optional<std::int64_t> ownerColorIndex() const;

  platform::foundation::Observation transitionObserver_;
  platform::foundation::Observation keyboardShowObserver_;
  platform::foundation::Observation keyboardHideObserver_;
};

} // namespace velmora
