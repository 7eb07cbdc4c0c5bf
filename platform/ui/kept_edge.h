#pragma once

// The smoothed edge of a fill copied from an image. Qt blends a partly covered pixel of an opaque
// gradient with what lies beneath in one step, which no copy of the fill alone can repeat: the
// image leaves those pixels out, and they are filled again over what is on the screen. Tiles
// repeat the same few pixels beneath their corners, so the edge keeps what lay beneath and what
// the fill made of it, and puts that back while the pixels beneath are the same.

#include <functional>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>

namespace platform::ui {

class KeptEdge {
public:
  KeptEdge() = default;
  /// Takes the partly covered pixels out of `image` (premultiplied ARGB).
  explicit KeptEdge(QImage& image);

  bool isEmpty() const { return runs_.empty(); }
  /// Draws the edge of the image drawn at `origin` (the painter's coordinates, on whole device
  /// pixels of a translation): `fill` draws the whole fill again, and it is clipped to the edge.
  void draw(QPainter& painter, QPoint origin, const std::function<void(QPainter&)>& fill);

private:
  struct Ground {
    int alignment;
    std::vector<QRgb> beneath;
    std::vector<QRgb> drawn;
  };
  /// The edge's pixels of the target at `at` (device pixels), run by run.
  std::vector<QRgb> pixelsAt(const QImage& target, QPoint at) const;

  std::vector<QRect> runs_; // rows of pixels, top to bottom
  QRegion region_;
  std::vector<Ground> grounds_;
};

} // namespace platform::ui
