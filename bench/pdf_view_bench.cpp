// The PDF view on a document of 800 pages of text (made once with Qt's PDF writer), 1024 × 768
// points: one scroll step (move, read the current page, draw); one zoom step of a gesture (a notch
// of Ctrl and the wheel, up to the largest scale and back down, drawn); and the pages drawn sharp
// at a new scale, as after a gesture stops, until the reader's process has drawn what shows; and the
// view's snapshot at a tablet's scale. The first two cost the main thread alone: tiles are drawn by
// the reader meanwhile. One 60 Hz frame is 16.7 ms. Beside them, a page of 30,000 strokes opened
// and drawn: how late a task due every frame ran at the most while the page was read and drawn,
// against the whole wait.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include "platform/services/main_queue.h"
#include "platform/ui/pdf_view.h"
#include "platform/ui/testing/hostile_pdf.h"

namespace {

using platform::graphics::Rect;
using platform::ui::PdfView;

constexpr int kPages = 800;

// Written once per run into the temporary folder, removed at exit.
const std::filesystem::path& document() {
  static const std::filesystem::path path = [] {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("velmora-pdf-bench-" + std::to_string(QCoreApplication::applicationPid()) + ".pdf");
    QPdfWriter writer(QString::fromStdString(file.string()));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < kPages; ++page) {
      if (page > 0) writer.newPage();
      painter.drawText(QPointF(60, 60), QStringLiteral("Chapter %1").arg(page + 1));
      for (int line = 0; line < 50; ++line)
        painter.drawText(
            QPointF(60, 90 + line * 14),
            QStringLiteral("The owlbear's screech echoes through the valleys, line %1.").arg(line));
      painter.drawRect(QRectF(60, 800, 470, 20));
    }
    painter.end();
    std::atexit([] { std::filesystem::remove(document()); });
    return file;
  }();
  return path;
}

struct Reader {
  Reader() {
    bool opened = false;
    view.openDocument(document(), {.opened = [&](const std::optional<std::string>& refusal) {
                        if (refusal) std::abort();
                        opened = true;
                      }});
    while (!opened)
      turn();
    view.layoutIfNeeded();
    waitUntilDrawn();
  }
  static void turn() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    platform::services::MainQueue::main().runDueTasks();
  }
  void waitUntilDrawn() {
    while (view.isReading())
      turn();
  }
  void paint() {
    QPainter painter(&image);
    view.render(&painter);
  }
  PdfView view{Rect(0, 0, 1024, 768)};
  QImage image{1024, 768, QImage::Format_ARGB32_Premultiplied};
};

void BM_PdfScrollStep(benchmark::State& state) {
  Reader reader;
  reader.view.goToPage(kPages / 2);
  const double start = reader.view.contentOffset().y;
  double y = start;
  for (auto _ : state) {
    y = y + 40 > start + 20000 ? start : y + 40;
    reader.view.setContentOffset({0, y});
    benchmark::DoNotOptimize(reader.view.currentPage());
    reader.paint();
    QCoreApplication::sendPostedEvents();
  }
}
BENCHMARK(BM_PdfScrollStep)->Unit(benchmark::kMillisecond);

void BM_PdfZoomStep(benchmark::State& state) {
  Reader reader;
  reader.view.goToPage(kPages / 2);
  reader.paint();
  const QPointF pointer(400, 300);
  int notches = 0;
  int direction = 1;
  for (auto _ : state) {
    // 24 notches of 1.1 take the fitted scale past the largest.
    if (notches == 24 || notches == 0) direction = notches == 0 ? 1 : -1;
    notches += direction;
    QWheelEvent wheel(pointer, reader.view.mapToGlobal(pointer), {}, {0, 120 * direction}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&reader.view, &wheel);
    reader.paint();
    QCoreApplication::sendPostedEvents();
  }
  state.counters["scale"] = reader.view.scaleFactor();
}
BENCHMARK(BM_PdfZoomStep)->Unit(benchmark::kMillisecond);

void BM_PdfDrawnSharpAtANewScale(benchmark::State& state) {
  Reader reader;
  reader.view.goToPage(kPages / 2);
  const double fit = reader.view.scaleFactor();
  double scale = fit;
  for (auto _ : state) {
    scale = scale * 1.25 > PdfView::maximumScaleFactor ? fit : scale * 1.25;
    reader.view.setScaleFactor(scale);
    reader.waitUntilDrawn();
    reader.paint();
    QCoreApplication::sendPostedEvents();
  }
}
BENCHMARK(BM_PdfDrawnSharpAtANewScale)->Unit(benchmark::kMillisecond);

// The picture a PDF-location tile keeps of the place picked, at a tablet's 2.88 pixels a point.
void BM_PdfSnapshot(benchmark::State& state) {
  Reader reader;
  reader.view.goToPage(kPages / 2);
  reader.waitUntilDrawn();
  for (auto _ : state)
    benchmark::DoNotOptimize(reader.view.snapshot(2360.0 / 820));
}
BENCHMARK(BM_PdfSnapshot)->Unit(benchmark::kMillisecond);

// A task due every frame, queued again each time it runs: how late it runs is how long the main
// queue was held.
void BM_PdfLongestTurnWhileASlowPageIsDrawn(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("velmora-pdf-strokes-" + std::to_string(QCoreApplication::applicationPid()) + ".pdf");
  std::ofstream(file, std::ios::binary) << platform::ui::testing::pageOfManyStrokes(30000);
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16667);
  double latest = 0;
  double whole = 0;
  for (auto _ : state) {
    PdfView view{Rect(0, 0, 1024, 768)};
    const Clock::time_point start = Clock::now();
    Clock::time_point due = start + kFrame;
    std::function<void()> frame = [&] {
      latest = std::max(latest, std::chrono::duration<double>(Clock::now() - due).count());
      due = Clock::now() + kFrame;
      platform::services::MainQueue::main().asyncAfter(std::chrono::duration<double>(kFrame).count(), frame);
    };
    platform::services::MainQueue::main().asyncAfter(std::chrono::duration<double>(kFrame).count(), frame);
    view.openDocument(file, {});
    view.layoutIfNeeded();
    do {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } while (view.isReading());
    whole = std::chrono::duration<double>(Clock::now() - start).count();
    frame = [] {};
    while (platform::services::MainQueue::main().pendingCount() > 0)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  state.counters["latest_frame_ms"] = latest * 1000;
  state.counters["read_and_drawn_s"] = whole;
  std::filesystem::remove(file);
}
BENCHMARK(BM_PdfLongestTurnWhileASlowPageIsDrawn)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
