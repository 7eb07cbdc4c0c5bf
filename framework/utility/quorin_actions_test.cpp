/*
 * Checks the utility actions through their public interface, one group at a time: appearance,
 * device and app facts, images and data, links, colours, dates and lookups. Whatever an action
 * reads from its surroundings, such as settings, app info, device, system style or link opener, is
 * replaced by a scoped object that puts the old value back when its block ends. Log lines are
 * captured where the wording or the silence is part of the result. Most tests walk a table of
 * cases and name the input when one fails.
 */
#include "framework/utility/quorin.h"

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <QUrl>

namespace quorin {
namespace {

using platform::foundation::Data;
using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Font;
using platform::graphics::Image;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::ui::AppInfo;
using platform::ui::Device;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedAppInfo;
using platform::ui::ScopedDevice;
using platform::ui::ScopedInterfaceStyle;
using Strings = std::vector<std::string>;

// Each case combines the host's bundle name, two optional settings and the system style. An unset
// setting is a case of its own, since it does not always act like false.
TEST(QuorinAppearanceTest, DarkModeDecision) {
  struct Case {
    std::string bundleName;
    std::optional<bool> followsPhone;
    std::optional<bool> localDark;
    InterfaceStyle system;
    bool expected;
  };
  const std::vector<Case> cases{
      // Following the system until the user stops following the phone's settings.
      {"Velmora", std::nullopt, std::nullopt, InterfaceStyle::light, false},
      {"Velmora", std::nullopt, std::nullopt, InterfaceStyle::dark, true},
      {"Velmora", true, false, InterfaceStyle::dark, true},
      {"Velmora", std::nullopt, false, InterfaceStyle::dark, true},
      // A local choice, with no choice meaning dark.
      {"Velmora", false, std::nullopt, InterfaceStyle::light, true},
      {"Velmora", false, true, InterfaceStyle::light, true},
      {"Velmora", false, false, InterfaceStyle::dark, false},
      // Any other host ignores both settings.
      {"VelmoraDM", false, true, InterfaceStyle::light, false},
      {"", false, std::nullopt, InterfaceStyle::dark, true},
  };
  for (const Case& c : cases) {
    // Fresh settings for each case keep one case's keys from reaching the next.
    ScopedUserDefaults scoped;
    // The key is written only when the case gives a value, so that "never set" is really tested.
    if (c.followsPhone) scoped.defaults().set("isUsingPhoneDisplaySettings", *c.followsPhone);
    if (c.localDark) scoped.defaults().set("isUsingLocalDarkModeSettings", *c.localDark);
    ScopedAppInfo info(AppInfo::Dictionary{{"CFBundleName", c.bundleName}});
    ScopedInterfaceStyle style(c.system);
    LogCapture capture;
    EXPECT_EQ(Quorin::actions().isDarkMode(), c.expected) << c.bundleName;
    EXPECT_TRUE(capture.lines().empty());
    // The decision only reads the settings.
    EXPECT_EQ(scoped.defaults().object("isUsingLocalDarkModeSettings").has_value(), c.localDark.has_value());
  }
}

TEST(QuorinDeviceFactsTest, DeviceAndScreen) {
  const Quorin::actions actions;
  // Outside a scoped device the tests run as a tablet, which the last height check relies on too.
  EXPECT_TRUE(actions.isIPad());
  {
    ScopedDevice phone(Device::phone());
    EXPECT_FALSE(actions.isIPad());
    // On a 390 by 844 phone the width is 390 - 64 = 326 and the height 844 * 0.516 - 16 = 419.504.
    EXPECT_EQ(actions.onboardLargestFrame(), Rect(0, 0, 390 - 64, 844 * 0.516 - 16));
    EXPECT_DOUBLE_EQ(actions.onboardLargestHeight(), 844 * 0.516 - 16);
  }
  EXPECT_DOUBLE_EQ(actions.onboardLargestHeight(), Device::tablet().screenBounds().height() * 0.516 - 16);
  // The points differ by 3 and 4, so the distance is exactly 5.
  EXPECT_DOUBLE_EQ(actions.distance(Point{1, 2}, Point{4, 6}), 5);
  EXPECT_DOUBLE_EQ(actions.distance(Point{-1, -1}, Point{-1, -1}), 0);
}

TEST(QuorinDeviceFactsTest, AppNameVersionAndDocuments) {
  const Quorin::actions actions;
  EXPECT_EQ(actions.getAppName(), "Velmora");
  {
    // The dictionary replaces the app's facts as a whole. It has no bundle name, so the name
    // becomes empty instead of staying "Velmora".
    ScopedAppInfo info(AppInfo::Dictionary{{"CFBundleShortVersionString", "1.0"}, {"CFBundleVersion", "7"}});
    EXPECT_EQ(actions.getVersion(), "1.0 (7)");
    EXPECT_EQ(actions.getAppName(), "");
  }
  {
    ScopedAppInfo info(AppInfo::Dictionary{{"CFBundleShortVersionString", "2.4"}});
    // A missing build number leaves its brackets empty; the version text keeps its shape.
    EXPECT_EQ(actions.getVersion(), "2.4 ()");
  }
  // The process id keeps test runs at the same time out of each other's folders.
  const auto data = std::filesystem::temp_directory_path() / ("quorin-docs-" + std::to_string(getpid()));
  const char* old = std::getenv("VELMORA_DATA_DIR");
  // The text is copied before `setenv`, which may invalidate the pointer that `getenv` returned.
  const std::optional<std::string> previous = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("VELMORA_DATA_DIR", data.c_str(), 1);
  EXPECT_EQ(std::filesystem::path(actions.getDocDir()), data / "Documents");
  // A variable that was unset has to be unset again; setting it to empty text would leave it
  // present for later tests.
  if (previous) {
    setenv("VELMORA_DATA_DIR", previous->c_str(), 1);
  } else {
    unsetenv("VELMORA_DATA_DIR");
  }
  std::filesystem::remove_all(data);
}

TEST(QuorinDeviceFactsTest, TextWidthGrowsWithTheTextAndTheFont) {
  const Quorin::actions actions;
  const Font font = Font::system(17);
  EXPECT_EQ(actions.getTextWidth("", font), 0);
  const double narrow = actions.getTextWidth("il", font);
  const double wide = actions.getTextWidth("WWWWWW", font);
  EXPECT_GT(narrow, 0);
  EXPECT_GT(wide, narrow);
  // A value equal to its own ceiling is whole, which shows that the measured width is rounded up.
  EXPECT_EQ(wide, std::ceil(wide));
  EXPECT_GT(actions.getTextWidth("WWWWWW", Font::system(34)), wide);
}

// A picture of one colour with a known size. The tests compare sizes, not pixels, because JPEG
// does not keep colours exactly.
Image solidImage(int width, int height) {
  QImage pixels(width, height, QImage::Format_ARGB32);
  pixels.fill(Qt::darkCyan);
  return Image(pixels);
}

TEST(QuorinImageDataTest, ImagesBecomeJpegDataAndBack) {
  const Quorin::actions actions;
  LogCapture capture;
  std::optional<Data> received;
  int calls = 0;
  // The callback writes to local variables and the count is read right after the call, so the
  // completion has to run before `getDataFrom` returns.
  actions.getDataFrom(solidImage(8, 5), [&](std::optional<Data> data) {
    ++calls;
    received = std::move(data);
  });
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(received);
  ASSERT_GE(received->size(), 2u);
  EXPECT_EQ((*received)[0], 0xFF); // JPEG start-of-image marker
  EXPECT_EQ((*received)[1], 0xD8);
  EXPECT_EQ(capture.lines(), Strings{"returning picture data"});
  const auto image = actions.getImageFrom(received);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size().width, 8);
  EXPECT_EQ(image->size().height, 5);

