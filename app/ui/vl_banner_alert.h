#pragma once

// A full-screen overlay for short messages: a dimming background and a dialog box pinned near the
// top of the screen. A tap on the background, a button press or the keyboard going away slides the
// dialog up out of sight, fades the background and takes the banner off the screen. After a
// rotation it covers the screen again and keeps its dialog centred at the top.

#include "platform/foundation/notification_center.h"
#include "platform/ui/label.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <functional>

namespace velmora {

/// How much of the screen the dialog takes.
enum class VLBannerType : std::uint8_t { small, full };

class VLBannerAlert : public platform::ui::View {
public:
  /// The dialog's top edge on a phone with a screen notch, and on the others.
  static constexpr double kNotchTop = 44;
  static constexpr double kPlainTop = 36;

  explicit VLBannerAlert(platform::graphics::Rect frame = {});
  ~VLBannerAlert() override;

  platform::ui::View& backgroundView;
  platform::ui::View& dialogView;
  std::function<void()> completion;
  VLBannerType type = VLBannerType::small;
  platform::ui::Label& contentLabel;

  /// Covers the screen again and puts the dialog back at the top, centred (animated).
  virtual void rotated();
  void didTappedOnBackgroundView();
  void keyboardWillHide();
  void buttonPressed();
  /// Takes the banner off the screen, at once or after the slide and fade.
  void dismiss(bool animated);

private:
  platform::foundation::Observation keyboardObserver_{};
  bool dismissing_ = false;
};

} // namespace velmora
