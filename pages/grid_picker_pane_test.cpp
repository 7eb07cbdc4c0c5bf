/*
 * Checks the shared grid through its two concrete panes, icons and colours, placed in one host.
 * Selection is judged by what the cells show: `itemAlphas` reads the alpha of each cell and the
 * result is compared with the list made by `onlyLit`. A single recording delegate serves both
 * panes and copies the flags at the moment it is told, which makes the order of events testable.
 * After a change, `host.settle()` has to run before the cells are read.
 */
#include "pages/grid_picker_pane.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/testing/pane_host.h"
#include "pages/vlo_color_picker_pane.h"
#include "pages/vlo_icon_picker_pane.h"
#include "pages/vlo_icons.h"
#include "platform/foundation/log.h"

namespace vlo {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::ui::IndexPath;
using testing::PaneHost;

class RecordingGridDelegate : public VLOIconPickerPaneDelegate, public VLOColorPickerPaneDelegate {
public:
  // Keeps a reference to the caller's pointer, not its present value, so a test can switch panes
  // later by assigning `watched`. The pointer must be set before a tap, as `record` follows it.
  explicit RecordingGridDelegate(const GridPickerPane*& watched) : watched_(watched) {}
  void VLOIconPickerPaneSelected(std::int64_t index) override { record(index); }
  void VLOColorPickerPaneSelected(VLOColorPickerPane&, std::int64_t index) override { record(index); }

  std::vector<std::int64_t> indexes;
  // The flags as the delegate saw them when told.
  std::vector<std::vector<bool>> statesSeen;

private:
  void record(std::int64_t index) {
    indexes.push_back(index);
    statesSeen.push_back(watched_->states);
  }
  const GridPickerPane*& watched_;
};

std::vector<double> itemAlphas(GridPickerPane& pane) {
  std::vector<double> alphas;
  for (std::int64_t item = 0; item < pane.picker->numberOfItemsInSection(0); ++item) {
    auto* cell = dynamic_cast<VLOCollectionCell*>(pane.picker->cellForItem({0, item}));
    if (cell == nullptr) {
      // A missing cell is entered as -1, which no real cell shows, so the comparison fails at that
      // item and the later items keep their positions.
      alphas.push_back(-1);
      continue;
    }
    // A hidden icon view marks a colour cell, so the alpha is taken from whichever view is in use.
    alphas.push_back(cell->iconView->isHidden() ? cell->colorView->alpha() : cell->iconView->alpha());
  }
  return alphas;
}

// The pixels each icon cell shows, in item order; null where an item has no cell or no image.
std::vector<const platform::graphics::Image*> shownIcons(GridPickerPane& pane) {
  std::vector<const platform::graphics::Image*> images;
  for (std::int64_t item = 0; item < pane.picker->numberOfItemsInSection(0); ++item) {
    auto* cell = dynamic_cast<VLOCollectionCell*>(pane.picker->cellForItem({0, item}));
    // The pointer leads into the cell's own image, not to a copy, so the list has to be fetched
    // again after a reload.
    const auto* image = cell != nullptr && cell->iconView->image() ? &*cell->iconView->image() : nullptr;
    images.push_back(image);
  }
  return images;
}

// `onlyLit(3, 1)` gives dimmed, 1, dimmed; without a lit item all are dimmed.
std::vector<double> onlyLit(std::size_t count, std::optional<std::size_t> lit) {
  std::vector<double> alphas(count, VLOCollectionCell::kDimmedAlpha);
  if (lit) alphas[*lit] = 1;
  return alphas;
}

class GridPickerPaneTest : public ::testing::Test {
protected:
  GridPickerPaneTest() : icons(host.place<VLOIconPickerPane>()), colors(host.place<VLOColorPickerPane>()) {
    icons.delegate = &delegate;
    colors.delegate = &delegate;
  }

