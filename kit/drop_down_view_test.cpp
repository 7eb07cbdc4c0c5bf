/*
 * Exercises DropDownView through button taps and direct calls, then checks strip frames, label
 * texts, colours, logged lines and delegate calls. The fixture fixes the appearance, the defaults
 * and a recording delegate, and its `make` helper draws the single-line layout; tests that need
 * levels, one colour or another variant construct their own view. The helpers reach title and row
 * controls through the view's public stacks, so they depend on the order in which a draw arranges
 * them.
 */
#include "kit/drop_down_view.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/control.h"
#include "platform/ui/font_library.h"
#include "platform/ui/image_view.h"

namespace VELMORA_KIT_NAMESPACE {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::Button;

// Both callbacks write to one list, so a test compares their order as well as their arguments.
class RecordingDropDownDelegate : public DropDownViewDelegate {
public:
  void didUpdate(DropDownView&, const std::vector<std::int64_t>& selections) override {
    // Selections {-1, 2} become "update -1 2".
    std::string line = "update";
    for (auto selection : selections)
      line += " " + std::to_string(selection);
    events.push_back(line);
  }
  void didSelect(DropDownView&, std::int64_t titleIndex, std::int64_t labelIndex) override {
    events.push_back("select " + std::to_string(titleIndex) + " " + std::to_string(labelIndex));
  }
  std::vector<std::string> events;
};

// Rows are numbered from 0, so a row's text names its own index: "Monster 120" in a title proves
// that row 120 was chosen.
std::vector<std::string> rowsNamed(const std::string& stem, int count) {
  std::vector<std::string> rows;
  for (int row = 0; row < count; ++row)
    rows.push_back(stem + " " + std::to_string(row));
  return rows;
}

// Slot 0 of a button stack is the title button, so row 2 is arranged subview 3. The row buttons
// are there from the draw on, whether or not the section is open.
Button& rowButton(DropDownView& view, std::size_t section, std::size_t row) {
  auto* button = dynamic_cast<Button*>(view.buttonStacks.at(section)->arrangedSubviews().at(row + 1));
  EXPECT_NE(button, nullptr);
  return *button;
}

Button& titleButton(DropDownView& view, std::size_t section) {
  auto* button = dynamic_cast<Button*>(view.buttonStacks.at(section)->arrangedSubviews().at(0));
  EXPECT_NE(button, nullptr);
  return *button;
}

// The title text lives in the label stack, apart from the button that takes its tap; each comes
// first in its own stack.
platform::ui::Label& titleLabel(DropDownView& view, std::size_t section) {
  auto* label = dynamic_cast<platform::ui::Label*>(view.stacks.at(section)->arrangedSubviews().at(0));
  EXPECT_NE(label, nullptr);
  return *label;
}

// Fires the button's actions without a touch position, so a test can press a row whose section is
// still closed.
void press(Button& button) {
  button.sendActions(platform::ui::ControlEvent::touchUpInside);
}

// Light appearance, a fresh set of defaults, and a delegate that records every call.
class DropDownViewTest : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture for each test, so the bundled fonts are registered before the
  // test body draws a view.
  DropDownViewTest() { platform::ui::FontLibrary::registerBundledFonts(); }

  // Passes no colours and no levels, so titles get the default grey and no level text. The
  // expected widths and offsets in the tests follow from the 400 by 600 frame.
  std::unique_ptr<DropDownView> make(std::vector<std::string> titles,
                                     std::vector<std::vector<std::string>> content,
                                     std::vector<Image> icons = {}) {
    auto view =
        std::make_unique<DropDownView>(Rect(0, 0, 400, 600), std::move(titles), std::move(content),
                                       std::vector<Color>{}, std::move(icons), std::vector<std::int64_t>{});
    // Set after the constructor has drawn the view, so the recorded events start with the first
    // tap. The view does not own the delegate; the fixture member outlives a view local to a test.
    view->delegate = &delegate;
    return view;
  }

  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle light{platform::ui::InterfaceStyle::light};
  RecordingDropDownDelegate delegate;
};

