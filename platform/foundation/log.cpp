#include "platform/foundation/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace platform::foundation {
namespace {

// Never destroyed, so that objects torn down at exit (which may log) can still take it.
std::mutex& logMutex() {
  static std::mutex* mutex = new std::mutex;
  return *mutex;
}

LogCapture* innermostCapture = nullptr;

} // namespace

void log(std::string_view line) {
  std::lock_guard lock(logMutex());
  if (innermostCapture != nullptr) {
    innermostCapture->lines_.emplace_back(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

LogCapture::LogCapture() {
  std::lock_guard lock(logMutex());
  outer_ = innermostCapture;
  innermostCapture = this;
}

LogCapture::~LogCapture() {
  std::lock_guard lock(logMutex());
  innermostCapture = outer_;
}

bool LogCapture::contains(std::string_view line) const {
  std::lock_guard lock(logMutex());
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

} // namespace platform::foundation
