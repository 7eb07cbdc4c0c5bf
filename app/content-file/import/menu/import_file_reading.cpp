#include "app/content-file/import/menu/import_file_reading.h"

#include "platform/foundation/log.h"
#include "platform/foundation/whole_file.h"
#include "platform/services/main_queue.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace velmora {

namespace {

std::mutex replacedReaderLock;
ImportFileReading::Reader replacedReader;

ImportFileReading::Reader currentReader() {
  const std::lock_guard lock(replacedReaderLock);
  return replacedReader ? replacedReader : ImportFileReading::Reader(&ImportFileReading::read);
}

} // namespace

struct ImportFileReading::State {
  /// Read by the thread only, once started.
  std::vector<Source> files;
  Reader reader;
  /// The files' names, for the entries of files left unread.
  std::vector<std::string> names;
  Handlers handlers;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> running{true};
  /// Main thread only: the entries handed over so far, and whether `finished` was called.
  std::size_t delivered = 0;
  bool ended = false;
};

ImportMenuEntry ImportFileReading::read(const Source& file) {
  try {
    return readImportFile(file);
  } catch (const std::exception& failure) {
    // Out of memory, most likely: the file is refused, the program goes on.
    const std::string name = platform::foundation::displayedFileName(file);
    return refusedImportFile(name, "\"" + name + "\" could not be read (" + failure.what() + ").");
  }
}

std::uintmax_t ImportFileReading::sizeOf(const std::vector<Source>& files) {
  std::uintmax_t bytes = 0;
  for (const Source& file : files) {
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file, unknown);
    if (!unknown) bytes += size;
  }
  return bytes;
}

void ImportFileReading::replaceReader(Reader reader) {
  const std::lock_guard lock(replacedReaderLock);
  replacedReader = std::move(reader);
}

bool ImportFileReading::readsBeside(const std::vector<Source>& files) {
  {
    const std::lock_guard lock(replacedReaderLock);
    if (replacedReader) return true;
  }
  return sizeOf(files) > kBackgroundBytes;
}

namespace {

using State = ImportFileReading::State;

void postToMain(std::function<void()> task) {
  platform::services::MainQueue::main().async(std::move(task));
}

/// Main thread: the entries of the files not yet handed over, as left unread, then the end.
void endCancelled(State& state) {
  if (state.ended) return;
  for (std::size_t index = state.delivered; index < state.names.size(); ++index) {
    const std::string& name = state.names[index];
    state.handlers.read(refusedImportFile(name, "\"" + name + "\" was not read: the reading was cancelled."));
  }
  state.delivered = state.names.size();
  state.ended = true;
  state.running = false;
  state.handlers.finished(true);
}

/// The file's entry, read on a thread that has ended when it comes back. The allocator returns a
/// heap's freed pages to the system only at a later free into that heap: the reading leaves
/// megabytes freed in its thread's heap, and the window's turn that took the entry and freed the
/// task bringing it paid for their return (a millisecond and more for a batch of 1.6 MB, cut by
/// the scheduler's ticks beside a busy program). A thread that ends gives them back as it ends.
ImportMenuEntry readOnAThreadThatEnds(const State& state, std::size_t index) {
  ImportMenuEntry entry;
  const auto readIt = [&] { entry = state.reader(state.files[index]); };
  try {
    std::thread(readIt).join();
  } catch (const std::system_error&) {
    readIt(); // no thread to be had: read here, and the pages go back later
  }
  return entry;
}

void readAll(const std::shared_ptr<State>& state) {
  const std::size_t count = state->files.size();
  for (std::size_t index = 0; index < count && !state->cancelled; ++index) {
    postToMain([state, index, count] {
      if (!state->ended) state->handlers.reading(state->names[index], index + 1, count);
    });
    ImportMenuEntry entry = readOnAThreadThatEnds(*state, index);
    postToMain([state, entry = std::move(entry)]() mutable {
      if (state->ended) return; // cancelled meanwhile: its unread entry was given instead
      ++state->delivered;
      state->handlers.read(std::move(entry));
    });
  }
  postToMain([state] {
    if (state->ended) return;
    if (state->cancelled) return endCancelled(*state);
    state->ended = true;
    state->running = false;
    state->handlers.finished(false);
  });
}

} // namespace

std::shared_ptr<ImportFileReading> ImportFileReading::start(std::vector<Source> files, Handlers handlers) {
  auto state = std::make_shared<State>();
  for (const Source& file : files)
    state->names.push_back(platform::foundation::displayedFileName(file));
  state->files = std::move(files);
  state->reader = currentReader();
  state->handlers = std::move(handlers);
  platform::foundation::log("reading " + std::to_string(state->files.size()) +
                            " import file(s) in the background");
  // Detached: the thread holds the state it works on, and every result goes through the main queue.
  std::thread([state] { readAll(state); }).detach();
  return std::make_shared<ImportFileReading>(std::move(state));
}

void ImportFileReading::cancel() {
  state_->cancelled = true;
  postToMain([state = state_] { endCancelled(*state); });
}

bool ImportFileReading::isRunning() const {
  return state_->running;
}

} // namespace velmora
