#pragma once

// The small content modules of the text, text view and image button kinds. Each loads its layout
// (named after its class) in its constructor and holds the control the alert fills and reads.

#include <optional>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/nib.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"
#include "platform/ui/view.h"

namespace quorin_alert {

class QuorinAlertTextFieldView : public platform::ui::View {
public:
  explicit QuorinAlertTextFieldView(platform::graphics::Rect frame = {});
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);
  void layoutSubviews() override;

  platform::ui::View* contentView = nullptr;
  platform::ui::TextField* textfield = nullptr;
  /// Set once the alert switched the field to number entry.
  bool isNumberfield = false;
};

class QuorinAlertTextViewView : public platform::ui::View {
public:
  explicit QuorinAlertTextViewView(platform::graphics::Rect frame = {});
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);
  /// Rounds the text view by 16 points, insets its text 16 by 8 and tints it for the appearance.
  void layoutSubviews() override;

  platform::ui::View* contentView = nullptr;
  platform::ui::TextView* textview = nullptr;
};

class QuorinAlertImageButtonViewDelegate {
public:
  virtual ~QuorinAlertImageButtonViewDelegate() = default;
  virtual void imageButtonPressed() = 0;
};

class QuorinAlertImageButtonView : public platform::ui::View {
public:
  explicit QuorinAlertImageButtonView(platform::graphics::Rect frame = {});
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);
  void layoutSubviews() override;

  /// Tells the delegate, when there is one.
  void buttonPressed();
  /// Shows `image` and fades the image view in over 0.2 seconds.
  void fadeIn(std::optional<platform::graphics::Image> image);

  platform::ui::View* contentView = nullptr;
  bool isDebugging = false;
  /// Held strongly.
  std::shared_ptr<QuorinAlertImageButtonViewDelegate> delegate;
  platform::ui::Button* button = nullptr;
  platform::ui::ImageView* image = nullptr;
};

} // namespace quorin_alert
