#pragma once

// The heading row of a sheet section: a title between a thin top line and a bottom bar, an
// optional icon button at the trailing end and a cover that makes the heading tappable. A tap on
// the heading and a tap on the icon are reported apart, so the icon can work as a chevron.

#include <optional>

#include <QPointer>

#include "platform/graphics/color.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/stack_view.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_element_view.h"

namespace vle {

class VLETitle;

class VLETitleDelegate : public VLEDelegate {
public:
  /// The heading (cover) was tapped.
  virtual void VLETitleCoverPressed(VLETitle& title) = 0;
  /// The icon button was tapped.
  virtual void VLETitleActionPressed(VLETitle& title) = 0;
};

class VLETitle : public VLEElementView {
public:
  explicit VLETitle(platform::graphics::Rect frame = {});
  ~VLETitle() override;

  WeakDelegate<VLETitleDelegate> delegate;
  bool isDebugging = false;
  // Parts of the nib "VLETitle"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Button* titleButton = nullptr;
  platform::ui::View* topLine = nullptr;
  platform::ui::View* bottomLine = nullptr;
  platform::ui::StackView* actionStack = nullptr;
  platform::ui::Button* cover = nullptr;
  /// The bar's colour from the content; while set, light and dark changes leave the bar alone.
  std::optional<platform::graphics::Color> bottomBarColor;
  /// The bottom bar's height in points (the height constraint's constant of the nib).
  double bottomBarHeight = 3;

  void commonInit();
  void configureDarkMode();
  void debug();
  void traitCollectionDidChange() override;
  void layoutSubviews() override;

  void coverPressed();
  void actionButtonPressed();
};

/// Hosts one VLETitle; registered for the reuse identifier "title".
class VLECellTitle : public VLEElementCell {
public:
  explicit VLECellTitle(std::string reuseIdentifier = {});

  QPointer<VLETitle> child;

  VLEElementView* elementView() const override { return child.data(); }
  void attach(VLESheet& sheet) override;
  /// "title", "backgroundColor", "color" (the bar's colour), "barHeight" (a Length) and "icon"; the
  /// icon button and its stack always follow the presence of "icon".
  void setUp(const VLEElement& element, const VLEContent& content) override;
  void setUp(const VLEContent& content);
};

} // namespace vle
