#pragma once

// The visible card of every alert: title, short subtitle, scrolling long subtitle, a stack that
// holds the one content module of the alert's kind, and the bottom buttons. The alert configures
// it through `setUp`, `set(shape)`, `set(buttonStyle)` and `set(theme, color)`; the heights that
// code changes are plain numbers that `layoutSubviews` places the parts by.

#include <optional>
#include <string>
#include <vector>

#include "alert/quorin_alert_button.h"
#include "alert/quorin_alert_type.h"
#include "platform/graphics/color.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/text_view.h"
#include "platform/ui/view.h"

namespace quorin_alert {

class QuorinAlertButtonListView;
class QuorinAlertCollectionView;
class QuorinAlertButtonView;
class QuorinAlertPickerView;
class QuorinAlertImageButtonView;
class QuorinAlertTextFieldView;
class QuorinAlertTextViewView;

class QuorinAlertViewDelegate {
public:
  virtual ~QuorinAlertViewDelegate() = default;
  virtual void titleSubtitlePressed(const std::string& title, const std::string& subtitle) = 0;
};

class QuorinAlertView : public platform::ui::View {
public:
  /// Body height less the content area: heading, gaps and the bottom button area.
  static constexpr double kContentHeightOffset = 113;
  static constexpr double kButtonAreaHeight = 50;
  static constexpr double kButtonGap = 8;
  static constexpr double kButtonGapWithoutButtons = 16;
  static constexpr double kCornerRadius = 16;
  static constexpr double kTitleTop = 6;
  static constexpr double kTitleHeight = 20;
  static constexpr double kTitleSubtitleGap = 2;
  static constexpr double kBottomMargin = 8;
  static constexpr double kSideMargin = 16;

  explicit QuorinAlertView(platform::graphics::Rect frame = {});
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  platform::ui::StackView* stack = nullptr;
  platform::ui::View* contentView = nullptr;
  std::optional<QuorinAlertType> type;
  std::optional<QuorinAlertShape> shape;
  /// The area the shape is measured in; unset, the host of `alertHostRect`. Set when the alert
  /// is shown on a view of another size, such as a pane inside the window.
  std::optional<platform::graphics::Size> hostSize;
  std::optional<QuorinAlertButtonStyle> buttonStyle;
  std::optional<platform::graphics::Color> color;
  bool debugging = false;
  double topTitleConstraint = kTitleTop;
  /// 750 while a content module sets the height of the scroll area, 250 for messages.
  double scrollviewHeightPriority = 750;
  QuorinAlertButtonView* buttons = nullptr;
  double buttonHeight = 0;
  double buttonSubtitleConstraint = kButtonGapWithoutButtons;
  double buttonBottomConstraint = kBottomMargin;
  // Modules stay set after the kind changes; a module of an earlier kind is then detached.
  QuorinAlertTextFieldView* textfieldModule = nullptr;
  QuorinAlertTextViewView* textviewModule = nullptr;
  QuorinAlertPickerView* pickerModule = nullptr;
  QuorinAlertButtonListView* buttonListModule = nullptr;
  QuorinAlertCollectionView* collectionModule = nullptr;
  QuorinAlertImageButtonView* imageButtonModule = nullptr;
  double contentContainerHeight = 0;
  platform::ui::Label* title = nullptr;
  platform::ui::Label* subtitle = nullptr;
  platform::ui::TextView* longSubtitle = nullptr;
  platform::ui::Button* titleSubtitleButton = nullptr;
  /// Observed, never owned.
  QuorinAlertViewDelegate* delegate = nullptr;

  void applyDebugColors();
  void addModule(QuorinAlertType type);
  void setUp(QuorinAlertType type);
  void set(QuorinAlertShape shape);
  void set(QuorinAlertButtonStyle buttonStyle);
  void set(QuorinAlertTheme theme, std::optional<platform::graphics::Color> color);
  void titleSubtitleButtonPressed();
  void layoutSubviews() override;

  /// The content area's height for the stored kind and shape: 0 without a shape or for messages.
  double contentHeight() const;

private:
  void placeParts();
  void detachModules();
};

} // namespace quorin_alert
