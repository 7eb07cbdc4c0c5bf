/*
 * Gives each screen test a window on a simulated device and moves it along in virtual time.
 * Opening a window first closes the last one, then puts the device and appearance in force, and
 * only then builds the window, whose size comes from the current device. Taps, typing and drags go
 * through the input helpers, and the lookups search the same window by text. Most state hangs on
 * the window and root pointers, so a view found before a reopening must not be used after it.
 */
#include "platform/ui/testing/screen_test_fixture.h"

#include <array>

#include "platform/graphics/color.h"
#include "platform/ui/testing/snapshot.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/testing/view_finder.h"

#include <QWindow>
#include <QtTest/qtestkeyboard.h>

namespace platform::ui::testing {
namespace {

// Between two keys, as a user's fingers go: long enough for what a key opened to come in.
constexpr double kKeyPause = 0.3;

struct ScreenRow {
  ScreenSize size;
  const char* name;
  Device (*device)();
};
constexpr std::array<ScreenRow, 2> kScreens{{
    {ScreenSize::tablet, "tablet", &Device::tablet},
    {ScreenSize::phone, "phone", &Device::phone},
}};

// Relies on the order of the rows above: tablet first, phone second.
const ScreenRow& screenRow(ScreenSize size) {
  return size == ScreenSize::tablet ? kScreens[0] : kScreens[1];
}

const char* appearanceName(InterfaceStyle style) {
  return style == InterfaceStyle::dark ? "dark" : "light";
}

// Six steps of a sixtieth of a second make a drag last 0.1 seconds.
constexpr int kDragSteps = 6;
constexpr double kDragStepSeconds = 1.0 / 60;

// Collects a view before its subviews, in depth-first order. A hidden or fully transparent view
// ends the search of its whole branch, so a visible child of a hidden parent is not found.
void collectVisible(View& view, std::vector<View*>& found) {
  if (view.isHidden() || view.alpha() <= 0) return;
  found.push_back(&view);
  for (View* subview : view.subviews())
    collectVisible(*subview, found);
}

} // namespace

ScreenTest::ScreenTest() {
  openWindow(ScreenSize::tablet);
}

// Closing again after TearDown does nothing, as both pointers are then empty; this covers a
// derived fixture whose own TearDown does not call this one.
ScreenTest::~ScreenTest() {
  closeWindow();
}

void ScreenTest::TearDown() {
  closeWindow();
  // Run after the closing, so that tasks still queued find the derived fixture's members alive.
  runUntilIdle();
}

void ScreenTest::closeWindow() {
  root_.reset();
  window_.reset();
}

// The appearance comes first here, whereas snapshot file names put the screen first.
std::string Look::name(char separator) const {
  return std::string(style == InterfaceStyle::dark ? "dark" : "light") + separator +
         (size == ScreenSize::phone ? "phone" : "tablet");
}

// A fatal assertion inside the check leaves only the check, so the remaining looks still run.
// Afterwards the last window, a dark phone, stays open.
void ScreenTest::forEachLook(const std::function<void(const Look&)>& check) {
  for (const InterfaceStyle style : {InterfaceStyle::light, InterfaceStyle::dark})
    for (const ScreenSize size : {ScreenSize::tablet, ScreenSize::phone}) {
      const Look look{size, style};
      SCOPED_TRACE(look.name());
      openWindow(size, style);
      check(look);
    }
}

void ScreenTest::openWindow(ScreenSize size, InterfaceStyle style) {
  closeWindow();
  size_ = size;
  style_ = style;
  // Both scopes are ended in the reverse of the order in which they were set, before the new
  // device takes effect.
  appearance_.reset();
  device_.reset();
  device_.emplace(screenRow(size).device());
  appearance_.emplace(style);
  window_ = std::make_unique<Window>(Device::current().screenBounds().size);
  root_ = std::make_shared<ViewController>();
  root_->view()->setBackgroundColor(style == InterfaceStyle::dark ? graphics::Color::black()
                                                                  : graphics::Color::white());
  window_->setRootViewController(root_);
  window_->makeKeyAndVisible();
  // Nobody looks at the offscreen window: painting it on every frame of virtual time cost most of
  // a screen test's time. Snapshots and rendered images draw it on their own.
  window_->nativeWindow().setUpdatesEnabled(false);
  // Lets one virtual second pass, so that what opening the window queued has run before the test's
  // first step.
  settle();
}

void ScreenTest::settle(double seconds) {
  time_.advance(seconds);
}

void ScreenTest::runUntilIdle() {
  EXPECT_TRUE(time_.runUntilIdle()) << "a task on the main queue keeps queueing itself";
}

void ScreenTest::key(int code, Qt::KeyboardModifiers modifiers) {
  // Sent to the native window rather than to a chosen widget, so Qt's own focus handling decides
  // who receives the key.
  QTest::keyClick(window().nativeWindow().windowHandle(), static_cast<Qt::Key>(code), modifiers);
  settle(kKeyPause);
}

void ScreenTest::keys(const std::vector<int>& codes) {
  for (const int code : codes)
    key(code);
}

void ScreenTest::tap(View& view) {
  input::tap(view);
}

void ScreenTest::tap(std::string_view text) {
  View* view = find(text);
  // A fatal assertion returns from this function only; the calling test goes on unless it checks
  // for the failure itself.
  ASSERT_NE(view, nullptr) << "nothing on screen shows \"" << text << "\"";
  tap(*view);
}

void ScreenTest::tap(View& within, std::string_view text) {
  View* view = input::findVisibleViewWithText(within, text);
  ASSERT_NE(view, nullptr) << "nothing there shows \"" << text << "\"";
  tap(*view);
}

void ScreenTest::tapRepeatedly(View& view, int times, double interval) {
  input::tapRepeatedly(view, times, time_, interval);
}

void ScreenTest::tapRepeatedly(View& view, graphics::Point point, int times, double interval) {
  input::tapRepeatedly(view, point, times, time_, interval);
}

void ScreenTest::type(std::string_view text) {
  // Not fatal: the failure is recorded and the test continues.
  EXPECT_TRUE(input::type(text)) << "nothing has the keyboard focus to type \"" << text << "\" into";
}

void ScreenTest::type(std::string_view text, double keyInterval) {
  EXPECT_TRUE(input::type(text, time_, keyInterval))
      << "nothing has the keyboard focus to type \"" << text << "\" into";
}

void ScreenTest::drag(View& view, graphics::Point from, graphics::Point to) {
  input::drag(view, from, to, kDragSteps, time_.animationClock(), kDragStepSeconds);
}

View* ScreenTest::find(std::string_view text) {
  return input::findVisibleViewWithText(*window_, text);
}

View* ScreenTest::findPart(std::string_view part) {
  return input::findShownViewHoldingText(*window_, part);
}

std::vector<View*> ScreenTest::visibleViews() {
  std::vector<View*> found;
  collectVisible(*window_, found);
  return found;
}

std::filesystem::path ScreenTest::snapshot(std::string_view state) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // In a suite "MenuTest", the state "open" on a dark phone gives "MenuTest/open-phone-dark". With
  // no test running, the suite part is "screens".
  const std::string name = std::string(test ? test->test_suite_name() : "screens") + "/" +
                           std::string(state) + "-" + screenRow(size_).name + "-" + appearanceName(style_);
  // Brings any pending layout up to date, so the picture does not show old frames.
  window_->layoutIfNeeded();
  std::filesystem::path file = input::saveSnapshot(*window_, name);
  EXPECT_FALSE(file.empty()) << "could not write the snapshot " << name;
  return file;
}

} // namespace platform::ui::testing
