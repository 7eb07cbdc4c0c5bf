#pragma once

// The coloured, rounded tile that stands for one item of a list (a campaign, a document, the item
// a form creates). It has three text layouts: each state has a title and two sub-labels, the short
// state also a right-hand box and the medium state a detail button. Besides the text it carries an
// icon area, a background of one colour or a two-colour gradient, a drop shadow, a badge, a cover
// button over the whole tile for the host's actions, and a spinner that turns while the tile has
// no colour. The host drives it entirely: the tile attaches no actions and observes nothing. Each
// library that builds it names it for itself (the framework's VLTileView, the paged form's
// VLOTileView); tile_build.h holds what differs between the builds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/tiles/tile_icon_view.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

/// The text layouts, in their declared order (medium last). `short` and `long` are C++ words.
enum class TileState : std::uint8_t { short_, long_, medium };

class TileView : public platform::ui::View {
public:
  /// Text and corner sizes of the tile's nib, by device.
  struct Metrics {
    double inset;
    double titleSize[3]; // by state: short, long, medium
    double sublabelSize[3];
    double rightBoxWidth;
    double detailSide;
    double detailCoverSide;
    double badgeSide;
  };
  /// Corner radius of the backer and the shadow where it does not follow the height.
  static constexpr double kCornerRadius = 15;
  static constexpr double kShadowOpacity = 0.2;
  static constexpr double kShadowRadius = 3;

  explicit TileView(platform::graphics::Rect frame = {});

  // Outlets of the library's tile nib; the tile owns the content view, which owns the rest (Qt
  // parenting). Hosts reach `cover`, `detail`, `detailCover` and `icon` directly.
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* shortTitle = nullptr;
  platform::ui::Label* mediumTitle = nullptr;
  platform::ui::Label* longTitle = nullptr;
  platform::ui::Label* shortSublabel2 = nullptr;
  platform::ui::Label* mediumSublabel2 = nullptr;
  platform::ui::Label* longSublabel2 = nullptr;
  platform::ui::Label* shortSublabel1 = nullptr;
  platform::ui::Label* mediumSublabel1 = nullptr;
  platform::ui::Label* longSublabel1 = nullptr;
  TileIconView* icon = nullptr;
  platform::ui::ActivityIndicator* skeletonLoader = nullptr;
  platform::ui::Button* cover = nullptr;
  platform::ui::Label* rightBox = nullptr;
  platform::ui::Button* detail = nullptr;
  platform::ui::Button* detailCover = nullptr;
  platform::ui::View* backer = nullptr;
  platform::ui::View* shadow = nullptr;
  platform::ui::Button* badge = nullptr;
  /// The background colours last given.
  std::optional<platform::graphics::Color> color1;
  std::optional<platform::graphics::Color> color2;

  /// Background: two colours make a gradient from `color1` on the left to `color2` on the right;
  /// one colour fills the tile with it and forgets the other; none starts the spinner and keeps
  /// what was there.
  void set(std::optional<platform::graphics::Color> color1, std::optional<platform::graphics::Color> color2);
  /// Icon area from the images: the placeholder for none, one to six images in their own
  /// arrangement, the first six of a longer list.
  void set(const std::vector<platform::graphics::Image>& icons);
  /// An image shows the badge with it; none hides the badge.
  void set(const std::optional<platform::graphics::Image>& badgeIcon);
  /// Text colour of the nine titles and sub-labels and of the right-hand box.
  void set(platform::graphics::Color textColor);
  /// Shows the label group of `state` and hides the other two.
  void set(TileState state);
  /// Light or dark look: shadow surface, text colour and spinner colour.
  void configureDarkMode();
  /// White text, icons when given (one to six; any other count gives the placeholder), the state,
  /// and the state's three texts (empty for none).
  void setUp(TileState state, const std::optional<std::string>& mainTitle,
             const std::optional<std::string>& subtitle1, const std::optional<std::string>& subtitle2,
             const std::optional<std::vector<platform::graphics::Image>>& icons);
  /// The texts of one state's group; the other states keep theirs.
  void title(TileState state, const std::string& content);
  void sublabel1(TileState state, const std::string& content);
  void sublabel2(TileState state, const std::string& content);

  /// The labels and buttons that `state` shows.
  std::vector<platform::ui::View*> group(TileState state) const;
  /// The nib's sizes on the current device.
  static const Metrics& metrics();

  /// Re-applies the stored colours at the current size, the corners and the shadow.
  void layoutSubviews() override;

private:
  void commonInit();
};

} // namespace VELMORA_KIT_NAMESPACE
