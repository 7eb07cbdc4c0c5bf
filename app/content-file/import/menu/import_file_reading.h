#pragma once

// The import menu's files read on a thread of their own: a content file near the size limit takes
// seconds to read, detect and decode, and the window must not wait for it. Each file's entry comes
// back on the main queue in the order of the files. A cancel takes effect before the next file;
// the files it leaves unread come back as refused entries that say so. Reading and decoding touch
// neither the store nor any screen, so they may run off the main thread.

#include "app/content-file/import/menu/import_menu_entry.h"
#include "app/content-file/opened_content_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

class ImportFileReading {
public:
  /// A file to read by its path, or one already read whose record is still to be decoded.
  using Source = std::variant<std::filesystem::path, OpenedContentFile>;

  /// Files together larger than this are worth a thread: smaller ones are read at once, so that
  /// their flow starts without a wait.
  static constexpr std::uintmax_t kBackgroundBytes = std::uintmax_t{2} * 1024 * 1024;
  /// The bytes the files hold together, as far as they can be told before reading.
  static std::uintmax_t sizeOf(const std::vector<Source>& files);
  /// One file's entry, read here and now; a failure of the reading itself is a refused entry.
  static ImportMenuEntry read(const Source& file);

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

  /// Leaves the files not yet begun unread. Main thread only.
  void cancel();
  /// Until `finished` was called.
  bool isRunning() const;

  struct State;
  explicit ImportFileReading(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
  std::shared_ptr<State> state_;
};

} // namespace velmora
