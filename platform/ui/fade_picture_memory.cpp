#include "platform/ui/fade_picture_memory.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <sys/mman.h>

#include "platform/foundation/worker_threads.h"

namespace platform::ui {
namespace {

constexpr std::size_t kMostBytes = std::size_t(32) << 20;

void* mapped(std::size_t bytes) {
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return pixels == MAP_FAILED ? nullptr : pixels;
}

// Never joined: a view destroyed after the statics still gives its picture back.
foundation::WorkerThreads& unmapping() {
  static auto* thread = new foundation::WorkerThreads(1);
  return *thread;
}

} // namespace

FadePictureMemory& FadePictureMemory::shared() {
  static auto* memory = new FadePictureMemory;
  return *memory;
}

std::size_t FadePictureMemory::bytesFor(QSize size) {
  return std::size_t(4) * std::size_t(std::max(0, size.width())) * std::size_t(std::max(0, size.height()));
}

FadePictureMemory::Taken FadePictureMemory::take(std::size_t bytes) {
  if (bytes == 0 || takenBytes_ + bytes > kMostBytes) return {};
  Taken taken{nullptr, true};
  if (ready_.bytes == bytes) {
    taken.pixels = std::exchange(ready_, {}).pixels;
    readyTouched_ = 0;
  } else if (const auto found = std::find_if(unused_.begin(), unused_.end(),
                                             [bytes](const Pixels& unused) { return unused.bytes == bytes; });
             found != unused_.end()) {
    taken = {found->pixels, false};
    unused_.erase(found);
    unusedBytes_ -= bytes;
  } else {
    if (takenBytes_ + unusedBytes_ + ready_.bytes + bytes > kMostBytes) {
      unmapUnused();
      dropReady();
    }
    taken.pixels = mapped(bytes);
    if (taken.pixels == nullptr) return {};
  }
  takenBytes_ += bytes;
  return taken;
}

void FadePictureMemory::giveBack(void* pixels, std::size_t bytes, bool resting) {
  takenBytes_ -= bytes;
  if (resting) restingBytes_ -= bytes;
  unused_.push_back({pixels, bytes});
  unusedBytes_ += bytes;
  unmapUnusedOnceNoFadeGoesOn();
}

void FadePictureMemory::setResting(std::size_t bytes, bool resting) {
  if (!resting) {
    restingBytes_ -= bytes;
    return;
  }
  restingBytes_ += bytes;
  unmapUnusedOnceNoFadeGoesOn();
}

bool FadePictureMemory::fadesGoOn() const {
  return takenBytes_ > restingBytes_;
}

void FadePictureMemory::unmapUnusedOnceNoFadeGoesOn() {
  if (fadesGoOn() || unused_.empty()) return;
  // Beside the window's thread, not in the frame that ended the last fade: a window-sized picture's
  // pages take half a millisecond to unmap. Not on a later idle turn either, which a window busy
  // with a list's work may not have for a second.
  unmapping().run([unused = std::exchange(unused_, {})] {
    for (const Pixels& pixels : unused)
      munmap(pixels.pixels, pixels.bytes);
  });
  unusedBytes_ = 0;
}

void FadePictureMemory::makeReady(QSize size) {
  const std::size_t bytes = bytesFor(size);
  dropReady();
  if (bytes == 0 || takenBytes_ + bytes > kMostBytes) return;
  if (void* pixels = mapped(bytes)) ready_ = {pixels, bytes};
  readyTouched_ = 0;
}

bool FadePictureMemory::touchReady(std::size_t bytes) {
  if (ready_.pixels == nullptr || readyTouched_ >= ready_.bytes) return false;
  const std::size_t touched = std::min(bytes, ready_.bytes - readyTouched_);
  // Written, not read: a read maps the shared zero page, and the first write faults again.
  std::memset(static_cast<char*>(ready_.pixels) + readyTouched_, 0, touched);
  readyTouched_ += touched;
  return readyTouched_ < ready_.bytes;
}

void FadePictureMemory::dropReady() {
  if (ready_.pixels != nullptr) munmap(ready_.pixels, ready_.bytes);
  ready_ = {};
  readyTouched_ = 0;
}

void FadePictureMemory::unmapUnused() {
  for (const Pixels& unused : unused_)
    munmap(unused.pixels, unused.bytes);
  unused_.clear();
  unusedBytes_ = 0;
}

} // namespace platform::ui
