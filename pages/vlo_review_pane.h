#pragma once

// The pane kind `review`: the thing a creator made, shown as a tile above a scrolling column of
// boxes, one per reviewed section with its title and text. Pressing the tile or a box goes to the
// delegate, a box with its position. A new pane shows sample boxes until the host sets its own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pages/quorin_mf_big_box.h"
#include "pages/vlo_pane.h"
#include "pages/vlo_tile_view.h"
#include "platform/ui/nib.h"

namespace platform::ui {
class ImageView;
class LayoutConstraint;
class ScrollView;
class StackView;
} // namespace platform::ui

namespace vlo {

class VLOReviewPane;

class VLOReviewPaneDelegate {
public:
  virtual ~VLOReviewPaneDelegate() = default;
  /// `index` is the box's position, 0 for the first.
  virtual void VLOReviewPaneContentBoxPressed(VLOReviewPane& /*pane*/, std::int64_t /*index*/) {}
  virtual void VLOReviewPaneTileCardPressed(VLOReviewPane& /*pane*/) {}
};

class VLOReviewPane : public VLOPane, public QuorinMFBigBoxDelegate {
public:
  static constexpr double smallScreenCardHeight = 70;

  explicit VLOReviewPane(platform::graphics::Rect frame = {});

  /// The "VLOReviewPane" nib: the tile, a spacer and the scrolling column of boxes.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  VLOPaneType paneType() const override { return VLOPaneType::review; }

  // Outlets of the nib; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  VLOTileView* card = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> cardHeightConstriant;
  platform::ui::ImageView* spacer = nullptr;
  platform::ui::StackView* reviewContentStack = nullptr;
  platform::ui::View* scrollContentView = nullptr;
  platform::ui::ScrollView* scrollview = nullptr;
  /// Observed, never owned.
  VLOReviewPaneDelegate* delegate = nullptr;

  /// Replaces every box with one per title and text; lists of different lengths, or no titles,
  /// leave the column empty rather than half filled.
  void setUpContentFor(const std::vector<std::string>& titles, const std::vector<std::string>& content);
  /// The tile's touch-up-inside action.
  void coverPressed();
  void bigBoxCoverPressed(QuorinMFBigBox& box) override;

  void layoutSubviews() override;

private:
  void colorSpacer();
  void adjustForSmallScreen();
  void fitColumn();
};

} // namespace vlo
