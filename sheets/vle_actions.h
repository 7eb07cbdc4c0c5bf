#pragma once

// The sheet library's own utility set: the light-or-dark decision, the faces of the configured
// font family, the app's base colour, colour components and blends, a few settings reads and
// writes, and dates. It holds no state; everything it reads lives in the standard user defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/date.h"
#include "platform/graphics/color.h"

namespace vle {

struct VLEActions {
  /// A colour's components, each × 255 truncated toward zero; `array` is [red, green, blue].
  struct ColorComponents {
    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t blue = 0;
    std::int64_t alpha = 0;
    std::vector<std::int64_t> array;
  };

  /// Inside the product's own app a user who stopped following the device's display settings gets
  /// the app's own switch (dark when never set); otherwise the device appearance decides.
  bool isDarkMode() const;
  /// True exactly when the device's model is "iPad".
  bool isIPad() const;
  /// The main bundle's "CFBundleName"; the empty text when it has none.
  std::string getAppName() const;
  /// The colour under "defaultAppColorRed", "…Green" and "…Blue", opaque; none, logging
  /// "no base color", when any is missing or not a whole number.
  std::optional<platform::graphics::Color> getAppBaseColor() const;
  /// The stored whole number; none when missing or of another type.
  std::optional<std::int64_t> getIntWith(std::string_view key) const;
  /// The stored text; none when missing or of another type.
  std::optional<std::string> getStringWith(std::string_view key) const;

  /// The face of the stored font family ("Montserrat-Medium"). With no family stored, logs
  /// "no base font" and gives "System-Medium"; a face that is not installed gives the same
  /// fallback without a console line.
  std::string getRegularFontFamilyName() const;
  std::string getMediumFontFamilyName() const;
  std::string getBoldFontFamilyName() const;
  std::string getLightFontFamilyName() const;

  /// Stores the family under "defaultFontFamily" and synchronises.
  void setFontFamily(std::string_view font) const;
  void saveString(std::string_view key, std::string_view value) const;
  void saveInt(std::string_view key, std::int64_t value) const;

  /// None, logging "Could not extract RGBA components: " and the colour, when a component is not
  /// a finite number.
  std::optional<ColorComponents> rgbFor(const platform::graphics::Color& color) const;
  /// Each channel ((1 − p) × first + p × second) / 255 of the truncated components, with the
  /// percent p clamped into 0…1; alpha 1. None when either colour has no components.
  std::optional<platform::graphics::Color> interpolate(const platform::graphics::Color& color1,
                                                       const platform::graphics::Color& color2,
                                                       double percent) const;
  /// The first position whose text equals `value` once both are lower-cased.
  std::optional<std::int64_t> getIndexFor(std::string_view value,
                                          const std::vector<std::string>& inArray) const;

  /// The local date of those components (absent ones take the calendar's first: year 1, January,
  /// day 1, midnight); the current date and time when they name no valid date.
  platform::foundation::Date createDateFrom(std::optional<std::int64_t> y, std::optional<std::int64_t> mo,
                                            std::optional<std::int64_t> d, std::optional<std::int64_t> h,
                                            std::optional<std::int64_t> mi) const;
  /// [month, day, year] of the date in the local calendar.
  std::vector<std::int64_t> getMDYArrayFrom(platform::foundation::Date date) const;
};

} // namespace vle
