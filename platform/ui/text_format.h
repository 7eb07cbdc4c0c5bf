#pragma once

// The bridge between the foundation's text attributes and Qt's character formats, shared by the
// views that draw or edit attributed text. Attributes a run leaves unset take the view's base
// font; reading a format back leaves unset what equals the base.

#include <QTextCharFormat>

#include "platform/foundation/attributed_string.h"
#include "platform/graphics/font.h"

namespace platform::ui {

QFont runFont(const graphics::Font& base, const foundation::TextAttributes& attributes);
QColor qtColor(const foundation::TextColor& color);
/// The format that draws `attributes` over `base`. A link is kept as the format's anchor only.
QTextCharFormat charFormat(const graphics::Font& base, const foundation::TextAttributes& attributes);
/// The attributes that `format` carries beyond `base`.
foundation::TextAttributes textAttributes(const QTextCharFormat& format, const graphics::Font& base);

} // namespace platform::ui
