/*
 * Saves a tree of controllers to a temporary file and restores it onto a newly built one, as two
 * runs of a program would. The fixture registers a storyboard whose scenes build recording
 * controllers, so a test can check both the shape that comes back and the order of the calls.
 * `leftAsItWas` makes the tree to save and `launch` the fresh one to restore onto. Other tests
 * write damaged files by hand, or change a scene between saving and restoring, and check how much
 * is left out. Events go to a log shared by the recording controllers of the test.
 */
#include "platform/ui/state_restoration.h"

#include <filesystem>
#include <fstream>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/ui/bundle.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/recording_view_controller.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using testing::EventLog;
using testing::nameOf;
using testing::RecordingViewController;
using Strings = std::vector<std::string>;

// A creator that keeps its unfinished answers: a name, a flag, a count, a ratio and a record.
class CreatorController : public RecordingViewController {
public:
  // Covers each kind of value the coder is used for here, so that a round trip through the file
  // compares them all.
  explicit CreatorController(EventLog& log) : RecordingViewController("creator", log) {}

  void encodeRestorableState(KeyedCoder& coder) override {
    coder.encodeString("create_deity_name", name);
    coder.encodeBool("create_deity_isGoddess", isGoddess);
    coder.encodeInteger("create_deity_color", colorIndex);
    coder.encodeDouble("create_deity_ratio", ratio);
    coder.encodeData("create_deity_coder_object", record);
  }
  void decodeRestorableState(const KeyedCoder& coder) override {
    // The base class records this call, and the order test looks for that event.
    RecordingViewController::decodeRestorableState(coder);
    // A text that is absent leaves the member as it was, unlike the numbers below, which are
    // assigned in any case.
    if (auto text = coder.decodeString("create_deity_name")) name = *text;
    isGoddess = coder.decodeBool("create_deity_isGoddess");
    colorIndex = coder.decodeInteger("create_deity_color");
    ratio = coder.decodeDouble("create_deity_ratio");
    // Nothing is encoded under this key. The member starts at -1, so a 0 afterwards shows that a
    // missing integer decodes as 0 and was really assigned.
    missingCount = coder.decodeInteger("create_deity_missing");
    if (auto data = coder.decodeData("create_deity_coder_object")) record = *data;
  }

  std::string name;
  bool isGoddess = false;
  std::int64_t colorIndex = 0;
  double ratio = 0;
  std::int64_t missingCount = -1;
  foundation::Data record;
};

constexpr SceneId<NavigationController> mainScene{"main"};
constexpr SceneId<NavigationController> creatorNavigationScene{"creatorNavigation"};
// The scene is called "campaignVC" while its controller is restored as "home": the two identifiers
// are independent, and the file keeps both.
constexpr SceneId<RecordingViewController> campaignScene{"campaignVC"};
constexpr SceneId<RecordingViewController> compendiumScene{"compendium"};
constexpr SceneId<RecordingViewController> scratchScene{"scratch"};
constexpr SceneId<CreatorController> creatorScene{"creator"};

class StateRestorationTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time from sharing a file.
    file = std::filesystem::temp_directory_path() /
           ("velmora-restoration-" + std::to_string(QCoreApplication::applicationPid()) + ".json");
    Bundle& bundle = Bundle::registerBundle("test.restoration");
    storyboard = &bundle.addStoryboard(std::make_unique<Storyboard>("Main"));
    // The creators capture the fixture for its log, so they may run only while the test is alive.
    storyboard->addScene(campaignScene, [this] { return restorable("home"); });
    storyboard->addScene(compendiumScene, [this] { return restorable("compendium"); });
    // Left without a restoration identifier on purpose: this is the controller that cuts a saved
    // stack short.
    storyboard->addScene(scratchScene,
                         [this] { return std::make_shared<RecordingViewController>("scratch", log); });
    storyboard->addScene(creatorScene, [this] {
      auto creator = std::make_shared<CreatorController>(log);
      creator->setRestorationIdentifier("creator");
      return creator;
    });
    storyboard->addNavigationScene(creatorNavigationScene, creatorScene, "creatorNavigation");
    storyboard->addNavigationScene(mainScene, campaignScene, "main");
  }
  // Removing a file that is already gone is no error, so tests whose restore consumed it pass
  // through here as well.
  void TearDown() override { std::filesystem::remove(file); }

  std::shared_ptr<RecordingViewController> restorable(const std::string& name) {
    auto controller = std::make_shared<RecordingViewController>(name, log);
    controller->setRestorationIdentifier(name);
    return controller;
  }

  // Gives what a program has right after starting: a navigation controller with home alone on its
  // stack.
  std::shared_ptr<NavigationController> launch() {
    auto root = storyboard->instantiate(mainScene);
    root->view()->setFrame({0, 0, 1180, 820});
    return root;
  }

  // The program as a user left it: the compendium pushed over home, a creator presented.
  std::shared_ptr<NavigationController> leftAsItWas() {
    auto root = launch();
    root->pushViewController(storyboard->instantiate(compendiumScene), false);
    auto creatorNavigation = storyboard->instantiate(creatorNavigationScene);
    // Differs from the default `automatic`, so finding it after a restore shows that it came from
    // the file.
    creatorNavigation->setModalPresentationStyle(ModalPresentationStyle::fullScreen);
    root->present(creatorNavigation, false);
    auto& creator = creatorOf(*root);
    creator.name = "Selûne";
    creator.isGoddess = true;
    creator.colorIndex = 4;
    creator.ratio = 0.5;
    creator.record = {'{', '}'};
    return root;
  }

  // Needs a navigation controller to be presented, since the pointer is used unchecked; tests
  // assert that first. A different top controller makes the reference cast throw.
  static CreatorController& creatorOf(NavigationController& root) {
    auto* presented = dynamic_cast<NavigationController*>(root.presentedViewController());
    return dynamic_cast<CreatorController&>(*presented->topViewController());
  }

  std::filesystem::path file;
  EventLog log;
  Storyboard* storyboard = nullptr;
};

TEST_F(StateRestorationTest, TheNextLaunchRebuildsStacksAndPresentationsAndDecodesInOrder) {
  StateRestoration restoration(file);
  // The first tree is held by a temporary that ends with this statement, so what the restored tree
  // shows has to come through the file.
  ASSERT_TRUE(restoration.save(*leftAsItWas()));
  ASSERT_TRUE(std::filesystem::exists(file));
  // The filter further down keeps any event containing "Restor", so whatever building and saving
  // the first tree logged is taken out beforehand.
  log.take();

  auto root = launch();
  const auto decoded = restoration.restore(*root);
  ASSERT_EQ(root->viewControllers().size(), 2u);
  EXPECT_EQ(nameOf(root->topViewController()), "compendium");
  auto* presented = dynamic_cast<NavigationController*>(root->presentedViewController());
  ASSERT_NE(presented, nullptr);
  EXPECT_EQ(presented->modalPresentationStyle(), ModalPresentationStyle::fullScreen);
  const CreatorController& creator = creatorOf(*root);
  EXPECT_EQ(creator.name, "Selûne");
  EXPECT_TRUE(creator.isGoddess);
  EXPECT_EQ(creator.colorIndex, 4);
  EXPECT_EQ(creator.ratio, 0.5);
  EXPECT_EQ(creator.missingCount, 0);
  EXPECT_EQ(creator.record, (foundation::Data{'{', '}'}));

  Strings names;
  for (ViewController* controller : decoded)
    names.push_back(nameOf(controller));
  // The order is container, contents, then presentation. The two "?" are the navigation
  // controllers, which are not recording controllers and so have no name to give.
  EXPECT_EQ(names, (Strings{"?", "home", "compendium", "?", "creator"}));
  const Strings restoring = [&] {
    Strings events;
    for (const auto& event : log.events())
      if (event.find("Restor") != std::string::npos) events.push_back(event);
    return events;
  }();
  // Both navigation controllers were decoded but leave no events, so three names remain. All
  // decoding comes before the first finishing call.
  EXPECT_EQ(restoring, (Strings{"home.decodeRestorableState", "compendium.decodeRestorableState",
                                "creator.decodeRestorableState", "home.applicationFinishedRestoringState",
                                "compendium.applicationFinishedRestoringState",
                                "creator.applicationFinishedRestoringState"}));
  EXPECT_FALSE(std::filesystem::exists(file)); // read once
  // The same object finds nothing the second time, because the first restore removed the file.
  EXPECT_TRUE(restoration.restore(*launch()).empty());
}

