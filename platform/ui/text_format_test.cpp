// Runs read back from a text view keep the face they were written in once the program's own fonts
// are installed, as they always are in the program: a light or semi-bold run of the base font's
// family must not come back as the base face or as plain bold.

#include "platform/ui/text_format.h"

#include "platform/graphics/font.h"
#include "platform/ui/font_library.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform::ui {
namespace {

TEST(TextFormat, FacesOfTheBaseFamilyReadBackByNameAndBoldStaysAFlag) {
  FontLibrary::registerBundledFonts();
  const std::optional<graphics::Font> base = graphics::Font::named("Montserrat-Regular", 15);
  ASSERT_TRUE(base.has_value()) << "the bundled fonts are installed";
  struct Case {
    std::optional<std::string> fontName;
    bool bold;
    std::optional<std::string> readName;
    bool readBold;
  };
  const Case cases[] = {
      {"Montserrat-Light", false, "Montserrat-Light", false},
      {"Montserrat-SemiBold", false, "Montserrat-SemiBold", false},
      {"Montserrat-Medium", false, "Montserrat-Medium", false},
      {"Montserrat-Regular", false, std::nullopt, false}, // the base face itself
      {std::nullopt, true, std::nullopt, true},           // the editor's bold toggle
      {"Georgia-Unknown", true, "Georgia-Unknown", true}, // a family not installed keeps both
  };
  for (const Case& c : cases) {
    foundation::TextAttributes written;
    written.fontName = c.fontName;
    written.bold = c.bold;
    const foundation::TextAttributes read = textAttributes(charFormat(*base, written), *base);
    EXPECT_EQ(read.fontName, c.readName) << c.fontName.value_or("(base)");
    EXPECT_EQ(read.bold, c.readBold) << c.fontName.value_or("(base)");
  }
}

} // namespace
} // namespace platform::ui
