#pragma once

// Keeps the state of the screens between runs. When the program quits or goes to the background,
// `save` walks the controller tree from the window's root: every controller with a restoration
// identifier (whose container or presenter has one too) writes its state into a keyed coder, and
// the tree's shape (navigation stacks, embedded children, presented controllers, each with its
// storyboard scene) is kept with it as JSON in the data folder. At the next launch `restore`
// rebuilds that shape on the new root from the storyboards, then calls `decodeRestorableState`
// on each restored controller (root first, view loaded) and `applicationFinishedRestoringState`
// on each once all have decoded. The file is read once: restoring removes it, and what a write
// the program was killed in left beside it. A file that cannot be read as such a state is ignored
// with a log line.

#include "platform/ui/forward.h"

#include <filesystem>
#include <vector>

namespace platform::ui {

class StateRestoration {
public:
  /// "restoration.json" in the program's data folder.
  static std::filesystem::path defaultFile();

  explicit StateRestoration(std::filesystem::path file = defaultFile());

  const std::filesystem::path& file() const { return file_; }
  /// Writes the state of the tree under `root`; a root without a restoration identifier leaves
  /// nothing to restore (the file is removed). False, with a log line, when writing fails; the
  /// file is then as it was and nothing half written is left beside it.
  bool save(ViewController& root);
  /// Rebuilds the saved tree on `root` and gives the controllers whose state was decoded, in
  /// the order they were called. Nothing happens when there is no file, or when the saved root's
  /// identifier is not `root`'s.
  std::vector<ViewController*> restore(ViewController& root);
  /// Removes the saved state.
  void discard();

private:
  std::filesystem::path file_;
};

} // namespace platform::ui