TEST_F(DropDownViewTest, ASectionWithoutRowsIsDimmedAndItsTitleTapOpensNothing) {
  auto view = make({"Cantrips", "Level 1", "Level 2"}, {{"Light"}, {}, {"Web"}});
  // The empty middle section holds -2 (`noRows`), which keeps it apart from sections that have
  // rows but no choice yet (-1).
  EXPECT_EQ(view->selections, (std::vector<std::int64_t>{-1, -2, -1}));
  EXPECT_EQ(titleLabel(*view, 1).textColor(), Color(2.0 / 3, 2.0 / 3, 2.0 / 3));
  EXPECT_EQ(titleLabel(*view, 1).backgroundColor(), Color::fromRgb255(240, 240, 240));
  EXPECT_EQ(view->stackContainers[1]->alpha(), 0.4);
  EXPECT_EQ(view->stackContainers[0]->backgroundColor(), Color::fromRgb255(241, 242, 246));
  EXPECT_EQ(titleLabel(*view, 0).backgroundColor(), Color::fromRgb255(150, 150, 150)) << "no colours given";

  // The title of an empty section still reports its tap; only the opening is withheld, so the
  // strip keeps its closed height of 44.
  press(titleButton(*view, 1));
  EXPECT_EQ(delegate.events, std::vector<std::string>{"select 1 -1"});
  EXPECT_EQ(view->stackContainers[1]->frame().height(), 44);
}

TEST_F(DropDownViewTest, OpeningASectionPushesLaterStripsAndIconsDownAndClosingPutsThemBack) {
  auto view = make({"Weapons", "Armour", "Tools"}, {rowsNamed("Weapon", 4), {"Shield"}, {"Lute"}},
                   std::vector<Image>(3, Image::filled(Color::black())));
  // With icons the strip starts at 60 and ends 8 short of the right edge, which leaves 332. The
  // next strip's top is 8 + 44 + 8 = 60.
  EXPECT_EQ(view->stackContainers[0]->frame(), Rect(60, 8, 400 - 68, 44));
  const double armourY = view->stackContainers[1]->frame().minY();
  const double toolsY = view->stackContainers[2]->frame().minY();
  EXPECT_EQ(armourY, 60);

  press(titleButton(*view, 0));
  // The title and four rows at 44 each make 220, so whatever lies below moves down by 220 - 44 =
  // 176, icons included.
  EXPECT_EQ(view->stackContainers[0]->frame().height(), 220);
  EXPECT_EQ(view->stackContainers[1]->frame().minY(), armourY + 176);
  EXPECT_EQ(view->stackContainers[2]->frame().minY(), toolsY + 176);
  EXPECT_EQ(view->imageViews[2]->frame().minY(), toolsY + 176);

  press(titleButton(*view, 0));
  EXPECT_EQ(view->stackContainers[0]->frame().height(), 44);
  // Compared with the top saved before opening, so a shift that is not undone exactly shows up
  // here.
  EXPECT_EQ(view->stackContainers[2]->frame().minY(), toolsY);
  EXPECT_EQ(view->imageViews[2]->frame().minY(), toolsY);
  EXPECT_EQ(delegate.events, (std::vector<std::string>{"select 0 -1", "select 0 -1"}));
}

TEST_F(DropDownViewTest, ChoosingARowClosesTheSectionShowsTheRowAndTellsTheDelegate) {
  auto view = make({"Weapons", "Armour"}, {{"Club"}, {"Leather", "Hide", "Chain mail"}});
  press(titleButton(*view, 1));
  // The tag is 100 × section 1 + row 2.
  ASSERT_EQ(rowButton(*view, 1, 2).tag(), 102);
  press(rowButton(*view, 1, 2));
  EXPECT_EQ(view->stackContainers[1]->frame().height(), 44);
  EXPECT_EQ(titleLabel(*view, 1).text(), "Chain mail");
  EXPECT_EQ(view->selections, (std::vector<std::int64_t>{-1, 2}));
  EXPECT_EQ(view->lastTitle, 1);
  EXPECT_EQ(view->lastLabel, 2);
  // The title tap gives the first line. The row tap then gives its select before the update, and
  // the update carries every section: -1 for Weapons, 2 for Armour.
  EXPECT_EQ(delegate.events, (std::vector<std::string>{"select 1 -1", "select 1 2", "update -1 2"}));

  // With content presses off a row tap changes nothing.
  delegate.events.clear();
  view->shouldAllowContentPresses = false;
  press(rowButton(*view, 1, 0));
  EXPECT_EQ(titleLabel(*view, 1).text(), "Chain mail");
  EXPECT_TRUE(delegate.events.empty());
}

