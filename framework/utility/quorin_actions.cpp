// Appearance, device and app facts, images, data and links, colours, dates and index lookups.

#include "framework/utility/quorin.h"

#include "kit/dark_appearance.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <span>
#include <system_error>
#include <utility>

#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFontMetricsF>
#include <QUrl>

namespace quorin {

namespace foundation = platform::foundation;
using platform::foundation::Data;
using platform::foundation::Date;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::ui::AppInfo;
using platform::ui::Device;

namespace {

constexpr std::string_view kBundleNameKey = "CFBundleName";
constexpr std::string_view kShortVersionKey = "CFBundleShortVersionString";
constexpr std::string_view kBuildVersionKey = "CFBundleVersion";

constexpr double kOnboardSideMargin = 64;
constexpr double kOnboardHeightShare = 0.516;
constexpr double kOnboardBottomMargin = 16;

constexpr double kBestJpegQuality = 1.0;

// Links from stored or imported content open only with these schemes.
constexpr std::array<std::string_view, 3> kOpenableSchemes{"http", "https", "mailto"};

// Calendar components left unset take the calendar's first: year 1, January, day 1, midnight.
constexpr std::int64_t kFirstYear = 1;
constexpr std::int64_t kFirstMonth = 1;
constexpr std::int64_t kFirstDay = 1;
// Years a date in microseconds holds with room to spare.
constexpr std::int64_t kYearBound = 200'000;

bool openWithDesktop(const std::string& url) {
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

Quorin::LinkOpener& linkOpener() {
  static Quorin::LinkOpener opener = openWithDesktop;
  return opener;
}

bool isOpenableScheme(const QString& scheme) {
  const std::string lowered = scheme.toLower().toStdString();
  return std::ranges::find(kOpenableSchemes, lowered) != kOpenableSchemes.end();
}

// A component × 255 truncated toward zero; none when it is not a number that fits.
std::optional<std::int64_t> component255(double component) {
  const double scaled = std::trunc(component * 255);
  constexpr double kLimit = 9.2e18; // inside the 64-bit range with room to spare
  if (!std::isfinite(scaled) || std::abs(scaled) > kLimit) return std::nullopt;
  return static_cast<std::int64_t>(scaled);
}

std::optional<int> asInt(std::int64_t value) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// Only ordinary files are read whole: a device or a pipe could feed the reading forever.
bool isRegularFile(const QString& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(path.toStdString()), error);
}

QDateTime localDateTime(Date date) {
  const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(date.time_since_epoch());
  return QDateTime::fromMSecsSinceEpoch(milliseconds.count(), Qt::LocalTime);
}

Date dateOf(const QDateTime& dateTime) {
  return Date(
      std::chrono::duration_cast<Date::duration>(std::chrono::milliseconds(dateTime.toMSecsSinceEpoch())));
}

std::optional<QDateTime> validLocalDateTime(std::int64_t year, std::int64_t month, std::int64_t day,
                                            std::int64_t hour, std::int64_t minute) {
  if (year < -kYearBound || year > kYearBound) return std::nullopt;
  const auto y = asInt(year), mo = asInt(month), d = asInt(day), h = asInt(hour), mi = asInt(minute);
  if (!y || !mo || !d || !h || !mi) return std::nullopt;
  const QDate calendarDate(*y, *mo, *d);
  const QTime time(*h, *mi);
  if (!calendarDate.isValid() || !time.isValid()) return std::nullopt;
  QDateTime dateTime(calendarDate, time, Qt::LocalTime);
  if (!dateTime.isValid()) return std::nullopt;
  return dateTime;
}

} // namespace

Quorin::ScopedLinkOpener::ScopedLinkOpener(LinkOpener opener) : previous_(std::move(linkOpener())) {
  linkOpener() = std::move(opener);
}

Quorin::ScopedLinkOpener::~ScopedLinkOpener() {
  linkOpener() = std::move(previous_);
}

// The kit built into this library holds the one light-or-dark rule that every library follows.
bool Quorin::actions::isDarkMode() const {
  return usesDarkAppearance();
}

bool Quorin::actions::isIPad() const {
  return Device::current().model() == "iPad";
}

std::string Quorin::actions::getAppName() const {
  return AppInfo::value(kBundleNameKey).value_or("");
}

std::string Quorin::actions::getVersion() const {
  return AppInfo::value(kShortVersionKey).value_or("") + " (" +
         AppInfo::value(kBuildVersionKey).value_or("") + ")";
}

std::string Quorin::actions::getDocDir() const {
  return foundation::documentsDirectory().string();
}

Rect Quorin::actions::onboardLargestFrame() const {
  return {0, 0, Device::current().screenBounds().width() - kOnboardSideMargin, onboardLargestHeight()};
}

double Quorin::actions::onboardLargestHeight() const {
  return Device::current().screenBounds().height() * kOnboardHeightShare - kOnboardBottomMargin;
}

double Quorin::actions::getTextWidth(std::string_view string, const platform::graphics::Font& font) const {
  // A label sized to fit its one line is as wide as the text's advance, rounded up to a whole point.
  const QFontMetricsF metrics(font.qFont());
  return std::ceil(
      metrics.horizontalAdvance(QString::fromUtf8(string.data(), static_cast<qsizetype>(string.size()))));
}

double Quorin::actions::distance(Point first, Point second) const {
  const double dx = first.x - second.x;
  const double dy = first.y - second.y;
  return std::sqrt(dx * dx + dy * dy);
}

std::optional<Image> Quorin::actions::getImageFrom(const std::optional<Data>& data) const {
  if (!data) return std::nullopt;
  return Image::fromData(std::span<const std::uint8_t>(*data));
}

void Quorin::actions::getDataFrom(const Image& image,
                                  const std::function<void(std::optional<Data>)>& completion) const {
  auto data = image.jpegData(kBestJpegQuality);
  foundation::log(data ? "returning picture data" : "Picture Error");
  completion(std::move(data));
}

void Quorin::actions::getDataFrom(const std::string& url,
                                  const std::function<void(std::optional<Data>)>& completion) const {
  const QUrl location(QString::fromStdString(url), QUrl::StrictMode);
  QFile file(location.isLocalFile() ? location.toLocalFile() : QString());
  if (!location.isLocalFile() || !isRegularFile(file.fileName()) || !file.open(QIODevice::ReadOnly)) {
    foundation::log("couldnt get data at url");
    completion(std::nullopt);
    return;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    foundation::log("couldnt get data at url");
    completion(std::nullopt);
    return;
  }
  completion(Data(bytes.begin(), bytes.end()));
}

void Quorin::actions::viewLink(const std::string& url, const std::function<void(bool)>& completion) const {
  const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
  if (url.empty() || !link.isValid()) {
    completion(false);
    return;
  }
  if (!isOpenableScheme(link.scheme())) {
    foundation::log("refused to open a link with the scheme \"" + link.scheme().toStdString() + "\"");
    completion(false);
    return;
  }
  completion(linkOpener()(url));
}

std::optional<Quorin::ColorComponents> Quorin::actions::rgbFor(const Color& color) const {
  const auto red = component255(color.red());
  const auto green = component255(color.green());
  const auto blue = component255(color.blue());
  const auto alpha = component255(color.alpha());
  if (!red || !green || !blue || !alpha) return std::nullopt;
  return ColorComponents{*red, *green, *blue, *alpha, {*red, *green, *blue}};
}

std::optional<Color> Quorin::actions::interpolate(const Color& color1, const Color& color2,
                                                  double percent) const {
  if (!(percent >= 0 && percent <= 1)) return std::nullopt;
  const auto first = rgbFor(color1);
  const auto second = rgbFor(color2);
  if (!first || !second) return std::nullopt;
  const auto mix = [percent](std::int64_t from, std::int64_t to) {
    return ((1 - percent) * static_cast<double>(from) + percent * static_cast<double>(to)) / 255;
  };
  return Color(mix(first->red, second->red), mix(first->green, second->green), mix(first->blue, second->blue),
               1.0);
}

Date Quorin::actions::createDateFrom(std::optional<std::int64_t> y, std::optional<std::int64_t> mo,
                                     std::optional<std::int64_t> d, std::optional<std::int64_t> h,
                                     std::optional<std::int64_t> mi) const {
  const auto dateTime = validLocalDateTime(y.value_or(kFirstYear), mo.value_or(kFirstMonth),
                                           d.value_or(kFirstDay), h.value_or(0), mi.value_or(0));
  if (!dateTime) return std::chrono::time_point_cast<Date::duration>(std::chrono::system_clock::now());
  return dateOf(*dateTime);
}

std::vector<std::int64_t> Quorin::actions::getMDYArrayFrom(Date date) const {
  const QDate calendarDate = localDateTime(date).date();
  return {calendarDate.month(), calendarDate.day(), calendarDate.year()};
}

std::vector<std::int64_t> Quorin::actions::getTimeArrayFrom(Date date) const {
  const QTime time = localDateTime(date).time();
  return {time.hour(), time.minute(), time.second()};
}

std::int64_t Quorin::actions::getDOWFrom(Date date) const {
  // Qt counts Monday 1 to Sunday 7; the calendar's weekday counts Sunday 1 to Saturday 7.
  return localDateTime(date).date().dayOfWeek() % 7 + 1;
}

std::optional<std::int64_t> Quorin::actions::getIndexFor(std::string_view value,
                                                         const std::vector<std::string>& inArray) const {
  const std::string wanted = foundation::lowercased(value);
  for (std::size_t position = 0; position < inArray.size(); ++position) {
    if (foundation::nfcEquals(foundation::lowercased(inArray[position]), wanted))
      return static_cast<std::int64_t>(position);
  }
  return std::nullopt;
}

std::optional<std::int64_t> Quorin::actions::getIndexFor(std::int64_t num,
                                                         const std::vector<std::int64_t>& inArray) const {
  const auto found = std::ranges::find(inArray, num);
  if (found == inArray.end()) return std::nullopt;
  return static_cast<std::int64_t>(found - inArray.begin());
}

} // namespace quorin
