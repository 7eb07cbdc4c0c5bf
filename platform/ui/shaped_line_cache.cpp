#include "platform/ui/shaped_line_cache.h"

#include <cmath>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextOption>

namespace platform::ui {
namespace {

constexpr double kUnbounded = 1e7;

ShapedLineCache* sharedCache = nullptr;

} // namespace

ShapedLineCache::ShapedLineCache() {
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    fontChanges_ = QObject::connect(application, &QGuiApplication::fontDatabaseChanged, application,
                                    [this] { lines_.clear(); });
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

std::shared_ptr<const QTextLayout> ShapedLineCache::line(const QString& text, const QFont& font) {
  std::pair<QString, QFont> key(text, font);
  if (const auto found = lines_.constFind(key); found != lines_.cend()) return found.value();
  if (lines_.size() >= capacity) lines_.clear();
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
