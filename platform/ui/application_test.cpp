#include "platform/ui/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <QGuiApplication>
#include <QTimer>

#include "platform/foundation/notification_center.h"
#include "platform/graphics/font.h"
#include "platform/services/main_queue.h"
#include "platform/services/open_url_dispatcher.h"
#include "platform/ui/device.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

// A delegate that writes down what it is told and owns a window made at launch.
class RecordingApplicationDelegate : public ApplicationDelegate {
public:
  bool didFinishLaunching(Application& application) override {
    calls.push_back("didFinishLaunching");
    stateAtLaunch = application.state();
    window_ = std::make_unique<Window>();
    return launchAnswer;
  }
  void willResignActive(Application&) override { calls.push_back("willResignActive"); }
  void didEnterBackground(Application&) override { calls.push_back("didEnterBackground"); }
  void willTerminate(Application&) override { calls.push_back("willTerminate"); }
  InterfaceOrientationMask supportedInterfaceOrientations(Application&, const Window*) override {
    return mask;
  }
  bool openUrl(Application&, const std::string& url, const services::OpenUrlOptions& options) override {
    calls.push_back("openUrl " + url + (options.openInPlace.value_or(false) ? " in place" : ""));
    return url.ends_with(".quorin");
  }
  void didRegisterForRemoteNotifications(Application&, const std::vector<std::uint8_t>& token) override {
    tokens.push_back(token);
  }
  Window* window() const override { return window_.get(); }

  std::vector<std::string> calls;
  std::vector<std::vector<std::uint8_t>> tokens;
  ApplicationState stateAtLaunch = ApplicationState::terminated;
  InterfaceOrientationMask mask = InterfaceOrientationMask::all();
  bool launchAnswer = true;

private:
  std::unique_ptr<Window> window_;
};

class ApplicationTest : public ::testing::Test {
protected:
  ~ApplicationTest() override {
    // Files left waiting would reach the next test's application.
    services::OpenUrlDispatcher& dispatcher = services::OpenUrlDispatcher::shared();
    dispatcher.setHandler([](const std::string&, const services::OpenUrlOptions&) { return false; });
    dispatcher.setHandler({});
  }

  RecordingApplicationDelegate delegate_;
  std::unique_ptr<Application> application_ = std::make_unique<Application>(delegate_);
};

TEST_F(ApplicationTest, LaunchRunsTheDelegateOnceShowsItsWindowAndBecomesActive) {
  EXPECT_EQ(Application::shared(), application_.get());
  EXPECT_EQ(application_->state(), ApplicationState::launching);
  delegate_.launchAnswer = false;
  EXPECT_FALSE(application_->launch()); // the delegate's answer
  EXPECT_EQ(delegate_.stateAtLaunch, ApplicationState::launching);
  EXPECT_EQ(application_->state(), ApplicationState::active);
  ASSERT_NE(delegate_.window(), nullptr);
  EXPECT_EQ(application_->keyWindow(), delegate_.window());
  EXPECT_TRUE(delegate_.window()->nativeWindow().isVisible());
  // The bundled fonts are there before the delegate's launch needs them.
  EXPECT_TRUE(graphics::Font::named("Montserrat-Regular", 17).has_value());

  EXPECT_FALSE(application_->launch());
  EXPECT_EQ(delegate_.calls, (std::vector<std::string>{"didFinishLaunching"}));

  application_.reset();
  EXPECT_EQ(Application::shared(), nullptr);
}

TEST_F(ApplicationTest, LifeCycleMovesTellTheDelegateOncePerMove) {
  using Move = void (Application::*)();
  struct Case {
    const char* name;
    std::vector<Move> moves;
    std::vector<std::string> calls;
    ApplicationState state;
    std::vector<std::string> posted; // names less their "Application" prefix
  };
  const std::vector<Case> cases{
      {"leave and come back",
       {&Application::resignActive, &Application::resignActive, &Application::enterBackground,
        &Application::enterBackground, &Application::becomeActive, &Application::resignActive,
        &Application::becomeActive},
       {"willResignActive", "didEnterBackground", "willResignActive"},
       ApplicationState::active,
       {"WillResignActive", "DidEnterBackground", "WillEnterForeground", "DidBecomeActive",
        "WillResignActive", "DidBecomeActive"}},
      {"background straight from active",
       {&Application::enterBackground},
       {"willResignActive", "didEnterBackground"},
       ApplicationState::background,
       {"WillResignActive", "DidEnterBackground"}},
      {"quit while active",
       {&Application::terminate, &Application::terminate, &Application::becomeActive},
       {"willResignActive", "didEnterBackground", "willTerminate"},
       ApplicationState::terminated,
       {"WillResignActive", "DidEnterBackground", "WillTerminate"}},
      {"quit from the background",
       {&Application::enterBackground, &Application::terminate},
       {"willResignActive", "didEnterBackground", "willTerminate"},
       ApplicationState::terminated,
       {"WillResignActive", "DidEnterBackground", "WillTerminate"}},
  };
  std::vector<std::string> posted;
  foundation::NotificationCenter& center = foundation::NotificationCenter::defaultCenter();
  const auto token = center.addObserver("", nullptr, [&posted](const foundation::Notification& notification) {
    if (notification.name.starts_with("Application")) posted.push_back(notification.name.substr(11));
  });
  for (const Case& c : cases) {
    application_.reset();
    delegate_.calls.clear();
    application_ = std::make_unique<Application>(delegate_);
    posted.clear();
    application_->launch();
    EXPECT_EQ(posted, (std::vector<std::string>{"DidFinishLaunching", "DidBecomeActive"})) << c.name;
    delegate_.calls.clear();
    posted.clear();
    for (Move move : c.moves)
      (application_.get()->*move)();
    EXPECT_EQ(delegate_.calls, c.calls) << c.name;
    EXPECT_EQ(application_->state(), c.state) << c.name;
    EXPECT_EQ(posted, c.posted) << c.name;
  }
  center.removeObserver(token);
}

