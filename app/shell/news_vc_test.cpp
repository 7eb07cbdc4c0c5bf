// The news in the window's navigation controller, opened the ways the program opens it: by itself
// from the home screen on a fresh data folder, from the settings, or by a presenter that says
// nothing about where it came from. What it shows, how its buttons step and where they lead.

#include "app/shell/news_vc.h"

#include "app/shell/main_table_vc.h"
#include "app/shell/settings_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/shell/shell_storyboard.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/settings/settings_key.h"
#include "pages/vlo_image_button_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_textbox_pane.h"
#include "pages/vlo_thumb_slider.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using platform::foundation::UserDefaults;
using platform::ui::testing::ScreenSize;

// Compares colours by whole 0 to 255 channels, so tiny differences between fractional components
// don't fail a test.
std::tuple<int, int, int> rgb(const platform::graphics::Color& color) {
  return {color.red255(), color.green255(), color.blue255()};
}

// A news whose page list the test chooses, to see each kind of page.
class ChosenPagesNews : public NewsVC {
public:
  explicit ChosenPagesNews(std::vector<NPages> kinds) : kinds_(std::move(kinds)) {}
  // Replaces the choice by first open, so these tests get the same pages whatever the settings
  // say.
  void setUpPages() override { pages = kinds_; }

private:
  std::vector<NPages> kinds_;
};

// The paged form takes its pages' width from the application's window: here, the test's.
struct TestWindowDelegate : platform::ui::ApplicationDelegate {
  // Must be set before the application asks for its window: calling an empty std::function throws.
  std::function<platform::ui::Window*()> current;
  platform::ui::Window* window() const override { return current(); }
};

// Holds a storyboard with the shell's scenes plus one for chosen pages, and a navigation
// controller that openAsRoot makes anew. A test first puts the settings in place, then opens a
// root, then pushes the news.
class NewsScreenTest : public platform::ui::testing::ScreenTest {
protected:
  NewsScreenTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.news")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addShellScenes(storyboard_);
    // Looks the window up at each call, so it follows a window that a test opens later.
    delegate_.current = [this] { return &window(); };
    // A news of the pages the test chooses, as the storyboard makes it, with the news' way back.
    storyboard_.addScene(kChosenNews, [this] { return std::make_shared<ChosenPagesNews>(chosenKinds_); });
    // Gives the chosen news a way back to the home screen; the licence test leaves through it.
    storyboard_.addSegue(platform::ui::SegueDefinition::unwind(kChosenNews, segue::unwindToMain));
  }

  static constexpr platform::ui::SceneId<ChosenPagesNews> kChosenNews{"chosenNewsVC"};

  // The kinds are stored first because the scene's maker reads `chosenKinds_` at the moment it is
  // instantiated.
  NewsVC& pushChosen(std::vector<NPages> kinds) {
    chosenKinds_ = std::move(kinds);
    return pushNews(storyboard_.instantiate(kChosenNews));
  }

  // A launch after the news was seen once: nothing opens by itself.
  static void newsAlreadySeen() {
    // The same 17 that the first-launch test finds stored after the news has opened by itself.
    saveSetting(SettingsKey::patchCount, std::int64_t{17});
    // Also takes the welcome page out of the list, so the patch notes are at position 0.
    saveSetting(SettingsKey::isFirstOpen, false);
  }

  // Makes a new navigation controller each time, which stands for a new launch with the stored
  // settings kept. The news may open over the root while it settles, so the returned screen need
  // not be the visible one. The reference is good while the navigation holds the root.
  template <class Controller>
  Controller& openAsRoot(platform::ui::SceneId<Controller> scene) {
    navigation_ = storyboard_.instantiate(scene::main);
    auto root = storyboard_.instantiate(scene);
    navigation_->setViewControllers({root}, false);
    window().setRootViewController(navigation_);
    settle();
    return *root;
  }

  // Null when another kind of screen is on top. Call openAsRoot first, as `navigation_` is empty
  // until then.
  NewsVC* visibleNews() const { return dynamic_cast<NewsVC*>(navigation_->visibleViewController()); }
  platform::ui::ViewController* visible() const { return navigation_->visibleViewController(); }

  // Settling lets the view load and appear, so the form and its pages exist on return. Don't use
  // the reference after the news is popped unless something else still owns it.
  NewsVC& pushNews(std::shared_ptr<NewsVC> news) {
    navigation_->pushViewController(news, false);
    settle();
    return *news;
  }

  // A missing kind is recorded as a failure and the lookup goes on with page 0, so the empty
  // optional is never read.
  vlo::VLOPage& pageOf(NewsVC& news, NPages kind) {
    const auto position = news.positionOf(kind);
    EXPECT_TRUE(position);
    vlo::VLOPage* page = news.vloPages->getPageAt(position.value_or(0));
    EXPECT_NE(page, nullptr);
    return *page;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  testing::ScopedStore store_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  std::vector<NPages> chosenKinds_;
  // Must stay above `application_`, which is constructed from it and destroyed before it.
  TestWindowDelegate delegate_;
  platform::ui::Application application_{delegate_};
};

