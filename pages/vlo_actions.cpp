// Appearance, colours, device and app facts, images, data, links, dates, index lookups and PDF
// making (the kit's operations that every library's utility namespace shares), and the helpers
// over platform types.

#include "pages/vlo.h"

#include "pages/kit/dark_appearance.h"
#include "pages/kit/library_actions.h"
#include "platform/foundation/text.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/ui/shape_layer.h"
#include "platform/ui/view.h"

namespace vlo {

using platform::foundation::Data;
using platform::foundation::Date;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Point;
using platform::graphics::Rect;

// The kit built into this library holds the one light-or-dark rule that every library follows.
bool VLO::actions::isDarkMode() const {
  // Asked afresh on each call and not kept here, so callers such as `colorPaneInput` get the
  // answer of the moment they colour something.
  return usesDarkAppearance();
}

std::optional<VLO::ColorComponents> VLO::actions::rgbFor(const Color& color) const {
  const auto rgba = library_actions::rgba255(color);
  // A colour without usable components passes through as none, so callers must test the result
  // before reading it.
  if (!rgba) return std::nullopt;
  const auto [red, green, blue, alpha] = *rgba;
  // Alpha has its own field but stays out of `array`: components 255, 0, 128 and 255 give the
  // array {255, 0, 128}.
  return ColorComponents{red, green, blue, alpha, {red, green, blue}};
}

std::optional<Color> VLO::actions::interpolate(const Color& color1, const Color& color2,
                                               double percent) const {
  // With a percent of 0.25, reds of 200 and 100 mix to 0.75 * 200 + 0.25 * 100 = 175, stored as
  // 175 / 255. The inputs' own alpha is not carried over.
  return library_actions::interpolate(color1, color2, percent);
}

bool VLO::actions::isIPad() const {
  return library_actions::isIPad();
}

std::string VLO::actions::getAppName() const {
  return library_actions::appName();
}

std::string VLO::actions::getVersion() const {
  return library_actions::version();
}

std::string VLO::actions::getDocDir() const {
  return library_actions::documentsFolder();
}

Rect VLO::actions::onboardLargestFrame() const {
  // On a 390 by 844 screen this is 326 wide and about 419.5 high, the same height that
  // `onboardLargestHeight` gives.
  return library_actions::onboardLargestFrame();
}

double VLO::actions::onboardLargestHeight() const {
  return library_actions::onboardLargestHeight();
}

double VLO::actions::getTextWidth(std::string_view string, const platform::graphics::Font& font) const {
  return library_actions::textWidth(string, font);
}

double VLO::actions::distance(Point first, Point second) const {
  return library_actions::distance(first, second);
}

std::optional<Image> VLO::actions::getImageFrom(const std::optional<Data>& data) const {
  return library_actions::imageFrom(data);
}

void VLO::actions::getDataFrom(const Image& image,
                               const std::function<void(std::optional<Data>)>& completion) const {
  // The completion has run by the time this returns, so it may fill a local variable of the caller
  // captured by reference.
  library_actions::jpegDataFrom(image, completion);
}

void VLO::actions::getDataFrom(const std::string& url,
                               const std::function<void(std::optional<Data>)>& completion) const {
  // The overload is chosen by the first argument: a string is taken as a URL to read, an image is
  // encoded.
  library_actions::dataFromUrl(url, completion);
}

void VLO::actions::viewLink(const std::string& url, const std::function<void(bool)>& completion) const {
  library_actions::viewLink(url, completion);
}

Date VLO::actions::createDateFrom(std::optional<std::int64_t> y, std::optional<std::int64_t> mo,
                                  std::optional<std::int64_t> d, std::optional<std::int64_t> h,
                                  std::optional<std::int64_t> mi) const {
  // Components may be left out: a year of 2024 alone gives 1 January 2024 at midnight. Invalid
  // components give the current date, so a caller cannot tell that failure from the result.
  return library_actions::createDate(y, mo, d, h, mi);
}

std::vector<std::int64_t> VLO::actions::getMDYArrayFrom(Date date) const {
  // Month comes first: 5 March 2024 gives {3, 5, 2024}.
  return library_actions::monthDayYear(date);
}

std::vector<std::int64_t> VLO::actions::getTimeArrayFrom(Date date) const {
  return library_actions::hourMinuteSecond(date);
}

std::int64_t VLO::actions::getDOWFrom(Date date) const {
  return library_actions::dayOfWeek(date);
}

std::optional<std::int64_t> VLO::actions::getIndexFor(std::string_view value,
                                                      const std::vector<std::string>& inArray) const {
  // Case is ignored and the first match wins: "b" in {"A", "B", "b"} gives 1.
  return library_actions::indexOf(value, inArray);
}

std::optional<std::int64_t> VLO::actions::getIndexFor(std::int64_t num,
                                                      const std::vector<std::int64_t>& inArray) const {
  return library_actions::indexOf(num, inArray);
}

std::optional<Data> VLO::actions::createPDFFrom(const std::vector<Image>& pages) const {
  // The result must be tested before it goes to `savePDF`, which takes actual data and not an
  // optional.
  return platform::graphics::pdfFromImages(pages);
}

std::pair<bool, std::optional<std::filesystem::path>> VLO::actions::savePDF(const Data& data,
                                                                            std::string_view name) const {
  // Saving twice under one name keeps only the later file. Test the flag before using the path,
  // which is none on failure.
  return library_actions::savePDF(data, name);
}

bool isBlank(std::string_view text) {
  // Empty text and " \t" are blank; "\n" is not, because line breaks are not trimmed.
  return platform::foundation::trimmingWhitespace(text).empty();
}

void removeShapeLayers(platform::ui::View& view) {
  // Layers are picked by type, not by who added them, so call this before adding new shapes to the
  // view, or they go too.
  view.layer().removeSublayers<platform::ui::ShapeLayer>();
}

} // namespace vlo
