#pragma once

// A PDF document read and drawn by a process of its own (the checker's serving mode,
// pdf_module/pdf_checker.cpp), so that neither reading nor drawing ever holds the main thread, and
// a drawing that runs past its budget or that the user leaves is stopped, not merely abandoned:
// no thread can be stopped inside the PDF library. The document is first checked as `PdfCheck`
// checks it (every page drawn small within the budget), then the process draws one part of a page
// at a time, each within the budget again. Every answer comes on the main queue.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>

namespace platform::ui {

class PdfReader {
public:
  /// Seconds the reading, and then each drawing, may take before the document is refused.
  static constexpr double defaultBudget = 20;

  /// What the reader draws next: the part `clip` of `page` drawn at `pagePixels`.
  struct Drawing {
    int page = 0;
    QSize pagePixels;
    QRect clip;
    std::function<void(QImage)> drawn;
  };
  struct Listener {
    /// Once: nothing when the document can be shown, else why not ("it is not a PDF").
    std::function<void(std::optional<std::string> refusal)> opened;
    /// Asked whenever the reader is free: the next drawing wanted, or none.
    std::function<std::optional<Drawing>()> next;
    /// After opening: a drawing could not be made within the budget, or the reader stopped.
    std::function<void(std::string refusal)> stopped;
  };

  PdfReader(const std::filesystem::path& path, Listener listener, double budget = defaultBudget);
  ~PdfReader();
  PdfReader(const PdfReader&) = delete;
  PdfReader& operator=(const PdfReader&) = delete;

  /// Whether the document was read and the reader still draws.
  bool isOpen() const;
  /// Whether the document is being read or a drawing is being made.
  bool isBusy() const;
  /// The pages' sizes in points, once open.
  const std::vector<QSizeF>& pagePointSizes() const;
  /// Asks `Listener::next` again when the reader is free (what is wanted changed).
  void wake();

  /// How many readers are reading or drawing now, in the whole program.
  static int busyCount();
  /// How many reader processes have not ended yet, in the whole program.
  static int runningCount();

private:
  struct Process;
  std::shared_ptr<Process> process_;
};

} // namespace platform::ui
