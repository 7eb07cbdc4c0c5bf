/*
 * Checks the test alert from outside: its size and contents, what its buttons do, how it logs
 * edits and how it fills tag lists. The tests reach the delegate methods directly, except where a
 * button's touch event is sent to cover the whole path. Logged text is read through a capture, and
 * each alert is made with new and deleted by the test that made it.
 */
#include "app/shell/vle_test_alert.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/zav_button_list.h"
#include "platform/foundation/log.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/button.h"
#include "platform/ui/window.h"

namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::graphics::Size;
using quorin::ZAVButtonList;
using velmora::VLETestAlert;
using vle::VLEValue;

// Stands in for the program's delegate and owns a 500 by 700 window, which is where the default
// constructor gets its size.
class WindowDelegate : public platform::ui::ApplicationDelegate {
public:
  platform::ui::Window* window() const override { return window_.get(); }

private:
  std::unique_ptr<platform::ui::Window> window_ = std::make_unique<platform::ui::Window>(Size(500, 700));
};

class TestAlertTest : public ::testing::Test {
protected:
  // Finds a button by its place in the action stack: 0 is Roll and 1 is Done, the order in which
  // the alert adds them.
  platform::ui::Button& actionButton(VLETestAlert& alert, std::size_t index) {
    auto* button = dynamic_cast<platform::ui::Button*>(alert.view->actionStack->arrangedSubviews().at(index));
    EXPECT_NE(button, nullptr);
    return *button;
  }
};

TEST_F(TestAlertTest, HoldsOneCustomElementAndTwoButtonsSizedToTheApplicationWindow) {
  {
    // This alert has to be made before the Application below exists, since only then does the
    // default constructor fall back to the empty rectangle.
    QPointer<VLETestAlert> alert = new VLETestAlert();
    EXPECT_EQ(alert->frame().size, Size(0, 0)) << "no application window: an empty frame";
    delete alert.data();
  }
  // Declared before the application that refers to it, so that it is destroyed after it.
  WindowDelegate delegate;
  platform::ui::Application application(delegate);
  QPointer<VLETestAlert> alert = new VLETestAlert();
  EXPECT_EQ(alert->frame().size, Size(500, 700));

  const auto& sheet = *alert->view->sheet;
  EXPECT_EQ(sheet.delegate.get(), alert.data());
  ASSERT_EQ(sheet.elements.size(), 1U);
  ASSERT_EQ(sheet.elements[0].size(), 1U);
  EXPECT_EQ(sheet.elements[0][0].type, vle::VLEElement::custom(0));
  EXPECT_TRUE(sheet.elements[0][0].content.empty());

  const struct {
    const char* title;
    Color background;
  } buttons[] = {{"Roll", Color::fromRgb255(51, 119, 204)}, {"Done", Color::fromRgb255(118, 156, 71)}};
  ASSERT_EQ(alert->view->actionStack->arrangedSubviews().size(), 2U);
  for (std::size_t index = 0; index < 2; ++index) {
    auto& button = actionButton(*alert, index);
    EXPECT_EQ(button.title(), buttons[index].title);
    EXPECT_EQ(button.backgroundColor(), buttons[index].background);
    EXPECT_EQ(button.titleColor(), Color::white());
  }
  delete alert.data();
}

