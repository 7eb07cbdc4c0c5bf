/*
 * Draws the falling pieces as copies of one picture when one is set, and otherwise leaves the
 * drawing to ConfettiView.
 */
#include "app/ui/quick_rolls/vl_quick_roll_particles_view.h"

#include <QPainter>

namespace velmora {

namespace {

constexpr double kPictureSize = 22;

} // namespace

void VLQuickRollParticlesView::draw(QPainter& painter, const platform::graphics::Rect& rect) {
  if (!pieceImage_) return ConfettiView::draw(painter, rect);
  // Bypasses ConfettiView::draw, so no strips appear beneath the pictures.
  View::draw(painter, rect);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const Piece& piece : pieces()) {
    painter.save();
    painter.translate(piece.position.x, piece.position.y);
    painter.rotate(piece.angle);
    // The origin now lies on the piece, so a square from -11 to 11 turns about its own centre.
    painter.drawImage(QRectF(-kPictureSize / 2, -kPictureSize / 2, kPictureSize, kPictureSize),
                      pieceImage_->pixels());
    painter.restore();
  }
  painter.restore();
}

} // namespace velmora
