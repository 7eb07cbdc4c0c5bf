#pragma once

// One tile of a big singles row: a big value over a small caption on a soft-rounded panel, all of
// it pressable.

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_view.h"
#include "sheets/vle_view_styles.h"

namespace vle {

class VLEBigSingleView;

class VLEBigSingleViewDelegate : public VLEDelegate {
public:
  virtual void VLEBigSingleViewPressed(VLEBigSingleView& view) = 0;
};

class VLEBigSingleView : public VLEElementView {
public:
  explicit VLEBigSingleView(platform::graphics::Rect frame = {});
  ~VLEBigSingleView() override;

  WeakDelegate<VLEBigSingleViewDelegate> delegate;
  // Parts of the nib "VLEBigSingleView"; the panel owns them (Qt parenting).
  platform::ui::Label* title = nullptr;
  platform::ui::Label* subtitle = nullptr;
  platform::ui::Button* cover = nullptr;
  bool isDebugging = false;
  /// The panel: the nib's root view.
  VLESoftRoundView* contentView = nullptr;

  void commonInit();
  void configureDarkMode();
  void reportPress();
  /// Colours both texts.
  void setTextColor(const platform::graphics::Color& color);
  void traitCollectionDidChange() override;
  void layoutSubviews() override;
};

} // namespace vle
