#include "platform/ui/shaped_line_cache.h"

#include <atomic>
#include <cmath>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextOption>

namespace platform::ui {
namespace {

constexpr double kUnbounded = 1e7;

ShapedLineCache* sharedCache = nullptr;
// Of every cache, so that a cache made anew never repeats an earlier one's.
std::atomic<std::uint64_t> lastShapingsGeneration{0};

} // namespace

ShapedLineCache::ShapedLineCache() : generation_(++lastShapingsGeneration) {
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    fontChanges_ = QObject::connect(application, &QGuiApplication::fontDatabaseChanged, application,
                                    [this] { empty(); });
}

ShapedLineCache::~ShapedLineCache() {
  QObject::disconnect(fontChanges_);
}

ShapedLineCache& ShapedLineCache::shared() {
  if (!sharedCache) {
    sharedCache = new ShapedLineCache;
    qAddPostRoutine([] { delete std::exchange(sharedCache, nullptr); });
  }
  return *sharedCache;
}

void ShapedLineCache::empty() {
  lines_.clear();
  generation_ = ++lastShapingsGeneration;
}

std::shared_ptr<const QTextLayout> ShapedLineCache::line(const QString& text, const QFont& font) {
  std::pair<QString, QFont> key(text, font);
  if (const auto found = lines_.constFind(key); found != lines_.cend()) return found.value();
  if (lines_.size() >= capacity) empty();
  auto layout = std::make_shared<QTextLayout>(text, font);
  layout->setCacheEnabled(true);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout->setTextOption(option);
  layout->beginLayout();
  QTextLine line = layout->createLine();
  line.setLineWidth(kUnbounded);
  line.setPosition({0, std::ceil(QFontMetricsF(font).leading())});
  layout->endLayout();
  lines_.insert(std::move(key), layout);
  return layout;
}

} // namespace platform::ui
