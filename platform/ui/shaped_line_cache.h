#pragma once

// Lines of plain text laid out each on its own as QPainter::drawText lays one out, their glyphs
// kept, shared by every label: a scroll step repaints the same texts in the same fonts, and a label
// measures a line in the layout that draws it, so a new text is shaped once for both. Bounded:
// emptied whole when full; it starts over when fonts are added or removed, since a kept layout holds
// the faces it found. The shared one goes with the application, whose font database its fonts must
// not outlive. Labels are measured and drawn on the main thread, and so is this used.

#include <cstdint>
#include <memory>
#include <utility>

#include <QFont>
#include <QHash>
#include <QMetaObject>
#include <QString>
#include <QTextLayout>

namespace platform::ui {

class ShapedLineCache {
public:
  /// How many lines are kept before the cache starts over.
  static constexpr qsizetype capacity = 4096;

  /// Follows the font changes of the running application, if any.
  ShapedLineCache();
  ~ShapedLineCache();
  ShapedLineCache(const ShapedLineCache&) = delete;
  ShapedLineCache& operator=(const ShapedLineCache&) = delete;

  static ShapedLineCache& shared();

  /// `text` laid out on one line from the top of its leading, laid out only the first time.
  std::shared_ptr<const QTextLayout> line(const QString& text, const QFont& font);
  qsizetype size() const { return lines_.size(); }
  /// Changes whenever the cache is emptied, and differs between caches: the lines kept while it
  /// stays the same are still kept.
  std::uint64_t generation() const { return generation_; }

private:
  void empty();

  std::uint64_t generation_ = 0;
  QHash<std::pair<QString, QFont>, std::shared_ptr<const QTextLayout>> lines_;
  QMetaObject::Connection fontChanges_;
};

} // namespace platform::ui
