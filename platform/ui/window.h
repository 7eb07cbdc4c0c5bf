#pragma once

// A window: the root of a view tree, carried by a top-level Qt window of the same size in points
// (one point is one logical pixel). It is the size of the current device's screen unless told
// otherwise. Its root view controller's view fills it; screens and alerts are presented over it.
// The key window is the one that has the focus. Turning the interface between portrait and
// landscape swaps the window's width and height; the desktop may also resize it. Either way the
// root view controller hears of the new size first (`ViewController::transitionToSize`), then the
// change is posted as `didChangeSizeNotification`. Text editing in a window that is destroyed ends
// first, delegates told, as `endEditing` ends it. Esc and Enter that nothing inside takes go to the
// front-most alert (see backdrop_tap_gesture_recognizer.h). The animations' frames come at the refresh
// rate of the key window's screen. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"
#include "platform/ui/interface_orientation.h"
#include "platform/ui/view.h"

class QWidget;

namespace platform::ui {

class Window : public View {
public:
  /// Posted on the default notification centre after the window's size changed, with the window as
  /// sender and the new size in points under "width" and "height".
  static constexpr const char* didChangeSizeNotification = "WindowDidChangeSize";
  static constexpr const char* widthKey = "width";
  static constexpr const char* heightKey = "height";

  /// A window the size of the current device's screen, titled with the program's display name;
  /// hidden until `makeKeyAndVisible`.
  Window();
  explicit Window(graphics::Size size);
  ~Window() override;

  /// The top-level Qt window that carries this one: for its title, showing and closing. The
  /// window owns it.
  QWidget& nativeWindow();
  std::string title() const;
  void setTitle(const std::string& title);

  /// The controller whose view fills the window; the window keeps it.
  ViewController* rootViewController() const { return rootViewController_.get(); }
  /// Puts `controller`'s view in the window at the window's size, behind everything else in it;
  /// the previous root's view leaves. While the window is shown, the previous root disappears and
  /// the new one appears.
  void setRootViewController(std::shared_ptr<ViewController> controller);

  /// Esc for the screen on view (the top-most presented controller, the visible one of a
  /// navigation controller): true when its `escapePressed` answered, or when, in a navigation whose
  /// bar shows its back button, it went back one screen.
  bool escapeOnScreen();

  /// Shows the window and makes it the key window; the root view controller appears. On a desktop
  /// screen too small for it (a tablet on 1366 x 768), the window first shrinks to fit the free area.
  void makeKeyAndVisible();
  bool isKeyWindow() const { return keyWindow() == this; }
  /// The key window; none when no window is key.
  static Window* keyWindow();

  /// Insets of the area that the device's furniture leaves free: the notch and the home indicator
  /// of the phone (47 and 34 points in portrait; 47 at each side and 21 at the bottom in
  /// landscape); none on the tablet.
  graphics::EdgeInsets safeAreaInsets() const;

  /// Portrait when the window is at least as tall as wide at creation, else landscape right.
  InterfaceOrientation interfaceOrientation() const { return orientation_; }
  /// Turns the interface when the application's supported orientations for this window allow it
  /// (all four without an application object). Gives whether the interface now shows `orientation`.
  bool rotateTo(InterfaceOrientation orientation);

  /// Resizes the window (as the desktop would) and posts the change.
  void resizeTo(graphics::Size size);

  /// Queues `task` on the main queue once the window has next been drawn: work that can wait until
  /// the user sees the window. Nothing runs when the window goes before it is drawn.
  void afterNextFrame(std::function<void()> task);

private:
  class NativeWindow;
  friend class NativeWindow;
  void nativeWindowResized(graphics::Size size);
  void becameKey();
  void applySize(graphics::Size size);

  std::unique_ptr<NativeWindow> native_;
  InterfaceOrientation orientation_;
  std::shared_ptr<ViewController> rootViewController_;
};

/// The window whose tree holds `view`; none when the view is in no window.
Window* windowOf(View& view);

} // namespace platform::ui
