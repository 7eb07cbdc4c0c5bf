/*
 * Exercises the image viewer through its public pointers and methods, with a virtual clock and a
 * test window in place of real time and a real screen. Viewers that are opened are created with
 * new and watched through a QPointer, which turns null once the object is destroyed; that is how a
 * test sees that closing has finished. Tests that need just state or geometry build the viewer on
 * the stack and leave it unshown. Animations and deferred work progress when a test advances the
 * clock, so the order of actions, advances and checks matters.
 */
#include "framework/ui/viewers/vl_image_viewer_alert.h"

#include <QImage>
#include <QPointer>

#include "framework/utility/quorin.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include "framework/ui/viewers/viewer_test_window.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::Device;

// Pictures told apart by their width: picture i is 10 + i points wide.
std::vector<Image> pictures(int count) {
  std::vector<Image> list;
  for (int i = 0; i < count; ++i)
    list.emplace_back(QImage(10 + i, 10, QImage::Format_ARGB32));
  return list;
}

// Reverses the width rule of `pictures`: a picture 12 points wide gives 2. It reads the image view
// rather than `viewingIndex`, so it catches an index that moved without the picture following.
int shownPicture(const VLImageViewerAlert& alert) {
  return static_cast<int>(alert.view->image->image()->size().width) - 10;
}

// Members are built in declaration order: `root` is a reference into `program` and has to come
// after it. The clock is in place before a test creates its first viewer.
struct ImageViewerFixture : ::testing::Test {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  testing::ViewerTestWindow program{platform::ui::Device::tablet()};
  std::shared_ptr<platform::ui::ViewController>& root = program.root;
  std::vector<std::string> calls;

  // The viewer's body asks for a bundled font while it is being built, so the fonts are registered
  // before the test body runs.
  void SetUp() override { platform::ui::FontLibrary::registerBundledFonts(); }
  void useDevice(const Device& kind) { program.use(kind); }
  // Shown and settled; the host frees it when it closes.
  QPointer<VLImageViewerAlert> shownViewer(int count) {
    // The raw `new` has no owner until `show()` puts the viewer into the root view; from then on
    // the host frees it and the QPointer follows.
    QPointer<VLImageViewerAlert> alert = new VLImageViewerAlert(pictures(count), "Goblin", std::nullopt);
    alert->show();
    time.advance(0.5);
    return alert;
  }
  // Half a second lets the closing animation run out, and the idle run then drains work queued
  // behind it. Taking the pointer by reference lets the caller's own QPointer be tested for null.
  bool closed(QPointer<VLImageViewerAlert>& alert) {
    time.advance(0.5);
    time.runUntilIdle();
    return alert.isNull();
  }
};

// Valid indices for three pictures are 0 to 2. A start outside that range, above or below, falls
// back to 0 just as a missing one does.
TEST_F(ImageViewerFixture, PagesWrapAroundFromTheStartIndex) {
  struct Case {
    std::optional<std::int64_t> start;
    int first, afterRight, afterRightLeft;
  };
  // Columns are the start, the picture shown first, then after one step right, then after a step
  // back left. For {2, 2, 0, 2}, right from the last picture wraps to 0, and left from 0 wraps
  // back to 2.
  const std::vector<Case> cases{
      {2, 2, 0, 2}, {5, 0, 1, 0}, {-1, 0, 1, 0}, {std::nullopt, 0, 1, 0}, {1, 1, 2, 1},
  };
  for (const Case& c : cases) {
    VLImageViewerAlert alert(pictures(3), std::nullopt, c.start);
    const std::string name = c.start ? std::to_string(*c.start) : "none";
    EXPECT_EQ(alert.viewingIndex, c.first) << name;
    EXPECT_EQ(shownPicture(alert), c.first) << name;
    alert.moveRight();
    EXPECT_EQ(shownPicture(alert), c.afterRight) << name;
    alert.moveLeft();
    EXPECT_EQ(shownPicture(alert), c.afterRightLeft) << name;
  }
}

