#pragma once

// The row of bottom buttons of an alert: nine layouts of one to four buttons, one shown at a time,
// each made when first asked for, coloured for the alert's theme. A press is reported to the stored
// completion first, then to the delegate.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "alert/quorin_alert_button.h"
#include "alert/quorin_alert_round_buttons.h"
#include "alert/quorin_alert_type.h"
#include "platform/graphics/image.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace quorin_alert {

class QuorinAlertButtonDelegate {
public:
  virtual ~QuorinAlertButtonDelegate() = default;
  virtual void pressed(QuorinAlertButton button) = 0;
};

class QuorinAlertButtonView : public platform::ui::View {
public:
  using Completion = std::function<void(QuorinAlertButton)>;

  explicit QuorinAlertButtonView(platform::graphics::Rect frame = {});

  /// The layout "QuorinAlertButtonView": the row, empty until a style's container is asked for.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  platform::ui::View* contentView = nullptr;
  QuorinAlertButtonStyle style = QuorinAlertButtonStyle::none;
  /// Observed, never owned.
  QuorinAlertButtonDelegate* delegate = nullptr;
  Completion completion;
  std::optional<platform::graphics::Color> color;
  std::optional<QuorinAlertTheme> theme;

  /// The container of `style`; null for `none`.
  platform::ui::View* container(QuorinAlertButtonStyle style);
  /// The button that reports `button`.
  QuorinAlertRoundShadowButton& button(QuorinAlertButton button);

  void set(QuorinAlertTheme theme, std::optional<platform::graphics::Color> color);
  /// Shows only the container of `style`.
  void set(QuorinAlertButtonStyle style);
  void hideAllContainers();
  /// Reports the press of `sender`; a view that is none of the buttons does nothing.
  void buttonPressed(const platform::ui::View& sender);
  /// Titles and icons in list order onto the buttons of `style`; entries beyond them are ignored,
  /// buttons without an entry keep what they had.
  void set(QuorinAlertButtonStyle style, const std::vector<std::string>& titles,
           const std::vector<platform::graphics::Image>& icons);

  void layoutSubviews() override;

private:
  platform::ui::View& built(QuorinAlertButtonStyle style);
  void place(platform::ui::View& container) const;

  static constexpr std::size_t kStyleCount = 9;
  static constexpr std::size_t kButtonCount = 18;
  std::array<platform::ui::View*, kStyleCount> containers_{};
  std::array<QuorinAlertRoundShadowButton*, kButtonCount> buttons_{};
  // What the calls so far would have left on a container made now: the last theme and colour set,
  // and whether every container but `shownStyle_` is hidden.
  std::optional<std::pair<QuorinAlertTheme, std::optional<platform::graphics::Color>>> colouring_;
  bool containersHidden_ = false;
  std::optional<QuorinAlertButtonStyle> shownStyle_;
};

} // namespace quorin_alert
