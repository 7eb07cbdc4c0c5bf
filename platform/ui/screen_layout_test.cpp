// A small screen built the way the screens of the program are: a rounded, shadowed card holding
// a column of rows (each a name and a value) laid out by constraints and stacks, and a gradient
// bar under it. Checks every frame to the point and keeps a PNG of it as a test artifact.

#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/testing/geometry_printing.h"
#include "platform/ui/gradient_layer.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/testing/snapshot.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using graphics::Color;
using graphics::Rect;
using graphics::Size;

// Stands in for a label: content of a fixed size.
class Box : public View {
public:
  Box(Size content, Color color) : content_(content) { setBackgroundColor(color); }
  Size intrinsicContentSize() const override { return content_; }

private:
  Size content_;
};

// The order of the steps matters: the rows go into the card, the bar is constrained to the card,
// and setUpBar() lays the whole tree out. The raw pointers are handles for the test; each view
// belongs to its parent once added.
struct LayoutScreen {
  View root{Rect(0, 0, 390, 300)};
  View* card = new View;
  StackView* column = new StackView;
  std::vector<StackView*> rows;
  View* bar = new View;

  LayoutScreen() {
    root.setBackgroundColor(Color::white());
    setUpCard();
    setUpRows();
    setUpBar();
  }

  void setUpCard() {
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->setBackgroundColor(Color::fromRgb255(241, 242, 246));
    card->layer().setCornerRadius(16);
    card->layer().setShadowOpacity(0.3);
    card->layer().setShadowOffset({0, 3});
    card->layer().setShadowRadius(3);
    root.addSubview(card);
    // No height is given here: it comes from the column that setUpRows() pins to the card's top
    // and bottom. Each side lies 16 points in, 8 of margin and 8 of constant, so the card is 390 -
    // 32 = 358 wide.
    LayoutConstraint::activate(
        {card->leadingAnchor().constraintEqualTo(root.layoutMarginsGuide().leadingAnchor(), 8),
         card->trailingAnchor().constraintEqualTo(root.layoutMarginsGuide().trailingAnchor(), -8),
         card->topAnchor().constraintEqualTo(root.topAnchor(), 16)});
  }

  void setUpRows() {
    column->setAxis(LayoutAxis::vertical);
    column->setSpacing(8);
    column->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->addSubview(column);
    for (int row = 0; row < 3; ++row) {
      auto* line = new StackView({new Box({120, 20}, Color::fromRgb255(195, 195, 195)),
                                  new Box({40, 20}, Color::fromRgb255(241, 90, 37))});
      line->setSpacing(8);
      column->addArrangedSubview(line);
      rows.push_back(line);
    }
    // These pins make the card wrap the column: three rows of 20 and two gaps of 8 make 76, and 12
    // above and below make 100.
    LayoutConstraint::activate({column->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 12),
                                column->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -12),
                                column->topAnchor().constraintEqualTo(card->topAnchor(), 12),
                                column->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -12)});
  }

  void setUpBar() {
    bar->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(bar);
    LayoutConstraint::activate({bar->leadingAnchor().constraintEqualTo(card->leadingAnchor()),
                                bar->trailingAnchor().constraintEqualTo(card->trailingAnchor()),
                                bar->topAnchor().constraintEqualTo(card->bottomAnchor(), 12),
                                bar->heightAnchor().constraintEqualToConstant(40)});
    // The gradient's frame is copied from the bar's bounds, which get their size from this pass.
    // It is copied once, so it would not follow a later change of the bar's size.
    root.layoutIfNeeded();
    auto gradient = std::make_shared<GradientLayer>();
    gradient->setFrame(bar->bounds());
    gradient->setColors({Color::fromRgb255(241, 90, 37), Color::fromRgb255(182, 36, 13)});
    gradient->setLocations({0, 0.625});
    // Runs from the right edge to the left and reaches the second colour after 0.625 of the way,
    // 223.75 of 358 points; the rest stays plain.
    gradient->setStartPoint({1, 0.5});
    gradient->setEndPoint({0, 0.5});
    bar->layer().insertSublayer(gradient, 0);
    bar->layer().setCornerRadius(20);
    // Without clipping, the gradient sublayer would draw square corners over the bar's rounded
    // ones.
    bar->setClipsToBounds(true);
  }
};

TEST(ScreenLayoutTest, FramesToThePointAndASnapshot) {
  LayoutScreen screen;
  screen.root.layoutIfNeeded();
  EXPECT_EQ(screen.card->frame(), Rect(16, 16, 358, 100));
  EXPECT_EQ(screen.column->frame(), Rect(12, 12, 334, 76));
  for (std::size_t row = 0; row < screen.rows.size(); ++row) {
    EXPECT_EQ(screen.rows[row]->frame(), Rect(0, 28.0 * row, 334, 20)) << row;
    const auto& cells = screen.rows[row]->arrangedSubviews();
    // The name cell takes up the slack, 334 - 8 - 40 = 286 against its own 120, while the value
    // cell keeps its 40.
    EXPECT_EQ(cells[0]->frame(), Rect(0, 0, 286, 20)) << row;
    EXPECT_EQ(cells[1]->frame(), Rect(294, 0, 40, 20)) << row;
  }
  EXPECT_EQ(screen.bar->frame(), Rect(16, 128, 358, 40));

  const std::filesystem::path file = input::saveSnapshot(screen.root, "screen_layout");
  ASSERT_FALSE(file.empty());
  EXPECT_TRUE(std::filesystem::exists(file));
  const QImage image = screen.root.renderedImage();
  EXPECT_EQ(image.pixelColor(17, 17), QColor(Qt::white)) << "the card's corner is rounded";
  // The card ends at y = 116, so this point is just below it, within reach of a shadow moved down
  // by 3.
  EXPECT_LT(image.pixelColor(195, 118).red(), 250) << "its shadow falls below it";
  EXPECT_EQ(image.pixelColor(30, 30), QColor(195, 195, 195)) << "first name cell";
  EXPECT_EQ(image.pixelColor(330, 30), QColor(241, 90, 37)) << "first value cell";
  // At x = 60 the bar has its plain end colour, green 36; at x = 360, 14 points from the right
  // edge, green is still close to 90.
  EXPECT_GT(image.pixelColor(360, 148).green(), image.pixelColor(60, 148).green())
      << "gradient runs right to left";
}

} // namespace
} // namespace platform::ui
