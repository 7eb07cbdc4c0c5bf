#include "platform/ui/label.h"

#include <cmath>

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace platform::ui {
namespace {

double lineHeight(const Label& label) {
  return QFontMetricsF(label.font().qFont()).lineSpacing();
}

TEST(LabelTest, SingleLineIntrinsicSizeIsTheWholeText) {
  Label label;
  label.setText("Armor Class");
  const QFontMetricsF metrics(label.font().qFont());
  const graphics::Size size = label.intrinsicContentSize();
  EXPECT_EQ(size.width, std::ceil(metrics.horizontalAdvance("Armor Class")));
  EXPECT_EQ(size.height, std::ceil(metrics.lineSpacing()));
  label.setText("");
  EXPECT_EQ(label.intrinsicContentSize(), (graphics::Size{0, 0}));
}

TEST(LabelTest, SizeThatFitsWrapsAndHonoursTheLineLimit) {
  Label label;
  label.setText("one two three four five six seven eight nine ten");
  const double singleWidth = label.intrinsicContentSize().width;
  struct Case {
    std::int64_t lines;
    double expectedLines;
  };
  // At a third of the width the text needs at least three lines.
  for (const Case& c : {Case{1, 1}, Case{2, 2}}) {
    label.setNumberOfLines(c.lines);
    const graphics::Size fitted = label.sizeThatFits({singleWidth / 3, 1000});
    EXPECT_EQ(fitted.height, std::ceil(lineHeight(label) * c.expectedLines)) << c.lines;
    if (c.lines != 1) {
      EXPECT_LE(fitted.width, std::ceil(singleWidth / 3)) << c.lines;
    }
  }
  label.setNumberOfLines(0);
  EXPECT_GE(label.sizeThatFits({singleWidth / 3, 1000}).height, std::ceil(lineHeight(label) * 3));
}

TEST(LabelTest, HardLineBreaksMakeLines) {
  Label label;
  label.setNumberOfLines(0);
  label.setText("first\r\nsecond\nthird");
  EXPECT_EQ(label.sizeThatFits({1000, 1000}).height, std::ceil(lineHeight(label) * 3));
}

TEST(LabelTest, SizeToFitKeepsTheOrigin) {
  Label label({5, 6, 1, 1});
  label.setText("Hit Points");
  label.sizeToFit();
  EXPECT_EQ(label.frame().origin, (graphics::Point{5, 6}));
  EXPECT_EQ(label.frame().size, label.intrinsicContentSize());
}

TEST(LabelTest, TouchesPassThroughToTheViewBehind) {
  View root({0, 0, 100, 100});
  auto* label = new Label({0, 0, 100, 100});
  label->setText("tap me");
  root.addSubview(label);
  EXPECT_EQ(root.hitTest({50, 50}), &root);
}

TEST(LabelTest, DrawsItsTextInItsColour) {
  Label label({0, 0, 120, 40});
  label.setText("WWWW");
  label.setTextColor(graphics::Color::fromRgb255(255, 0, 0));
  label.setTextAlignment(TextAlignment::center);
  const QImage image = label.renderedImage();
  bool foundRed = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      foundRed = foundRed || (image.pixelColor(x, y).red() > 150 && image.pixelColor(x, y).green() < 80);
  EXPECT_TRUE(foundRed);
}

} // namespace
} // namespace platform::ui
