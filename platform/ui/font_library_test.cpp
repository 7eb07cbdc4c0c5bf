#include "platform/ui/font_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <QFont>

#include "platform/foundation/log.h"

namespace platform::ui {
namespace {

class FontLibraryTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    families_ = FontLibrary::registerFonts(FontLibrary::bundledFontsDirectory());
  }
  static std::vector<std::string> families_;
};
std::vector<std::string> FontLibraryTest::families_;

TEST_F(FontLibraryTest, TheBundledFolderHoldsTheMontserratFamily) {
  // The desktop also lists the heavier faces under their own family names ("Montserrat Light").
  ASSERT_FALSE(families_.empty());
  EXPECT_EQ(families_.front(), "Montserrat");
  for (const std::string& family : families_)
    EXPECT_TRUE(family.starts_with("Montserrat")) << family;
}

TEST_F(FontLibraryTest, EveryFaceTheScreensNameIsInstalled) {
  struct Case {
    const char* name;
    QFont::Weight weight;
    bool italic;
  };
  const std::vector<Case> cases{
      {"Montserrat-Light", QFont::Light, false},   {"Montserrat-Regular", QFont::Normal, false},
      {"Montserrat-Medium", QFont::Medium, false}, {"Montserrat-SemiBold", QFont::DemiBold, false},
      {"Montserrat-Bold", QFont::Bold, false},     {"Montserrat-Italic", QFont::Normal, true},
  };
  for (const Case& c : cases) {
    const auto font = graphics::Font::named(c.name, 17);
    ASSERT_TRUE(font.has_value()) << c.name;
    EXPECT_EQ(font->fontName(), c.name);
    EXPECT_EQ(font->qFont().weight(), c.weight) << c.name;
    EXPECT_EQ(font->qFont().italic(), c.italic) << c.name;
    EXPECT_EQ(FontLibrary::font(c.name, 17).fontName(), c.name);
  }
}

TEST_F(FontLibraryTest, AMissingFaceFallsBackToTheDesktopFontOfItsWeight) {
  struct Case {
    const char* name;
    QFont::Weight weight;
  };
  const std::vector<Case> cases{
      {"System-Bold", QFont::Bold},        {"NoSuchFamily-SemiBold", QFont::DemiBold},
      {"Montserrat-Black", QFont::Normal}, {"System-Light", QFont::Light},
      {"NoDash", QFont::Normal},
  };
  const graphics::Font system = graphics::Font::system(12);
  for (const Case& c : cases) {
    const graphics::Font font = FontLibrary::font(c.name, 12);
    EXPECT_EQ(font.familyName(), system.familyName()) << c.name;
    EXPECT_EQ(font.qFont().weight(), c.weight) << c.name;
    EXPECT_EQ(font.pointSize(), 12) << c.name;
  }
}

TEST_F(FontLibraryTest, AMissingFolderIsLoggedAndRegistersNothing) {
  foundation::LogCapture log;
  EXPECT_TRUE(FontLibrary::registerFonts("/nonexistent/fonts").empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.lines()[0].starts_with("No fonts folder at /nonexistent/fonts"));
}

TEST(FontLibrary, TheResourceFolderCanBeNamedByTheEnvironment) {
  const char* previous = std::getenv("VELMORA_RESOURCE_DIR");
  const std::string kept = previous ? previous : "";
  setenv("VELMORA_RESOURCE_DIR", "/opt/velmora/resources", 1);
  EXPECT_EQ(FontLibrary::bundledFontsDirectory(), std::filesystem::path("/opt/velmora/resources/fonts"));
  if (previous) {
    setenv("VELMORA_RESOURCE_DIR", kept.c_str(), 1);
  } else {
    unsetenv("VELMORA_RESOURCE_DIR");
  }
  EXPECT_TRUE(std::filesystem::exists(FontLibrary::bundledFontsDirectory() / "OFL.txt"));
}

} // namespace
} // namespace platform::ui
