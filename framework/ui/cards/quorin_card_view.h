#pragma once

// The one face that the vertical and horizontal content cards show their hosts, and the
// "No Results" look that both (and the fixed card) take for an empty search.

#include "framework/ui/cards/card_header_view.h"
#include "framework/ui/cards/quorin_card_bottom_view.h"
#include "framework/ui/cards/quorin_card_top_view.h"

namespace quorin {

class QuorinCardView {
public:
  virtual ~QuorinCardView() = default;
  virtual QuorinCardTopView* topView() const = 0;
  virtual QuorinCardBottomView* bottomView() const = 0;
  /// Shows the header's six detail lines again.
  virtual void resetHidden() = 0;

protected:
  QuorinCardView() = default;
  QuorinCardView(const QuorinCardView&) = default;
  QuorinCardView& operator=(const QuorinCardView&) = default;
};

/// The sentence a card's bottom bar shows when a search finds nothing.
inline constexpr const char* kCardNoResultsText =
    "There are no results for the filter/search parameters that you currently have selected.";

/// The header's empty look: no ability row, no lower-left text, badge "0" on the accent (its title
/// colour stays), name "No Results", no second badge, subtitle or detail lines.
void setUpHeaderForEmpty(CardHeaderView& header);
/// The bottom bar's empty look: the no-results sentence and two empty lines.
void setUpBottomForEmpty(QuorinCardBottomView& bottom);
/// Hides (true) or shows (false) the header's six detail lines.
void setLeftLabelsHidden(CardHeaderView& header, bool hidden);

} // namespace quorin
