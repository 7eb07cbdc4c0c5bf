#pragma once

// A bar of square icon buttons in a horizontally scrolling row at the bottom of a screen. A tap
// reports the button's index. Holding a button shows its title above the bar and, when it has menu
// options, opens a column of text buttons above it; choosing one reports (button, option). The bar
// also offers per-button state, a plain or two-colour backer and a scroll-offset hand-over so a
// screen can restore where the row was scrolled to.
//
// Invariants: after a rebuild button i is a `QuorinButton` with tag i, and `titles` and
// `menuOptions` hold one entry per button; `menuIndex` is -1 exactly when no menu is open.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/forward.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace quorin {

/// Told where the icon row was scrolled to. Observed, never owned.
class VLBottomButtonsViewDelegate {
public:
  virtual ~VLBottomButtonsViewDelegate() = default;
  virtual void bottomButtonsViewDidScroll(double offset) = 0;
};

class VLBottomButtonsView : public platform::ui::View, public platform::ui::ScrollViewDelegate {
public:
  using Completion = std::function<void(std::int64_t)>;
  using LongPressCompletion = std::function<void(std::int64_t, bool)>;
  using MenuOptionCompletion = std::function<void(std::int64_t, std::int64_t)>;

  static constexpr double kBarHeight = 84;
  static constexpr double kFade = 0.2;
  static constexpr double kDimmedAlpha = 0.4;
  static constexpr double kHoldDuration = 0.5;
  static constexpr double kReopenDelay = 0.2;
  static constexpr double kUnusedMenuDelay = 3;
  static constexpr double kOffsetSettle = 0.5;
  static constexpr double kMenuButtonHeight = 30;
  static constexpr double kMenuSpacing = 8;
  static constexpr double kMenuFontSize = 17;
  static constexpr double kTitleOnlyTop = 38;
  static constexpr double kRowPadding = 9;
  static constexpr double kButtonSpacing = 12;
  static constexpr double kBackerInset = 8;
  static constexpr double kTitleHeight = 30;

  explicit VLBottomButtonsView(platform::graphics::Rect frame = {});
  /// Full screen width, 84 points high along the bottom of the screen, one colour for every button.
  VLBottomButtonsView(const std::vector<platform::graphics::Image>& icons,
                      const platform::graphics::Color& color, Completion completion);
  ~VLBottomButtonsView() override;

  std::vector<std::optional<std::string>> titles;
  std::vector<std::optional<std::vector<std::string>>> menuOptions;
  std::optional<platform::graphics::Image> iconContainer;
  VLBottomButtonsViewDelegate* delegate = nullptr;
  double buttonHeightConstant = 50;
  platform::graphics::Color iconColor = platform::graphics::Color::white();
  platform::graphics::Color backerColor1 = platform::graphics::Color::fromRgb255(241, 242, 246);
  std::optional<platform::graphics::Color> backerColor2;
  bool shouldUpdateOffset = true;
  bool isMenuActive = false;
  std::int64_t menuIndex = -1;
  std::int64_t menuOpenCount = 0;

  // The nib's views and constraints; the bar's subviews own the views.
  platform::ui::View* contentView = nullptr;
  platform::ui::StackView* actionStack = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> stackHeight;
  platform::ui::StackView* extraStack = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> extraStackLeading;
  std::shared_ptr<platform::ui::LayoutConstraint> extraStackTop;
  QuorinView* titleView = nullptr;
  platform::ui::Label* titleLabel = nullptr;
  QuorinRoundView* backer = nullptr;
  QuorinView* shadowBacker = nullptr;
  platform::ui::ScrollView* scrollview = nullptr;

  void setButtonHeight(double height);
  /// The menu's top constant for its current number of options: 46 without any, else 38n + 46.
  double menuTopConstant() const;
  void setButtonTintColor(const platform::graphics::Color& color);
  /// With a second colour a gradient (the first at the right edge), else a plain colour.
  void setBacker(const platform::graphics::Color& color1,
                 const std::optional<platform::graphics::Color>& color2);
  void setButtonCompletion(Completion newCompletion);
  void setButtonLongPress(LongPressCompletion newCompletion);
  void setMenuOptionPress(MenuOptionCompletion newCompletion);
  void lowerButtonAlphasExcept(std::int64_t index);
  void increaseButtonAlphas();
  /// Rebuilds the row, one colour per icon, each button with a hold for its title and menu; an
  /// empty list keeps the current row.
  void setButtonsFor(const std::vector<platform::graphics::Image>& icons,
                     const std::vector<platform::graphics::Color>& colors);
  /// Rebuilds the row in one colour, without holds.
  void setButtonsFor(const std::vector<platform::graphics::Image>& icons,
                     const platform::graphics::Color& color);
  void setTitleFor(std::int64_t index, const std::string& value);
  void setMenuOptionsFor(std::int64_t index, const std::vector<std::string>& values);
  void setIconForButton(std::int64_t index, const platform::graphics::Image& icon);
  void setColorForButton(std::int64_t index, const platform::graphics::Color& color);
  /// Applies each given value; the alpha fades.
  void setStateForButton(std::int64_t index, std::optional<bool> enabled, std::optional<double> alpha,
                         std::optional<bool> hidden);
  /// Whether a touch is inside the button now; none past the last button.
  std::optional<bool> getStateFor(std::int64_t index) const;
  void dismissMenu();
  /// Moves the row without telling the delegate, which hears again 0.5 s later.
  void setOffsetTo(double x);

  void buttonPressed(platform::ui::Button& sender);
  void buttonLongPressed(platform::ui::GestureRecognizer& sender);
  void menuButtonPressed(platform::ui::Button& sender);
  void didTappedOnBackgroundView();

  void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;
  void layoutSubviews() override;
  /// The open menu above the bar takes touches too.
  bool pointInside(platform::graphics::Point point) const override;

private:
  void commonInit();
  void buildTitleAndMenu();
  void buildMenu(const std::vector<std::string>& options);
  void showTitleAndMenu(QuorinButton& button);
  void dismissMenuIfUnused(std::int64_t openCount);
  void layoutBackerGradient();
  void fitRow();
  QuorinButton* buttonAt(std::int64_t index) const;
  std::vector<QuorinButton*> buttons() const;
  QuorinButton& addButton(const platform::graphics::Image& icon, const platform::graphics::Color& color,
                          std::size_t index);
  void clearRow();
  /// The background's tap closes an open menu; with none open it does nothing, so it is off then
  /// and the bar is no control of its own (only its buttons are).
  void setMenuActive(bool active);

  std::shared_ptr<platform::ui::TapGestureRecognizer> backgroundTap_;
  Completion completion_;
  LongPressCompletion longPressCompletion_;
  MenuOptionCompletion menuOptionCompletion_;
};

} // namespace quorin
