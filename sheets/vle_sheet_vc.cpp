#include "sheets/vle_sheet_vc.h"

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/keyboard_notifications.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_helpers.h"

namespace vle {

namespace foundation = platform::foundation;
using platform::graphics::Color;
using platform::ui::KeyboardNotifications;
using platform::ui::View;

namespace {

constexpr std::string_view kNibName = "VLESheetVC";

// The controller's root view: the sheet fills it.
class SheetHostView : public View {
public:
  void layoutSubviews() override {
    View::layoutSubviews();
    for (View* child : subviews())
      child->setFrame(bounds());
  }
};

std::unique_ptr<View> buildControllerNib(const platform::ui::NibOwner& owner) {
  auto* controller = owner.as<VLESheetVC>();
  auto root = std::make_unique<SheetHostView>();
  controller->sheet = &root->add<VLESheet>();
  return root;
}

} // namespace

VLESheetVC::VLESheetVC() : ViewController(std::string(kNibName), &libraryBundle()) {
  libraryNib(kNibName, buildControllerNib);
}

VLESheetVC::~VLESheetVC() {
  foundation::log("deinit VLESheetVC");
  saveStoredBool(false, kClosingFlagKey);
}

bool VLESheetVC::mayCreate() {
  if (getStoredBool(std::nullopt, kClosingFlagKey) != true) return true;
  saveStoredBool(false, kClosingFlagKey);
  return false;
}

void VLESheetVC::configureSheet(VLESheetDelegate* delegate, std::int64_t numberOfSections) {
  loadViewIfNeeded();
  sheet->configureSheet(delegate, numberOfSections);
}

void VLESheetVC::addElement(std::int64_t section, const VLEElement& type, std::optional<double> height,
                            VLEContent content) {
  loadViewIfNeeded();
  sheet->addElement(section, type, height, std::move(content));
}

void VLESheetVC::refreshSheetUsing(std::int64_t section, const std::vector<VLESheetEntry>& content) {
  loadViewIfNeeded();
  sheet->refreshSheetUsing(section, content);
}

void VLESheetVC::update(std::int64_t section, const std::optional<VLEContent>& content,
                        std::int64_t atElement, bool shouldReplace, bool reloadData) {
  loadViewIfNeeded();
  sheet->update(section, content, atElement, shouldReplace, reloadData);
}

void VLESheetVC::redraw() {
  loadViewIfNeeded();
  sheet->redrawAll();
}

void VLESheetVC::configureDarkMode() {
  view()->setBackgroundColor(VLEActions().isDarkMode() ? kDarkSurfaceColor : Color::white());
}

void VLESheetVC::viewDidLoad() {
  ViewController::viewDidLoad();
  keyboardSetup();
  configureDarkMode();
}

void VLESheetVC::keyboardSetup() {
  auto& center = foundation::NotificationCenter::defaultCenter();
  const std::weak_ptr<ViewController> self = weak_from_this();
  const auto handler = [self](void (VLESheetVC::*method)(const foundation::Notification&)) {
    return [self, method](const foundation::Notification& notification) {
      if (auto controller = std::dynamic_pointer_cast<VLESheetVC>(self.lock()))
        (controller.get()->*method)(notification);
    };
  };
  keyboardObservers_.push_back(center.observe(KeyboardNotifications::willShowNotification, nullptr,
                                              handler(&VLESheetVC::keyboardWillShow)));
  keyboardObservers_.push_back(center.observe(KeyboardNotifications::willHideNotification, nullptr,
                                              handler(&VLESheetVC::keyboardWillHide)));
}

void VLESheetVC::keyboardWillShow(const foundation::Notification& notification) {
  const auto frame = KeyboardNotifications::frameEnd(notification);
  if (!frame || !sheet) return;
  sheet->table->setContentInset({0, 0, frame->height(), 0});
}

void VLESheetVC::keyboardWillHide(const foundation::Notification& /*notification*/) {
  if (!sheet) return;
  sheet->table->setContentInset({0, 0, sheet->originalBottomInset, 0});
}

bool VLESheetVC::isClosing() const {
  for (const ViewController* controller = this; controller != nullptr; controller = controller->parent()) {
    if (controller->isBeingDismissed()) return true;
  }
  return false;
}

void VLESheetVC::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  // Back on screen (a dismissal was called off): this controller is not closing.
  saveStoredBool(false, kClosingFlagKey);
}

void VLESheetVC::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  // Covered by another controller is not closing: only a dismissal sets the flag.
  if (isClosing()) saveStoredBool(true, kClosingFlagKey);
}

void VLESheetVC::traitCollectionDidChange(platform::ui::InterfaceStyle previous) {
  ViewController::traitCollectionDidChange(previous);
  configureDarkMode();
}

} // namespace vle