// Covers both ways to end up with one picture: a list of length one and the single-picture
// constructor. Both hide the arrows, though the second leaves `images` empty.
TEST_F(ImageViewerFixture, PreviousAndNextShowOnlyWithSeveralPictures) {
  VLImageViewerAlert several(pictures(2), std::nullopt, std::nullopt);
  EXPECT_FALSE(several.view->leftButton->isHidden());
  EXPECT_FALSE(several.view->rightButton->isHidden());
  // Sends the action straight to the control, since this viewer is neither shown nor laid out and
  // has no place on screen to tap.
  several.view->rightButton->sendActions(platform::ui::ControlEvent::touchUpInside);
  EXPECT_EQ(several.viewingIndex, 1);
  several.view->leftButton->sendActions(platform::ui::ControlEvent::touchUpInside);
  EXPECT_EQ(several.viewingIndex, 0);

  VLImageViewerAlert listOfOne(pictures(1), std::nullopt, std::nullopt);
  VLImageViewerAlert single(pictures(1).front(), std::nullopt);
  for (VLImageViewerAlert* alert : {&listOfOne, &single}) {
    EXPECT_TRUE(alert->view->leftButton->isHidden());
    EXPECT_TRUE(alert->view->rightButton->isHidden());
  }
  EXPECT_TRUE(single.images.empty());
  EXPECT_EQ(shownPicture(single), 0);
  // With `images` empty there is no count to wrap around, so paging has to leave the index alone.
  single.moveRight();
  EXPECT_EQ(single.viewingIndex, 0) << "nothing to page through";
}

// Follows one open viewer from no optional buttons to all three, then through their presses. The
// steps build on each other: the page turned midway decides the index that delete reports.
TEST_F(ImageViewerFixture, OptionalButtonsShowOnceOfferedAndReport) {
  QPointer<VLImageViewerAlert> alert = shownViewer(3);
  EXPECT_TRUE(alert->view->deleteButton->isHidden());
  EXPECT_TRUE(alert->view->infoButton->isHidden());
  EXPECT_TRUE(alert->view->editButton->isHidden());
  // Called directly because the buttons are still hidden. The unchanged alpha below shows that no
  // closing animation has begun either.
  alert->aboutInfoImage();
  alert->editImage();
  time.advance(0.5);
  ASSERT_FALSE(alert.isNull()) << "info and edit without completions do nothing";
  EXPECT_EQ(alert->view->alpha(), 1);

  alert->setInfo([this] { calls.push_back("info"); });
  alert->setEdit([this] { calls.push_back("edit"); });
  alert->setDeletion([this](std::int64_t index) { calls.push_back("delete " + std::to_string(index)); });
  // The body gives frames to those middle buttons that are visible, so the three just revealed
  // need a layout pass before they can be tapped.
  alert->view->layoutIfNeeded();
  for (QuorinButton* button : {alert->view->deleteButton, alert->view->infoButton, alert->view->editButton})
    EXPECT_FALSE(button->isHidden());
  // Moves from picture 0 to 1, so the expected "delete 1" proves that the completion gets the
  // current index and not the starting one.
  alert->moveRight();
  platform::ui::input::tap(*alert->view->infoButton);
  platform::ui::input::tap(*alert->view->editButton);
  time.advance(0.5);
  EXPECT_FALSE(alert.isNull()) << "info and edit leave the viewer open";
  platform::ui::input::tap(*alert->view->deleteButton);
  // Compared before the clock moves again: the delete completion has already run during the tap,
  // ahead of the closing that `closed` waits for.
  EXPECT_EQ(calls, (std::vector<std::string>{"info", "edit", "delete 1"}));
  EXPECT_TRUE(closed(alert)) << "delete closes after its completion";
}

TEST_F(ImageViewerFixture, CloseAndDeleteWithoutCompletionClose) {
  using Close = std::function<void(VLImageViewerAlert&)>;
  // Delete is called as a method here because its button stays hidden until a completion is set.
  // Without one it still closes the viewer.
  const std::vector<std::pair<const char*, Close>> cases{
      {"close button",
       [](VLImageViewerAlert& alert) { platform::ui::input::tap(*alert.view->dismissButton); }},
      {"delete without completion", [](VLImageViewerAlert& alert) { alert.deleteImage(); }},
      {"dismiss", [](VLImageViewerAlert& alert) { alert.dismiss(); }},
  };
  for (const auto& [name, close] : cases) {
    // A fresh viewer for each case, as closing frees the previous one.
    QPointer<VLImageViewerAlert> alert = shownViewer(1);
    close(*alert);
    EXPECT_TRUE(closed(alert)) << name;
  }
}

