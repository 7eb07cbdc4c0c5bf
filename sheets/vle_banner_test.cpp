/*
 * Checks the banner in two settings: a bare cell filled through setUp, for texts, alphas, the
 * choice of portrait and recolouring, and a banner on a sheet, for taps and page colours that pass
 * through the sheet. Within a test the same cell is filled repeatedly and keeps what earlier calls
 * set, so the order of the setUp calls is part of what is checked.
 */
#include "sheets/vle_banner.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"
#include "sheets/element_test_support.h"
#include "sheets/vle_image_banner.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::Appearance;
using platform::ui::InterfaceStyle;

using testing::kRed;
using testing::kSlate;
const Color kDarkPanel = Color::fromRgb255(83, 95, 101);

class BannerTest : public ::testing::Test {
protected:
  BannerTest() { cell.setFrame(Rect(0, 0, 400, 255)); }
  VLEBanner& banner() { return *cell.child; }

  // These two are declared before the cell because members are constructed in that order, and the
  // banner already reads the appearance in its constructor.
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle style{InterfaceStyle::light};
  VLECellBanner cell;
  const Image square = Image::filled(Color(0, 1, 0));
  const Image round = Image::filled(Color(0, 0, 1));
};

TEST_F(BannerTest, NumberedKeysFillTheBubblesStrengthToCharisma) {
  // "Four" is position 3, int_, and "Six" is position 5, chr. The alpha for six is a whole number
  // and not a double, so it is ignored and chr stays at 1.
  cell.setUp({{"titleFour", std::string("INT")},
              {"contentFour", std::string("16")},
              {"exponentFour", std::string("+3")},
              {"elementFourAlpha", 0.5},
              {"contentSix", std::string("8")},
              {"elementSixAlpha", std::int64_t{0}}});
  EXPECT_EQ(banner().int_->statLabel->text(), "INT");
  EXPECT_EQ(banner().int_->baseLabel->text(), "16");
  EXPECT_EQ(banner().int_->modLabel->text(), "+3");
  EXPECT_EQ(banner().chr->baseLabel->text(), "8");
  for (VLEStat* stat : banner().statViews())
    EXPECT_DOUBLE_EQ(stat->alpha(), stat == banner().int_ ? 0.5 : 1) << stat->tag();

  // These two keys carry no number and reach all six bubbles.
  cell.setUp({{"textColor", kRed}, {"secondaryTextColor", kSlate}});
  for (VLEStat* stat : banner().statViews()) {
    EXPECT_EQ(stat->baseLabel->textColor(), kRed);
    EXPECT_EQ(stat->statLabel->textColor(), kSlate);
  }
  EXPECT_EQ(banner().int_->baseLabel->text(), "16") << "keys the content lacks keep the earlier texts";
}

TEST_F(BannerTest, SquareIconWinsAndEmptiesTheRoundPicture) {
  ASSERT_TRUE(banner().characterIcon->image()) << "a new banner shows the default character";
  cell.setUp({{"roundIcon", round}});
  EXPECT_TRUE(banner().characterIcon->isHidden());
  EXPECT_FALSE(banner().characterIcon->image());
  EXPECT_FALSE(banner().characterImage->isHidden());

  // The previous call hid and emptied the square view, so this also checks that it comes back.
  cell.setUp({{"icon", square}, {"roundIcon", round}});
  EXPECT_FALSE(banner().characterIcon->isHidden());
  EXPECT_EQ(banner().characterIcon->image()->size(), square.size());
  EXPECT_TRUE(banner().characterImage->isHidden());
  EXPECT_FALSE(banner().characterImage->image());

  // A text under "icon" is not an image and counts as no portrait key, so the square picture from
  // the previous call stays visible.
  cell.setUp({{"icon", std::string("portrait")}});
  EXPECT_FALSE(banner().characterIcon->isHidden()) << "no portrait key leaves the portrait alone";
}

TEST_F(BannerTest, AppearanceRecoloursAllButTheChosenBackerColour) {
  cell.setUp({{"color", kRed}, {"textColor", kRed}});
  // The style change alone triggers the recolouring, without another setUp. The backer keeps the
  // red it got from the content, whereas the score text, set to the same red, turns white.
  Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(banner().backer->backgroundColor(), kRed);
  EXPECT_EQ(banner().imageBacker->backgroundColor(), kDarkPanel);
  EXPECT_EQ(banner().backgroundColor(), kSlate);
  EXPECT_EQ(banner().str->baseLabel->textColor(), Color::white());
  EXPECT_EQ(banner().str->baseBubble->backgroundColor(), kDarkPanel);
  EXPECT_EQ(banner().str->statLabel->textColor(), Color::white());
  Appearance::current().setStyle(InterfaceStyle::light);
  EXPECT_EQ(banner().imageBacker->backgroundColor(), Color::white());
  // Black and not the earlier red: a text colour from the content does not return after an
  // appearance change.
  EXPECT_EQ(banner().str->baseLabel->textColor(), Color::black());
}

TEST(BannerOnSheetTest, BubblesReportTheirIndexAndThePortraitMinusOne) {
  vle::testing::ElementOnSheet host;
  auto* banner = host.show<VLEBanner>(VLEElement::Kind::banner, {});
  ASSERT_NE(banner, nullptr);
  // Taps go to the cover views. wis is at position 4 and str at 0, and the interactions are
  // expected in the order of the taps, not of the positions.
  platform::ui::input::tap(*banner->wis->cover);
  platform::ui::input::tap(*banner->str->cover);
  platform::ui::input::tap(*banner->cover);
  EXPECT_EQ(host.delegate.interactions, (std::vector{host.at(4), host.at(0), host.at(-1)}));
}

TEST(BannerOnSheetTest, PageColourPaintsTheBackersOfBothBanners) {
  vle::testing::ElementOnSheet host;
  // Both banners start out blue, so the red expected below can come only from the page update,
  // which replaces a colour given by the content.
  host.sheet->addElement(0, VLEElement::Kind::imageBanner, std::nullopt, {{"color", Color(0, 0, 1)}});
  auto* banner = host.show<VLEBanner>(VLEElement::Kind::banner, {{"color", Color(0, 0, 1)}});
  ASSERT_NE(banner, nullptr);
  host.sheet->updatePageWith(kRed);
  EXPECT_EQ(banner->backer->backgroundColor(), kRed);
  // The cast gives null if the view at this place is of another kind, and the assertion then stops
  // the test before the pointer is used.
  auto* imageBanner = dynamic_cast<VLEImageBanner*>(host.sheet->getElementView(0, 0));
  ASSERT_NE(imageBanner, nullptr);
  EXPECT_EQ(imageBanner->backer->backgroundColor(), kRed);
  EXPECT_EQ(banner->imageBacker->backgroundColor(), Color::white()) << "only the backer takes the colour";
}

} // namespace
} // namespace vle
