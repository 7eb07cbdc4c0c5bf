/*
 * Runs a real MLButtonList inside a shown root view and checks its layout, colours, tap rules and
 * reloads. The main queue is under test time, so work the list puts off until a later turn happens
 * only when a test lets that time run. Tests that read frames or cells force a layout pass first.
 * What the list reports to its delegate is kept as strings, so one comparison checks content,
 * order and number of calls.
 */
#include "framework/ui/ml_button_list.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/kit/view_transition_singleton.h"
#include "framework/ui/ml_button_cell.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/testing/virtual_time.h"

namespace quorin {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::IndexPath;
using Strings = std::vector<std::string>;

const Color kListRed = Color::fromRgb255(200, 0, 0);
const Color kListBlue = Color::fromRgb255(0, 0, 200);

class RecordingListDelegate : public MLButtonListDelegate {
public:
  void MLButtonListPressed(MLButtonList& list, const std::string& item, std::int64_t index) override {
    // The state is read during the call, so it is the one after the tap: switching off "Cold" at 1
    // gives "Cold@1 on:0".
    events.push_back(item + "@" + std::to_string(index) +
                     " on:" + std::to_string((*list.getStates())[index]));
  }
  void MLButtonListRequestReload(MLButtonList&, double height) override {
    // The height is cut to a whole number, so expected strings must be cut the same way.
    events.push_back("reload " + std::to_string(static_cast<int>(height)));
  }
  Strings events;
};

// A list 200 wide and one row high in a shown root, with the main queue under test time.
class MLButtonListTest : public ::testing::Test {
protected:
  // Fonts are registered before the list exists, because `font()` gives none for a font that is
  // not installed and the width test dereferences it.
  MLButtonListTest() {
    platform::ui::FontLibrary::registerBundledFonts();
    // 38 is the default line height of 30 plus 8, so exactly one row fits.
    list = &root->add<MLButtonList>(Rect(0, 0, 200, 38));
    list->delegate = &delegate;
    root->show();
  }
  // Enlarges the list as a side effect, and it stays 400 by 300 for the rest of the test. Without
  // the room a wrapped cell could be off screen, where the collection view has no cell to return.
  MLButtonCell& cellAt(std::int64_t item) {
    list->setFrame(Rect(0, 0, 400, 300)); // every cell on screen
    list->layoutIfNeeded();
    auto* cell = dynamic_cast<MLButtonCell*>(list->collectionView->cellForItem(IndexPath{0, item}));
    if (cell == nullptr) throw std::runtime_error("no cell shown for item " + std::to_string(item));
    return *cell;
  }
  // Goes through the collection view's delegate because the list keeps its own `didSelectItemAt`
  // private. No touch or layout is involved, so a tap works for cells that are off screen too.
  void tap(std::int64_t item) {
    list->collectionView->delegate()->didSelectItemAt(*list->collectionView, IndexPath{0, item});
  }

