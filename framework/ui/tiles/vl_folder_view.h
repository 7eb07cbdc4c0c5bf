#pragma once

// A folder tile: a coloured panel with a title, an optional icon, an optional detail (ellipsis)
// button and a wrapping list of tags naming what the folder holds. A tag press reaches the host
// with the folder view's own tag, so one host can serve many folders. The view follows the light
// and dark look by itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/kit/quorin_views.h"
#include "framework/ui/zav_button_list.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/appearance.h"
#include "platform/ui/appearance_observation.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/view.h"

namespace quorin {

/// Observed, never owned.
class VLFolderViewDelegate {
public:
  virtual ~VLFolderViewDelegate() = default;
  /// A tag was pressed: the folder view's view tag and the tag's position in the list.
  virtual void VLFolderViewItemPressed(std::int64_t tag, std::int64_t index) = 0;
  /// For the host's detail button action (the host attaches it); the folder view never calls it.
  virtual void VLFolderViewDetailPressed(std::int64_t tag) = 0;
};

class VLFolderView : public platform::ui::View, private ZAVButtonListDelegate {
public:
  /// `showDetailButtonConstraint`'s constants: the button inside the panel, or beyond its edge.
  static constexpr double kDetailShownConstant = -37;
  static constexpr double kDetailHiddenConstant = 5;

  explicit VLFolderView(platform::graphics::Rect frame = {});
  ~VLFolderView() override;

  // Outlets of the nib "VLFolderView"; the view owns the content view, which owns the rest (Qt
  // parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::View* iconWrapper = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::ImageView* icon = nullptr;
  ZAVButtonList* list = nullptr;
  /// The touch area of the detail button; the host attaches its action.
  platform::ui::Button* detailButton = nullptr;
  platform::ui::ImageView* detailImage = nullptr;
  QuorinStdGryView* backer = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> showDetailButtonConstraint;
  VLFolderViewDelegate* delegate = nullptr;

  /// Panel and title colours for the current look; the detail button keeps its visibility.
  void configureDarkMode();
  // The first labels stay in the names: with one argument these would clash.
  void setShowDetailButton(bool showDetailButton);
  /// The text, or "❌ None" without one, in `textColor`.
  void setTitle(const std::optional<std::string>& title, platform::graphics::Color textColor);
  /// An image shows the icon and its frame; none hides both.
  void setIcon(const std::optional<platform::graphics::Image>& icon);
  /// The panel colour; the slate without one.
  void setColor(const std::optional<platform::graphics::Color>& color);
  /// On the next turn of the main queue: the tags (the single tag "empty" for none) in `color`
  /// (grey without one), every tag on. `textColor` is accepted and has no effect.
  void setUp(const std::vector<std::string>& content, std::optional<platform::graphics::Color> color,
             std::optional<platform::graphics::Color> textColor);

  /// The nib's sizes on the current device.
  struct Metrics {
    double panelInset;
    double margin;
    double iconSide;
    double titleSize;
    double tagSize;
  };
  static const Metrics& metrics();

  void layoutSubviews() override;
  /// At the given width, as tall as the title and every row the tags wrap into need.
  platform::graphics::Size sizeThatFits(platform::graphics::Size size) const override;

private:
  void commonInit();
  void ZAVButtonListPressed(ZAVButtonList& list, const std::string& item, std::int64_t index) override;

  platform::ui::AppearanceObservation appearanceObserver_;
};

} // namespace quorin
