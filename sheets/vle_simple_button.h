#pragma once

// One, two or three capsule buttons side by side. Each position (left, center, right) is a
// group: a container holding the button, an icon and a subtitle, shown, hidden and faded as a
// whole. Rows of two or three can give fixed widths to the lighter buttons ("heavy" layouts). A
// press reports the button's tag: 0 left, 1 center, 2 right.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/stack_view.h"
#include "sheets/vle_button.h"
#include "sheets/vle_content.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_element_view.h"
#include "sheets/vle_host_cell.h"

namespace vle {

class VLESimpleButton;

class VLESimpleButtonDelegate : public VLEDelegate {
public:
  virtual void VLESimpleButtonPressed(VLESimpleButton& view, std::int64_t index) = 0;
};

/// What one group shows; absent values keep or default as `setUpButton` says.
struct VLESimpleButtonStyle {
  std::optional<std::string> title;
  std::optional<std::string> subtitle;
  std::optional<platform::graphics::Color> color;
  std::optional<platform::graphics::Color> backgroundColor;
  std::optional<platform::graphics::Color> secondaryColor;
  std::optional<platform::graphics::Color> textColor;
  std::optional<platform::graphics::Image> icon;
  std::optional<double> alpha;
  std::optional<std::int64_t> alignment;
  std::optional<double> cornerRadius;
};

class VLESimpleButton : public VLEElementView {
public:
  explicit VLESimpleButton(platform::graphics::Rect frame = {});
  ~VLESimpleButton() override;

  WeakDelegate<VLESimpleButtonDelegate> delegate;
  // Parts of the nib "VLESimpleButton"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  VLEButton* leftButton = nullptr;
  platform::ui::Label* leftSubtitle = nullptr;
  platform::ui::Label* centerSubtitle = nullptr;
  platform::ui::Label* rightSubtitle = nullptr;
  platform::ui::ImageView* leftButtonIcon = nullptr;
  platform::ui::ImageView* centerButtonIcon = nullptr;
  platform::ui::ImageView* rightButtonIcon = nullptr;
  platform::ui::StackView* stack = nullptr;
  platform::ui::View* leftButtonView = nullptr;
  platform::ui::View* centerButtonView = nullptr;
  platform::ui::View* rightButtonView = nullptr;
  VLEButton* centerButton = nullptr;
  VLEButton* rightButton = nullptr;
  /// The width constraints of the current heavy layout; replaced, never added to, on reuse.
  std::vector<std::shared_ptr<platform::ui::LayoutConstraint>> heavyConstraints;

  void commonInit();
  void configureDarkMode();
  void traitCollectionDidChange() override;
  void layoutSubviews() override;

  void setUpLeftButton(const VLESimpleButtonStyle& style);
  void setUpCenterButton(const VLESimpleButtonStyle& style);
  void setUpRightButton(const VLESimpleButtonStyle& style);
  void showOneButton();
  void showTwoButtons();
  void showThreeButtons();
  /// The lighter containers get width = `sizeModifier` (2 when none) × their height.
  void setHeavyLayout(std::int64_t count, std::optional<double> sizeModifier, bool rightHeavy);

  void buttonPressed(const platform::ui::Control& sender);

private:
  struct Group {
    VLEButton* button;
    platform::ui::ImageView* icon;
    platform::ui::Label* subtitle;
    platform::ui::View* container;
  };
  void setUpButton(const Group& group, const VLESimpleButtonStyle& style);
  void applyDefaultColors(const Group& group, bool dark);
  std::vector<Group> groups() const;
};

/// Hosts one VLESimpleButton; registered for the reuse identifier "simpleButtons".
class VLECellSimpleButton : public VLEHostCell<VLESimpleButton> {
public:
  using VLEHostCell::VLEHostCell;

  void attach(VLESheet& sheet) override;
  /// Only `simpleButtons` with a count of 1 to 3: the groups' keys, and for two or three buttons
  /// the heavy layout and the visibility flags.
  void setUp(const VLEElement& element, const VLEContent& content) override;

private:
  class SheetLink : public VLESimpleButtonDelegate {
  public:
    QPointer<VLESheet> sheet;
    void VLESimpleButtonPressed(VLESimpleButton& view, std::int64_t index) override;
  };
  SheetLink link_;
};

} // namespace vle
