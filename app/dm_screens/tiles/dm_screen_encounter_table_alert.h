#pragma once

// The encounter-table modal: grows out of the tapped tile into a full-window card with the
// table's title in a coloured band, a "Roll" button and the last result, and shrinks back into
// the tile when closed. Only the Underdark table rolls; any other recovery name keeps the text.
//
// Ownership: until shown the caller owns the alert; `showIn` hands it to the host view (Qt
// parenting), and after the closing animation it leaves the host and deletes itself.

#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/hand_to_host.h"
#include "platform/ui/view.h"

#include <memory>
#include <string>
#include <utility>

namespace platform::ui {
class Button;
class Label;
class NavigationController;
class ScrollView;
} // namespace platform::ui

namespace quorin {
class GradiantView;
}

namespace velmora {

class DMScreenDelegate;
class RoundedButton;

class DMScreenEncounterTableAlert : public platform::ui::View {
public:
  static constexpr const char* kPlaceholder = "Press the roll button to get a randomly generated result.";
  static constexpr double kShowDuration = 0.33;
  static constexpr double kFadeDuration = 0.25;

  /// Window-sized, the scroll view waiting below the window's bottom edge.
  DMScreenEncounterTableAlert(const std::string& title,
                              std::pair<platform::graphics::Color, platform::graphics::Color> colors,
                              std::string recoveryName);
  ~DMScreenEncounterTableAlert() override;

  platform::ui::View* backgroundView = nullptr;
  platform::ui::View* dialogView = nullptr;
  quorin::GradiantView* backgroundColorView = nullptr;
  platform::ui::Label* titleLabel = nullptr;
  platform::ui::ScrollView* scrollView = nullptr;
  /// Never shown: keeps the tile's frame and colour for the way back.
  platform::ui::View* invisibleView = nullptr;
  platform::ui::Label* resultsLabel = nullptr;
  RoundedButton* diceButton = nullptr;
  platform::ui::Button* cancelButton = nullptr;
  /// The screen that opened the alert; observed, never owned.
  DMScreenDelegate* delegate = nullptr;
  std::string encounterTableRecoveryName;

  /// Grows out of `tileFrame` (in the host's coordinates) over the navigation controller's view,
  /// or over the key window's root view without one.
  void showIn(platform::ui::NavigationController* navigation, platform::graphics::Color color,
              platform::graphics::Rect tileFrame);
  /// Shows `alert` as `showIn` does and gives it to its host; it frees itself once closed.
  static DMScreenEncounterTableAlert& presentIn(std::unique_ptr<DMScreenEncounterTableAlert> alert,
                                                platform::ui::NavigationController* navigation,
                                                platform::graphics::Color color,
                                                platform::graphics::Rect tileFrame) {
    return platform::ui::handToHost(std::move(alert), [&](DMScreenEncounterTableAlert& shown) {
      shown.showIn(navigation, color, tileFrame);
    });
  }
  /// Fades the result out, rolls, and fades the new result in.
  void rollButtonPressed();
  /// Shrinks back into the tile, then leaves.
  void didTappedOnBackgroundView();
  void updateScrollContentSize();
  /// Follows the window's new size.
  void viewDidTransition();

private:
  void setUpRollControls(std::pair<platform::graphics::Color, platform::graphics::Color> colors);
  void setUpDialog(const std::string& title,
                   std::pair<platform::graphics::Color, platform::graphics::Color> colors);
  void showResult();
  void expand();

  platform::foundation::Observation transitionObserver_;
};

} // namespace velmora
