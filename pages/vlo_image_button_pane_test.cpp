/*
 * Puts a picture pane on a page and checks who hears its presses, what setting no picture does,
 * and where its cover lies. The fixture adds a fresh pane for each test, with no delegate until a
 * test sets one, and the recording delegate keeps the sender and tag of each press in order.
 */
#include "pages/vlo_image_button_pane.h"

#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <gtest/gtest.h>

#include "pages/vlo_page.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"

namespace vlo {
namespace {

using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::ControlEvent;

class RecordingPictures : public VLOImageButtonPaneDelegate {
public:
  void VLOImageButtonPanePressed(VLOImageButtonPane& pane, std::int64_t index) override {
    presses.emplace_back(&pane, index);
  }
  std::vector<std::pair<VLOImageButtonPane*, std::int64_t>> presses;
};

class VLOImageButtonPaneTest : public ::testing::Test {
protected:
  ScopedUserDefaults defaults;
  VLOPage page{Rect(0, 0, 390, 700)};
  VLOImageButtonPane* pane = new VLOImageButtonPane();
  RecordingPictures pictures;

  void SetUp() override { page.addAndConstrainTo(VLOPaneConstraintOptions::full, pane); }
};

TEST_F(VLOImageButtonPaneTest, PressesReportThePanesTagWhicheverViewSentThem) {
  EXPECT_EQ(page.getPaneType(), VLOPaneType::imageButton);
  // Without a delegate nothing is reported and nothing breaks.
  pane->cover->sendActions(ControlEvent::touchUpInside);
  pane->delegate = &pictures;
  pane->setTag(3);
  // Differs from the pane's tag, so reporting the sender's tag would give 7 instead of 3.
  pane->cover->setTag(7);
  pane->cover->sendActions(ControlEvent::touchUpInside);
  // Called with no control behind it, and still expected to report 3.
  pane->VLOImageButtonPressed();
  // The tag is read at the time of the press, so the next one carries 0.
  pane->setTag(0);
  pane->cover->sendActions(ControlEvent::touchUpInside);
  using Press = std::pair<VLOImageButtonPane*, std::int64_t>;
  EXPECT_EQ(pictures.presses, (std::vector<Press>{{pane, 3}, {pane, 3}, {pane, 0}}));
}

TEST_F(VLOImageButtonPaneTest, AbsentPictureKeepsTheShownOne) {
  ASSERT_TRUE(pane->image->image().has_value());
  const Image portrait = Image::filled(Color::fromRgb255(112, 45, 158));
  pane->set(portrait);
  pane->set(std::nullopt);
  ASSERT_TRUE(pane->image->image().has_value());
  // A pane has a picture from the start, so only the pixel's colour shows that the portrait
  // stayed.
  EXPECT_EQ(pane->image->image()->pixels().pixelColor(0, 0), QColor(112, 45, 158));
}

TEST_F(VLOImageButtonPaneTest, CoverSpansThePicture) {
  page.layoutIfNeeded();
  EXPECT_EQ(pane->frame().size, page.fullSizeDetail->bounds().size);
  EXPECT_EQ(pane->cover->frame(), pane->image->frame());
  // Two empty frames would also be equal, hence the check on the width.
  EXPECT_GT(pane->cover->frame().width(), 0);
}

} // namespace
} // namespace vlo
