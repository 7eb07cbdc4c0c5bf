#pragma once

// The screen test fixture for screens that put up alerts: the alert that shows a text, known by the
// whole text or a part of it, or the alert on top; presses of its bottom buttons as its button view
// hands them on or taps as a finger makes them; and dismissals as the program makes them.

#include <cstdint>
#include <string_view>

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button.h"
#include "platform/ui/testing/screen_test_fixture.h"

namespace quorin_alert::testing {

/// How a text names the alert that shows it.
enum class AlertText : std::uint8_t {
  /// The first view on screen that shows exactly the text lies in the alert.
  whole,
  /// As `whole`; where the screen under the alert shows the text first (a prompt that repeats its
  /// page's title or question), the first alert on screen.
  wholeAlsoUnder,
  /// The first shown view whose text holds the text lies in the alert (a message that goes on).
  part,
};

/// What a tap on an alert's button lets happen before the test goes on.
enum class AfterTap : std::uint8_t {
  /// Virtual time passes until the alert has answered and faded.
  settle,
  /// Nothing yet: what the tap queued waits for the next turn of the main queue.
  nothing,
};

class AlertScreenTest : public platform::ui::testing::ScreenTest {
protected:
  /// The alert that shows `text`; null when none does.
  QuorinAlert* alertShowing(std::string_view text, AlertText match = AlertText::whole);

  /// The alert shown last over the window's root screen (the fixture's root, or the screen a test
  /// made the root); null when none is.
  QuorinAlert* topAlert();

  /// Presses `button` of the alert's bottom buttons as its button view hands a tap on (the
  /// button's completion, then the alert's own handling) and lets the alert close; fails the test
  /// when there is no alert.
  void press(QuorinAlert* alert, QuorinAlertButton button);

  /// Taps `button` of the alert's bottom buttons as a finger does; fails the test when there is no
  /// alert or it has no bottom buttons.
  void tapButton(QuorinAlert* alert, QuorinAlertButton button, AfterTap after = AfterTap::settle);

  /// Dismisses the alert that shows `text` as the program does, without its completion, and lets
  /// it leave; fails the test when no alert shows it.
  void dismissAlert(std::string_view text, AlertText match = AlertText::whole);
};

} // namespace quorin_alert::testing
