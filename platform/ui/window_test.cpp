#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/foundation/notification_center.h"
#include "platform/graphics/testing/geometry_printing.h"
#include "platform/ui/animator.h"
#include "platform/ui/device.h"
#include "platform/ui/fade_picture_memory.h"
#include "platform/ui/testing/recording_view_controller.h"
#include "platform/ui/view_controller.h"

namespace platform::ui {
namespace {

using graphics::EdgeInsets;
using graphics::Rect;
using graphics::Size;

// Records the window-size notifications posted while it lives.
class SizeChanges {
public:
  SizeChanges() {
    token_ = center().addObserver(Window::didChangeSizeNotification, nullptr,
                                  [this](const foundation::Notification& n) {
                                    senders.push_back(n.object);
                                    sizes.push_back({n.userInfo[Window::widthKey].get<double>(),
                                                     n.userInfo[Window::heightKey].get<double>()});
                                  });
  }
  ~SizeChanges() { center().removeObserver(token_); }

  std::vector<Size> sizes;
  std::vector<const void*> senders;

private:
  static foundation::NotificationCenter& center() { return foundation::NotificationCenter::defaultCenter(); }
  foundation::ObserverToken token_;
};

TEST(Window, TakesTheDevicesScreenSizeInPointsAndTheProgramsName) {
  struct Case {
    Device device;
    Size size;
    InterfaceOrientation orientation;
  };
  const std::vector<Case> cases{
      {Device::tablet(), {1180, 820}, InterfaceOrientation::landscapeRight},
      {Device::phone(), {390, 844}, InterfaceOrientation::portrait},
  };
  for (const Case& c : cases) {
    ScopedDevice device(c.device);
    Window window;
    EXPECT_EQ(window.bounds(), Rect({0, 0}, c.size)) << c.device.model();
    EXPECT_EQ(window.frame(), Rect({0, 0}, c.size));
    EXPECT_EQ(window.nativeWindow().size(),
              QSize(static_cast<int>(c.size.width), static_cast<int>(c.size.height)));
    EXPECT_TRUE(window.nativeWindow().isWindow());
    EXPECT_EQ(window.interfaceOrientation(), c.orientation);
    EXPECT_EQ(window.title(), "VelmoraDM");
  }
}

TEST(Window, SafeAreaLeavesRoomForThePhonesNotchAndHomeIndicator) {
  struct Case {
    Device device;
    InterfaceOrientation orientation;
    EdgeInsets insets;
  };
  const std::vector<Case> cases{
      {Device::phone(), InterfaceOrientation::portrait, {47, 0, 34, 0}},
      {Device::phone(), InterfaceOrientation::landscapeLeft, {0, 47, 21, 47}},
      {Device::tablet(), InterfaceOrientation::landscapeRight, {0, 0, 0, 0}},
      {Device::tablet(), InterfaceOrientation::portrait, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    ScopedDevice device(c.device);
    Window window;
    ASSERT_TRUE(window.rotateTo(c.orientation));
    EXPECT_EQ(window.safeAreaInsets(), c.insets)
        << c.device.model() << " " << static_cast<int>(c.orientation);
  }
}

TEST(Window, TurningBetweenPortraitAndLandscapeSwapsTheSizeAndPostsIt) {
  ScopedDevice device(Device::phone());
  Window window;
  SizeChanges changes;
  EXPECT_TRUE(window.rotateTo(InterfaceOrientation::landscapeLeft));
  EXPECT_TRUE(window.rotateTo(InterfaceOrientation::landscapeRight)); // same axis: same size
  EXPECT_EQ(window.bounds().size, (Size{844, 390}));
  EXPECT_EQ(window.nativeWindow().size(), QSize(844, 390));
  EXPECT_TRUE(window.rotateTo(InterfaceOrientation::portrait));
  EXPECT_EQ(changes.sizes, (std::vector<Size>{{844, 390}, {390, 844}}));
  EXPECT_EQ(changes.senders, (std::vector<const void*>{&window, &window}));
}

TEST(Window, ResizingByTheDesktopPostsOnlyRealChanges) {
  Window window(Size{400, 300});
  SizeChanges changes;
  window.resizeTo({400, 300});
  window.resizeTo({500, 320});
  window.makeKeyAndVisible();
  window.nativeWindow().resize(600, 340); // as the desktop's window manager would
  QCoreApplication::processEvents();
  EXPECT_EQ(window.bounds().size, (Size{600, 340}));
  EXPECT_EQ(changes.sizes, (std::vector<Size>{{500, 320}, {600, 340}}));
}

// Pixels made ready for a fade are of a view's size in the window as it was: a change of its size,
// by the program, by turning or by the desktop, lets them go; a size set again to the same keeps them.
TEST(Window, AChangeOfSizeLetsThePixelsMadeReadyForAFadeGo) {
  ScopedDevice device(Device::phone());
  FadePictureMemory& pictures = FadePictureMemory::shared();
  const std::vector<std::pair<const char*, std::function<void(Window&)>>> changes{
      {"the program's",
       [](Window& window) {
         window.resizeTo({500, 320});
       }},
      {"turning", [](Window& window) { ASSERT_TRUE(window.rotateTo(InterfaceOrientation::landscapeLeft)); }},
      {"the desktop's",
       [](Window& window) {
         window.makeKeyAndVisible();
         window.nativeWindow().resize(600, 340);
         QCoreApplication::processEvents();
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Window window;
    const QSize size = window.nativeWindow().size();
    pictures.makeReady(size);
    window.resizeTo(window.bounds().size);
    EXPECT_EQ(pictures.readyBytes(), FadePictureMemory::bytesFor(size));
    change(window);
    ASSERT_NE(window.nativeWindow().size(), size);
    EXPECT_EQ(pictures.readyBytes(), 0u);
  }
}

TEST(Window, TheKeyWindowIsTheLastMadeKeyUntilItGoes) {
  auto first = std::make_unique<Window>(Size{200, 100});
  Window second(Size{200, 100});
  first->makeKeyAndVisible();
  EXPECT_TRUE(first->nativeWindow().isVisible());
  EXPECT_EQ(Window::keyWindow(), first.get());
  second.makeKeyAndVisible();
  EXPECT_TRUE(second.isKeyWindow());
  EXPECT_FALSE(first->isKeyWindow());
  first->makeKeyAndVisible();
  first.reset();
  EXPECT_EQ(Window::keyWindow(), nullptr);
}

// The animations' frames come at the refresh of the key window's screen, from when the window is
// made key and again when its screen's rate changes.
TEST(Window, TheKeyWindowsScreenTimesTheAnimationsFrames) {
  Animator& animator = Animator::shared();
  animator.setRefreshRate(30);
  Window window(Size{200, 100});
  window.makeKeyAndVisible();
  QScreen* screen = window.nativeWindow().windowHandle()->screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(animator.refreshInterval(), FramePacing::refreshInterval(screen->refreshRate()));
  Q_EMIT screen->refreshRateChanged(144);
  EXPECT_EQ(animator.refreshInterval(), FramePacing::refreshInterval(144));
  Q_EMIT screen->refreshRateChanged(0);
  EXPECT_EQ(animator.refreshInterval(), FramePacing::refreshInterval(60));
  Q_EMIT screen->refreshRateChanged(screen->refreshRate());
}

TEST(Window, ViewsFindTheirWindowAndMeasureInItsCoordinates) {
  Window window(Size{300, 200});
  auto* card = new View(Rect(20, 30, 100, 50));
  auto* badge = new View(Rect(5, 6, 10, 10));
  window.addSubview(card);
  card->addSubview(badge);
  EXPECT_EQ(windowOf(*badge), &window);
  EXPECT_EQ(windowOf(window), &window);
  EXPECT_EQ(badge->convertPoint({0, 0}, nullptr), (graphics::Point{25, 36}));
  EXPECT_EQ(window.hitTest({26, 37}), badge);

  View loose(Rect(0, 0, 10, 10));
  EXPECT_EQ(windowOf(loose), nullptr);
}

TEST(Window, SubviewsAreShownInsideTheNativeWindow) {
  Window window(Size{120, 80});
  auto* view = new View(Rect(10, 10, 20, 20));
  window.addSubview(view);
  window.makeKeyAndVisible();
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->window(), &window.nativeWindow());
}

TEST(Window, TheRootViewControllersViewFillsTheWindowAndAppearsWithIt) {
  testing::EventLog log;
  Window window(Size{300, 200});
  auto* overlay = new View(Rect(0, 0, 10, 10));
  window.addSubview(overlay);
  auto first = std::make_shared<testing::RecordingViewController>("first", log);
  window.setRootViewController(first);
  EXPECT_EQ(window.rootViewController(), first.get());
  EXPECT_EQ(first->view()->frame(), Rect(0, 0, 300, 200));
  EXPECT_EQ(window.subviews(), (std::vector<View*>{first->view(), overlay})); // behind what was there
  EXPECT_EQ(log.take(), (std::vector<std::string>{"first.viewDidLoad"}))
      << "nothing appears in a hidden window";

  window.makeKeyAndVisible();
  auto second = std::make_shared<testing::RecordingViewController>("second", log);
  window.setRootViewController(second);
  EXPECT_EQ(first->viewIfLoaded()->superview(), nullptr);
  EXPECT_EQ(log.take(), (std::vector<std::string>{"first.viewWillAppear", "first.viewDidAppear",
                                                  "first.viewWillDisappear", "first.viewDidDisappear",
                                                  "second.viewDidLoad", "second.viewWillAppear",
                                                  "second.viewDidAppear"}));
}

TEST(Window, TheRootViewControllerHearsOfANewSizeBeforeTheProgramIsTold) {
  ScopedDevice device(Device::phone());
  testing::EventLog log;
  Window window;
  auto root = std::make_shared<testing::RecordingViewController>("root", log);
  window.setRootViewController(root);
  log.take();
  const foundation::ObserverToken token = foundation::NotificationCenter::defaultCenter().addObserver(
      Window::didChangeSizeNotification, &window, [&](const foundation::Notification&) {
        log.add("posted with the root at " +
                std::to_string(static_cast<int>(root->view()->bounds().width())));
      });
  window.rotateTo(InterfaceOrientation::landscapeLeft);
  foundation::NotificationCenter::defaultCenter().removeObserver(token);
  EXPECT_EQ(log.take(),
            (std::vector<std::string>{"root.viewWillTransition(844x390)", "posted with the root at 844"}));
  EXPECT_EQ(root->view()->frame(), Rect(0, 0, 844, 390));
}

} // namespace
} // namespace platform::ui
