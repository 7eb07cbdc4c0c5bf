#pragma once

// The fixture that screen tests derive from: a window of a tablet's or a phone's screen, light or
// dark, with a plain root controller to present screens over; virtual time for the main queue and
// the animations; taps, typing and drags as a user makes them; finding what the window shows by
// its text; and a PNG snapshot of the window per state that matters, written into the test
// artifacts as "<folder>/<suite>/<state>-<screen>-<appearance>.png" (the folder: see snapshot.h).
// Empty user defaults while the test runs. The test program needs the application object
// (`velmora_add_tests(... APPLICATION QApplication ...)`).
//
// The window and every controller in it are closed in `TearDown`, before the members of the
// derived fixture (a store, for example) go, so that screens never outlive what they show.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <Qt>

#include "platform/foundation/user_defaults.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace platform::ui::testing {

enum class ScreenSize : std::uint8_t { tablet, phone };

/// One of the four looks a screen is checked in.
struct Look {
  ScreenSize size;
  InterfaceStyle style;
  /// "light_tablet", "dark_phone": the appearance and the screen, joined by `separator`.
  std::string name(char separator = '_') const;
};

class ScreenTest : public ::testing::Test {
protected:
  /// Opens a tablet window in light appearance.
  ScreenTest();
  ~ScreenTest() override;
  void TearDown() override;

  /// Closes the window, puts the device and appearance of `size` and `style` in force, and opens
  /// a window of that screen's size showing a new plain root controller.
  void openWindow(ScreenSize size, InterfaceStyle style = InterfaceStyle::light);
  /// Runs `check` in each look, light then dark, each on a tablet then a phone, in a window of its
  /// own (`openWindow`); a failure names the look.
  void forEachLook(const std::function<void(const Look&)>& check);
  Window& window() { return *window_; }
  ViewController& root() { return *root_; }

  /// Presents `controller` over the root (in its own presentation style) and lets it finish.
  template <class Controller>
  Controller& present(std::shared_ptr<Controller> controller) {
    root().present(controller, true);
    settle();
    return *controller;
  }

  // Time.
  /// Lets `seconds` of virtual time pass (one by default, enough for any presentation or
  /// animation to end), running what falls due on the main queue.
  void settle(double seconds = 1);
  /// Runs what the main queue holds now, without time passing.
  void runUntilIdle();
  input::VirtualTime& time() { return time_; }

  // Input, through the window as the window system delivers it (touch_helpers.h, typing.h):
  // events reach the views at once; what they queue on the main queue waits for `settle` or
  // `runUntilIdle`, as it would wait for the next turn of the event loop.
  void tap(View& view);
  /// Taps the view that shows `text` on screen; fails the test when no visible view shows it.
  void tap(std::string_view text);
  /// Taps the view inside `within` that shows `text` (a sheet's own "Save", not the bar's under
  /// it); fails the test when no visible view there shows it.
  void tap(View& within, std::string_view text);
  /// Taps `view` `times` times at a user's pace, `interval` seconds of virtual time apart (0.2 s on
  /// one spot is a double click on the desktop).
  void tapRepeatedly(View& view, int times, double interval);
  /// The same at `point` of `view` (its bounds coordinates): one spot, however the view changes.
  void tapRepeatedly(View& view, graphics::Point point, int times, double interval);
  /// Types into the focused view ("\n" presses Return); fails the test when nothing has the focus.
  void type(std::string_view text);
  /// The same key by key at a user's pace, `keyInterval` seconds of virtual time apart.
  void type(std::string_view text, double keyInterval);
  /// Presses and releases a key on the window as the window system hands it over (to the keyboard's
  /// focus or the field that edits), then lets a user's pause between two keys pass.
  void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  /// The keys one after another, the same way.
  void keys(const std::vector<int>& codes);
  /// Drags a finger over `view` from `from` to `to` (its bounds coordinates) in a tenth of a second.
  void drag(View& view, graphics::Point from, graphics::Point to);

  // What the user sees.
  /// The first view in the window that shows `text` and is on screen (it and every view above
  /// it shown, not fully transparent); null when there is none.
  View* find(std::string_view text);
  /// Whether some view on screen shows `text`.
  bool shows(std::string_view text) { return find(text) != nullptr; }
  /// The first view in the window, none of it or above it hidden, whose text holds `part` (a
  /// message that goes on after it); null when there is none.
  View* findPart(std::string_view part);
  /// The first view of class `T` on screen in the window, depth first; null when there is none.
  template <class T>
  T* findVisible() {
    for (View* view : visibleViews())
      if (auto* typed = dynamic_cast<T*>(view)) return typed;
    return nullptr;
  }

  /// Writes the window as the snapshot of `state`; gives the file (a test failure, and an empty
  /// path, when it could not be written).
  std::filesystem::path snapshot(std::string_view state);

private:
  std::vector<View*> visibleViews();
  void closeWindow();

  input::VirtualTime time_;
  foundation::ScopedUserDefaults defaults_;
  ScreenSize size_ = ScreenSize::tablet;
  InterfaceStyle style_ = InterfaceStyle::light;
  std::optional<ScopedDevice> device_;
  std::optional<ScopedInterfaceStyle> appearance_;
  std::unique_ptr<Window> window_;
  std::shared_ptr<ViewController> root_;
};

} // namespace platform::ui::testing
