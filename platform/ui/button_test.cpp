/*
 * Checks which title, colour and image a button shows for its state, when setting them costs a new
 * layout, and where layout puts them. Many tests read the label and image view rather than the
 * button's getters, which proves that a change has reached what is drawn. Tests that involve text
 * compute their expectations from the measured title, as its size depends on the font. The last
 * two cover drawing in the tint and taps.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

// Each call draws new pixels, so two results of the same colour are not copies of one another; the
// image tests below depend on that.
graphics::Image squareImage(QColor color, int side = 10) {
  QImage pixels(side, side, QImage::Format_ARGB32);
  pixels.fill(color);
  return graphics::Image(pixels);
}

TEST(ButtonTest, StatesWithoutTheirOwnTitleShowTheNormalOne) {
  Button button;
  button.setTitle("Normal");
  button.setTitle("Pressed", ControlState::highlighted);
  button.setTitle("Chosen", ControlState::selected);
  struct Case {
    bool highlighted;
    bool selected;
    bool enabled;
    const char* expected;
  };
  // With highlighted and selected both on, selected wins, as it is looked up first. The disabled
  // case has no title of its own and falls back to the normal one.
  const Case cases[] = {
      {false, false, true, "Normal"}, {true, false, true, "Pressed"},  {false, true, true, "Chosen"},
      {true, true, true, "Chosen"},   {false, false, false, "Normal"},
  };
  // One button serves all the cases, so each sets all three flags and nothing carries over from
  // the case before.
  for (const Case& c : cases) {
    button.setEnabled(c.enabled);
    button.setHighlighted(c.highlighted);
    button.setSelected(c.selected);
    EXPECT_EQ(button.currentTitle(), c.expected) << c.highlighted << c.selected << c.enabled;
    // The label is never asked to refresh here: the change of state alone must have updated it.
    EXPECT_EQ(button.titleLabel()->text(), c.expected);
  }
}

// Setting the title a state already has changes nothing, so the button is not laid out again (a
// reused row sets its titles on every reload); any other title shows and lays out anew.
TEST(ButtonTest, OnlyATitleThatDiffersLaysTheButtonOutAgain) {
  struct Case {
    const char* name;
    std::optional<std::string> title;
    ControlState state;
    bool laysOut;
    const char* shown;
  };
  // The setter compares with the title stored for that state, not with the one on show. So a
  // highlighted "Sword" lays out anew although the normal "Sword" is already shown, while removing
  // a selected title that was never set does nothing.
  const Case cases[] = {
      {"the same title", "Sword", ControlState::normal, false, "Sword"},
      {"another title", "Axe", ControlState::normal, true, "Axe"},
      {"no title where there was one", std::nullopt, ControlState::normal, true, ""},
      {"a title for a state without one", "Sword", ControlState::highlighted, true, "Sword"},
      {"no title for a state without one", std::nullopt, ControlState::selected, false, "Sword"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Button button(ButtonType::custom, {0, 0, 120, 40});
    button.setTitle("Sword");
    // Setting the title above asked for layout. It has to be done first, or needsLayout would be
    // true in every case.
    button.layoutIfNeeded();
    ASSERT_FALSE(button.needsLayout());
    button.setTitle(c.title, c.state);
    EXPECT_EQ(button.needsLayout(), c.laysOut);
    EXPECT_EQ(button.titleLabel()->text(), c.shown);
    // Reads the state's own entry without fallback: nothing for selected, although the label shows
    // the normal title.
    EXPECT_EQ(button.title(c.state), c.title);
  }
}

// Likewise for images: a row sets its icon on every fill, mostly the one it has. An image whose
// pixels were drawn anew or changed since, or that speaks another name, is another image.
TEST(ButtonTest, OnlyAnImageThatDiffersLaysTheButtonOutAgain) {
  const graphics::Image red = squareImage(Qt::red);
  const graphics::Image sword = red.withSpokenName("sword");
  // QImage shares its pixels until one copy is written to, so painting the corner below leaves
  // `red` and `sword` unchanged.
  QImage changed = red.pixels();
  changed.setPixelColor(0, 0, Qt::blue);
  struct Case {
    const char* name;
    std::optional<graphics::Image> image;
    ControlState state;
    bool laysOut;
    QColor shownCorner;
    std::string_view spokenName;
  };
  // Spoken names are set on most images to match `sword`, so that each case differs in one
  // respect: pixels, name or state.
  const Case cases[] = {
      {"a copy of the same image", sword, ControlState::normal, false, Qt::red, "sword"},
      {"the same pixels drawn anew", squareImage(Qt::red).withSpokenName("sword"), ControlState::normal, true,
       Qt::red, "sword"},
      {"a copy changed since", graphics::Image(changed).withSpokenName("sword"), ControlState::normal, true,
       Qt::blue, "sword"},
      {"the same pixels with another name", sword.withSpokenName("axe"), ControlState::normal, true, Qt::red,
       "axe"},
      {"another image", squareImage(Qt::green).withSpokenName("sword"), ControlState::normal, true, Qt::green,
       "sword"},
      {"an image for a state without one", sword, ControlState::highlighted, true, Qt::red, "sword"},
      {"no image for a state without one", std::nullopt, ControlState::selected, false, Qt::red, "sword"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Button button(ButtonType::custom, {0, 0, 120, 40});
    button.setImage(sword);
    button.layoutIfNeeded();
    ASSERT_FALSE(button.needsLayout());
    button.setImage(c.image, c.state);
    EXPECT_EQ(button.needsLayout(), c.laysOut);
    ASSERT_TRUE(button.imageView()->image().has_value());
    // The corner is the one pixel that was repainted, so it tells the changed copy from the
    // original.
    EXPECT_EQ(button.imageView()->image()->pixels().pixelColor(0, 0), c.shownCorner);
    EXPECT_EQ(button.imageView()->image()->spokenName(), c.spokenName);
  }
  // Stands outside the table, whose loop requires an image to be shown in the end.
  Button button(ButtonType::custom, {0, 0, 120, 40});
  button.setImage(red);
  button.setImage(std::nullopt);
  EXPECT_FALSE(button.imageView()->image().has_value()) << "no image where there was one";
}

TEST(ButtonTest, TitleColoursFollowStateAndType) {
  Button custom;
  EXPECT_EQ(custom.currentTitleColor(), graphics::Color::white());
  custom.setTitleColor(graphics::Color::black());
  // Stored for the disabled state, so it replaces the black that the fallback to normal would
  // give.
  custom.setTitleColor(graphics::Color::fromRgb255(150, 150, 150), ControlState::disabled);
  custom.setEnabled(false);
  // Read from the label, so this also shows that disabling the button refreshed it.
  EXPECT_EQ(custom.titleLabel()->textColor(), graphics::Color::fromRgb255(150, 150, 150));

  Button system(ButtonType::system);
  system.setTintColor(graphics::Color::fromRgb255(241, 90, 37));
  EXPECT_EQ(system.currentTitleColor(), graphics::Color::fromRgb255(241, 90, 37));
}

// A system button's title is drawn in the tint it takes from its ancestors, whether the tint was
// set before the button joined them (a bar made its buttons after its tint) or after.
TEST(ButtonTest, SystemTitleFollowsTheTintOfItsAncestors) {
  const graphics::Color app = graphics::Color::fromRgb255(112, 45, 158);
  const graphics::Color later = graphics::Color::fromRgb255(46, 160, 90);
  View bar({0, 0, 300, 44});
  // A plain view between the bar and the button, so the tint has to pass through a view that sets
  // none itself.
  auto& group = bar.add<View>();
  bar.setTintColor(app);
  auto* done = new Button(ButtonType::system);
  done->setTitle("Done");
  group.addSubview(done);
  // The tint was set before the button joined, so joining the tree must itself recolour the title.
  EXPECT_EQ(done->titleLabel()->textColor(), app);
  bar.setTintColor(later);
  EXPECT_EQ(done->titleLabel()->textColor(), later);
  group.setTintColor(app);
  // Clearing the bar's tint must not disturb the button, which now takes its tint from the group.
  bar.setTintColor(std::nullopt);
  EXPECT_EQ(done->titleLabel()->textColor(), app) << "the nearer tint wins";
  done->removeFromSuperview();
  // The button leaves the group's tint behind, and the bar has none since it was cleared, so no
  // ancestor supplies one.
  bar.addSubview(done);
  EXPECT_EQ(done->titleLabel()->textColor(), done->tintColor()) << "the default again";
}

TEST(ButtonTest, IntrinsicSizeAddsImageTitleAndInsets) {
  Button button;
  button.setImage(squareImage(Qt::red, 20));
  button.setTitle("Go");
  const graphics::Size title = button.titleLabel()->intrinsicContentSize();
  button.setContentEdgeInsets({4, 6, 4, 6});
  // The title may be taller than the 20 of the image, depending on the font, so the expected
  // height takes the larger of the two.
  EXPECT_EQ(button.intrinsicContentSize(),
            (graphics::Size{6 + 20 + title.width + 6, 4 + std::max(20.0, title.height) + 4}));
}

TEST(ButtonTest, LayoutCentresImageThenTitle) {
  Button button({0, 0, 200, 44});
  button.setImage(squareImage(Qt::red, 20));
  button.setTitle("Go");
  button.layoutIfNeeded();
  const double titleWidth = button.titleLabel()->frame().width();
  // The middle of the 200 wide button is 100, and image and title are centred there together. With
  // a title 18 wide the image would start at 100 - 19 = 81.
  EXPECT_EQ(button.imageView()->frame().minX(), 100 - (20 + titleWidth) / 2);
  // The title begins exactly where the image ends; there is no gap unless insets make one.
  EXPECT_EQ(button.titleLabel()->frame().minX(), button.imageView()->frame().maxX());
  // Half of the height of 44: the image is centred vertically by itself.
  EXPECT_EQ(button.imageView()->frame().midY(), 22);
}

// A glyph bigger than its button shrinks, shape kept, so none of it is cut at the edges.
TEST(ButtonTest, ImageLargerThanTheContentShrinksIntoIt) {
  struct Case {
    graphics::Rect bounds;
    int side;
    double expectedSide;
  };
  // A side of 64 in 40 by 75 is scaled by 40 / 64 = 0.625 to 40, and in 120 by 30 by 30 / 64 =
  // 0.46875 to 30. A side of 20 fits and is not enlarged.
  const Case cases[] = {
      {{0, 0, 40, 75}, 64, 40},  // too wide: a narrow stepper button
      {{0, 0, 120, 30}, 64, 30}, // too tall
      {{0, 0, 40, 75}, 20, 20},  // fits: natural size
  };
  for (const Case& c : cases) {
    Button button(c.bounds);
    button.setImage(squareImage(Qt::red, c.side));
    button.layoutIfNeeded();
    const graphics::Rect image = button.imageView()->frame();
    EXPECT_DOUBLE_EQ(image.width(), c.expectedSide) << c.side;
    EXPECT_DOUBLE_EQ(image.height(), c.expectedSide) << c.side;
    // The right size alone is not enough: the image must also lie inside the bounds on all four
    // sides.
    EXPECT_GE(image.minX(), 0);
    EXPECT_LE(image.maxX(), c.bounds.width());
    EXPECT_GE(image.minY(), 0);
    EXPECT_LE(image.maxY(), c.bounds.height());
  }
}

TEST(ButtonTest, TemplateImageIsDrawnInTheTint) {
  // The button is as big as the image, so the pixel read at (5, 5) lies inside it.
  Button button({0, 0, 10, 10});
  button.setImage(squareImage(Qt::black).withRenderingMode(graphics::RenderingMode::alwaysTemplate));
  button.setTintColor(graphics::Color::fromRgb255(0, 0, 255));
  // Black pixels come out blue: a template gives its shape and the tint gives the colour. The
  // button is a custom one, so the image's own mode brings this about.
  EXPECT_EQ(button.renderedImage().pixelColor(5, 5), QColor(0, 0, 255));
}

TEST(ButtonTest, TapSendsTouchUpInsideUnlessDisabled) {
  View root({0, 0, 200, 200});
  auto* button = new Button({10, 10, 80, 40});
  root.addSubview(button);
  int presses = 0;
  // The handler refers to the local counter, so the button must not be tapped after the test ends.
  button->addTarget(nullptr, ControlEvent::touchUpInside, [&presses](Control&) { ++presses; });
  input::tap(*button);
  button->setEnabled(false);
  input::tap(*button);
  // The first tap counts; the second, on the disabled button, adds nothing.
  EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace platform::ui
