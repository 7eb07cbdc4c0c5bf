/*
 * Drives a real folder view inside a shown root and checks what a host can observe: reported
 * presses, tag content, colours, icon, detail button and geometry. `setUp` applies its tags on a
 * later turn of the main queue, so a test must run the queue before it reads the list, and lay out
 * before it reads frames or taps. The fixture starts in the light look. The geometry tests build
 * their own folders, because the device has to be in force before a folder is made.
 */
#include "framework/ui/tiles/vl_folder_view.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/services/main_queue.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"
#include "platform/ui/testing/touch_helpers.h"

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using Strings = std::vector<std::string>;

// In 8-bit channels the slate is (53, 65, 71), as 0.2078… × 255 = 53, and the light panel below is
// (241, 242, 246).
constexpr Color kFolderSlate = Color(0.20784313725490197, 0.2549019607843137, 0.2784313725490196);
constexpr Color kLightPanel = Color(0.9450980392156862, 0.9490196078431372, 0.9647058823529412);

// Keeps every press as a (folder tag, tag position) pair in order of arrival, so a test can check
// both the values and the number of calls.
class RecordingFolderDelegate : public VLFolderViewDelegate {
public:
  void VLFolderViewItemPressed(std::int64_t tag, std::int64_t index) override {
    presses.emplace_back(tag, index);
  }
  // Has to be overridden because it is pure virtual; the detail button's action belongs to the
  // host, so nothing is recorded here.
  void VLFolderViewDetailPressed(std::int64_t) override {}
  std::vector<std::pair<std::int64_t, std::int64_t>> presses;
};

// A folder 360 × 200 in a shown root, light look, fresh defaults.
class VLFolderViewTest : public ::testing::Test {
protected:
  // The root holds the folder and `folder` merely points at it, so the pointer is good for as long
  // as `root` lives.
  VLFolderViewTest() {
    folder = &root->add<VLFolderView>(Rect(0, 0, 360, 200));
    root->show();
  }
  void runQueue() { platform::services::MainQueue::main().runUntilIdle(); }
  // The passes run from the outside in: each view is laid out from the size its parent has just
  // given it. Marking the folder first forces a pass even when its frame has not changed, as after
  // hiding the icon.
  void layOut() {
    folder->setNeedsLayout();
    root->layoutIfNeeded();
    folder->contentView->layoutIfNeeded();
    folder->list->layoutIfNeeded();
  }

  // Declaration order matters: the defaults and the light look are in force before the root and
  // folder are built, and are undone after the root is destroyed.
  platform::foundation::ScopedUserDefaults defaults;
  std::unique_ptr<platform::ui::ScopedInterfaceStyle> style =
      std::make_unique<platform::ui::ScopedInterfaceStyle>(InterfaceStyle::light);
  std::unique_ptr<platform::ui::View> root = std::make_unique<platform::ui::View>(Rect(0, 0, 360, 400));
  VLFolderView* folder = nullptr;
};

TEST_F(VLFolderViewTest, ATagPressReportsTheFolderTagAndThePositionWithoutToggling) {
  RecordingFolderDelegate delegate;
  folder->delegate = &delegate;
  folder->setTag(4);
  folder->setUp({"Spells", "Monsters", "Items"}, Color::fromRgb255(241, 90, 37), std::nullopt);
  runQueue();
  layOut();
  // Stops the test here on a wrong count, since the taps below index into this list.
  ASSERT_EQ(folder->list->buttons().size(), 3U);
  platform::ui::input::tap(*folder->list->buttons()[2]);
  // The third of three tags is position 2, counted from zero, and 4 is the tag set on the folder
  // itself.
  EXPECT_EQ(delegate.presses, (std::vector<std::pair<std::int64_t, std::int64_t>>{{4, 2}}));
  // Every tag starts on and must still be on: a press is reported without switching the button's
  // state.
  EXPECT_EQ(folder->list->getStates(), (std::vector<bool>{true, true, true}));

  // With no delegate a press is simply dropped, so the count stays at the one press recorded
  // earlier.
  folder->delegate = nullptr;
  platform::ui::input::tap(*folder->list->buttons()[0]);
  EXPECT_EQ(delegate.presses.size(), 1U);
}

TEST_F(VLFolderViewTest, ContentArrivesOnTheNextQueueTurnWithEmptyAndGreyDefaults) {
  struct Case {
    Strings content;
    std::optional<Color> color;
    Strings shown;
    Color tagColor;
  };
  const Color grey = Color::fromRgb255(150, 150, 150);
  const Color accent = Color::fromRgb255(10, 120, 200);
  // The cases cover no tags and no colour, both given, and tags without a colour. Each passes
  // black as the text colour, which has no effect on the results checked here.
  const std::vector<Case> cases{
      {{}, std::nullopt, {"empty"}, grey},
      {{"Fire", "Cold"}, accent, {"Fire", "Cold"}, accent},
      {{"Acid"}, std::nullopt, {"Acid"}, grey},
  };
  for (const Case& c : cases) {
    // From the second case on, this is what the previous case left in the list, so a change made
    // too early would show as a difference.
    const Strings before = folder->list->content();
    folder->setUp(c.content, c.color, Color::black());
    EXPECT_EQ(folder->list->content(), before) << "nothing changes before the queue turns";
    runQueue();
    EXPECT_EQ(folder->list->content(), c.shown);
    EXPECT_EQ(folder->list->onColor(0), c.tagColor);
    EXPECT_EQ(folder->list->getStates(), std::vector<bool>(c.shown.size(), true));
  }
}

