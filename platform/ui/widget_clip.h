#pragma once

// A view paints the widgets of the subviews below it in its own paint pass (see View::paintEvent),
// each clipped by the painter to what Qt's system clip would let its own painter reach: its
// rectangle and mask within its ancestors', within what is being repainted. Drawing that takes
// its fast paths only where nothing clips it asks here instead of the painter and its engine, so
// that a widget painted in place draws the pixels it would draw under Qt's clip.

#include <QPainter>
#include <QRegion>

namespace platform::ui {

class WidgetClip {
public:
  /// Clips `painter` to `region`, in its current coordinates (on whole device pixels), as the
  /// clip of the widget painted next; until destroyed. `unmasked` is the same clip without the
  /// widget's mask, when it has one.
  WidgetClip(QPainter& painter, const QRegion& region, const QRegion& unmasked = {});
  ~WidgetClip();
  WidgetClip(const WidgetClip&) = delete;
  WidgetClip& operator=(const WidgetClip&) = delete;

  /// Whether the painter clips its drawing beyond the system clip and the clip of the widget it
  /// paints.
  static bool clipsWithin(const QPainter& painter);
  /// The device pixels the painter may draw on: the system clip, or the clip of the widget it
  /// paints; empty when nothing limits them.
  static QRegion drawable(const QPainter& painter);
  /// Clips `painter` as the widget it paints is clipped without its mask, for drawing that leaves
  /// every pixel outside the mask as it is (an image transparent there): a rectangle clips through
  /// the engine's fast paths, where a rounded mask sends it along spans, in threads. False, and the
  /// clip kept, unless the painter paints a masked widget. The caller saves the painter before.
  static bool clipWithoutMask(QPainter& painter);

private:
  const QPainter& painter_;
  /// The clip in the coordinates it was given in, and how those map to the painter's world.
  QRegion region_;
  QRegion unmasked_;
  QTransform world_;
  const WidgetClip* previous_;
};

} // namespace platform::ui
