#pragma once

// The small card a screen lays over itself while it works: a spinner, a title and a subtitle. It
// fades in and out, keeps itself centred in its superview when the screen changes size, and can
// switch to a done state (spinner stopped, the library's centre icon and a Done button that
// dismisses it). A host makes one, adds it to its view and calls `centerInSuperview()`. What
// differs between the libraries' builds is in loading_build.h.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

class LoadingCover : public platform::ui::View {
public:
  static constexpr double kWidth = 200;
  static constexpr double kHeight = 150;

  /// Hidden and transparent, 200 × 150 at the frame's origin, spinner running.
  explicit LoadingCover(platform::graphics::Rect frame = {});
  ~LoadingCover() override;

  platform::graphics::Image icon;
  // Parts of the card; the overlay's subviews own them.
  platform::ui::View* contentView = nullptr;
  platform::ui::ActivityIndicator* loader = nullptr;
  platform::ui::ImageView* centerIcon = nullptr;
  platform::ui::Button* doneButton = nullptr;
  platform::ui::Label* subtitle = nullptr;
  platform::ui::Label* title = nullptr;

  /// Card, spinner and text colours of the current appearance.
  void applyColors();
  /// After `seconds`, calls `completion` when the overlay still shows; otherwise logs
  /// "not visible/already stopped". Nothing cancels it.
  void timeOutAfter(std::int64_t seconds, std::function<void()> completion);
  void setTitle(const std::string& text);
  void setSubtitle(const std::string& text);
  /// Spinner stopped, subtitle hidden, centre icon and Done button faded in; the title stays.
  void showDone();
  /// Back to the loading look: spinner running, subtitle shown, icon and Done button faded out.
  void hideDone();
  /// The same as `stopAnimating()`; the Done button calls it.
  void dismiss();
  /// Shows the loading state with the given texts ("Loading...", "One moment please..." when none).
  void startAnimating(const std::optional<std::string>& titleText = std::nullopt,
                      const std::optional<std::string>& subtitleText = std::nullopt);
  /// Fades out over 0.2 s, then hides and resets the overlay for the next start.
  void stopAnimating();
  /// On a later turn of the main queue, centres the overlay in its superview (without one, logs the
  /// build's message if it has one).
  void centerInSuperview();
  /// Called on every size change of the screen: re-centres.
  void ViewDidTransitionRectToSize();
  /// Draws the glyphs of the texts a cover shows when given none, in its fonts, on the main queue's
  /// idle turns: a cover that first comes into sight in the middle of a screen's slide would
  /// otherwise rasterise them in that frame.
  static void drawGlyphsAhead(double devicePixelRatio);
  void donePressed();

protected:
  /// True from a start until a stop or dismiss; the done state leaves it as it is.
  bool loading() const { return isLoading_; }

private:
  void commonInit();
  void buildCard();
  void fadeDoneControls(double alpha, double duration);
  void showLoadingElements();

  platform::foundation::Observation transitionObserver_;
  bool isLoading_ = false;
};

} // namespace VELMORA_KIT_NAMESPACE
