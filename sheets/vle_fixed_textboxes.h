#pragma once

// One, two or three read-only text panels side by side. A tap on a panel reports its position
// (left 0, then 1 and 2 from left to right among the panels shown).

#include <QPointer>

#include "sheets/vle_content.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_element_view.h"
#include "sheets/vle_fixed_textbox.h"
#include "sheets/vle_host_cell.h"

namespace vle {

class VLEFixedTextboxes;

class VLEFixedTextboxesDelegate : public VLEDelegate {
public:
  virtual void VLEFixedTextboxesPressed(VLEFixedTextboxes& boxes, std::int64_t index) = 0;
};

class VLEFixedTextboxes : public VLEElementView, public VLEFixedTextboxDelegate {
public:
  explicit VLEFixedTextboxes(platform::graphics::Rect frame = {});
  ~VLEFixedTextboxes() override;

  WeakDelegate<VLEFixedTextboxesDelegate> delegate;
  // Parts of the nib "VLEFixedTextboxes"; the content view owns them (Qt parenting).
  VLEFixedTextbox* leftBox = nullptr;
  VLEFixedTextbox* rightBox = nullptr;
  VLEFixedTextbox* centerBox = nullptr;
  bool isDebugging = false;
  platform::ui::View* contentView = nullptr;

  void commonInit();
  void configureDarkMode();
  void traitCollectionDidChange() override;
  void layoutSubviews() override;
  void setUpForOne();
  void setUpForTwo();
  void setUpForThree();

  void VLEFixedTextboxPressed(VLEFixedTextbox& box) override;
};

/// Hosts one VLEFixedTextboxes; registered for the reuse identifier "fixedTextboxes".
class VLECellFixedTextboxes : public VLEHostCell<VLEFixedTextboxes> {
public:
  using VLEHostCell::VLEHostCell;

  void attach(VLESheet& sheet) override;
  /// Only `fixedTextboxes` with a count of 1 to 3; three panels read no keys, missing keys keep
  /// their texts.
  void setUp(const VLEElement& element, const VLEContent& content) override;

private:
  class SheetLink : public VLEFixedTextboxesDelegate {
  public:
    QPointer<VLESheet> sheet;
    void VLEFixedTextboxesPressed(VLEFixedTextboxes& boxes, std::int64_t index) override;
  };
  SheetLink link_;
};

} // namespace vle
