/*
 * Checks the table alert on a simulated window: what its column holds, how the card is sized and
 * coloured, how it opens and closes, and when its tables are drawn again. Animations run on
 * virtual time, so a test advances the clock instead of waiting. Tests that show an alert hold it
 * through a QPointer, which turns null once the alert is destroyed; tests that just inspect the
 * built view keep the alert on the stack. The same pointer on a table's first row reveals a
 * redraw, because redrawing replaces the row views.
 */
#include "framework/ui/viewers/vl_table_alert.h"

#include <QPointer>

#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include "framework/ui/viewers/viewer_test_window.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::Device;
using platform::ui::View;

using MaybeTexts = std::vector<std::optional<std::string>>;
using Tables = std::vector<std::optional<std::vector<VLRow>>>;

// One value makes a full-width cell; otherwise the cells are VL6, so two of them fill a row.
// cells({""}) therefore yields the single empty VL12 cell that the table's colouring treats as a
// separator.
VLRow cells(const std::vector<std::string>& values) {
  std::vector<std::shared_ptr<VLEntry>> entries;
  const VLTableSize size = values.size() == 1 ? VLTableSize::VL12 : VLTableSize::VL6;
  for (const std::string& value : values)
    entries.push_back(std::make_shared<VLEntry>(value, size));
  return VLRow(std::move(entries), false);
}

// Row 2 is the separator. With shouldInvertColors the table draws rows 0 and 1 in the first and
// second colour, row 2 in its own background, and row 3 in the first colour again. The separator
// test relies on that index.
const std::vector<VLRow> kTable{cells({"Level", "Bonus"}), cells({"1", "+2"}), cells({""}),
                                cells({"5", "+3"})};

// One letter per arranged item, in column order: T for a table, L for a label. An item of another
// kind adds no letter.
std::string itemKinds(const VLTableAlertView& view) {
  std::string kinds;
  for (View* item : view.stack->arrangedSubviews()) {
    if (dynamic_cast<VLTableView*>(item) != nullptr)
      kinds += "T";
    else if (dynamic_cast<platform::ui::Label*>(item) != nullptr)
      kinds += "L";
  }
  return kinds;
}

// The reference points into the alert's own view tree, so it is valid only while the alert lives.
// Throwing on a column without tables makes the calling test fail at once instead of carrying on
// with a null.
VLTableView& firstTable(VLTableAlert& alert) {
  for (View* item : alert.view->stack->arrangedSubviews())
    if (auto* table = dynamic_cast<VLTableView*>(item)) return *table;
  throw std::logic_error("no table in the column");
}

struct TableAlertFixture : ::testing::Test {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  testing::ViewerTestWindow program{platform::ui::Device::tablet()};
  // Bound to a member of program, so it has to be declared after it: members are initialised in
  // declaration order.
  std::shared_ptr<platform::ui::ViewController>& root = program.root;

  // The views ask for their Montserrat faces by name while they are being built, so the fonts are
  // registered before a test creates an alert.
  void SetUp() override { platform::ui::FontLibrary::registerBundledFonts(); }
  void useDevice(const Device& kind) { program.use(kind); }
  // Shown and settled; the host frees it when it closes.
  QPointer<VLTableAlert> shownAlert(const MaybeTexts& texts, const Tables& tables) {
    QPointer<VLTableAlert> alert = new VLTableAlert("Fighter", texts, tables);
    alert->show();
    // Half a second covers the opening fade: the fade test finds the view fully opaque at its
    // final centre after the same advance.
    time.advance(0.5);
    return alert;
  }
};

TEST_F(TableAlertFixture, ItemsAreTextsOrTablesInOrder) {
  struct Case {
    const char* name;
    MaybeTexts texts;
    Tables tables;
    std::string kinds;
    double spacing;
    std::vector<std::string> log;
  };
  // Spacing follows the length of the lists, not the number of items shown. The third case ends
  // with an empty column and still has spacing 8, because the spacing is set before the loop
  // breaks at index 0. The fourth returns before that step, as 2 and 3 differ, and keeps 0. In the
  // first case the log line comes from the table's first added row.
  const std::vector<Case> cases{
      {"text then table",
       {"Intro", std::nullopt},
       {std::nullopt, kTable},
       "LT",
       8,
       {"no rows, create array"}},
      {"a text wins over a table", {"Intro"}, {kTable}, "L", 0, {}},
      {"nothing at the first index",
       {std::nullopt, "Later"},
       {std::nullopt, std::nullopt},
       "",
       8,
       {"no content! return"}},
      {"lists of different lengths", {"A", "B"}, {std::nullopt, std::nullopt, kTable}, "", 0, {}},
  };
  for (const Case& c : cases) {
    // Capturing starts before the alert exists because the expected lines are logged while its
    // items are being built. The lists are compared whole, so an extra line fails the case too.
    platform::foundation::LogCapture log;
    VLTableAlert alert("Fighter", c.texts, c.tables);
    EXPECT_EQ(alert.view->title->text(), "Fighter") << c.name;
    EXPECT_EQ(itemKinds(*alert.view), c.kinds) << c.name;
    EXPECT_EQ(alert.view->stack->spacing(), c.spacing) << c.name;
    EXPECT_EQ(log.lines(), c.log) << c.name;
  }
}

