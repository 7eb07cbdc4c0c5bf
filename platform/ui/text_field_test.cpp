#include "platform/ui/text_field.h"

#include <string>
#include <vector>

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/input_accessory_bar.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/number_pad.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/typing.h"

namespace platform::ui {
namespace {

struct RecordingDelegate : TextFieldDelegate {
  std::vector<std::string> calls;
  bool allowBegin = true;
  bool allowEnd = true;
  bool textFieldShouldBeginEditing(TextField&) override {
    calls.emplace_back("shouldBegin");
    return allowBegin;
  }
  void textFieldDidBeginEditing(TextField&) override { calls.emplace_back("didBegin"); }
  bool textFieldShouldEndEditing(TextField&) override {
    calls.emplace_back("shouldEnd");
    return allowEnd;
  }
  void textFieldDidEndEditing(TextField& field) override { calls.push_back("didEnd:" + field.text()); }
  void textFieldDidChange(TextField& field) override { calls.push_back("change:" + field.text()); }
  bool textFieldShouldReturn(TextField&) override {
    calls.emplace_back("shouldReturn");
    return true;
  }
};

// A shown, active window with one text field, so that keyboard focus really moves.
class TextFieldTest : public ::testing::Test {
protected:
  TextFieldTest() : field(new TextField({20, 40, 200, 34})) {
    root.addSubview(field);
    field->setDelegate(&delegate);
    for (auto [event, name] : {std::pair{ControlEvent::editingDidBegin, "event:begin"},
                               std::pair{ControlEvent::editingChanged, "event:changed"},
                               std::pair{ControlEvent::editingDidEnd, "event:end"}})
      field->addTarget(this, event, [this, name = name](Control&) { delegate.calls.emplace_back(name); });
    root.show();
    root.activateWindow();
    QApplication::processEvents();
    root.layoutIfNeeded();
  }
  ~TextFieldTest() override { root.hide(); }

  View root{{0, 0, 400, 600}};
  TextField* field;
  RecordingDelegate delegate;
};

TEST_F(TextFieldTest, TapTypeReturnAndEndEditingInOrder) {
  input::tap(*field);
  ASSERT_TRUE(field->isEditing());
  EXPECT_EQ(QApplication::focusWidget(), field->editorWidget());
  ASSERT_TRUE(input::type("ab\n"));
  EXPECT_TRUE(root.endEditing());
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{
                                "shouldBegin", "event:begin", "didBegin", "event:changed", "change:a",
                                "event:changed", "change:ab", "shouldReturn", "didEnd:ab", "event:end"}));
}

TEST_F(TextFieldTest, RefusalsKeepTheStateAsItWas) {
  delegate.allowBegin = false;
  input::tap(*field);
  EXPECT_FALSE(field->isEditing());
  EXPECT_NE(QApplication::focusWidget(), field->editorWidget());
  delegate.allowBegin = true;
  ASSERT_TRUE(field->becomeFirstResponder());
  delegate.allowEnd = false;
  EXPECT_FALSE(field->resignFirstResponder());
  EXPECT_TRUE(field->isEditing());
  delegate.allowEnd = true;
  EXPECT_TRUE(field->resignFirstResponder());
}

TEST_F(TextFieldTest, InsertAndDeleteWorkAtTheCursorAndCountAsChanges) {
  field->setText("15");
  field->setCursorPosition(1);
  field->insertText(".");
  EXPECT_EQ(field->text(), "1.5");
  field->setCursorPosition(3);
  field->deleteBackward();
  EXPECT_EQ(field->text(), "1.");
  EXPECT_EQ(delegate.calls,
            (std::vector<std::string>{"event:changed", "change:1.5", "event:changed", "change:1."}));
}

TEST(TextFieldWithoutWindowTest, EndEditingEndsWithoutFocusAndWithoutAsking) {
  View root({0, 0, 300, 300});
  auto* field = new TextField({10, 10, 200, 30});
  root.addSubview(field);
  RecordingDelegate delegate;
  delegate.allowEnd = false;
  field->setDelegate(&delegate);
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_FALSE(field->resignFirstResponder());
  root.endEditing();
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"shouldBegin", "didBegin", "shouldEnd", "didEnd:"}));
}

TEST_F(TextFieldTest, SecondFieldTakesOverEditing) {
  auto* other = new TextField({20, 100, 200, 34});
  root.addSubview(other);
  field->becomeFirstResponder();
  delegate.calls.clear();
  ASSERT_TRUE(other->becomeFirstResponder());
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(QApplication::focusWidget(), other->editorWidget());
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"shouldEnd", "didEnd:", "event:end"}));
}

