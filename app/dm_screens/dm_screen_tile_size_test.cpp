/*
 * Checks the tile size calculation against hand-worked values for all eight combinations of phone
 * or iPad, portrait or landscape, square or oblong.
 */
#include "app/dm_screens/dm_screen_tile_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(DMScreenTileSize, ColumnsFollowOrientationDeviceAndShape) {
  struct Case {
    std::string name;
    DMScreenTileLayout layout;
    platform::graphics::Size expected;
  };
  // The divisions stay written out where they do not come out even, as in (820 - 7 × 8) / 6 for
  // iPad squares. Oblong heights are a share of the screen's height: 1180 / 20 = 59.
  const std::vector<Case> cases = {
      // Two square tiles a row on a 390-point phone: (390 - 3 × 8) / 2.
      {"phone portrait square", {{390, 844}, 390, false, true, 8}, {183, 183}},
      {"phone portrait oblong", {{390, 840}, 390, false, false, 8}, {374, 70}},
      {"iPad portrait square", {{820, 1180}, 820, true, true, 8}, {(820 - 56) / 6.0, (820 - 56) / 6.0}},
      {"iPad portrait oblong", {{820, 1180}, 820, true, false, 8}, {(820 - 24) / 2.0, 59}},
      {"iPad landscape square", {{1180, 820}, 1180, true, true, 8}, {(1180 - 72) / 8.0, (1180 - 72) / 8.0}},
      {"iPad landscape oblong", {{1180, 840}, 1180, true, false, 8}, {(1180 - 32) / 3.0, 70}},
      // A phone in landscape divides the grid's width, not the screen's.
      {"phone landscape square", {{844, 390}, 760, false, true, 8}, {180, 180}},
      {"phone landscape oblong", {{844, 390}, 760, false, false, 8}, {744, 39}},
  };
  for (const Case& c : cases) {
    const platform::graphics::Size size = dmScreenTileSize(c.layout);
    EXPECT_DOUBLE_EQ(size.width, c.expected.width) << c.name;
    EXPECT_DOUBLE_EQ(size.height, c.expected.height) << c.name;
  }
}

} // namespace
} // namespace velmora