TEST_F(TableAlertFixture, TheCardFollowsTheDeviceAndTheAppearance) {
  struct Case {
    const char* name;
    Device device;
    platform::ui::InterfaceStyle style;
    Rect card;
    double button, titleSize;
    Color surface, text;
  };
  const Color slate = Color::fromRgb255(53, 65, 71);
  // The phone card leaves 16 points on either side, so 358 + 32 = 390 across, and 56 above plus 32
  // below, so 756 + 88 = 844 down. On the tablet the width stops at 640 and is centred, and the
  // height loses 96 at both ends, which is the 192.
  const std::vector<Case> cases{
      {"phone, light", Device::phone(), platform::ui::InterfaceStyle::light, Rect(16, 56, 358, 756), 40, 20,
       Color::white(), Color::black()},
      {"tablet, dark", Device::tablet(), platform::ui::InterfaceStyle::dark,
       Rect((Device::tablet().screenBounds().width() - 640) / 2, 96, 640,
            Device::tablet().screenBounds().height() - 192),
       50, 26, slate, Color::white()},
  };
  for (const Case& c : cases) {
    useDevice(c.device);
    // The style has to be in force before the alert is built: the card and title colours are
    // chosen during construction. The device is switched first for the same reason, since the
    // metrics are read while the card is put together.
    platform::ui::ScopedInterfaceStyle style(c.style);
    VLTableAlert alert("Fighter", {"Intro"}, {std::nullopt});
    alert.view->setFrame(alert.bounds());
    alert.view->layoutIfNeeded();
    EXPECT_EQ(alert.view->backer->frame(), c.card) << c.name;
    EXPECT_EQ(alert.view->backer->backgroundColor(), c.surface) << c.name;
    EXPECT_EQ(alert.view->button->frame().size, Size(c.button, c.button)) << c.name;
    // The button gets a layout pass of its own before its radius is read; half its side makes it a
    // circle, 20 on the phone and 25 on the tablet.
    alert.view->button->layoutIfNeeded();
    EXPECT_EQ(alert.view->button->layer().cornerRadius(), c.button / 2) << c.name << ": a round button";
    EXPECT_EQ(alert.view->backer->layer().cornerRadius(), 12) << c.name << ": a softly rounded card";
    EXPECT_EQ(alert.view->button->backgroundColor(), Color::fromRgb255(241, 90, 37)) << c.name;
    EXPECT_EQ(alert.view->button->tintColor(), Color::white()) << c.name;
    EXPECT_EQ(alert.view->title->font().pointSize(), c.titleSize) << c.name;
    EXPECT_EQ(alert.view->title->textColor(), c.text) << c.name;
  }
}

TEST_F(TableAlertFixture, ShowsOverTheRootScreenAndFadesIn) {
  QPointer<VLTableAlert> alert = new VLTableAlert("Fighter", {"Intro"}, {std::nullopt});
  EXPECT_EQ(alert->frame(), root->view()->bounds());
  EXPECT_EQ(alert->view->frame().minY(), alert->frame().height()) << "waits below the bottom edge";
  EXPECT_EQ(alert->backgroundView->alpha(), 0.6);
  alert->show();
  EXPECT_EQ(alert->superview(), root->view());
  // The presented values are those on screen at this instant, before the clock moves: fully
  // transparent and 5 points below the resting centre. The model values are checked after the
  // advance.
  EXPECT_EQ(alert->view->presentedAlpha(), 0);
  EXPECT_EQ(alert->view->presentedCenter().y, alert->center().y + 5);
  time.advance(0.5);
  EXPECT_EQ(alert->backgroundView->alpha(), 0.66);
  EXPECT_EQ(alert->view->alpha(), 1);
  EXPECT_EQ(alert->view->center(), alert->center());
  alert->dismiss();
  time.advance(0.5);
  // The alert is expected to be gone only after the closing animation has run and the work still
  // queued behind it has drained.
  time.runUntilIdle();
  EXPECT_TRUE(alert.isNull()) << "a closed alert leaves its host and is freed";
}