// An empty string counts as no title, so the bar hides for it as it does for nullopt.
TEST_F(ImageViewerFixture, TheTitleBarShowsOnlyWithATitle) {
  struct Case {
    std::optional<std::string> title;
    bool hidden;
  };
  for (const Case& c : std::vector<Case>{{std::nullopt, true}, {"", true}, {"Goblin", false}}) {
    VLImageViewerAlert alert(pictures(1).front(), c.title);
    EXPECT_EQ(alert.view->titleBacker->isHidden(), c.hidden) << c.title.value_or("none");
    if (!c.hidden) {
      EXPECT_EQ(alert.view->title->text(), "Goblin");
    }
  }
}

// The body reads the app colour once, while it is constructed. `plain` is built before the colour
// is set and keeps the orange default, although it is checked afterwards; `themed` is built after
// and takes the new colour. `setAlert` then recolours an existing viewer.
TEST_F(ImageViewerFixture, ButtonsTakeTheAppColourOrTheGivenOne) {
  const Color orange = Color::fromRgb255(241, 90, 37);
  VLImageViewerAlert plain(pictures(1).front(), std::nullopt);
  Quorin::actions().setAppBase(Color::fromRgb255(20, 120, 60));
  VLImageViewerAlert themed(pictures(1).front(), std::nullopt);
  const auto buttons = [](VLImageViewerAlert& alert) {
    VLImageViewerView& v = *alert.view;
    return std::vector<QuorinButton*>{v.dismissButton, v.deleteButton, v.infoButton,
                                      v.editButton,    v.leftButton,   v.rightButton};
  };
  for (QuorinButton* button : buttons(plain)) {
    EXPECT_EQ(button->backgroundColor(), orange);
    EXPECT_EQ(button->tintColor(), Color::white());
  }
  for (QuorinButton* button : buttons(themed))
    EXPECT_EQ(button->backgroundColor(), Color::fromRgb255(20, 120, 60));
  plain.setAlert(Color::fromRgb255(178, 34, 52));
  for (QuorinButton* button : buttons(plain))
    EXPECT_EQ(button->backgroundColor(), Color::fromRgb255(178, 34, 52));
}

TEST_F(ImageViewerFixture, ThePictureZoomsUpToThreeTimes) {
  VLImageViewerAlert alert(pictures(1).front(), std::nullopt);
  VLImageViewerView& body = *alert.view;
  // An unshown body has not been placed over the viewer yet, so the test gives it the full area
  // and lays it out; the content size below is measured against that area.
  body.setFrame(alert.bounds());
  body.layoutIfNeeded();
  EXPECT_EQ(body.viewForZooming(*body.scrollview), body.scrollviewSubview);
  EXPECT_TRUE(body.image->isDescendantOf(body.scrollviewSubview));
  EXPECT_EQ(body.scrollview->minimumZoomScale(), 1);
  // A request for 5 is clamped to the maximum of 3, and the content grows to three times the area
  // in both directions.
  body.scrollview->setZoomScale(5);
  EXPECT_EQ(body.scrollview->zoomScale(), 3);
  EXPECT_EQ(body.scrollview->contentSize(), (Size{alert.bounds().width() * 3, alert.bounds().height() * 3}));
}

