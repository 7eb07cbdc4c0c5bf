// Appearance, device and app facts, images, data and links, colours, dates and index lookups. The
// kit built into this library holds the operations every library's utility namespace shares.

#include "framework/utility/quorin.h"

#include "framework/kit/dark_appearance.h"
#include "framework/kit/library_actions.h"

#include <utility>

namespace quorin {

using platform::foundation::Data;
using platform::foundation::Date;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Point;
using platform::graphics::Rect;

// The current opener is moved out before the body puts the new one in its place, so the two steps
// cannot be swapped. Nested scopes have to end in reverse order, or an outer opener would be put
// back too early.
Quorin::ScopedLinkOpener::ScopedLinkOpener(LinkOpener opener)
    : previous_(std::move(library_actions::linkOpener())) {
  library_actions::linkOpener() = std::move(opener);
}

// Puts back the opener that was in force when this scope began.
Quorin::ScopedLinkOpener::~ScopedLinkOpener() {
  library_actions::linkOpener() = std::move(previous_);
}

// The kit built into this library holds the one light-or-dark rule that every library follows.
bool Quorin::actions::isDarkMode() const {
  return usesDarkAppearance();
}

bool Quorin::actions::isIPad() const {
  return library_actions::isIPad();
}

std::string Quorin::actions::getAppName() const {
  return library_actions::appName();
}

std::string Quorin::actions::getVersion() const {
  return library_actions::version();
}

std::string Quorin::actions::getDocDir() const {
  return library_actions::documentsFolder();
}

Rect Quorin::actions::onboardLargestFrame() const {
  return library_actions::onboardLargestFrame();
}

double Quorin::actions::onboardLargestHeight() const {
  return library_actions::onboardLargestHeight();
}

// The width is rounded up to a whole number, and empty text gives 0.
double Quorin::actions::getTextWidth(std::string_view string, const platform::graphics::Font& font) const {
  return library_actions::textWidth(string, font);
}

double Quorin::actions::distance(Point first, Point second) const {
  return library_actions::distance(first, second);
}

std::optional<Image> Quorin::actions::getImageFrom(const std::optional<Data>& data) const {
  return library_actions::imageFrom(data);
}

// The completion is called once either way, with JPEG bytes or, for an image without pixels, with
// nothing.
void Quorin::actions::getDataFrom(const Image& image,
                                  const std::function<void(std::optional<Data>)>& completion) const {
  library_actions::jpegDataFrom(image, completion);
}

// Only a URL that names a regular local file yields bytes. A web address, a bare path, a folder or
// a missing file gives the completion nothing.
void Quorin::actions::getDataFrom(const std::string& url,
                                  const std::function<void(std::optional<Data>)>& completion) const {
  library_actions::dataFromUrl(url, completion);
}

// The completion gets the opener's answer for http, https and mailto links. Other links give false
// without the opener being asked.
void Quorin::actions::viewLink(const std::string& url, const std::function<void(bool)>& completion) const {
  library_actions::viewLink(url, completion);
}

std::optional<Quorin::ColorComponents> Quorin::actions::rgbFor(const Color& color) const {
  const auto rgba = library_actions::rgba255(color);
  if (!rgba) return std::nullopt;
  const auto [red, green, blue, alpha] = *rgba;
  return ColorComponents{red, green, blue, alpha, {red, green, blue}};
}

// None when `percent` lies outside 0 to 1 or is not a number; a mixed colour is always opaque.
std::optional<Color> Quorin::actions::interpolate(const Color& color1, const Color& color2,
                                                  double percent) const {
  return library_actions::interpolate(color1, color2, percent);
}

// A missing hour or minute counts as 0 and a missing year, month or day as 1. Parts that name no
// real date give the current time.
Date Quorin::actions::createDateFrom(std::optional<std::int64_t> y, std::optional<std::int64_t> mo,
                                     std::optional<std::int64_t> d, std::optional<std::int64_t> h,
                                     std::optional<std::int64_t> mi) const {
  return library_actions::createDate(y, mo, d, h, mi);
}

// The order is month, day, year: 29 February 2024 gives {2, 29, 2024}.
std::vector<std::int64_t> Quorin::actions::getMDYArrayFrom(Date date) const {
  return library_actions::monthDayYear(date);
}

std::vector<std::int64_t> Quorin::actions::getTimeArrayFrom(Date date) const {
  return library_actions::hourMinuteSecond(date);
}

// Counts from Sunday as 1 to Saturday as 7.
std::int64_t Quorin::actions::getDOWFrom(Date date) const {
  return library_actions::dayOfWeek(date);
}

// Matching ignores case and the way an accent is composed, and the first match wins.
std::optional<std::int64_t> Quorin::actions::getIndexFor(std::string_view value,
                                                         const std::vector<std::string>& inArray) const {
  return library_actions::indexOf(value, inArray);
}

std::optional<std::int64_t> Quorin::actions::getIndexFor(std::int64_t num,
                                                         const std::vector<std::int64_t>& inArray) const {
  return library_actions::indexOf(num, inArray);
}

} // namespace quorin
