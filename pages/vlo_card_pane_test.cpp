/*
 * Tests the card pane inside a real page, reading results from the tile's own labels, icon and
 * colours. The fixture adds a new pane to a page before each test. The tests then call setCard()
 * with absent and given parts, or send touch events to the cover and count what reaches the
 * delegate.
 */
#include "pages/vlo_card_pane.h"

#include <QColor>
#include <gtest/gtest.h>

#include "pages/vlo_icons.h"
#include "pages/vlo_page.h"
#include "pages/vlo_tile_view.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"

namespace vlo {
namespace {

using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::ControlEvent;

// Records how many presses arrive and which pane sent the last one, so a test can check both count
// and sender.
class CountingPresses : public VLOCardPaneDelegate {
public:
  void VLOCardPanePressed(VLOCardPane& pane) override {
    ++presses;
    last = &pane;
  }
  int presses = 0;
  VLOCardPane* last = nullptr;
};

class VLOCardPaneTest : public ::testing::Test {
protected:
  // Declared before the page, so it is in place when the page is built and is destroyed after it.
  ScopedUserDefaults defaults;
  VLOPage page{Rect(0, 0, 390, 700)};
  VLOCardPane* pane = new VLOCardPane();

  void SetUp() override { page.addAndConstrainTo(VLOPaneConstraintOptions::padded, pane); }
  const std::optional<Image>& shownIcon() const { return pane->card->icon->icon_one_m->image(); }
};

TEST_F(VLOCardPaneTest, AbsentPartsShowEmptyTextsTheDefaultCharacterAndADarkerSecondColour) {
  EXPECT_EQ(page.getPaneType(), VLOPaneType::card);
  pane->setCard(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Color::fromRgb255(20, 150, 255),
                std::nullopt);
  for (platform::ui::Label* label :
       {pane->card->longTitle, pane->card->longSublabel1, pane->card->longSublabel2})
    EXPECT_EQ(label->text(), "");
  // Guards the dereference on the next line. The icons are then compared by pixels, so a different
  // picture of the same size would fail.
  ASSERT_TRUE(shownIcon().has_value());
  EXPECT_EQ(shownIcon()->pixels(), VLOIcons(VLOIcons::defaultCharacter).icon().pixels());
  EXPECT_EQ(pane->card->color1, Color::fromRgb255(20, 150, 255));
  // Each component loses 30, none below 0.
  EXPECT_EQ(pane->card->color2, Color::fromRgb255(0, 120, 225));
}

TEST_F(VLOCardPaneTest, GivenPartsAreShownUnchangedAndReplaceTheWholeCard) {
  const Color second = Color::fromRgb255(250, 250, 250);
  pane->setCard("Ancient red dragon", "Dragon", "CR 24", Image::filled(Color::fromRgb255(1, 2, 3)),
                Color::fromRgb255(241, 90, 37), second);
  EXPECT_EQ(pane->card->longTitle->text(), "Ancient red dragon");
  EXPECT_EQ(pane->card->longSublabel1->text(), "Dragon");
  EXPECT_EQ(pane->card->longSublabel2->text(), "CR 24");
  EXPECT_EQ(shownIcon()->pixels().pixelColor(0, 0), QColor(1, 2, 3));
  EXPECT_EQ(pane->card->color2, second);
  // The second call leaves out parts the first one gave, so "CR 24" and the given second colour
  // must not linger. The new second colour is derived: 241 - 30 = 211, 90 - 30 = 60 and 37 - 30 =
  // 7.
  pane->setCard("Kobold", std::nullopt, std::nullopt, std::nullopt, Color::fromRgb255(241, 90, 37),
                std::nullopt);
  EXPECT_EQ(pane->card->longSublabel2->text(), "");
  EXPECT_EQ(pane->card->color2, Color::fromRgb255(211, 60, 7));
}

TEST_F(VLOCardPaneTest, EachTouchUpOnTheCardIsReportedOnce) {
  ASSERT_FALSE(pane->card->cover->isHidden());
  // Sent while no delegate is set: it must be harmless, and it must not be delivered later. That
  // is why three touches give a count of 2.
  pane->card->cover->sendActions(ControlEvent::touchUpInside);
  CountingPresses presses;
  pane->delegate = &presses;
  pane->card->cover->sendActions(ControlEvent::touchUpInside);
  pane->card->cover->sendActions(ControlEvent::touchUpInside);
  EXPECT_EQ(presses.presses, 2);
  EXPECT_EQ(presses.last, pane);
}

} // namespace
} // namespace vlo