  platform::ui::input::VirtualTime time;
  std::unique_ptr<platform::ui::View> root = std::make_unique<platform::ui::View>(Rect(0, 0, 400, 400));
  MLButtonList* list = nullptr;
  RecordingListDelegate delegate;
};

TEST_F(MLButtonListTest, ATagIsItsTitlePlusFortyWideAtMostTheViewsWidth) {
  list->setUp({"Fire", "A title far too long for a collection view this narrow"}, std::nullopt, std::nullopt,
              {}, true);
  list->collectionView->layoutIfNeeded();
  const auto& layout = dynamic_cast<const QuorinCellLayout&>(*list->collectionView->collectionViewLayout());
  ASSERT_EQ(layout.layoutInfoList.size(), 2u);
  const double fire = Quorin::actions().getTextWidth("Fire", *list->font());
  // The short title gets its text width plus 40; the long one would exceed the view and is cut to
  // its 200.
  EXPECT_EQ(layout.layoutInfoList[0].layoutAttribute->frame().size,
            (platform::graphics::Size{fire + 40, 38}));
  EXPECT_EQ(layout.layoutInfoList[1].layoutAttribute->frame().size, (platform::graphics::Size{200, 38}));
}

TEST_F(MLButtonListTest, TheLayoutsHeightGoesToTheConstraintAndAReloadIsAskedOnlyWhenItDiffers) {
  list->setUp({"Strength", "Dexterity", "Constitution"}, std::nullopt, std::nullopt, {}, true);
  list->collectionView->layoutIfNeeded();
  time.runUntilIdle();
  const auto& layout = dynamic_cast<const QuorinCellLayout&>(*list->collectionView->collectionViewLayout());
  const double height = *layout.estimatedContentHeight1();
  // More than 38 means the three titles wrapped past the first row, so the height must differ from
  // the list's own and cause a request.
  ASSERT_GT(height, 38);
  EXPECT_EQ(list->viewHeight->constant(), height);
  EXPECT_EQ(delegate.events, Strings{"reload " + std::to_string(static_cast<int>(height))});

  // Second round: the list now has the height the layout asks for. Reloading and invalidating
  // force a fresh calculation, which must reach the constraint without another request.
  delegate.events.clear();
  list->setFrame(Rect(0, 0, 200, height));
  list->collectionView->reloadData();
  list->collectionView->collectionViewLayout()->invalidateLayout();
  list->collectionView->layoutIfNeeded();
  time.runUntilIdle();
  EXPECT_EQ(list->viewHeight->constant(), height);
  EXPECT_TRUE(delegate.events.empty());
}

TEST_F(MLButtonListTest, ColoursFollowSetUpAndTapsFollowTheSelectionRules) {
  // Two colours for three titles repeat as red, blue, red. The third tag is off, so it shows the
  // grey off colour instead of its red.
  list->setUp({"Fire", "Cold", "Acid"}, std::nullopt, std::vector{kListRed, kListBlue}, {true, true, false},
              true);
  EXPECT_EQ(cellAt(0).button->backgroundColor(), kListRed);
  EXPECT_EQ(cellAt(1).button->backgroundColor(), kListBlue);
  EXPECT_EQ(cellAt(2).button->backgroundColor(), Color::fromRgb255(195, 195, 195));
  EXPECT_EQ(cellAt(0).label->text(), "Fire");

  // Neither colour nor colours keeps the colours; a colour drops them.
  list->setUp({"Fire", "Cold", "Acid"}, std::nullopt, std::nullopt, {true, true, true}, true);
  EXPECT_EQ(cellAt(1).button->backgroundColor(), kListBlue);
  // Both kinds of colour are given and the single one wins, so tag 1 turns from blue to red. Two
  // states for three titles is the wrong count.
  list->setUp({"Fire", "Cold", "Acid"}, kListRed, std::vector{kListBlue}, {true, false}, true);
  EXPECT_EQ(list->getStates(), (std::vector{true, true, true})) << "wrong count: all on";
  EXPECT_EQ(cellAt(1).button->backgroundColor(), kListRed);

  LogCapture log;
  // The empty call leaves titles and states alone, so the taps below start from three tags that
  // are all on.
  list->setUp({}, std::nullopt, std::nullopt, {}, true);
  EXPECT_EQ(log.lines(), Strings{"MLButtonList setUp no content"});
  EXPECT_EQ(list->content.size(), 3u);

  tap(1);
  EXPECT_EQ(list->getStates(), (std::vector{true, false, true}));
  list->singleToggle = true;
  // Tag 2 is already on, yet the tap leaves it on and switches tag 0 off: from on, off, on to off,
  // off, on.
  tap(2);
  EXPECT_EQ(list->getStates(), (std::vector{false, false, true}));
  tap(2);
  EXPECT_EQ(list->getStates(), (std::vector{false, false, true})) << "stays on without canToggleSingleOff";
  list->canToggleSingleOff = true;
  tap(2);
  EXPECT_EQ(list->getStates(), (std::vector{false, false, false}));
  list->toggleAll(true);
  EXPECT_EQ(list->getStates(), (std::vector{false, false, false})) << "ignored in single selection";
  // All four taps are reported, including the third, which changed no state.
  EXPECT_EQ(delegate.events, (Strings{"Cold@1 on:0", "Acid@2 on:1", "Acid@2 on:1", "Acid@2 on:0"}));
}

TEST_F(MLButtonListTest, ASizeTransitionReloadsTheCellsOnALaterTurn) {
  list->setUp({"Fire"}, std::nullopt, std::nullopt, {true}, true);
  list->collectionView->layoutIfNeeded();
  list->content = {"Frost"}; // assigning reloads nothing
  // `cellAt` resizes and lays out the list, which must not be enough to pick up the new title.
  EXPECT_EQ(cellAt(0).label->text(), "Fire");
  ViewTransitionSingleton::shared().post({500, 500});
  // The transition has been posted but the queue has not run, so the old title still stands.
  EXPECT_EQ(cellAt(0).label->text(), "Fire");
  time.runUntilIdle();
  EXPECT_EQ(cellAt(0).label->text(), "Frost");
}

} // namespace
} // namespace quorin