// Applying the look after a change of appearance keeps what the host chose for the detail button.
TEST_F(VLFolderViewTest, TheDetailButtonKeepsItsVisibilityThroughLookChanges) {
  // A new folder starts with the detail button hidden, with the constraint at
  // `kDetailHiddenConstant`.
  EXPECT_TRUE(folder->detailImage->isHidden());
  EXPECT_DOUBLE_EQ(folder->showDetailButtonConstraint->constant(), 5);
  // Both choices are tried, because a look change that forced one fixed visibility would still
  // pass with the other.
  for (bool shown : {true, false}) {
    folder->setShowDetailButton(shown);
    // The look goes to dark and back, so the folder's own observer runs before the direct call to
    // `configureDarkMode` below.
    platform::ui::Appearance::current().setStyle(InterfaceStyle::dark);
    platform::ui::Appearance::current().setStyle(InterfaceStyle::light);
    folder->configureDarkMode();
    EXPECT_EQ(folder->detailImage->isHidden(), !shown);
    EXPECT_DOUBLE_EQ(folder->showDetailButtonConstraint->constant(), shown ? -37 : 5);
    layOut();
    // Shown, the button lies inside the panel; hidden, beyond its right edge.
    EXPECT_EQ(folder->detailButton->frame().maxX() <= folder->backer->frame().maxX(), shown);
    if (shown) {
      // `hitTest` is asked of the folder, so the button's area is first converted into the
      // folder's coordinates.
      const auto area = folder->detailButton->convertRect(folder->detailButton->bounds(), folder);
      EXPECT_EQ(folder->hitTest(area.center()), folder->detailButton) << "a press there is the host's";
    }
  }
}

TEST_F(VLFolderViewTest, TitleIconAndColour) {
  // An absent title gives the fallback text, still in the colour that was passed.
  folder->setTitle(std::nullopt, Color::black());
  EXPECT_EQ(folder->title->text(), "❌ None");
  EXPECT_EQ(folder->title->textColor(), Color::black());
  folder->setTitle("Tomb of Annihilation", kFolderSlate);
  EXPECT_EQ(folder->title->text(), "Tomb of Annihilation");

  // A new folder already carries a non-empty icon before any call to `setIcon`; the assertion
  // guards the dereference that follows.
  ASSERT_TRUE(folder->icon->image());
  EXPECT_FALSE(folder->icon->image()->isEmpty());
  layOut();
  // Both readings are taken in the folder's coordinates, so they can be compared whatever view
  // holds the title.
  const double titleWithIcon = folder->title->convertRect(folder->title->bounds(), folder).minX();
  folder->setIcon(std::nullopt);
  EXPECT_TRUE(folder->icon->isHidden());
  EXPECT_TRUE(folder->iconWrapper->isHidden());
  layOut();
  const double titleAlone = folder->title->convertRect(folder->title->bounds(), folder).minX();
  // Hiding the icon has to give its room back to the title, which moves left.
  EXPECT_LT(titleAlone, titleWithIcon);
  folder->setIcon(platform::graphics::Image::filled(Color::white()));
  EXPECT_FALSE(folder->icon->isHidden());
  EXPECT_FALSE(folder->iconWrapper->isHidden());

  // The fallback panel colour is the plain slate in both looks. `setColor` comes after the style
  // change, because the change itself recolours the panel.
  for (InterfaceStyle mode : {InterfaceStyle::light, InterfaceStyle::dark}) {
    platform::ui::Appearance::current().setStyle(mode);
    folder->setColor(std::nullopt);
    EXPECT_EQ(folder->backer->backgroundColor(), kFolderSlate);
  }
  // The loop ended in the dark look, so applying the look replaces the colour set by `setColor`
  // with the lightened slate. A host that wants its own colour must set it again after a look
  // change.
  folder->configureDarkMode();
  EXPECT_EQ(folder->backer->backgroundColor(), kFolderSlate.lightened(30));
}

// No test step calls `configureDarkMode`: the colours must arrive through the view's own
// observation, by the time `setStyle` returns. Dark comes first because the fixture starts in
// light, which makes both steps real changes.
TEST_F(VLFolderViewTest, TheLookFollowsTheAppearance) {
  struct Case {
    InterfaceStyle style;
    Color panel;
    Color title;
  };
  for (const Case& c : {Case{InterfaceStyle::dark, kFolderSlate.lightened(30), Color::white()},
                        Case{InterfaceStyle::light, kLightPanel, kFolderSlate}}) {
    platform::ui::Appearance::current().setStyle(c.style);
    EXPECT_EQ(folder->backer->backgroundColor(), c.panel);
    EXPECT_EQ(folder->title->textColor(), c.title);
  }
}

