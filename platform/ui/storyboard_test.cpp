/*
 * Runs a storyboard through whole trips between screens: pushes, a modal presentation, an embedded
 * child and unwinds across them. The fixture builds the same flow afresh for each test and shows
 * its initial scene, so a test can start from home() or top() and read the stack afterwards.
 * Controllers report to one shared event log, which the order checks rely on, and clock.advance(1)
 * moves the animations on before a test reads where a trip ended. Failures are read from captured
 * log lines or, for class mismatches, from death tests.
 */
#include "platform/ui/storyboard.h"

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/testing/recording_view_controller.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using testing::EventLog;
using testing::nameOf;
using testing::RecordingViewController;
using Strings = std::vector<std::string>;

// The campaign hub: its view holds the container (tag 7) that its embed segue fills.
class HubController : public RecordingViewController {
public:
  explicit HubController(EventLog& log) : RecordingViewController("hub", log) {}
  // The container's tag has to agree with the 7 given to the embed segue in SetUp. viewIfLoaded
  // reads the view just set without asking for another load while this one is running.
  void loadView() override {
    setView(new View(graphics::Rect{0, 0, 1180, 770}));
    auto* container = new View(graphics::Rect{0, 100, 300, 300});
    container->setTag(7);
    viewIfLoaded()->addSubview(container);
  }
};

constexpr SceneId<NavigationController> boardMainScene{"main"};
constexpr SceneId<NavigationController> creatorNavigation{"creatorNavigation"};
constexpr SceneId<RecordingViewController> boardCampaignScene{"campaignVC"};
constexpr SceneId<HubController> hubScene{"hub"};
constexpr SceneId<RecordingViewController> sessionScene{"session"};
constexpr SceneId<RecordingViewController> newsScene{"news"};
constexpr SceneId<RecordingViewController> boardCreatorScene{"creator"};
constexpr SceneId<RecordingViewController> bannerScene{"banner"};

constexpr SegueId<HubController> toCampaignMenuFromMain{"toCampaignMenuFromMain"};
constexpr SegueId<RecordingViewController> toNewsFromMain{"toNewsFromMain"};
constexpr SegueId<RecordingViewController> toSessionFromCampaignMenu{"toSessionFromCampaignMenu"};
constexpr SegueId<RecordingViewController> toNewCampaignCreation{"toNewCampaignCreation"};
// Unwind segues name ViewController as their destination, since the controller they reach is found
// only when they run. One identifier can start in several scenes, because the lookup matches scene
// and identifier together.
constexpr SegueId<ViewController> unwindToMain{"unwindToMain"};
constexpr SegueId<ViewController> backToHub{"backToHub"};
constexpr SegueId<ViewController> toNowhere{"toNowhere"};

