/*
 * Each test builds a control directly, calls `layoutSubviews` by hand and reads the result back
 * from the control or its layer. The looks are worked out during layout from the current frame and
 * flags, so a test that changes either must lay the control out again before it checks. Appearance
 * is set through scoped objects that end with their block. The last test uses process-wide objects
 * and has to undo its registration itself.
 */
#include "kit/quorin_buttons.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/quorin_labels.h"
#include "kit/quorin_picker_view.h"
#include "kit/view_transition_singleton.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"

namespace VELMORA_KIT_NAMESPACE {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Button;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;

TEST(KitButtonsTest, EachButtonLooksAsItsRowSays) {
  struct Case {
    std::string name;
    std::function<std::unique_ptr<Button>()> make;
    double radius;
    bool clips;
    double shadowOpacity;
  };
  // Height 90 tells the radius rules apart: half gives 45, a sixth gives 15, and the capped sixth
  // stops at 12.
  const std::vector<Case> cases{
      {"QuorinLtGryButton", [] { return std::make_unique<QuorinLtGryButton>(); }, 15, false, 0.15},
      {"QuorinButton", [] { return std::make_unique<QuorinButton>(); }, 45, false, 0.3},
      {"QuorinRoundButton", [] { return std::make_unique<QuorinRoundButton>(); }, 45, true, 0},
      {"QuorinStdGryButton", [] { return std::make_unique<QuorinStdGryButton>(); }, 15, false, 0.3},
      {"QuorinSoftRoundShadowButton", [] { return std::make_unique<QuorinSoftRoundShadowButton>(); }, 12,
       false, 0.3},
  };
  for (const Case& c : cases) {
    auto button = c.make();
    button->setFrame(Rect(0, 0, 200, 90));
    button->layoutSubviews();
    EXPECT_DOUBLE_EQ(button->layer().cornerRadius(), c.radius) << c.name;
    EXPECT_EQ(button->clipsToBounds(), c.clips) << c.name;
    EXPECT_DOUBLE_EQ(button->layer().shadowOpacity(), c.shadowOpacity) << c.name;
  }
}

// 0.8 is 204 of 255. The tolerance is smaller than one such step, so 203 of 255 (about 0.796)
// would already fail.
TEST(KitButtonsTest, LightGreyButtonIsANeutralGrey) {
  QuorinLtGryButton button(Rect(0, 0, 60, 30));
  button.layoutSubviews();
  ASSERT_TRUE(button.backgroundColor());
  EXPECT_NEAR(button.backgroundColor()->red(), 0.8, 1e-3);
  EXPECT_NEAR(button.backgroundColor()->green(), 0.8, 1e-3);
  EXPECT_NEAR(button.backgroundColor()->blue(), 0.8, 1e-3);
}

TEST(KitButtonsTest, RoundButtonShowsTheShadowOnlyWhenAsked) {
  QuorinRoundButton button(Rect(0, 0, 60, 30));
  button.layoutSubviews();
  EXPECT_TRUE(button.clipsToBounds());
  EXPECT_DOUBLE_EQ(button.layer().shadowOpacity(), 0);
  // The flag has no effect until the next layout pass, hence the layout call after each change.
  button.hasShadow = true;
  button.layoutSubviews();
  EXPECT_FALSE(button.clipsToBounds());
  EXPECT_DOUBLE_EQ(button.layer().shadowOpacity(), 0.3);
  // Going back checks that a shadow drawn earlier is taken off again, which a button that never
  // had one could not show.
  button.hasShadow = false;
  button.layoutSubviews();
  EXPECT_TRUE(button.clipsToBounds());
  EXPECT_EQ(button.layer().shadowColor(), Color::clear());
}

TEST(KitLabelsTest, RoundAndPaddedLabels) {
  QuorinRoundLabel round(Rect(0, 0, 100, 24));
  round.layoutSubviews();
  // Half of the height 24.
  EXPECT_DOUBLE_EQ(round.layer().cornerRadius(), 12);
  EXPECT_DOUBLE_EQ(round.layer().shadowOpacity(), 0.3);
  // The padding is 8 on the left and right: x becomes 0 + 8 and the width 100 - 16 = 84, while y
  // and height stay.
  EXPECT_EQ(QuorinPaddedLabel::paddedTextRect(Rect(0, 0, 100, 30)), Rect(8, 0, 84, 30));
  // An origin away from zero shows that the inset is added to x and does not replace it.
  EXPECT_EQ(QuorinPaddedLabel::paddedTextRect(Rect(2, 3, 100, 30)), Rect(10, 3, 84, 30));
}

TEST(KitLabelsTest, DarkModeLabelAppliesOnlyTheColourOfTheCurrentAppearance) {
  platform::foundation::ScopedUserDefaults defaults;
  const Color red{1, 0, 0};
  const Color blue{0, 0, 1};
  {
    ScopedInterfaceStyle style(InterfaceStyle::light);
    // The first colour is the one for the light appearance, the second the one for dark.
    QuorinDarkModeLabel label(red, blue);
    EXPECT_EQ(label.textColor(), red);
    // Despite its name the setter feeds the text colour, and in the light appearance the dark
    // colour must leave the text alone.
    label.setDarkModeBackgroundColor(Color::white());
    EXPECT_EQ(label.textColor(), red);
    // The matching setter takes effect at once, without a layout pass.
    label.setStandardBackgroundColor(Color::black());
    EXPECT_EQ(label.textColor(), Color::black());
  }
  ScopedInterfaceStyle style(InterfaceStyle::dark);
  QuorinDarkModeLabel label;
  EXPECT_EQ(label.textColor(), Color::white());
  label.setStandardBackgroundColor(red);
  EXPECT_EQ(label.textColor(), Color::white());
  label.setDarkModeBackgroundColor(blue);
  EXPECT_EQ(label.textColor(), blue);
}

TEST(KitPickerTest, HairlinesHideAndTallerSubviewsShowAgain) {
  QuorinPickerView picker(Rect(0, 0, 200, 160));
  picker.layer().setBorderWidth(2);
  // `add` gives back a reference to the picker's own subview, so the test can go on changing it
  // after the layout.
  auto& hairline = picker.add<platform::ui::View>(Rect(0, 60, 200, 1));
  hairline.layer().setBorderWidth(1);
  picker.layoutSubviews();
  EXPECT_DOUBLE_EQ(picker.layer().borderWidth(), 0);
  EXPECT_DOUBLE_EQ(hairline.layer().borderWidth(), 0);
  EXPECT_TRUE(hairline.isHidden());
  // A height of 1 is hidden and 1.5 is shown. The pass must set the flag both ways, or a subview
  // that grows would stay hidden.
  hairline.setFrame(Rect(0, 60, 200, 1.5));
  picker.layoutSubviews();
  EXPECT_FALSE(hairline.isHidden());
}

TEST(ViewTransitionSingletonTest, EveryPostReachesObserversOfTheName) {
  auto& broadcaster = ViewTransitionSingleton::shared();
  EXPECT_EQ(&broadcaster, &ViewTransitionSingleton::shared());
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  EXPECT_EQ(&broadcaster.notificationCenter(), &center);
  int heard = 0;
  const auto token =
      center.addObserver("ViewTransitionedNotification", nullptr, [&](const auto&) { ++heard; });
  broadcaster.post({500, 300});
  // The same size again still counts: posts are not dropped because nothing changed.
  broadcaster.post({500, 300});
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(broadcaster.curSize(), (platform::graphics::Size{500, 300}));
  // A post made elsewhere under the same name reaches the observer but not this instance's size.
  broadcaster.setCurSize({});
  center.post("ViewTransitionedNotification");
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(broadcaster.curSize(), (platform::graphics::Size{}));
  // The handler holds `heard` by reference and the centre outlives this test, so a registration
  // left behind would write to a dead variable at the next post.
  center.removeObserver(token);
}

} // namespace
} // namespace VELMORA_KIT_NAMESPACE
