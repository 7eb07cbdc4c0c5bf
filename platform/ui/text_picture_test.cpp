#include "platform/ui/text_picture.h"

#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/services/main_queue.h"
#include "platform/ui/font_library.h"

namespace platform::ui {
namespace {

constexpr QSize kCanvas(160, 48);

struct Drawing {
  const char* name;
  QString text;
  QFont font;
  QColor ink;
  QColor ground;
  QPointF origin; // the painter's translation
  QImage::Format format = QImage::Format_ARGB32_Premultiplied;
  bool clipped = false;
};

// The text at its baseline in the painter's coordinates, and the area it stays inside.
void drawText(QPainter& painter, const Drawing& drawing) {
  painter.setFont(drawing.font);
  painter.setPen(drawing.ink);
  painter.drawText(QPointF(4, 28), drawing.text);
}
const QRectF kArea(-20, -20, 200, 80);

QImage painted(const Drawing& drawing, const std::function<void(QPainter&)>& paint) {
  QImage image(kCanvas, drawing.format);
  image.fill(drawing.ground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  if (drawing.clipped) painter.setClipRect(QRect(10, 12, 70, 14));
  painter.translate(drawing.origin);
  paint(painter);
  return image;
}

TEST(TextPictureTest, KeptPixelsAreThePixelsDrawingGivesWhereverTheTextLands) {
  const QFont bold = FontLibrary::font("Montserrat-Bold", 22).qFont();
  const QFont medium = FontLibrary::font("Montserrat-Medium", 13).qFont();
  const QColor white(Qt::white);
  const QColor orange(241, 90, 37);
  // One content for every case: a copy kept for one place must not show at another.
  const QString text = QStringLiteral("Lost Mine · 12");
  const std::vector<Drawing> drawings{
      {"on whole pixels", text, bold, white, orange, {0, 0}},
      {"a fraction right and down", text, bold, white, orange, {0.3, 0.6}},
      {"more than half a pixel over", text, bold, white, orange, {5.75, 2.5}},
      {"dark ink on white", text, medium, QColor(58, 58, 60), white, {1.2, 3.4}},
      {"translucent ink", text, medium, QColor(0, 0, 0, 120), orange, {0.5, 0.5}},
      {"under a clip", text, bold, white, orange, {0.3, 0.6}, QImage::Format_ARGB32_Premultiplied, true},
      {"on an opaque format", text, bold, white, orange, {0.3, 0.6}, QImage::Format_RGB32},
      {"the same text over another ground", text, bold, white, QColor(178, 34, 52), {0.3, 0.6}},
      {"another text at the same place", QStringLiteral("Campaign 7"), bold, white, orange, {0.3, 0.6}},
  };
  for (const Drawing& drawing : drawings) {
    SCOPED_TRACE(drawing.name);
    const QImage drawn = painted(drawing, [&](QPainter& painter) { drawText(painter, drawing); });
    const auto pictured = [&] {
      return painted(drawing, [&](QPainter& painter) {
        drawTextPicture(painter, drawing.text + drawing.ink.name(QColor::HexArgb), kArea, drawing.font,
                        [&](QPainter& target) { drawText(target, drawing); });
      });
    };
    EXPECT_EQ(pictured(), drawn) << "drawn the first time";
    EXPECT_EQ(pictured(), drawn) << "kept the second time";
    EXPECT_EQ(pictured(), drawn) << "copied from the kept pixels";
  }
}

// A text is drawn once where it first shows, measured and kept where it shows again, and copied
// from then on.
TEST(TextPictureTest, ATextIsDrawnOnceAtFirstAndCopiedFromItsThirdDrawing) {
  const Drawing drawing{
      "once",    QStringLiteral("Vale 12"), FontLibrary::font("Montserrat-Bold", 22).qFont(),
      Qt::white, QColor(241, 90, 37),       {0.3, 0.6}};
  const QImage drawn = painted(drawing, [&](QPainter& painter) { drawText(painter, drawing); });
  std::vector<int> paints;
  for (int round = 0; round < 4; ++round) {
    int count = 0;
    EXPECT_EQ(painted(drawing,
                      [&](QPainter& painter) {
                        drawTextPicture(painter, drawing.text + QStringLiteral("counted"), kArea,
                                        drawing.font, [&](QPainter& target) {
                                          ++count;
                                          drawText(target, drawing);
                                        });
                      }),
              drawn);
    paints.push_back(count);
  }
  // The second drawing paints over black and over white to find the pixels the text touches.
  EXPECT_EQ(paints, (std::vector<int>{1, 3, 0, 0}));
}

// A drawing of a text of its own that counts its paints in `paints`.
DrawingOfItsOwn countedDrawing(int& paints, const Drawing& drawing) {
  return [&paints, drawing]() -> std::function<void(QPainter&)> {
    return [&paints, drawing](QPainter& target) {
      ++paints;
      drawText(target, drawing);
    };
  };
}

// A text drawn once with a drawing of its own is measured on the next idle turn: its second drawing
// only keeps its pixels (a list's rows drawn again under a card that fades in), at every place.
// Drawn again before that turn (an animation's frame right after the gesture's), it is drawn once
// more as it is, and kept at its next drawing after the turn.
TEST(TextPictureTest, ATextDrawnOnceIsMeasuredOnAnIdleTurnAndOnlyKeptAtItsSecondDrawing) {
  struct Schedule {
    const char* name;
    std::vector<bool> idleTurnAfter; // after each drawing, whether the event loop idles
    std::vector<int> paints;
  };
  const std::vector<Schedule> schedules{
      {"an idle turn after each drawing", {true, true, true}, {1, 1, 0}},
      {"a frame before the idle turn", {false, true, true, true}, {1, 1, 1, 0}},
      {"two frames before the idle turn", {false, false, true, true, true}, {1, 1, 1, 1, 0}},
  };
  const QFont bold = FontLibrary::font("Montserrat-Bold", 22).qFont();
  const std::vector<Drawing> drawings{
      {"on whole pixels", QStringLiteral("Ahead 1"), bold, Qt::white, QColor(241, 90, 37), {0, 0}},
      {"a fraction right and down",
       QStringLiteral("Ahead 2"),
       bold,
       Qt::white,
       QColor(241, 90, 37),
       {0.3, 0.6}},
      {"translucent ink", QStringLiteral("Ahead 3"), bold, QColor(0, 0, 0, 120), Qt::white, {5.75, 2.5}},
      {"on an opaque format",
       QStringLiteral("Ahead 4"),
       bold,
       Qt::white,
       QColor(241, 90, 37),
       {0.3, 0.6},
       QImage::Format_RGB32},
  };
  for (const Schedule& schedule : schedules)
    for (const Drawing& drawing : drawings) {
      SCOPED_TRACE(std::string(schedule.name) + ", " + drawing.name);
      const QImage drawn = painted(drawing, [&](QPainter& painter) { drawText(painter, drawing); });
      // One text for each schedule: a text measured under one must not be found under the next.
      const QString text = drawing.text + QString::fromUtf8(schedule.name);
      int ahead = 0;
      std::vector<int> paints;
      for (const bool idles : schedule.idleTurnAfter) {
        int count = 0;
        EXPECT_EQ(painted(drawing,
                          [&](QPainter& painter) {
                            drawTextPicture(
                                painter, text, kArea, drawing.font,
                                [&](QPainter& target) {
                                  ++count;
                                  drawText(target, drawing);
                                },
                                countedDrawing(ahead, drawing));
                          }),
                  drawn);
        paints.push_back(count);
        if (idles) ASSERT_TRUE(services::MainQueue::main().runIdleTasks());
      }
      EXPECT_EQ(paints, schedule.paints);
      // Over black and over white, once.
      EXPECT_EQ(ahead, 2);
    }
}

// A text a frame shows twice (a badge in two rows) is drawn twice there, measured and kept where it
// shows again, and copied from then on. With a drawing of its own it is measured on an idle turn
// between the frames; before that turn, a later frame that shows it twice measures it itself.
TEST(TextPictureTest, ATextShownTwiceInAFrameIsDrawnTwiceThereAndKeptInTheNext) {
  struct Case {
    const char* name;
    bool drawingOfItsOwn;
    bool idleTurnBetweenFrames;
    std::vector<int> paints;
    int measuredAhead;
  };
  // The frame that measures a text paints it over black and over white, and then keeps it.
  const std::vector<Case> cases{
      {"without a drawing of its own", false, false, {2, 3, 0}, 0},
      {"measured on an idle turn", true, true, {2, 1, 0}, 2},
      {"before the idle turn", true, false, {2, 4, 0}, 0},
  };
  const Drawing drawing{
      "twice",   QStringLiteral("Vale 12"), FontLibrary::font("Montserrat-Bold", 22).qFont(),
      Qt::white, QColor(241, 90, 37),       {0.25, 0.5}};
  // Two rows, one under the other, each showing the text at the same fraction of a pixel.
  const auto frame = [&](const std::function<void(QPainter&)>& paint) {
    QImage image(QSize(kCanvas.width(), 2 * kCanvas.height()), drawing.format);
    image.fill(drawing.ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const int row : {0, 1}) {
      painter.save();
      painter.translate(drawing.origin + QPointF(0, row * kCanvas.height()));
      paint(painter);
      painter.restore();
    }
    painter.end();
    return image;
  };
  const QImage drawn = frame([&](QPainter& painter) { drawText(painter, drawing); });
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const QString text = drawing.text + QString::fromUtf8(each.name);
    int ahead = 0;
    std::vector<int> paints;
    for (int round = 0; round < 3; ++round) {
      int count = 0;
      EXPECT_EQ(frame([&](QPainter& painter) {
                  drawTextPicture(
                      painter, text, kArea, drawing.font,
                      [&](QPainter& target) {
                        ++count;
                        drawText(target, drawing);
                      },
                      each.drawingOfItsOwn ? countedDrawing(ahead, drawing) : nullptr);
                }),
                drawn);
      paints.push_back(count);
      if (each.idleTurnBetweenFrames) ASSERT_TRUE(services::MainQueue::main().runIdleTasks());
    }
    EXPECT_EQ(paints, each.paints);
    EXPECT_EQ(ahead, each.measuredAhead);
  }
}

// A text drawn at one place over a ground that changes at every drawing (a row fading in) keeps
// the pixels of its last few grounds: the pixels counted against the bound of every text's grounds
// stop growing with them.
TEST(TextPictureTest, ThePixelsKeptForATextStopGrowingWithTheGroundsItLetsGo) {
  const QFont bold = FontLibrary::font("Montserrat-Bold", 22).qFont();
  const QString content = QStringLiteral("Fading 9");
  int shade = 0;
  const auto drawOverAnotherGround = [&] {
    const Drawing drawing{"fading", content, bold, Qt::white, QColor(241, 90, shade++), {0.3, 0.6}};
    const QImage drawn = painted(drawing, [&](QPainter& painter) { drawText(painter, drawing); });
    EXPECT_EQ(painted(drawing,
                      [&](QPainter& painter) {
                        drawTextPicture(painter, content, kArea, drawing.font,
                                        [&](QPainter& target) { drawText(target, drawing); });
                      }),
              drawn);
  };
  const qsizetype before = keptTextPictureBytes();
  drawOverAnotherGround(); // noted
  drawOverAnotherGround(); // measured and kept
  const qsizetype oneGround = keptTextPictureBytes() - before;
  ASSERT_GT(oneGround, 0);
  const auto keptAfter = [&](int grounds) {
    for (int drawing = 0; drawing < grounds; ++drawing)
      drawOverAnotherGround();
    return keptTextPictureBytes() - before;
  };
  const qsizetype afterSome = keptAfter(8);
  EXPECT_LT(afterSome, 8 * oneGround);
  EXPECT_EQ(keptAfter(16), afterSome);
}

TEST(TextPictureTest, TextThatTouchesNoPixelDrawsNothing) {
  const Drawing blank{"spaces",  QStringLiteral("   "), FontLibrary::font("Montserrat-Bold", 22).qFont(),
                      Qt::white, QColor(241, 90, 37),   {0.3, 0.6}};
  const QImage ground = painted(blank, [](QPainter&) {});
  for (int round = 0; round < 2; ++round)
    EXPECT_EQ(painted(blank,
                      [&](QPainter& painter) {
                        drawTextPicture(painter, blank.text, kArea, blank.font,
                                        [&](QPainter& target) { drawText(target, blank); });
                      }),
              ground);
}

} // namespace
} // namespace platform::ui