// A storyboard shaped like the program's: a navigation controller over the home screen, screens
// pushed from it and from each other, a modal creator inside its own navigation controller, and
// a hub that embeds a child. The home and the hub have the unwind actions.
class StoryboardTest : public ::testing::Test {
protected:
  void SetUp() override {
    Bundle& bundle = Bundle::registerBundle("test.storyboard");
    storyboard = &bundle.addStoryboard(std::make_unique<Storyboard>("Main"));
    addRecording(boardCampaignScene, [this](RecordingViewController& home) {
      // The action logs under "home." although the controller is named campaignVC, so the tests
      // look for "home.unwind" to find this line.
      home.addUnwindAction("unwindToMain", [this](Segue& segue) {
        log.add("home.unwindToMain from " + nameOf(&segue.source()));
      });
    });
    storyboard->addScene(hubScene, [this] {
      auto hub = std::make_shared<HubController>(log);
      hub->addUnwindAction("unwindToCampaign", [this](Segue&) { log.add("hub.unwindToCampaign"); });
      return hub;
    });
    for (auto scene : {sessionScene, newsScene, boardCreatorScene, bannerScene})
      addRecording(scene);
    storyboard->addNavigationScene(boardMainScene, boardCampaignScene);
    storyboard->addNavigationScene(creatorNavigation, boardCreatorScene);
    storyboard->setInitialScene(boardMainScene);
    storyboard->addSegue(SegueDefinition::show(boardCampaignScene, toCampaignMenuFromMain, hubScene));
    storyboard->addSegue(SegueDefinition::show(boardCampaignScene, toNewsFromMain, newsScene));
    storyboard->addSegue(SegueDefinition::show(hubScene, toSessionFromCampaignMenu, sessionScene));
    storyboard->addSegue(SegueDefinition::embed(hubScene, bannerScene, 7));
    storyboard->addSegue(SegueDefinition::presentModally(
        boardCampaignScene, toNewCampaignCreation, creatorNavigation, ModalPresentationStyle::fullScreen));
    // hubScene has another SceneId type than the three below, so it can't join their braced list.
    storyboard->addSegue(SegueDefinition::unwind(hubScene, unwindToMain));
    for (auto scene : {sessionScene, newsScene, boardCreatorScene})
      storyboard->addSegue(SegueDefinition::unwind(scene, unwindToMain));
    // Here the action differs from the segue's identifier; toNowhere below gives none, so its
    // identifier serves as the action, and no controller in this flow has it.
    storyboard->addSegue(SegueDefinition::unwind(sessionScene, backToHub, "unwindToCampaign"));
    storyboard->addSegue(SegueDefinition::unwind(newsScene, toNowhere));

    root = std::dynamic_pointer_cast<NavigationController>(storyboard->instantiateInitialViewController());
    root->view()->setFrame({0, 0, 1180, 820});
    // No window shows the controllers in these tests, so the appearance calls are made by hand;
    // the appeared states checked later build on them.
    root->beginAppearanceTransition(true, false);
    root->endAppearanceTransition();
    // Drops what building and showing the home screen logged, so each test starts from an empty
    // log.
    log.take();
  }

  void addRecording(SceneId<RecordingViewController> scene,
                    std::function<void(RecordingViewController&)> setUp = {}) {
    // The factory runs after this call has returned, so it holds `scene` and `setUp` as copies;
    // the name inside `scene` is a view of a string literal and stays valid.
    storyboard->addScene(scene, [this, scene, setUp] {
      auto controller = std::make_shared<RecordingViewController>(std::string(scene.name), log);
      if (setUp) setUp(*controller);
      return controller;
    });
  }

  RecordingViewController& home() {
    return dynamic_cast<RecordingViewController&>(*root->viewControllers().front());
  }
  // Reads root's own stack, not that of a presented controller; a hub passes the cast too, being
  // derived from RecordingViewController.
  RecordingViewController& top() {
    return dynamic_cast<RecordingViewController&>(*root->topViewController());
  }

  // Members are destroyed last to first, so root lets go of its controllers while the log they
  // were given is still there.
  TestClock clock;
  EventLog log;
  Storyboard* storyboard = nullptr;
  std::shared_ptr<NavigationController> root;
};

TEST_F(StoryboardTest, ScenesAreMadeByIdentifierAndRememberWhereTheyCameFrom) {
  ASSERT_TRUE(root);
  EXPECT_EQ(root->sceneIdentifier(), "main");
  EXPECT_EQ(home().storyboard(), storyboard);
  EXPECT_EQ(home().sceneIdentifier(), "campaignVC");
  std::shared_ptr<RecordingViewController> first = storyboard->instantiate(newsScene);
  std::shared_ptr<RecordingViewController> second = storyboard->instantiate(newsScene);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->name(), "news");

  foundation::LogCapture capture;
  // Nothing is made, so instantiate returns null without stopping at its class check.
  EXPECT_EQ(storyboard->instantiate(SceneId<ViewController>{"missing"}), nullptr);
  EXPECT_TRUE(
      capture.contains("Storyboard (Main) doesn't contain a view controller with identifier 'missing'"));
}

