#include "platform/ui/testing/typing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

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
