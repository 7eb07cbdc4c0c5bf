/*
 * Drives real Qt widgets through focus changes and checks which notifications come out, in what
 * order and with what frame. The fixture records each notification's name and frame side by side
 * in heard_ and frames_, and its tests move the focus and compare the records. The last test needs
 * no widgets: it feeds hand-made payloads straight to frameEnd.
 */
#include "platform/ui/keyboard_notifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/graphics/testing/geometry_printing.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

using graphics::Rect;

class KeyboardNotificationsTest : public ::testing::Test {
protected:
  KeyboardNotificationsTest() {
    center_.addObserver("", nullptr, [this](const foundation::Notification& n) {
      heard_.push_back(n.name);
      // A notification without a readable frame is recorded as a rectangle of -1s, so it fails the
      // frame comparison instead of going unnoticed.
      frames_.push_back(KeyboardNotifications::frameEnd(n).value_or(Rect(-1, -1, -1, -1)));
    });
    auto* layout = new QVBoxLayout(&window_.nativeWindow()); // owned by the native window
    // The widgets are made without a parent; adding them to the window's layout gives them to the
    // native window, which deletes them.
    for (QWidget* widget : std::initializer_list<QWidget*>{button_, name_, notes_})
      layout->addWidget(widget);
    window_.makeKeyAndVisible();
    QApplication::setActiveWindow(&window_.nativeWindow());
    focus(button_); // the button, not a text input, starts with the focus
    // Drops whatever the setup itself caused, so each test starts from empty records.
    heard_.clear();
    frames_.clear();
  }

  void focus(QWidget* widget) {
    widget->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  }

  foundation::NotificationCenter center_;
  Window window_{graphics::Size{320, 480}};
  QLineEdit* name_ = new QLineEdit;
  QTextEdit* notes_ = new QTextEdit;
  QPushButton* button_ = new QPushButton("Done");
  // Declared after center_ and window_, so it is destroyed, and disconnected from Qt, before
  // either of them.
  KeyboardNotifications keyboard_{center_};
  std::vector<std::string> heard_;
  std::vector<Rect> frames_;
};

TEST_F(KeyboardNotificationsTest, TextFocusShowsAndLeavingTextInputHidesAZeroHeightKeyboard) {
  // Qt gives a widget the focus only in the active window, so without this the rest would fail for
  // an unrelated reason.
  ASSERT_EQ(QApplication::activeWindow(), &window_.nativeWindow());
  focus(name_);
  EXPECT_TRUE(keyboard_.isShowing());
  focus(notes_); // a second text input announces the keyboard again
  focus(button_);
  // The button already has the focus and the keyboard is hidden, so this adds no second hide pair.
  focus(button_);
  EXPECT_FALSE(keyboard_.isShowing());
  EXPECT_EQ(heard_, (std::vector<std::string>{"KeyboardWillShow", "KeyboardDidShow", "KeyboardWillShow",
                                              "KeyboardDidShow", "KeyboardWillHide", "KeyboardDidHide"}));
  for (const Rect& frame : frames_)
    EXPECT_EQ(frame, Rect(0, 480, 320, 0));
}

TEST_F(KeyboardNotificationsTest, ClearingTheFocusHidesTheKeyboardOnce) {
  focus(name_);
  // Here the focus goes to no widget at all, so focusChanged gets null rather than another widget.
  name_->clearFocus();
  QApplication::processEvents();
  EXPECT_EQ(heard_, (std::vector<std::string>{"KeyboardWillShow", "KeyboardDidShow", "KeyboardWillHide",
                                              "KeyboardDidHide"}));
}

TEST_F(KeyboardNotificationsTest, ReadOnlyTextIsNoTextInput) {
  notes_->setReadOnly(true);
  focus(notes_);
  EXPECT_TRUE(heard_.empty());
  EXPECT_FALSE(KeyboardNotifications::isTextInput(notes_));
  EXPECT_FALSE(KeyboardNotifications::isTextInput(nullptr));
  EXPECT_TRUE(KeyboardNotifications::isTextInput(name_));
}

TEST(KeyboardNotifications, TheEndFrameIsReadOnlyFromAWellFormedPayload) {
  struct Case {
    const char* name;
    nlohmann::json userInfo;
    std::optional<Rect> frame;
  };
  // Each bad payload stops at a different check in frameEnd: null is no object, then the key is
  // absent, the frame is a number, a side is absent, and a side is not a number.
  const std::vector<Case> cases{
      {"complete",
       {{"frameEnd", {{"x", 0}, {"y", 500}, {"width", 390}, {"height", 300}}}},
       Rect(0, 500, 390, 300)},
      {"no user info", nullptr, std::nullopt},
      {"no frame", {{"other", 1}}, std::nullopt},
      {"frame not an object", {{"frameEnd", 3}}, std::nullopt},
      {"height missing", {{"frameEnd", {{"x", 0}, {"y", 0}, {"width", 1}}}}, std::nullopt},
      {"height as text", {{"frameEnd", {{"x", 0}, {"y", 0}, {"width", 1}, {"height", "300"}}}}, std::nullopt},
  };
  for (const Case& c : cases) {
    const foundation::Notification notification{"KeyboardWillShow", nullptr, c.userInfo};
    EXPECT_EQ(KeyboardNotifications::frameEnd(notification), c.frame) << c.name;
  }
}

} // namespace
} // namespace platform::ui