TEST_F(StoryboardTest, ShowPushesOnTheNavigationStackAfterPrepareSawTheDestination) {
  home().performSegue(toCampaignMenuFromMain);
  EXPECT_EQ(home().preparedSegues(), Strings{"toCampaignMenuFromMain->hub"});
  clock.advance(1);
  EXPECT_EQ(nameOf(root->topViewController()), "hub");
  // The hub's embed segue ran while its view loaded, before its viewDidLoad.
  const Strings hubEvents = log.startingWith("hub.");
  ASSERT_GE(hubEvents.size(), 3u);
  // The push announces the parent first, the view load then runs the embed segue, whose empty
  // identifier shows as "prepare()", and viewDidLoad comes last.
  EXPECT_EQ(hubEvents[0], "hub.willMoveToParent");
  EXPECT_EQ(hubEvents[1], "hub.prepare()");
  EXPECT_EQ(hubEvents[2], "hub.viewDidLoad");
  ASSERT_EQ(top().children().size(), 1u);
  ViewController* banner = top().children().front().get();
  EXPECT_EQ(nameOf(banner), "banner");
  EXPECT_EQ(banner->view()->superview(), top().view()->viewWithTag(7));
  // The container sits at (0, 100) in the hub, but the banner is placed in the container's own
  // coordinates and so starts at (0, 0).
  EXPECT_EQ(banner->view()->frame(), (graphics::Rect{0, 0, 300, 300}));
  EXPECT_EQ(banner->appearanceState(), ViewController::AppearanceState::appeared);
}

TEST_F(StoryboardTest, APresentedNavigationSceneHandsItsVisibleControllerToPrepare) {
  home().performSegue(toNewCampaignCreation);
  // The segue leads to creatorNavigation, yet the name recorded is that of the controller at its
  // root.
  EXPECT_EQ(home().preparedSegues(), Strings{"toNewCampaignCreation->creator"});
  auto* presented = dynamic_cast<NavigationController*>(root->presentedViewController());
  ASSERT_NE(presented, nullptr);
  EXPECT_EQ(presented->modalPresentationStyle(), ModalPresentationStyle::fullScreen);
  EXPECT_EQ(nameOf(presented->topViewController()), "creator");
}

TEST_F(StoryboardTest, ShowWithoutANavigationControllerPresents) {
  // Made by the storyboard so that the hub has the scene identifier its segues are found by. It
  // stands in no navigation stack, so the show segue presents instead of pushing.
  auto hub = storyboard->instantiate(hubScene);
  hub->view()->setFrame({0, 0, 1180, 820});
  hub->performSegue(toSessionFromCampaignMenu);
  EXPECT_EQ(nameOf(hub->presentedViewController()), "session");
}

TEST_F(StoryboardTest, UnwindWalksBackDownTheStackToTheControllerWithTheAction) {
  home().performSegue(toCampaignMenuFromMain);
  top().performSegue(toSessionFromCampaignMenu);
  clock.advance(1);
  ASSERT_EQ(root->viewControllers().size(), 3u);
  log.take();

  // The search starts below session in the stack and stops at hub, so one controller is popped.
  top().performSegue(backToHub);
  clock.advance(1);
  EXPECT_EQ(nameOf(root->topViewController()), "hub");
  EXPECT_EQ(log.startingWith("hub.unwind"), Strings{"hub.unwindToCampaign"});

  top().performSegue(toSessionFromCampaignMenu);
  clock.advance(1);
  auto& session = top();
  // The hub lacks this action, so the walk goes on to the home screen and the stack shrinks from 3
  // to 1.
  session.performSegue(unwindToMain);
  // `session` is a plain reference that keeps nothing alive, so it is read before the clock runs
  // the pop to its end.
  EXPECT_EQ(session.preparedSegues(), Strings{"unwindToMain->campaignVC"});
  clock.advance(1);
  EXPECT_EQ(root->viewControllers().size(), 1u);
  EXPECT_EQ(log.startingWith("home.unwind"), Strings{"home.unwindToMain from session"});
  EXPECT_EQ(home().appearanceState(), ViewController::AppearanceState::appeared);
}

