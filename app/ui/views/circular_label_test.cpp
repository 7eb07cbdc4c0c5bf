/*
 * Checks where CircularLabel places its characters and where the drawn letters end up.
 * RecordingLabel notes the angle and rotation of each character on the way to the real drawing,
 * while ink renders a label and measures the pixels left by it. Rendering is what fills `placed`,
 * so a test calls ink before it looks at the recorded characters.
 */
#include "app/ui/views/circular_label.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

namespace {

using platform::graphics::Font;
using platform::graphics::Rect;

// Records where each character goes, and draws it as the label would.
class RecordingLabel : public velmora::CircularLabel {
public:
  using CircularLabel::CircularLabel;
  struct Placed {
    std::string character;
    double angle;
    double rotation;
  };
  // Depends on drawTextOnArc calling this virtual method once per character, in text order. The
  // call to the base class keeps the pixels that ink measures.
  void drawCharacter(const std::string& character, QPainter& context, double radius, double angle,
                     double rotation) override {
    placed.push_back({character, angle, rotation});
    CircularLabel::drawCharacter(character, context, radius, angle, rotation);
  }
  // Grows with each rendering and is not cleared, so a test renders its label just once.
  std::vector<Placed> placed;
};

// The bounding box of the drawn (non-transparent) pixels; null when nothing is drawn.
QRect ink(velmora::CircularLabel& label) {
  const QImage image = label.renderedImage(1.0);
  // Starts null; the first pixel that counts becomes the box, and later ones widen it. Alpha of 40
  // or less, out of 255, is ignored, so faint edges do not count.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).alpha() > 40) box = box.united(QRect(x, y, 1, 1));
  return box;
}

// Divides by the count, so the callers first assert that characters were placed. The mean equals
// the label's angle only when all characters are equally wide, which is why the texts are "WWWW".
double meanAngle(const std::vector<RecordingLabel::Placed>& placed) {
  double sum = 0;
  for (const auto& p : placed)
    sum += p.angle;
  return sum / static_cast<double>(placed.size());
}

TEST(CircularLabel, TheRadiusIsHalfTheShorterSideLessTheTextHeightPlusFive) {
  velmora::CircularLabel label(Rect(0, 0, 120, 100));
  // The shorter side is 100, so this is 100 / 2 - 0 + 5.
  EXPECT_DOUBLE_EQ(label.arcRadius(), 55) << "no text, no height";
  for (const double size : {10.0, 20.0, 30.0}) {
    label.setFont(Font::system(size));
    label.setText("Brom");
    // Measured here too, as the height depends on the font the machine supplies.
    const double height = QFontMetricsF(label.font().qFont()).height();
    EXPECT_DOUBLE_EQ(label.arcRadius(), 50 - height + 5) << size;
  }
}

TEST(CircularLabel, AnEmptyTextDrawsNothing) {
  RecordingLabel label(Rect(0, 0, 100, 100));
  label.setTextColor(platform::graphics::Color::black());
  EXPECT_TRUE(ink(label).isNull());
  EXPECT_TRUE(label.placed.empty());
}

TEST(CircularLabel, ByDefaultANameRunsClockwiseCentredJustLeftOfTheTopAndUpright) {
  RecordingLabel label(Rect(0, 0, 120, 120));
  label.setFont(Font::system(14));
  label.setText("WWWW");
  const QRect drawn = ink(label);
  ASSERT_EQ(label.placed.size(), 4U);
  EXPECT_NEAR(meanAngle(label.placed), 1.6, 1e-9);
  // Angles grow counter-clockwise, so text running clockwise has falling ones.
  for (std::size_t index = 1; index < label.placed.size(); ++index)
    EXPECT_LT(label.placed[index].angle, label.placed[index - 1].angle) << "left to right over the top";
  for (const auto& p : label.placed)
    EXPECT_DOUBLE_EQ(p.rotation, p.angle - std::numbers::pi / 2);
  EXPECT_LT(drawn.bottom(), 60) << "above the centre";
  EXPECT_LT(drawn.center().x(), 60) << "just left of the top";
  // An angle of 1.6 is only about 0.03 past the top, which shifts the middle left by less than two
  // pixels on a circle this size.
  EXPECT_GT(drawn.center().x(), 50);
}

TEST(CircularLabel, CounterClockwiseAtTheBottomReadsLeftToRightUpright) {
  RecordingLabel label(Rect(0, 0, 120, 120));
  label.setFont(Font::system(14));
  label.setText("WWWW");
  label.clockwise = false;
  // This is 6 o'clock; adding the quarter turn gives a rotation of 0 there, so the letters stand
  // upright.
  label.angle = -std::numbers::pi / 2;
  const QRect drawn = ink(label);
  ASSERT_EQ(label.placed.size(), 4U);
  EXPECT_NEAR(meanAngle(label.placed), -std::numbers::pi / 2, 1e-9);
  for (std::size_t index = 1; index < label.placed.size(); ++index)
    EXPECT_GT(label.placed[index].angle, label.placed[index - 1].angle) << "left to right under the bottom";
  for (const auto& p : label.placed)
    EXPECT_DOUBLE_EQ(p.rotation, p.angle + std::numbers::pi / 2);
  EXPECT_GT(drawn.top(), 60) << "below the centre";
  EXPECT_NEAR(drawn.center().x(), 60, 3);
}

TEST(CircularLabel, ALargerFontMovesTheCircleInSoTheLettersStayInside) {
  for (const double size : {12.0, 24.0, 36.0}) {
    velmora::CircularLabel label(Rect(0, 0, 140, 140));
    label.setFont(Font::system(size));
    label.setText("Ser Aldric");
    const QRect drawn = ink(label);
    ASSERT_FALSE(drawn.isNull()) << size;
    // Pixels run from 0 to 139, so these limits keep one clear pixel at the top, left and right.
    EXPECT_GE(drawn.top(), 1) << size;
    EXPECT_GE(drawn.left(), 1) << size;
    EXPECT_LE(drawn.right(), 138) << size;
  }
}

} // namespace
