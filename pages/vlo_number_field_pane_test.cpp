/*
 * Drives a number pane through its keys, toolbar and setters and checks what the outside sees: the
 * field's text, the values given to the delegate, the calls made on the host page and the log. The
 * sign key's text function is tested on its own, without a pane. The other tests share a fixture
 * that places a fresh pane in a host page and connects a recording delegate. A value reaches that
 * delegate when editing ends, so the tests start editing, press keys, finish, and then compare.
 */
#include "pages/vlo_number_field_pane.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/kit/number_pad/quorin_alert_number_pad.h"
#include "pages/testing/pane_host.h"
#include "platform/foundation/log.h"

namespace vlo {
namespace {

using platform::foundation::LogCapture;
using platform::ui::ControlEvent;
using testing::PaneHost;

// Keeps empty results too, so a test can tell editing that ended without a number from editing
// that never ended.
class RecordingNumberDelegate : public VLONumberfieldPaneDelegate {
public:
  void VLONumberfieldPaneDidEndEditing(VLONumberFieldPane&, std::optional<double> value) override {
    values.push_back(value);
  }
  std::vector<std::optional<double>> values;
};

TEST(NumberFieldSignKey, NegatesWhatTheTextHolds) {
  struct Case {
    std::string text;
    bool decimals;
    std::string expected;
  };
  const std::string smallest = std::to_string(std::numeric_limits<std::int64_t>::min());
  // In integer mode a lone sign or empty text gives empty text, while text that is no 64-bit
  // integer gives "0". In decimal mode the result carries a fraction, and "." counts as a zero
  // that still takes the sign.
  const std::vector<Case> cases{
      {"5", false, "-5"},
      {"-5", false, "5"},
      {"-", false, ""},
      {"", false, ""},
      {"5a", false, "0"},
      {"99999999999999999999", false, "0"},
      {std::to_string(std::numeric_limits<std::int64_t>::max()), false,
       "-" + std::to_string(std::numeric_limits<std::int64_t>::max())},
      // Its negation does not fit: the text stays instead of wrapping.
      {smallest, false, smallest},
      {"5", true, "-5.0"},
      {".", true, "-0.0"},
      {"-2.5", true, "2.5"},
      {"", true, ""},
      {"-", true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plusMinusText(c.text, c.decimals), c.expected) << c.text << (c.decimals ? " decimals" : "");
}

class NumberFieldPaneTest : public ::testing::Test {
protected:
  NumberFieldPaneTest() : pane(host.place<VLONumberFieldPane>()) { pane.delegate = &delegate; }

  // Call `setNumberPad` before this: the pad is built for the editing that starts here, with the
  // settings of that moment.
  QuorinAlertNumberPad& beginEditing() {
    pane.textfield->becomeFirstResponder();
    auto* pad = dynamic_cast<QuorinAlertNumberPad*>(pane.textfield->inputView());
    EXPECT_NE(pad, nullptr);
    return *pad;
  }

  // `host` must stay declared before `pane`, because members are built in this order and `pane`
  // refers to a view that `host` places.
  PaneHost host;
  VLONumberFieldPane& pane;
  RecordingNumberDelegate delegate;
};

TEST_F(NumberFieldPaneTest, EachEditingGetsANewPadWhoseKeysTypeIntoTheField) {
  pane.setNumberPad(true, true);
  auto& pad = beginEditing();
  EXPECT_EQ(pane.activeTextField, pane.textfield);
  pad.button1->sendActions(ControlEvent::touchUpInside);
  pad.decimalButton->sendActions(ControlEvent::touchUpInside);
  pad.button5->sendActions(ControlEvent::touchUpInside);
  // The sign key works on the whole text, wherever typing stands: "1.5" becomes "-1.5".
  pad.plusMinusButton->sendActions(ControlEvent::touchUpInside);
  EXPECT_EQ(pane.textfield->text(), "-1.5");
  {
    // The inner scope limits the capture to the second press of the decimal key, which must log
    // and leave the text alone.
    LogCapture log;
    pad.decimalButton->sendActions(ControlEvent::touchUpInside);
    EXPECT_TRUE(log.contains("they already have a decimal"));
  }
  pad.backspaceButton->sendActions(ControlEvent::touchUpInside);
  EXPECT_EQ(pane.textfield->text(), "-1.");
  // The text is "-1." at this point; a trailing point still reads as a number, so -1.0 is
  // reported.
  pane.toolbarDonePressed();
  EXPECT_EQ(delegate.values, (std::vector<std::optional<double>>{-1.0}));
  EXPECT_EQ(pane.activeTextField, nullptr);
  EXPECT_EQ(host.page.calls, (std::vector<std::string>{"begin", "end"}));

  // Switched off now: the next pad's sign and decimal keys are disabled and greyed.
  pane.setNumberPad(false, false);
  auto& next = beginEditing();
  EXPECT_NE(&next, &pad);
  EXPECT_FALSE(next.plusMinusButton->isEnabled());
  EXPECT_FALSE(next.decimalButton->isEnabled());
  EXPECT_EQ(next.decimalButton->titleColor(), platform::graphics::Color::fromRgb255(150, 150, 150));
  // Clear empties the text but keeps the editing going, so the Done that follows reports no value
  // as the second entry.
  pane.toolbarClearPressed();
  EXPECT_TRUE(pane.textfield->isEditing());
  pane.toolbarDonePressed();
  EXPECT_EQ(delegate.values.back(), std::nullopt);
  EXPECT_EQ(delegate.values.size(), 2U);
}

// No editing was started, so there is no active field and each key handler must leave the "7" as
// it is.
TEST_F(NumberFieldPaneTest, KeysWithoutAnActiveFieldAreIgnored) {
  pane.textfield->setText("7");
  pane.numberPadPressed(3);
  pane.sendPlusMinusButtonPressed();
  pane.sendDecimalButtonPressed();
  pane.sendDeleteButtonPressed();
  EXPECT_EQ(pane.textfield->text(), "7");
}

TEST_F(NumberFieldPaneTest, ReadsAndFormatsTheWholeTextAsANumber) {
  struct Case {
    std::string text;
    std::optional<double> value;
    std::string formatted;
  };
  // The whole text has to be a number: a leading space or a trailing letter gives no value, and
  // formatting then leaves the text untouched. Formatting puts a plus before positive numbers,
  // none before zero.
  const std::vector<Case> cases{
      {"3", 3, "+3.0"},  {"0", 0, "0.0"},        {"-2", -2, "-2.0"},         {"1e3", 1000, "+1000.0"},
      {"5.", 5, "+5.0"}, {"", std::nullopt, ""}, {" 5", std::nullopt, " 5"}, {"5a", std::nullopt, "5a"},
  };
  for (const auto& c : cases) {
    pane.textfield->setText(c.text);
    EXPECT_EQ(pane.getValue(), c.value) << "'" << c.text << "'";
    // Made anew for each row, so a message logged for one text cannot satisfy the check of the
    // next.
    LogCapture log;
    pane.formatNumber();
    EXPECT_EQ(pane.textfield->text(), c.formatted) << "'" << c.text << "'";
    EXPECT_EQ(log.contains("failed format, empty"), !c.value) << "'" << c.text << "'";
  }
}

TEST_F(NumberFieldPaneTest, SetsIntegersAndTheLowerLabel) {
  pane.setIntValue(-3);
  EXPECT_EQ(pane.textfield->text(), "-3");
  pane.setIntValue(std::nullopt);
  EXPECT_EQ(pane.textfield->text(), "");
  // A whole double is shown without a fraction here, unlike in `formatNumber`, which turns "3"
  // into "+3.0".
  pane.setDoubleValue(12);
  EXPECT_EQ(pane.textfield->text(), "12");

  // Without a colour the label falls back to white; an empty text hides it, whatever the colour.
  pane.setLowerLabel("Too high", std::nullopt);
  EXPECT_FALSE(pane.lowerLabel->isHidden());
  EXPECT_EQ(pane.lowerLabel->text(), "Too high");
  EXPECT_EQ(pane.lowerLabel->textColor(), platform::graphics::Color::white());
  pane.setLowerLabel("", platform::graphics::Color::black());
  EXPECT_TRUE(pane.lowerLabel->isHidden());
  EXPECT_EQ(pane.lowerLabel->text(), "");
}

TEST_F(NumberFieldPaneTest, ReturnEndsEditingAndTheArrowsAskThePage) {
  beginEditing();
  EXPECT_TRUE(pane.textFieldShouldReturn(*pane.textfield));
  EXPECT_FALSE(pane.textfield->isEditing());
  EXPECT_EQ(delegate.values.size(), 1U);
  // Started after editing has ended, because the comparison below expects exactly the two arrow
  // lines.
  LogCapture log;
  pane.moveLeft();
  pane.moveRight();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"move left", "move right"}));
  EXPECT_EQ(host.page.calls.back(), "right");
}

} // namespace
} // namespace vlo
