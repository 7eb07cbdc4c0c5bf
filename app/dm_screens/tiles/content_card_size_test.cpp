/*
 * Checks both card sizes against fixed screens, passing orientation and model in by hand so that
 * no device is needed.
 */
#include "app/dm_screens/tiles/content_card_size.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::graphics::Size;
using platform::ui::DeviceOrientation;
using velmora::ContentCardKind;
using velmora::contentCardSize;

TEST(ContentCardSize, RollButtonFollowsOrientationAndTablet) {
  const Size screen{800, 1200};
  struct Case {
    DeviceOrientation orientation;
    std::string model;
    Size expected;
  };
  // The screen stays 800 by 1200 even in landscape, so the phone cases show that the height is
  // used: 1200 - 32 = 1168 and 1200 / 8 = 150. "iPad Pro" is not exactly "iPad" and gets the phone
  // size.
  const Case cases[] = {
      {DeviceOrientation::portrait, "iPad", {768, 100}},
      {DeviceOrientation::faceUp, "iPad", {768, 100}},
      {DeviceOrientation::unknown, "iPhone", {768, 100}},
      {DeviceOrientation::landscapeLeft, "iPhone", {1168, 150}},
      {DeviceOrientation::landscapeRight, "iPad", {400, 120}},
      {DeviceOrientation::landscapeRight, "iPad Pro", {1168, 150}},
  };
  for (const Case& c : cases) {
    const Size size = contentCardSize(ContentCardKind::rollButton, screen, c.orientation, c.model);
    EXPECT_EQ(size, c.expected) << c.model << " " << static_cast<int>(c.orientation);
  }
}

TEST(ContentCardSize, HeaderBandUsesTheLongerSideWhateverTheOrientation) {
  // The longer side is the width here: 1200 / 8 + 40 = 190. Taking the height would give 140.
  for (auto orientation : {DeviceOrientation::portrait, DeviceOrientation::landscapeLeft})
    EXPECT_EQ(contentCardSize(ContentCardKind::headerBand, {1200, 800}, orientation, "iPad"),
              (Size{1200, 190}));
}

} // namespace
