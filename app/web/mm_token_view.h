#pragma once

// One token on the character web's canvas: a disc in the token's colour with its icon, the name
// written along an arc and a ring that fills while the token is held. Once the ring is full the
// token is in connection mode for three seconds. Taps and mode changes go to the delegate (the web
// screen); the view's tag is the stored token's index.

#include "app/ui/views/circular_label.h"
#include "app/ui/views/rounded_views.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/long_press_gesture_recognizer.h"
#include "platform/ui/progress_ring.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class MMTokenView;

class MMTokenViewDelegate {
public:
  virtual ~MMTokenViewDelegate() = default;
  virtual void tokenPressed(MMTokenView& token) = 0;
  virtual void tokenActivated(MMTokenView& token) = 0;
  virtual void tokenDeactivated(MMTokenView& token) = 0;
};

class MMTokenView : public platform::ui::View {
public:
  static constexpr double kSide = 150;
  /// The hold before the ring starts, the time of a full ring and how long connection mode lasts.
  static constexpr double kHold = 0.25;
  static constexpr double kFill = 0.5;
  static constexpr double kConnectionTime = 3;
  static constexpr platform::graphics::Color kRingOrange = platform::graphics::Color::fromRgb255(241, 90, 37);

  explicit MMTokenView(platform::graphics::Rect frame = {0, 0, kSide, kSide});

  platform::ui::View* contentView = nullptr;
  platform::ui::Button* button = nullptr;
  RoundedImageView* colorBackground = nullptr;
  platform::ui::ImageView* icon = nullptr;
  std::shared_ptr<platform::ui::LongPressGestureRecognizer> longPress;
  platform::ui::ProgressRing* progressIndicator = nullptr;
  std::optional<platform::graphics::Color> color;
  std::optional<platform::graphics::Image> iconImage;
  /// Observed, never owned.
  MMTokenViewDelegate* delegate = nullptr;
  /// The tags of the lines that touch this token (a line may be listed twice).
  std::vector<std::int64_t> lineTags;
  CircularLabel* nameLabel = nullptr;
  bool connectionMode = false;

  /// Applies `color` and `iconImage` once both are set; the ring takes `color` (orange without).
  void setUp();
  void longPressing(platform::ui::GestureRecognizer& sender);
  void beginConnectionMode();
  void endConnectionMode();
  void setUpProgressIndicator();
  void buttonPressed();

  void layoutSubviews() override;
};

} // namespace velmora
