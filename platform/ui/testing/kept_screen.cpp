#include "platform/ui/testing/kept_screen.h"

#include <cstdlib>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include "platform/ui/view.h"

namespace platform::ui::testing {

// A screen test's window is not painted on its own (its updates are off): it is while kept.
KeptScreen::KeptScreen(View& window) : window_(window), updatesWereOn_(window.window()->updatesEnabled()) {
  window_.window()->setUpdatesEnabled(true);
  QApplication::processEvents();
  QEvent request(QEvent::UpdateRequest);
  QApplication::sendEvent(window_.window(), &request);
  pixels_ = window_.renderedImage();
  QCoreApplication::instance()->installEventFilter(this);
}

KeptScreen::~KeptScreen() {
  QCoreApplication::instance()->removeEventFilter(this);
  window_.window()->setUpdatesEnabled(updatesWereOn_);
}

bool KeptScreen::eventFilter(QObject* object, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (event->type() != QEvent::Paint || drawing_ || !widget ||
      (widget != &window_ && !window_.isAncestorOf(widget)))
    return false;
  repainted_ += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&window_, QPoint(0, 0)));
  if (widget == &window_) ++passes_;
  return false;
}

QRegion KeptScreen::repaint() {
  repainted_ = QRegion();
  passes_ = 0;
  QApplication::processEvents();
  // What the platform's next frame would ask for, now rather than on its timer.
  QEvent request(QEvent::UpdateRequest);
  QApplication::sendEvent(window_.window(), &request);
  {
    QPainter painter(&pixels_);
    painter.setClipRegion(repainted_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(pixels_.rect(), Qt::transparent);
  }
  // Qt draws the region's corner at the offset given.
  drawing_ = true;
  window_.render(&pixels_, repainted_.boundingRect().topLeft(), repainted_, QWidget::DrawChildren);
  drawing_ = false;
  return repainted_;
}

// Qt draws a scaled image a shade apart where the edge of a repaint cuts it (its scaling starts at
// the cut); a stale pixel shows what stood there before.
int KeptScreen::stalePixels() {
  constexpr int kShade = 8;
  drawing_ = true;
  const QImage fresh = window_.renderedImage();
  drawing_ = false;
  if (fresh.size() != pixels_.size()) return fresh.width() * fresh.height();
  const auto apart = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > kShade || std::abs(qGreen(a) - qGreen(b)) > kShade ||
           std::abs(qBlue(a) - qBlue(b)) > kShade || std::abs(qAlpha(a) - qAlpha(b)) > kShade;
  };
  int stale = 0;
  for (int y = 0; y < fresh.height(); ++y)
    for (int x = 0; x < fresh.width(); ++x)
      stale += apart(fresh.pixel(x, y), pixels_.pixel(x, y)) ? 1 : 0;
  return stale;
}

} // namespace platform::ui::testing