TEST_F(ApplicationTest, NothingMovesBeforeTheLaunchAndQuittingUnlaunchedSavesNothing) {
  application_->resignActive();
  application_->enterBackground();
  application_->becomeActive();
  EXPECT_EQ(application_->state(), ApplicationState::launching);
  application_->terminate();
  EXPECT_EQ(application_->state(), ApplicationState::terminated);
  EXPECT_TRUE(delegate_.calls.empty());
}

TEST_F(ApplicationTest, FollowsTheDesktopsApplicationStateAndQuitting) {
  application_->launch();
  delegate_.calls.clear();
  auto* desktop = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  ASSERT_NE(desktop, nullptr);
  Q_EMIT desktop->applicationStateChanged(Qt::ApplicationInactive);
  Q_EMIT desktop->applicationStateChanged(Qt::ApplicationActive);
  Q_EMIT desktop->applicationStateChanged(Qt::ApplicationHidden);
  EXPECT_EQ(application_->state(), ApplicationState::background);
  Q_EMIT desktop->applicationStateChanged(Qt::ApplicationActive);
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  QCoreApplication::exec(); // quitting the event loop tells the application it is about to quit
  EXPECT_EQ(delegate_.calls,
            (std::vector<std::string>{"willResignActive", "willResignActive", "didEnterBackground",
                                      "willResignActive", "didEnterBackground", "willTerminate"}));
}

TEST_F(ApplicationTest, MinimisingTheKeyWindowSendsTheProgramToTheBackground) {
  application_->launch();
  QCoreApplication::processEvents(); // the desktop's own news of the shown window come first
  delegate_.calls.clear();
  QWidget& native = delegate_.window()->nativeWindow();
  native.setWindowState(Qt::WindowMinimized);
  QCoreApplication::processEvents();
  EXPECT_EQ(application_->state(), ApplicationState::background);
  native.setWindowState(Qt::WindowNoState);
  QCoreApplication::processEvents();
  EXPECT_EQ(application_->state(), ApplicationState::active);
  EXPECT_EQ(delegate_.calls, (std::vector<std::string>{"willResignActive", "didEnterBackground"}));
}

TEST_F(ApplicationTest, FilesOpenedBeforeTheLaunchWaitForItThenGoInOrder) {
  services::OpenUrlDispatcher& dispatcher = services::OpenUrlDispatcher::shared();
  dispatcher.openArguments({"/tmp/first.quorin", "notes.txt"}, "/home/dm");
  EXPECT_TRUE(delegate_.calls.empty());
  application_->launch();
  EXPECT_EQ(delegate_.calls,
            (std::vector<std::string>{"didFinishLaunching", "openUrl file:///tmp/first.quorin in place",
                                      "openUrl file:///home/dm/notes.txt in place"}));
  EXPECT_EQ(dispatcher.open("file:///tmp/later.quorin", {}), std::optional<bool>(true));
  EXPECT_EQ(dispatcher.open("file:///tmp/later.txt", {}), std::optional<bool>(false));

  application_.reset(); // a dispatcher must not call a gone application
  EXPECT_EQ(dispatcher.open("file:///tmp/after.quorin", {}), std::nullopt);
}