TEST_F(DropDownViewTest, ARowPastTheHundredthIsChosenInItsOwnSection) {
  // Row tags of 100 × section + row would read row 120 of section 0 as row 20 of section 1.
  auto view = make({"Monsters", "Traps"}, {rowsNamed("Monster", 150), rowsNamed("Trap", 30)});
  press(rowButton(*view, 0, 120));
  // Traps does have a row 20, so a choice decoded from the tag would give {-1, 20} here, a valid
  // selection in the wrong section.
  EXPECT_EQ(view->selections, (std::vector<std::int64_t>{120, -1}));
  EXPECT_EQ(titleLabel(*view, 0).text(), "Monster 120");
  EXPECT_EQ(titleLabel(*view, 1).text(), "Traps");
  EXPECT_EQ(delegate.events, (std::vector<std::string>{"select 0 120", "update 120 -1"}));
}

// Level -1 adds nothing to the title, while 3 appends " - Level 3". The empty section's button is
// disabled here, where it has a level; without levels such a title still reports its tap.
TEST_F(DropDownViewTest, LevelsFollowTheTitleAndALevelledEmptySectionCannotBeTapped) {
  const Color red = Color::fromRgb255(200, 0, 0);
  DropDownView view(Rect(0, 0, 400, 600), {"Cantrips", "Spells"}, {{"Light"}, {}}, {red, red}, {}, {-1, 3});
  EXPECT_EQ(titleLabel(view, 0).text(), "Cantrips");
  EXPECT_EQ(titleLabel(view, 1).text(), "Spells - Level 3");
  EXPECT_TRUE(titleButton(view, 0).isEnabled());
  EXPECT_FALSE(titleButton(view, 1).isEnabled());
  EXPECT_EQ(titleLabel(view, 0).backgroundColor(), red);
  // Without icons the strips start at 8 and are 16 narrower than the view.
  EXPECT_EQ(view.stackContainers[0]->frame(), Rect(8, 8, 384, 44));
  EXPECT_EQ(view.imageViews[0]->frame().width(), 0);
}

TEST_F(DropDownViewTest, AShortListStillScrollsAndSetTitleRefusesAStripItLacks) {
  DropDownView view(Rect(0, 0, 400, 600), {"Only"}, {{"One"}}, Color::fromRgb255(0, 0, 200));
  // One strip needs far less than the view's 600, so the content height is raised to 600 + 1 to
  // keep the area scrolling.
  EXPECT_EQ(view.scrollView->contentSize().height, 601);
  EXPECT_EQ(titleLabel(view, 0).backgroundColor(), Color::fromRgb255(0, 0, 200));

  LogCapture log;
  // With a single strip the only valid index is 0, so 1 is the first index out of range.
  view.setTitle(Color::black(), Color::white(), 0.5, 1);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"error in setTitle dropdown"});
  view.setTitle(Color::black(), Color::white(), 0.5, 0);
  // The alpha goes to the whole strip, the second colour to the title's text.
  EXPECT_EQ(view.stackContainers[0]->alpha(), 0.5);
  EXPECT_EQ(titleLabel(view, 0).textColor(), Color::white());
  view.set("Renamed", 0);
  EXPECT_EQ(titleLabel(view, 0).text(), "Renamed");
}

TEST_F(DropDownViewTest, InDarkModeTheViewAndRowsTakeTheDarkColours) {
  // Declared before the view because the colours are chosen while it draws; it takes over from the
  // fixture's light style.
  platform::ui::ScopedInterfaceStyle dark(platform::ui::InterfaceStyle::dark);
  auto view = make({"Weapons"}, {{"Club"}});
  EXPECT_EQ(view->backgroundColor(), Color::fromRgb255(53, 65, 71));
  EXPECT_EQ(view->scrollView->backgroundColor(), Color::fromRgb255(53, 65, 71));
  EXPECT_EQ(view->stackContainers[0]->backgroundColor(), Color::fromRgb255(83, 95, 101));
}

TEST_F(DropDownViewTest, TemplateSectionIconsTakeTheRowsInkInEitherAppearance) {
  QImage black(8, 8, QImage::Format_ARGB32);
  black.fill(Qt::black);
  const Image icon = Image(black).withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate);
  // The icon's own pixels are black, so only the dark pass can tell tinting from the bare bitmap:
  // there the centre pixel must turn white. The view is built anew in each pass, under that pass's
  // style.
  for (const auto& [style, ink] : {std::pair{platform::ui::InterfaceStyle::dark, Color::white()},
                                   std::pair{platform::ui::InterfaceStyle::light, Color::black()}}) {
    platform::ui::ScopedInterfaceStyle scoped(style);
    auto view = make({"Weapons"}, {{"Club"}}, {icon});
    platform::ui::ImageView& iconView = *view->imageViews.at(0);
    EXPECT_EQ(iconView.tintColor(), ink);
    const QImage pixels = iconView.renderedImage();
    EXPECT_EQ(pixels.pixelColor(pixels.width() / 2, pixels.height() / 2), ink.toQColor());
  }
}

