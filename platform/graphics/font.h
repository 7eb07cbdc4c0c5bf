#pragma once

// Fonts by family and face. A face is named "Family-Face" with the family's spaces left out
// ("Montserrat-SemiBold", "LiberationSans-BoldItalic"), the form the screens use. Sizes are in
// points, and one point is one logical pixel, so text measures the same on screen and in PDFs.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>

namespace platform::graphics {

enum class FontWeight : std::uint8_t { light, regular, medium, semibold, bold };

class Font {
public:
  /// The installed face called `name` at `pointSize`; a name without "-Face" means the regular
  /// face. None when the family or the face is not installed, so callers can choose a fallback.
  static std::optional<Font> named(std::string_view name, double pointSize);
  /// The desktop's standard sans-serif font.
  static Font system(double pointSize, FontWeight weight = FontWeight::regular);
  /// Makes the faces in a font file available to `named`; gives the families it holds (none when
  /// the file cannot be read). Needs the application object.
  static std::vector<std::string> registerFile(const std::filesystem::path& file);

  /// "Family-Face" without spaces, as `named` takes it.
  std::string fontName() const;
  std::string familyName() const;
  std::string faceName() const;
  double pointSize() const { return pointSize_; }
  Font withSize(double pointSize) const;
  /// The distance from one baseline to the next, in points.
  double lineHeight() const;
  /// The width of `text` (UTF-8) on one line, in points.
  double widthOf(std::string_view text) const;

  const QFont& qFont() const { return font_; }

private:
  Font(QFont font, std::string face, double pointSize);

  QFont font_;
  std::string face_;
  double pointSize_;
};

} // namespace platform::graphics