TEST_F(StoryboardTest, UnwindCrossesAModalPresentation) {
  home().performSegue(toNewCampaignCreation);
  clock.advance(1);
  auto* presented = dynamic_cast<NavigationController*>(root->presentedViewController());
  ASSERT_NE(presented, nullptr);
  auto& creator = dynamic_cast<RecordingViewController&>(*presented->topViewController());
  // The creator stands alone in its stack, and neither it nor its navigation controller has the
  // action, so the search moves to the presenter and down its stack.
  creator.performSegue(unwindToMain);
  EXPECT_EQ(log.startingWith("home.unwind"), Strings{"home.unwindToMain from creator"});
  clock.advance(1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(home().appearanceState(), ViewController::AppearanceState::appeared);
}

TEST_F(StoryboardTest, UnknownSeguesAndUnreachableUnwindsOnlyLog) {
  foundation::LogCapture capture;
  home().performSegue(SegueId<ViewController>{"toNowhereFromMain"});
  EXPECT_TRUE(capture.contains("Receiver has no segue with identifier 'toNowhereFromMain'"));
  home().performSegue(toNewsFromMain);
  clock.advance(1);
  // Unlike the segue above, this one is declared for the news scene; what fails is the search for
  // a target, and news stays on top.
  top().performSegue(toNowhere);
  EXPECT_TRUE(capture.contains("Could not find a view controller to unwind to with action 'toNowhere'"));
  EXPECT_EQ(nameOf(root->topViewController()), "news");
}

TEST_F(StoryboardTest, ASegueToAScreenNotBuiltYetShowsNothingAndLogsOncePerSegue) {
  constexpr SegueId<ViewController> toScreenFromMain{"toScreenFromMain"};
  constexpr SegueId<ViewController> toLibraryFromMain{"toLibraryFromMain"};
  // No scene is registered under either name, which is what performing the segue checks;
  // declareNotBuilt plays no part here.
  storyboard->addSegue(
      SegueDefinition::show(boardCampaignScene, toScreenFromMain, SceneId<ViewController>{"dmScreen"}));
  storyboard->addSegue(SegueDefinition::presentModally(boardCampaignScene, toLibraryFromMain,
                                                       SceneId<ViewController>{"library"}));
  foundation::LogCapture capture;
  for (int attempt = 0; attempt < 3; ++attempt) {
    home().performSegue(toScreenFromMain);
    home().performSegue(toLibraryFromMain);
  }
  clock.advance(1);
  // Six attempts leave two lines, one for each segue; comparing the full list also catches a line
  // too many.
  EXPECT_EQ(capture.lines(),
            (Strings{"Segue 'toScreenFromMain' leads to the screen 'dmScreen', which is not built yet",
                     "Segue 'toLibraryFromMain' leads to the screen 'library', which is not built yet"}));
  EXPECT_EQ(root->viewControllers().size(), 1U);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_TRUE(log.take().empty());
}

TEST_F(StoryboardTest, TheSourceItselfIsNeverTheUnwindTarget) {
  // The home screen has the action, but an unwind must walk back from it, and nothing is before it.
  EXPECT_EQ(unwindTarget(home(), "unwindToMain"), nullptr);
  home().performSegue(toNewsFromMain);
  clock.advance(1);
  // From news the home screen is the entry below, so the same action is now found.
  EXPECT_EQ(unwindTarget(top(), "unwindToMain"), &home());
}

// Reading a trip's destination, its sender or a scene as another class than declared is a bug that
// no build may carry on from: the caller would write into the wrong object.
TEST_F(StoryboardTest, ReadingADestinationSenderOrSceneAsAnotherClassStopsInEveryBuild) {
  // The threadsafe style runs the test binary again for each death test instead of going on from a
  // plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto hub = std::make_shared<HubController>(log);
  const Segue segue(std::string(toCampaignMenuFromMain.name), SegueKind::show, home(), hub,
                    std::string("Mimic"));
  EXPECT_TRUE(segue.is(toCampaignMenuFromMain));
  EXPECT_FALSE(segue.is(toNewsFromMain));
  EXPECT_EQ(&segue.destinationAs<HubController>(), hub.get());
  EXPECT_EQ(segue.senderAs<std::string>(), "Mimic");

  EXPECT_DEATH(segue.destinationAs<NavigationController>(), "the segue's destination is of another class");
  EXPECT_DEATH(segue.senderAs<int>(), "the segue's sender is of another type");
  // The name is that of a scene making a RecordingViewController that is no HubController, so a
  // controller is made and the cast in instantiate then fails.
  EXPECT_DEATH(storyboard->instantiate(SceneId<HubController>{newsScene.name}),
               "the scene makes another class than its identifier names");
}

} // namespace
} // namespace platform::ui
