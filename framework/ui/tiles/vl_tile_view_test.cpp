/*
 * Checks what a host can observe on the tile: which labels each state shows, where texts, icons,
 * colours and the badge end up, how the two looks differ, and where presses land. Most tests share
 * a fixture that builds a new 320 by 90 tile on scoped user defaults. Those that depend on the
 * device or on a parent view build their own tile, after the scope or parent it needs is in place.
 * Because the spinner and the gradient are checked across layout passes, tests call layOut between
 * setting a value and reading the result.
 */
#include "framework/ui/tiles/vl_tile_view.h"

#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"
#include "platform/ui/gradient_layer.h"
#include "platform/ui/testing/touch_helpers.h"

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::View;
using State = VLCardState;

constexpr Color kTileRed = Color::fromRgb255(200, 30, 30);
constexpr Color kTileBlue = Color::fromRgb255(30, 30, 200);
constexpr Color kGreen = Color::fromRgb255(30, 200, 30);
// The components are 53/255, 65/255 and 71/255. The dark look uses this one colour for both the
// shadow view's surface and the texts.
constexpr Color kTileSlate = Color(0.20784313725490197, 0.2549019607843137, 0.2784313725490196);

// Looks only at the direct sublayers. The cast yields null for other kinds of layer, so those are
// skipped and the size of the result is the number of gradients.
std::vector<std::shared_ptr<platform::ui::GradientLayer>> tileGradients(View& view) {
  std::vector<std::shared_ptr<platform::ui::GradientLayer>> found;
  for (const auto& sublayer : view.layer().sublayers())
    if (auto gradient = std::dynamic_pointer_cast<platform::ui::GradientLayer>(sublayer))
      found.push_back(gradient);
  return found;
}

// Gives every image its own red value, starting at 1, so no two in a list are alike. A count of 0
// gives an empty list, which is not the same input as no list at all.
std::vector<Image> tileImages(int count) {
  std::vector<Image> list;
  for (int index = 0; index < count; ++index)
    list.push_back(Image::filled(Color::fromRgb255(index + 1, 0, 0)));
  return list;
}

// Marks the view first, because layoutIfNeeded alone would skip a view that has no layout pending.
void layOut(View& view) {
  view.setNeedsLayout();
  view.layoutIfNeeded();
}

class VLTileViewTest : public ::testing::Test {
protected:
  // Declared before the tile so that the scoped defaults are in place when the tile is built and
  // outlive it.
  platform::foundation::ScopedUserDefaults defaults;
  VLTileView tile{Rect(0, 0, 320, 90)};
};

TEST_F(VLTileViewTest, EachStateShowsExactlyItsGroup) {
  struct Case {
    State state;
    std::vector<View*> shown;
  };
  const std::vector<Case> cases{
      {State::short_, {tile.shortTitle, tile.shortSublabel1, tile.shortSublabel2, tile.rightBox}},
      {State::medium,
       {tile.mediumTitle, tile.mediumSublabel1, tile.mediumSublabel2, tile.detail, tile.detailCover}},
      {State::long_, {tile.longTitle, tile.longSublabel1, tile.longSublabel2}},
  };
  // These views belong to no state and must stay visible through every switch.
  const std::vector<View*> untouched{tile.icon, tile.cover, tile.backer, tile.shadow};
  for (const Case& c : cases) {
    tile.set(c.state);
    // Goes through all three groups after each switch, so a view left visible from the previous
    // state fails as surely as one that never appeared.
    for (const Case& other : cases)
      for (View* view : other.shown)
        EXPECT_EQ(view->isHidden(), other.state != c.state) << static_cast<int>(c.state);
    for (View* view : untouched)
      EXPECT_FALSE(view->isHidden());
  }
}

