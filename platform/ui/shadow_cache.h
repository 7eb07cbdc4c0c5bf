#pragma once

// Blurred drop shadows, made once per look and kept: the tiles of a grid share one image, and a
// repaint blurs nothing it blurred before. A shadow is keyed by its shape, blur radius, colour
// and the device pixels per point it is drawn at; the cache holds a bounded number of them.
// A view's outline as wide as the window casts a shadow whose columns between its corners are
// all alike: such a run is kept once, as a band of columns (or rows) drawn again along it, so
// that a bar's shadow holds the pixels of its ends rather than a window's width of them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace platform::ui {

class Layer;

class ShadowCache {
public:
  /// How many shadows are kept before the cache starts over.
  static constexpr std::size_t capacity = 512;

  struct Shadow {
    /// A run of the whole shadow's columns (or rows) [from, to), all alike, whose first `kept`
    /// the image holds; none when `from == to`.
    struct AlikeRun {
      int from = 0;
      int to = 0;
      int kept = 0;
    };

    /// The pixels kept: the whole shadow's, but for its alike runs, held in part.
    QImage image;
    /// Where the whole shadow's top-left pixel lies, in the shape's coordinates.
    QPointF origin;
    /// The whole shadow's pixels.
    QSize size;
    AlikeRun columns;
    AlikeRun rows;

    bool keptWhole() const { return image.size() == size; }
    /// The whole shadow's image.
    QImage whole() const;
    /// Calls `draw` with each piece of `image` that shows a part of `part` of the whole shadow,
    /// and where in the whole that piece lies; together they show all of it.
    void forEachPiece(const QRect& part,
                      const std::function<void(QPoint at, const QRect& piece)>& draw) const;
  };

  static ShadowCache& shared();

  /// `shape` filled with `color` and blurred by `blurRadius` points, at `scale` pixels per point.
  const Shadow& shadow(const QPainterPath& shape, double blurRadius, QColor color, double scale);
  /// The same for the rounded rectangle `roundedRectPath(rect, radius, corners)` of layer.h, found
  /// by its size and colour without making the path again: most shadows are of a view's outline.
  const Shadow& roundedRectShadow(const QRectF& rect, double radius, std::uint8_t corners, double blurRadius,
                                  QColor color, double scale);
  /// The shadow `layer` casts for a view of `bounds`: of its shadow path, else of its outline.
  /// The layer's shadow opacity is in its colour; the view's own fade is applied as it is drawn.
  const Shadow& castBy(const Layer& layer, const QRectF& bounds, double scale);
  std::size_t size() const { return shadows_.size(); }
  void clear() { shadows_.clear(); }

private:
  struct Key {
    std::vector<double> shape;
    double blurRadius;
    QRgba64 color;
    double scale;
    bool operator==(const Key& other) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  static Shadow make(const QPainterPath& shape, double blurRadius, QColor color, double scale,
                     bool keepsAlikeRunsOnce);
  const Shadow& find(Key key, const std::function<QPainterPath()>& shape, double blurRadius, QColor color,
                     double scale, bool keepsAlikeRunsOnce);

  std::unordered_map<Key, Shadow, KeyHash> shadows_;
};

/// Three box blurs along rows and then columns, approximating a Gaussian blur of `radius`
/// pixels; works on the raw bytes of an 8-bit alpha image.
void blurAlpha(QImage& mask, int radius);

} // namespace platform::ui
