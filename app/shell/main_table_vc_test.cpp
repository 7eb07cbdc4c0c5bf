// The home screen as the launched program shows it: the store and the settings of a fresh data
// folder, the real launch, and taps on what the user sees.

#include "app/shell/main_table_vc.h"

#include "app/settings/settings_key.h"
#include "app/shell/app_delegate.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "platform/foundation/log.h"
#include "platform/ui/application.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/swipe_action.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::ui::input::findViewWithText;

class HomeScreenTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "VelmoraDM";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) application_ = new QApplication(argc, argv);
  }
  static void TearDownTestSuite() {
    delete application_;
    application_ = nullptr;
  }

  void addCampaigns(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      auto* campaign = store_.context().insert<Campaign>();
      (void)campaign->setUserDefinedName(name);
      (void)campaign->setCampaignType(std::string("curseOfStrahd"));
    }
    ASSERT_TRUE(CoreDataStack::saveContext());
  }

  // Launches the program; the home screen is then on top.
  MainTableVC& launch() {
    program_.reset();
    program_ = std::make_unique<Program>();
    (void)program_->application.launch();
    // Nothing here looks at pixels, and painting each frame of virtual time is slow.
    window().nativeWindow().setUpdatesEnabled(false);
    settle();
    auto* navigation =
        dynamic_cast<platform::ui::NavigationController*>(program_->delegate.window()->rootViewController());
    EXPECT_NE(navigation, nullptr);
    auto* home = dynamic_cast<MainTableVC*>(navigation->viewControllers().front().get());
    EXPECT_NE(home, nullptr);
    window().layoutIfNeeded();
    return *home;
  }

  platform::ui::Window& window() { return *program_->delegate.window(); }
  void settle() { program_->clock.advance(1); }
  bool shows(const std::string& text) { return findViewWithText(window(), text) != nullptr; }
  void tapText(const std::string& text) {
    platform::ui::View* view = findViewWithText(window(), text);
    ASSERT_NE(view, nullptr) << text;
    platform::ui::input::tap(*view);
    settle();
  }

  testing::ScopedStore store_;

private:
  struct Program {
    platform::ui::input::VirtualTime clock;
    AppDelegate delegate;
    platform::ui::Application application{delegate};
  };
  std::unique_ptr<Program> program_;
  static inline QApplication* application_ = nullptr;
};

TEST_F(HomeScreenTest, WithoutCampaignsOnlyTheAddRowShowsAndOpensTheCreateMenu) {
  MainTableVC& home = launch();
  ASSERT_EQ(home.tableView()->numberOfRowsInSection(0), 1);
  platform::ui::TableViewCell* addRow = home.tableView()->cellForRow({.section = 0, .row = 0});
  ASSERT_NE(addRow, nullptr);
  platform::ui::input::tap(*addRow);
  settle();
  EXPECT_TRUE(shows("What would you like to create?"));
}

TEST_F(HomeScreenTest, DeletingAsksFirstAndOnlyYesDeletes) {
  struct Case {
    const char* answer;
    std::vector<std::string> left;
  };
  const Case cases[] = {{"No", {"Alpha", "Beta"}}, {"Yes", {"Beta"}}};
  for (const Case& c : cases) {
    for (Campaign* campaign : CoreDataManager::fetchCampaigns())
      (void)store_.context().deleteObject(campaign);
    addCampaigns({"Alpha", "Beta"});
    MainTableVC& home = launch();
    const auto swipe =
        home.trailingSwipeActionsConfigurationForRowAt(*home.tableView(), {.section = 0, .row = 0});
    ASSERT_TRUE(swipe && swipe->actions.size() == 1);
    bool completed = false;
    swipe->actions.front()->perform(*home.tableView(), [&completed](bool done) { completed = done; });
    settle();
    EXPECT_TRUE(completed);
    ASSERT_TRUE(shows("Are you sure you want to delete this campaign?"));
    tapText(c.answer);
    std::vector<std::string> names;
    for (Campaign* campaign : CoreDataManager::fetchCampaigns())
      names.push_back(campaign->userDefinedName().value_or(""));
    EXPECT_EQ(names, c.left) << c.answer;
    EXPECT_EQ(home.tableView()->numberOfRowsInSection(0), std::ssize(c.left) + 1) << c.answer;
  }
}

TEST_F(HomeScreenTest, AReviewIsRequestedOnEveryTenthLaunch) {
  struct Case {
    std::int64_t launch;
    bool asks;
  };
  const Case cases[] = {{9, false}, {10, true}, {11, false}, {20, true}};
  for (const Case& c : cases) {
    saveSetting(SettingsKey::appOpenCount, c.launch - 1);
    platform::foundation::LogCapture log;
    launch();
    const auto& lines = log.lines();
    const bool asked = std::ranges::find(lines, "attempting to present review request") != lines.end();
    EXPECT_EQ(asked, c.asks) << "launch " << c.launch;
  }
}

TEST_F(HomeScreenTest, AnExportThatMadeNoFileSaysSo) {
  addCampaigns({"Alpha"});
  MainTableVC& home = launch();
  home.showCampaignDetailMenu(0);
  settle();
  tapText("⏫ Export");
  settle();
  EXPECT_TRUE(shows("Export Failed"));
  EXPECT_FALSE(shows("Complete"));
}

} // namespace
} // namespace velmora