TEST_F(TableAlertFixture, ShowUsingAControllerPutsTheAlertInFront) {
  auto other = std::make_shared<platform::ui::ViewController>();
  root->view()->addSubview(other->view());
  // Two empty lists have equal lengths, so the alert is built normally with a title and an empty
  // column.
  QPointer<VLTableAlert> withoutController = new VLTableAlert("A", {}, {});
  withoutController->showUsing(nullptr);
  EXPECT_EQ(withoutController->superview(), root->view()) << "no controller: as show()";
  QPointer<VLTableAlert> inFront = new VLTableAlert("B", {}, {});
  inFront->showUsing(other.get());
  EXPECT_EQ(inFront->superview(), other->view());
  EXPECT_EQ(other->view()->subviews().back(), inFront.data());
  other->view()->removeFromSuperview();
}

TEST_F(TableAlertFixture, TheCloseButtonAndTapsClose) {
  using Close = std::function<void(VLTableAlert&)>;
  // The title has no action of its own, so a tap on it reaches the recognizer on the content view.
  // Button and recognizer both end in the delegate's dismissView, the call that the third case
  // makes directly.
  const std::vector<std::pair<const char*, Close>> cases{
      {"close button", [](VLTableAlert& alert) { platform::ui::input::tap(*alert.view->button); }},
      {"tap on the card", [](VLTableAlert& alert) { platform::ui::input::tap(*alert.view->title); }},
      {"dismissView", [](VLTableAlert& alert) { alert.dismissView(); }},
  };
  for (const auto& [name, close] : cases) {
    QPointer<VLTableAlert> alert = shownAlert({"Intro"}, {std::nullopt});
    close(*alert);
    time.advance(0.5);
    time.runUntilIdle();
    EXPECT_TRUE(alert.isNull()) << name;
  }
}

TEST_F(TableAlertFixture, SetColorRecoloursTheCloseButton) {
  VLTableAlert alert("Fighter", {}, {});
  alert.setColor(Color::fromRgb255(30, 90, 200));
  EXPECT_EQ(alert.view->button->backgroundColor(), Color::fromRgb255(30, 90, 200));
}

TEST_F(TableAlertFixture, TablesAreRedrawnOnlyWhenTheirWidthChanges) {
  QPointer<VLTableAlert> alert = shownAlert({"Intro", std::nullopt}, {std::nullopt, kTable});
  VLTableView& table = firstTable(*alert);
  alert->view->layoutIfNeeded();
  ASSERT_GT(table.frame().width(), 0);
  // Watches for a redraw: the table deletes its row views before building new ones, so this turns
  // null if the table is drawn again.
  QPointer<View> firstRow = table.subviews().front();
  // Both the body and the table are marked dirty in each pass, so the table's didLayout callback
  // is exercised while neither width nor rows change. It must leave the drawing alone.
  for (int pass = 0; pass < 5; ++pass) {
    alert->view->setNeedsLayout();
    alert->view->layoutIfNeeded();
    table.setNeedsLayout();
    table.layoutIfNeeded();
  }
  EXPECT_TRUE(time.runUntilIdle()) << "layout passes come to rest";
  EXPECT_FALSE(firstRow.isNull()) << "no redraw without a change";
  EXPECT_EQ(firstRow->frame().width(), table.frame().width()) << "drawn at the table's final width";

  const double before = table.frame().width();
  // At 700 points the tablet card is 700 - 64 = 636 wide, just under its 640 limit. Less the 16
  // point inset on both sides, the column gets 604 instead of 608, and that small difference is
  // enough to require a redraw.
  alert->setFrame(Rect{{0, 0}, {700, 900}});
  alert->view->setFrame(alert->bounds());
  alert->view->layoutIfNeeded();
  EXPECT_TRUE(time.runUntilIdle());
  ASSERT_NE(table.frame().width(), before);
  EXPECT_TRUE(firstRow.isNull()) << "a new width redraws";
  EXPECT_EQ(table.subviews().front()->frame().width(), table.frame().width());
  EXPECT_GE(alert->view->scrollview->contentSize().height, alert->view->stack->frame().maxY() + 16);
  // The table is the last item, so its bottom edge must coincide with the column's height.
  EXPECT_EQ(alert->view->stack->frame().height(), table.frame().maxY()) << "the column fits its items";
}

TEST_F(TableAlertFixture, EachTableIsDrawnOnceAtTheColumnsWidthAsTheAlertOpens) {
  for (const Device& device : {Device::phone(), Device::tablet()}) {
    SCOPED_TRACE(device.model());
    useDevice(device);
    QPointer<VLTableAlert> alert =
        new VLTableAlert("Fighter", {"Intro", std::nullopt}, {std::nullopt, kTable});
    VLTableView& table = firstTable(*alert);
    // Taken before show(): the table is already drawn during construction, and this row has to
    // survive the opening and its first layout.
    QPointer<View> firstRow = table.subviews().front();
    alert->show();
    time.advance(0.5);
    ASSERT_GT(table.frame().width(), 0);
    EXPECT_FALSE(firstRow.isNull()) << "not drawn again when first laid out";
    // The expectation above does not stop the test, so the pointer is checked again before it is
    // dereferenced.
    if (firstRow) EXPECT_EQ(firstRow->frame().width(), table.frame().width());
    alert->dismiss();
    // The alert is closed and all pending work finished before the next round changes the device.
    EXPECT_TRUE(time.runUntilIdle());
  }
}

