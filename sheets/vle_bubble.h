#pragma once

// One round toggle of a bubble line: a dot in its colour when on, grey when off, flipped by a tap
// on its cover. The cover's tag names the bubble in the line's reports.

#include <QPointer>

#include "platform/graphics/color.h"
#include "platform/ui/button.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_view_styles.h"

namespace vle {

class VLEBubbleDelegate : public VLEDelegate {
public:
  /// `index`: the tag of the cover that was tapped.
  virtual void VLEBubblePressed(bool state, std::int64_t index) = 0;
};

class VLEBubble : public platform::ui::View {
public:
  explicit VLEBubble(platform::graphics::Rect frame = {});

  // Parts of the nib "VLEBubble"; the content view owns them (Qt parenting).
  VLEView* contentView = nullptr;
  bool toggleState = false;
  platform::graphics::Color color{1, 0.5, 0};
  platform::graphics::Color offColor{2.0 / 3, 2.0 / 3, 2.0 / 3};
  VLERoundView* bubble = nullptr;
  WeakDelegate<VLEBubbleDelegate> delegate;
  platform::ui::Button* cover = nullptr;

  void commonInit();
  /// Paints the dot for `state`; a given colour becomes the on-colour first.
  void setUp(bool state, std::optional<platform::graphics::Color> newColor);
  /// Flips the state and reports it with the sender's tag.
  void buttonPressed(const platform::ui::Control& sender);
  void layoutSubviews() override;
};

} // namespace vle
