#include "platform/foundation/log.h"

#include <algorithm>
#include <array>
#include <cstddef>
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

constexpr std::size_t kOneWriteLine = 1024;

} // namespace

void log(std::string_view line) {
  std::lock_guard lock(logMutex());
  if (innermostCapture != nullptr) {
    innermostCapture->lines_.emplace_back(line);
    return;
  }
  // The console takes each write at once: a line and its break in one write, not two, unless the
  // line is too long to copy for it (an import logs a line a record).
  std::array<char, kOneWriteLine + 1> text;
  if (line.size() <= kOneWriteLine) {
    std::ranges::copy(line, text.begin());
    text[line.size()] = '\n';
    std::fwrite(text.data(), 1, line.size() + 1, stderr);
  } else {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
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
