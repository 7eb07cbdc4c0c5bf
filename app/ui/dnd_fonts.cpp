/*
 * Looks up a font kind's face suffix and style name in one constant table, indexed directly by the
 * kind's enum value. The font name is built on the suffix, so dMedium gives "Montserrat-Medium".
 * The point size plays no part in these lookups.
 */
#include "app/ui/dnd_fonts.h"

#include <array>

namespace velmora {

namespace {

struct Row {
  DnDFonts::Case kind;
  std::string_view faceSuffix;
  std::string_view styleName;
};

// Both bold kinds use the semi-bold face.
constexpr std::array<Row, 6> kFontsRows{{
    {DnDFonts::dBoldUnderline, "SemiBold", "boldUnderline"},
    {DnDFonts::dBold, "SemiBold", "bold"},
    {DnDFonts::dRegular, "Regular", "regular"},
    {DnDFonts::dMedium, "Medium", "medium"},
    {DnDFonts::dItalic, "Italic", "italic"},
    {DnDFonts::dLight, "Light", "light"},
}};

// The accessors index without a search, so row i must describe the kind of value i; swapping two
// rows stops the build here.
static_assert([] {
  for (std::size_t index = 0; index < kFontsRows.size(); ++index)
    if (static_cast<std::size_t>(kFontsRows[index].kind) != index) return false;
  return true;
}());

constexpr std::string_view kFamilyPrefix = "Montserrat-";

} // namespace

std::string_view DnDFonts::faceSuffix() const {
  return kFontsRows[kind_].faceSuffix;
}

std::string DnDFonts::fontName() const {
  return std::string(kFamilyPrefix).append(faceSuffix());
}

std::string_view DnDFonts::styleName() const {
  return kFontsRows[kind_].styleName;
}

} // namespace velmora