TEST_F(ApplicationTest, TheDeviceTurnsTheKeyWindowWhereTheDelegateAllows) {
  ScopedDevice phone(Device::phone());
  application_->launch();
  Window& window = *delegate_.window();
  ASSERT_EQ(window.bounds().size, (graphics::Size{390, 844}));

  delegate_.mask = InterfaceOrientationMask::portrait();
  application_->setDeviceOrientation(DeviceOrientation::landscapeLeft);
  EXPECT_EQ(application_->deviceOrientation(), DeviceOrientation::landscapeLeft);
  EXPECT_EQ(window.interfaceOrientation(), InterfaceOrientation::portrait);

  delegate_.mask = InterfaceOrientationMask::all();
  application_->setDeviceOrientation(DeviceOrientation::landscapeLeft);
  EXPECT_EQ(window.interfaceOrientation(), InterfaceOrientation::landscapeRight);
  EXPECT_EQ(window.bounds().size, (graphics::Size{844, 390}));

  application_->setDeviceOrientation(DeviceOrientation::faceUp); // the interface keeps its way up
  EXPECT_EQ(window.interfaceOrientation(), InterfaceOrientation::landscapeRight);
}

TEST_F(ApplicationTest, EachTurnOfTheDeviceIsPosted) {
  application_->launch();
  int posted = 0;
  foundation::NotificationCenter& center = foundation::NotificationCenter::defaultCenter();
  const auto token = center.addObserver(Application::deviceOrientationDidChangeNotification, nullptr,
                                        [&posted](const foundation::Notification&) { ++posted; });
  for (DeviceOrientation orientation : {DeviceOrientation::portrait, DeviceOrientation::portrait,
                                        DeviceOrientation::faceUp, DeviceOrientation::landscapeLeft})
    application_->setDeviceOrientation(orientation);
  EXPECT_EQ(posted, 3);
  center.removeObserver(token);
}

TEST_F(ApplicationTest, RemoteNotificationTokensArriveOnALaterTurn) {
  services::VirtualClock clock;
  application_->launch();
  application_->registerForRemoteNotifications();
  EXPECT_TRUE(delegate_.tokens.empty());
  ASSERT_TRUE(services::MainQueue::main().runUntilIdle());
  ASSERT_EQ(delegate_.tokens.size(), 1u);
  EXPECT_EQ(delegate_.tokens[0].size(), 32u);

  application_->registerForRemoteNotifications();
  application_.reset(); // gone before its turn: nothing arrives, nothing breaks
  ASSERT_TRUE(services::MainQueue::main().runUntilIdle());
  EXPECT_EQ(delegate_.tokens.size(), 1u);
}

// A root screen that remembers a count between runs.
class CounterController : public ViewController {
public:
  CounterController() { setRestorationIdentifier("counter"); }
  void encodeRestorableState(KeyedCoder& coder) override { coder.encodeInteger("count", count); }
  void decodeRestorableState(const KeyedCoder& coder) override { count = coder.decodeInteger("count"); }
  std::int64_t count = 0;
};

class RestoringDelegate : public ApplicationDelegate {
public:
  bool didFinishLaunching(Application&) override {
    window_ = std::make_unique<Window>();
    window_->setRootViewController(root);
    return true;
  }
  bool shouldSaveSecureApplicationState(Application&) override { return agrees; }
  bool shouldRestoreSecureApplicationState(Application&) override { return agrees; }
  Window* window() const override { return window_.get(); }

  std::shared_ptr<CounterController> root = std::make_shared<CounterController>();
  bool agrees = true;

private:
  std::unique_ptr<Window> window_;
};

TEST(ApplicationStateRestoration, TheBackgroundSavesAndTheNextLaunchRestoresWhenTheDelegateAgrees) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("velmora-restoration-" + std::to_string(::getpid()) + ".json");
  struct Case {
    bool agrees;
    std::int64_t restoredCount;
  };
  for (const Case& c : {Case{true, 7}, Case{false, 0}}) {
    std::filesystem::remove(file);
    {
      RestoringDelegate delegate;
      delegate.agrees = c.agrees;
      Application application(delegate);
      application.setStateRestorationFile(file);
      application.launch();
      delegate.root->count = 7;
      application.enterBackground();
      EXPECT_EQ(std::filesystem::exists(file), c.agrees);
    }
    RestoringDelegate next;
    next.agrees = c.agrees;
    Application application(next);
    application.setStateRestorationFile(file);
    application.launch();
    EXPECT_EQ(next.root->count, c.restoredCount) << "agrees " << c.agrees;
  }
  std::filesystem::remove(file);
}

TEST(ApplicationArguments, ThePlatformsOptionsAreNoFilesToOpen) {
  using Arguments = std::vector<std::string>;
  struct Case {
    Arguments arguments;
    Arguments files;
  };
  const std::vector<Case> cases{
      {{"--device", "phone", "a.quorin"}, {"a.quorin"}},
      {{"a.quorin", "--device=tablet", "b.quorin"}, {"a.quorin", "b.quorin"}},
      {{"--device"}, {}},
      {{"--quit-after-launch", "a.quorin"}, {"a.quorin"}},
      {{"phone", "--devices"}, {"phone", "--devices"}},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(argumentsWithoutPlatformOptions(c.arguments), c.files);
}

} // namespace
} // namespace platform::ui
