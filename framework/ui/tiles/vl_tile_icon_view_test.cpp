/*
 * Checks which container shows, which image lands in which view, and where the containers and
 * images are placed. Images are told apart by colour: the helpers build solid pictures with rising
 * red values and read the values back from the views. A test can thus compare filling order as a
 * plain list of numbers.
 */
#include "framework/ui/tiles/vl_tile_icon_view.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::ImageView;
using platform::ui::View;
using IconState = VLCardIconState;

// Images told apart by their one pixel's red value.
std::vector<Image> iconImages(int count, int firstRed = 1) {
  // For example, a count of 4 starting at 10 gives the red values 10, 11, 12 and 13.
  std::vector<Image> list;
  for (int index = 0; index < count; ++index)
    list.push_back(Image::filled(Color::fromRgb255(firstRed + index, 0, 0)));
  return list;
}

// The red value of each view's image, -1 without one.
std::vector<int> reds(const std::vector<ImageView*>& views) {
  std::vector<int> found;
  for (const ImageView* view : views)
    found.push_back(view->image() ? view->image()->pixels().pixelColor(0, 0).red() : -1);
  return found;
}

// Which of the seven containers show: one ... six, then the character picture.
std::vector<bool> shown(const VLTileIconView& view) {
  return {!view.one->isHidden(),  !view.two->isHidden(), !view.three->isHidden(),    !view.four->isHidden(),
          !view.five->isHidden(), !view.six->isHidden(), !view.charImage->isHidden()};
}

TEST(VLTileIconViewTest, EachArrangementShowsExactlyItsContainer) {
  struct Case {
    IconState state;
    std::size_t container; // position in `shown`
  };
  // `many` and `six` expect the same position, 5, because they share a container.
  const std::vector<Case> cases{{IconState::one, 0},  {IconState::two, 1},          {IconState::three, 2},
                                {IconState::four, 3}, {IconState::five, 4},         {IconState::six, 5},
                                {IconState::many, 5}, {IconState::characterIcon, 6}};
  // One view goes through all the cases, so each `set` must also hide what the case before had
  // shown.
  VLTileIconView view(Rect(0, 0, 60, 60));
  for (const Case& c : cases) {
    view.set(c.state);
    std::vector<bool> expected(7, false);
    expected[c.container] = true;
    EXPECT_EQ(shown(view), expected) << c.container;
  }
}

TEST(VLTileIconViewTest, ImagesGoToTheMainViewFirstAndStayWhenTooFewAreGiven) {
  VLTileIconView view(Rect(0, 0, 60, 60));
  // Starting at 10 keeps these values distinct from the 50s of the short list that follows, so a
  // partial fill would be noticed.
  view.setUp(IconState::four, iconImages(4, 10));
  EXPECT_EQ(reds({view.icon_four_m, view.icon_four_one, view.icon_four_two, view.icon_four_three}),
            (std::vector<int>{10, 11, 12, 13}));
  // Three images cannot fill four places: the arrangement shows with the images it had.
  view.setUp(IconState::four, iconImages(3, 50));
  EXPECT_FALSE(view.four->isHidden());
  EXPECT_EQ(reds(view.imageViews(IconState::four)), (std::vector<int>{10, 11, 12, 13}));
  // `many` fills the six places with the first six of a longer list.
  view.setUp(IconState::many, iconImages(9, 20));
  EXPECT_FALSE(view.six->isHidden());
  EXPECT_EQ(reds({view.icon_six_m, view.icon_six_one, view.icon_six_two, view.icon_six_three,
                  view.icon_six_four, view.icon_six_five}),
            (std::vector<int>{20, 21, 22, 23, 24, 25}));
}

TEST(VLTileIconViewTest, NoTwoImagesOfAnArrangementOverlapAndAllStayInTheSquare) {
  VLTileIconView view(Rect(0, 0, 90, 60));
  view.layoutIfNeeded();
  for (const IconState state :
       {IconState::one, IconState::two, IconState::three, IconState::four, IconState::five, IconState::six}) {
    const std::vector<ImageView*> iconImages = view.imageViews(state);
    const Rect square = view.container(state)->frame();
    // In a view of 90 × 60 the side is 60 and the spare width is halved: (90 − 60) / 2 = 15.
    EXPECT_EQ(square, Rect(15, 0, 60, 60));
    for (std::size_t index = 0; index < iconImages.size(); ++index) {
      // Image frames are in the container's coordinates, so the limit is its side of 60, not the
      // view's width of 90; the tiny tolerance absorbs rounding of the shares.
      const Rect frame = iconImages[index]->frame();
      EXPECT_TRUE(frame.width() > 0 && frame.maxX() <= 60 + 1e-9 && frame.maxY() <= 60 + 1e-9 &&
                  frame.minX() >= 0 && frame.minY() >= 0)
          << iconImages.size() << " images, number " << index;
      for (std::size_t other = index + 1; other < iconImages.size(); ++other) {
        const Rect next = iconImages[other]->frame();
        constexpr double kTouching = 1e-9; // shares of the side meet at rounded points
        const bool apart = frame.maxX() <= next.minX() + kTouching ||
                           next.maxX() <= frame.minX() + kTouching ||
                           frame.maxY() <= next.minY() + kTouching || next.maxY() <= frame.minY() + kTouching;
        EXPECT_TRUE(apart) << iconImages.size() << " images: " << index << " and " << other;
      }
    }
  }
}

