#pragma once

// The page indicator of a paged form: a slider whose thumb carries the page number, invisible
// covers left of the thumb, right of it and over it, and the number of pages with a cover of its
// own. It knows no pages: the form pushes the position, numbers and colours in, and the control
// only reports taps to its delegate.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace platform::ui {
class Button;
class Label;
class LayoutConstraint;
class StackView;
} // namespace platform::ui

namespace vlo {

class VLOPageControlDelegate;
class VLOThumbSlider;

class VLOPageControl : public platform::ui::View {
public:
  explicit VLOPageControl(platform::graphics::Rect frame = {});

  /// The "VLOPageControl" nib: slider, covers, total.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  /// Observed, never owned.
  VLOPageControlDelegate* delegate = nullptr;
  /// The current width constraint of the left cover.
  std::shared_ptr<platform::ui::LayoutConstraint> leftButtonConstraint;

  // Outlets, owned by the view tree under `contentView`.
  platform::ui::View* contentView = nullptr;
  platform::ui::Button* thumbTracker = nullptr;
  VLOThumbSlider* slider = nullptr;
  platform::ui::Label* totalPages = nullptr;
  platform::ui::Button* leftButton = nullptr;
  platform::ui::Button* rightButton = nullptr;
  platform::ui::Button* lastButton = nullptr;
  platform::ui::StackView* actionStack = nullptr;

  /// Moves the thumb to `percentage` (0 on the first page, 1 on the last), keeps the thumb cover
  /// over it and gives the left cover that share of the row.
  void setPercentage(double percentage);
  /// Track and thumb tint.
  void setColor(const platform::graphics::Color& color);
  void setTotalText(const platform::graphics::Color& color);
  void setThumbText(const platform::graphics::Color& color);
  void setThumb(std::int64_t number);
  void setTotal(std::int64_t number);

  void layoutSubviews() override;

private:
  void placeThumbTracker();
  /// Tells a screen reader which page the thumb is on.
  void describeThumb();
};

} // namespace vlo