// Expected frames are worked out from numbers written here, not from the view's own metrics, so a
// changed metric makes the test fail.
TEST_F(ImageViewerFixture, ButtonsSitOnTheDevicesGrid) {
  struct Case {
    const char* name;
    Device device;
    double button, side, top, bottom, gap, titleSize;
  };
  const std::vector<Case> cases{
      {"phone", Device::phone(), 44, 16, 56, 32, 16, 18},
      {"tablet", Device::tablet(), 56, 32, 72, 48, 24, 22},
  };
  for (const Case& c : cases) {
    // Has to come before the viewer is built: the title font is sized once during construction
    // from the metrics of the current device.
    useDevice(c.device);
    VLImageViewerAlert alert(pictures(2), "Goblin", std::nullopt);
    // Setting even a null completion reveals the button, which is enough for a layout test.
    alert.setDeletion(nullptr);
    alert.setEdit(nullptr);
    VLImageViewerView& body = *alert.view;
    body.setFrame(alert.bounds());
    body.layoutIfNeeded();
    const Size area = alert.bounds().size;
    // Top edge of the bottom row, measured up from the lower edge: on the tablet it lies 48 + 56 =
    // 104 points above it.
    const double row = area.height - c.bottom - c.button;
    EXPECT_EQ(body.dismissButton->frame(), Rect(area.width - c.side - c.button, c.top, c.button, c.button))
        << c.name;
    EXPECT_EQ(body.leftButton->frame(), Rect(c.side, row, c.button, c.button)) << c.name;
    EXPECT_EQ(body.rightButton->frame(), Rect(area.width - c.side - c.button, row, c.button, c.button))
        << c.name;
    // Delete and edit show, info does not: the two sit centred with one gap between them.
    const double left = (area.width - 2 * c.button - c.gap) / 2;
    // On the tablet the pair is 2 * 56 + 24 = 136 points wide, on the phone 2 * 44 + 16 = 104;
    // half of what remains lies on either side.
    EXPECT_EQ(body.deleteButton->frame(), Rect(left, row, c.button, c.button)) << c.name;
    EXPECT_EQ(body.editButton->frame(), Rect(left + c.button + c.gap, row, c.button, c.button)) << c.name;
    EXPECT_EQ(body.titleBacker->frame().height(), c.button) << c.name;
    EXPECT_EQ(body.titleBacker->frame().minY(), c.top) << c.name;
    EXPECT_EQ(body.titleBacker->center().x, area.width / 2) << c.name;
    EXPECT_EQ(body.title->font().pointSize(), c.titleSize) << c.name;
    // The button and the bar are laid out themselves before their corner radii are read: 22 on the
    // phone, 28 on the tablet, half their height.
    body.dismissButton->layoutIfNeeded();
    body.titleBacker->layoutIfNeeded();
    EXPECT_EQ(body.dismissButton->layer().cornerRadius(), c.button / 2) << c.name;
    EXPECT_EQ(body.titleBacker->layer().cornerRadius(), c.button / 2) << c.name << ": a capsule";
  }
}

// Walks through one viewer's life: waiting off screen, the first moment of the entrance, the
// settled state, then a resize. A second viewer checks presentation over a given controller.
TEST_F(ImageViewerFixture, ShowsInFrontAndFollowsSizeChanges) {
  QPointer<VLImageViewerAlert> alert = new VLImageViewerAlert(pictures(1).front(), "Goblin");
  EXPECT_EQ(alert->frame(), root->view()->frame());
  EXPECT_EQ(alert->view->frame().minY(), alert->frame().height()) << "waits below the bottom edge";
  // Adds a sibling first, so that being the last subview, and thus in front, says something about
  // `show()`.
  root->view()->add<platform::ui::View>();
  alert->show();
  EXPECT_EQ(alert->superview(), root->view());
  EXPECT_EQ(root->view()->subviews().back(), alert.data());
  // The presented values are what is on screen at the start of the entrance: transparent and 5
  // points below the final centre.
  EXPECT_EQ(alert->view->presentedAlpha(), 0);
  EXPECT_EQ(alert->view->presentedCenter().y, alert->center().y + 5);
  time.advance(0.5);
  EXPECT_EQ(alert->backgroundView->alpha(), 0.66);
  EXPECT_EQ(alert->view->alpha(), 1);
  EXPECT_EQ(alert->view->center(), alert->center());

  // Window and root view both get the new size before the notification goes out, so the viewer
  // finds the final size whichever it measures.
  program.window()->setFrame(Rect{{0, 0}, {820, 1180}});
  root->view()->setFrame(Rect{{0, 0}, {820, 1180}});
  platform::foundation::NotificationCenter::defaultCenter().post("ViewTransitionedNotification");
  // Runs the deferred resize without waiting for the body's delayed animation, which is why viewer
  // and backdrop already match while the body does not. The half second afterwards covers its 0.1
  // s delay and 0.2 s run.
  time.runUntilIdle();
  EXPECT_EQ(alert->frame().size, Size(820, 1180));
  EXPECT_EQ(alert->backgroundView->frame().size, Size(820, 1180));
  EXPECT_NE(alert->view->presentedBounds().size, Size(820, 1180)) << "the body follows after a delay";
  time.advance(0.5);
  EXPECT_EQ(alert->view->frame().size, Size(820, 1180));

  auto other = std::make_shared<platform::ui::ViewController>();
  QPointer<VLImageViewerAlert> second = new VLImageViewerAlert(pictures(1).front(), std::nullopt);
  // Taken before presenting, to show that `showUsing` leaves the frame alone.
  const Rect made = second->frame();
  second->showUsing(other.get());
  EXPECT_EQ(second->superview(), other->view());
  EXPECT_EQ(second->frame(), made) << "a given controller keeps the frame the viewer was made with";
}

} // namespace
} // namespace quorin
