/*
 * Insets the given bounds by `padding` for text, placeholder and caret alike, so the three stay
 * aligned; by default a width of 100 leaves 90.
 */
#include "app/ui/padded_text_field.h"

namespace velmora {

using platform::graphics::Rect;

PaddedTextField::PaddedTextField(Rect frame) : TextField(frame) {}

Rect PaddedTextField::textRect(const Rect& bounds) const {
  return bounds.insetBy(padding);
}

Rect PaddedTextField::placeholderRect(const Rect& bounds) const {
  return bounds.insetBy(padding);
}

Rect PaddedTextField::editingRect(const Rect& bounds) const {
  return bounds.insetBy(padding);
}

} // namespace velmora
