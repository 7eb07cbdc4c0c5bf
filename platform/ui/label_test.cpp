#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

foundation::TextAttributes coloured(double red, double green, double blue, std::optional<double> size = {}) {
  foundation::TextAttributes attributes;
  attributes.foregroundColor = foundation::TextColor{red, green, blue, 1};
  attributes.pointSize = size;
  return attributes;
}

TEST(LabelTest, AttributedTextMeasuresWithItsRunFonts) {
  Label label;
  label.setText("WWWW");
  const graphics::Size plain = label.intrinsicContentSize();
  foundation::AttributedString text("WW", coloured(1, 0, 0));
  text.append("WW", coloured(0, 0, 1, 40));
  label.setAttributedText(text);
  EXPECT_EQ(label.text(), "WWWW");
  const graphics::Size rich = label.intrinsicContentSize();
  const QFontMetricsF small(label.font().qFont());
  const QFontMetricsF large(label.font().withSize(40).qFont());
  EXPECT_GT(rich.width, plain.width);
  EXPECT_NEAR(rich.width, small.horizontalAdvance("WW") + large.horizontalAdvance("WW"), 2);
  EXPECT_NEAR(rich.height, large.height(), 2);

  label.setNumberOfLines(0);
  foundation::AttributedString lines("one\ntwo\r\nthree");
  label.setAttributedText(lines);
  EXPECT_NEAR(label.sizeThatFits({1000, 1000}).height, 3 * small.height(), 3);

  label.setText("WWWW");
  EXPECT_FALSE(label.attributedText().has_value());
  EXPECT_EQ(label.intrinsicContentSize().height, plain.height);
  label.setAttributedText(std::nullopt);
  EXPECT_EQ(label.text(), "");
  EXPECT_EQ(label.intrinsicContentSize(), (graphics::Size{0, 0}));
}

TEST(LabelTest, DrawsEachRunInItsOwnColour) {
  Label label({0, 0, 200, 60});
  label.setTextColor(graphics::Color::fromRgb255(0, 255, 0));
  foundation::AttributedString text("WWWW", coloured(1, 0, 0));
  text.append("WWWW", coloured(0, 0, 1));
  label.setAttributedText(text);
  const QImage image = label.renderedImage();
  int redMaxX = -1;
  int blueMinX = image.width();
  bool foundDefaultColour = false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.red() > 150 && pixel.green() < 80 && pixel.blue() < 80) redMaxX = std::max(redMaxX, x);
      if (pixel.blue() > 150 && pixel.red() < 80 && pixel.green() < 80) blueMinX = std::min(blueMinX, x);
      foundDefaultColour = foundDefaultColour || (pixel.green() > 150 && pixel.red() < 80);
    }
  }
  ASSERT_GE(redMaxX, 0);
  ASSERT_LT(blueMinX, image.width());
  // The red run comes first, then the blue one; the label's own colour is not used.
  EXPECT_LT(redMaxX, blueMinX);
  EXPECT_FALSE(foundDefaultColour);
}

} // namespace
} // namespace platform::ui
