#pragma once

// The steps the tests of pickers over content share: pressing an alert's own buttons, tapping a
// row as the table reports it, and counting the cards opened on the top-most screen.

#include "alert/testing/alert_screen_test_fixture.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/vl_search_alert.h"
#include "platform/ui/button.h"
#include "platform/ui/subview_search.h"

#include <cstddef>
#include <cstdint>

namespace velmora::testing {

class SearchAlertTest : public quorin_alert::testing::AlertScreenTest {
protected:
  /// As a tap on the button does.
  void press(platform::ui::Button& button) {
    button.sendActions(platform::ui::ControlEvent::touchUpInside);
    settle();
  }

  /// `row` of the rows on view (the matches while a search text is entered).
  void tapRow(quorin::VLSearchAlert& alert, std::int64_t row) {
    alert.didSelectRowAt(*alert.view->table, {0, row});
    settle();
  }

  /// Cards go onto the top-most screen, which is the root here.
  std::size_t cardsShown() {
    return platform::ui::subviewsOf<quorin::QuorinCardAlert>(*root().view()).size();
  }
};

} // namespace velmora::testing