TEST_F(DropDownViewTest, ThePagedFormBuildTakesTheStoredFontsKeepsItsBackgroundAndLogsChoices) {
  platform::foundation::UserDefaults::standard().set("defaultFontFamily", "Montserrat");
  platform::ui::ScopedInterfaceStyle dark(platform::ui::InterfaceStyle::dark);
  // This constructor takes the variant but no sections, so the draw that follows already uses the
  // variant's fonts.
  DropDownView view(Rect(0, 0, 400, 600), DropDownVariant::pagedForm());
  view.draw({"Weapons", "Armour"}, {{"Club"}, {"Leather", "Hide"}}, {}, {}, {});
  EXPECT_FALSE(view.backgroundColor().has_value()) << "no appearance colours";
  EXPECT_EQ(titleLabel(view, 0).font().fontName(), "Montserrat-Bold");
  // Capturing starts after the draw, so only what the choice logs is compared.
  LogCapture log;
  // Calls the row handler directly for section 1, row 1. No delegate is set on this view, so the
  // choice also runs with a null delegate.
  view.pressedStackItem({1, 1});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"inDropdownSelections: [-1, 1]"});

  platform::foundation::UserDefaults::standard().removeObject("defaultFontFamily");
  // This capture starts before the draw, because the missing family is logged during it: twice for
  // one title and one row.
  LogCapture noFamily;
  DropDownView unset(Rect(0, 0, 400, 600), DropDownVariant::pagedForm());
  unset.draw({"Weapons"}, {{"Club"}}, {}, {}, {});
  EXPECT_EQ(noFamily.lines(), (std::vector<std::string>{"no base font", "no base font"}));
}

TEST_F(DropDownViewTest, AParagraphSectionOpensToTheEndOfItsParagraphs) {
  DropDownView view(Rect(0, 0, 400, 600));
  // The two-argument draw reads `colors` from the view, so they are set first, and it needs at
  // least two. The second becomes the backer's background.
  view.colors = {Color::fromRgb255(0, 100, 0), Color::fromRgb255(0, 150, 0)};
  view.shouldAllowContentPresses = false;
  view.delegate = &delegate;
  view.draw({"Cover", "Conditions"}, {{"Half cover gives +2 to AC.", "Three-quarters cover gives +5 to AC."},
                                      {"Blinded: cannot see."}});
  EXPECT_TRUE(view.allowMultilineContentLabels);
  ASSERT_EQ(view.contentLabels.size(), 3u);
  // Three paragraphs make three labels, but buttons come in pairs per section, title then content:
  // 0 and 1 belong to Cover, 2 and 3 to Conditions.
  ASSERT_EQ(view.buttons.size(), 4u);
  EXPECT_EQ(view.backers[0]->backgroundColor(), Color::fromRgb255(0, 150, 0));
  EXPECT_EQ(view.contentLabels[0]->frame().minX(), 16);
  EXPECT_EQ(view.contentLabels[1]->frame().minY(), view.contentLabels[0]->frame().maxY() + 8);

  const double conditionsY = view.stackContainers[1]->frame().minY();
  press(*view.buttons[0]);
  const double opened = view.stackContainers[0]->frame().height();
  // Wrapped paragraphs have no fixed row height, so the expected height is read from the bottom of
  // the section's last label.
  EXPECT_EQ(opened, view.contentLabels[1]->frame().maxY());
  EXPECT_EQ(view.buttons[1]->frame().maxY(), opened) << "the content button reaches the last paragraph";
  // The strip grows from 44 to `opened`, and the next strip moves down by that difference.
  EXPECT_EQ(view.stackContainers[1]->frame().minY(), conditionsY + opened - 44);

  press(*view.buttons[1]); // content presses are off
  EXPECT_EQ(view.stackContainers[0]->frame().height(), opened);
  EXPECT_EQ(delegate.events, std::vector<std::string>{"select 0 -1"});
}

} // namespace
} // namespace VELMORA_KIT_NAMESPACE