TEST_F(NewsScreenTest, TheVeryFirstLaunchOpensTheNewsWithTheWelcomeFirstAndOnlyOnce) {
  struct Case {
    ScreenSize size;
    platform::ui::InterfaceStyle style;
  };
  const Case cases[] = {{ScreenSize::phone, platform::ui::InterfaceStyle::light},
                        {ScreenSize::tablet, platform::ui::InterfaceStyle::dark}};
  for (const Case& c : cases) {
    // Cleared in each pass, because the launch in the pass before stored both values.
    UserDefaults::standard().removeObject(SettingsKey(SettingsKey::patchCount).key());
    UserDefaults::standard().removeObject(SettingsKey(SettingsKey::isFirstOpen).key());
    openWindow(c.size, c.style);
    openAsRoot(scene::campaign);
    NewsVC* news = visibleNews();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->pages, (std::vector<NPages>{NPages::firstWelcome, NPages::products, NPages::patchNotes}));
    // The home screen named itself as the place to return to, which is what lets "Back" work
    // further down.
    EXPECT_EQ(news->conductor, DnDLocation::main);
    EXPECT_TRUE(shows("Welcome!"));
    EXPECT_TRUE(shows("VelmoraDM\r\nEverything a game master needs, all in one place!"));
    // Read by the literal key names, so renaming a stored key fails here even if the code agrees
    // with itself.
    EXPECT_EQ(UserDefaults::standard().object("isFirstOpen"), nlohmann::json(false));
    EXPECT_EQ(UserDefaults::standard().object("patchCount"), nlohmann::json(17));
    snapshot("welcome");
    // Position 2 is the patch notes, as the welcome page and the products come first.
    news->vloPages->goTo(2);
    settle();
    snapshot("patch-notes");
    // Leaving from the first version goes back to the home screen, which stays put next launch.
    tap("Back");
    settle();
    EXPECT_NE(dynamic_cast<MainTableVC*>(visible()), nullptr);
    // The settings are not cleared this time, so the second launch stays on the home screen.
    openAsRoot(scene::campaign);
    EXPECT_NE(dynamic_cast<MainTableVC*>(visible()), nullptr);
  }
}

// The page control sits on the window's bottom edge; its thumb ring must be drawn whole.
TEST_F(NewsScreenTest, ThePageControlsThumbLiesWholeInsideTheWindow) {
  newsAlreadySeen();
  forEachLook([this](const platform::ui::testing::Look&) {
    openAsRoot(scene::campaign);
    NewsVC& news = pushNews(storyboard_.instantiate(scene::news));
    auto& slider = *news.vloPages->slider->slider;
    // The thumb's rectangle is in the slider's own coordinates and has to be converted before it
    // can be compared with the window's.
    const platform::graphics::Rect thumb = slider.convertRect(
        slider.thumbRect(slider.bounds(), slider.trackRect(slider.bounds()), slider.value()), &window());
    const platform::graphics::Rect whole = window().bounds();
    // An empty rectangle could pass all four edge checks, so the height is checked first.
    EXPECT_GT(thumb.height(), 0);
    EXPECT_GE(thumb.minY(), whole.minY());
    EXPECT_LE(thumb.maxY(), whole.maxY());
    EXPECT_GE(thumb.minX(), whole.minX());
    EXPECT_LE(thumb.maxX(), whole.maxX());
  });
}

