#include "platform/ui/text_format.h"

#include <QFontDatabase>

#include <optional>
#include <string>

namespace platform::ui {

using foundation::TextAttributes;
using foundation::TextColor;

QFont runFont(const graphics::Font& base, const TextAttributes& attributes) {
  const double size = attributes.pointSize.value_or(base.pointSize());
  const std::optional<graphics::Font> named =
      attributes.fontName ? graphics::Font::named(*attributes.fontName, size) : std::nullopt;
  QFont font = named ? named->qFont() : base.withSize(size).qFont();
  if (attributes.fontName && !named) font.setFamilies({QString::fromStdString(*attributes.fontName)});
  if (attributes.bold) font.setBold(true);
  if (attributes.italic) font.setItalic(true);
  font.setUnderline(attributes.underline);
  font.setStrikeOut(attributes.strikethrough);
  return font;
}

QColor qtColor(const TextColor& color) {
  return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                          static_cast<float>(color.blue), static_cast<float>(color.alpha));
}

namespace {

TextColor textColor(const QColor& color) {
  return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

QString withoutSpaces(QString text) {
  return text.remove(QLatin1Char(' '));
}

// The name ("Montserrat-Light") of the installed face of `font`'s family that has its weight,
// upright where no slanted face of that weight is installed (the italic flag carries the slant).
std::optional<std::string> installedFaceName(const QFont& font) {
  const QString family = font.family();
  for (const bool italic : {font.italic(), false})
    for (const QString& style : QFontDatabase::styles(family))
      if (QFontDatabase::weight(family, style) == font.weight() &&
          QFontDatabase::italic(family, style) == italic)
        return (withoutSpaces(family) + QLatin1Char('-') + withoutSpaces(style)).toStdString();
  return std::nullopt;
}

} // namespace

QTextCharFormat charFormat(const graphics::Font& base, const TextAttributes& attributes) {
  QTextCharFormat format;
  format.setFont(runFont(base, attributes));
  if (attributes.foregroundColor) format.setForeground(qtColor(*attributes.foregroundColor));
  if (attributes.backgroundColor) format.setBackground(qtColor(*attributes.backgroundColor));
  if (attributes.link) format.setAnchorHref(QString::fromStdString(*attributes.link));
  return format;
}

TextAttributes textAttributes(const QTextCharFormat& format, const graphics::Font& base) {
  TextAttributes attributes;
  const QFont plain = base.qFont();
  const QFont font = format.font().resolve(plain); // what the format leaves unset is the base's
  if (font.family() != plain.family()) attributes.fontName = font.family().toStdString();
  // A face of the base's own family at another weight (light, semi-bold) is read back by its
  // name; bold stays the bold flag, as the editor's toggle sets it.
  const bool otherFace =
      font.family() == plain.family() && font.weight() != plain.weight() && font.weight() != QFont::Bold;
  if (otherFace) attributes.fontName = installedFaceName(font);
  if (font.pointSizeF() > 0 && font.pointSizeF() != plain.pointSizeF())
    attributes.pointSize = font.pointSizeF();
  attributes.bold = font.bold() && !plain.bold() && !(otherFace && attributes.fontName);
  attributes.italic = font.italic() && !plain.italic();
  attributes.underline = font.underline();
  attributes.strikethrough = font.strikeOut();
  if (format.hasProperty(QTextFormat::ForegroundBrush))
    attributes.foregroundColor = textColor(format.foreground().color());
  if (format.hasProperty(QTextFormat::BackgroundBrush))
    attributes.backgroundColor = textColor(format.background().color());
  if (!format.anchorHref().isEmpty()) attributes.link = format.anchorHref().toStdString();
  return attributes;
}

} // namespace platform::ui
