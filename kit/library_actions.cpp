/*
 * Small helpers for app details, links, files, colours, dates and list lookups, each usable alone
 * and in no set order. Failure is reported through an empty optional, a false flag or, for an
 * impossible date, the current time. The functions that take a completion call it exactly once,
 * before they return, on the caller's thread. Files and links are checked before they are read or
 * opened. The one state kept between calls is the replaceable opener that `viewLink` uses.
 */
#include "kit/library_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <span>
#include <system_error>

#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFontMetricsF>
#include <QSaveFile>
#include <QUrl>

#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/foundation/random_source.h"
#include "platform/foundation/text.h"
#include "platform/ui/device.h"

namespace VELMORA_KIT_NAMESPACE::library_actions {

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
constexpr std::string_view kPdfExtension = ".pdf";

// Links from stored or imported content open only with these schemes.
constexpr std::array<std::string_view, 3> kOpenableSchemes{"http", "https", "mailto"};

// Calendar components left unset take the calendar's first: year 1, January, day 1, midnight.
constexpr std::int64_t kFirstYear = 1;
constexpr std::int64_t kFirstMonth = 1;
constexpr std::int64_t kFirstDay = 1;
// Years a date in microseconds holds with room to spare.
constexpr std::int64_t kYearBound = 200'000;

bool openWithDesktop(const std::string& url) {
  // Strict parsing makes a malformed address invalid, where the tolerant mode would try to repair
  // it.
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

// The whole scheme must match, in either letter case. A relative link has an empty scheme and so
// is not openable.
bool isOpenableScheme(const QString& scheme) {
  const std::string lowered = scheme.toLower().toStdString();
  return std::ranges::find(kOpenableSchemes, lowered) != kOpenableSchemes.end();
}

// A component × 255 truncated toward zero; none when it is not a number that fits.
std::optional<std::int64_t> component255(double component) {
  // 0.5 gives 127.5 and so 127, and -0.5 gives -127. Components outside 0 to 1 are not clamped:
  // 2.0 gives 510.
  const double scaled = std::trunc(component * 255);
  constexpr double kLimit = 9.2e18; // inside the 64-bit range with room to spare
  // This must come before the cast: converting NaN or a double too large for the integer type is
  // undefined behaviour.
  if (!std::isfinite(scaled) || std::abs(scaled) > kLimit) return std::nullopt;
  return static_cast<std::int64_t>(scaled);
}

// Qt's date and time take `int`. A plain cast could wrap a huge value into a believable one, such
// as 4294967297 into 1.
std::optional<int> asInt(std::int64_t value) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// Only ordinary files are read whole: a device or a pipe could feed the reading forever.
bool isRegularFile(const QString& path) {
  std::error_code error;
  // With the error argument a missing or unreadable path gives false and does not throw.
  return std::filesystem::is_regular_file(std::filesystem::path(path.toStdString()), error);
}

QDateTime localDateTime(Date date) {
  // Rounds down, also before 1970: one microsecond before the epoch becomes -1 ms and stays in the
  // old day, where truncation would move it to 0 and the next one.
  const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(date.time_since_epoch());
  return QDateTime::fromMSecsSinceEpoch(milliseconds.count(), Qt::LocalTime);
}

Date dateOf(const QDateTime& dateTime) {
  return Date(
      std::chrono::duration_cast<Date::duration>(std::chrono::milliseconds(dateTime.toMSecsSinceEpoch())));
}

std::optional<QDateTime> validLocalDateTime(std::int64_t year, std::int64_t month, std::int64_t day,
                                            std::int64_t hour, std::int64_t minute) {
  // Checked first, so that a later change to a `Date` cannot overflow.
  if (year < -kYearBound || year > kYearBound) return std::nullopt;
  const auto y = asInt(year), mo = asInt(month), d = asInt(day), h = asInt(hour), mi = asInt(minute);
  if (!y || !mo || !d || !h || !mi) return std::nullopt;
  const QDate calendarDate(*y, *mo, *d);
  const QTime time(*h, *mi);
  // Impossible values are refused and not carried over: 31 April does not become 1 May, and hour
  // 24 is no time.
  if (!calendarDate.isValid() || !time.isValid()) return std::nullopt;
  QDateTime dateTime(calendarDate, time, Qt::LocalTime);
  if (!dateTime.isValid()) return std::nullopt;
  return dateTime;
}

std::string generatedFileName() {
  const auto suffix = foundation::RandomSource::standard().uniform(0x1'0000'0000ULL);
  // Eight hex digits and the closing zero; the value 255 gives "Document 000000ff".
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08llx", static_cast<unsigned long long>(suffix));
  return std::string("Document ") + hex;
}

} // namespace

// Gives the single opener by reference, so assigning to the result changes what `viewLink` calls
// from then on, in the whole process.
LinkOpener& linkOpener() {
  static LinkOpener opener = openWithDesktop;
  return opener;
}

bool isIPad() {
  return Device::current().model() == "iPad";
}

std::string appName() {
  return AppInfo::value(kBundleNameKey).value_or("");
}

// Gives for example "1.2 (34)". A missing entry leaves its place empty but keeps the space and
// brackets.
std::string version() {
  return AppInfo::value(kShortVersionKey).value_or("") + " (" +
         AppInfo::value(kBuildVersionKey).value_or("") + ")";
}

std::string documentsFolder() {
  return foundation::documentsDirectory().string();
}

// A screen 390 wide leaves 390 - 64 = 326 for the frame.
Rect onboardLargestFrame() {
  return {0, 0, Device::current().screenBounds().width() - kOnboardSideMargin, onboardLargestHeight()};
}

// A screen 844 high gives 844 × 0.516 - 16, about 419.5.
double onboardLargestHeight() {
  return Device::current().screenBounds().height() * kOnboardHeightShare - kOnboardBottomMargin;
}

double textWidth(std::string_view string, const platform::graphics::Font& font) {
  // A label sized to fit its one line is as wide as the text's advance, rounded up to a whole point.
  const QFontMetricsF metrics(font.qFont());
  return std::ceil(
      metrics.horizontalAdvance(QString::fromUtf8(string.data(), static_cast<qsizetype>(string.size()))));
}

double distance(Point first, Point second) {
  const double dx = first.x - second.x;
  const double dy = first.y - second.y;
  return std::sqrt(dx * dx + dy * dy);
}

std::optional<Image> imageFrom(const std::optional<Data>& data) {
  // Missing data and data that cannot be decoded end the same way for the caller, as no picture.
  if (!data) return std::nullopt;
  auto image =
      Image::decode(std::span<const std::uint8_t>(*data), "does not hold a picture", Image::Origin::outside);
  if (!image) return std::nullopt;
  return std::move(image).value();
}

void jpegDataFrom(const Image& image, const DataCompletion& completion) {
  auto data = image.jpegData(kBestJpegQuality);
  // The log line tests `data` before the next line moves it away. On failure the completion still
  // runs, with an empty optional.
  foundation::log(data ? "returning picture data" : "Picture Error");
  completion(std::move(data));
}

void dataFromUrl(const std::string& url, const DataCompletion& completion) {
  const QUrl location(QString::fromStdString(url), QUrl::StrictMode);
  QFile file(location.isLocalFile() ? location.toLocalFile() : QString());
  // The kind of file is checked before opening, because opening a pipe can already block. An
  // address that is not local stops at the first test.
  if (!location.isLocalFile() || !isRegularFile(file.fileName()) || !file.open(QIODevice::ReadOnly)) {
    foundation::log("couldnt get data at url");
    completion(std::nullopt);
    return;
  }
  const QByteArray bytes = file.readAll();
  // `readAll` has no error result of its own, so without this check a reading broken off halfway
  // would pass for the whole file. An empty file is no error and gives empty data.
  if (file.error() != QFileDevice::NoError) {
    foundation::log("couldnt get data at url");
    completion(std::nullopt);
    return;
  }
  completion(Data(bytes.begin(), bytes.end()));
}

void viewLink(const std::string& url, const std::function<void(bool)>& completion) {
  const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
  if (url.empty() || !link.isValid()) {
    completion(false);
    return;
  }
  if (!isOpenableScheme(link.scheme())) {
    // Logs the scheme and not the whole link.
    foundation::log("refused to open a link with the scheme \"" + link.scheme().toStdString() + "\"");
    completion(false);
    return;
  }
  // The opener gets the text as it was passed in, and its answer becomes the result.
  completion(linkOpener()(url));
}

std::optional<std::array<std::int64_t, 4>> rgba255(const Color& color) {
  const auto red = component255(color.red());
  const auto green = component255(color.green());
  const auto blue = component255(color.blue());
  const auto alpha = component255(color.alpha());
  // One component that cannot be converted voids the whole colour.
  if (!red || !green || !blue || !alpha) return std::nullopt;
  return std::array<std::int64_t, 4>{*red, *green, *blue, *alpha};
}

std::optional<Color> interpolate(const Color& color1, const Color& color2, double percent) {
  // Written as a negation so that NaN, for which both comparisons are false, is refused too.
  if (!(percent >= 0 && percent <= 1)) return std::nullopt;
  const auto first = rgba255(color1);
  const auto second = rgba255(color2);
  if (!first || !second) return std::nullopt;
  // From 0 to 255 at 0.25 this gives 63.75 / 255 = 0.25. The ends were truncated to whole steps
  // before, so a component of 0.5 comes back as 127 / 255, about 0.498, even at percent 0.
  const auto mix = [percent](std::int64_t from, std::int64_t to) {
    return ((1 - percent) * static_cast<double>(from) + percent * static_cast<double>(to)) / 255;
  };
  // The result is opaque whatever the alphas of the two colours are.
  return Color(mix((*first)[0], (*second)[0]), mix((*first)[1], (*second)[1]), mix((*first)[2], (*second)[2]),
               1.0);
}

// With 2024 alone it gives 1 January 2024, midnight local time. Month 13 gives the current time,
// which the caller cannot tell from a real result.
Date createDate(std::optional<std::int64_t> y, std::optional<std::int64_t> mo, std::optional<std::int64_t> d,
                std::optional<std::int64_t> h, std::optional<std::int64_t> mi) {
  const auto dateTime = validLocalDateTime(y.value_or(kFirstYear), mo.value_or(kFirstMonth),
                                           d.value_or(kFirstDay), h.value_or(0), mi.value_or(0));
  if (!dateTime) return std::chrono::time_point_cast<Date::duration>(std::chrono::system_clock::now());
  return dateOf(*dateTime);
}

// Uses the local time zone, so one instant can fall on different days on devices in different
// zones.
std::vector<std::int64_t> monthDayYear(Date date) {
  const QDate calendarDate = localDateTime(date).date();
  return {calendarDate.month(), calendarDate.day(), calendarDate.year()};
}

std::vector<std::int64_t> hourMinuteSecond(Date date) {
  const QTime time = localDateTime(date).time();
  return {time.hour(), time.minute(), time.second()};
}

// Sunday: 7 % 7 + 1 = 1; Monday: 1 + 1 = 2; Saturday: 6 + 1 = 7.
std::int64_t dayOfWeek(Date date) {
  // Qt counts Monday 1 to Sunday 7; the calendar's weekday counts Sunday 1 to Saturday 7.
  return localDateTime(date).date().dayOfWeek() % 7 + 1;
}

std::optional<std::int64_t> indexOf(std::string_view value, const std::vector<std::string>& list) {
  const std::string wanted = foundation::lowercased(value);
  for (std::size_t position = 0; position < list.size(); ++position) {
    // Letter case is ignored, and an accented letter matches whether stored as one character or as
    // letter plus accent. The first match wins.
    if (foundation::nfcEquals(foundation::lowercased(list[position]), wanted))
      return static_cast<std::int64_t>(position);
  }
  return std::nullopt;
}

std::optional<std::int64_t> indexOf(std::int64_t number, const std::vector<std::int64_t>& list) {
  const auto found = std::ranges::find(list, number);
  if (found == list.end()) return std::nullopt;
  return static_cast<std::int64_t>(found - list.begin());
}

std::pair<bool, std::optional<std::filesystem::path>> savePDF(const Data& data, std::string_view name) {
  const std::filesystem::path folder = foundation::documentsDirectory();
  std::error_code error;
  // A missing documents folder is a failure; it is not created here.
  if (!std::filesystem::is_directory(folder, error)) return {false, std::nullopt};

  // The name becomes one plain file name, so the file cannot land outside the documents folder.
  std::optional<std::string> baseName = foundation::safeFileName(name);
  if (!baseName) baseName = generatedFileName();
  const std::filesystem::path file = folder / (*baseName + std::string(kPdfExtension));

  // `QSaveFile` writes to a temporary file and puts it in place at `commit`. An existing file of
  // that name is replaced on success and left as it was on failure.
  QSaveFile output(QString::fromStdString(file.string()));
  // The order matters: a short write stops the chain before `commit`, so a cut-off document never
  // takes the final name.
  const bool written = output.open(QIODevice::WriteOnly) &&
                       output.write(reinterpret_cast<const char*>(data.data()),
                                    static_cast<qint64>(data.size())) == static_cast<qint64>(data.size()) &&
                       output.commit();
  if (!written) {
    foundation::log(output.errorString().toStdString());
    return {false, std::nullopt};
  }
  return {true, file};
}

} // namespace VELMORA_KIT_NAMESPACE::library_actions
