/*
 * Turns font kinds into named text styles and renders marked-up text with them. richTextStyles
 * builds a group from a base kind and two lists, and render converts the group's styles to text
 * attributes for the markup renderer. The two shared groups are built through the same function on
 * first use and then keep the colour they got.
 */
#include "app/ui/vl_fonts.h"

#include "framework/utility/quorin.h"
#include "platform/foundation/styled_markup.h"

namespace velmora {

using platform::graphics::Color;

namespace {

VLTextStyle plainStyle(DnDFonts kind, double size, const Color& color) {
  return {kind.fontName(), size, color, false};
}

} // namespace

platform::foundation::TextAttributes VLTextStyle::attributes() const {
  platform::foundation::TextAttributes result;
  result.fontName = fontName;
  result.pointSize = pointSize;
  result.foregroundColor =
      platform::foundation::TextColor{color.red(), color.green(), color.blue(), color.alpha()};
  result.underline = underlined;
  return result;
}

platform::foundation::AttributedString VLTextStyleGroup::render(std::string_view markup) const {
  platform::foundation::MarkupStyles markupStyles{base.attributes(), {}};
  for (const auto& [name, style] : styles)
    markupStyles.named.emplace(name, style.attributes());
  return platform::foundation::renderMarkup(markup, markupStyles);
}

std::optional<VLTextStyleGroup> VLFonts::richTextStyles(DnDFonts base, const std::vector<DnDFonts>& fonts,
                                                        const Color& color,
                                                        const std::vector<DnDFonts>& underlined,
                                                        double size) {
  // Only both lists being empty gives no group; a list whose entries are all skipped below still
  // gives one with just the base.
  if (fonts.empty() && underlined.empty()) return std::nullopt;
  VLTextStyleGroup group{plainStyle(base, size, color), {}};
  for (DnDFonts kind : fonts)
    group.styles.insert_or_assign(std::string(kind.styleName()), plainStyle(kind, size, color));
  // Runs after the plain styles so that an underlined entry replaces a plain one of the same name.
  // With sizes 14 and then 18, the style ends at 18.
  for (DnDFonts entry : underlined) {
    // Other kinds and sizes of 0 or less are skipped, leaving any earlier style of that name in
    // place.
    if (entry.value() != DnDFonts::dBoldUnderline || entry.underlinedSize() <= 0) continue;
    VLTextStyle style = plainStyle(entry, static_cast<double>(entry.underlinedSize()), color);
    style.underlined = true;
    group.styles.insert_or_assign(std::string(entry.styleName()), style);
  }
  return group;
}

// Function-local statics: made once, safe against a concurrent first use.
const VLTextStyleGroup& VLFonts::regular13Styles() {
  // Dereferencing is valid because the font list is not empty. textColor() is evaluated once, so a
  // later change of appearance does not recolour the group.
  static const VLTextStyleGroup group =
      *richTextStyles(DnDFonts::dRegular, {DnDFonts::dBold, DnDFonts::dMedium}, textColor(),
                      {DnDFonts::boldUnderline(16)}, 13);
  return group;
}

const VLTextStyleGroup& VLFonts::medium16Styles() {
  static const VLTextStyleGroup group =
      *richTextStyles(DnDFonts::dMedium, {DnDFonts::dLight}, textColor(), {}, 16);
  return group;
}

Color VLFonts::textColor() {
  return quorin::Quorin::actions().isDarkMode() ? Color::white() : Color::black();
}

} // namespace velmora
