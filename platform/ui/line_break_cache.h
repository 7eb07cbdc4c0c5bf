#pragma once

// Plain texts broken into lines, kept by everything the breaking reads: the same short texts are
// measured again in every new view that shows them (each alert's buttons, each table's cells), and
// shaping is most of a measure; an emoji's advance alone decodes its colour bitmap every time. Long
// texts are broken each time; the cache holds a bounded number of texts and starts over when
// fonts are added or removed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QMetaObject>
#include <QPointer>
#include <QString>

namespace platform::ui {

class LineBreakCache {
public:
  /// How many breakings are kept before the cache starts over.
  static constexpr std::size_t capacity = 1024;
  /// Texts longer than this many characters are not kept: they are seldom measured twice alike.
  static constexpr qsizetype longestText = 256;

  struct Lines {
    std::vector<QString> lines;
    double width = 0; // of the widest line as shown
    double lineHeight = 0;
  };
  /// What a breaking depends on.
  struct Request {
    const QString& text;
    const QFont& font;
    double width;
    std::int64_t maxLines;
    bool wrap;
  };

  LineBreakCache();
  ~LineBreakCache();
  LineBreakCache(const LineBreakCache&) = delete;
  LineBreakCache& operator=(const LineBreakCache&) = delete;

  static LineBreakCache& shared();

  /// The lines `breakText` gives for `request`, broken by it only the first time.
  Lines lines(const Request& request, const std::function<Lines()>& breakText);
  std::size_t size() const;
  /// Changes whenever the cache is emptied, and differs between caches: the lines kept while it
  /// stays the same are still kept.
  std::uint64_t generation() const;
  void clear();

private:
  struct Key {
    QString text;
    QFont font; // its description and the families it falls back on
    double width;
    std::int64_t maxLines;
    bool wrap;
    double dotsPerInch;
    bool operator==(const Key& other) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  /// Starts over when the running application is not the one it follows.
  void followFontChanges();
  /// Empties it; with `mutex_` held.
  void empty();

  mutable std::mutex mutex_;
  std::uint64_t generation_;
  std::unordered_map<Key, Lines, KeyHash> lines_;
  QPointer<QObject> followed_; // the application whose font changes clear it
  QMetaObject::Connection fontChanges_;
};

} // namespace platform::ui
