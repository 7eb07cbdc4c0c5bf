#pragma once

// A modal alert that hosts a sheet in a centred panel with one page of action buttons. A press of
// an action button reaches the hosted sheet's delegate with section -1, element -1 and the
// button's position. Subclasses fill the sheet and act as its delegate.

#include <optional>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/ui/control.h"
#include "sheets/vle_action_type.h"
#include "sheets/vle_sheet.h"
#include "sheets/vle_sheet_alert_view.h"
#include "sheets/vle_sheet_modal.h"

namespace vle {

class VLESheetAlert : public VLESheetModal, public VLESheetAlertViewDelegate {
public:
  /// Sized to the top-most controller's view (else the application window), set up at once.
  VLESheetAlert();
  /// The fields only; `commonInit` is left to the caller.
  explicit VLESheetAlert(platform::graphics::Rect frame);
  ~VLESheetAlert() override;

  /// The body; the alert owns it (Qt parenting).
  VLESheetAlertView* view = nullptr;

  void commonInit();
  /// Runs the dismiss completion and dismisses, once per close.
  void dismissView() override;
  /// One button per action on the body's action stack, all in `buttonColor` (the slate when none),
  /// texts and icons in `highlightColor`. No actions hide the stack.
  void addPage(const std::vector<VLEActionType>& actions,
               std::optional<platform::graphics::Color> buttonColor,
               std::optional<platform::graphics::Color> highlightColor);
  /// As above with each button's own colours (white highlight when none); icons are 44 points wide.
  void addPage(const std::vector<VLEActionWithColors>& actions);
  void actionButtonPressed(platform::ui::Control& sender);

protected:
  void alignBodyForKeyboard(bool showing) override;
  void clearBodyDelegate() override;

private:
  struct PageButton {
    VLEActionType action;
    platform::graphics::Color background;
    std::optional<platform::graphics::Color> highlight;
  };
  void fillActionStack(const std::vector<PageButton>& buttons, bool fixedIconWidth);
};

} // namespace vle
