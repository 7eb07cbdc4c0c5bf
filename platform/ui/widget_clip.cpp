#include "platform/ui/widget_clip.h"

#include <QPaintEngine>

namespace platform::ui {

namespace {

// Only the painter of one thread paints widgets.
thread_local const WidgetClip* current = nullptr;

// A rectangle clips through the engine's fast paths, as a rectangular system clip does.
void clipTo(QPainter& painter, const QRegion& region) {
  if (region.rectCount() == 1)
    painter.setClipRect(region.boundingRect());
  else
    painter.setClipRegion(region);
}

} // namespace

WidgetClip::WidgetClip(QPainter& painter, const QRegion& region, const QRegion& unmasked)
    : painter_(painter), region_(region), unmasked_(unmasked), world_(painter.transform()),
      previous_(current) {
  clipTo(painter, region);
  current = this;
}

WidgetClip::~WidgetClip() {
  current = previous_;
}

bool WidgetClip::clipsWithin(const QPainter& painter) {
  if (!painter.hasClipping()) return false;
  if (!current || &current->painter_ != &painter) return true;
  const QTransform& transform = painter.transform();
  const QTransform& world = current->world_;
  if (transform.type() > QTransform::TxTranslate || world.type() > QTransform::TxTranslate) return true;
  // The widget's clip in the painter's current coordinates, rounded as the painter rounds a region.
  QRegion clip = painter.clipRegion();
  clip.translate(-qRound(world.dx() - transform.dx()), -qRound(world.dy() - transform.dy()));
  return clip != current->region_;
}

bool WidgetClip::clipWithoutMask(QPainter& painter) {
  if (!current || &current->painter_ != &painter || current->unmasked_.isEmpty()) return false;
  const QTransform transform = painter.transform();
  painter.setTransform(current->world_);
  clipTo(painter, current->unmasked_);
  painter.setTransform(transform);
  return true;
}

QRegion WidgetClip::drawable(const QPainter& painter) {
  if (!current || &current->painter_ != &painter) return painter.paintEngine()->systemClip();
  const QTransform toDevice = current->world_ * (painter.transform().inverted() * painter.deviceTransform());
  QRegion device = toDevice.map(current->region_);
  if (const QRegion system = painter.paintEngine()->systemClip(); !system.isEmpty()) device &= system;
  return device;
}

} // namespace platform::ui
