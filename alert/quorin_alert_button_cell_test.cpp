/*
 * Checks the button row through its public interface: cells come from the nib, get a fixed 320 by
 * 50 frame, are set up and then inspected. Most tests run a table of cases and build a fresh cell
 * for each, so that no look leaks from one case to the next; the reuse tests deliberately set the
 * same cell up twice. Colours, the count and the hidden flag can be read straight after `setUp`,
 * whereas frames and shadows need a layout first.
 */
#include "alert/quorin_alert_button_cell.h"

#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "platform/ui/appearance.h"
#include "platform/ui/view.h"

namespace quorin_alert {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;
using State = QuorinAlertButtonCellState;

// Dark enough that `contrastColor` picks white, which lets the look table expect white titles on
// filled rows in the light theme.
const Color kRowColour = Color::fromRgb255(0, 0, 139); // dark blue: white titles
// Repeats the value from the cell's source, where the constant is local to that file; a change
// there has to be made here too.
const Color kLightGrey = Color(2.0 / 3, 2.0 / 3, 2.0 / 3);

std::unique_ptr<QuorinAlertButtonCell> makeCell() {
  auto cell = QuorinAlertButtonCell::nib().instantiateAs<QuorinAlertButtonCell>();
  EXPECT_NE(cell, nullptr);
  // The frame fixes the widths that the centring and shadow tests depend on.
  cell->setFrame(Rect(0, 0, 320, 50));
  return cell;
}

TEST(ButtonCellTest, TheNibConnectsBothOutletsAndTheRowNeverHighlights) {
  const auto cell = makeCell();
  ASSERT_NE(cell->button, nullptr);
  ASSERT_NE(cell->multiplier, nullptr);
  EXPECT_EQ(cell->selectionStyle(), platform::ui::TableViewCell::SelectionStyle::none);
}

// Covers all four states in both themes. The deselected state has a third case because its ink
// also depends on the app's appearance: a light theme in a dark app gives white ink, just like a
// dark theme in a light app.
TEST(ButtonCellTest, EachStateAndThemeHasItsLook) {
  struct Case {
    std::string name;
    State state;
    bool darkTheme;
    InterfaceStyle appearance;
    Color background;
    Color title;
    Color border;
    double borderWidth;
    Color multiplierText;
  };
  const Color white = Color::white();
  const Color black = Color::black();
  const Color clear = Color::clear();
  const auto light = InterfaceStyle::light;
  const auto dark = InterfaceStyle::dark;
  const std::vector<Case> cases{
      {"selected", State::selected, false, light, kRowColour, white, clear, 0, white},
      {"selected, dark theme", State::selected, true, light, white, black, clear, 0, black},
      {"constant", State::constant, false, light, kRowColour, white, clear, 0, white},
      {"constant, dark theme", State::constant, true, light, white, black, clear, 0, black},
      {"deselected", State::deselected, false, light, clear, black, black, 2, black},
      {"deselected, dark app", State::deselected, false, dark, clear, white, white, 2, white},
      {"deselected, dark theme", State::deselected, true, light, clear, white, white, 2, white},
      {"disabled", State::disabled, false, light, clear, kLightGrey, kLightGrey, 2, kLightGrey},
      {"disabled, dark theme", State::disabled, true, dark, clear, kLightGrey, kLightGrey, 2, kLightGrey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Must be in place before `setUp`, which reads the appearance while it picks the colours; a
    // later change would not recolour the row.
    ScopedInterfaceStyle appearance(c.appearance);
    const auto cell = makeCell();
    // With a count of 0 the label stays hidden, yet its text colour is still checked below, since
    // `setUp` sets that colour whether or not the count shows.
    cell->setUp(c.state, c.darkTheme, 0, false, kRowColour);
    EXPECT_EQ(cell->button->backgroundColor(), c.background);
    EXPECT_EQ(cell->button->titleColor(), c.title);
    EXPECT_EQ(cell->button->layer().borderColor(), c.border);
    EXPECT_DOUBLE_EQ(cell->button->layer().borderWidth(), c.borderWidth);
    EXPECT_EQ(cell->multiplier->textColor(), c.multiplierText);
    EXPECT_FALSE(cell->button->isEnabled());
  }
}

TEST(ButtonCellTest, AConstantRowInTheDarkThemeReadsOnItsBackground) {
  const auto cell = makeCell();
  // A count of 3 makes the label visible, so both the title and the count have to read on the row.
  // The look here is a white background with black for both texts.
  cell->setUp(State::constant, true, 3, false, kRowColour);
  const Color background = *cell->button->backgroundColor();
  EXPECT_GE(Color::contrastRatio(background, cell->button->titleColor().value()), 4.5);
  EXPECT_GE(Color::contrastRatio(background, cell->multiplier->textColor()), 4.5);
}

// Checks `contrastColor` directly and then through `setUp`, so a row that stopped using the
// function would fail too. It uses the light theme because the dark theme ignores the row colour.
TEST(ButtonCellTest, TitlesOnAFilledRowTakeWhicheverOfBlackAndWhiteReads) {
  const std::vector<std::pair<Color, Color>> cases{
      {Color::fromRgb255(255, 255, 153), Color::black()}, // pale yellow
      {Color::fromRgb255(0, 0, 139), Color::white()},     // dark blue
      {Color::fromRgb255(241, 90, 37), Color::white()},   // the alert orange
      {Color::white(), Color::black()},
      {Color::black(), Color::white()},
  };
  for (const auto& [row, title] : cases) {
    SCOPED_TRACE(std::to_string(row.red255()) + "," + std::to_string(row.green255()) + "," +
                 std::to_string(row.blue255()));
    EXPECT_EQ(contrastColor(row), title);
    const auto cell = makeCell();
    cell->setUp(State::selected, false, 0, false, row);
    EXPECT_EQ(cell->button->titleColor(), title);
  }
}

TEST(ButtonCellTest, TheCountShowsFromTwoOnChosenRowsOnly) {
  struct Case {
    State state;
    std::int64_t count;
    bool hidesMultiplier;
    std::optional<std::string> shown;
  };
  // The cases sit on both sides of the limit, 1 and 2, and then switch off one condition at a
  // time: the caller hides the count, or the state is not a chosen one. The count of 12 shows that
  // the number is not limited to one digit.
  const std::vector<Case> cases{
      {State::selected, 3, false, "3X"}, {State::selected, 2, false, "2X"},
      {State::selected, 1, false, {}},   {State::selected, 0, false, {}},
      {State::selected, 3, true, {}},    {State::constant, 12, false, "12X"},
      {State::deselected, 3, false, {}}, {State::disabled, 3, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(rawValue(c.state)) + " " + std::to_string(c.count));
    const auto cell = makeCell();
    cell->setUp(c.state, false, c.count, c.hidesMultiplier, kRowColour);
    EXPECT_EQ(cell->multiplier->isHidden(), !c.shown.has_value());
    // The text is compared only when a count is expected, because `setUp` leaves the label's text
    // alone when it hides it.
    if (c.shown) {
      EXPECT_EQ(cell->multiplier->text(), *c.shown);
    }
  }
}

// The count column is kept only while a count shows; otherwise the capsule stands in the middle.
TEST(ButtonCellTest, TheCapsuleIsCentredUnlessACountShows) {
  struct Case {
    std::int64_t count;
    bool hidesMultiplier;
    bool centred;
  };
  // With a content view as wide as the 320 row, the capsule spans 16 to 304 without a count and
  // its middle is 160, the same as the row's. With a count it ends at 260 and its middle moves to
  // 138. Both ways of hiding the count, too low a number and the flag, must give the centred
  // result.
  for (const Case& c : {Case{3, false, false}, Case{1, false, true}, Case{3, true, true}}) {
    const auto cell = makeCell();
    cell->setUp(State::selected, false, c.count, c.hidesMultiplier, kRowColour);
    cell->layoutIfNeeded();
    // Both rectangles are converted to the cell's coordinates, since the button and the label sit
    // inside a nested content view.
    const Rect capsule = cell->button->convertRect(cell->button->bounds(), cell.get());
    EXPECT_EQ(capsule.midX() == cell->bounds().midX(), c.centred) << c.count << " " << c.hidesMultiplier;
    if (!c.centred) {
      // Touching is allowed: the capsule may end exactly where the label begins.
      EXPECT_LE(capsule.maxX(), cell->multiplier->convertRect(cell->multiplier->bounds(), cell.get()).minX());
    }
  }
}

TEST(ButtonCellTest, OnlyAFilledRowCastsAShadow) {
  const auto cell = makeCell();
  cell->setUp(State::selected, false, 0, false, kRowColour);
  cell->layoutIfNeeded();
  // Calls the layout directly, so this test checks the shadow itself and does not depend on
  // whether `setUp` requested a layout.
  cell->layoutSubviews();
  EXPECT_EQ(cell->layer().shadowColor(), Color::black());
  EXPECT_DOUBLE_EQ(cell->layer().shadowOpacity(), 0.3);
  EXPECT_DOUBLE_EQ(cell->layer().shadowRadius(), 3);
  EXPECT_EQ(cell->layer().shadowOffset(), platform::graphics::Size(0, 3));

  // The same cell goes from filled to outlined, which proves that each shadow property is cleared
  // again and not merely left unset on a new cell.
  cell->setUp(State::deselected, false, 0, false, kRowColour);
  cell->layoutSubviews();
  EXPECT_EQ(cell->layer().shadowColor(), Color::clear());
  EXPECT_DOUBLE_EQ(cell->layer().shadowOpacity(), 0);
  EXPECT_DOUBLE_EQ(cell->layer().shadowRadius(), 0);
  EXPECT_EQ(cell->layer().shadowOffset(), platform::graphics::Size(0, 0));
  EXPECT_FALSE(cell->layer().masksToBounds());
}

// A reused row set up again must not keep the shadow of its last look until something else lays
// it out.
TEST(ButtonCellTest, SettingUpAgainRedoesTheShadowAtTheNextLayout) {
  struct Case {
    State first, second;
    double opacityAfter;
  };
  for (const Case& c :
       {Case{State::deselected, State::selected, 0.3}, Case{State::selected, State::deselected, 0}}) {
    const auto cell = makeCell();
    cell->setUp(c.first, false, 0, false, kRowColour);
    // Finishes the first layout, so that the second `layoutIfNeeded` has work to do only if the
    // next `setUp` asks for it. Without that request the old opacity would remain, 0 instead of
    // 0.3 in the first case.
    cell->layoutIfNeeded();
    cell->setUp(c.second, false, 0, false, kRowColour);
    cell->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(cell->layer().shadowOpacity(), c.opacityAfter)
        << (c.second == State::selected ? "to selected" : "to deselected");
  }
}

// A filled row on a white table: the shadow may only peek out under the capsule, never tint the
// transparent row around it.
TEST(ButtonCellTest, AFilledRowShadowsOnlyItsCapsule) {
  platform::ui::View table(Rect(0, 0, 320, 60));
  table.setBackgroundColor(Color::white());
  // `release` gives up the smart pointer's ownership because the table becomes the cell's parent;
  // keeping both owners would delete the cell twice.
  QuorinAlertButtonCell* cell = makeCell().release();
  table.addSubview(cell);
  cell->setUp(State::selected, false, 0, false, kRowColour);
  // The view positions below are used directly as pixel positions, so the image needs one pixel
  // per point. No layout is requested explicitly here, which is why the capsule's frame is read
  // after the rendering.
  const QImage image = table.renderedImage(1);
  const Rect capsule = cell->button->convertRect(cell->button->bounds(), &table);

  struct Case {
    const char* name;
    int x;
    int y;
    bool shaded;
  };
  const int middleX = static_cast<int>(capsule.midX());
  const int middleY = static_cast<int>(capsule.midY());
  // For a capsule spanning 16 to 304 across and 5 to 45 down, the samples lie at x 8 and 312, and
  // at y 2 and 46. The shadow is offset downwards by 3, so only the point below the capsule should
  // be tinted.
  const Case cases[] = {
      {"left of the capsule", static_cast<int>(capsule.minX()) - 8, middleY, false},
      {"right of the capsule", static_cast<int>(capsule.maxX()) + 8, middleY, false},
      {"above the capsule", middleX, static_cast<int>(capsule.minY()) - 3, false},
      {"just under the capsule", middleX, static_cast<int>(capsule.maxY()) + 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QColor pixel = image.pixelColor(c.x, c.y);
    // Red is 255 on the untouched white table and falls under a dark shadow; the limit of 250
    // leaves a little room for faint blur at the edges.
    EXPECT_EQ(pixel.red() < 250, c.shaded) << pixel.red();
  }
}

} // namespace
} // namespace quorin_alert
