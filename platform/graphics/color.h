#pragma once

// An sRGB colour with red, green, blue and alpha as doubles from 0 to 1. Two colours are equal
// when their 8-bit components (each component × 255, truncated toward zero) are equal, which is
// how stored colours are compared throughout the program.

#include <cstdint>

#include <QColor>

namespace platform::graphics {

class Color {
public:
  /// The clear colour (all components 0).
  constexpr Color() = default;
  constexpr Color(double red, double green, double blue, double alpha = 1.0)
      : red_(red), green_(green), blue_(blue), alpha_(alpha) {}
  /// A colour from 0-255 components, each divided by 255.
  static constexpr Color fromRgb255(int red, int green, int blue, double alpha = 1.0) {
    return {red / 255.0, green / 255.0, blue / 255.0, alpha};
  }

  static constexpr Color clear() { return {}; }
  static constexpr Color black() { return {0, 0, 0}; }
  static constexpr Color white() { return {1, 1, 1}; }

  constexpr double red() const { return red_; }
  constexpr double green() const { return green_; }
  constexpr double blue() const { return blue_; }
  constexpr double alpha() const { return alpha_; }

  /// 0-255 read-back: component × 255 truncated toward zero.
  int red255() const { return to255(red_); }
  int green255() const { return to255(green_); }
  int blue255() const { return to255(blue_); }
  int alpha255() const { return to255(alpha_); }

  Color withAlpha(double alpha) const { return {red_, green_, blue_, alpha}; }
  /// Red, green and blue read back as 0-255, `amount` added and capped at 255; alpha 1.
  Color lightened(int amount) const;
  /// Red, green and blue read back as 0-255, `amount` taken away and floored at 0; alpha 1.
  Color darkened(int amount) const;

  /// The sRGB relative luminance, from 0 (black) to 1 (white), of the unrounded components.
  double relativeLuminance() const;
  /// (lighter + 0.05) / (darker + 0.05) of the two relative luminances: 1 to 21.
  static double contrastRatio(const Color& first, const Color& second);

  QColor toQColor() const { return QColor::fromRgbF(red_, green_, blue_, alpha_); }
  static Color fromQColor(const QColor& color);

  friend bool operator==(const Color& lhs, const Color& rhs);

private:
  static int to255(double component) { return static_cast<int>(component * 255); }

  double red_ = 0;
  double green_ = 0;
  double blue_ = 0;
  double alpha_ = 0;
};

} // namespace platform::graphics
