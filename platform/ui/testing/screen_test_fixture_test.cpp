#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "platform/ui/text_field.h"

namespace platform::ui::testing {
namespace {

class ScreenTestFixture : public ScreenTest {};

TEST_F(ScreenTestFixture, OpensTheWindowOfEachScreenAndAppearanceAndSnapshotsItByState) {
  struct Case {
    ScreenSize size;
    InterfaceStyle style;
    graphics::Size window;
    const char* file;
  };
  const Case cases[] = {
      {ScreenSize::tablet, InterfaceStyle::light, {1180, 820}, "ScreenTestFixture/empty-tablet-light.png"},
      {ScreenSize::phone, InterfaceStyle::dark, {390, 844}, "ScreenTestFixture/empty-phone-dark.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    openWindow(c.size, c.style);
    EXPECT_EQ(window().bounds().size, c.window);
    EXPECT_EQ(Device::current().screenBounds().size, c.window);
    EXPECT_EQ(Appearance::current().style(), c.style);
    EXPECT_EQ(root().view()->frame().size, c.window);
    const std::filesystem::path file = snapshot("empty");
    EXPECT_TRUE(file.string().ends_with(c.file)) << file;
    EXPECT_TRUE(std::filesystem::exists(file));
  }
}

TEST_F(ScreenTestFixture, TapsAndFindsOnlyWhatIsOnScreenAndTypesIntoTheTappedField) {
  View& hiddenPanel = root().view()->add<View>(graphics::Rect{0, 0, 200, 100});
  hiddenPanel.setHidden(true);
  int hiddenTaps = 0, shownTaps = 0;
  for (auto [parent, taps] : {std::pair{&hiddenPanel, &hiddenTaps}, std::pair{root().view(), &shownTaps}}) {
    Button& button = parent->add<Button>(graphics::Rect{10, 200, 120, 44});
    button.setTitle("Save");
    button.addTarget(this, ControlEvent::touchUpInside, [taps](Control&) { ++*taps; });
  }
  auto& field = root().view()->add<TextField>(graphics::Rect{10, 300, 300, 44});

  tap("Save");
  EXPECT_EQ(shownTaps, 1);
  EXPECT_EQ(hiddenTaps, 0) << "a button inside a hidden view is not on screen";
  EXPECT_FALSE(shows("Cancel"));

  tap(field);
  type("Owlbear");
  EXPECT_EQ(field.text(), "Owlbear");
  EXPECT_EQ(find("Owlbear"), &field);
}

TEST_F(ScreenTestFixture, APresentedControllerHasAppearedWhenPresentReturns) {
  auto& presented = present(std::make_shared<ViewController>());
  EXPECT_EQ(root().presentedViewController(), &presented);
  EXPECT_EQ(presented.appearanceState(), ViewController::AppearanceState::appeared);
  EXPECT_TRUE(presented.view()->isDescendantOf(&window()));
}

} // namespace
} // namespace platform::ui::testing
