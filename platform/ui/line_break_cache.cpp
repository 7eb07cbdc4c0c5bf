/*
 * Answers a request for broken lines from a map guarded by one mutex, and runs the caller's
 * breaking only on a miss. Each lookup first makes sure that the cache follows the running
 * application, whose font changes empty it. The screen's density is part of the key, so lines
 * broken at 96 dots per inch are not returned at 120.
 */
#include "platform/ui/line_break_cache.h"

#include <atomic>
#include <utility>

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace platform::ui {
namespace {

// Text metrics without a paint device are those of the primary screen.
double primaryDotsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->logicalDotsPerInchY() : 0;
}

// Of every cache, so that a cache made anew never repeats an earlier one's.
std::atomic<std::uint64_t> lastBreakingsGeneration{0};

} // namespace

LineBreakCache::LineBreakCache() : generation_(++lastBreakingsGeneration) {}

void LineBreakCache::empty() {
  lines_.clear();
  generation_ = ++lastBreakingsGeneration;
}

std::size_t LineBreakCache::KeyHash::operator()(const Key& key) const {
  return qHashMulti(0, key.text, key.font, key.width, key.maxLines, key.wrap, key.dotsPerInch);
}

LineBreakCache::~LineBreakCache() {
  QObject::disconnect(fontChanges_);
}

LineBreakCache& LineBreakCache::shared() {
  static LineBreakCache cache;
  return cache;
}

void LineBreakCache::followFontChanges() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  // The QPointer turns null when its application is destroyed, so a later one counts as new even
  // at the same address.
  if (application == followed_.data()) return;
  empty();
  QObject::disconnect(fontChanges_);
  followed_ = application;
  if (application == nullptr) return;
  fontChanges_ =
      QObject::connect(application, &QGuiApplication::fontDatabaseChanged, application, [this] { clear(); });
}

LineBreakCache::Lines LineBreakCache::lines(const Request& request, const std::function<Lines()>& breakText) {
  if (request.text.size() > longestText) return breakText();
  Key key{request.text, request.font, request.width, request.maxLines, request.wrap, primaryDotsPerInch()};
  {
    const std::scoped_lock lock(mutex_);
    followFontChanges();
    if (const auto found = lines_.find(key); found != lines_.end()) return found->second;
  }
  // Broken without the lock, so `breakText` may use this cache itself. Two threads may then break
  // one text at once; emplace keeps the first result.
  Lines broken = breakText();
  const std::scoped_lock lock(mutex_);
  // With 1024 kept, the next one leaves a size of 1.
  if (lines_.size() >= capacity) empty();
  lines_.emplace(std::move(key), broken);
  return broken;
}

std::size_t LineBreakCache::size() const {
  const std::scoped_lock lock(mutex_);
  return lines_.size();
}

std::uint64_t LineBreakCache::generation() const {
  const std::scoped_lock lock(mutex_);
  return generation_;
}

void LineBreakCache::clear() {
  const std::scoped_lock lock(mutex_);
  empty();
}

} // namespace platform::ui
