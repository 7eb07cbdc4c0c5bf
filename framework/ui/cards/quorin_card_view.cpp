/*
 * Gives a header and a bottom bar the empty-search look by overwriting texts and hiding parts; the
 * former contents are not saved, so a host has to fill them in again.
 */
#include "framework/ui/cards/quorin_card_view.h"

#include "framework/ui/cards/card_palette.h"

namespace quorin {

void setUpHeaderForEmpty(CardHeaderView& header) {
  header.shouldShowStats(false);
  header.shouldShowLeftLowerLabel(false);
  header.leftLowerLabel->setText("");
  header.bubbleTitle("0");
  // Set on the badge directly, which leaves its title colour untouched.
  header.bubble->setBackgroundColor(kCardAccent);
  header.name->setText("No Results");
  header.subbubble->setHidden(true);
  header.subtitle->setHidden(true);
  setLeftLabelsHidden(header, true);
}

void setUpBottomForEmpty(QuorinCardBottomView& bottom) {
  bottom.rightOne->setText(kCardNoResultsText);
  bottom.rightTwo->setText("");
  bottom.rightThree->setText("");
}

void setLeftLabelsHidden(CardHeaderView& header, bool hidden) {
  for (platform::ui::Label* label : header.leftLabels())
    label->setHidden(hidden);
}

} // namespace quorin
