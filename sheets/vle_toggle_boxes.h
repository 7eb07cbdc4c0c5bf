#pragma once

// One or two value boxes side by side, each with a caption under it. The row shows the values
// the content gives and keeps none: every press reports an index naming the box and the button
// (left main 0, minus 1, plus 2; right main 3, minus 4, plus 5).

#include <QPointer>

#include "platform/ui/label.h"
#include "sheets/vle_content.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_element_view.h"
#include "sheets/vle_host_cell.h"
#include "sheets/vle_toggle_box_view.h"

namespace vle {

class VLEToggleBoxes;

class VLEToggleBoxesDelegate : public VLEDelegate {
public:
  virtual void VLEToggleBoxesPressed(VLEToggleBoxes& boxes, std::int64_t index) = 0;
};

class VLEToggleBoxes : public VLEElementView, public VLEToggleBoxViewDelegate {
public:
  explicit VLEToggleBoxes(platform::graphics::Rect frame = {});
  ~VLEToggleBoxes() override;

  WeakDelegate<VLEToggleBoxesDelegate> delegate;
  bool isDebugging = false;
  // Parts of the nib "VLEToggleBoxes"; the content view owns them (Qt parenting).
  VLEToggleBoxView* rightToggleBox = nullptr;
  VLEToggleBoxView* leftToggleBox = nullptr;
  platform::ui::Label* leftSubtitle = nullptr;
  platform::ui::Label* rightSubtitle = nullptr;
  platform::ui::View* contentView = nullptr;

  void commonInit();
  void setUpForOne();
  void setUpForTwo();
  /// The captions take the look's ink, so that they read on the dark sheet as on the light one.
  void configureDarkMode();
  void traitCollectionDidChange() override;
  void layoutSubviews() override;

  void VLEToggleBoxViewMinusPressed(VLEToggleBoxView& box) override;
  void VLEToggleBoxViewMainPressed(VLEToggleBoxView& box) override;
  void VLEToggleBoxViewPlusPressed(VLEToggleBoxView& box) override;

private:
  /// `button`: 0 main, 1 minus, 2 plus; boxes other than 0 and 1 report nothing.
  void report(const VLEToggleBoxView& box, std::int64_t button);
};

/// Hosts one VLEToggleBoxes; registered for the reuse identifier "toggleBoxes".
class VLECellToggleBoxes : public VLEHostCell<VLEToggleBoxes> {
public:
  using VLEHostCell::VLEHostCell;

  void attach(VLESheet& sheet) override;
  /// Only `toggleBoxes` with a count of 1 or 2; keys that are missing keep their texts.
  void setUp(const VLEElement& element, const VLEContent& content) override;

private:
  class SheetLink : public VLEToggleBoxesDelegate {
  public:
    QPointer<VLESheet> sheet;
    void VLEToggleBoxesPressed(VLEToggleBoxes& boxes, std::int64_t index) override;
  };
  SheetLink link_;
};

} // namespace vle