TEST_F(NewsScreenTest, FromTheSettingsThePatchNotesComeFirstAndBackReturnsThere) {
  newsAlreadySeen();
  SettingsVC& settings = openAsRoot(scene::settings);
  tap("Patch Notes"); // the settings row
  settle();
  NewsVC* news = visibleNews();
  ASSERT_NE(news, nullptr);
  EXPECT_EQ(news->pages, (std::vector<NPages>{NPages::patchNotes, NPages::products}));
  EXPECT_EQ(news->conductor, DnDLocation::settings);
  for (const char* text : {"Patch Notes", "New Update! 🤩", "Patch Notes 3.7.8", "12/21/2024", "Change 1",
                           "You can now add encounters mid-initiative using the + button", "Change 4"})
    EXPECT_TRUE(shows(text)) << text;
  // The version shown has four changes; a fifth heading would mean headings and changes had gone
  // out of step.
  EXPECT_FALSE(shows("Change 5"));
  snapshot("from-settings");
  tap("Back");
  settle();
  // Compares addresses: "Back" must return to the very same settings screen and not open a new
  // one.
  EXPECT_EQ(visible(), &settings);
}

TEST_F(NewsScreenTest, PreviousAndBackStepThroughTheVersionsWithinTheList) {
  newsAlreadySeen();
  SettingsVC& settings = openAsRoot(scene::settings);
  settings.performSegue(segue::toNewsFromSettings);
  settle();
  NewsVC* news = visibleNews();
  ASSERT_NE(news, nullptr);
  // Each step goes on from where the last one ended; `index` is the value of `patchIndex` expected
  // after it.
  struct Step {
    const char* press;
    std::int64_t times;
    std::int64_t index;
    const char* shown;
  };
  // The indexes run 0 + 9 = 9, 9 + 7 = 16, 16 again at the end of the list, 16 - 12 = 4 and 4 - 1
  // = 3. None of the "Back" presses starts at 0, where it would leave the news.
  const Step steps[] = {
      {"Previous", 9, 9, "Patch Notes 3.2.2"},  {"Previous", 7, 16, "First Patch Notes"},
      {"Previous", 1, 16, "Patch Notes 3.8.7"}, // the last version: nothing further
      {"Back", 12, 4, "Patch Notes 3.4.4"},     {"Back", 1, 3, "Patch Notes 3.4.5"},
  };
  for (const Step& step : steps) {
    for (std::int64_t time = 0; time < step.times; ++time)
      tap(step.press);
    settle();
    EXPECT_EQ(news->patchIndex, step.index) << step.shown;
    EXPECT_TRUE(shows(step.shown)) << step.shown;
    // Stepping changes the page's content and never the screen.
    EXPECT_EQ(visible(), news);
  }
  // Sets the index directly, so the page has to be told to refill itself.
  news->patchIndex = 9;
  news->updatePatchNotesPage();
  settle();
  EXPECT_TRUE(shows("Change 9"));
  snapshot("nine-changes");
}

TEST_F(NewsScreenTest, WithoutAPlaceToReturnToBackDoesNothing) {
  newsAlreadySeen();
  openAsRoot(scene::campaign);
  NewsVC& news = pushNews(storyboard_.instantiate(scene::news));
  // Pushed straight from the storyboard, the news has no conductor; the rest of the test depends
  // on that.
  ASSERT_FALSE(news.conductor);
  tap("Back");
  settle();
  // The form's own back button, after the page's "Back" above: two ways in that both end in
  // leave().
  news.vloPages->back->perform();
  settle();
  EXPECT_EQ(visible(), &news);
}