TEST_F(VLTileViewTest, TextsGoToTheGivenStateOnlyAndTheOneCallSetUpEndsWhite) {
  tile.title(State::short_, "Short");
  tile.title(State::medium, "Medium");
  tile.title(State::long_, "Long");
  EXPECT_EQ(tile.shortTitle->text(), "Short");
  EXPECT_EQ(tile.mediumTitle->text(), "Medium");
  tile.sublabel1(State::long_, "first");
  tile.sublabel2(State::long_, "second");
  EXPECT_EQ(tile.longSublabel1->text(), "first");
  EXPECT_EQ(tile.longSublabel2->text(), "second");
  // Only the long state was given sublabels, so the medium one must still be empty.
  EXPECT_EQ(tile.mediumSublabel1->text(), "");

  // Turns the labels slate first. The white found at the end can then only come from setUp, not
  // from the labels' starting colour.
  platform::ui::ScopedInterfaceStyle dark(platform::ui::InterfaceStyle::dark);
  tile.configureDarkMode();
  EXPECT_EQ(tile.longTitle->textColor(), kTileSlate);
  // Absent texts clear the labels of the given state only: the long ones become empty while the
  // short title keeps its text. The call also switches the tile to the long state.
  tile.setUp(State::long_, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(tile.longTitle->text(), "");
  EXPECT_EQ(tile.longSublabel1->text(), "");
  EXPECT_EQ(tile.longSublabel2->text(), "");
  EXPECT_EQ(tile.shortTitle->text(), "Short");
  EXPECT_FALSE(tile.longTitle->isHidden());
  // The labels come from all three groups, since setUp whitens the hidden ones too.
  for (const auto* label : {tile.shortTitle, tile.mediumSublabel2, tile.longTitle, tile.rightBox})
    EXPECT_EQ(label->textColor(), Color::white());
}

TEST_F(VLTileViewTest, IconCountsPickTheArrangementOrThePlaceholder) {
  VLTileIconView& icons = *tile.icon;
  icons.setUp(VLCardIconState::three, tileImages(3));
  tile.setUp(State::medium, "A", "B", "C", std::nullopt);
  EXPECT_FALSE(icons.three->isHidden()) << "no list leaves the icons alone";

  // With oneCall the images go through setUp, otherwise through set. The two differ for a count of
  // 7: setUp falls back to the placeholder in the single arrangement, while set picks the
  // arrangement for many.
  struct Case {
    bool oneCall;
    int count;
    VLCardIconState expected;
    bool placeholder;
  };
  const std::vector<Case> cases{
      {true, 0, VLCardIconState::one, true},   {true, 7, VLCardIconState::one, true},
      {true, 4, VLCardIconState::four, false}, {true, 6, VLCardIconState::six, false},
      {false, 0, VLCardIconState::one, true},  {false, 7, VLCardIconState::many, false},
      {false, 2, VLCardIconState::two, false},
  };
  for (const Case& c : cases) {
    // Starts each case from the character icon, so the expected container can only be visible
    // because of the call under test, and charImage must have been hidden by it.
    icons.setUp(VLCardIconState::characterIcon, {});
    if (c.oneCall)
      tile.setUp(State::medium, "A", "B", "C", tileImages(c.count));
    else
      tile.set(tileImages(c.count));
    EXPECT_FALSE(icons.container(c.expected)->isHidden()) << c.count;
    EXPECT_TRUE(icons.charImage->isHidden()) << c.count;
    const auto* first = icons.imageViews(c.expected).front();
    // Has to stop the test on failure, because the next check dereferences the image.
    ASSERT_TRUE(first->image()) << c.count;
    // The placeholder is the bundle's picture, not one of the given one-pixel images.
    EXPECT_EQ(first->image()->pixels().width() > 1, c.placeholder) << c.count;
  }
}

TEST_F(VLTileViewTest, TheSpinnerTurnsUntilTheTileHasAColour) {
  EXPECT_FALSE(tile.skeletonLoader->isAnimating());
  // Repeats the pass because a layout must neither stop a spinner that is already turning nor
  // depend on being the first one.
  for (int pass = 0; pass < 3; ++pass) {
    layOut(tile);
    EXPECT_TRUE(tile.skeletonLoader->isAnimating()) << pass;
  }
  tile.set(std::nullopt, kTileBlue);
  EXPECT_FALSE(tile.skeletonLoader->isAnimating());
  // With a colour set, a further layout must not start the spinner again.
  layOut(tile);
  EXPECT_FALSE(tile.skeletonLoader->isAnimating());
  EXPECT_EQ(tile.backer->backgroundColor(), kTileBlue);
  // No colour keeps what the tile had.
  tile.set(std::nullopt, std::nullopt);
  // Clearing both colours restarts the spinner at once, without a layout pass, although the old
  // colour stays in color2 and on the backer.
  EXPECT_TRUE(tile.skeletonLoader->isAnimating());
  EXPECT_EQ(tile.color2, kTileBlue);
  EXPECT_EQ(tile.backer->backgroundColor(), kTileBlue);
}

// Until its colour comes, a tile draws its white texts on grey, never white on white.
TEST_F(VLTileViewTest, ATileWithoutColourDrawsItsTextsOnGreyInEitherLook) {
  for (const auto style : {platform::ui::InterfaceStyle::light, platform::ui::InterfaceStyle::dark}) {
    SCOPED_TRACE(static_cast<int>(style));
    platform::ui::ScopedInterfaceStyle look(style);
    // Built inside the style scope, so the tile sees the chosen look from construction on.
    VLTileView loading{Rect(0, 0, 320, 90)};
    loading.configureDarkMode();
    loading.setUp(State::medium, "Loading", "No colour yet", std::nullopt, std::nullopt);
    layOut(loading);
    const Color ink = loading.mediumTitle->textColor();
    // The colour is optional and is dereferenced below, so its absence must end the test here.
    ASSERT_TRUE(loading.backer->backgroundColor().has_value());
    EXPECT_GE(Color::contrastRatio(ink, *loading.backer->backgroundColor()), 3.0);
    QImage drawn(320, 90, QImage::Format_ARGB32_Premultiplied);
    // Anything the tile leaves unpainted stays white and so counts against it.
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    loading.render(&painter);
    // Painting must be finished before the pixels are read back.
    painter.end();
    const Rect backer = loading.backer->frame();
    int inked = 0;
    int white = 0;
    // Samples every second pixel, starting 2 pixels inside the backer's edges. A 320 by 90 backer
    // gives 158 columns by 43 rows, which is 6794 samples.
    for (int y = static_cast<int>(backer.minY()) + 2; y < static_cast<int>(backer.maxY()) - 2; y += 2)
      for (int x = static_cast<int>(backer.minX()) + 2; x < static_cast<int>(backer.maxX()) - 2; x += 2)
        ++(QColor(drawn.pixel(x, y)) == QColor(Qt::white) ? white : inked);
    // Demands that more than four fifths of the samples are not pure white. Of 6794 samples at
    // most 1358 may be white, which leaves room for the letters and the rounded corners.
    EXPECT_GT(inked, 4 * white);
  }
}

TEST_F(VLTileViewTest, TwoColoursMakeOneGradientAndOneColourMakesNone) {
  layOut(tile);
  tile.set(kTileRed, kTileBlue);
  // A second pair must replace the first gradient. If it were added on top, two layers would be
  // found below.
  tile.set(kGreen, kTileBlue);
  layOut(tile);
  auto layers = tileGradients(*tile.backer);
  ASSERT_EQ(layers.size(), 1U);
  // Listed from the right edge: color2 on the right, color1 on the left.
  EXPECT_EQ(layers.front()->colors(), (std::vector<Color>{kTileBlue, kGreen}));
  EXPECT_EQ(layers.front()->frame(), Rect(0, 0, 320, 90));

  // A single colour after a pair draws that colour alone, also after the next layout pass.
  struct Case {
    std::optional<Color> color1;
    std::optional<Color> color2;
    Color shown;
  };
  for (const Case& c : {Case{kTileRed, std::nullopt, kTileRed}, Case{std::nullopt, kGreen, kGreen}}) {
    // Puts a gradient in place before each case, so the checks prove that a single colour removes
    // it.
    tile.set(kTileRed, kTileBlue);
    tile.set(c.color1, c.color2);
    layOut(tile);
    EXPECT_TRUE(tileGradients(*tile.backer).empty());
    EXPECT_EQ(tile.backer->backgroundColor(), c.shown);
    // With one colour given, the absent one is stored as empty. This differs from passing no
    // colour at all, which keeps the stored ones.
    EXPECT_EQ(tile.color1, c.color1);
    EXPECT_EQ(tile.color2, c.color2);
  }
}

TEST_F(VLTileViewTest, TheBadgeShowsOnlyWithAnImage) {
  EXPECT_TRUE(tile.badge->isHidden());
  const Image star = Image::filled(kTileRed);
  // The explicit optional selects the overload for the badge among the several forms of set.
  tile.set(std::optional<Image>(star));
  EXPECT_FALSE(tile.badge->isHidden());
  ASSERT_TRUE(tile.badge->image());
  EXPECT_EQ(tile.badge->image()->pixels(), star.pixels());
  tile.set(std::optional<Image>());
  EXPECT_TRUE(tile.badge->isHidden());
}

TEST_F(VLTileViewTest, DarkAndLightLooks) {
  struct Case {
    platform::ui::InterfaceStyle style;
    Color surface;
    Color text;
    Color spinner;
  };
  const std::vector<Case> cases{
      {platform::ui::InterfaceStyle::dark, kTileSlate, kTileSlate, Color::white()},
      {platform::ui::InterfaceStyle::light, Color::white(), Color::white(), Color(1.0 / 3, 1.0 / 3, 1.0 / 3)},
  };
  // The same tile goes from dark to light, so configureDarkMode must overwrite what the earlier
  // look left behind.
  for (const Case& c : cases) {
    platform::ui::ScopedInterfaceStyle style(c.style);
    tile.configureDarkMode();
    EXPECT_EQ(tile.shadow->backgroundColor(), c.surface);
    EXPECT_EQ(tile.mediumTitle->textColor(), c.text);
    EXPECT_EQ(tile.rightBox->textColor(), c.text);
    EXPECT_EQ(tile.skeletonLoader->color(), c.spinner);
  }
}

// The tile attaches nothing itself: a host's actions on the cover and the detail area each hear
// only the presses on their part of the tile.
TEST(VLTilePressTest, PressesReachTheCoverOrTheDetailArea) {
  platform::foundation::ScopedUserDefaults defaults;
  View root(Rect(0, 0, 400, 200));
  auto& tile = root.add<VLTileView>(Rect(20, 20, 320, 90));
  root.show();
  root.layoutIfNeeded();
  // The press points are taken from the subviews' frames, which are only meaningful after layout.
  tile.layoutIfNeeded();
  tile.set(State::medium);
  std::vector<std::string> presses;
  // Builds a handler that appends its name to the shared list, so the list shows which control
  // heard a press and how often.
  const auto record = [&presses](const char* name) {
    return [&presses, name](platform::ui::Control&) { presses.emplace_back(name); };
  };
  tile.cover->addTarget(&presses, platform::ui::ControlEvent::touchUpInside, record("cover"));
  tile.detailCover->addTarget(&presses, platform::ui::ControlEvent::touchUpInside, record("detail"));
  struct Case {
    platform::graphics::Point point; // in the tile
    const char* expected;
  };
  const auto detail = tile.detail->frame().center();
  for (const Case& c : {Case{tile.mediumTitle->frame().center(), "cover"}, Case{detail, "detail"},
                        Case{tile.icon->frame().center(), "cover"}}) {
    // Each case must leave exactly one entry. A press heard by both controls, or heard twice,
    // fails the comparison.
    presses.clear();
    platform::ui::input::press(tile, c.point);
    platform::ui::input::release(tile, c.point);
    EXPECT_EQ(presses, std::vector<std::string>{c.expected}) << c.expected;
  }
}

// Corners, shadow, icon square and type sizes on the phone and the tablet.
TEST(VLTileViewGeometryTest, PhoneAndTabletTiles) {
  struct Case {
    platform::ui::Device device;
    double inset;
    double shortTitle;
    double longTitle;
    double mediumTitle;
    double mediumSublabel;
    double detailSide;
  };
  const std::vector<Case> cases{
      {platform::ui::Device::phone(), 10, 15, 20, 17, 13, 26},
      {platform::ui::Device::tablet(), 14, 17, 26, 22, 15, 30},
  };
  for (const Case& c : cases) {
    // The device must be in force before the tile is built, since the expected insets and type
    // sizes depend on it.
    platform::ui::ScopedDevice device(c.device);
    platform::foundation::ScopedUserDefaults defaults;
    VLTileView tile(Rect(0, 0, 300, 80));
    tile.set(kTileRed, kTileBlue);
    layOut(tile);
    EXPECT_DOUBLE_EQ(tile.backer->layer().cornerRadius(), 15);
    // The backer clips so that its gradient follows the rounded corners. The shadow view and the
    // tile must not mask, or the shadow outside their bounds would be cut off.
    EXPECT_TRUE(tile.backer->clipsToBounds());
    EXPECT_DOUBLE_EQ(tile.shadow->layer().cornerRadius(), 15);
    EXPECT_DOUBLE_EQ(tile.shadow->layer().shadowOpacity(), 0.2);
    EXPECT_DOUBLE_EQ(tile.shadow->layer().shadowRadius(), 3);
    EXPECT_EQ(tile.shadow->layer().shadowOffset(), (platform::graphics::Size{0, 3}));
    EXPECT_EQ(tile.shadow->layer().shadowColor(), Color::black());
    EXPECT_FALSE(tile.shadow->layer().masksToBounds());
    EXPECT_FALSE(tile.layer().masksToBounds());
    EXPECT_EQ(tile.backer->frame(), Rect(0, 0, 300, 80));
    // The icon is a square with the same inset on three sides: 60 by 60 at (10, 10) on the phone,
    // 52 by 52 at (14, 14) on the tablet.
    EXPECT_EQ(tile.icon->frame(), Rect(c.inset, c.inset, 80 - 2 * c.inset, 80 - 2 * c.inset));
    EXPECT_DOUBLE_EQ(tile.mediumTitle->frame().minX(), tile.icon->frame().maxX() + c.inset);
    // The title ends one inset before the detail area: 300 - 20 - 26 = 254 on the phone, 300 - 28
    // - 30 = 242 on the tablet.
    EXPECT_DOUBLE_EQ(tile.mediumTitle->frame().maxX(), 300 - 2 * c.inset - c.detailSide);
    EXPECT_DOUBLE_EQ(tile.detail->frame().maxX(), 300 - c.inset);
    EXPECT_DOUBLE_EQ(tile.detail->frame().midY(), 40);
    EXPECT_EQ(tile.detailCover->frame().center(), tile.detail->frame().center());
    EXPECT_DOUBLE_EQ(tile.shortTitle->font().pointSize(), c.shortTitle);
    EXPECT_DOUBLE_EQ(tile.longTitle->font().pointSize(), c.longTitle);
    EXPECT_DOUBLE_EQ(tile.mediumTitle->font().pointSize(), c.mediumTitle);
    EXPECT_DOUBLE_EQ(tile.mediumSublabel2->font().pointSize(), c.mediumSublabel);
    EXPECT_EQ(tile.skeletonLoader->style(), platform::ui::ActivityIndicator::Style::large);
    // The spinner turns on the empty icon square, clear of the texts.
    const Rect loader = tile.skeletonLoader->frame();
    EXPECT_EQ(loader.center(), tile.icon->frame().center());
    for (const View* text : {tile.mediumTitle, tile.mediumSublabel2, tile.shortTitle, tile.longTitle})
      EXPECT_LE(loader.maxX(), text->frame().minX());
    const Rect badge = tile.badge->frame();
    EXPECT_TRUE(badge.minY() >= 0 && badge.minX() >= 0 &&
                badge.maxX() <= tile.icon->frame().maxX() + badge.width())
        << "the badge sits on the icon's corner inside the tile";
    EXPECT_LT(badge.maxX(), tile.detail->frame().minX());
    // The detail touch area lies over the cover, so a press there is the detail's.
    EXPECT_EQ(tile.hitTest(tile.detail->frame().center()), tile.detailCover);
    // A point one unit inside the icon's left edge, halfway down the tile. The icon must let the
    // press through to the cover.
    EXPECT_EQ(tile.hitTest({c.inset + 1, 40}), tile.cover);
  }
}

} // namespace
} // namespace quorin
