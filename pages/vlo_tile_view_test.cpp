#include "pages/vlo_tile_view.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/cvlo_tile_cell.h"
#include "pages/kit/library_nib.h"
#include "pages/vlo_icons.h"
#include "pages/vlo_tile_cell.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/bundle.h"
#include "platform/ui/font_library.h"
#include "platform/ui/gradient_layer.h"

namespace vlo {
namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::View;

constexpr Color kSlate = Color::fromRgb255(53, 65, 71);

// Images told apart by their one pixel's red value.
std::vector<Image> images(int count, int firstRed = 1) {
  std::vector<Image> list;
  for (int index = 0; index < count; ++index)
    list.push_back(Image::filled(Color::fromRgb255(firstRed + index, 0, 0)));
  return list;
}

int redOf(const platform::ui::ImageView& view) {
  return view.image() ? view.image()->pixels().pixelColor(0, 0).red() : -1;
}

bool showsPlaceholder(const VLOTileIconView& icon) {
  const Image placeholder = VLOIcons(VLOIcons::defaultCharacter).icon();
  return !icon.one->isHidden() && icon.icon_one_m->image() &&
         icon.icon_one_m->image()->pixels() == placeholder.pixels();
}

class VLOTileViewTest : public ::testing::Test {
protected:
  void SetUp() override { platform::ui::FontLibrary::registerBundledFonts(); }

  platform::foundation::ScopedUserDefaults defaults;
};

// The paged form's tiles come from its own bundle, under its own nib names.
TEST_F(VLOTileViewTest, TilesAndCellsLoadThePagedFormsOwnNibs) {
  VLOTileView tile(Rect(0, 0, 320, 90));
  ASSERT_NE(tile.icon, nullptr);
  ASSERT_NE(tile.cover, nullptr);
  (void)VLOTileCell::nib();
  (void)CVLOTileCell::nib();
  const platform::ui::Bundle& bundle = libraryBundle();
  for (const char* name : {"VLOTileView", "VLOTileIconView", "VLOTileCell", "CVLOTileCell"})
    EXPECT_TRUE(bundle.hasNib(name)) << name;
  for (const char* name : {"VLTileView", "VLTileIconView", "VLTileCell", "CVLTileCell"})
    EXPECT_FALSE(bundle.hasNib(name)) << name;

  const auto cell = VLOTileCell::nib().instantiateAs<VLOTileCell>();
  ASSERT_NE(cell, nullptr);
  EXPECT_NE(cell->card, nullptr);
}

// Without usable icons the tile shows the paged form's own character icon; the one-call set-up
// shows only one to six images, the icon set-up also a longer list's first six.
TEST_F(VLOTileViewTest, ThePlaceholderIsTheDefaultCharacterIcon) {
  ASSERT_FALSE(VLOIcons(VLOIcons::defaultCharacter).icon().isEmpty());
  struct Case {
    bool oneCall;
    int count;
    bool placeholder;
  };
  for (const Case& c : {Case{true, 0, true}, Case{true, 7, true}, Case{true, 3, false}, Case{false, 0, true},
                        Case{false, 7, false}}) {
    VLOTileView tile(Rect(0, 0, 320, 90));
    if (c.oneCall)
      tile.setUp(VLOCardState::long_, "Name", std::nullopt, std::nullopt, images(c.count));
    else
      tile.set(images(c.count));
    EXPECT_EQ(showsPlaceholder(*tile.icon), c.placeholder) << c.oneCall << " " << c.count;
  }
  VLOTileIconView icon(Rect(0, 0, 60, 60));
  icon.setupBasic();
  EXPECT_TRUE(showsPlaceholder(icon));
}

// Only the framework's build picks an arrangement from a count of images.
template <class Icon>
constexpr bool kCountsImages = requires(Icon& icon, const std::vector<Image>& icons) {
  icon.setUp(icons);
};
static_assert(!kCountsImages<VLOTileIconView>);

// The character arrangement takes the first image into the round picture; with none it only shows.
TEST_F(VLOTileViewTest, TheCharacterArrangementShowsTheFirstImage) {
  VLOTileIconView icon(Rect(0, 0, 60, 60));
  icon.setUp(VLCardIconState::characterIcon, images(2, 40));
  EXPECT_FALSE(icon.charImage->isHidden());
  EXPECT_TRUE(icon.one->isHidden());
  EXPECT_EQ(redOf(*icon.icon_ci), 40);

  icon.setUp(VLCardIconState::two, images(2, 90));
  icon.setUp(VLCardIconState::characterIcon, {});
  EXPECT_FALSE(icon.charImage->isHidden());
  EXPECT_TRUE(icon.two->isHidden());
  EXPECT_EQ(redOf(*icon.icon_ci), 40) << "an empty list leaves the picture as it was";
}

// Corners follow the tile's height, and the spinner is large from the start.
TEST_F(VLOTileViewTest, CornersFollowTheHeightAndTheSpinnerIsLargeFromSetUp) {
  struct Case {
    double height;
    double backer;
    double shadow;
  };
  for (const Case& c : {Case{90, 15, 95.0 / 6}, Case{120, 20, 125.0 / 6}, Case{60, 10, 65.0 / 6}}) {
    VLOTileView tile(Rect(0, 0, 320, c.height));
    EXPECT_EQ(tile.skeletonLoader->style(), platform::ui::ActivityIndicator::Style::large);
    tile.setNeedsLayout();
    tile.layoutIfNeeded();
    EXPECT_DOUBLE_EQ(tile.backer->layer().cornerRadius(), c.backer) << c.height;
    EXPECT_DOUBLE_EQ(tile.shadow->layer().cornerRadius(), c.shadow) << c.height;
  }
}

// The card pane's use: the long state with its texts, white text, then two colours as a gradient.
TEST_F(VLOTileViewTest, TheCardPaneFillsTheLongStateAndColoursIt) {
  platform::ui::ScopedInterfaceStyle dark(InterfaceStyle::dark);
  VLOTileView tile(Rect(0, 0, 320, 90));
  EXPECT_EQ(tile.shadow->backgroundColor(), kSlate);
  EXPECT_EQ(tile.longTitle->textColor(), kSlate);

  tile.setUp(VLOCardState::long_, "Tordek", "Dwarf", std::nullopt, std::nullopt);
  tile.set(Color::fromRgb255(200, 30, 30), Color::fromRgb255(30, 30, 200));
  EXPECT_FALSE(tile.longTitle->isHidden());
  EXPECT_TRUE(tile.mediumTitle->isHidden());
  EXPECT_EQ(tile.longTitle->text(), "Tordek");
  EXPECT_EQ(tile.longSublabel1->text(), "Dwarf");
  EXPECT_EQ(tile.longSublabel2->text(), "");
  EXPECT_EQ(tile.longTitle->textColor(), Color::white());
  EXPECT_FALSE(tile.skeletonLoader->isAnimating());
  int gradients = 0;
  for (const auto& sublayer : tile.backer->layer().sublayers())
    gradients += std::dynamic_pointer_cast<platform::ui::GradientLayer>(sublayer) != nullptr;
  EXPECT_EQ(gradients, 1);
}

} // namespace
} // namespace vlo
