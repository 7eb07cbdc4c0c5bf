#pragma once

// Text-style groups: a base style for a whole marked-up text and styles named after the markup
// tags for its spans (see platform/foundation/styled_markup.h), built from the program's font kinds.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/dnd_fonts.h"
#include "platform/foundation/attributed_string.h"
#include "platform/graphics/color.h"

namespace velmora {

struct VLTextStyle {
  std::string fontName; ///< a face, "Montserrat-SemiBold"
  double pointSize = 0;
  platform::graphics::Color color;
  /// A thick underline in the text colour.
  bool underlined = false;

  platform::foundation::TextAttributes attributes() const;
  friend bool operator==(const VLTextStyle&, const VLTextStyle&) = default;
};

struct VLTextStyleGroup {
  VLTextStyle base;
  /// By style name; each name once.
  std::map<std::string, VLTextStyle, std::less<>> styles;

  /// `markup` with untagged text in the base style and each span in the style of its tag; the tags
  /// never show, and a tag of no style here leaves its span in the base style.
  platform::foundation::AttributedString render(std::string_view markup) const;
};

class VLFonts {
public:
  /// The base kind's face (a bold-underlined base is plain semi-bold) and one style per kind of
  /// `fonts`, all at `size` in `color`; then each bold-underlined entry of `underlined` with a size
  /// above 0 gives an underlined semi-bold "boldUnderline" style at its own size. A later style of
  /// a name replaces an earlier one. None when both lists are empty.
  static std::optional<VLTextStyleGroup> richTextStyles(DnDFonts base, const std::vector<DnDFonts>& fonts,
                                                        const platform::graphics::Color& color,
                                                        const std::vector<DnDFonts>& underlined, double size);

  /// Regular 13 with bold, medium and (16, underlined) boldUnderline spans. Made at first use, in
  /// the text colour of that moment's appearance, and kept for the run.
  static const VLTextStyleGroup& regular13Styles();
  /// Medium 16 with light spans; made and kept like `regular13Styles`.
  static const VLTextStyleGroup& medium16Styles();

  /// White in dark appearance, black otherwise.
  static platform::graphics::Color textColor();
};

} // namespace velmora