TEST_F(TableAlertFixture, AColumnOfTextsAndTablesBreaksNoConstraint) {
  for (const Device& device : {Device::phone(), Device::tablet()}) {
    SCOPED_TRACE(device.model());
    useDevice(device);
    platform::foundation::LogCapture log;
    QPointer<VLTableAlert> alert = shownAlert({"Intro", std::nullopt, "Between", std::nullopt},
                                              {std::nullopt, kTable, std::nullopt, kTable});
    alert->view->layoutIfNeeded();
    EXPECT_TRUE(time.runUntilIdle());
    // Only the conflict message is searched for, because the capture also holds ordinary lines
    // such as "no rows, create array". A drawn table carries a fixed height constraint, so a
    // column framed shorter or taller than its items could provoke that message.
    for (const std::string& line : log.lines())
      EXPECT_EQ(line.find("Unable to simultaneously satisfy constraints"), std::string::npos) << line;
    EXPECT_EQ(alert->view->stack->frame().height(),
              alert->view->stack->arrangedSubviews().back()->frame().maxY())
        << "the column fits its items";
    alert->dismiss();
    EXPECT_TRUE(time.runUntilIdle());
  }
}

TEST_F(TableAlertFixture, LayoutTablesRedrawsEveryTable) {
  VLTableAlert alert("Fighter", {std::nullopt, "Between", std::nullopt}, {kTable, std::nullopt, kTable});
  std::vector<QPointer<View>> firstRows;
  for (View* item : alert.view->stack->arrangedSubviews())
    if (auto* table = dynamic_cast<VLTableView*>(item)) firstRows.emplace_back(table->subviews().front());
  ASSERT_EQ(firstRows.size(), 2u);
  // Nothing has changed since the tables were drawn, so this checks that the call redraws
  // unconditionally, unlike a layout pass. Both old first rows must be gone.
  alert.layoutTables();
  for (const QPointer<View>& row : firstRows)
    EXPECT_TRUE(row.isNull());
}

TEST_F(TableAlertFixture, SeparatorRowsTakeTheCardColour) {
  VLTableAlert alert("Fighter", {std::nullopt}, {kTable});
  VLTableView& table = firstTable(alert);
  EXPECT_TRUE(table.shouldInvertColors);
  // A table's subviews are its row stacks in row order, so index 2 is the empty row of kTable. The
  // colour is read from the cell's label, since drawing a row colours its labels and not the
  // stack.
  auto* separator = table.subviews()[2];
  auto* label = dynamic_cast<View*>(dynamic_cast<platform::ui::StackView*>(separator)->arrangedSubviews()[0]);
  EXPECT_EQ(label->backgroundColor(), alert.view->backer->backgroundColor());
}

TEST_F(TableAlertFixture, ASizeChangeCoversTheNewWindow) {
  QPointer<VLTableAlert> alert = shownAlert({"Intro"}, {std::nullopt});
  program.window()->setFrame(Rect{{0, 0}, {820, 1180}});
  // The alert learns of the new size through this notification, which the test posts itself once
  // the window has its new frame.
  platform::foundation::NotificationCenter::defaultCenter().post("ViewTransitionedNotification");
  time.advance(0.1);
  EXPECT_EQ(alert->frame().size, Size(820, 1180));
  EXPECT_EQ(alert->backgroundView->frame().size, Size(820, 1180));
  EXPECT_EQ(alert->view->frame().size, Size(820, 1180));
}

TEST_F(TableAlertFixture, TheDemonstrationAlertHasTwoTablesAndThreeTexts) {
  VLTableAlert alert;
  EXPECT_EQ(alert.view->title->text(), "Test");
  EXPECT_EQ(itemKinds(*alert.view), "LTLTL");
  // The rows are read from the table's stored model, not from its labels, so this covers content
  // and the header flag but not the drawing.
  VLTableView& table = firstTable(alert);
  ASSERT_TRUE(table.rows.has_value());
  ASSERT_EQ(table.rows->size(), 4u);
  EXPECT_TRUE((*table.rows)[0].isHeader);
  EXPECT_EQ((*table.rows)[0].readable(), "Header 1");
  EXPECT_EQ((*table.rows)[3].readable(), "Line 3");
}

} // namespace
} // namespace quorin
