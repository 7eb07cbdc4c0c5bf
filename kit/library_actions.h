#pragma once

// The utility operations that every library's own utility namespace offers alike (the framework's
// `Quorin.actions`, the paged form's `VLO.actions`): device and app facts, images and data, links,
// colours, dates, index lookups and PDF files. Each namespace forwards to these, adding its own
// console lines where they differ. Built into each library inside that library's namespace.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/data.h"
#include "platform/foundation/date.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/image.h"

namespace VELMORA_KIT_NAMESPACE::library_actions {

using DataCompletion = std::function<void(std::optional<platform::foundation::Data>)>;
/// Opens a link with the desktop; gives true when it was opened.
using LinkOpener = std::function<bool(const std::string& url)>;

/// The opener `viewLink` uses; tests replace it.
LinkOpener& linkOpener();

/// True exactly when the device's model is "iPad".
bool isIPad();
/// The bundle name; the empty text when there is none.
std::string appName();
/// "short version (build)"; a missing value reads as the empty text.
std::string version();
std::string documentsFolder();
/// (0, 0, screen width − 64, screen height × 0.516 − 16) in points.
platform::graphics::Rect onboardLargestFrame();
double onboardLargestHeight();
/// The width in points that a one-line label in `font` needs for `string`.
double textWidth(std::string_view string, const platform::graphics::Font& font);
double distance(platform::graphics::Point first, platform::graphics::Point second);

/// The stored picture the data decodes to, read as a picture from outside (they all came from
/// one): none for no data, data that is not a bitmap picture VelmoraDM can show, or a drawing
/// (SVG), which is never drawn.
std::optional<platform::graphics::Image> imageFrom(const std::optional<platform::foundation::Data>& data);
/// JPEG data at the best quality; logs "returning picture data", or "Picture Error" and gives none.
void jpegDataFrom(const platform::graphics::Image& image, const DataCompletion& completion);
/// The whole content of a local file named by a "file:" URL; anything else, or a file that cannot
/// be read, logs "couldnt get data at url" and gives none.
void dataFromUrl(const std::string& url, const DataCompletion& completion);
/// Opens an http, https or mailto link. Text that is not a URL gives false; any other scheme is
/// refused, logged, and gives false.
void viewLink(const std::string& url, const std::function<void(bool)>& completion);

/// Red, green, blue and alpha × 255, truncated toward zero; none when one is not a finite number.
std::optional<std::array<std::int64_t, 4>> rgba255(const platform::graphics::Color& color);
/// Red, green and blue each ((1 − percent) × first + percent × second) / 255 of the components,
/// alpha 1. None for a percent outside 0…1 or a colour without components.
std::optional<platform::graphics::Color> interpolate(const platform::graphics::Color& color1,
                                                     const platform::graphics::Color& color2, double percent);

/// The local date of those components (absent ones take the calendar's first: year 1, January,
/// day 1, midnight); the current date when they name no valid date.
platform::foundation::Date createDate(std::optional<std::int64_t> y, std::optional<std::int64_t> mo,
                                      std::optional<std::int64_t> d, std::optional<std::int64_t> h,
                                      std::optional<std::int64_t> mi);
/// [month, day, year].
std::vector<std::int64_t> monthDayYear(platform::foundation::Date date);
/// [hour, minute, second].
std::vector<std::int64_t> hourMinuteSecond(platform::foundation::Date date);
/// 1 for Sunday to 7 for Saturday.
std::int64_t dayOfWeek(platform::foundation::Date date);

/// The first position whose text equals `value` once both are lower-cased.
std::optional<std::int64_t> indexOf(std::string_view value, const std::vector<std::string>& list);
std::optional<std::int64_t> indexOf(std::int64_t number, const std::vector<std::int64_t>& list);

/// Writes the data to name + ".pdf" in the documents folder, replacing a file of that name. The
/// name is made one plain file name first (a name with nothing usable gets a generated one).
/// Gives (true, the file) or, logging the reason, (false, none).
std::pair<bool, std::optional<std::filesystem::path>> savePDF(const platform::foundation::Data& data,
                                                              std::string_view name);

} // namespace VELMORA_KIT_NAMESPACE::library_actions
