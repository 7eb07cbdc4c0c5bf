/*
 * Checks the icon list, its name lookups and the images behind it.
 */
#include "sheets/vle_icons.h"

#include <gtest/gtest.h>

namespace vle {
namespace {

TEST(VLEIconsTest, CasesAndRawValues) {
  const auto& all = VLEIcons::allCases();
  // Stops here on a wrong size, since front, back and index 43 below need a filled list.
  ASSERT_EQ(all.size(), 89U);
  EXPECT_EQ(all.front(), VLEIcons::d4);
  EXPECT_EQ(all.back(), VLEIcons::discord);
  EXPECT_EQ(all[43].rawValue(), "vloThumb");
  EXPECT_EQ(VLEIcons(VLEIcons::pintrest).rawValue(), "pintrest");
  for (VLEIcons icon : all)
    EXPECT_EQ(VLEIcons::fromRawValue(icon.rawValue()), icon);
  EXPECT_EQ(VLEIcons::fromRawValue("SkullBones"), std::nullopt);
}

TEST(VLEIconsTest, TextLookupIgnoresLetterCaseOnly) {
  const VLEIcons::actions actions;
  EXPECT_EQ(actions.getIconFrom("SKULLBONES"), VLEIcons::skullBones);
  EXPECT_EQ(actions.getIconFrom("skull"), VLEIcons::skull);
  // Only letter case is ignored; the space still prevents a match.
  EXPECT_EQ(actions.getIconFrom("skull bones"), std::nullopt);
  EXPECT_EQ(actions.getIconFrom(std::nullopt), std::nullopt);
}

TEST(VLEIconsTest, ProperCapitalisesTheWholeRawValueAsOneWord) {
  EXPECT_EQ(VLEIcons(VLEIcons::magicItem).proper(), "Magicitem");
  EXPECT_EQ(VLEIcons(VLEIcons::d20).proper(), "D20");
}

TEST(VLEIconsTest, MissingImageIsEmptyAndTemplatesTint) {
  ::setenv("VELMORA_RESOURCE_DIR", "/nonexistent-resources", 1);
  // The image is requested while the variable names a folder that does not exist, and the variable
  // is removed before the checks so that later tests find the real images.
  const auto missing = VLEIcons(VLEIcons::leftArrow).templateImage();
  ::unsetenv("VELMORA_RESOURCE_DIR");
  EXPECT_TRUE(missing.isEmpty());
  EXPECT_EQ(missing.renderingMode(), platform::graphics::RenderingMode::alwaysTemplate);
}

TEST(VLEIconsTest, TheLibraryShipsAnImageForEveryIconButTwo) {
  for (VLEIcons icon : VLEIcons::allCases()) {
    const bool withoutArtwork = icon == VLEIcons::show || icon == VLEIcons::hide;
    // Compares both ways: the two named icons must have no image, and each other icon must have
    // one.
    EXPECT_EQ(icon.icon().isEmpty(), withoutArtwork) << icon.rawValue();
  }
}

} // namespace
} // namespace vle
