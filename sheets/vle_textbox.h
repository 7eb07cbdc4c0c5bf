#pragma once

// A titled block of text in a shadowed box. It is not edited in place: a press anywhere on the box
// is reported, and the sheet's delegate decides what to do. Rows without a height grow with the
// text.

#include <string>

#include <QPointer>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_sheet_reporter.h"
#include "sheets/vle_view_styles.h"

namespace vle {

class VLETextbox;

class VLETextboxDelegate : public VLEDelegate {
public:
  virtual void VLETextboxPressed(VLETextbox& box) = 0;
};

class VLETextbox : public VLEElementView {
public:
  explicit VLETextbox(platform::graphics::Rect frame = {});

  // Parts of the nib "VLETextbox"; the content view owns them (Qt parenting).
  VLESoftRoundView* backer = nullptr;
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Label* content = nullptr;
  platform::ui::Button* cover = nullptr;
  WeakDelegate<VLETextboxDelegate> delegate;

  void commonInit();
  void configureDarkMode();
  /// Sets both texts and lets the text's height follow it.
  void setUpFor(const std::string& titleText, const std::string& contentText);
  void traitCollectionDidChange() override;
  void layoutSubviews() override;
  double fittingHeight(double width) const override;

  void coverPressed();
};

/// Hosts one VLETextbox; registered for the reuse identifier "textbox".
class VLECellTextbox : public VLEElementCell, public VLETextboxDelegate {
public:
  explicit VLECellTextbox(std::string reuseIdentifier = {});

  QPointer<VLETextbox> child;

  VLEElementView* elementView() const override { return child.data(); }
  void attach(VLESheet& sheet) override;
  void setUp(const VLEElement& element, const VLEContent& content) override;
  /// "title" (a text) with "content" (empty when no text), "elementOneAlpha" (a Double) and
  /// "textAlignment" (1 centre, 2 right, else left); each key left out keeps what the box showed.
  void setUp(const VLEContent& content);

  /// A press carries no secondary index.
  void VLETextboxPressed(VLETextbox& box) override { sheet_.report(box, std::nullopt); }

private:
  VLESheetReporter sheet_;
};

} // namespace vle
