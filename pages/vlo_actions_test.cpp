/*
 * Checks the shared utilities with fixed inputs and hand-worked results: colour blending and
 * splitting, blank text, navigation bar styling, constant lists, index lookups, dates, links and
 * PDF output. Tables of cases drive the blending and blank checks, and the failing row's input is
 * printed with the mismatch. Refused input shows up as an empty optional or a false callback
 * value, so the tests assert that a value is present before reading it. The PDF test writes to
 * disk, and its fixture swaps an environment variable before the test and puts it back afterwards.
 */
#include "pages/vlo.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/ui/navigation_bar.h"

namespace vlo {
namespace {

using platform::graphics::Color;
using platform::ui::NavigationBar;
using platform::ui::NavigationBarAppearance;

TEST(VLOColorTest, InterpolateBlendsWholeStepComponents) {
  struct Case {
    double percent;
    std::optional<Color> expected;
  };
  const Color first(0.5, 0.2, 1.0, 0.4); // 127, 51, 255 in whole steps
  const Color second = Color::fromRgb255(27, 251, 55);
  // The halfway row averages whole steps: (127 + 27) / 2 = 77, (51 + 251) / 2 = 151 and (255 + 55)
  // / 2 = 155. At 0 the red comes back as 127 / 255 and not as the 0.5 that went in. A fraction
  // outside 0 to 1, or NaN, gives no colour instead of being clamped.
  const std::vector<Case> cases{
      {0, Color(127 / 255.0, 51 / 255.0, 1.0)},
      {1, Color(27 / 255.0, 251 / 255.0, 55 / 255.0)},
      {0.5, Color(77 / 255.0, 151 / 255.0, 155 / 255.0)},
      {1.2, std::nullopt},
      {-0.01, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  const VLO::actions actions;
  for (const Case& c : cases) {
    const auto blended = actions.interpolate(first, second, c.percent);
    // Stops the test when only one side has a value, so neither optional is dereferenced while
    // empty below.
    ASSERT_EQ(blended.has_value(), c.expected.has_value()) << c.percent;
    if (!blended) continue;
    EXPECT_NEAR(blended->red(), c.expected->red(), 1e-12) << c.percent;
    EXPECT_NEAR(blended->green(), c.expected->green(), 1e-12) << c.percent;
    EXPECT_NEAR(blended->blue(), c.expected->blue(), 1e-12) << c.percent;
    // The first colour has alpha 0.4, yet the blend is expected to be fully opaque at each
    // fraction.
    EXPECT_DOUBLE_EQ(blended->alpha(), 1.0);
  }
  // A NaN component is refused even though the fraction and the other colour are valid.
  EXPECT_EQ(actions.interpolate(Color(std::nan(""), 0, 0), second, 0.5), std::nullopt);
}

TEST(VLOColorTest, RgbForTruncatesEachComponent) {
  // 0.999 * 255 is 254.745 and 0.5 * 255 is 127.5, so truncation gives 254 and 127 where rounding
  // would give 255 and 128. The array form holds red, green and blue without alpha.
  const auto components = VLO::actions().rgbFor(Color(0.999, 0.5, 0.0, 1.0));
  ASSERT_TRUE(components.has_value());
  EXPECT_EQ(components->red, 254);
  EXPECT_EQ(components->green, 127);
  EXPECT_EQ(components->alpha, 255);
  EXPECT_EQ(components->array, (std::vector<std::int64_t>{254, 127, 0}));
  // Infinity has no whole-number step, so the whole result is absent, not just the green
  // component.
  EXPECT_EQ(VLO::actions().rgbFor(Color(0, std::numeric_limits<double>::infinity(), 0)), std::nullopt);
}

TEST(VLOTextTest, BlankIsOnlySpacesAndTabs) {
  struct Case {
    std::string text;
    bool blank;
  };
  // Empty text counts as blank, but a line feed does not, so a general whitespace test would fail
  // the fourth row.
  const std::vector<Case> cases{
      {"", true}, {"   ", true}, {" \t ", true}, {"\n", false}, {" a ", false}, {"\t.\t", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isBlank(c.text), c.blank) << '"' << c.text << '"';
}

TEST(VLONavigationBarTest, AppearanceIsOpaqueInTheColourOrTransparentForClear) {
  NavigationBar bar;
  // Starts from the opposite state, so the later check proves that setAppearance() itself turns
  // translucency on.
  bar.setTranslucent(false);
  const Color slate = Color::fromRgb255(53, 65, 71);
  setAppearance(bar, slate, Color::black());
  EXPECT_TRUE(bar.isTranslucent());
  const NavigationBarAppearance& standard = bar.standardAppearance();
  EXPECT_EQ(standard.background, NavigationBarAppearance::Background::opaque);
  EXPECT_EQ(standard.backgroundColor, slate);
  EXPECT_EQ(standard.shadowColor, slate);
  EXPECT_EQ(standard.titleColor, Color::black());
  EXPECT_EQ(standard.largeTitleColor, Color::black());
  // The scroll-edge and compact appearances are optional on a bar. Both must have been set, and
  // these assertions come before the dereferences that follow.
  ASSERT_TRUE(bar.scrollEdgeAppearance().has_value());
  ASSERT_TRUE(bar.compactAppearance().has_value());
  EXPECT_EQ(bar.scrollEdgeAppearance()->backgroundColor, slate);
  EXPECT_EQ(bar.compactAppearance()->backgroundColor, slate);

  // Reuses the styled bar: clear must replace the opaque background, and an absent title colour
  // must turn the earlier black into white.
  setAppearance(bar, Color::clear(), std::nullopt);
  EXPECT_EQ(bar.standardAppearance().background, NavigationBarAppearance::Background::transparent);
  EXPECT_EQ(bar.standardAppearance().resolvedBackground(false), std::nullopt);
  EXPECT_EQ(bar.standardAppearance().titleColor, Color::white());
  EXPECT_EQ(bar.compactAppearance()->background, NavigationBarAppearance::Background::transparent);
}

TEST(VLOConstantsTest, FixedLists) {
  // Vector equality compares position by position, so reordering the colours fails as surely as
  // changing one.
  EXPECT_EQ(VLO::constants::stdColors(),
            (std::vector<Color>{Color::fromRgb255(195, 62, 55), Color::fromRgb255(112, 45, 158),
                                Color::fromRgb255(51, 119, 204), Color::fromRgb255(241, 194, 78),
                                Color::fromRgb255(118, 156, 71)}));
  const auto& letters = VLO::constants::alphabetCharacters();
  ASSERT_EQ(letters.size(), 26u);
  EXPECT_EQ(letters.front(), "A");
  EXPECT_EQ(letters.back(), "Z");
  const auto& characters = VLO::constants::alphabetNumberCharacters();
  ASSERT_EQ(characters.size(), 36u);
  // Letters fill positions 0 to 25 and digits 26 to 35, so this pair of checks pins the boundary
  // between them.
  EXPECT_EQ(characters[25], "Z");
  EXPECT_EQ(characters[26], "0");
  EXPECT_EQ(characters.back(), "9");
}

} // namespace
} // namespace vlo

namespace vlo {
namespace {

using platform::foundation::Data;
using platform::foundation::LogCapture;
using platform::graphics::Image;

TEST(VLOActionsTest, IndexLookupsIgnoreLetterCaseOfTexts) {
  const VLO::actions actions;
  // "FIRE" at 1 wins over the exact match at 2, because the first match that ignores case is
  // returned.
  EXPECT_EQ(actions.getIndexFor("fire", std::vector<std::string>{"Cold", "FIRE", "fire"}), 1);
  EXPECT_EQ(actions.getIndexFor("acid", std::vector<std::string>{"Cold"}), std::nullopt);
  // With duplicates the first position counts: 3 is at 1 and 2, and 1 is returned.
  EXPECT_EQ(actions.getIndexFor(std::int64_t{3}, std::vector<std::int64_t>{1, 3, 3}), 1);
  EXPECT_EQ(actions.getIndexFor(std::int64_t{4}, std::vector<std::int64_t>{}), std::nullopt);
}

TEST(VLOActionsTest, DatesReadBackTheirComponents) {
  const VLO::actions actions;
  // 2024 is a leap year, so 29 February must survive the round trip without rolling over to March.
  // No seconds are passed, and they read back as 0.
  const auto date = actions.createDateFrom(2024, 2, 29, 13, 45);
  EXPECT_EQ(actions.getMDYArrayFrom(date), (std::vector<std::int64_t>{2, 29, 2024}));
  EXPECT_EQ(actions.getTimeArrayFrom(date), (std::vector<std::int64_t>{13, 45, 0}));
  // Weekdays count from Sunday as 1, which puts Thursday at 5.
  EXPECT_EQ(actions.getDOWFrom(date), 5); // a Thursday
}

TEST(VLOActionsTest, LinksOtherThanWebAndMailAreRefused) {
  const VLO::actions actions;
  // Must exist before the calls below so that it collects what they log.
  LogCapture capture;
  std::vector<bool> opened;
  actions.viewLink("", [&](bool done) { opened.push_back(done); });
  actions.viewLink("javascript:alert(1)", [&](bool done) { opened.push_back(done); });
  // The answers are read straight after the calls, so a refusal has to run its callback before
  // viewLink() returns.
  EXPECT_EQ(opened, (std::vector<bool>{false, false}));
  // One line for two refusals: the empty link reports false without logging.
  EXPECT_EQ(capture.lines(),
            std::vector<std::string>{"refused to open a link with the scheme \"javascript\""});
}

// Points the documents folder at a fresh temporary folder for one test.
class VLOPdfTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The value is copied because a later setenv() may invalidate the pointer from getenv(). The
    // optional keeps an unset variable apart from one set to empty text.
    if (const char* old = std::getenv("VELMORA_DATA_DIR")) previous_ = old;
    // The fixture's address keeps folders of fixtures alive at the same time apart. Addresses can
    // recur between runs, so leftovers are deleted before use.
    folder_ = std::filesystem::temp_directory_path() /
              ("vlo-pdf-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(folder_);
    setenv("VELMORA_DATA_DIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    // A variable that was unset before the test is removed again, not left behind as empty text.
    if (previous_) {
      setenv("VELMORA_DATA_DIR", previous_->c_str(), 1);
    } else {
      unsetenv("VELMORA_DATA_DIR");
    }
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::optional<std::string> previous_;
};

TEST_F(VLOPdfTest, PagesBecomeADocumentSavedInsideTheDocumentsFolder) {
  const VLO::actions actions;
  EXPECT_EQ(actions.createPDFFrom({}), std::nullopt);
  const auto pdf = actions.createPDFFrom({Image::filled(Color::black())});
  ASSERT_TRUE(pdf.has_value());
  // Guards the four-byte read on the next line, which would run past the end of a shorter buffer.
  ASSERT_GE(pdf->size(), 4u);
  EXPECT_EQ(std::string(pdf->begin(), pdf->begin() + 4), "%PDF");
  const std::filesystem::path documents = actions.getDocDir();
  // SetUp() deletes the temporary folder and does not create it again, so the target has to be
  // made here, parents included.
  std::filesystem::create_directories(documents);
  // Each name must end up directly in the documents folder. Joined as they stand, "../Map" would
  // climb out of it and the absolute "/tmp/Map" would replace it altogether.
  for (const std::string name : {"Map", "../Map", "/tmp/Map"}) {
    const auto [saved, url] = actions.savePDF(*pdf, name);
    ASSERT_TRUE(saved) << name;
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->parent_path(), documents) << name;
    EXPECT_TRUE(std::filesystem::exists(*url));
  }
  // The names carry no extension, so the ".pdf" is added while saving.
  EXPECT_TRUE(std::filesystem::exists(documents / "Map.pdf"));
}

} // namespace
} // namespace vlo
