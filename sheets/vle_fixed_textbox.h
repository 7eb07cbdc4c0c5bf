#pragma once

// One read-only panel of a fixed-text-boxes row: a soft-rounded backer with a caption and a
// content text, and a cover that reports a tap with the panel (whose tag is its position).

#include "platform/ui/appearance_observation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_view_styles.h"

namespace vle {

class VLEFixedTextbox;

class VLEFixedTextboxDelegate : public VLEDelegate {
public:
  virtual void VLEFixedTextboxPressed(VLEFixedTextbox& box) = 0;
};

class VLEFixedTextbox : public platform::ui::View {
public:
  explicit VLEFixedTextbox(platform::graphics::Rect frame = {});

  // Parts of the nib "VLEFixedTextbox"; the content view owns them (Qt parenting).
  VLESoftRoundView* backer = nullptr;
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Label* content = nullptr;
  platform::ui::Button* cover = nullptr;
  std::int64_t section = 0;
  WeakDelegate<VLEFixedTextboxDelegate> delegate;

  void commonInit();
  void configureDarkMode();
  void traitCollectionDidChange();
  void layoutSubviews() override;
  void setUpFor(const std::string& titleText, const std::string& contentText);
  void coverPressed();

private:
  platform::ui::AppearanceObservation appearance_{
      [this](platform::ui::InterfaceStyle) { traitCollectionDidChange(); }};
};

} // namespace vle
