#pragma once

// A title, a subtitle and a slider that shows a value with a text on its thumb. The element only
// displays: a tap on the cover over the slider is what reaches the delegate (the sheet).

#include <string>

#include <QPointer>

#include "platform/graphics/color.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "sheets/thumb_text_slider.h"
#include "sheets/vle_content.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_element_view.h"
#include "sheets/vle_host_cell.h"

namespace vle {

class VLESlider;

class VLESliderDelegate : public VLEDelegate {
public:
  virtual void VLESliderPressed(VLESlider& slider) = 0;
};

class VLESlider : public VLEElementView {
public:
  explicit VLESlider(platform::graphics::Rect frame = {});
  ~VLESlider() override;

  // Parts of the nib "VLESlider"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  ThumbTextSlider* slider = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Label* subtitle = nullptr;
  platform::ui::Button* cover = nullptr;
  std::string thumbAsset = "sliderThumb56";
  WeakDelegate<VLESliderDelegate> delegate;

  void commonInit();
  void configureDarkMode();
  void traitCollectionDidChange() override;
  void layoutSubviews() override;
  /// The filled track and the thumb take the colour.
  void updateSliderWith(const platform::graphics::Color& color);
  void coverPressed();
};

/// Hosts one VLESlider; registered for the reuse identifier "slider".
class VLECellSlider : public VLEHostCell<VLESlider> {
public:
  using VLEHostCell::VLEHostCell;

  void attach(VLESheet& sheet) override;
  /// "title", "subtitle", "sliderThumbTitle", "percentage" (Double or Float) and "color"; missing
  /// keys keep what the row showed.
  void setUp(const VLEElement& element, const VLEContent& content) override;
  void setUp(const VLEContent& content);

private:
  class SheetLink : public VLESliderDelegate {
  public:
    QPointer<VLESheet> sheet;
    void VLESliderPressed(VLESlider& slider) override;
  };
  SheetLink link_;
};

} // namespace vle
