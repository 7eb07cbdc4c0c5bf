#pragma once

// The library's utility namespace. Its operations come in groups, each defined in a source file of
// its own: vlo_settings.cpp (settings in the user defaults, the font family and the app base
// colour), vlo_actions.cpp (appearance, colours, device and app facts, images, data, links, dates,
// index lookups, PDF making) and vlo_constants.cpp (the values computed once).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pages/kit/navigation_bar_appearance.h"
#include "platform/foundation/data.h"
#include "platform/foundation/date.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/image.h"
#include "platform/ui/forward.h"

namespace vlo {

class VLO {
public:
  /// A colour's components, each × 255 truncated toward zero; `array` is [red, green, blue].
  struct ColorComponents {
    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t blue = 0;
    std::int64_t alpha = 0;
    std::vector<std::int64_t> array;
  };

  /// Opens a link with the desktop; gives true when it was opened.
  using LinkOpener = std::function<bool(const std::string& url)>;

  struct actions {
    // Settings in the standard user defaults. Every write is synchronised at once; a read of a
    // value of another type counts as absent, and the getters print nothing.

    void saveInt(std::string_view key, std::int64_t value) const;
    void saveBool(std::string_view key, bool value) const;
    void saveString(std::string_view key, const std::string& value) const;
    void saveDate(std::string_view key, platform::foundation::Date value) const;
    std::optional<std::int64_t> getIntWith(std::string_view key) const;
    std::optional<std::string> getStringWith(std::string_view key) const;
    std::optional<platform::foundation::Date> getDateWith(std::string_view key) const;
    /// The stored truth value. When there is none and `nullSave` is given, logs
    /// "null save : <key> (true|false)", stores `nullSave` and gives it; otherwise none.
    std::optional<bool> getBoolWith(std::string_view key, std::optional<bool> nullSave) const;

    // The app's font family, stored under "defaultFontFamily". Each getter gives the family's face
    // ("Montserrat-Bold") when that font exists, else "System-Bold" (and so on); a missing family
    // also logs "no base font". The system names denote no installed font.

    void setFontFamily(std::string_view font) const;
    std::string getBoldFontFamilyName() const;
    std::string getRegularFontFamilyName() const;
    std::string getMediumFontFamilyName() const;
    std::string getLightFontFamilyName() const;

    // The app base colour, kept as three whole numbers 0-255.

    /// Stores red, green and blue; a colour without components stores nothing and logs "failed to
    /// save app base color".
    void setAppBase(const platform::graphics::Color& color) const;
    /// The stored colour, opaque; none (logging "no base color") when a component is missing.
    std::optional<platform::graphics::Color> getAppBaseColor() const;

    // Appearance and colours.

    /// Dark inside the product's own app when the user stopped following the system's display
    /// settings and chose dark (or made no choice); otherwise the system appearance.
    bool isDarkMode() const;
    /// None when a component is not a finite number.
    std::optional<ColorComponents> rgbFor(const platform::graphics::Color& color) const;
    /// Red, green and blue each ((1 − percent) × first + percent × second) / 255 of the components,
    /// alpha 1. None for a percent outside 0…1 or a colour without components.
    std::optional<platform::graphics::Color> interpolate(const platform::graphics::Color& color1,
                                                         const platform::graphics::Color& color2,
                                                         double percent) const;

    // Device and app facts.

    /// True exactly when the device's model is "iPad".
    bool isIPad() const;
    /// The bundle name ("Velmora"); the empty text when there is none.
    std::string getAppName() const;
    /// "short version (build)", such as "2.4 (118)"; a missing value reads as the empty text.
    std::string getVersion() const;
    /// The documents folder.
    std::string getDocDir() const;
    /// (0, 0, screen width − 64, screen height × 0.516 − 16) in points.
    platform::graphics::Rect onboardLargestFrame() const;
    /// Screen height × 0.516 − 16.
    double onboardLargestHeight() const;
    /// The width in points that a one-line label in `font` needs for `string`.
    double getTextWidth(std::string_view string, const platform::graphics::Font& font) const;
    double distance(platform::graphics::Point first, platform::graphics::Point second) const;

    // Images, data and links. Every completion is called exactly once, before the call returns.

    /// The image the data decodes to; none for no data or data that is not an image.
    std::optional<platform::graphics::Image>
    getImageFrom(const std::optional<platform::foundation::Data>& data) const;
    /// JPEG data at the best quality; logs "returning picture data", or "Picture Error" and gives
    /// none when the image cannot be encoded.
    void getDataFrom(const platform::graphics::Image& image,
                     const std::function<void(std::optional<platform::foundation::Data>)>& completion) const;
    /// The whole content of a local file named by a "file:" URL. Any other URL, or a file that
    /// cannot be read, logs "couldnt get data at url" and gives none.
    void getDataFrom(const std::string& url,
                     const std::function<void(std::optional<platform::foundation::Data>)>& completion) const;
    /// Opens an http, https or mailto link with the desktop. Text that is not a URL gives false;
    /// any other scheme is refused, logged, and gives false.
    void viewLink(const std::string& url, const std::function<void(bool)>& completion) const;

    // Dates, in the local time zone and the Gregorian calendar.

    /// The local date of those components (absent ones take the calendar's first: year 1, January,
    /// day 1, midnight); the current date when they name no valid date.
    platform::foundation::Date createDateFrom(std::optional<std::int64_t> y, std::optional<std::int64_t> mo,
                                              std::optional<std::int64_t> d, std::optional<std::int64_t> h,
                                              std::optional<std::int64_t> mi) const;
    /// [month, day, year].
    std::vector<std::int64_t> getMDYArrayFrom(platform::foundation::Date date) const;
    /// [hour, minute, second].
    std::vector<std::int64_t> getTimeArrayFrom(platform::foundation::Date date) const;
    /// 1 for Sunday to 7 for Saturday.
    std::int64_t getDOWFrom(platform::foundation::Date date) const;

    // Index lookups.

    /// The first position whose text equals `value` once both are lower-cased.
    std::optional<std::int64_t> getIndexFor(std::string_view value,
                                            const std::vector<std::string>& inArray) const;
    std::optional<std::int64_t> getIndexFor(std::int64_t num, const std::vector<std::int64_t>& inArray) const;

    // PDF: one page per image, each page the image's size in points with the image filling it.

    /// None for a list without images or with an image of no size.
    std::optional<platform::foundation::Data>
    createPDFFrom(const std::vector<platform::graphics::Image>& pages) const;
    /// Writes the data to name + ".pdf" in the documents folder, replacing a file of that name.
    /// The name is made one plain file name first (a name with nothing usable gets a generated
    /// one). Gives (true, the file) or, logging the reason, (false, none).
    std::pair<bool, std::optional<std::filesystem::path>> savePDF(const platform::foundation::Data& data,
                                                                  std::string_view name) const;
  };

  struct constants {
    /// Crimson, purple, navy blue, yellow and green, opaque.
    static const std::vector<platform::graphics::Color>& stdColors();
    /// The device's model text at first use ("iPad").
    static const std::string& model();
    /// Whether the device at first use is a phone with a screen notch.
    static bool hasNotch();
    /// "A" to "Z".
    static const std::vector<std::string>& alphabetCharacters();
    /// "A" to "Z", then "0" to "9".
    static const std::vector<std::string>& alphabetNumberCharacters();
  };
};

/// True when the text is empty once blanks and tabs (not line breaks) are trimmed from its ends.
bool isBlank(std::string_view text);

/// Takes every shape sublayer off the view's layer; the other sublayers stay.
void removeShapeLayers(platform::ui::View& view);

} // namespace vlo
