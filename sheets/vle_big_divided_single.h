#pragma once

// One wide panel divided into a left and a right half, each a caption over a value; the right
// half can show an icon in place of its value. A press reports which half was pressed.

#include <QPointer>

#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_sheet_reporter.h"
#include "sheets/vle_soft_round_button.h"

namespace vle {

class VLEBigDividedSingle;

class VLEBigDividedSingleDelegate : public VLEDelegate {
public:
  virtual void VLEBigDividedSingleLeftPressed(VLEBigDividedSingle& single) = 0;
  virtual void VLEBigDividedSingleRightPressed(VLEBigDividedSingle& single) = 0;
};

class VLEBigDividedSingle : public VLEElementView {
public:
  explicit VLEBigDividedSingle(platform::graphics::Rect frame = {});

  // Parts of the nib "VLEBigDividedSingle"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  VLESoftRoundButton* backer = nullptr;
  platform::ui::Label* leftLabel = nullptr;
  platform::ui::Label* rightLabel = nullptr;
  platform::ui::Label* leftValue = nullptr;
  platform::ui::Label* rightValue = nullptr;
  platform::ui::ImageView* rightIcon = nullptr;
  /// The two halves' press areas over the panel.
  platform::ui::Button* leftButton = nullptr;
  platform::ui::Button* rightButton = nullptr;
  WeakDelegate<VLEBigDividedSingleDelegate> delegate;

  void commonInit();
  void configureDarkMode();
  void traitCollectionDidChange() override;
  void layoutSubviews() override;

  void leftButtonPressed();
  void rightButtonPressed();
};

/// Hosts one VLEBigDividedSingle; registered for the reuse identifier "bigDividedSingle".
class VLECellBigDividedSingle : public VLEElementCell, public VLEBigDividedSingleDelegate {
public:
  explicit VLECellBigDividedSingle(std::string reuseIdentifier = {});

  QPointer<VLEBigDividedSingle> child;

  VLEElementView* elementView() const override { return child.data(); }
  void attach(VLESheet& sheet) override;
  void setUp(const VLEElement& element, const VLEContent& content) override;
  /// "leftTitle", "leftContent", "rightTitle"; then "rightContent" shows the right value and
  /// empties the icon, or else "rightIcon" shows the icon, tinted as a template with
  /// "secondaryColor" when given, else kept as drawn and tinted white or black with the
  /// appearance. With neither the right half stays as it was.
  void setUp(const VLEContent& content);

  void VLEBigDividedSingleLeftPressed(VLEBigDividedSingle& single) override { sheet_.report(single, 0); }
  void VLEBigDividedSingleRightPressed(VLEBigDividedSingle& single) override { sheet_.report(single, 1); }

private:
  VLESheetReporter sheet_;
};

} // namespace vle
