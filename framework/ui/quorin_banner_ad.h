#pragma once

// A banner that cycles through promotional entries: every 7 seconds it fades its gradient strip
// out, puts in the next entry's title, icon and two-colour gradient, and fades back in. Presses go
// to a delegate. Its default entries point at the program's own pages and ask for a tip.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/vl_social_media_platform.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/repeating_timer.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace quorin {

/// Told of presses on the banner; held weakly.
class QuorinBannerAdDelegate {
public:
  virtual ~QuorinBannerAdDelegate() = default;
  /// The entry at `index` was pressed.
  virtual void bannerAdPressed(std::int64_t index) = 0;
  virtual void bannerGroupPressed() = 0;
};

class QuorinBannerAd : public platform::ui::View {
public:
  using ColorPair = std::pair<platform::graphics::Color, platform::graphics::Color>;
  struct Ad {
    std::string title;
    VLSocialMediaPlatform platform;
  };

  static constexpr double kInterval = 7;

  /// Shows entry 0 shortly after creation and starts the carousel.
  explicit QuorinBannerAd(platform::graphics::Rect frame = {});
  ~QuorinBannerAd() override;

  std::weak_ptr<QuorinBannerAdDelegate> delegate;
  // Parallel lists: entry i is (adTitles[i], adIcons[i], colors[i]).
  std::vector<std::string> adTitles;
  std::vector<platform::graphics::Image> adIcons;
  std::vector<ColorPair> colors;
  bool isDebugging = false;
  platform::ui::RepeatingTimer timer{kInterval};
  /// The entry shown, or about to be shown.
  std::int64_t currentIndex = 0;
  // Outlets of the nib "QuorinBannerAd"; the banner owns every view (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::Button* cover = nullptr;
  platform::ui::StackView* stack = nullptr;
  platform::ui::ImageView* icon = nullptr;
  platform::ui::Label* title = nullptr;
  /// The strip that carries the gradient and fades.
  platform::ui::View* gradiant = nullptr;

  virtual void setUpBanner();
  /// Stops the carousel and, when every entry names one of the maker's accepted products, takes
  /// the entries with their platforms' icons and colours; otherwise keeps the old ones.
  virtual void setUp(const std::vector<Ad>& ads);
  virtual void groupPressed();
  /// Ignored while the carousel runs.
  virtual void startCarousel();
  virtual void stopCarousel();
  void adPressed();

  /// Whether `setUp` takes entries of this platform.
  static bool acceptsPlatform(VLSocialMediaPlatform platform);

  void layoutSubviews() override;

private:
  platform::ui::RepeatingTimer::Next advanceCarousel();
  void showAd(std::int64_t index);
  /// Fades the strip out, then shows entry `index`.
  void changeOver(std::int64_t index);
};

} // namespace quorin
