#include "platform/ui/testing/typing.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/testing/virtual_time.h"

namespace platform::ui::input {
namespace {

class TypingTest : public ::testing::Test {
protected:
  TypingTest() {
    auto* layout = new QVBoxLayout(&window_); // owned by the window
    layout->addWidget(line_);
    layout->addWidget(text_);
    window_.show();
  }

  QWidget window_;
  QLineEdit* line_ = new QLineEdit;
  QTextEdit* text_ = new QTextEdit;
};

TEST_F(TypingTest, TypesIntoTheFocusedInputEvenWithoutAnActiveWindow) {
  line_->setFocus();
  ASSERT_EQ(focusedWidget(), line_);
  EXPECT_TRUE(type("Tiamat, Queen of Dragons ✓"));
  EXPECT_TRUE(deleteBackward());
  EXPECT_EQ(line_->text().toStdString(), "Tiamat, Queen of Dragons ");
  EXPECT_TRUE(text_->toPlainText().isEmpty());
}

TEST_F(TypingTest, NewLinesPressReturn) {
  text_->setFocus();
  EXPECT_TRUE(type("line one\nline two"));
  EXPECT_EQ(text_->toPlainText().toStdString(), "line one\nline two");

  int returns = 0;
  QObject::connect(line_, &QLineEdit::returnPressed, [&] { ++returns; });
  line_->setFocus();
  EXPECT_TRUE(pressReturn());
  EXPECT_EQ(returns, 1);
}

// Each key as the desktop's keyboard names it, at the pace asked.
TEST_F(TypingTest, KeysComeAsTheDesktopNamesThemAtThePaceAsked) {
  struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    double time;
  };
  VirtualTime time;
  std::vector<Key> keys;
  struct Recorder : QObject {
    std::function<void(const QKeyEvent&)> heard;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyPress) heard(*static_cast<QKeyEvent*>(event));
      return false;
    }
  } recorder;
  recorder.heard = [&](const QKeyEvent& key) { keys.push_back({key.key(), key.modifiers(), time.now()}); };
  line_->installEventFilter(&recorder);
  line_->setFocus();
  EXPECT_TRUE(type("aB", time, 0.25));
  ASSERT_EQ(keys.size(), 2U);
  EXPECT_EQ(keys[0].key, Qt::Key_A);
  EXPECT_EQ(keys[0].modifiers, Qt::NoModifier);
  EXPECT_EQ(keys[1].key, Qt::Key_B);
  EXPECT_EQ(keys[1].modifiers, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(keys[1].time - keys[0].time, 0.25);
}

TEST(Typing, WithoutAFocusedWidgetNothingIsTyped) {
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->hide();
  EXPECT_EQ(focusedWidget(), nullptr);
  EXPECT_FALSE(type("x"));
  EXPECT_FALSE(pressReturn());
}

} // namespace
} // namespace platform::ui::input
