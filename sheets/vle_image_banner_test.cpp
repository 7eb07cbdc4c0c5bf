/*
 * Checks the image banner first alone in its cell, where content goes in through setUp and the
 * chosen side, the colours and the kept pictures are read back, then on a hosted sheet, where a
 * tap on the cover must reach the sheet's delegate as element -1. The first test is one running
 * sequence, so its later steps rely on what the earlier setUp calls left behind.
 */
#include "sheets/vle_image_banner.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"
#include "sheets/element_test_support.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::Appearance;
using platform::ui::InterfaceStyle;

TEST(ImageBannerTest, PortraitKeysChooseOneSideAndTheOtherKeepsItsPicture) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle style{InterfaceStyle::dark};
  VLECellImageBanner cell;
  cell.setFrame(Rect(0, 0, 400, 180));
  VLEImageBanner& banner = *cell.child;
  EXPECT_FALSE(banner.characterIcon->image()) << "no default portrait";
  EXPECT_EQ(banner.imageBacker->backgroundColor(), Color::fromRgb255(83, 95, 101));
  EXPECT_EQ(banner.backgroundColor(), Color::fromRgb255(53, 65, 71));

  cell.setUp({{"roundIcon", Image::filled(Color(0, 0, 1))}, {"color", Color(1, 0, 0)}});
  EXPECT_TRUE(banner.characterIcon->isHidden());
  EXPECT_FALSE(banner.characterImage->isHidden());
  EXPECT_EQ(banner.backer->backgroundColor(), Color(1, 0, 0));
  // With both keys present the icon wins and roundIcon is not read, so the round picture still
  // held below is the one set by the previous call.
  cell.setUp({{"icon", Image::filled(Color(0, 1, 0))}, {"roundIcon", Image::filled(Color(0, 0, 1))}});
  EXPECT_FALSE(banner.characterIcon->isHidden());
  EXPECT_TRUE(banner.characterImage->isHidden());
  EXPECT_TRUE(banner.characterImage->image()) << "the hidden picture is kept";
  // Content without a picture key leaves the choice of side as it was.
  cell.setUp({});
  EXPECT_FALSE(banner.characterIcon->isHidden());

  Appearance::current().setStyle(InterfaceStyle::light);
  EXPECT_EQ(banner.imageBacker->backgroundColor(), Color::white());
  EXPECT_EQ(banner.backer->backgroundColor(), Color(1, 0, 0)) << "the appearance never touches the backer";
}

TEST(ImageBannerOnSheetTest, TapReportsMinusOne) {
  vle::testing::ElementOnSheet host;
  auto* banner = host.show<VLEImageBanner>(VLEElement::Kind::imageBanner, {});
  ASSERT_NE(banner, nullptr);
  platform::ui::input::tap(*banner->cover);
  EXPECT_EQ(host.delegate.interactions, std::vector{host.at(-1)});
}

} // namespace
} // namespace vle
