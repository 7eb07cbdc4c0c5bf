#include "platform/ui/pdf_check.h"

#include <utility>

#include "platform/services/main_queue.h"
#include "platform/ui/pdf_reader.h"

namespace platform::ui {

namespace {
int checksRunning = 0; // main thread only
} // namespace

// A reader that is dropped once it has told whether the document opened: it draws nothing.
struct PdfCheck::Run {
  std::unique_ptr<PdfReader> reader;
  Done done;

  void end() {
    if (!reader) return;
    --checksRunning;
    reader.reset();
  }
};

PdfCheck::PdfCheck(const std::filesystem::path& path, Done done, double budget)
    : run_(std::make_shared<Run>()) {
  run_->done = std::move(done);
  ++checksRunning;
  run_->reader = std::make_unique<PdfReader>(
      path,
      PdfReader::Listener{.opened =
                              [weak = std::weak_ptr<Run>(run_)](std::optional<std::string> refusal) {
                                const std::shared_ptr<Run> run = weak.lock();
                                if (!run) return;
                                run->end();
                                if (Done done = std::exchange(run->done, nullptr)) done(std::move(refusal));
                              }},
      budget);
}

PdfCheck::~PdfCheck() {
  cancel();
}

void PdfCheck::cancel() {
  if (!run_) return;
  run_->done = nullptr;
  run_->end();
}

int PdfCheck::runningCount() {
  return checksRunning;
}

bool PdfCheck::isRunning() const {
  return run_ && run_->reader != nullptr;
}

std::string PdfCheck::refusalText(const std::string& name, const std::string& refusal) {
  return "\"" + name + "\" could not be opened: " + refusal + ".";
}

} // namespace platform::ui
