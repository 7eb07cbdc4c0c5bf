/*
 * Rounds one label at layout, narrows the text rectangle of another before the base class draws,
 * and gives the third a text colour picked by appearance.
 */
#include "kit/quorin_labels.h"

#include "kit/dark_appearance.h"
#include "kit/kit_style.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;

constexpr double kTextPadding = 8;

} // namespace

void QuorinRoundLabel::layoutSubviews() {
  Label::layoutSubviews();
  applyKitStyle(*this, kCapsuleShadow);
}

Rect QuorinPaddedLabel::paddedTextRect(const Rect& rect) {
  // The padding is taken off twice because the left edge moves too: 100 wide at x 0 becomes 84
  // wide at x 8.
  return {rect.minX() + kTextPadding, rect.minY(), rect.width() - 2 * kTextPadding, rect.height()};
}

void QuorinPaddedLabel::drawText(QPainter& painter, const Rect& rect) {
  Label::drawText(painter, paddedTextRect(rect));
}

QuorinDarkModeLabel::QuorinDarkModeLabel(Rect frame) : Label(frame) {
  applyTextColor();
}

QuorinDarkModeLabel::QuorinDarkModeLabel(Color stdColor, Color darkMode)
    : standardBackgroundColor_(stdColor), darkModeBackgroundColor_(darkMode) {
  applyTextColor();
}

void QuorinDarkModeLabel::setStandardBackgroundColor(Color color) {
  standardBackgroundColor_ = color;
  // In dark appearance the colour is only stored, and the text on screen keeps the dark one.
  if (!usesDarkAppearance()) setTextColor(color);
}

void QuorinDarkModeLabel::setDarkModeBackgroundColor(Color color) {
  darkModeBackgroundColor_ = color;
  if (usesDarkAppearance()) setTextColor(color);
}

void QuorinDarkModeLabel::applyTextColor() {
  setTextColor(usesDarkAppearance() ? darkModeBackgroundColor_ : standardBackgroundColor_);
}

} // namespace VELMORA_KIT_NAMESPACE
