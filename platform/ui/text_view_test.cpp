#include "platform/ui/text_view.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/services/pasteboard.h"
#include "platform/ui/testing/snapshot.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/testing/virtual_time.h"

namespace platform::ui {
namespace {

struct RecordingTextViewDelegate : TextViewDelegate {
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
  void textViewDidPaste(TextView& view, TextRange pasted) override {
    calls.push_back("paste:" + view.text());
    pastes.push_back(pasted);
  }
  bool textViewShouldChangeText(TextView&, TextRange range, const std::string& replacement) override {
    asked.push_back({range, replacement});
    if (refusesDeletions && replacement.empty()) return false;
    return replacement.find(refused) == std::string::npos;
  }
  std::vector<std::pair<TextRange, std::string>> asked;
  std::vector<TextRange> pastes;
  std::string refused = "#";
  bool refusesDeletions = false;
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
  RecordingTextViewDelegate delegate;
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

// Only a real paste is told as one: typing or inserting the clipboard's very text is not.
TEST_F(TextViewTest, APasteIsToldAfterItsChangeWithWhereItWentIn) {
  struct Case {
    std::string label;
    std::string clipboard;
    std::function<void(TextView&)> edit;
    std::vector<TextRange> expected;
  };
  const std::vector<Case> cases{
      {"Ctrl+V", "déjà", [](TextView&) { ASSERT_TRUE(input::press(QKeySequence::Paste)); }, {{2, 4}}},
      {"paste()", "xy", [](TextView& view) { view.paste(); }, {{2, 2}}},
      {"pasting over a selection",
       "xy",
       [](TextView& view) {
         view.setSelectedRange({1, 2});
         view.paste();
       },
       {{1, 2}}},
      {"typing the clipboard's text", "x", [](TextView&) { ASSERT_TRUE(input::type("x")); }, {}},
      {"inserting the clipboard's text", "xy", [](TextView& view) { view.insertText("xy"); }, {}},
      {"a refused paste", "#", [](TextView& view) { view.paste(); }, {}},
  };
  for (const Case& c : cases) {
    textView->setText("abcd");
    input::tap(*textView);
    textView->setCursorPosition(2);
    services::Pasteboard::general().setString(c.clipboard);
    delegate.calls.clear();
    delegate.pastes.clear();
    c.edit(*textView);
    EXPECT_EQ(delegate.pastes, c.expected) << c.label;
    if (!c.expected.empty()) {
      ASSERT_GE(delegate.calls.size(), 2u) << c.label;
      EXPECT_EQ(delegate.calls.back().rfind("paste:", 0), 0u) << c.label << ": told after the change";
    }
  }
}

TEST_F(TextViewTest, HighlightsAreDrawnOverTheTextAndMoveWithEdits) {
  textView->setText("one two one");
  const foundation::AttributedString before = textView->attributedText();
  textView->setHighlights({{0, 3}, {8, 3}}, graphics::Color::fromRgb255(255, 255, 0));
  EXPECT_EQ(textView->attributedText(), before) << "no part of the text";
  EXPECT_EQ(textView->highlightColor(), graphics::Color::fromRgb255(255, 255, 0));
  textView->setCursorPosition(0);
  textView->insertText(">> ");
  EXPECT_EQ(textView->highlights(), (std::vector<TextRange>{{3, 3}, {11, 3}}));
  textView->setHighlights({{0, 2}}, graphics::Color::white());
  EXPECT_EQ(textView->highlights(), (std::vector<TextRange>{{0, 2}}));
  textView->setText("new");
  EXPECT_TRUE(textView->highlights().empty());
  EXPECT_FALSE(textView->highlightColor());
  textView->setHighlights({{1, 99}}, graphics::Color::white()); // past the end: up to the end
  EXPECT_EQ(textView->highlights(), (std::vector<TextRange>{{1, 2}}));
}

TEST_F(TextViewTest, TextSetWhileAnAncestorPaintsNothingIsDrawnOnceItPaintsAgain) {
  auto* editor = qobject_cast<QAbstractScrollArea*>(textView->editorWidget());
  ASSERT_NE(editor, nullptr);
  QWidget* viewport = editor->viewport();
  root.setUpdatesEnabled(false);
  textView->setText("Breakdown\r\n2d6 Fire Damage (8)");
  textView->setHighlights({{0, 3}}, graphics::Color::white());
  root.setUpdatesEnabled(true);
  EXPECT_TRUE(viewport->updatesEnabled()) << "the text would never be drawn";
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
    RecordingTextViewDelegate notesDelegate;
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

TEST_F(TextViewTest, TheDelegateSeesEachEditBeforeItAppliesAndMayRefuseIt) {
  textView->setText("dragon");
  textView->setCursorPosition(3);
  textView->insertText("!");
  textView->setCursorPosition(4);
  textView->deleteBackward();
  textView->insertText("#"); // refused: text and cursor stay
  EXPECT_EQ(textView->text(), "dragon");
  EXPECT_EQ(textView->cursorPosition(), 3);
  using Asked = std::vector<std::pair<TextRange, std::string>>;
  EXPECT_EQ(delegate.asked, (Asked{{{3, 0}, "!"}, {{3, 1}, ""}, {{3, 0}, "#"}}));
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"change:dra!gon", "change:dragon"}));

