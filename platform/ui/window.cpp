#include "platform/ui/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "platform/foundation/notification_center.h"
#include "platform/services/main_queue.h"
#include "platform/ui/accessible_view.h"
#include "platform/ui/animator.h"
#include "platform/ui/application.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/device.h"
#include "platform/ui/exit_presses.h"
#include "platform/ui/fade_picture_memory.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window_refresh_signal.h"

namespace platform::ui {
namespace {

Window* gKeyWindow = nullptr;

struct SafeAreaRow {
  UserInterfaceIdiom idiom;
  graphics::EdgeInsets portrait;
  graphics::EdgeInsets landscape;
};
// The phone is one with a notch and a home indicator; the tablet's window has no furniture over it.
constexpr std::array<SafeAreaRow, 2> kSafeAreas{{
    {UserInterfaceIdiom::phone, {47, 0, 34, 0}, {0, 47, 21, 47}},
    {UserInterfaceIdiom::pad, {0, 0, 0, 0}, {0, 0, 0, 0}},
}};

// Room left for the desktop's title bar above a window's content.
constexpr double kTitleBarAllowance = 40;

// The size that fits the free area of the desktop's screen (its panels and a title bar left out);
// offscreen there is no desktop, and the window keeps the device's size.
graphics::Size fittedToScreen(graphics::Size size, const QWidget& native) {
  if (QGuiApplication::platformName() == "offscreen") return size;
  const QScreen* screen = native.screen();
  if (screen == nullptr) return size;
  const QRect free = screen->availableGeometry();
  return {std::min(size.width, double(free.width())),
          std::min(size.height, std::max(1.0, free.height() - kTitleBarAllowance))};
}

QSize inPixels(graphics::Size size) {
  return {static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height))};
}

} // namespace

// The top-level Qt window. It tells its window of resizing by the desktop, of gaining the focus and
// of being minimised or restored.
class Window::NativeWindow final : public QWidget {
public:
  explicit NativeWindow(Window& window) : window_(window) {}
  ~NativeWindow() override {
    if (refreshSignal_ && Animator::shared().refreshSignal() == refreshSignal_.get())
      Animator::shared().setRefreshSignal(nullptr);
  }
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  void afterNextFrame(std::function<void()> task) {
    if (afterNextFrame_.empty()) QCoreApplication::instance()->installEventFilter(this);
    afterNextFrame_.push_back(std::move(task));
  }

  // The animations' frames come at the refresh of the key window's screen, at the refreshes its
  // platform tells where it tells them; once shown, the window follows its move to another screen and
  // a change of its screen's rate.
  void timeFramesByScreen() {
    QWindow* handle = windowHandle();
    if (handle == nullptr) return;
    if (!refreshSignal_ && WindowRefreshSignal::platformTellsRefreshes())
      refreshSignal_ = std::make_unique<WindowRefreshSignal>(*this);
    Animator::shared().setRefreshSignal(refreshSignal_.get());
    if (!followsScreen_) {
      followsScreen_ = true;
      connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) { watchRefreshOf(screen); });
    }
    watchRefreshOf(handle->screen());
  }

protected:
  bool event(QEvent* event) override {
    const bool handled = QWidget::event(event);
    // What the animations stepped to is drawn now.
    if (event->type() == QEvent::UpdateRequest) Animator::shared().frameDrawn();
    return handled;
  }

  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    window_.nativeWindowResized({static_cast<double>(width()), static_cast<double>(height())});
  }

  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) window_.becameKey();
    if (event->type() != QEvent::WindowStateChange) return;
    Application* application = Application::shared();
    if (!application) return;
    const bool minimised = windowState().testFlag(Qt::WindowMinimized);
    const bool wasMinimised =
        static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized);
    if (minimised && !wasMinimised) application->enterBackground();
    if (!minimised && wasMinimised) application->becomeActive();
  }

  // The first painting of this window or of a view in it, after which the waiting tasks run.
  bool eventFilter(QObject* object, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() != QEvent::Paint || widget == nullptr || widget->window() != this) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // Queued, they run once Qt has finished this frame.
    for (std::function<void()>& task : std::exchange(afterNextFrame_, {}))
      services::MainQueue::main().async(std::move(task));
    return false;
  }

  // The program may hold its window open to say what closing it would lose.
  void closeEvent(QCloseEvent* event) override {
    Application* application = Application::shared();
    if (application != nullptr && !application->windowMayClose(window_)) return event->ignore();
    QWidget::closeEvent(event);
  }

  // Keys nothing inside took: Esc and Enter over an alert, then Esc for the screen on view.
  void keyPressEvent(QKeyEvent* event) override {
    if (BackdropTapGestureRecognizer::answerKey(window_, event->key())) return event->accept();
    if (event->key() == Qt::Key_Escape && window_.escapeOnScreen()) return event->accept();
    QWidget::keyPressEvent(event);
  }

private:
  void watchRefreshOf(QScreen* screen) {
    disconnect(refreshWatch_);
    if (screen != nullptr)
      refreshWatch_ = connect(screen, &QScreen::refreshRateChanged, this,
                              [this](qreal hertz) { tellRefreshRate(hertz); });
    tellRefreshRate(screen != nullptr ? screen->refreshRate() : 0);
  }

  void tellRefreshRate(double hertz) {
    if (window_.isKeyWindow()) Animator::shared().setRefreshRate(hertz);
  }

  Window& window_;
  std::vector<std::function<void()>> afterNextFrame_;
  bool followsScreen_ = false;
  QMetaObject::Connection refreshWatch_;
  std::unique_ptr<WindowRefreshSignal> refreshSignal_;
};

