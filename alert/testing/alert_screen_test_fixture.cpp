/*
 * Finds the alert a test means, by a text it shows or by its place on top, and then presses, taps
 * or dismisses it. Text searches find a view first and climb from it to the enclosing alert. The
 * actions settle afterwards unless a tap asks not to.
 */
#include "alert/testing/alert_screen_test_fixture.h"

#include <gtest/gtest.h>

#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_view.h"
#include "platform/ui/subview_search.h"

namespace quorin_alert::testing {
namespace {

// The climb starts at the view itself, so an alert is found from itself too; null gives null.
QuorinAlert* alertHolding(platform::ui::View* view) {
  for (; view != nullptr; view = view->superview())
    if (auto* alert = dynamic_cast<QuorinAlert*>(view)) return alert;
  return nullptr;
}

} // namespace

QuorinAlert* AlertScreenTest::alertShowing(std::string_view text, AlertText match) {
  switch (match) {
  case AlertText::whole:
    return alertHolding(find(text));
  case AlertText::wholeAlsoUnder:
    if (QuorinAlert* alert = alertHolding(find(text))) return alert;
    // Falls back only if the text is on screen at all, so an unrelated alert isn't returned for a
    // missing text.
    return shows(text) ? findVisible<QuorinAlert>() : nullptr;
  case AlertText::part:
    return alertHolding(findPart(text));
  }
  return nullptr;
}

QuorinAlert* AlertScreenTest::topAlert() {
  platform::ui::ViewController* shown = window().rootViewController();
  if (shown == nullptr) return nullptr;
  const auto alerts = platform::ui::subviewsOf<QuorinAlert>(*shown->view());
  return alerts.empty() ? nullptr : alerts.back();
}

void AlertScreenTest::press(QuorinAlert* alert, QuorinAlertButton button) {
  // A failed ASSERT returns from this helper at once, so the null pointer is never used below.
  ASSERT_NE(alert, nullptr);
  alert->view->buttons->buttonPressed(alert->view->buttons->button(button));
  settle();
}

void AlertScreenTest::tapButton(QuorinAlert* alert, QuorinAlertButton button, AfterTap after) {
  ASSERT_NE(alert, nullptr);
  ASSERT_NE(alert->view->buttons, nullptr);
  tap(alert->view->buttons->button(button));
  if (after == AfterTap::settle) settle();
}

void AlertScreenTest::dismissAlert(std::string_view text, AlertText match) {
  QuorinAlert* alert = alertShowing(text, match);
  ASSERT_NE(alert, nullptr) << "no alert shows " << text;
  alert->dismiss();
  settle();
}

} // namespace quorin_alert::testing
