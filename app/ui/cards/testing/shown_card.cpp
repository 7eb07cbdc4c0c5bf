/*
 * Flattens a card layout into plain comparable values, so that tests can check a whole card with
 * one equality.
 */
#include "app/ui/cards/testing/shown_card.h"

#include <gtest/gtest.h>

namespace velmora::testing {

ShownLayout shownLayout(const quorin::QuorinCardView& layout) {
  const auto& top = *layout.topView();
  ShownLayout shown;
  shown.name = top.name->text();
  shown.subtitle = top.subtitle->text();
  shown.badge = top.bubble->title().value_or("");
  shown.originIconShown = !top.subbubbleImage->isHidden();
  for (platform::ui::Label* label : top.leftLabels())
    shown.lines.push_back(label->isHidden() ? std::nullopt : ShownLine(label->text()));
  // Left empty while the label is hidden, as for the lines above.
  if (!top.leftLowerLabel->isHidden()) shown.lower = top.leftLowerLabel->text();
  const auto& bottom = *layout.bottomView();
  shown.bottom = {bottom.rightOne->text(), bottom.rightTwo->text(), bottom.rightThree->text()};
  return shown;
}

ShownLayout shownCard(quorin::QuorinCardAlertView& card) {
  const ShownLayout vertical = shownLayout(*card.vert());
  // A mismatch fails the test but does not stop it, so the vertical layout is still returned.
  EXPECT_EQ(shownLayout(*card.horz()), vertical);
  return vertical;
}

// Gives the channels in the 0 to 255 range, for example "241,90,37".
std::string rgbText(const platform::graphics::Color& color) {
  return std::to_string(color.red255()) + "," + std::to_string(color.green255()) + "," +
         std::to_string(color.blue255());
}

} // namespace velmora::testing