TEST_F(NewsScreenTest, TheJumpMenuListsThePagesAndMovesToTheChoice) {
  // Only the first-open flag is cleared, so the list starts with the welcome page and has three
  // entries.
  UserDefaults::standard().removeObject(SettingsKey(SettingsKey::isFirstOpen).key());
  saveSetting(SettingsKey::patchCount, std::int64_t{17});
  openAsRoot(scene::campaign);
  NewsVC& news = pushNews(storyboard_.instantiate(scene::news));
  struct Case {
    const char* choice;
    std::int64_t position;
  };
  // The news starts at 0 and each choice names a page other than the current one, so a menu that
  // did not move would fail. "Leave" goes to the last position, 2.
  const Case cases[] = {{"Products", 1}, {"Leave", 2}, {"Welcome!", 0}};
  for (const Case& c : cases) {
    news.vloPages->menu->perform();
    settle();
    ASSERT_TRUE(shows("Jump to...")) << c.choice;
    if (c.position == 1) snapshot("jump-menu");
    const auto titles = std::vector<std::string>{"Welcome!", "Products", "Patch Notes"};
    for (const std::string& title : titles)
      EXPECT_TRUE(shows(title)) << title;
    // The menu's row, not the page title under it.
    const std::vector<platform::ui::View*> matches =
        platform::ui::input::findViewsWithText(window(), c.choice);
    ASSERT_FALSE(matches.empty()) << c.choice;
    // The title can be found twice, on the page and in the menu; the last match is the menu's row.
    tap(*matches.back());
    settle();
    EXPECT_FALSE(shows("Jump to...")) << c.choice;
    EXPECT_EQ(news.vloPages->visiblePosition(), c.position) << c.choice;
  }
}

TEST_F(NewsScreenTest, EachKindOfPageHasItsTitleButtonsAndPane) {
  struct Case {
    NPages kind;
    std::string title;
    // Left empty where it isn't compared: the products page puts the current program's name in
    // front of its subtitle.
    std::string subtitle;
    // No titles for the kinds without a button row. Only the listed ones are looked for, so an
    // extra button would not be noticed.
    std::vector<std::string> buttons;
    vlo::VLOPaneType pane;
  };
  const std::vector<Case> cases{
      {NPages::ogl,
       "OGL/SRD 5E",
       "Some information related to the content available in Velmora",
       {"Got it!"},
       vlo::VLOPaneType::textbox},
      {NPages::patchNotes,
       "Patch Notes",
       "Check out the latest updates to Velmora above. You can use the buttons below to check out previous "
       "updates",
       {"Back", "Previous"},
       vlo::VLOPaneType::review},
      {NPages::products, "Products", "", {"Details", "Next"}, vlo::VLOPaneType::imageButton},
      {NPages::addOns,
       "Add Ons",
       "Extras for VelmoraDM from its makers. Back and Previous move between them",
       {"Back", "Previous"},
       vlo::VLOPaneType::imageButton},
      {NPages::socialMedia,
       "Social Media",
       "Meet other game masters and the makers of VelmoraDM, share your homebrew and tell us what to build "
       "next",
       {},
       vlo::VLOPaneType::list},
      {NPages::firstWelcome,
       "Welcome!",
       "VelmoraDM\r\nEverything a game master needs, all in one place!",
       {},
       vlo::VLOPaneType::imageButton},
  };
  newsAlreadySeen();
  openAsRoot(scene::campaign);
  for (const Case& c : cases) {
    // One kind at a time, so a text found on screen can't come from a neighbouring page.
    NewsVC& news = pushChosen({c.kind});
    vlo::VLOPage& page = pageOf(news, c.kind);
    EXPECT_EQ(page.title->text(), c.title);
    if (!c.subtitle.empty()) {
      EXPECT_EQ(page.subtitle->text(), c.subtitle);
    }
    for (const std::string& button : c.buttons)
      EXPECT_TRUE(shows(button)) << c.title << ": " << button;
    EXPECT_EQ(page.getPaneType(), c.pane) << c.title;
    if (c.kind == NPages::socialMedia) {
      EXPECT_TRUE(shows("Discord")); // the community platforms, one row each
      EXPECT_TRUE(shows("YouTube"));
    }
    snapshot(c.kind.rawValue());
    // Takes the news away before the next one is pushed; `news` and `page` are not used after
    // this.
    navigation_->popViewController(false);
    settle();
  }
  // These kinds have no pane branch and no subtitle of their own, so they show the default
  // subtitle and no pane.
  for (const NPages kind : {NPages::patchHighlight, NPages::smallNumberOfCreatorObjects}) {
    NewsVC& news = pushChosen({kind});
    vlo::VLOPage& page = pageOf(news, kind);
    EXPECT_EQ(page.subtitle->text(), "How does everything look?");
    EXPECT_EQ(page.getPane(), nullptr) << kind.rawValue();
    navigation_->popViewController(false);
    settle();
  }
}

