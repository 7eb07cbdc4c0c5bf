#pragma once

// The program's font kinds: each names a Montserrat face and the markup tag whose spans it styles.
// The bold-underlined kind carries the point size of its underlined style.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class DnDFonts {
public:
  enum Case : std::uint8_t { dBoldUnderline, dBold, dRegular, dMedium, dItalic, dLight };

  constexpr DnDFonts(Case kind) : kind_(kind) {}
  /// The bold-underlined kind whose underlined style is `pointSize` points.
  static constexpr DnDFonts boldUnderline(std::int64_t pointSize) {
    return DnDFonts(dBoldUnderline, pointSize);
  }

  constexpr Case value() const { return kind_; }
  /// The bold-underlined kind's point size; 0 for every other kind.
  constexpr std::int64_t underlinedSize() const { return underlinedSize_; }
  /// "SemiBold", "Regular", "Medium", "Italic" or "Light".
  std::string_view faceSuffix() const;
  /// "Montserrat-" followed by the face suffix.
  std::string fontName() const;
  /// The tag name of its spans ("boldUnderline", "bold", …).
  std::string_view styleName() const;

  friend constexpr bool operator==(const DnDFonts&, const DnDFonts&) = default;

private:
  constexpr DnDFonts(Case kind, std::int64_t size) : kind_(kind), underlinedSize_(size) {}

  Case kind_;
  std::int64_t underlinedSize_ = 0;
};

} // namespace velmora
