#pragma once

// A block of running text in a sheet: one label showing plain or attributed text, under a cover
// that makes the whole block tappable. Rows without a height grow with the text.

#include <QPointer>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_element_view.h"

namespace vle {

class VLEDescription;

class VLEDescriptionDelegate : public VLEDelegate {
public:
  virtual void VLEDescriptionPressed(VLEDescription& description) = 0;
};

class VLEDescription : public VLEElementView {
public:
  explicit VLEDescription(platform::graphics::Rect frame = {});
  ~VLEDescription() override;

  WeakDelegate<VLEDescriptionDelegate> delegate;
  bool isDebugging = false;
  // Parts of the nib "VLEDescription"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* content = nullptr;
  platform::ui::Button* cover = nullptr;

  void commonInit();
  /// Recolours the whole text, an attributed text included, white or black.
  void traitCollectionDidChange() override;
  void layoutSubviews() override;
  double fittingHeight(double width) const override;

  void coverPressed();
};

/// Hosts one VLEDescription; registered for the reuse identifier "description".
class VLECellDescription : public VLEElementCell {
public:
  explicit VLECellDescription(std::string reuseIdentifier = {});

  QPointer<VLEDescription> child;

  VLEElementView* elementView() const override { return child.data(); }
  void attach(VLESheet& sheet) override;
  void setUp(const VLEElement& element, const VLEContent& content) override;
  /// "content" (a text) or else "attributedContent", "textAlignment" (1 centre, 2 right, else
  /// left) and "fontWeight" (0-3: light, regular, medium, semibold at 14; other values keep the
  /// font).
  void setUp(const VLEContent& content);
};

} // namespace vle
