#include "platform/ui/backdrop_tap_gesture_recognizer.h"

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

using graphics::Rect;
using graphics::Size;

// A window with alerts stacked over its content, each a backdrop that fills the window and a body;
// what the backdrops and the primary actions were asked to do is written down.
class AlertKeysTest : public ::testing::Test {
protected:
  struct Alert {
    View* view = nullptr;
    View* backdrop = nullptr;
    std::shared_ptr<BackdropTapGestureRecognizer> tap;
  };

  AlertKeysTest() {
    alerts.reserve(4); // the tests hold on to alerts they added
    window.makeKeyAndVisible();
  }

  // `closes`: the backdrop tap removes the alert, else it does nothing (an alert that must be
  // answered with its buttons).
  Alert& addAlert(const std::string& name, bool closes, bool withPrimary) {
    Alert alert;
    alert.view = &window.add<View>(window.bounds());
    alert.backdrop = &alert.view->add<View>(window.bounds());
    alert.view->add<View>(Rect(60, 40, 200, 80)); // the body, clear of the backdrop's middle
    View* view = alert.view;
    alert.tap =
        std::make_shared<BackdropTapGestureRecognizer>([this, name, closes, view](GestureRecognizer&) {
          heard.push_back(name + " backdrop");
          if (closes) delete view;
        });
    if (withPrimary) alert.tap->setPrimaryAction([this, name] { heard.push_back(name + " primary"); });
    alert.backdrop->addGestureRecognizer(alert.tap);
    alerts.push_back(alert);
    return alerts.back();
  }

  // A key as the window gets it when nothing inside takes it; whether an alert answered.
  bool press(int key) {
    QWidget* target = input::focusedWidget();
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target ? target : &window.nativeWindow(), &event);
    return event.isAccepted();
  }

  Window window{Size(320, 480)};
  std::vector<Alert> alerts;
  std::vector<std::string> heard;
};

TEST_F(AlertKeysTest, EscRunsTheFrontAlertsBackdropTapAsAPointerTapDoes) {
  struct Case {
    const char* name;
    bool closes;
    bool hideFront;
    std::vector<std::string> heard;
    bool frontStays;
  };
  const std::vector<Case> cases{
      {"a backdrop that closes", true, false, {"front backdrop"}, false},
      {"a backdrop whose tap does nothing", false, false, {"front backdrop"}, true},
      {"a hidden alert is passed over", true, true, {"back backdrop"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool byKey : {true, false}) {
      heard.clear();
      alerts.clear();
      addAlert("back", false, false);
      Alert& front = addAlert("front", c.closes, false);
      QPointer<View> frontView = front.view;
      frontView->setHidden(c.hideFront);
      if (byKey)
        EXPECT_TRUE(press(Qt::Key_Escape));
      else
        input::tap(c.hideFront ? *alerts[0].backdrop : *front.backdrop);
      EXPECT_EQ(heard, c.heard) << (byKey ? "Esc" : "a tap");
      EXPECT_EQ(!frontView.isNull(), c.frontStays);
      delete frontView;
      delete alerts[0].view;
    }
  }
  heard.clear();
  EXPECT_FALSE(press(Qt::Key_Escape)) << "no alert: the key goes on";
  EXPECT_TRUE(heard.empty());
}

TEST_F(AlertKeysTest, EscRunsTheAlertsOwnEscapeActionFirstAndTapsWhereItDoesNotAnswer) {
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers ? "answers" : "leaves Esc to the tap");
    heard.clear();
    Alert& alert = addAlert("front", true, false);
    QPointer<View> view = alert.view;
    alert.tap->setEscapeAction([this, answers] {
      heard.emplace_back("front escape");
      return answers;
    });
    EXPECT_TRUE(press(Qt::Key_Escape));
    const std::vector<std::string> expected =
        answers ? std::vector<std::string>{"front escape"}
                : std::vector<std::string>{"front escape", "front backdrop"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(view.isNull(), !answers);
    delete view;
  }
}

TEST_F(AlertKeysTest, EnterRunsThePrimaryActionOfTheFrontAlertUnlessAFieldIsEditing) {
  Alert& back = addAlert("back", true, true);
  EXPECT_TRUE(press(Qt::Key_Return));
  EXPECT_TRUE(press(Qt::Key_Enter));
  EXPECT_EQ(heard, (std::vector<std::string>{"back primary", "back primary"}));

  heard.clear();
  addAlert("front", true, false);
  EXPECT_FALSE(press(Qt::Key_Return)) << "the front alert has no primary button";
  EXPECT_TRUE(heard.empty()) << "and the alert behind it is not reached";

  heard.clear();
  auto& field = back.view->add<TextField>(Rect(70, 210, 180, 30));
  delete alerts[1].view;
  ASSERT_TRUE(field.becomeFirstResponder());
  EXPECT_TRUE(input::pressReturn());
  EXPECT_TRUE(heard.empty()) << "Return is the field's own";

  // An alert's field ends editing on its return: that return is still the field's.
  struct EndsOnReturn : TextFieldDelegate {
    bool textFieldShouldReturn(TextField& ending) override { return ending.resignFirstResponder(); }
  } endsOnReturn;
  field.setDelegate(&endsOnReturn);
  ASSERT_TRUE(field.becomeFirstResponder());
  EXPECT_TRUE(input::pressReturn());
  EXPECT_FALSE(field.isEditing());
  EXPECT_TRUE(heard.empty()) << "the return that ended editing presses no button";
  field.setDelegate(nullptr);
  EXPECT_TRUE(press(Qt::Key_Escape));
  EXPECT_EQ(heard, std::vector<std::string>{"back backdrop"});
}

// Keys a moment after the answer, while the alert is still on its way out, reach neither it nor the
// alert or screen behind it.
TEST_F(AlertKeysTest, KeysOverAnAlertOnItsWayOutAreTakenAndDoNothing) {
  addAlert("back", true, true);
  Alert& front = addAlert("front", true, true);
  front.tap->setEscapeAction([this] {
    heard.emplace_back("front escape");
    return true;
  });
  front.tap->setLeaving();
  for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
    EXPECT_TRUE(press(key)) << key;
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(press(Qt::Key_Space)) << "other keys go on as before";
}

} // namespace
} // namespace platform::ui
