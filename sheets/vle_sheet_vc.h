#pragma once

// A controller whose whole view is one sheet. It forwards the common sheet operations, keeps the
// table's bottom inset clear of the keyboard and follows light and dark appearance. While one of
// these controllers is closing, a stored flag makes the next `safeInit` give nothing once, so that
// a second request made during the closing animation does not open a second sheet.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>

#include "platform/foundation/notification_center.h"
#include "platform/ui/view_controller.h"
#include "sheets/vle_sheet.h"

namespace vle {

class VLESheetVC : public platform::ui::ViewController {
public:
  /// The user-defaults key of the closing flag.
  static constexpr const char* kClosingFlagKey = "quorin_sheet_elements_vc_is_deiniting";

  /// Loaded from the nib "VLESheetVC" of the library; no guard.
  VLESheetVC();
  ~VLESheetVC() override;

  /// A new controller of type `Controller` (this class or a subclass), or none while another
  /// controller is closing; a refusal clears the flag, so the next request succeeds.
  template <class Controller = VLESheetVC>
  static std::shared_ptr<Controller> safeInit() {
    if (!mayCreate()) return nullptr;
    return std::make_shared<Controller>();
  }

  /// The hosted sheet (an outlet of the nib).
  QPointer<VLESheet> sheet;

  void configureSheet(VLESheetDelegate* delegate, std::int64_t numberOfSections);
  void addElement(std::int64_t section, const VLEElement& type, std::optional<double> height,
                  VLEContent content);
  void refreshSheetUsing(std::int64_t section, const std::vector<VLESheetEntry>& content);
  void update(std::int64_t section, const std::optional<VLEContent>& content, std::int64_t atElement,
              bool shouldReplace, bool reloadData);
  void redraw();

  /// Slate background in dark appearance, white otherwise.
  void configureDarkMode();
  void keyboardWillShow(const platform::foundation::Notification& notification);
  void keyboardWillHide(const platform::foundation::Notification& notification);

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void traitCollectionDidChange(platform::ui::InterfaceStyle previous) override;

private:
  static bool mayCreate();
  /// The controller itself, or a controller holding it, is on its way out.
  bool isClosing() const;
  void keyboardSetup();

  std::vector<platform::foundation::Observation> keyboardObservers_;
};

} // namespace vle