  // The order of these members matters: `host` must exist before the two panes are placed in it.
  PaneHost host;
  VLOIconPickerPane& icons;
  VLOColorPickerPane& colors;
  const GridPickerPane* watched = nullptr;
  RecordingGridDelegate delegate{watched};
};

TEST_F(GridPickerPaneTest, NewPanesShowTheirListsWithTheFirstItemSelected) {
  EXPECT_EQ(itemAlphas(icons), onlyLit(14, 0));
  EXPECT_EQ(itemAlphas(colors), onlyLit(26, 0));
  icons.set(true);
  host.settle();
  // Switching lists brings 25 new flags with none on, unlike a new pane, which starts with its
  // first item selected.
  EXPECT_EQ(itemAlphas(icons), onlyLit(25, std::nullopt));
  icons.set(false);
  host.settle();
  EXPECT_EQ(icons.states.size(), 14U);
}

TEST_F(GridPickerPaneTest, ATapTellsTheDelegateFirstThenSelectsOnlyThatItem) {
  for (GridPickerPane* pane : std::vector<GridPickerPane*>{&icons, &colors}) {
    watched = pane;
    delegate.indexes.clear();
    delegate.statesSeen.clear();
    const auto before = pane->states;
    pane->didSelectItemAt(*pane->picker, IndexPath{0, 5});
    host.settle();
    EXPECT_EQ(delegate.indexes, std::vector<std::int64_t>{5});
    // Had the pane selected before telling, the flags seen would already have item 5 on instead of
    // the first.
    EXPECT_EQ(delegate.statesSeen, std::vector<std::vector<bool>>{before});
    EXPECT_EQ(itemAlphas(*pane), onlyLit(pane->states.size(), 5));
  }
}

// Every pick configures the whole grid again: it shows each list's own icons, decoded once while
// that list is shown.
TEST_F(GridPickerPaneTest, APickShowsTheListsOwnIconsWithoutDecodingThemAgain) {
  watched = &icons;
  for (const bool campaignIcons : {true, false}) {
    icons.set(campaignIcons);
    host.settle();
    const std::vector<VLOIcons>& list =
        campaignIcons ? VLOIcons::constants::expandedList() : VLOIcons::constants::classIcons();
    // Only the addresses of the pixel data are kept. The same address after the pick means the
    // same decoded image, while equal pixels alone could also come from a second decoding.
    std::vector<const uchar*> firstPixels;
    for (const platform::graphics::Image* image : shownIcons(icons))
      firstPixels.push_back(image != nullptr ? image->pixels().constBits() : nullptr);
    icons.didSelectItemAt(*icons.picker, IndexPath{0, 3});
    host.settle();
    const auto shown = shownIcons(icons);
    // Stops the test here on a mismatch, since the loop below indexes `shown` by the length of
    // `list`.
    ASSERT_EQ(shown.size(), list.size());
    for (std::size_t item = 0; item < list.size(); ++item) {
      ASSERT_NE(shown[item], nullptr) << item;
      EXPECT_EQ(shown[item]->pixels(), list[item].template_().pixels()) << campaignIcons << " " << item;
      EXPECT_EQ(shown[item]->renderingMode(), platform::graphics::RenderingMode::alwaysTemplate) << item;
      EXPECT_EQ(shown[item]->pixels().constBits(), firstPixels[item]) << campaignIcons << " " << item;
    }
  }
}

TEST_F(GridPickerPaneTest, SetActiveSelectsInRangeAndLogsOtherwiseWithoutTellingTheDelegate) {
  struct Case {
    GridPickerPane* pane;
    std::int64_t index;
    std::string line;
  };
  // The cases sit on the edges: 25 is the last of 26 colours and 26 the first index past them; 13
  // and 14 do the same for the icons.
  const std::vector<Case> cases{
      {&colors, 25, ""}, {&colors, 26, "failed set active color"}, {&colors, -1, "failed set active color"},
      {&icons, 13, ""},  {&icons, 14, "failed set active icon"},
  };
  for (const auto& c : cases) {
    // Puts the selection on item 0 before the log is captured, so a refused index must leave
    // exactly that item lit.
    c.pane->setActive(0);
    LogCapture log;
    c.pane->setActive(c.index);
    host.settle();
    const bool valid = c.line.empty();
    EXPECT_EQ(log.contains(c.line), !valid) << c.index;
    EXPECT_EQ(itemAlphas(*c.pane), onlyLit(c.pane->states.size(), valid ? c.index : 0)) << c.index;
  }
  EXPECT_TRUE(delegate.indexes.empty());
}

TEST_F(GridPickerPaneTest, ShortStatesListsLeaveTheMissingItemsOff) {
  // Two flags for 26 items: item 1 is lit and items 2 to 25 have no flag. Writing the flags
  // directly redraws nothing, hence the explicit reload.
  colors.states = {false, true};
  colors.picker->reloadSections({0});
  host.settle();
  EXPECT_EQ(itemAlphas(colors), onlyLit(26, 1));
}

TEST(ColorPickerPalette, KeepsItsTwentySixColoursInStoredOrder) {
  const auto& palette = colorPickerPalette();
  // The size is asserted first because index 21 and the last entry are read below.
  ASSERT_EQ(palette.size(), 26U);
  EXPECT_EQ(palette.front(), Color::fromRgb255(157, 139, 129));
  EXPECT_EQ(palette[21], Color::fromRgb255(241, 90, 37));
  EXPECT_EQ(palette.back(), Color::fromRgb255(98, 221, 168));
}

} // namespace
} // namespace vlo
