#include "platform/ui/glyphs_ahead.h"

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "platform/graphics/font.h"
#include "platform/ui/label.h"
#include "platform/ui/testing/rendered_glyphs.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

// A line holding a ligature ("fi"), capitals, digits, punctuation, a letter beyond ASCII and one
// beyond 16 bits that a fallback face draws.
const QString kLine = QStringLiteral("Quartz jinx, fifty BLOCKs vow: 42% Élan! 🐉");

// One line of `text` in `font` drawn at `x` into a picture at `ratio`, as a label lays it out.
QImage drawnLine(const QString& text, const QFont& font, double x, double ratio) {
  QImage image(QSize(400, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine().setLineWidth(400);
  layout.endLayout();
  QPainter painter(&image);
  painter.setPen(Qt::black);
  layout.draw(&painter, {x, 8});
  return image;
}

struct Case {
  double pointSize; // one no other test draws in, so that its glyphs are new to the process
  double ratio;
};

class GlyphsAheadTest : public ::testing::TestWithParam<Case> {};

// Labels placed at every fraction of a pixel, drawn after the glyphs of their characters were
// drawn ahead, render no glyph; and the glyphs drawn ahead give the pixels of glyphs rendered as
// a line first needs them (on a thread of their own, where none was drawn before).
TEST_P(GlyphsAheadTest, LabelsAnywhereWithinAPixelRenderNoGlyphOnceTheirCharactersWereDrawnAhead) {
  const Case& test = GetParam();
  const graphics::Font font = graphics::Font::system(test.pointSize);
  const std::vector<double> places = {0, 0.1, 0.24, 0.3, 0.49, 0.6, 0.74, 0.9, 0.99};
  GlyphsAhead ahead({font.qFont()}, kLine, test.ratio);
  while (ahead.rasteriseFor(1)) {
  }

  View host({0, 0, 400, 40});
  const std::size_t before = testing::renderedGlyphs();
  for (const double place : places) {
    SCOPED_TRACE(place);
    Label label({place, 4, 380, 30});
    label.setFont(font);
    label.setText(kLine.toStdString());
    host.addSubview(&label);
    (void)host.renderedImage(test.ratio);
    label.removeFromSuperview();
  }
  EXPECT_EQ(testing::renderedGlyphs(), before);

  std::vector<QImage> late(places.size());
  std::thread elsewhere([&] {
    for (std::size_t index = 0; index < places.size(); ++index)
      late[index] = drawnLine(kLine, font.qFont(), places[index], test.ratio);
  });
  elsewhere.join();
  for (std::size_t index = 0; index < places.size(); ++index)
    EXPECT_EQ(drawnLine(kLine, font.qFont(), places[index], test.ratio), late[index]) << places[index];
}

INSTANTIATE_TEST_SUITE_P(Ratios, GlyphsAheadTest,
                         ::testing::Values(Case{13.25, 1}, Case{14.25, 2}, Case{15.25, 1.5}));

// A second one for the same characters and font has nothing left to draw; one for more characters
// draws only theirs.
TEST(GlyphsAheadRepeatTest, CharactersDrawnAheadOnceAreNotDrawnAgain) {
  const QFont font = graphics::Font::system(16.25).qFont();
  GlyphsAhead first({font}, QStringLiteral("abc"), 1);
  while (first.rasteriseFor(1)) {
  }
  std::size_t before = testing::renderedGlyphs();
  GlyphsAhead again({font, font}, QStringLiteral("cab"), 1);
  EXPECT_FALSE(again.rasteriseFor(1));
  EXPECT_EQ(testing::renderedGlyphs(), before);
  GlyphsAhead more({font}, QStringLiteral("abc7"), 1);
  while (more.rasteriseFor(1)) {
  }
  EXPECT_EQ(testing::renderedGlyphs(), before + 5) << "the five positions of \"7\"";
}

// Qt keeps an emoji's picture for each colour it was drawn in: a white label's emoji drawn ahead in
// white loads fewer glyphs from its face when the label is drawn than one drawn ahead in black, which
// loads its picture again.
TEST(GlyphsAheadColourTest, AnEmojisPictureDrawnAheadServesLabelsOfTheColourItWasDrawnIn) {
  // Each at a size of its own, so that its glyphs are new to the process.
  const auto loadsOfAWhiteLabel = [](double pointSize, QColor ahead) -> std::size_t {
    // A face whose glyphs are pictures.
    const std::optional<graphics::Font> emoji = graphics::Font::named("NotoColorEmoji", pointSize);
    if (!emoji) return 0;
    GlyphsAhead drawing({emoji->qFont()}, QStringLiteral("🔍"), 1, ahead);
    while (drawing.rasteriseFor(1)) {
    }
    View host({0, 0, 100, 40});
    Label label({0.3, 4, 90, 30});
    label.setFont(*emoji);
    label.setTextColor(graphics::Color::white());
    label.setText("🔍");
    host.addSubview(&label);
    const std::size_t before = testing::loadedGlyphs();
    (void)host.renderedImage(1);
    return testing::loadedGlyphs() - before;
  };
  ASSERT_TRUE(graphics::Font::named("NotoColorEmoji", 12).has_value());
  EXPECT_LT(loadsOfAWhiteLabel(17.25, Qt::white), loadsOfAWhiteLabel(18.25, Qt::black));
}

} // namespace
} // namespace platform::ui
