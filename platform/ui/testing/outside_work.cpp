#include "platform/ui/testing/outside_work.h"

#include <chrono>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/services/main_queue.h"
#include "platform/ui/pdf_check.h"
#include "platform/ui/pdf_reader.h"

namespace platform::ui::input {

namespace {

// How often `finished` and the main queue are looked at again when no event wakes the wait: the
// queue's tasks and a worker's state change without one.
constexpr int kLookAgainMilliseconds = 5;

} // namespace

bool waitForOutsideWork(const std::function<bool()>& finished, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Given a time limit Qt drops WaitForMoreEvents and returns at once when nothing is pending, so
  // the wait spun and took a core from the child it waits for; the timer wakes a blocking wait.
  QTimer lookAgain;
  lookAgain.start(kLookAgainMilliseconds);
  while (!finished()) {
    if (std::chrono::steady_clock::now() > until) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    services::MainQueue::main().runDueTasks();
  }
  return true;
}

bool pdfWorkPending() {
  return PdfCheck::runningCount() > 0 || PdfReader::busyCount() > 0;
}

bool waitForPdfWork(double seconds) {
  return waitForOutsideWork([] { return !pdfWorkPending(); }, seconds);
}

} // namespace platform::ui::input