Window::Window() : Window(Device::current().screenBounds().size) {}

bool Window::escapeOnScreen() {
  ViewController* top = rootViewController();
  if (top == nullptr) return false;
  while (ViewController* presented = top->presentedViewController())
    top = presented;
  auto* navigation = dynamic_cast<NavigationController*>(top);
  if (navigation != nullptr)
    if (ViewController* visible = navigation->visibleViewController()) top = visible;
  if (top->escapePressed()) return true;
  // Otherwise back one screen, where the screen shows its back button.
  if (navigation == nullptr || navigation->viewControllers().size() < 2 ||
      navigation->isNavigationBarHidden() || top->navigationItem().hidesBackButton() ||
      navigation->topViewController() != top)
    return false;
  (void)navigation->popViewController(true);
  return true;
}

Window::Window(graphics::Size size)
    : View(graphics::Rect({0, 0}, size)), native_(std::make_unique<NativeWindow>(*this)),
      orientation_(size.height >= size.width ? InterfaceOrientation::portrait
                                             : InterfaceOrientation::landscapeRight) {
  setParent(native_.get()); // the native window carries this view; this window owns the native one
  setFrame(graphics::Rect({0, 0}, size));
  QWidget::setVisible(!isHidden());
  native_->resize(inPixels(size));
  setTitle(AppInfo::value("CFBundleDisplayName").value_or(""));
  // Before the presses' watch, which then reads a key first and knows it came between two clicks.
  KeyFocus::watch();
  ExitPresses::watch();
  installAccessibleViews();
}

Window::~Window() {
  // While the screens are whole, so that those saving on the end of editing still can.
  endEditing();
  if (gKeyWindow == this) gKeyWindow = nullptr;
  rootViewController_.reset(); // while this window is whole, since the controller deletes its view
  setParent(nullptr);          // leave the native window before it is deleted, so that it does not delete us
}

void Window::afterNextFrame(std::function<void()> task) {
  native_->afterNextFrame(std::move(task));
}

QWidget& Window::nativeWindow() {
  return *native_;
}

std::string Window::title() const {
  return native_->windowTitle().toStdString();
}

void Window::setTitle(const std::string& title) {
  native_->setWindowTitle(QString::fromStdString(title));
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
  if (controller == rootViewController_) return;
  const bool shown = native_->isVisible();
  const std::shared_ptr<ViewController> previous = std::exchange(rootViewController_, std::move(controller));
  if (previous) {
    if (shown) previous->beginAppearanceTransition(false, false);
    if (View* view = previous->viewIfLoaded(); view && view->superview() == this) view->removeFromSuperview();
    if (shown) previous->endAppearanceTransition();
  }
  if (!rootViewController_) return;
  View* view = rootViewController_->view();
  view->setFrame(bounds());
  insertSubview(view, 0);
  if (shown) {
    rootViewController_->beginAppearanceTransition(true, false);
    rootViewController_->endAppearanceTransition();
  }
}

void Window::makeKeyAndVisible() {
  // A tablet's 820 points and a title bar do not fit a 768-pixel screen: open smaller instead.
  if (const graphics::Size fitted = fittedToScreen(bounds().size, *native_); fitted != bounds().size)
    resizeTo(fitted);
  native_->show();
  native_->raise();
  native_->activateWindow();
  becameKey();
  if (rootViewController_ &&
      rootViewController_->appearanceState() == ViewController::AppearanceState::disappeared) {
    rootViewController_->beginAppearanceTransition(true, false);
    rootViewController_->endAppearanceTransition();
  }
}

Window* Window::keyWindow() {
  return gKeyWindow;
}

void Window::becameKey() {
  gKeyWindow = this;
  native_->timeFramesByScreen();
}

graphics::EdgeInsets Window::safeAreaInsets() const {
  const UserInterfaceIdiom idiom = Device::current().idiom();
  for (const SafeAreaRow& row : kSafeAreas)
    if (row.idiom == idiom) return isLandscape(orientation_) ? row.landscape : row.portrait;
  return {};
}

bool Window::rotateTo(InterfaceOrientation orientation) {
  Application* application = Application::shared();
  const InterfaceOrientationMask supported =
      application ? application->supportedInterfaceOrientations(this) : InterfaceOrientationMask::all();
  if (!supported.contains(orientation)) return orientation_ == orientation;
  const bool swapsAxes = isLandscape(orientation) != isLandscape(orientation_);
  orientation_ = orientation; // before the size change, so that its observers see the new one
  if (swapsAxes) resizeTo({bounds().height(), bounds().width()});
  return true;
}

void Window::resizeTo(graphics::Size size) {
  applySize(size);
  native_->resize(inPixels(size));
}

void Window::nativeWindowResized(graphics::Size size) {
  applySize(size);
}

void Window::applySize(graphics::Size size) {
  if (size == bounds().size) return;
  // Made ready for a view of the window of before, whose fade would not find them of its size.
  FadePictureMemory::shared().dropReady();
  if (rootViewController_) rootViewController_->transitionToSize(size);
  setFrame(graphics::Rect({0, 0}, size));
  foundation::NotificationCenter::defaultCenter().post(didChangeSizeNotification, this,
                                                       {{widthKey, size.width}, {heightKey, size.height}});
}

Window* windowOf(View& view) {
  return dynamic_cast<Window*>(view.rootView());
}

} // namespace platform::ui
