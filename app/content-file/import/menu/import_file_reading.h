#pragma once

// The import menu's files read on a thread of their own: a content file near the size limit takes
// seconds to read, detect and decode, and the window must not wait for it. Each file's entry comes
// back on the main queue in the order of the files. A cancel ends the reading on the next turn of
// the main queue, without waiting for the file being read: the files it leaves unread, that one
// too, come back as refused entries that say so, and what the thread still delivers is dropped.
// Reading and decoding touch neither the store nor any screen, so they may run off the main
// thread.

#include "app/content-file/import/menu/import_menu_entry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class ImportFileReading {
public:
  using Source = std::filesystem::path;
  /// How one file becomes its entry.
  using Reader = std::function<ImportMenuEntry(const Source& file)>;

  /// Files together larger than this are worth a thread: reading and decoding them may take longer
  /// than a frame (a batch reads at roughly 10-20 MB a second, so 64 KiB is a few milliseconds with
  /// room for a slower machine). Smaller ones are read at once, so that their flow starts without a
  /// wait.
  static constexpr std::uintmax_t kBackgroundBytes = std::uintmax_t{64} * 1024;
  /// The bytes the files hold together, as far as they can be told before reading.
  static std::uintmax_t sizeOf(const std::vector<Source>& files);
  /// One file's entry, read here and now; a failure of the reading itself is a refused entry.
  static ImportMenuEntry read(const Source& file);
  /// Every reading from now on reads its files with `reader`, on its thread and whatever their
  /// size (the tour holds a reading this way, so that its loader can be seen); none goes back to
  /// `read` and the size rule.
  static void replaceReader(Reader reader);
  /// Whether `files` are read on a thread: larger than `kBackgroundBytes`, or a reader replaced.
  static bool readsBeside(const std::vector<Source>& files);

  /// Called on the main thread.
  struct Handlers {
    /// Before each file: its name, its position (from 1) and how many files there are.
    std::function<void(const std::string& fileName, std::size_t position, std::size_t count)> reading;
    std::function<void(ImportMenuEntry entry)> read;
    /// Once, after the last entry; `cancelled` when a cancel left files unread.
    std::function<void(bool cancelled)> finished;
  };

  /// Starts reading at once; the handlers are called on later turns of the main queue, also after
  /// the returned object is gone.
  static std::shared_ptr<ImportFileReading> start(std::vector<Source> files, Handlers handlers);

  /// Ends the reading on the next turn of the main queue. Main thread only.
  void cancel();
  /// Until `finished` was called.
  bool isRunning() const;

  struct State;
  explicit ImportFileReading(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
  std::shared_ptr<State> state_;
};

} // namespace velmora