TEST(VLFolderViewGeometryTest, PhoneAndTabletFolders) {
  struct Case {
    platform::ui::Device device;
    double panelInset;
    double margin;
    double iconSide;
    double titleSize;
    double tagSize;
  };
  const std::vector<Case> cases{
      {platform::ui::Device::phone(), 6, 12, 30, 17, 14},
      {platform::ui::Device::tablet(), 8, 16, 36, 20, 15},
  };
  for (const Case& c : cases) {
    // Must precede the folder, whose sizes are those of the device in force when it is built.
    platform::ui::ScopedDevice device(c.device);
    platform::foundation::ScopedUserDefaults defaults;
    VLFolderView folder(Rect(0, 0, 320, 180));
    folder.layoutIfNeeded();
    folder.contentView->layoutIfNeeded();
    // For the phone this is (6, 6, 308, 168), for the tablet (8, 8, 304, 164).
    EXPECT_EQ(folder.backer->frame(),
              Rect(c.panelInset, c.panelInset, 320 - 2 * c.panelInset, 180 - 2 * c.panelInset));
    // A sixth of the panel height is 28 on the phone and about 27.3 on the tablet, so the cap of
    // 12 decides in both cases.
    EXPECT_DOUBLE_EQ(folder.backer->layer().cornerRadius(), std::min((180 - 2 * c.panelInset) / 6, 12.0));
    EXPECT_DOUBLE_EQ(folder.backer->layer().shadowOpacity(), 0.3);
    const Rect wrapper = folder.iconWrapper->convertRect(folder.iconWrapper->bounds(), &folder);
    // Panel inset and margin add up: the icon frame starts at 18 on the phone (6 + 12) and at 24
    // on the tablet (8 + 16).
    EXPECT_EQ(wrapper, Rect(c.panelInset + c.margin, c.panelInset + c.margin, c.iconSide, c.iconSide));
    // The list keeps the same distance on both sides, so it runs from 18 to 302 on the phone and
    // from 24 to 296 on the tablet.
    EXPECT_DOUBLE_EQ(folder.list->frame().minX(), c.panelInset + c.margin);
    EXPECT_DOUBLE_EQ(folder.list->frame().maxX(), 320 - c.panelInset - c.margin);
    EXPECT_DOUBLE_EQ(folder.title->font().pointSize(), c.titleSize);
    EXPECT_DOUBLE_EQ(folder.list->fontSize, c.tagSize);
  }
}

// Sized by its fitting height, a folder shows every row its tags wrap into, on a phone and on a
// tablet, and grows with the rows.
TEST(VLFolderViewGeometryTest, TheFittingHeightHoldsEveryWrappedTagRow) {
  const Strings many{"Fire Bolt", "Shield",    "Misty Step", "Fireball",     "Counterspell",
                     "Haste",     "Polymorph", "Banishment", "Wall of Force"};
  for (const auto& device : {platform::ui::Device::phone(), platform::ui::Device::tablet()}) {
    platform::ui::ScopedDevice scoped(device);
    platform::foundation::ScopedUserDefaults defaults;
    // Starts at zero for each device; the strict comparison below demands that 2, 6 and 9 tags
    // each need more height than the count before.
    double previous = 0;
    for (std::size_t count : {std::size_t{2}, std::size_t{6}, many.size()}) {
      SCOPED_TRACE(std::string(device.model()) + " with " + std::to_string(count) + " tags");
      platform::ui::View root(Rect(0, 0, 400, 1000));
      auto& folder = root.add<VLFolderView>(Rect(0, 0, 300, 80));
      folder.setUp(Strings(many.begin(), many.begin() + static_cast<std::ptrdiff_t>(count)), std::nullopt,
                   std::nullopt);
      // The tags reach the list on this turn; measured earlier, the folder would be sized without
      // them.
      platform::services::MainQueue::main().runUntilIdle();
      // The width decides how the tags wrap; the zero height is no limit on the answer.
      const double height = folder.sizeThatFits({300, 0}).height;
      EXPECT_GT(height, previous);
      previous = height;
      folder.setFrame(Rect(0, 0, 300, height));
      root.layoutIfNeeded();
      folder.contentView->layoutIfNeeded();
      folder.list->layoutIfNeeded();
      const Rect list = folder.list->convertRect(folder.list->bounds(), &folder);
      const Rect panel = folder.backer->frame();
      // The list must receive exactly the height its own wrapping asks for at the width it ended
      // up with.
      EXPECT_DOUBLE_EQ(list.height(), folder.list->sizeThatFits({list.width(), 0}).height);
      // The last row also has to leave the bottom margin free inside the panel, with half a point
      // allowed for rounding.
      EXPECT_LE(list.maxY(), panel.maxY() - VLFolderView::metrics().margin + 0.5);
    }
  }
}

} // namespace
} // namespace quorin
