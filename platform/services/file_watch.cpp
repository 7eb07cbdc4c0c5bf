/*
 * Watches the file's folder with inotify and lets a Qt socket notifier call readChanges when
 * events wait. That drains the descriptor, compares the names in the events with the watched one
 * and calls back at most once. The destructor stops the notifier first, then passes the descriptor
 * to a shared closing thread.
 */
#include "platform/services/file_watch.h"

#include "platform/foundation/log.h"
#include "platform/foundation/worker_threads.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include <sys/inotify.h>
#include <unistd.h>

namespace platform::services {
namespace {

// Writes end in a close, editors replace the file by renaming another over it.
constexpr std::uint32_t kFileEvents = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

// Kept while the application object lives; its end runs the closings still waiting.
foundation::WorkerThreads* closingThread() {
  static foundation::WorkerThreads* thread = nullptr;
  if (thread == nullptr && QCoreApplication::instance() != nullptr) {
    thread = new foundation::WorkerThreads(1);
    // The exchange leaves null behind, and with the application gone no new thread is made: a
    // watch that ends later closes its descriptor itself.
    qAddPostRoutine([] { delete std::exchange(thread, nullptr); });
  }
  return thread;
}

} // namespace

FileWatch::FileWatch(const std::filesystem::path& file, std::function<void()> changed)
    : name_(file.filename().string()), changed_(std::move(changed)),
      descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (descriptor_ < 0) {
    foundation::log("The file " + file.string() + " is not watched: " + std::strerror(errno));
    return;
  }
  // A bare file name has an empty parent, which stands for the current folder.
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  if (inotify_add_watch(descriptor_, folder.c_str(), kFileEvents) < 0) {
    foundation::log("The file " + file.string() + " is not watched: " + std::strerror(errno));
    ::close(std::exchange(descriptor_, -1));
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { readChanges(); });
}

FileWatch::~FileWatch() {
  // The notifier must go before its descriptor is closed, as the number could be reused for
  // something else.
  notifier_.reset();
  if (descriptor_ < 0) return;
  if (foundation::WorkerThreads* thread = closingThread())
    thread->run([descriptor = descriptor_] { ::close(descriptor); });
  else
    ::close(descriptor_);
}

void FileWatch::readChanges() {
  alignas(inotify_event) std::array<char, 4096> buffer;
  bool ours = false;
  for (;;) {
    // The descriptor does not block, so once the queue is empty the read fails and ends the loop.
    const ssize_t length = ::read(descriptor_, buffer.data(), buffer.size());
    if (length <= 0) break;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      if (event->len > 0 && name_ == event->name) ours = true;
      // Events vary in length: `len` counts the name with its padding, and is zero when there is
      // none.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  if (ours && changed_) changed_();
}

} // namespace platform::services
