#pragma once

// A shown, active window holding a stand-in page: an area 100 points down the page that the
// panes are placed in, and an editing delegate that records what the panes tell their page.

#include <string>
#include <vector>

#include "pages/vlo_pane.h"
#include "pages/vlo_pane_editing_delegate.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/device.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view.h"

namespace vlo::testing {

class RecordingPage : public VLOPaneEditingDelegate {
public:
  void paneDidBeginEditing() override { calls.emplace_back("begin"); }
  void paneDidEndEditing() override { calls.emplace_back("end"); }
  void VLOPaneMoveLeft() override { calls.emplace_back("left"); }
  void VLOPaneMoveRight() override { calls.emplace_back("right"); }

  std::vector<std::string> calls;
};

class PaneHost {
public:
  static constexpr double kAreaTop = 100;
  static constexpr double kAreaHeight = 400;

  PaneHost();
  ~PaneHost();
  PaneHost(const PaneHost&) = delete;
  PaneHost& operator=(const PaneHost&) = delete;

  /// Makes a `Pane` filling a new area of the page, with `page` as its editing delegate.
  template <class Pane>
  Pane& place() {
    auto& area = window.add<platform::ui::View>(platform::graphics::Rect{0, kAreaTop, 390, kAreaHeight});
    auto& pane = area.add<Pane>(area.bounds());
    pane.setEditingDelegate(&page);
    settle();
    return pane;
  }
  /// Lays everything out and runs what is queued.
  void settle();
  /// Posts the keyboard's will-show with a keyboard `height` points high, or its will-hide.
  static void postKeyboardWillShow(double height);
  static void postKeyboardWillHide();

  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedDevice device{platform::ui::Device::phone()};
  platform::ui::input::VirtualTime time;
  RecordingPage page;
  platform::ui::View window{{0, 0, 390, 844}};
};

} // namespace vlo::testing
