#include "platform/ui/testing/outside_work.h"

#include <chrono>

#include <QCoreApplication>
#include <QEventLoop>

#include "platform/services/main_queue.h"
#include "platform/ui/pdf_check.h"
#include "platform/ui/pdf_reader.h"

namespace platform::ui::input {

bool waitForOutsideWork(const std::function<bool()>& finished, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!finished()) {
    if (std::chrono::steady_clock::now() > until) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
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
