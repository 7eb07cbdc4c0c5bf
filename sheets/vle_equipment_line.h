#pragma once

// One line of gear: a title button with an optional subtitle under it, a first content button and
// a second content box with its own optional subtitle. Each of the three parts reports its press
// with its index (0 title, 1 first content, 2 second content).

#include <cstdint>

#include <QPointer>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_sheet_reporter.h"
#include "sheets/vle_soft_round_button.h"
#include "sheets/vle_view_styles.h"

namespace vle {

class VLEEquipmentLine;

class VLEEquipmentLineDelegate : public VLEDelegate {
public:
  virtual void VLEEquipmentLinePressed(std::int64_t index, VLEEquipmentLine& line) = 0;
};

class VLEEquipmentLine : public VLEElementView {
public:
  explicit VLEEquipmentLine(platform::graphics::Rect frame = {});
  ~VLEEquipmentLine() override;

  WeakDelegate<VLEEquipmentLineDelegate> delegate;
  bool isDebugging = false;
  // Parts of the nib "VLEEquipmentLine"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  /// The left-hand area: the title button over its subtitle.
  platform::ui::View* title = nullptr;
  VLESoftRoundButton* titleButton = nullptr;
  platform::ui::Label* subtitle = nullptr;
  VLESoftRoundButton* contentOne = nullptr;
  VLESoftRoundView* contentTwoView = nullptr;
  platform::ui::Label* contentTwo = nullptr;
  platform::ui::Label* contentTwoSubtitle = nullptr;
  /// The press area over the second content box.
  platform::ui::Button* contentTwoCover = nullptr;

  void commonInit();
  void configureDarkMode();
  void traitCollectionDidChange() override;
  void layoutSubviews() override;

  void titlePressed();
  void contentOnePressed();
  void contentTwoPressed();

private:
  void report(std::int64_t index);
};

/// Hosts one VLEEquipmentLine; registered for the reuse identifier "equipmentLine".
class VLECellEquipmentLine : public VLEElementCell, public VLEEquipmentLineDelegate {
public:
  explicit VLECellEquipmentLine(std::string reuseIdentifier = {});

  QPointer<VLEEquipmentLine> child;

  VLEElementView* elementView() const override { return child.data(); }
  void attach(VLESheet& sheet) override;
  void setUp(const VLEElement& element, const VLEContent& content) override;
  /// "titleOne" to "titleThree" fill the title, the first content and the second content when
  /// given; "titleFour" and "titleFive" fill and show the two subtitles, which are emptied and
  /// hidden without them; then "elementTwoVisibility" to "elementFourVisibility" show or hide the
  /// first content, the second content box and the subtitle.
  void setUp(const VLEContent& content);

  void VLEEquipmentLinePressed(std::int64_t index, VLEEquipmentLine& line) override {
    sheet_.report(line, index);
  }

private:
  VLESheetReporter sheet_;
};

} // namespace vle
