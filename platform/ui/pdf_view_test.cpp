/*
 * Drives a PdfView over small PDF files written to a temporary folder and checks its layout,
 * positions, zooming, drawing and stopping. Page sizes are set against a 200 × 300 view, so
 * expected scales, offsets and pixels can be worked out by hand. A process beside the window reads
 * and draws, so tests wait through `open` or `drawn` before they look at pixels. Tests that depend
 * on a delay or a budget hold a clock and advance it themselves.
 */
#include "platform/ui/pdf_view.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/graphics/pdf_writer.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/testing/hostile_pdf.h"
#include "platform/ui/testing/outside_work.h"
#include "platform/ui/testing/snapshot.h"

namespace platform::ui {
namespace {

using graphics::Rect;
using graphics::Size;

// Pages may come back from the file a little off their colour (compressed images).
bool near(const QColor& shown, const QColor& expected) {
  return std::abs(shown.red() - expected.red()) < 40 && std::abs(shown.green() - expected.green()) < 40 &&
         std::abs(shown.blue() - expected.blue()) < 40;
}

// A document of three pages in plain colours: red and green 200 × 300, a wide blue 400 × 100.
class PdfViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() /
             ("velmora-pdf-view-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
    const auto page = [](int width, int height, Qt::GlobalColor color) {
      QImage image(width, height, QImage::Format_RGB32);
      image.fill(color);
      return graphics::Image(image);
    };
    const auto bytes = graphics::pdfFromImages(
        {page(200, 300, Qt::red), page(200, 300, Qt::green), page(400, 100, Qt::blue)});
    ASSERT_TRUE(bytes);
    write(document, *bytes);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  void write(const std::filesystem::path& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path path() const { return folder / document; }

  // Opens `file` in `shown` and waits, as the user does, until its reader has drawn what shows.
  static bool open(PdfView& shown, const std::filesystem::path& file) {
    // Two layers tell three states apart: the outer is empty until the view answers; the inner is
    // empty when the document opened and holds the reason when it was refused. Assigning an empty
    // `refusal` still fills the outer one, which ends the wait.
    std::optional<std::optional<std::string>> told;
    shown.openDocument(file, {.opened = [&](std::optional<std::string> refusal) { told = refusal; }});
    const bool answered = input::waitForOutsideWork([&] { return told.has_value(); });
    // `told` may be read only after an answer came, so `answered` stands first.
    return answered && !*told && drawn();
  }
  // Waits until the tiles on screen are drawn.
  static bool drawn() { return input::waitForPdfWork(); }

  std::filesystem::path folder;
  std::filesystem::path document = "three.pdf";
  PdfView view{Rect(0, 0, 200, 300)};
};

TEST_F(PdfViewTest, OpensADocumentAndFitsTheWidestPageToTheWidth) {
  ASSERT_TRUE(open(view, path()));
  EXPECT_EQ(view.pageCount(), 3);
  EXPECT_EQ(view.pageSize(2), Size(400, 100));
  EXPECT_EQ(view.pageSize(3), std::nullopt);
  EXPECT_TRUE(view.autoScales());
  EXPECT_EQ(view.scaleFactor(), 0.5);
  // 700 points of pages at 0.5 make 350, and two gaps of 8 bring it to 366: gaps are screen points
  // and do not shrink with the scale.
  EXPECT_EQ(view.contentSize(), Size(200, (300 + 300 + 100) * 0.5 + 2 * PdfView::pageGap));
  EXPECT_EQ(view.currentPage(), 0);
  // Page 0 takes 100 of the view's 200 points, leaving 50 on its left, which is 100 page points at
  // scale 0.5; hence the negative x.
  EXPECT_EQ(view.visibleRectOnPage(), Rect(-100, 0, 400, 600)); // page 0 is centred, half as wide
}

TEST_F(PdfViewTest, AFileThatIsMissingOrNoPdfShowsNothing) {
  write("notes.pdf", {'h', 'e', 'l', 'l', 'o'});
  for (const char* name : {"missing.pdf", "notes.pdf"}) {
    SCOPED_TRACE(name);
    // A good document is opened first in each round, so the checks below also prove that a refused
    // file clears what was shown.
    ASSERT_TRUE(open(view, path()));
    EXPECT_FALSE(open(view, folder / name));
    EXPECT_FALSE(view.hasDocument());
    EXPECT_EQ(view.pageCount(), 0);
    EXPECT_EQ(view.currentPage(), std::nullopt);
    EXPECT_EQ(view.visibleRectOnPage(), std::nullopt);
    EXPECT_EQ(view.contentSize(), Size());
  }
}

TEST_F(PdfViewTest, GoingToAPageOrRectangleShowsItAtTheTopLeft) {
  ASSERT_TRUE(open(view, path()));
  view.setScaleFactor(1);
  EXPECT_FALSE(view.autoScales());
  view.goToPage(1);
  EXPECT_EQ(view.currentPage(), 1);
  EXPECT_EQ(view.contentOffset().y, 300 + PdfView::pageGap);
  // At scale 1 the content is 400 wide and page 1 starts 100 points in, so an x of 0 shows that
  // `goToPage` scrolls sideways too.
  EXPECT_EQ(view.visibleRectOnPage(), Rect(0, 0, 200, 300));
  view.goToPage(7); // no such page: nothing moves
  EXPECT_EQ(view.currentPage(), 1);

  view.setScaleFactor(2);
  view.goToRect({50, 100, 10, 10}, 1);
  EXPECT_EQ(view.currentPage(), 1);
  // Only the corner of the rectangle asked for counts: the area read back is 200 / 2 by 300 / 2,
  // not 10 × 10.
  EXPECT_EQ(view.visibleRectOnPage(), Rect(50, 100, 100, 150));
  // Zooming keeps the place at the top-left corner.
  view.setScaleFactor(4);
  EXPECT_EQ(view.visibleRectOnPage(), Rect(50, 100, 50, 75));
}

TEST_F(PdfViewTest, APositionReadBackReopensAtTheSamePlace) {
  struct Case {
    std::int64_t page;
    Rect rect;
    double zoom;
  };
  // The last case asks for more than the content allows. At zoom 3 page 2 starts at 1800 + 16 =
  // 1816 and the content ends at 2116, so a view 300 high stops at 1816 and shows the page from y
  // 0, not 10. The second view is therefore compared with the rectangle read back, not with
  // `rect`.
  const Case cases[] = {{0, {0, 0, 0, 0}, 1}, {1, {20, 40, 0, 0}, 1.5}, {2, {100, 10, 0, 0}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    PdfView reading(Rect(0, 0, 200, 300));
    ASSERT_TRUE(open(reading, path()));
    reading.setScaleFactor(c.zoom);
    reading.goToRect(c.rect, c.page);
    const auto page = reading.currentPage();
    const auto shown = reading.visibleRectOnPage();
    ASSERT_TRUE(page && shown);

    PdfView reopened(Rect(0, 0, 200, 300));
    ASSERT_TRUE(open(reopened, path()));
    reopened.setScaleFactor(reading.scaleFactor());
    reopened.goToRect(*shown, *page);
    EXPECT_EQ(reopened.currentPage(), page);
    EXPECT_EQ(reopened.visibleRectOnPage(), shown);
  }
}

TEST_F(PdfViewTest, ASnapshotIsAnOpaqueImageOfWhatIsShown) {
  ASSERT_TRUE(open(view, path()));
  view.setScaleFactor(1);
  view.goToPage(1);
  ASSERT_TRUE(drawn());
  const QImage snapshot = view.snapshot(2);
  EXPECT_EQ(snapshot.size(), QSize(400, 600));
  EXPECT_FALSE(snapshot.hasAlphaChannel());
  EXPECT_TRUE(near(snapshot.pixelColor(200, 300), Qt::green));

  // The last page cannot come to the top: the content ends with it at the bottom edge.
  view.goToPage(2);
  // Page 2 starts at 616 and the content ends at 716, so the offset stops at 416. In the view,
  // page 1 then ends at y 192, the gap runs to 200 and page 2 fills the rest; page 1 starts at x
  // 100, which leaves x 50 beside it.
  EXPECT_EQ(view.currentPage(), 1);
  ASSERT_TRUE(drawn());
  const QImage wide = view.snapshot();
  const QColor background = view.backgroundColor()->toQColor();
  EXPECT_TRUE(near(wide.pixelColor(100, 250), Qt::blue));
  EXPECT_TRUE(near(wide.pixelColor(150, 50), Qt::green));
  EXPECT_EQ(wide.pixelColor(50, 50), background);   // beside the narrower page
  EXPECT_EQ(wide.pixelColor(150, 196), background); // the gap between pages
  input::saveSnapshot(view, "pdf-view-last-page");
}

TEST_F(PdfViewTest, CtrlWithTheWheelAndAPinchZoomAboutThePointer) {
  const QPointF at(60, 90);
  struct Case {
    const char* name;
    std::function<void(PdfView&)> zoom;
    double factor;
  };
  const std::vector<Case> cases{
      {"Ctrl and the wheel",
       [&](PdfView& shown) {
         QWheelEvent wheel(at, shown.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                           Qt::NoScrollPhase, false);
         QApplication::sendEvent(&shown, &wheel);
       },
       1.1},
      {"a trackpad's pinch",
       [&](PdfView& shown) {
         // The value of a zoom step is the change in scale, so 0.5 makes the pages 1.5 times as
         // large.
         for (auto [type, value] :
              {std::pair{Qt::BeginNativeGesture, 0.0}, std::pair{Qt::ZoomNativeGesture, 0.5},
               std::pair{Qt::EndNativeGesture, 0.0}}) {
           QNativeGestureEvent gesture(type, QPointingDevice::primaryPointingDevice(), 2, at, at,
                                       shown.mapToGlobal(at), value, QPointF());
           QApplication::sendEvent(&shown, &gesture);
         }
       },
       1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Time stands still until the test advances it, so the stretched drawings can be looked at
    // before the sharp ones replace them.
    TestClock clock;
    PdfView shown(Rect(0, 0, 200, 300));
    ASSERT_TRUE(open(shown, path()));
    shown.setScaleFactor(2);
    shown.goToRect({20, 40, 0, 0}, 1);
    // `convertRectToPage` takes bounds coordinates, which in a scroll view start at the content
    // offset. The place under the pointer is (20 + 60 / 2, 40 + 90 / 2) = (50, 85) on page 1.
    const graphics::Point pointer = graphics::Point::fromQt(at) + shown.contentOffset();
    const Rect before = shown.convertRectToPage({pointer.x, pointer.y, 0, 0}, 1);
    ASSERT_TRUE(drawn());
    const std::int64_t drawnBefore = shown.drawnPixelCount();
    c.zoom(shown);
    // The drawings made before are stretched while the gesture goes on, then drawn anew.
    EXPECT_TRUE(near(shown.snapshot().pixelColor(100, 150), Qt::green));
    EXPECT_EQ(shown.drawnPixelCount(), drawnBefore);
    clock.advance(PdfView::sharpenDelay + 0.01);
    ASSERT_TRUE(drawn());
    EXPECT_TRUE(near(shown.snapshot().pixelColor(100, 150), Qt::green));
    EXPECT_GT(shown.drawnPixelCount(), 0);
    EXPECT_NEAR(shown.scaleFactor(), 2 * c.factor, 1e-9);
    EXPECT_FALSE(shown.autoScales());
    // The zoom moves the offset, so it is read again: at scale 2.2 the left edge must come to 50 -
    // 60 / 2.2, about 22.7, for x 50 to stay under the pointer.
    const graphics::Point after = graphics::Point::fromQt(at) + shown.contentOffset();
    const Rect under = shown.convertRectToPage({after.x, after.y, 0, 0}, 1);
    EXPECT_NEAR(under.minX(), before.minX(), 1e-6) << "the place under the pointer stays there";
    EXPECT_NEAR(under.minY(), before.minY(), 1e-6);
  }
}

TEST_F(PdfViewTest, AtTheLargestScaleOnlyWhatShowsIsDrawn) {
  // A page red on its left half and blue on its right, so that misplaced squares would show (the
  // image is smoothed over a few points either side of the border).
  QImage halves(200, 300, QImage::Format_RGB32);
  halves.fill(Qt::red);
  QPainter(&halves).fillRect(100, 0, 100, 300, Qt::blue);
  const auto bytes = graphics::pdfFromImages({graphics::Image(halves)});
  ASSERT_TRUE(bytes);
  write("halves.pdf", *bytes);
  ASSERT_TRUE(open(view, folder / "halves.pdf"));
  view.setScaleFactor(PdfView::maximumScaleFactor);
  view.goToRect({90, 100, 0, 0}, 0); // the border between the halves 100 points into the view
  ASSERT_TRUE(drawn());
  const QImage shown = view.snapshot();
  // The whole page would be 2000 × 3000, six million pixels, against 60,000 in the view; a quarter
  // leaves room for tiles that reach past the view's edges.
  const double wholePage = 200 * 300 * PdfView::maximumScaleFactor * PdfView::maximumScaleFactor;
  EXPECT_GT(view.drawnPixelCount(), 0);
  EXPECT_LT(view.drawnPixelCount(), wholePage / 4);
  const auto isRed = [](QColor color) { return color.red() > 200 && color.blue() < 60; };
  const auto isBlue = [](QColor color) { return color.blue() > 200 && color.red() < 60; };
  // The view covers page x from 90 to 110, so pixels 85 and 115 lie 1.5 points either side of the
  // border at 100.
  for (int y : {5, 150, 295}) {
    SCOPED_TRACE(y);
    EXPECT_TRUE(isRed(shown.pixelColor(10, y)));
    EXPECT_TRUE(isRed(shown.pixelColor(85, y)));
    EXPECT_TRUE(isBlue(shown.pixelColor(115, y)));
    EXPECT_TRUE(isBlue(shown.pixelColor(195, y)));
  }
}

// A page of many drawing operators takes seconds to draw: its reader draws it beside the window,
// which keeps answering meanwhile, and the drawing ends either way without the main thread waiting
// for it.
class PdfViewSlowPageTest : public PdfViewTest {
protected:
  void SetUp() override {
    PdfViewTest::SetUp();
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement.
    std::ofstream(folder / "strokes.pdf", std::ios::binary) << testing::pageOfManyStrokes(30000);
  }
  // Opens the document and waits until it is open and its first tile is being drawn.
  void openSlowPage(PdfView::Reading reading) {
    bool opened = false;
    // Takes the place of an `opened` given by the caller and leaves its other callbacks alone. A
    // refusal keeps the flag false.
    reading.opened = [&opened](std::optional<std::string> refusal) { opened = !refusal; };
    view.openDocument(folder / "strokes.pdf", std::move(reading), kBudget);
    ASSERT_TRUE(input::waitForOutsideWork([&] { return opened; }));
    ASSERT_TRUE(view.hasDocument());
    ASSERT_TRUE(view.isReading());
  }

  static constexpr double kBudget = 3;
  // The budget counts the main queue's seconds, which move with this clock, so a slow machine does
  // not spend it.
  services::VirtualClock clock;
};

TEST_F(PdfViewSlowPageTest, TheMainQueueKeepsTurningWhileAPageIsDrawn) {
  openSlowPage({});
  // A task that queues itself again runs once per turn of the main queue.
  int turns = 0;
  std::function<void()> beat = [&] {
    ++turns;
    // Queues itself only while the view is reading, so the beat ends with the drawing.
    if (view.isReading()) services::MainQueue::main().async(beat);
  };
  services::MainQueue::main().async(beat);
  ASSERT_TRUE(input::waitForOutsideWork([&] { return !view.isReading(); }));
  EXPECT_GT(turns, 10) << "the page was drawn within a few turns of the main queue";
  EXPECT_GT(view.drawnPixelCount(), 0);
  const QImage shown = view.snapshot();
  int inked = 0;
  for (int y = 0; y < shown.height(); y += 4)
    for (int x = 0; x < shown.width(); x += 4)
      inked += shown.pixelColor(x, y).lightness() < 128 ? 1 : 0;
  EXPECT_GT(inked, 100) << "the strokes are drawn";
}

TEST_F(PdfViewSlowPageTest, ADrawingPastItsBudgetOrLeftIsStopped) {
  const struct {
    const char* name;
    std::function<void(PdfView&, services::VirtualClock&)> act;
    std::optional<std::string> told;
  } cases[] = {
      {"the budget is spent", [](PdfView&, services::VirtualClock& time) { time.advance(kBudget + 0.1); },
       "drawing page 1 takes longer than 3 seconds"},
      {"the reader leaves", [](PdfView& shown, services::VirtualClock&) { shown.closeDocument(); },
       std::nullopt},
  };
  // The rounds share one view, so the second also shows that a view whose drawing was stopped can
  // open a document again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> stopped;
    openSlowPage({.stopped = [&](std::string refusal) { stopped = std::move(refusal); }});
    // 2.9 of the 3 seconds leave the reader running; the first case then adds 3.1 and passes the
    // budget.
    clock.advance(kBudget - 0.1);
    EXPECT_EQ(PdfReader::runningCount(), 1);
    c.act(view, clock);
    EXPECT_EQ(PdfReader::runningCount(), 0) << "the reader is stopped, not left drawing";
    EXPECT_FALSE(view.isReading());
    // Refusals arrive through the main queue, so it has to run before `stopped` is checked. In the
    // second case this shows that closing tells nothing, not even late.
    services::MainQueue::main().runDueTasks();
    EXPECT_EQ(stopped, c.told);
    EXPECT_FALSE(view.hasDocument());
    EXPECT_EQ(view.pageCount(), 0);
    EXPECT_EQ(view.contentSize(), Size());
  }
}

} // namespace
} // namespace platform::ui