TEST_F(NewsScreenTest, TheLicencePageShowsTheAnnouncementReadOnlyAndGotItLeaves) {
  newsAlreadySeen();
  openAsRoot(scene::campaign);
  chosenKinds_ = {NPages::ogl};
  auto made = storyboard_.instantiate(kChosenNews);
  // Set by hand before the push, as no segue brings the news here. Without it "Got it!" would have
  // nowhere to go.
  made->conductor = DnDLocation::main;
  NewsVC& news = pushNews(made);
  auto* pane = platform::ui::findSubview<vlo::VLOTextboxPane>(pageOf(news, NPages::ogl));
  ASSERT_NE(pane, nullptr);
  // Seven blocks, an empty line between them (the text box keeps line feeds only).
  const std::string shown = pane->textbox->text();
  // Position 0 means that the text starts with this sentence, not just that it holds it.
  EXPECT_EQ(shown.find("As of this version, we will not be supplying any content on first install that is "
                       "outside of the SRD 5E document"),
            0U);
  // Counts separators and adds one, so seven blocks need six empty lines. Searching on from `at +
  // 2` keeps one separator from being counted twice.
  std::size_t blocks = 1;
  for (std::size_t at = shown.find("\n\n"); at != std::string::npos; at = shown.find("\n\n", at + 2))
    ++blocks;
  EXPECT_EQ(blocks, 7U);
  EXPECT_FALSE(pane->textbox->isEditable());
  tap("Got it!");
  settle();
  EXPECT_NE(dynamic_cast<MainTableVC*>(visible()), nullptr);
}

TEST_F(NewsScreenTest, NextShowsTheMakersOtherProgramsInTurn) {
  newsAlreadySeen();
  openAsRoot(scene::campaign);
  NewsVC& news = pushChosen({NPages::products});
  // Taken once and read after each press, since "Next" rewrites this page and doesn't make a new
  // one.
  vlo::VLOPage& page = pageOf(news, NPages::products);
  std::vector<std::string> shown;
  // Eight presses for seven programs, so that the last name recorded shows the wrap.
  for (int press = 0; press < 8; ++press) {
    // Recorded before the tap, so the first entry is the product at index 0. Only the part before
    // the line break is the name.
    shown.push_back(page.subtitle->text().substr(0, page.subtitle->text().find('\r')));
    tap("Next");
    settle();
  }
  EXPECT_EQ(shown.front(), "Velmora");
  EXPECT_EQ(shown.at(7), shown.front()); // seven programs, then the first again
  // Eight names with one repeat leave seven different ones, so no program was skipped or shown
  // twice within a round.
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 7U);
}

TEST_F(NewsScreenTest, NewsPagesFollowTheAppearanceReadWhenTheScreenOpened) {
  newsAlreadySeen();
  struct Colours {
    platform::graphics::Color background;
    platform::graphics::Color title;
  };
  const Colours light{platform::graphics::Color::white(), platform::graphics::Color::black()};
  const Colours dark{platform::graphics::Color::fromRgb255(53, 65, 71), platform::graphics::Color::white()};
  forEachLook([&](const platform::ui::testing::Look& look) {
    const Colours& c = look.style == platform::ui::InterfaceStyle::dark ? dark : light;
    openAsRoot(scene::campaign);
    // One page from each colour scheme: position 0 follows the appearance, position 1 takes the
    // accent.
    NewsVC& news = pushChosen({NPages::patchNotes, NPages::patchHighlight});
    // Compared by channels, because the expected dark colour is written in 0 to 255 values; the
    // title colours are compared exactly.
    EXPECT_EQ(rgb(news.VLOPagesBackgroundColorFor(0)), rgb(c.background));
    EXPECT_EQ(news.VLOPagesTitleColorFor(0), c.title);
    // A page that is not news takes the accent colour, in either appearance.
    EXPECT_EQ(news.VLOPagesBackgroundColorFor(1), news.creationColor);
    EXPECT_EQ(news.VLOPagesTitleColorFor(1), platform::graphics::Color::white());
  });
}

} // namespace
} // namespace velmora
