#pragma once

// Whether a PDF can be shown, asked of a process of its own. A damaged or hostile document can keep
// the PDF library busy for ever (a page tree that names itself) or for minutes (millions of drawing
// operators), and no thread can be stopped inside the library: the reader (pdf_reader.h) reads the
// document and draws every page small, and is stopped once the budget is spent. A new library
// document is kept only when it passed.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/pdf_reader.h"

namespace platform::ui {

class PdfCheck {
public:
  /// Nothing when the document can be shown, else why not ("it is not a PDF").
  using Done = std::function<void(std::optional<std::string> refusal)>;

  /// Seconds the checker may take before the document is refused.
  static constexpr double defaultBudget = PdfReader::defaultBudget;

  /// Starts checking the document at `path`. `done` runs once, on the main queue, unless the check
  /// is cancelled or dropped first. The budget runs on the main queue's clock.
  PdfCheck(const std::filesystem::path& path, Done done, double budget = defaultBudget);
  ~PdfCheck();
  PdfCheck(const PdfCheck&) = delete;
  PdfCheck& operator=(const PdfCheck&) = delete;

  /// Stops the checker; `done` is not called.
  void cancel();
  bool isRunning() const;
  /// How many checks have not ended yet, in the whole program.
  static int runningCount();

  /// The sentence that tells the user why `name` was refused: "“name” could not be opened: why".
  static std::string refusalText(const std::string& name, const std::string& refusal);

private:
  struct Run;
  std::shared_ptr<Run> run_;
};

} // namespace platform::ui