TEST_F(TextFieldTest, NumberKeyboardShowsAPadAnchoredUnderTheField) {
  field->setKeyboardType(KeyboardType::numberPad);
  input::tap(*field);
  View* panel = field->inputPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->superview(), &root);
  EXPECT_EQ(panel->frame().minY(), field->frame().maxY());
  EXPECT_EQ(panel->frame().minX(), field->frame().minX());
  auto* pad = dynamic_cast<NumberPad*>(panel->subviews().front());
  ASSERT_NE(pad, nullptr);
  pad->layoutIfNeeded();
  for (const char* key : {"4", "2", NumberPad::kDeleteKey, "7"})
    input::tap(*pad->key(key));
  EXPECT_EQ(field->text(), "47");
  EXPECT_TRUE(field->isEditing()); // pressing keys does not take the focus away
  field->resignFirstResponder();
  EXPECT_EQ(field->inputPanel(), nullptr);
  EXPECT_EQ(root.subviews().size(), 1u);
}

TEST_F(TextFieldTest, InputViewSetWhenEditingBeginsIsShownWithTheAccessoryBarOnTop) {
  auto* bar = new InputAccessoryBar({0, 0, 400, InputAccessoryBar::kHeight});
  field->setInputAccessoryView(bar);
  int padsMade = 0;
  field->addTarget(this, ControlEvent::editingDidBegin, [&padsMade](Control& sender) {
    // A new pad each time, as number fields do; the field deletes the previous one.
    ++padsMade;
    static_cast<TextField&>(sender).setInputView(new View({0, 0, 400, 150}));
  });
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(field->becomeFirstResponder());
    View* panel = field->inputPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->frame(), (graphics::Rect{0, 74, 400, 194}));
    ASSERT_EQ(panel->subviews().size(), 2u);
    EXPECT_EQ(panel->subviews()[0], bar);
    EXPECT_EQ(panel->subviews()[1]->frame(), (graphics::Rect{0, 44, 400, 150}));
    field->resignFirstResponder();
  }
  EXPECT_EQ(padsMade, 2);
}

TEST_F(TextFieldTest, PanelGoesAboveWhenThereIsNoRoomBelow) {
  field->setFrame({20, 500, 200, 34});
  field->setInputView(new View({0, 0, 400, 200}));
  field->becomeFirstResponder();
  ASSERT_NE(field->inputPanel(), nullptr);
  EXPECT_EQ(field->inputPanel()->frame(), (graphics::Rect{0, 300, 400, 200}));
}

TEST_F(TextFieldTest, DeletingAnEditingFieldTakesItsPanelAway) {
  field->setKeyboardType(KeyboardType::decimalPad);
  field->becomeFirstResponder();
  ASSERT_NE(field->inputPanel(), nullptr);
  delete field;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(root.subviews().empty());
}

TEST_F(TextFieldTest, FocusChangesPostKeyboardNotificationsWithAZeroHeightFrame) {
  foundation::NotificationCenter center;
  KeyboardNotifications notifications(center);
  std::vector<std::string> posted;
  std::vector<double> heights;
  for (const char* name :
       {KeyboardNotifications::willShowNotification, KeyboardNotifications::willHideNotification})
    center.addObserver(name, nullptr, [&](const foundation::Notification& notification) {
      posted.push_back(notification.name);
      heights.push_back(
          KeyboardNotifications::frameEnd(notification).value_or(graphics::Rect{0, 0, 0, -1}).height());
    });
  input::tap(*field);
  field->resignFirstResponder();
  EXPECT_EQ(posted, (std::vector<std::string>{KeyboardNotifications::willShowNotification,
                                              KeyboardNotifications::willHideNotification}));
  EXPECT_EQ(heights, (std::vector<double>{0, 0}));
}

TEST_F(TextFieldTest, TextRectOverridesPlaceTheEditor) {
  struct PaddedField : TextField {
    using TextField::TextField;
    graphics::Rect textRect(const graphics::Rect& bounds) const override {
      return bounds.insetBy({0, 5, 0, 5});
    }
  };
  auto* padded = new PaddedField({0, 0, 100, 30});
  root.addSubview(padded);
  padded->layoutIfNeeded();
  EXPECT_EQ(padded->editorWidget()->geometry(), QRect(5, 0, 90, 30));
}

} // namespace
} // namespace platform::ui
