#include "platform/ui/fade_picture_memory.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <sys/mman.h>

namespace platform::ui {
namespace {

constexpr std::size_t kMostBytes = std::size_t(32) << 20;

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
    taken.pixels = map(bytes);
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
  // In the frame that ended the last fade (a window-sized picture's pages take a quarter of a
  // millisecond): handed to another thread, they stayed mapped for as long as a busy processor kept
  // it waiting, and not on a later idle turn, which a window busy with a list may not have for a
  // second.
  unmapUnused();
}

void FadePictureMemory::makeReady(QSize size) {
  const std::size_t bytes = bytesFor(size);
  dropReady();
  if (bytes == 0 || takenBytes_ + bytes > kMostBytes) return;
  if (void* pixels = map(bytes)) ready_ = {pixels, bytes};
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
  if (ready_.pixels != nullptr) unmap(ready_);
  ready_ = {};
  readyTouched_ = 0;
}

void FadePictureMemory::unmapUnused() {
  for (const Pixels& unused : unused_)
    unmap(unused);
  unused_.clear();
  unusedBytes_ = 0;
}

void* FadePictureMemory::map(std::size_t bytes) {
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) return nullptr;
  mappedBytes_ += bytes;
  return pixels;
}

void FadePictureMemory::unmap(const Pixels& pixels) {
  munmap(pixels.pixels, pixels.bytes);
  mappedBytes_ -= pixels.bytes;
}

} // namespace platform::ui