  // Typed by the keyboard likewise.
  input::tap(*textView);
  textView->setCursorPosition(6);
  ASSERT_TRUE(input::type("s#"));
  EXPECT_EQ(textView->text(), "dragons");
}

// A note of `length` characters in lines of words.
std::string note(std::size_t length) {
  std::string text;
  for (std::size_t word = 0; text.size() < length; ++word)
    text += word % 12 == 11 ? "owlbear\n" : "owlbear ";
  text.resize(length);
  return text;
}

TEST_F(TextViewTest, UndoAndRedoGoThroughTheTypedEditsWithOrWithoutADelegate) {
  struct Case {
    const char* name;
    bool delegated;
    std::size_t length;
    std::function<void()> edit;
    std::string edited; // what the edit leaves after the note
  };
  const std::vector<Case> cases{
      {"no delegate", false, 2340, [] { input::type("hp 12"); }, "hp 12"},
      {"a delegate that agrees", true, 2340, [] { input::type("hp 12"); }, "hp 12"},
      {"a long note", true, 23890, [] { input::type("hp 12"); }, "hp 12"},
      {"a refused keystroke", true, 2340, [] { input::type("hp #12"); }, "hp 12"},
      {"a refused deletion", true, 2340,
       [this] {
         input::type("hp 12");
         delegate.refusesDeletions = true;
         input::deleteBackward();
       },
       "hp 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delegate.refusesDeletions = false;
    textView->setDelegate(c.delegated ? &delegate : nullptr);
    const std::string before = note(c.length);
    textView->setText(before);
    input::tap(*textView);
    textView->setCursorPosition(static_cast<std::int64_t>(before.size()));
    c.edit();
    EXPECT_EQ(textView->text(), before + c.edited);
    ASSERT_TRUE(input::press(QKeySequence::Undo));
    EXPECT_EQ(textView->text(), before);
    ASSERT_TRUE(input::press(QKeySequence::Redo));
    EXPECT_EQ(textView->text(), before + c.edited);
    // Text set by code is where undo stops.
    ASSERT_TRUE(input::press(QKeySequence::Undo));
    ASSERT_TRUE(input::press(QKeySequence::Undo));
    EXPECT_EQ(textView->text(), before);
    root.endEditing();
  }
}

TEST(TextViewOpeningTest, ALongReadOnlyTextOpensAtItsTop) {
  struct Case {
    const char* name;
    std::function<void(TextView&, const std::string&)> setUp;
  };
  const std::vector<Case> cases{
      {"made read-only, then given its text",
       [](TextView& view, const std::string& text) {
         view.setEditable(false);
         view.setText(text);
       }},
      {"given its text, then made read-only",
       [](TextView& view, const std::string& text) {
         view.setText(text);
         view.setEditable(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    View root{{0, 0, 400, 600}};
    auto* textView = new TextView({20, 20, 300, 120}); // owned by root
    root.addSubview(textView);
    c.setUp(*textView, note(6000));
    root.show();
    QApplication::processEvents();
    root.layoutIfNeeded();
    const auto* editor = qobject_cast<QAbstractScrollArea*>(textView->editorWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_GT(editor->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(editor->verticalScrollBar()->value(), 0);
    root.hide();
  }
}

foundation::TextAttributes styled(bool bold, bool italic, bool underline,
                                  std::optional<foundation::TextColor> foreground = std::nullopt,
                                  std::optional<foundation::TextColor> background = std::nullopt) {
  foundation::TextAttributes attributes;
  attributes.bold = bold;
  attributes.italic = italic;
  attributes.underline = underline;
  attributes.foregroundColor = foreground;
  attributes.backgroundColor = background;
  return attributes;
}

TEST_F(TextViewTest, AttributedTextGoesInAndComesBackOutAsItWas) {
  const foundation::TextColor red{1, 0, 0, 1};
  const foundation::TextColor yellow{1, 1, 0, 1};
  foundation::AttributedString text;
  text.append("Plain ");
  text.append("bold", styled(true, false, false));
  text.append(" italic", styled(false, true, false));
  text.append(" under\n", styled(false, false, true));
  text.append("red on yellow", styled(false, false, false, red, yellow));
  textView->setAttributedText(text);
  EXPECT_TRUE(delegate.calls.empty());
  EXPECT_EQ(textView->text(), "Plain bold italic under\nred on yellow");
  EXPECT_EQ(textView->attributedText(), text);

  // A highlight over a range, as a search marks what it found, and taken off again.
  foundation::AttributedString marked = textView->attributedText();
  marked.setAttributes(0, 5, styled(false, false, false, std::nullopt, yellow));
  textView->setAttributedText(marked);
  EXPECT_EQ(textView->attributedText().attributes(2).backgroundColor, yellow);
  EXPECT_EQ(textView->attributedText().attributes(7).bold, true);
  // Yellow shows behind the first word, in the first line below the top inset.
  const QImage shown = textView->renderedImage();
  int highlighted = 0;
  for (int x = 0; x < 20; ++x)
    for (int y = 8; y < 20; ++y)
      highlighted += shown.pixelColor(x, y) == QColor(Qt::yellow) ? 1 : 0;
  EXPECT_GT(highlighted, 60);
}

TEST_F(TextViewTest, TextSetAfterTheAlignmentIsShownWithIt) {
  textView->setTextAlignment(TextAlignment::right);
  for (const char* text : {"Right", "Again"}) {
    textView->setText(text);
    const QImage shown = textView->renderedImage();
    const QColor background = shown.pixelColor(0, 0);
    int left = 0;
    int right = 0;
    for (int x = 0; x < shown.width(); ++x)
      for (int y = 0; y < shown.height(); ++y)
        if (shown.pixelColor(x, y) != background) ++(x < shown.width() / 2 ? left : right);
    EXPECT_EQ(left, 0) << text;
    EXPECT_GT(right, 20) << text;
  }
}

// A restyle changes its range only, line breaks included, and leaves the text, the cursor, the
// marks and the delegate alone.
TEST_F(TextViewTest, ARestyleChangesOnlyItsRange) {
  struct Case {
    const char* name;
    TextRange range;
    std::size_t first; // the restyled bytes (all of the text is one byte a unit)
    std::size_t end;
  };
  const std::vector<Case> cases{
      {"inside one run", {1, 2}, 1, 3},
      {"across runs and a line break", {3, 12}, 3, 15},
      {"past the end", {20, 999}, 20, 23},
      {"empty", {4, 0}, 4, 4},
  };
  foundation::AttributedString text;
  text.append("Kept ", styled(false, true, false));
  text.append("and kept\n", styled(false, false, true));
  text.append("last line", styled(false, false, false, foundation::TextColor{1, 0, 0, 1}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    textView->setAttributedText(text);
    textView->setSelectedRange({2, 5});
    textView->setHighlights({{0, 4}}, graphics::Color::white());
    delegate.calls.clear();
    delegate.asked.clear();
    textView->restyle(c.range, [](foundation::TextAttributes attributes) {
      attributes.bold = true;
      return attributes;
    });
    const foundation::AttributedString after = textView->attributedText();
    ASSERT_EQ(after.string(), text.string());
    for (std::size_t byte = 0; byte < text.length(); ++byte) {
      foundation::TextAttributes expected = text.attributes(byte);
      if (byte >= c.first && byte < c.end) expected.bold = true;
      EXPECT_EQ(after.attributes(byte), expected) << "at " << byte;
    }
    EXPECT_EQ(textView->selectedRange(), (TextRange{2, 5}));
    EXPECT_EQ(textView->highlights(), (std::vector<TextRange>{{0, 4}}));
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_TRUE(delegate.asked.empty());
  }
}

// A paste restyled at once, as the note editors do, goes back in one undo step; what was typed
// before it stays undoable.
TEST_F(TextViewTest, UndoTakesAPasteAndItsRestyleBackTogether) {
  textView->setText("Note ");
  input::tap(*textView);
  textView->setCursorPosition(5);
  ASSERT_TRUE(input::type("typed "));
  services::Pasteboard::general().setString("pasted");
  ASSERT_TRUE(input::press(QKeySequence::Paste));
  ASSERT_EQ(delegate.pastes, (std::vector<TextRange>{{11, 6}}));
  textView->restyle(delegate.pastes.front(), [](foundation::TextAttributes attributes) {
    attributes.italic = true;
    return attributes;
  });
  ASSERT_TRUE(textView->attributedText().attributes(12).italic);
  ASSERT_TRUE(input::press(QKeySequence::Undo));
  EXPECT_EQ(textView->text(), "Note typed ");
  EXPECT_FALSE(textView->attributedText().attributes(8).italic);
  ASSERT_TRUE(input::press(QKeySequence::Redo));
  EXPECT_EQ(textView->text(), "Note typed pasted");
  EXPECT_TRUE(textView->attributedText().attributes(12).italic);
  ASSERT_TRUE(input::press(QKeySequence::Undo));
  ASSERT_TRUE(input::press(QKeySequence::Undo));
  EXPECT_EQ(textView->text(), "Note ");
}

TEST_F(TextViewTest, TypedTextTakesTheTypingAttributesAndTogglesStyleTheSelection) {
  textView->setAllowsEditingTextAttributes(true);
  input::tap(*textView);
  textView->setTypingAttributes(styled(false, true, false));
  ASSERT_TRUE(input::type("ab"));
  EXPECT_TRUE(textView->attributedText().attributes(1).italic);

  textView->setSelectedRange({0, 1});
  textView->toggleBoldface();
  QKeyEvent underline(QEvent::KeyPress, Qt::Key_U, Qt::ControlModifier, "u");
  QApplication::sendEvent(textView->editorWidget(), &underline);
  const foundation::AttributedString text = textView->attributedText();
  EXPECT_EQ(text.string(), "ab"); // the shortcut typed nothing
  EXPECT_TRUE(text.attributes(0).bold && text.attributes(0).italic && text.attributes(0).underline);
  EXPECT_FALSE(text.attributes(1).bold || text.attributes(1).underline);
  textView->toggleBoldface(); // the start is bold: the toggle takes it off
  EXPECT_FALSE(textView->attributedText().attributes(0).bold);
  // Styling alone asks the delegate nothing.
  EXPECT_EQ(delegate.asked.size(), 2u);
  input::saveSnapshot(root, "text-view-attributed");
}

TEST(TextViewIndicatorTest, OverflowingTextFlashesABarThatFadesAndTextThatFitsShowsNone) {
  TestClock clock;
  View root{{0, 0, 400, 600}};
  auto* textView = new TextView({20, 20, 300, 120}); // owned by root
  root.addSubview(textView);
  root.show();
  QApplication::processEvents();
  root.layoutIfNeeded();

  textView->setText("one line");
  textView->flashScrollIndicators();
  EXPECT_EQ(textView->scrollIndicator(), nullptr);

  std::string lines;
  for (int line = 0; line < 40; ++line)
    lines += "line " + std::to_string(line) + "\n";
  textView->setText(lines);
  QApplication::processEvents();
  textView->flashScrollIndicators();
  const View* bar = textView->scrollIndicator();
  ASSERT_NE(bar, nullptr);
  EXPECT_DOUBLE_EQ(bar->frame().maxX(), 300 - 2);
  EXPECT_DOUBLE_EQ(bar->frame().minY(), 2);  // at the top while the text is not scrolled
  EXPECT_LT(bar->frame().height(), 120 - 7); // a share of the track, as the text is much taller
  EXPECT_FALSE(bar->isUserInteractionEnabled());
  clock.advance(1);
  EXPECT_EQ(textView->scrollIndicator(), nullptr);

  // The wheel scrolls the text and shows the bar lower down.
  QWidget* viewport = textView->editorWidget()->findChild<QWidget*>("qt_scrollarea_viewport");
  ASSERT_NE(viewport, nullptr);
  QWheelEvent wheel({50, 50}, viewport->mapToGlobal(QPointF(50, 50)), {}, {0, -120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
  ASSERT_NE(textView->scrollIndicator(), nullptr);
  EXPECT_GT(textView->scrollIndicator()->frame().minY(), 2);
  root.hide();
}

// A read-only view of `text` whose lines are `characters` letters x wide, shown in a window.
struct ShownText {
  ShownText(const foundation::AttributedString& text, int characters) {
    textView->setFont(graphics::Font::system(17));
    textView->setEditable(false);
    const QFontMetricsF metrics(textView->font().qFont());
    textView->setFrame({20, 20, metrics.horizontalAdvance(QString(characters, QChar('x'))), 300});
    root.addSubview(textView);
    textView->setAttributedText(text);
    root.show();
    root.activateWindow();
    QApplication::processEvents();
    root.layoutIfNeeded();
  }
  ~ShownText() { root.hide(); }

  QTextDocument& document() const { return *static_cast<QTextEdit*>(textView->editorWidget())->document(); }
  // The lines as the editor lays them out, each with its width.
  std::vector<double> lineWidths() const {
    document().documentLayout()->documentSize(); // the whole text laid out
    std::vector<double> widths;
    for (QTextBlock block = document().begin(); block.isValid(); block = block.next())
      for (int line = 0; line < block.layout()->lineCount(); ++line)
        widths.push_back(block.layout()->lineAt(line).naturalTextWidth());
    return widths;
  }

  View root{{0, 0, 900, 400}};
  TextView* textView = new TextView; // owned by root
};

// What the editor's Copy puts on the clipboard (text to read takes no keys: its menu copies), of
// the whole text after its Select All when `all`.
std::string copied(const TextView& view, bool all = false) {
  auto& editor = *static_cast<QTextEdit*>(view.editorWidget());
  services::Pasteboard::general().setString("");
  if (all) editor.selectAll();
  editor.copy();
  return services::Pasteboard::general().string().value_or("");
}

// Text to read that holds a word thousands of lines long wraps it within its width and gives back
// the text it was set to: its runs, a stretch selected with the mouse, and what a copy takes.
TEST(TextViewLongWordTest, AWordThousandsOfLinesLongWrapsAndReadsBackAsSet) {
  const auto repeated = [](const char* piece, int times) {
    return QString::fromUtf8(piece).repeated(times).toStdString();
  };
  foundation::AttributedString styledWord("Runes ");
  styledWord.append(repeated("\u00e9", 20000), styled(true, false, false));
  styledWord.append(std::string(20000, 'b') + " and\nmore", styled(false, true, false));
  struct Case {
    const char* what;
    foundation::AttributedString text;
    std::size_t fewestLines;
  };
  const std::vector<Case> cases{
      {"letters", foundation::AttributedString("Ember Lance " + std::string(100000, 'x') + " of the North"),
       100000 / 40},
      {"runs inside the word, beyond ASCII", styledWord, 20000 / 40},
      {"pictographs", foundation::AttributedString(repeated("\U0001F409", 20000)), 20000 / 40},
      {"letters under marks", foundation::AttributedString(repeated("e\u0301", 3000)), 3000 / 40},
      {"ordinary words", foundation::AttributedString(repeated("Ember Lance of the North ", 400)), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ShownText shown(c.text, 40);
    EXPECT_EQ(shown.textView->text(), c.text.string());
    EXPECT_EQ(shown.textView->attributedText(), c.text);
    const std::vector<double> widths = shown.lineWidths();
    EXPECT_GE(widths.size(), c.fewestLines);
    const double width = shown.document().textWidth();
    EXPECT_EQ(std::count_if(widths.begin(), widths.end(), [&](double line) { return line > width; }), 0);

    // From the first line into the third with the mouse; then the whole text.
    const double line = QFontMetricsF(shown.textView->font().qFont()).lineSpacing();
    const graphics::Point from{4, 8 + line / 2};
    const graphics::Point to{30, 8 + line * 2.5};
    input::press(*shown.textView, from);
    input::moveTo(*shown.textView, to);
    input::release(*shown.textView, to);
    const TextRange selected = shown.textView->selectedRange();
    EXPECT_GT(selected.length, 40);
    const QString whole = QString::fromStdString(c.text.string());
    EXPECT_EQ(copied(*shown.textView), whole.mid(selected.location, selected.length).toStdString());
    EXPECT_EQ(copied(*shown.textView, true), c.text.string());
  }
  const ShownText ordinary(cases.back().text, 40);
  EXPECT_EQ(ordinary.document().toPlainText().toStdString(), cases.back().text.string()) << "set as it is";
}

// Text to read that holds a word tens of thousands of letters long scrolls to its end, turned by
// the wheel until it goes no further, and shows it there; what is selected anywhere in the word
// copies as set.
TEST(TextViewLongWordTest, AWordTensOfThousandsOfLettersLongScrollsToItsEndAndCopiesAsSet) {
  const std::string text = "Ember Lance " + std::string(100000, 'x') + " of the North";
  ShownText shown(foundation::AttributedString(text), 40);
  auto& editor = *static_cast<QTextEdit*>(shown.textView->editorWidget());
  const graphics::Point centre = shown.textView->bounds().center();
  for (int turn = 0, last = -1; turn < 400 && editor.verticalScrollBar()->value() != last; ++turn) {
    last = editor.verticalScrollBar()->value();
    input::wheel(*shown.textView, centre, {0, -100});
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  QTextCursor end(&shown.document());
  end.movePosition(QTextCursor::End);
  const QRect shownEnd = editor.cursorRect(end);
  EXPECT_TRUE(editor.viewport()->rect().contains(shownEnd)) << shownEnd.y();
  const int lastShown =
      editor.cursorForPosition(editor.viewport()->rect().bottomLeft() - QPoint(0, 2)).position();
  EXPECT_GE(lastShown, shown.document().characterCount() - 80) << "the last lines in view";

  for (const TextRange range : {TextRange{12, 100000}, TextRange{9000, 30000}, TextRange{100000, 20}}) {
    shown.textView->setSelectedRange(range);
    EXPECT_EQ(shown.textView->selectedRange(), range);
    EXPECT_EQ(copied(*shown.textView), text.substr(range.location, range.length));
  }
  EXPECT_EQ(copied(*shown.textView, true), text);
}

// The longest stretch of the document that the layout measures in one piece to break a line:
// characters with neither a space nor a zero-width space between them.
qsizetype longestUnbroken(const QTextDocument& document) {
  qsizetype longest = 0;
  qsizetype run = 0;
  for (const QChar character : document.toPlainText()) {
    run = character.isSpace() || character == QChar(0x200b) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// Text to edit that holds a word thousands of letters long is laid out a line's worth at a time
// through every edit, and all the user does with the keys and the mouse reads back as their text:
// arrows cross one of their characters a press and the word whole with Ctrl, typing, deleting, a
// paste, undo and redo, copy and cut of a dragged stretch, and words joined into one too long to
// wrap as it is.
TEST(TextViewLongWordTest, AWordBeingEditedIsLaidOutInPiecesAndReadsBackAsTyped) {
  std::string text = "Runes " + std::string(3000, 'x') + " end";
  ShownText shown(foundation::AttributedString(text), 40);
  shown.textView->setEditable(true);
  input::tap(*shown.textView);
  ASSERT_TRUE(shown.textView->isEditing());
  const auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(shown.textView->text(), text);
    EXPECT_LE(longestUnbroken(shown.document()), 256);
  };
  check("as set");

  ASSERT_TRUE(input::press(QKeySequence::MoveToStartOfDocument));
  struct Move {
    QKeySequence::StandardKey key;
    int presses;
    TextRange selected; // where the cursor, or the selection, is after them
  };
  const std::vector<Move> moves{
      {QKeySequence::MoveToNextChar, 10, {10, 0}},      {QKeySequence::MoveToPreviousChar, 3, {7, 0}},
      {QKeySequence::MoveToNextWord, 1, {3007, 0}},     {QKeySequence::MoveToPreviousWord, 1, {6, 0}},
      {QKeySequence::MoveToNextChar, 1001, {1007, 0}},  {QKeySequence::SelectNextChar, 2, {1007, 2}},
      {QKeySequence::SelectPreviousChar, 1, {1007, 1}},
  };
  for (const Move& move : moves) {
    for (int press = 0; press < move.presses; ++press)
      ASSERT_TRUE(input::press(move.key));
    EXPECT_EQ(shown.textView->selectedRange(), move.selected);
  }
  ASSERT_TRUE(input::type("ab"));
  text.replace(1007, 1, "ab");
  EXPECT_EQ(shown.textView->cursorPosition(), 1009);
  check("typed over the selection");
  ASSERT_TRUE(input::deleteBackward());
  text.erase(1008, 1);
  check("Backspace");
  ASSERT_TRUE(input::press(QKeySequence::Delete));
  text.erase(1008, 1);
  EXPECT_EQ(shown.textView->cursorPosition(), 1008);
  check("Delete");
  std::string beforePaste = text;
  services::Pasteboard::general().setString(std::string(5000, 'y'));
  ASSERT_TRUE(input::press(QKeySequence::Paste));
  text.insert(1008, std::string(5000, 'y'));
  EXPECT_EQ(shown.textView->cursorPosition(), 6008);
  check("pasted");

  ASSERT_TRUE(input::press(QKeySequence::Undo));
  std::swap(text, beforePaste);
  check("paste undone");
  ASSERT_TRUE(input::press(QKeySequence::Redo));
  std::swap(text, beforePaste);
  check("paste redone");

  // From the first line into the third with the mouse, then copied and cut with the keys.
  const double line = QFontMetricsF(shown.textView->font().qFont()).lineSpacing();
  input::press(*shown.textView, {4, 8 + line / 2});
  input::moveTo(*shown.textView, {30, 8 + line * 2.5});
  input::release(*shown.textView, {30, 8 + line * 2.5});
  const TextRange selected = shown.textView->selectedRange();
  ASSERT_GT(selected.length, 40);
  const std::string dragged = text.substr(selected.location, selected.length);
  ASSERT_TRUE(input::press(QKeySequence::Copy));
  EXPECT_EQ(services::Pasteboard::general().string(), dragged);
  ASSERT_TRUE(input::press(QKeySequence::Cut));
  EXPECT_EQ(services::Pasteboard::general().string(), dragged);
  text.erase(selected.location, selected.length);
  check("cut");
  ASSERT_TRUE(input::press(QKeySequence::SelectAll));
  ASSERT_TRUE(input::press(QKeySequence::Copy));
  EXPECT_EQ(services::Pasteboard::general().string(), text);

  // Two words of 200 letters joined by deleting the space between them make one to be cut.
  ASSERT_TRUE(input::press(QKeySequence::MoveToEndOfDocument));
  ASSERT_TRUE(input::type(" " + std::string(200, 'a') + " " + std::string(200, 'b')));
  for (int press = 0; press < 200; ++press)
    ASSERT_TRUE(input::press(QKeySequence::MoveToPreviousChar));
  ASSERT_TRUE(input::deleteBackward());
  text += " " + std::string(200, 'a') + std::string(200, 'b');
  check("joined");
  ASSERT_TRUE(input::press(QKeySequence::Undo));
  text.insert(text.size() - 200, " ");
  check("join undone");
}

// The width the editor gives the characters [from, to) of a line of `document`.
double widthOf(const QTextDocument& document, int from, int to) {
  const QTextBlock block = document.findBlock(from);
  const QTextLine line = block.layout()->lineForTextPosition(from - block.position());
  EXPECT_EQ(line.lineNumber(), block.layout()->lineForTextPosition(to - block.position()).lineNumber());
  return line.cursorToX(to - block.position()) - line.cursorToX(from - block.position());
}

// A long word pasted into text being edited, wherever it goes in, reads back as pasted with the
// cursor after it, is laid out a line's worth at a time, is taken back and brought again in one
// step each, and leaves the words typed after it drawn as any words are, their letters kerned.
TEST(TextViewLongWordTest, APastedLongWordReadsBackAsPastedWhereverItGoesIn) {
  const auto repeated = [](const char* piece, int times) {
    return QString::fromUtf8(piece).repeated(times).toStdString();
  };
  struct Place {
    const char* where;
    std::string text;
    int presses; // Right presses from the start to where the paste goes in
  };
  const std::vector<Place> places{
      {"into empty text", "", 0},
      {"between two spaces", "Runes  end", 6},
      {"at the end of a word", "Runes end", 5},
      {"inside a word", "Runes end", 2},
      {"inside a word it makes too long to wrap", std::string(200, 'a') + " end", 100},
  };
  const std::vector<std::pair<const char*, std::string>> words{
      {"letters", std::string(2000, 'y')},
      {"letters under marks", repeated("e\u0301", 400)},
      {"pictographs", repeated("\U0001F409", 300)},
      {"a word that wraps as it is", std::string(100, 'y')},
  };
  for (const auto& [kind, word] : words)
    for (const Place& place : places) {
      SCOPED_TRACE(std::string(kind) + ", " + place.where);
      ShownText shown(foundation::AttributedString(place.text), 40);
      shown.textView->setEditable(true);
      input::tap(*shown.textView);
      ASSERT_TRUE(shown.textView->isEditing());
      ASSERT_TRUE(input::press(QKeySequence::MoveToStartOfDocument));
      for (int press = 0; press < place.presses; ++press)
        ASSERT_TRUE(input::press(QKeySequence::MoveToNextChar));
      services::Pasteboard::general().setString(word);
      ASSERT_TRUE(input::press(QKeySequence::Paste));
      std::string text = place.text;
      text.insert(static_cast<std::size_t>(place.presses), word);
      EXPECT_EQ(shown.textView->text(), text);
      EXPECT_EQ(shown.textView->attributedText(), foundation::AttributedString(text));
      EXPECT_EQ(shown.textView->cursorPosition(), place.presses + QString::fromStdString(word).size());
      EXPECT_LE(longestUnbroken(shown.document()), 256);
      const QString cut = shown.document().toPlainText();
      EXPECT_EQ(cut.count(QString::fromUtf8("\u200b\u0301")), 0) << "a mark kept with its letter";
      ASSERT_TRUE(input::press(QKeySequence::SelectAll));
      ASSERT_TRUE(input::press(QKeySequence::Copy));
      EXPECT_EQ(services::Pasteboard::general().string(), text);

      ASSERT_TRUE(input::press(QKeySequence::Undo));
      EXPECT_EQ(shown.textView->text(), place.text);
      ASSERT_TRUE(input::press(QKeySequence::Redo));
      EXPECT_EQ(shown.textView->text(), text);
      EXPECT_LE(longestUnbroken(shown.document()), 256);

      ASSERT_TRUE(input::press(QKeySequence::MoveToEndOfDocument));
      ASSERT_TRUE(input::type(" AVAVAV"));
      EXPECT_EQ(shown.textView->text(), text + " AVAVAV");
      const int end = shown.document().characterCount() - 1;
      EXPECT_NEAR(widthOf(shown.document(), end - 6, end),
                  QFontMetricsF(shown.textView->font().qFont()).horizontalAdvance("AVAVAV"), 0.5);
    }
}

// Made editable, the text is edited as it was set: the cursor's place and the typed text go where
// the user put them, and read-only again, it reads back with the edit.
TEST(TextViewLongWordTest, MadeEditableALongWordIsTypedIntoWhereTheCursorIs) {
  const std::string word(3000, 'x');
  ShownText shown(foundation::AttributedString("Runes " + word), 40);
  shown.textView->setEditable(true);
  input::tap(*shown.textView);
  ASSERT_TRUE(shown.textView->isEditing());
  shown.textView->setCursorPosition(1006);
  ASSERT_TRUE(input::type("!"));
  EXPECT_EQ(shown.textView->cursorPosition(), 1007);
  const std::vector<double> widths = shown.lineWidths();
  const double width = shown.document().textWidth();
  EXPECT_EQ(std::count_if(widths.begin(), widths.end(), [&](double line) { return line > width; }), 0)
      << "the word wraps within the width while edited";
  const std::string typed = "Runes " + word.substr(0, 1000) + "!" + word.substr(1000);
  EXPECT_EQ(shown.textView->text(), typed);
  shown.root.endEditing();
  shown.textView->setEditable(false);
  EXPECT_EQ(shown.textView->text(), typed);
  shown.textView->setSelectedRange({1005, 3});
  EXPECT_EQ((shown.textView->selectedRange()), (TextRange{1005, 3}));
  EXPECT_EQ(copied(*shown.textView), "x!x");
}

// A note with `word` on a line of its own after "Runes", in a shown window; `time` goes on from
// one note to the next, so that a tap is never taken for the second click of one in a note before.
struct EditedNote {
  EditedNote(const std::string& word, input::VirtualTime& time) : time(time) {
    time.advance(1);
    root.addSubview(textView);
    textView->setText("Runes\n" + word + " end");
    root.show();
    root.activateWindow();
    QApplication::processEvents();
    root.layoutIfNeeded();
  }
  ~EditedNote() {
    root.endEditing();
    root.hide();
  }

  input::VirtualTime& time;
  View root{{0, 0, 700, 400}};
  TextView* textView = new TextView({20, 20, 600, 200}); // owned by root
};

// One step of a user's script: taps or keys.
struct Gesture {
  std::string name;
  std::function<void(EditedNote&)> act;
};

constexpr int kWordStart = 6; // after "Runes\n"

// Just past where the word's letters `letter - 1` and `letter` meet on its first line, which they
// share in every note.
graphics::Point letterPoint(const EditedNote& note, const std::string& word, int letter) {
  const QFontMetricsF metrics(note.textView->font().qFont());
  const graphics::EdgeInsets inset = note.textView->textContainerInset();
  return {inset.left + metrics.horizontalAdvance(QString::fromStdString(word.substr(0, letter))) + 1,
          inset.top + metrics.lineSpacing() * 1.5};
}

Gesture tapAt(const std::string& word, int letter) {
  return {"tap at " + std::to_string(letter), [word, letter](EditedNote& note) {
            const graphics::Point point = letterPoint(note, word, letter);
            input::press(*note.textView, point);
            input::release(*note.textView, point);
            EXPECT_EQ(note.textView->cursorPosition(), kWordStart + letter)
                << "the tap lands where it was aimed";
          }};
}

Gesture dragAcross(const std::string& word, int from, int to) {
  return {"drag from " + std::to_string(from) + " to " + std::to_string(to),
          [word, from, to](EditedNote& note) {
            input::drag(*note.textView, letterPoint(note, word, from), letterPoint(note, word, to), 10,
                        note.time.animationClock(), 0.02);
            EXPECT_EQ(note.textView->selectedRange(),
                      (TextRange{kWordStart + std::min(from, to), std::abs(to - from)}))
                << "the drag selects what it crossed";
          }};
}

Gesture keys(const char* name, QKeySequence::StandardKey key, int times = 1) {
  return {std::string(name) + " x" + std::to_string(times), [key, times](EditedNote& note) {
            for (int press = 0; press < times; ++press) {
              if (press > 0) note.time.advance(0.05);
              ASSERT_TRUE(input::press(key));
            }
          }};
}

Gesture backspace() {
  return {"Backspace", [](EditedNote&) { ASSERT_TRUE(input::deleteBackward()); }};
}

Gesture typing(const std::string& text) {
  return {"typing \"" + text + "\"",
          [text](EditedNote& note) { ASSERT_TRUE(input::type(text, note.time, 0.15)); }};
}

// What the note shows after some steps, and what each of the next keys would make of it.
struct Answer {
  std::string text;
  TextRange selected;
  std::string typed;      // after a letter typed next
  std::string deleted;    // after Delete next
  std::string backspaced; // after Backspace next
};

// The answer of a note whose word is the short one with `tail` after it, which the scripts never
// reach, read as the answer of the note with the short word.
Answer withoutTail(Answer answer, const std::string& tail) {
  const std::size_t at = answer.text.find(tail);
  if (at == std::string::npos) return answer;
  answer.text.erase(at, tail.size());
  const auto shift = [&](std::int64_t place) {
    return place > static_cast<std::int64_t>(at) ? place - static_cast<std::int64_t>(tail.size()) : place;
  };
  const std::int64_t end = shift(answer.selected.location + answer.selected.length);
  answer.selected.location = shift(answer.selected.location);
  answer.selected.length = end - answer.selected.location;
  for (std::string* probed : {&answer.typed, &answer.deleted, &answer.backspaced})
    if (const std::size_t in = probed->find(tail); in != std::string::npos) probed->erase(in, tail.size());
  return answer;
}

// The answer after the first `steps` gestures of `script` on a note holding `word`, each at a
// user's pace; each next key is tried on a note of its own brought there the same way.
Answer answerAfter(const std::string& word, const std::vector<Gesture>& script, std::size_t steps,
                   input::VirtualTime& time) {
  Answer answer;
  const std::vector<std::pair<std::string*, Gesture>> probes{
      {&answer.typed, typing("!")},
      {&answer.deleted, keys("Delete", QKeySequence::Delete)},
      {&answer.backspaced, backspace()},
  };
  for (const auto& [probed, probe] : probes) {
    EditedNote note(word, time);
    for (std::size_t step = 0; step < steps; ++step) {
      time.advance(0.4);
      script[step].act(note);
    }
    answer.text = note.textView->text();
    answer.selected = note.textView->selectedRange();
    time.advance(0.4);
    probe.act(note);
    *probed = note.textView->text();
  }
  return answer;
}

// Words the view cuts to lay them out answer every step of a user's taps and keys as a word it
// does not cut: the text, the cursor or the selection, and where a letter, Delete and Backspace
// typed next act, wherever the mouse or the keys put the cursor. Undo and redo bring the cursor
// back to the edit, and an edit that cuts the word anew leaves it where the edit did.
TEST(TextViewLongWordTest, WordsTooLongToWrapAnswerTapsAndKeysAsAShortOne) {
  std::string shortWord;
  for (int letter = 0; letter < 200; ++letter)
    shortWord += static_cast<char>('a' + letter % 26);
  ASSERT_LE(static_cast<qsizetype>(shortWord.size()), kLongestWrappedWord);
  // A space typed into the first makes two words too short to cut; the second keeps one to cut.
  std::vector<std::string> tails;
  for (const int length : {100, 400}) {
    std::string& tail = tails.emplace_back();
    for (int digit = 0; digit < length; ++digit)
      tail += static_cast<char>('0' + digit % 10);
  }

  const Gesture tap = tapAt(shortWord, 30);
  const Gesture undo = keys("Undo", QKeySequence::Undo);
  const Gesture redo = keys("Redo", QKeySequence::Redo);
  const Gesture del = keys("Delete", QKeySequence::Delete);
  // The selection is taken away and a letter further back deleted.
  const std::vector<Gesture> deleteFurtherBack{backspace(),
                                               keys("Left", QKeySequence::MoveToPreviousChar, 29), del};
  const auto then = [](std::vector<Gesture> first, const std::vector<Gesture>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
  };
  struct Script {
    const char* name;
    std::vector<Gesture> gestures;
  };
  const std::vector<Script> scripts{
      {"undo of a Delete", {tap, del, undo}},
      {"undo of a Backspace", {tap, backspace(), undo}},
      {"undo of a typed space", {tap, typing(" "), undo}},
      {"redo of a typed space",
       {tap, keys("Right", QKeySequence::MoveToNextChar, 120), typing(" "), undo, redo}},
      {"a selection by the keys from a tap",
       then({tap, keys("Shift+Right", QKeySequence::SelectNextChar, 31)}, deleteFurtherBack)},
      {"a selection by the keys from a line below",
       then({tap, keys("Down", QKeySequence::MoveToNextLine),
             keys("Shift+Right", QKeySequence::SelectNextChar, 31)},
            deleteFurtherBack)},
      {"a selection dragged with the mouse, then grown by the keys",
       then({dragAcross(shortWord, 30, 50), keys("Shift+Right", QKeySequence::SelectNextChar, 11)},
            deleteFurtherBack)},
      {"redo of a Delete", {tap, del, undo, redo}},
      {"redo of a Backspace", {tap, backspace(), undo, redo}},
      {"redo of letters typed over a selection",
       {tap, keys("Shift+Right", QKeySequence::SelectNextChar, 3), typing("qr"), undo, redo}},
      {"a space that parts the word near its start", {tapAt(shortWord, 60), typing(" "), undo, redo}},
  };
  input::VirtualTime time;
  for (const Script& script : scripts)
    for (std::size_t steps = 1; steps <= script.gestures.size(); ++steps) {
      SCOPED_TRACE(std::string(script.name) + ", after " + script.gestures[steps - 1].name + " (step " +
                   std::to_string(steps) + ")");
      const Answer uncut = answerAfter(shortWord, script.gestures, steps, time);
      for (const std::string& tail : tails) {
        SCOPED_TRACE("a word of " + std::to_string(shortWord.size() + tail.size()) + " letters");
        const Answer cut = withoutTail(answerAfter(shortWord + tail, script.gestures, steps, time), tail);
        EXPECT_EQ(cut.text, uncut.text);
        EXPECT_EQ(cut.selected, uncut.selected);
        EXPECT_EQ(cut.typed, uncut.typed);
        EXPECT_EQ(cut.deleted, uncut.deleted);
        EXPECT_EQ(cut.backspaced, uncut.backspaced);
      }
    }
}

} // namespace
} // namespace platform::ui
