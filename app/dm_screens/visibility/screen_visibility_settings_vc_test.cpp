// The visibility settings of the DM screens on empty settings: what the page shows, what each
// switch stores and how tall its rows are.

#include "app/dm_screens/visibility/screen_visibility_settings_vc.h"

#include "app/dm_screens/visibility/visibility_scenes.h"
#include "app/dm_screens/visibility/visibility_storyboard.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/switch_control.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmora {
namespace {

using platform::foundation::UserDefaults;

// Registers a bundle with a "Main" storyboard and fills it through addScreenVisibilityScenes, so
// the tests get the page from its scene instead of constructing it directly.
class ScreenVisibilitySettingsTest : public platform::ui::testing::ScreenTest {
protected:
  ScreenVisibilitySettingsTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.visibility")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addScreenVisibilityScenes(storyboard_);
  }

  // Each call makes another page and replaces page_, which keeps the current one alive. Use a
  // returned reference only until the next call.
  ScreenVisibilitySettingsVC& open() {
    page_ = storyboard_.instantiate(scene::screenVisibilityOptions);
    window().setRootViewController(page_);
    // The tests read instructionLabel and switches, which stay null until viewDidLoad has run.
    settle();
    return *page_;
  }

  static UserDefaults& defaults() { return UserDefaults::standard(); }

private:
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<ScreenVisibilitySettingsVC> page_;
};

TEST_F(ScreenVisibilitySettingsTest, AFreshInstallShowsEveryGroupOnAndStoresIt) {
  ScreenVisibilitySettingsVC& page = open();
  EXPECT_EQ(page.instructionLabel->text(), ScreenVisibilitySettingsVC::kInstructions);
  // Written out as literals in the order of switchKeys(), not read from it, so that a renamed
  // stored key or a swapped entry fails here.
  const char* keys[] = {
      "shouldShowReferenceTables", "shouldShowEquipmentReference", "shouldShowEncounterTables",
      "shouldShowClassTables",     "shouldShowCustomContent",      "shouldShowCollabContent",
      "shouldShowQuickNav",        "shouldShowRollTables",         "shouldShowGlossaryContent"};
  for (std::size_t position = 0; position < std::size(keys); ++position) {
    EXPECT_TRUE(page.switches[position]->isOn()) << keys[position];
    // No switch has been touched at this point, so the value has to be stored by the time the page
    // is open.
    EXPECT_EQ(defaults().object(keys[position]), true) << keys[position];
  }
  EXPECT_TRUE(shows("Reference Tables"));
  snapshot("fresh");
  // The page picks its colours in viewDidLoad, so the dark look needs a new page in the new
  // window, not a change of style on the open one.
  openWindow(platform::ui::testing::ScreenSize::phone, platform::ui::InterfaceStyle::dark);
  open();
  snapshot("fresh");
}

TEST_F(ScreenVisibilitySettingsTest, EachSwitchStoresItsOwnGroupAtOnce) {
  ScreenVisibilitySettingsVC& page = open();
  for (std::size_t position = 0; position < page.switches.size(); ++position) {
    // Here the key comes from switchKeys() itself: this test checks that switch and key belong
    // together, while the stored names are checked in the test above.
    const std::string key(ScreenVisibilitySettingsVC::switchKeys()[position].key.key());
    platform::ui::TableView& table = *page.tableView();
    // The first switch is in row 2, after the empty row and the explanation. The rows are taller
    // together than the table, so a lower switch must be scrolled in before a tap can reach it.
    table.scrollToRow({.section = 0, .row = static_cast<std::int64_t>(position) + 2},
                      platform::ui::TableView::ScrollPosition::middle, false);
    settle();
    tap(*page.switches[position]);
    settle();
    EXPECT_EQ(defaults().object(key), false) << key;
    for (std::size_t other = 0; other < page.switches.size(); ++other) {
      const std::string otherKey(ScreenVisibilitySettingsVC::switchKeys()[other].key.key());
      // Switches are turned off one after another and stay off. After position 3, keys 0 to 3 must
      // be false and keys 4 to 8 still true, so a switch that wrote to another group's key would
      // show.
      EXPECT_EQ(defaults().object(otherKey), other > position) << key << " then " << otherKey;
    }
  }
  // A control that is none of the page's switches changes nothing.
  platform::ui::SwitchControl stranger;
  // Turned on because the stored Reference Tables value is false by now: a stray save under that
  // key would change it to true and be noticed.
  stranger.setOn(true);
  page.switchToggled(stranger);
  EXPECT_EQ(defaults().object("shouldShowReferenceTables"), false);
}

TEST(ScreenVisibilitySettingsRows, SwitchRowsGrowWhileTheDeviceLiesOnItsSide) {
  using platform::ui::DeviceOrientation;
  // With a table height of 600, a third is 200, a tenth 60 and a sixth 100. Rows 2 and 10 are the
  // first and last switch rows; faceUp stands for the orientations that are neither upright nor on
  // a side.
  const struct {
    std::int64_t row;
    DeviceOrientation orientation;
    double height;
  } cases[] = {
      {0, DeviceOrientation::portrait, 0},          {1, DeviceOrientation::portrait, 200},
      {1, DeviceOrientation::landscapeLeft, 200},   {2, DeviceOrientation::portrait, 60},
      {10, DeviceOrientation::faceUp, 60},          {2, DeviceOrientation::landscapeLeft, 100},
      {10, DeviceOrientation::landscapeRight, 100},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ScreenVisibilitySettingsVC::rowHeight(c.row, 600, c.orientation), c.height) << c.row;
}

} // namespace
} // namespace velmora
