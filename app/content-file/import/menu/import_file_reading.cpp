#include "app/content-file/import/menu/import_file_reading.h"

#include "platform/foundation/log.h"
#include "platform/foundation/whole_file.h"
#include "platform/ui/main_queue.h"

#include <atomic>
#include <exception>
#include <thread>
#include <utility>

namespace velmora {

struct ImportFileReading::State {
  std::vector<Source> files;
  Handlers handlers;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> running{true};
};

namespace {

std::string sourceFileName(const ImportFileReading::Source& source) {
  if (const auto* path = std::get_if<std::filesystem::path>(&source))
    return platform::foundation::displayedFileName(*path);
  return std::get<OpenedContentFile>(source).fileName;
}

} // namespace

ImportMenuEntry ImportFileReading::read(const Source& source) {
  try {
    if (const auto* path = std::get_if<std::filesystem::path>(&source)) return readImportFile(*path);
    return importFileEntry(std::get<OpenedContentFile>(source));
  } catch (const std::exception& failure) {
    // Out of memory, most likely: the file is refused, the program goes on.
    const std::string name = sourceFileName(source);
    return refusedImportFile(name, "\"" + name + "\" could not be read (" + failure.what() + ").");
  }
}

std::uintmax_t ImportFileReading::sizeOf(const std::vector<Source>& files) {
  std::uintmax_t bytes = 0;
  for (const Source& file : files) {
    if (const auto* opened = std::get_if<OpenedContentFile>(&file)) {
      bytes += opened->bytes.size();
      continue;
    }
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(std::get<std::filesystem::path>(file), unknown);
    if (!unknown) bytes += size;
  }
  return bytes;
}

namespace {

void postToMain(std::function<void()> task) {
  platform::ui::MainQueue::main().async(std::move(task));
}

void readAll(const std::shared_ptr<ImportFileReading::State>& state) {
  const std::size_t count = state->files.size();
  for (std::size_t index = 0; index < count; ++index) {
    const std::string name = sourceFileName(state->files[index]);
    if (state->cancelled) {
      postToMain([state, name] {
        state->handlers.read(
            refusedImportFile(name, "\"" + name + "\" was not read: the reading was cancelled."));
      });
      continue;
    }
    postToMain([state, name, index, count] { state->handlers.reading(name, index + 1, count); });
    ImportMenuEntry entry = ImportFileReading::read(state->files[index]);
    // The bytes of a file already read are not needed once it is decoded.
    state->files[index] = std::filesystem::path();
    postToMain([state, entry = std::move(entry)]() mutable { state->handlers.read(std::move(entry)); });
  }
  postToMain([state] {
    state->running = false;
    state->handlers.finished(state->cancelled);
  });
}

} // namespace

std::shared_ptr<ImportFileReading> ImportFileReading::start(std::vector<Source> files, Handlers handlers) {
  auto state = std::make_shared<State>();
  state->files = std::move(files);
  state->handlers = std::move(handlers);
  platform::foundation::log("reading " + std::to_string(state->files.size()) +
                            " import file(s) in the background");
  // Detached: the thread holds the state it works on, and every result goes through the main queue.
  std::thread([state] { readAll(state); }).detach();
  return std::make_shared<ImportFileReading>(std::move(state));
}

void ImportFileReading::cancel() {
  state_->cancelled = true;
}

bool ImportFileReading::isRunning() const {
  return state_->running;
}

} // namespace velmora
