#pragma once

// One value box of a toggle-boxes row: a main button showing the value between a minus and a
// plus button. The box keeps no value; each press goes to its delegate with the box, whose tag
// says which box of the row it is.

#include "platform/ui/appearance_observation.h"
#include "platform/ui/view.h"
#include "sheets/kit/quorin_buttons.h"
#include "sheets/vle_delegate.h"

namespace vle {

class VLEToggleBoxView;

class VLEToggleBoxViewDelegate : public VLEDelegate {
public:
  virtual void VLEToggleBoxViewMinusPressed(VLEToggleBoxView& box) = 0;
  virtual void VLEToggleBoxViewMainPressed(VLEToggleBoxView& box) = 0;
  virtual void VLEToggleBoxViewPlusPressed(VLEToggleBoxView& box) = 0;
};

class VLEToggleBoxView : public platform::ui::View {
public:
  explicit VLEToggleBoxView(platform::graphics::Rect frame = {});

  // Parts of the nib "VLEToggleBoxView"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  QuorinSoftRoundShadowButton* plus = nullptr;
  QuorinSoftRoundShadowButton* minus = nullptr;
  QuorinSoftRoundShadowButton* main = nullptr;
  WeakDelegate<VLEToggleBoxViewDelegate> delegate;

  void commonInit();
  void configureDarkMode();
  void traitCollectionDidChange();
  void layoutSubviews() override;

  void minusPressed();
  void mainPressed();
  void plusPressed();

private:
  platform::ui::AppearanceObservation appearance_{
      [this](platform::ui::InterfaceStyle) { traitCollectionDidChange(); }};
};

} // namespace vle
