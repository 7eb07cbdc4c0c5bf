#pragma once

// The sheet library's own loading cover: a 200 × 150 card with a spinner, a title and a subtitle
// that a sheet or an alert body lays over its content while it works. It starts hidden at alpha 0
// with the dice icon as its centre icon.

#include <optional>
#include <string>

#include "platform/graphics/geometry.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/view.h"

namespace vle {

class VLELoading : public platform::ui::View {
public:
  static constexpr double kWidth = 200;
  static constexpr double kHeight = 150;

  VLELoading();
  ~VLELoading() override;

  // Parts of the card; the cover's subviews own them.
  platform::ui::View* contentView = nullptr;
  platform::ui::ActivityIndicator* loader = nullptr;
  platform::ui::ImageView* centerIcon = nullptr;
  platform::ui::Button* doneButton = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Label* subtitle = nullptr;

  /// On a later turn of the main queue, centres the cover in its superview; without one logs
  /// "failed".
  void centerInSuperview();
  /// Shows the texts ("Loading..." and "One moment please..." when none), colours the card for the
  /// current appearance, runs the spinner and fades in over 0.1 s.
  void startAnimating(const std::optional<std::string>& titleText = std::nullopt,
                      const std::optional<std::string>& subtitleText = std::nullopt);
  /// Fades out over 0.2 s, then hides and resets the cover for the next start.
  void stopAnimating();

private:
  void buildCard();
  void applyColors();
  void showLoadingElements();
};

} // namespace vle