TEST_F(TestAlertTest, EitherActionButtonPrintsAndCloses) {
  for (std::size_t index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    LogCapture log;
    // A QPointer does not own the alert but turns null once the alert is destroyed. The delete at
    // the end of the pass is therefore harmless even if closing has already destroyed it, because
    // deleting null does nothing.
    QPointer<VLETestAlert> alert = new VLETestAlert(platform::graphics::Rect(0, 0, 400, 800));
    int completions = 0;
    alert->setDismiss([&] { ++completions; });
    // Sending the touch event, not calling the delegate method, covers the way from the button to
    // the log line and on through dismissView to the completion.
    actionButton(*alert, index).sendActions(platform::ui::ControlEvent::touchUpInside);
    EXPECT_TRUE(log.contains("VLETestAlert Interact: sheet 0, section -1, element -1"));
    EXPECT_EQ(completions, 1);
    delete alert.data();
  }
  LogCapture log;
  QPointer<VLETestAlert> alert = new VLETestAlert(platform::graphics::Rect(0, 0, 400, 800));
  int completions = 0;
  alert->setDismiss([&] { ++completions; });
  // Element 0 is not -1, so the method returns after logging and the counter stays at 0. The other
  // numbers are passed only to be seen in the log.
  alert->VLESheetUserInteractedWith(2, 0, 0, 1);
  EXPECT_TRUE(log.contains("VLETestAlert Interact: sheet 2, section 0, element 0"));
  EXPECT_EQ(completions, 0) << "a press on an element only prints";
  delete alert.data();
}

TEST_F(TestAlertTest, EditsPrintElementThreeAsANumberAndTheRestAsText) {
  // Each row holds the end of the expected line, and the fixed beginning is added in the loop. The
  // rows cover a matching type, a wrong type and no value, for the numeric element and for the
  // text ones.
  const struct {
    std::int64_t element;
    std::optional<VLEValue> value;
    const char* printed;
  } cases[] = {
      {3, VLEValue(std::string("12")), "element 3, value 0"},
      {3, VLEValue(std::int64_t{7}), "element 3, value 7"},
      {3, std::nullopt, "element 3, value 0"},
      {1, VLEValue(std::int64_t{5}), "element 1, value ERR value not string"},
      {1, std::nullopt, "element 1, value ERR value not string"},
      {0, VLEValue(std::string("Fireball")), "element 0, value Fireball"},
  };
  // One alert can serve all the rows, since logging an edit changes nothing in it.
  QPointer<VLETestAlert> alert = new VLETestAlert(platform::graphics::Rect(0, 0, 400, 800));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed);
    LogCapture log;
    alert->VLESheetUserEdited(4, 0, c.element, 0, c.value);
    EXPECT_TRUE(log.contains(std::string("VLETestAlert Edit : sheet 4, section 0, ") + c.printed));
  }
  delete alert.data();
}

TEST_F(TestAlertTest, TheFirstCustomElementIsAListOfThirtySixColouredTags) {
  QPointer<VLETestAlert> alert = new VLETestAlert(platform::graphics::Rect(0, 0, 400, 800));
  auto view = alert->VLESheetGetNewCustomElementView(0, 0, 0);
  // Only borrowed from the owning pointer above, so it is valid as long as that pointer keeps the
  // view.
  auto* list = dynamic_cast<ZAVButtonList*>(view.get());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->content().size(), 36U);
  EXPECT_EQ(list->content().front(), "A");
  // Letters fill indexes 0 to 25 and digits 26 to 35, so this pins the last letter before the
  // digits begin.
  EXPECT_EQ(list->content()[25], "Z");
  EXPECT_EQ(list->content().back(), "9");
  EXPECT_EQ(list->states, std::vector<bool>(36, true));
  EXPECT_EQ(list->onColor(0), Color::fromRgb255(195, 62, 55));
  EXPECT_EQ(list->onColor(4), Color::fromRgb255(118, 156, 71));
  EXPECT_EQ(list->onColor(5), Color::fromRgb255(195, 62, 55)) << "the five colours repeat";

  auto other = alert->VLESheetGetNewCustomElementView(0, 0, 1);
  auto* plain = dynamic_cast<ZAVButtonList*>(other.get());
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->content().empty()) << "only element 0 is set up";

  // The same list is offered twice: for element 1 it must stay empty, and for element 0 it must be
  // filled. This shows that an existing view is set up in place, just as a new one is.
  ZAVButtonList reused;
  alert->VLESheetSetUpCustomElement(0, 0, 1, &reused);
  EXPECT_TRUE(reused.content().empty());
  alert->VLESheetSetUpCustomElement(0, 0, 0, &reused);
  EXPECT_EQ(reused.content().size(), 36U);
  delete alert.data();
}

} // namespace
