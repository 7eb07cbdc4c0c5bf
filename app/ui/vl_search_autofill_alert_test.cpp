/*
 * Opens the autofill list for each kind and checks what it shows and what a pick delivers. The
 * fixture presents the alert and collects chosen texts, which arrive only after the main queue has
 * run, so tests settle before reading them. One test calls the row handler directly and another
 * taps a row on screen.
 */
#include "app/ui/vl_search_autofill_alert.h"

#include "platform/services/main_queue.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::graphics::Color;
using velmora::VLAutofillType;
using velmora::VLSearchAutofillAlert;

class SearchAutofillAlert : public platform::ui::testing::ScreenTest {
protected:
  // The completion captures the fixture and appends to chosen, so picks from successive alerts add
  // up until a test clears the list.
  VLSearchAutofillAlert& open(VLAutofillType kind) {
    alert = &quorin::VLSearchAlert::present(
        VLSearchAutofillAlert::make(kind, [this](const std::string& text) { chosen.push_back(text); }),
        &root());
    settle();
    return *alert;
  }

  // Becomes null when the alert is destroyed, so a test can check that it has gone.
  QPointer<VLSearchAutofillAlert> alert;
  std::vector<std::string> chosen;
};

TEST_F(SearchAutofillAlert, EachKindListsItsTextsInOrderUnderItsTitleAndMark) {
  const struct {
    VLAutofillType kind;
    const char* title;
    const char* icon;
    std::vector<std::string> texts;
  } cases[] = {
      {VLAutofillType::castingTime, "Casting Time", "\u23F0", {"1 Action", "Bonus Action", "Reaction"}},
      {VLAutofillType::range, "Range", "\u2604\uFE0F", {"Self", "30 ft.", "60 ft.", "120 ft.", "Touch"}},
      {VLAutofillType::components,
       "Components",
       "\U0001F525",
       {"V", "S", "M", "V, S, M", "V, S", "V, M", "S, M"}},
      {VLAutofillType::duration,
       "Duration",
       "\u23F0",
       {"Instantaneous", "Concentration, up to 1 minute", "Concentration, up to 10 minutes",
        "Concentration, up to 1 hour", "1 hour", "8 hours", "24 hours"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(c.kind.title(), c.title);
    EXPECT_EQ(c.kind.icon(), c.icon);
    EXPECT_EQ(c.kind.options(), c.texts);
    VLSearchAutofillAlert& shown = open(c.kind);
    EXPECT_EQ(shown.all, c.texts);
    // One icon per row: the range kind, with five texts, expects five copies of its mark.
    EXPECT_EQ(shown.shorts, std::vector<std::string>(c.texts.size(), c.icon));
    EXPECT_EQ(shown.getStates(), VLSearchAutofillAlert::States(c.texts.size(), true));
    EXPECT_TRUE(shown.hasExpandedCells());
    EXPECT_FALSE(shown.canSelectMultiple());
    EXPECT_FALSE(shown.canChangeState);
    EXPECT_EQ(shown.alertColor, Color::fromRgb255(241, 90, 37));
    EXPECT_TRUE(shows(c.title));
    if (c.kind == VLAutofillType::duration) snapshot("duration");
    // Each alert is closed and settled before the next kind opens, so the title check cannot be
    // met by the previous one.
    shown.dismiss();
    settle();
  }
}

TEST_F(SearchAutofillAlert, APickedTextReachesTheCompletionLaterAndExactly) {
  const struct {
    VLAutofillType kind;
    const char* text;
  } cases[] = {{VLAutofillType::duration, "8 hours"}, {VLAutofillType::components, "V, S, M"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Drops the previous case's pick; otherwise the second comparison would see two texts.
    chosen.clear();
    VLSearchAutofillAlert& shown = open(c.kind);
    const auto& texts = shown.all;
    // Looks the row up by text, giving 5 for "8 hours" and 3 for "V, S, M". A missing text would
    // give the list's size, which the handler ignores, and the final check would fail.
    const auto position = std::find(texts.begin(), texts.end(), c.text) - texts.begin();
    shown.didSelectRowAt(*shown.view->table, {0, position});
    EXPECT_TRUE(chosen.empty()); // not within the picker's own call
    settle();
    // The commas in "V, S, M" are part of one text, which must arrive whole.
    EXPECT_EQ(chosen, std::vector<std::string>{c.text});
  }
}

TEST_F(SearchAutofillAlert, TappingARowOnScreenPicksIt) {
  open(VLAutofillType::range);
  tap("Touch");
  settle();
  EXPECT_EQ(chosen, std::vector<std::string>{"Touch"});
  // Picking a row also closes the alert and destroys it, with no dismiss call from the test.
  EXPECT_TRUE(alert.isNull());
}

} // namespace
