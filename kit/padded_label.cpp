/*
 * Moves the text by narrowing the rectangle before the base class draws it: one 100 points wide at
 * x 0 becomes 76 wide at x 16.
 */
#include "kit/padded_label.h"

namespace VELMORA_KIT_NAMESPACE {

using platform::graphics::Rect;

namespace {

constexpr double kLeftInset = 16;
constexpr double kRightInset = 8;

} // namespace

Rect PaddedLabel::paddedTextRect(const Rect& rect) {
  return {rect.minX() + kLeftInset, rect.minY(), rect.width() - kLeftInset - kRightInset, rect.height()};
}

void PaddedLabel::drawText(QPainter& painter, const Rect& rect) {
  Label::drawText(painter, paddedTextRect(rect));
}

} // namespace VELMORA_KIT_NAMESPACE
