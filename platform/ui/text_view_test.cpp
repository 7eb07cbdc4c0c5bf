#include "platform/ui/text_view.h"

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/typing.h"

namespace platform::ui {
namespace {

struct RecordingDelegate : TextViewDelegate {
  std::vector<std::string> calls;
  bool textViewShouldBeginEditing(TextView&) override {
    calls.emplace_back("shouldBegin");
    return true;
  }
  void textViewDidBeginEditing(TextView&) override { calls.emplace_back("didBegin"); }
  bool textViewShouldEndEditing(TextView&) override {
    calls.emplace_back("shouldEnd");
    return true;
  }
  void textViewDidEndEditing(TextView& view) override { calls.push_back("didEnd:" + view.text()); }
  void textViewDidChange(TextView& view) override { calls.push_back("change:" + view.text()); }
};

class TextViewTest : public ::testing::Test {
protected:
  TextViewTest() : textView(new TextView({20, 20, 300, 200})) {
    root.addSubview(textView);
    textView->setDelegate(&delegate);
    root.show();
    root.activateWindow();
    QApplication::processEvents();
    root.layoutIfNeeded();
  }
  ~TextViewTest() override { root.hide(); }

  View root{{0, 0, 400, 600}};
  TextView* textView;
  RecordingDelegate delegate;
};

TEST_F(TextViewTest, TapTypeAndEndEditingInOrder) {
  input::tap(*textView);
  ASSERT_TRUE(textView->isEditing());
  ASSERT_TRUE(input::type("x\n"));
  root.endEditing();
  EXPECT_EQ(delegate.calls,
            (std::vector<std::string>{"shouldBegin", "didBegin", "change:x", "change:x\n", "didEnd:x\n"}));
}

TEST_F(TextViewTest, ReadOnlyTextNeverBeginsEditing) {
  textView->setEditable(false);
  input::tap(*textView);
  EXPECT_FALSE(textView->becomeFirstResponder());
  EXPECT_FALSE(textView->isEditing());
  EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(TextViewTest, InsertAtTheCursorAndSetTextTellsNoOne) {
  textView->setText("ac");
  EXPECT_TRUE(delegate.calls.empty());
  textView->setCursorPosition(1);
  textView->insertText("b");
  textView->setCursorPosition(3);
  textView->deleteBackward();
  EXPECT_EQ(textView->text(), "ab");
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"change:abc", "change:ab"}));
}

TEST_F(TextViewTest, InsetsPlaceTheEditorAndSizeThatFitsGrowsWithLines) {
  textView->setTextContainerInset({3, 3, 3, 3});
  EXPECT_EQ(textView->editorWidget()->geometry(), QRect(3, 3, 294, 194));
  textView->setText("one");
  const double oneLine = textView->sizeThatFits({300, 0}).height;
  textView->setText("one\ntwo\nthree");
  const double lineHeight = QFontMetricsF(textView->font().qFont()).lineSpacing();
  EXPECT_NEAR(textView->sizeThatFits({300, 0}).height - oneLine, 2 * lineHeight, 2);
  EXPECT_EQ(textView->sizeThatFits({300, 0}).width, 300);
}

TEST_F(TextViewTest, LeavingTheScreenWhileEditingEndsItOnceAndDestroyingItTellsNoOne) {
  struct Case {
    const char* name;
    std::function<void(TextView&)> leave;
    bool destroys;
  };
  const std::vector<Case> cases{
      {"removed from its superview", [](TextView& view) { view.removeFromSuperview(); }, false},
      {"hidden", [](TextView& view) { view.setHidden(true); }, false},
      {"destroyed", [](TextView& view) { delete &view; }, true},
  };
  for (const Case& c : cases) {
    auto* notes = new TextView({20, 240, 300, 100});
    root.addSubview(notes);
    RecordingDelegate notesDelegate;
    notes->setDelegate(&notesDelegate);
    ASSERT_TRUE(notes->becomeFirstResponder()) << c.name;
    input::type("hp 12");
    notesDelegate.calls.clear();
    c.leave(*notes);
    EXPECT_EQ(notesDelegate.calls,
              c.destroys ? std::vector<std::string>{} : std::vector<std::string>{"didEnd:hp 12"})
        << c.name;
    EXPECT_EQ(TextInputSession::current(), nullptr) << c.name;
    if (c.destroys) continue;
    EXPECT_FALSE(notes->isFirstResponder()) << c.name;
    EXPECT_NE(QApplication::focusWidget(), notes->editorWidget()) << c.name;
    delete notes;
  }
}

} // namespace
} // namespace platform::ui