TEST_F(StateRestorationTest, ControllersWithoutAnIdentifierEndWhatIsKept) {
  auto root = launch();
  // The unnamed controller goes between two restorable ones. The compendium above it has an
  // identifier and is lost all the same, which leaves home alone.
  root->pushViewController(storyboard->instantiate(scratchScene), false);
  root->pushViewController(storyboard->instantiate(compendiumScene), false);
  StateRestoration restoration(file);
  ASSERT_TRUE(restoration.save(*root));
  auto next = launch();
  restoration.restore(*next);
  EXPECT_EQ(next->viewControllers().size(), 1u);
}

TEST_F(StateRestorationTest, ARootWithoutAnIdentifierLeavesNothingToRestore) {
  StateRestoration restoration(file);
  // Puts a file in place first; without it the check at the end would pass even if saving removed
  // nothing.
  ASSERT_TRUE(restoration.save(*leftAsItWas()));
  auto anonymous = std::make_shared<ViewController>();
  ASSERT_TRUE(restoration.save(*anonymous));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(StateRestorationTest, ADifferentRootIgnoresTheSavedState) {
  StateRestoration restoration(file);
  ASSERT_TRUE(restoration.save(*leftAsItWas()));
  // This root has an identifier, but "settings" is not the saved "main", so nothing is presented
  // on it.
  auto other = restorable("settings");
  EXPECT_TRUE(restoration.restore(*other).empty());
  EXPECT_EQ(other->presentedViewController(), nullptr);
}

TEST_F(StateRestorationTest, ADamagedFileIsIgnoredWithALogLine) {
  const std::vector<std::string> contents{
      "not json at all",
      R"({"version": 1})",
      R"({"root": {"identifier": "main", "style": "sideways", "state": {}}})",
      R"({"root": {"identifier": "main", "style": "automatic", "state": {"k": {"type": "int", "value": "x"}}}})",
      R"({"root": {"identifier": "main", "style": "automatic", "state": {}, "stack": [7]}})",
  };
  // Each content gets one step further before it is refused: no JSON, no root, an unknown style, a
  // state whose integer is text, and a stack entry that is not an object.
  for (const std::string& content : contents) {
    SCOPED_TRACE(content);
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the restore reads it.
    std::ofstream(file) << content;
    foundation::LogCapture capture;
    auto root = launch();
    EXPECT_TRUE(StateRestoration(file).restore(*root).empty());
    // Compares the whole list, so a second line from the same restore would fail the test.
    EXPECT_EQ(capture.lines(), Strings{"State restoration ignored a damaged file: " + file.string()});
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(root->viewControllers().size(), 1u);
  }
}

TEST_F(StateRestorationTest, ADeeplyNestedFileIsRefused) {
  std::string nested = R"({"identifier": "x", "style": "automatic", "state": {}})";
  // Forty wrappings around the innermost node reach depth 40, past the limit of 32. Every level is
  // valid in itself, so depth is the sole reason to refuse the file.
  for (int level = 0; level < 40; ++level)
    nested = R"({"identifier": "x", "style": "automatic", "state": {}, "presented": )" + nested + "}";
  std::ofstream(file) << R"({"root": )" + nested + "}";
  foundation::LogCapture capture;
  auto root = launch();
  EXPECT_TRUE(StateRestoration(file).restore(*root).empty());
  // The root is not called "x", so a file that was accepted would also restore nothing, but
  // without a log line. This count tells the two apart.
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(StateRestorationTest, ASceneThatNoLongerExistsIsSkipped) {
  StateRestoration restoration(file);
  ASSERT_TRUE(restoration.save(*leftAsItWas()));
  // The scene is given a creator that returns null, so the saved compendium can no longer be made.
  storyboard->addScene(compendiumScene, [] { return std::shared_ptr<RecordingViewController>(); });
  foundation::LogCapture capture;
  auto root = launch();
  restoration.restore(*root);
  // The stack ends below the entry that failed, leaving the home of the fresh launch. The
  // presentation is rebuilt separately and still comes back.
  EXPECT_EQ(root->viewControllers().size(), 1u);
  EXPECT_NE(root->presentedViewController(), nullptr);
}

TEST(StateRestorationFileTest, TheDefaultFileIsInTheDataFolder) {
  EXPECT_EQ(StateRestoration::defaultFile().filename(), "restoration.json");
}

} // namespace
} // namespace platform::ui
