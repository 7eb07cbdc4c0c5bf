#pragma once

// The grid cell of one DM-screen tile or folder: an icon and a title on a soft-cornered, shadowed
// backer carrying the tile's gradient, and a visibility button that a long press reveals in place
// of the icon for a few seconds. The screen fills every shown property on each dequeue.

#include "platform/ui/collection_view_cell.h"

#include <cstdint>

namespace platform::ui {
class ImageView;
class Label;
} // namespace platform::ui

namespace quorin {
class QuorinButton;
class QuorinSoftRoundShadowView;
class QuorinSoftRoundView;
} // namespace quorin

namespace velmora {

class NDMReferenceCellDelegate {
public:
  virtual ~NDMReferenceCellDelegate() = default;
  /// The visibility button of the cell showing row `index` was pressed.
  virtual void promptVisibilityToggle(std::int64_t index) = 0;
};

class NDMReferenceCell : public platform::ui::CollectionViewCell {
public:
  static constexpr const char* kReuseIdentifier = "dmRefCell";
  static constexpr double kRevealSeconds = 3;

  explicit NDMReferenceCell(platform::graphics::Rect frame = {});

  platform::ui::ImageView* icon = nullptr;
  platform::ui::Label* title = nullptr;
  quorin::QuorinSoftRoundView* backer = nullptr;
  quorin::QuorinSoftRoundShadowView* shadow = nullptr;
  quorin::QuorinButton* visibilityButton = nullptr;
  /// The screen; observed, never owned.
  NDMReferenceCellDelegate* delegate = nullptr;

  /// Shows the visibility button in place of the icon, for `kRevealSeconds`.
  void revealVisibilityButton();
  void hideVisibilityButton();
  /// Dims (or restores) backer, title, icon and shadow together.
  void setContentAlpha(double alpha);
  /// The tile's title, wrapped between words in a font small enough for its widest word.
  void setTitle(const std::string& text);
  void visibilityButtonPressed();

  void prepareForReuse() override;
  /// Keeps the backer's gradient covering the whole cell.
  void layoutSubviews() override;

private:
  void setUp();
  /// Shrinks the title's font so that its widest word fits the tile.
  void fitTitleWords();
};

} // namespace velmora
