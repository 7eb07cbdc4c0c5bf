#include "platform/ui/pdf_check.h"

#include <utility>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/services/main_queue.h"
#include "platform/ui/pdf_document.h"

namespace platform::ui {

namespace {
int running = 0; // main thread only
} // namespace

struct PdfCheck::Run {
  QProcess process;
  Done done;
  double budget = 0;
  MainQueue::TaskId deadline = 0;
  bool over = false;

  // Whether this call ended the check.
  bool end() {
    if (std::exchange(over, true)) return false;
    --running;
    MainQueue::main().cancel(deadline);
    return true;
  }

  // Runs `done` once, from the main queue, so that whoever holds the check may drop it there.
  static void finish(const std::shared_ptr<Run>& run, std::optional<std::string> refusal) {
    if (!run->end()) return;
    MainQueue::main().async([weak = std::weak_ptr<Run>(run), refusal = std::move(refusal)] {
      const std::shared_ptr<Run> alive = weak.lock();
      if (!alive || !alive->done) return;
      Done done = std::exchange(alive->done, nullptr);
      done(refusal);
    });
  }
};

PdfCheck::PdfCheck(const std::filesystem::path& path, Done done, double budget)
    : run_(std::make_shared<Run>()) {
  run_->done = std::move(done);
  run_->budget = budget;
  ++running;
  const std::weak_ptr<Run> weak = run_;
  QObject::connect(&run_->process, &QProcess::finished, [weak](int code, QProcess::ExitStatus status) {
    const std::shared_ptr<Run> run = weak.lock();
    if (!run || run->over) return;
    if (status == QProcess::NormalExit && code == 0) return Run::finish(run, std::nullopt);
    const QString said = QString::fromUtf8(run->process.readAllStandardOutput()).trimmed();
    const bool told = status == QProcess::NormalExit && code == 1 && !said.isEmpty();
    Run::finish(run, told ? said.toStdString() : std::string("reading it stopped the reader"));
  });
  QObject::connect(&run_->process, &QProcess::errorOccurred, [weak](QProcess::ProcessError error) {
    const std::shared_ptr<Run> run = weak.lock();
    if (!run || run->over || error != QProcess::FailedToStart) return;
    Run::finish(run, std::string("the PDF reader could not be started"));
  });
  run_->deadline = MainQueue::main().asyncAfter(budget, [weak] {
    const std::shared_ptr<Run> run = weak.lock();
    if (!run || run->over) return;
    run->process.kill();
    const auto seconds = static_cast<long long>(run->budget + 0.5);
    Run::finish(run, "reading it takes longer than " + std::to_string(seconds) +
                         (seconds == 1 ? " second" : " seconds"));
  });
  const std::filesystem::path checker = pdfModuleFile(kPdfCheckerFile);
  run_->process.setProcessChannelMode(QProcess::SeparateChannels);
  run_->process.setStandardErrorFile(QProcess::nullDevice());
  run_->process.start(QString::fromStdString(checker.string()), {QString::fromStdString(path.string())});
}

PdfCheck::~PdfCheck() {
  cancel();
}

void PdfCheck::cancel() {
  if (!run_) return;
  run_->done = nullptr;
  run_->end();
  if (run_->process.state() != QProcess::NotRunning) {
    run_->process.kill();
    // A killed process ends at once; waiting for it leaves no zombie behind.
    run_->process.waitForFinished(1000);
  }
}

int PdfCheck::runningCount() {
  return running;
}

bool PdfCheck::isRunning() const {
  return run_ && !run_->over;
}

std::string PdfCheck::refusalText(const std::string& name, const std::string& refusal) {
  return "\"" + name + "\" could not be opened: " + refusal + ".";
}

} // namespace platform::ui