TEST(VLTileIconViewTest, CountingPicksTheArrangementAndAnEmptyListChangesNothing) {
  struct Case {
    int count;
    IconState expected;
  };
  // Nine images lead to `many`, whose container and image views are those of `six`, so `six` is
  // what the case looks up.
  const std::vector<Case> cases{{1, IconState::one},  {2, IconState::two},  {3, IconState::three},
                                {4, IconState::four}, {5, IconState::five}, {6, IconState::six},
                                {9, IconState::six}};
  for (const Case& c : cases) {
    // A fresh view for each count, so images left by another case cannot satisfy the check.
    VLTileIconView view(Rect(0, 0, 60, 60));
    view.setUp(iconImages(c.count, 100));
    EXPECT_FALSE(view.container(c.expected)->isHidden()) << c.count;
    std::vector<int> expectedReds;
    // Runs over the views, not the images given: for nine images six values, 100 to 105, are
    // expected.
    for (std::size_t index = 0; index < view.imageViews(c.expected).size(); ++index)
      expectedReds.push_back(100 + static_cast<int>(index));
    EXPECT_EQ(reds(view.imageViews(c.expected)), expectedReds) << c.count;
  }
  VLTileIconView view(Rect(0, 0, 60, 60));
  // The values start at 1 by default, and the last line expects these same three after the empty
  // list.
  view.setUp(IconState::three, iconImages(3));
  const std::vector<bool> before = shown(view);
  // With nothing to count, neither the visible container nor the images may change.
  view.setUp(std::vector<Image>{});
  EXPECT_EQ(shown(view), before);
  EXPECT_EQ(reds(view.imageViews(IconState::three)), (std::vector<int>{1, 2, 3}));
}

TEST(VLTileIconViewTest, TheCharacterPictureIsLeftToTheHostAndThePlaceholderIsARealImage) {
  VLTileIconView view(Rect(0, 0, 60, 60));
  const Image portrait = Image::filled(Color::fromRgb255(7, 7, 7));
  view.icon_ci->setImage(portrait);
  // This arrangement takes no images from the list, so the two given are ignored and the portrait
  // set directly on `icon_ci` must survive.
  view.setUp(IconState::characterIcon, iconImages(2));
  EXPECT_FALSE(view.charImage->isHidden());
  ASSERT_TRUE(view.icon_ci->image());
  EXPECT_EQ(view.icon_ci->image()->pixels(), portrait.pixels());

  // Goes back from the character picture to the single image, so it must both hide the one and
  // show the other.
  view.setupBasic();
  EXPECT_FALSE(view.one->isHidden());
  EXPECT_TRUE(view.charImage->isHidden());
  // Guards the dereference below; the placeholder must be present and must also have content.
  ASSERT_TRUE(view.icon_one_m->image());
  EXPECT_FALSE(view.icon_one_m->image()->isEmpty());
}

// The arrangements fill the largest square centred in the view; the round picture is a circle.
TEST(VLTileIconViewTest, ArrangementsFillTheCentredSquare) {
  // Sized after it was made, as a tile's nib does.
  VLTileIconView view;
  view.setFrame(Rect(0, 0, 80, 40));
  view.layoutIfNeeded();
  // The content view has to be laid out after the view, which gives it its size; the containers
  // are placed in this second pass.
  view.contentView->layoutIfNeeded();
  // The side is the smaller of 80 and 40, and the 40 points of spare width leave 20 on the left.
  for (View* container : {view.one, view.four, view.six, view.charImage})
    EXPECT_EQ(container->frame(), Rect(20, 0, 40, 40));
  EXPECT_EQ(view.icon_one_m->frame(), Rect(0, 0, 40, 40));
  // Half the side of 40 is both the offset and the size of the last of four images.
  EXPECT_EQ(view.icon_four_three->frame(), Rect(20, 20, 20, 20));
  // The second of two images starts at 0.36 of the side and is 0.64 wide: 14.4 + 25.6 reaches the
  // square's right edge.
  EXPECT_EQ(view.icon_two_one->frame().maxX(), 40);
  view.icon_ci->layoutIfNeeded();
  // Half of the side of 40 makes the corners meet in a circle, and clipping cuts the picture to
  // it.
  EXPECT_DOUBLE_EQ(view.icon_ci->layer().cornerRadius(), 20);
  EXPECT_TRUE(view.icon_ci->clipsToBounds());
}

} // namespace
} // namespace quorin
