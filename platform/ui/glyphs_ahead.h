#pragma once

// Glyphs rasterised before a frame needs them. Qt keeps each glyph it rasterises for the thread
// that drew it, per font face and size, transform, glyph format and quarter of a pixel the glyph's
// x position falls on (0, ¼, ½, ¾, and a whole pixel for a position within 1/64 of the next one;
// the y position does not count); a glyph met the first time is rasterised on the frame that shows
// it. Here the glyphs of given characters are drawn in each of those positions, as labels draw
// them into a window, a few at a time, so that those entries are made.

#include <cstddef>
#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QString>

namespace platform::ui {

class GlyphsAhead {
public:
  /// The glyphs `characters` shape to in each of `fonts` (those of the fallback faces Qt draws
  /// them with too, and the ligatures of the Latin letters), drawn at `devicePixelRatio` on this
  /// thread in `color`: Qt keeps the glyphs that are pictures (an emoji's) for each colour they were
  /// drawn in. Nothing is shaped or drawn yet; characters already drawn so in a font by an earlier
  /// one are left out.
  GlyphsAhead(const std::vector<QFont>& fonts, const QString& characters, double devicePixelRatio,
              QColor color = Qt::black);
  ~GlyphsAhead();
  GlyphsAhead(const GlyphsAhead&) = delete;
  GlyphsAhead& operator=(const GlyphsAhead&) = delete;

  /// Shapes the characters and rasterises their glyphs in every position until about
  /// `milliseconds` have passed (a few characters or one glyph at least); false once all are.
  bool rasteriseFor(double milliseconds);

  /// Rasterises them a small slice a turn (about a millisecond, so that a gesture meanwhile waits
  /// for one at most), when the main queue is idle, until all are.
  static void rasteriseWhenIdle(std::shared_ptr<GlyphsAhead> glyphs);

private:
  struct Glyphs;
  std::unique_ptr<Glyphs> glyphs_;
};

} // namespace platform::ui
