#pragma once

// One ability-score bubble of the banner: a caption, the score in a round bubble and the modifier
// in a second round bubble. Its owner colours it for the appearance and numbers it by its tag.

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_view_styles.h"

namespace vle {

class VLEStat;

class VLEStatDelegate : public VLEDelegate {
public:
  virtual void VLEStatPressed(VLEStat& stat) = 0;
};

class VLEStat : public platform::ui::View {
public:
  explicit VLEStat(platform::graphics::Rect frame = {});

  // Parts of the nib "VLEStat"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  WeakDelegate<VLEStatDelegate> delegate;
  VLERoundView* modBubble = nullptr;
  VLERoundView* baseBubble = nullptr;
  platform::ui::Label* baseLabel = nullptr;
  platform::ui::Label* modLabel = nullptr;
  platform::ui::Label* statLabel = nullptr;
  /// The press area over the whole bubble.
  platform::ui::Button* cover = nullptr;

  void commonInit();
  /// The bubbles and their texts for the given appearance; the caption stays white in both.
  void configureDarkMode(bool isDark);
  void layoutSubviews() override;

  void statPressed();
};

} // namespace vle
