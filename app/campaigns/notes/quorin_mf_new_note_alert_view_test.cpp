/*
 * Checks the card view alone, without the alert that normally contains it: taps on the background,
 * the strips' layout and cells, the colours in both appearances and the log line on destruction.
 * Each test adds the view to a phone-sized window through `showView` and then reads its public
 * outlets. A small counting delegate stands in for the container.
 */
#include "app/campaigns/notes/quorin_mf_new_note_alert_view.h"

#include "app/ui/cells/qmf_color_picker_cell.h"
#include "app/ui/cells/qmf_icon_picker_cell.h"

#include "platform/foundation/log.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/view_controller.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

using platform::graphics::Color;

// Counts calls instead of closing anything, so the view is still there for further taps.
class CountingContainer : public QuorinMFNewNoteAlertViewDelegate {
public:
  void dismiss() override { ++dismissals; }
  int dismissals = 0;
};

class NewNoteAlertViewTest : public platform::ui::testing::ScreenTest {
protected:
  // The view belongs to the window's root view, so tests get a reference and do not free it.
  // `settle` comes before the return because the tests read frames that layout has to work out
  // first.
  QuorinMFNewNoteAlertView&
  showView(platform::ui::InterfaceStyle style = platform::ui::InterfaceStyle::light) {
    openWindow(platform::ui::testing::ScreenSize::phone, style);
    auto& view = root().view()->add<QuorinMFNewNoteAlertView>(root().view()->bounds());
    settle();
    return view;
  }
};

TEST_F(NewNoteAlertViewTest, TappingOutsideTheCardDismissesOnlyWithAContainer) {
  auto& view = showView();
  CountingContainer container;
  const platform::graphics::Point corner{4, 4}; // outside the centred card
  // Guards the premise: if the card grew over this corner, the taps below would no longer test the
  // background.
  ASSERT_FALSE(view.alertBacker->frame().contains(corner));
  const auto tapCorner = [&] {
    platform::ui::input::press(*view.backer, corner);
    platform::ui::input::release(*view.backer, corner);
    settle();
  };
  // The first tap comes before a delegate is set and covers the null check in
  // `didTappedOnBackgroundView`.
  tapCorner();
  EXPECT_EQ(container.dismissals, 0) << "no container yet: nothing happens";
  view.delegate = &container;
  tapCorner();
  EXPECT_EQ(container.dismissals, 1);
  // The count must stay at 1, which shows that a tap on the card does not reach the background
  // behind it.
  tap(*view.alertBacker); // on the card itself
  EXPECT_EQ(container.dismissals, 1);
}

TEST_F(NewNoteAlertViewTest, StripsScrollSidewaysWithSquareCellsAndEndInsets) {
  auto& view = showView();
  for (platform::ui::CollectionView* strip : {view.iconCV, view.colorCV}) {
    const auto layout =
        std::dynamic_pointer_cast<platform::ui::CollectionViewFlowLayout>(strip->collectionViewLayout());
    // A failed cast gives null, and ASSERT leaves the test before the lines below dereference it.
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->scrollDirection(), platform::ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    EXPECT_EQ(layout->itemSize(), (platform::graphics::Size{44, 44}));
    EXPECT_EQ(layout->sectionInset(), (platform::graphics::EdgeInsets{0, 8, 0, 8}));
    EXPECT_DOUBLE_EQ(layout->minimumInteritemSpacing(), 0);
    EXPECT_DOUBLE_EQ(strip->layer().cornerRadius(), 6);
  }
  // A shared layout object would pass the checks in the loop, so the two pointers are compared as
  // well.
  EXPECT_NE(view.iconCV->collectionViewLayout(), view.colorCV->collectionViewLayout());
  EXPECT_EQ(view.nameTF->text(), "");
}

TEST_F(NewNoteAlertViewTest, EachStripHandsOutItsOwnPickerCells) {
  auto& view = showView();
  // The cast proves the registration: an icon strip registered with the colour cell's nib would
  // give null here.
  EXPECT_NE(dynamic_cast<QMFIconPickerCell*>(
                view.iconCV->dequeueReusableCell(QMFIconPickerCell::kReuseIdentifier, {0, 0})),
            nullptr);
  EXPECT_NE(dynamic_cast<QMFColorPickerCell*>(
                view.colorCV->dequeueReusableCell(QMFColorPickerCell::kReuseIdentifier, {0, 0})),
            nullptr);
}

TEST_F(NewNoteAlertViewTest, ColoursFollowTheAppearance) {
  struct Case {
    platform::ui::InterfaceStyle style;
    Color card;
    Color fields;
  };
  for (const Case& c :
       {Case{platform::ui::InterfaceStyle::light, Color::white(), Color::fromRgb255(241, 242, 246)},
        Case{platform::ui::InterfaceStyle::dark, Color::fromRgb255(53, 65, 71),
             Color::fromRgb255(83, 95, 101)}}) {
    // Each pass opens a window in its own style, so the colours checked are those set at
    // construction, not after a switch.
    auto& view = showView(c.style);
    EXPECT_EQ(view.alertBacker->backgroundColor(), c.card);
    EXPECT_EQ(view.iconCV->backgroundColor(), c.fields);
    EXPECT_EQ(view.colorCV->backgroundColor(), c.fields);
    EXPECT_EQ(view.nameTF->backgroundColor(), c.fields);
  }
}

TEST_F(NewNoteAlertViewTest, ReleasingTheViewSaysSo) {
  auto& view = showView();
  platform::foundation::LogCapture log;
  // Deleting a child directly is allowed under Qt parenting: it leaves its parent's list, so the
  // parent does not delete it again. The capture starts first in order to see the destructor's
  // line.
  delete &view;
  EXPECT_TRUE(log.contains("deinit QuorinMFNewNoteAlertView"));
}

} // namespace
} // namespace velmora