  capture.clear();
  // An image without pixels still gets its one callback, with nothing in it. `received` holds the
  // earlier bytes until then, so finding it empty proves that it was overwritten.
  actions.getDataFrom(Image(), [&](std::optional<Data> data) {
    ++calls;
    received = std::move(data);
  });
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(received);
  EXPECT_EQ(capture.lines(), Strings{"Picture Error"});

  EXPECT_FALSE(actions.getImageFrom(std::nullopt));
  // Bytes that are present but form no picture give none, just as missing data does.
  EXPECT_FALSE(actions.getImageFrom(Data{'n', 'o', 't'}));
}

TEST(QuorinImageDataTest, UrlDataComesFromLocalFilesOnly) {
  const auto folder = std::filesystem::temp_directory_path() / ("quorin-url-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "notes.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read back.
  std::ofstream(file, std::ios::binary) << "abc";
  const auto fileUrl = [](const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string())).toString().toStdString();
  };

  struct Case {
    std::string url;
    std::optional<Data> expected;
  };
  const std::vector<Case> cases{
      {fileUrl(file), Data{'a', 'b', 'c'}},
      {fileUrl(folder / "missing.txt"), std::nullopt},
      {fileUrl(folder), std::nullopt},
      {fileUrl("/dev/zero"), std::nullopt}, // endless, so never read
      {file.string(), std::nullopt},        // a bare path is not a URL
      {"https://example.org/notes.txt", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    LogCapture capture;
    int calls = 0;
    std::optional<Data> received;
    Quorin::actions().getDataFrom(c.url, [&](std::optional<Data> data) {
      ++calls;
      received = std::move(data);
    });
    EXPECT_EQ(calls, 1) << c.url;
    EXPECT_EQ(received, c.expected) << c.url;
    // Success is silent, and a failure logs one line whatever its cause.
    EXPECT_EQ(capture.lines(), c.expected ? Strings{} : Strings{"couldnt get data at url"}) << c.url;
  }
  std::filesystem::remove_all(folder);
}

// The opener is replaced, so no real browser or mail program starts. The scheme decides: upper
// case is accepted, while an address without a scheme is not.
TEST(QuorinLinkTest, OnlyWebAndMailLinksReachTheOpener) {
  struct Case {
    std::string url;
    bool reachesOpener;
  };
  const std::vector<Case> cases{
      {"https://example.org/page?x=1", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"mailto:dm@example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"smb://server/share", false},
      {"example.org", false},
      {"not a url", false},
      {"", false},
  };
  // Both answers of the opener are tried, so the result is shown to be its answer and not just a
  // sign that it was asked.
  for (const bool opened : {true, false}) {
    for (const Case& c : cases) {
      // Declared before the opener that captures it by reference, so it outlives that opener.
      std::vector<std::string> asked;
      Quorin::ScopedLinkOpener opener([&](const std::string& url) {
        asked.push_back(url);
        return opened;
      });
      LogCapture capture;
      std::vector<bool> results;
      Quorin::actions().viewLink(c.url, [&](bool result) { results.push_back(result); });
      EXPECT_EQ(asked, c.reachesOpener ? Strings{c.url} : Strings{}) << c.url;
      EXPECT_EQ(results, std::vector<bool>{c.reachesOpener && opened}) << c.url;
    }
  }
}

TEST(QuorinColorTest, ComponentsAreTruncatedTowardZero) {
  const Quorin::actions actions;
  // Scaled by 255 the values are 127.5, 63.75, 255 and 254.745; rounding would give 128, 64 and
  // 255 where 127, 63 and 254 are expected.
  const auto components = actions.rgbFor(Color(0.5, 0.25, 1, 0.999));
  ASSERT_TRUE(components);
  EXPECT_EQ(components->red, 127);
  EXPECT_EQ(components->green, 63);
  EXPECT_EQ(components->blue, 255);
  EXPECT_EQ(components->alpha, 254);
  EXPECT_EQ(components->array, (std::vector<std::int64_t>{127, 63, 255}));
  // One component that is infinite or not a number, alpha included, is enough to refuse the whole
  // colour.
  EXPECT_FALSE(actions.rgbFor(Color(0, INFINITY, 0)));
  EXPECT_FALSE(actions.rgbFor(Color(0, 0, 0, std::nan(""))));
}

TEST(QuorinColorTest, InterpolateBetweenTwoColors) {
  const Quorin::actions actions;
  const Color first = Color::fromRgb255(200, 100, 0, 0.5);
  const Color second = Color::fromRgb255(0, 50, 255);
  struct Case {
    double percent;
    std::optional<std::vector<int>> expected;
  };
  // Both ends of the range are allowed. Halfway, blue is 127.5 and is cut to 127, while values
  // just outside 0 to 1 give none.
  const std::vector<Case> cases{
      {0, std::vector<int>{200, 100, 0}},
      {1, std::vector<int>{0, 50, 255}},
      {0.5, std::vector<int>{100, 75, 127}},
      {1.01, std::nullopt},
      {-0.01, std::nullopt},
      {std::nan(""), std::nullopt},
  };
  for (const Case& c : cases) {
    const auto mixed = actions.interpolate(first, second, c.percent);
    ASSERT_EQ(mixed.has_value(), c.expected.has_value()) << c.percent;
    // Both sides are none here, so there are no components left to compare.
    if (!mixed) continue;
    EXPECT_EQ((std::vector<int>{mixed->red255(), mixed->green255(), mixed->blue255()}), *c.expected)
        << c.percent;
    // The first colour has an alpha of 0.5, yet even at 0 percent the result is opaque, so alpha
    // is not mixed.
    EXPECT_EQ(mixed->alpha(), 1.0);
  }
  EXPECT_FALSE(actions.interpolate(Color(std::nan(""), 0, 0), second, 0.5));
}

// Each date is built from its parts and taken apart again in the same time zone, so the expected
// numbers hold wherever the test runs. Seconds cannot be given and come back as 0.
TEST(QuorinDateTest, ComponentsRoundTripInLocalTime) {
  const Quorin::actions actions;
  struct Case {
    std::optional<std::int64_t> y, mo, d, h, mi;
    std::vector<std::int64_t> mdy;
    std::vector<std::int64_t> time;
    std::int64_t weekday;
  };
  const std::vector<Case> cases{
      {2024, 2, 29, 13, 45, {2, 29, 2024}, {13, 45, 0}, 5},                 // a Thursday
      {2023, 12, 31, 23, 59, {12, 31, 2023}, {23, 59, 0}, 1},               // a Sunday
      {2025, 3, 1, std::nullopt, std::nullopt, {3, 1, 2025}, {0, 0, 0}, 7}, // a Saturday
  };
  for (const Case& c : cases) {
    const auto date = actions.createDateFrom(c.y, c.mo, c.d, c.h, c.mi);
    EXPECT_EQ(actions.getMDYArrayFrom(date), c.mdy);
    EXPECT_EQ(actions.getTimeArrayFrom(date), c.time);
    EXPECT_EQ(actions.getDOWFrom(date), c.weekday);
  }
  // With every part missing, the date is the first day of year 1.
  const auto first =
      actions.createDateFrom(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(actions.getMDYArrayFrom(first), (std::vector<std::int64_t>{1, 1, 1}));
}

// One part is wrong in each case: 29 February in a common year, month 13, hour 24, minute 60, and
// two years too large for the date type. Such input gives the current time instead of rolling over
// into the next month, day or hour.
TEST(QuorinDateTest, ComponentsThatNameNoDateGiveNow) {
  const Quorin::actions actions;
  const std::vector<std::vector<std::int64_t>> cases{
      {2023, 2, 29, 0, 0}, {2024, 13, 1, 0, 0},     {2024, 1, 1, 24, 0},
      {2024, 1, 1, 0, 60}, {1LL << 40, 1, 1, 0, 0}, {300'000, 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    // Rounded down to microseconds, so that a date of that precision, taken in the same
    // microsecond, does not count as earlier than `before`.
    const auto before = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    const auto date = actions.createDateFrom(c[0], c[1], c[2], c[3], c[4]);
    const auto after = std::chrono::system_clock::now();
    EXPECT_GE(date, before) << c[0] << "-" << c[1] << "-" << c[2];
    EXPECT_LE(date, after);
  }
}

TEST(QuorinIndexTest, LookupsGiveTheFirstMatch) {
  const Quorin::actions actions;
  const Strings texts{"Cold", "FIRE", "fire", "ÉCLAIR"};
  // "FIRE" at 1 wins over the exact "fire" at 2, because case is ignored and the search stops at
  // the first match.
  EXPECT_EQ(actions.getIndexFor("fire", texts), 1);
  EXPECT_EQ(actions.getIndexFor("cold", texts), 0);
  EXPECT_EQ(actions.getIndexFor("e\u0301clair", texts), 3); // decomposed accent, lower case
  EXPECT_EQ(actions.getIndexFor("acid", texts), std::nullopt);
  EXPECT_EQ(actions.getIndexFor("fire", Strings{}), std::nullopt);
  const std::vector<std::int64_t> numbers{4, -2, 4};
  // The 4 occurs at 0 and again at 2; the first position is returned.
  EXPECT_EQ(actions.getIndexFor(std::int64_t{4}, numbers), 0);
  EXPECT_EQ(actions.getIndexFor(std::int64_t{-2}, numbers), 1);
  EXPECT_EQ(actions.getIndexFor(std::int64_t{7}, numbers), std::nullopt);
  EXPECT_EQ(actions.getIndexFor(std::int64_t{7}, std::vector<std::int64_t>{}), std::nullopt);
}

} // namespace
} // namespace quorin
