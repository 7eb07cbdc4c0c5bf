// The settings screen pushed over the home screen's place in the navigation controller, on empty
// settings of a fresh data folder: what it shows and what each change stores.

#include "app/shell/settings_vc.h"

#include "alert/quorin_alert.h"
#include "app/shell/s_page.h"
#include "app/shell/shell_scenes.h"
#include "app/shell/shell_storyboard.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/settings/settings_key.h"
#include "framework/ui/vl_social_media_button.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/services/mail_handler.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/switch_control.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/text_field.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::foundation::UserDefaults;

// A desktop whose mail program takes, refuses or is missing.
class FakeMailHandler : public platform::services::MailHandler {
public:
  // `available` false makes the screen stop before it composes a mail; `opens` false plays a mail
  // program that refuses the message it is handed.
  FakeMailHandler(bool available, bool opens) : available_(available), opens_(opens) {}
  bool isAvailable() const override { return available_; }
  bool open(const std::filesystem::path& file) override {
    // Recorded before the answer is given, so a refused message counts as opened too.
    opened.push_back(file);
    return opens_;
  }
  std::vector<std::filesystem::path> opened;

private:
  bool available_;
  bool opens_;
};

// Each test gets a new fixture object, and with it a new store and new screens.
class SettingsScreenTest : public platform::ui::testing::ScreenTest {
protected:
  SettingsScreenTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.settings")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    // Fills the storyboard with the scenes that `openSettings` instantiates by name.
    addShellScenes(storyboard_);
  }

  // Every call makes a new navigation controller and a new settings screen, so a second call reads
  // the preferences from the store again. The returned reference is good until the next call,
  // which replaces `settings_`.
  SettingsVC& openSettings() {
    navigation_ = storyboard_.instantiate(scene::main);
    settings_ = storyboard_.instantiate(scene::settings);
    navigation_->setViewControllers({settings_}, false);
    window().setRootViewController(navigation_);
    settle();
    return *settings_;
  }

  // Works for rows of the first section. A failed ASSERT leaves just this helper, not the test
  // that called it.
  void tapRow(SPage page) {
    const std::int64_t row = rowIndex(page, 0);
    ASSERT_GE(row, 0);
    platform::ui::TableView& table = *settings_->tableView();
    // The row is scrolled into view first, so that its cell can be found and touched.
    table.scrollToRow({.section = 0, .row = row}, platform::ui::TableView::ScrollPosition::middle, false);
    settle();
    platform::ui::TableViewCell* cell = table.cellForRow({.section = 0, .row = row});
    ASSERT_NE(cell, nullptr);
    // The touch lands in the middle of the cell. A link button spans the row and gets it if it
    // takes touches, while a switch at the trailing edge is missed.
    tap(*cell);
    settle();
  }

  UserDefaults& defaults() { return UserDefaults::standard(); }

  // Declared before the screens, so it is set up before them and destroyed after them.
  testing::ScopedStore store_;

private:
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  std::shared_ptr<SettingsVC> settings_;
};

TEST_F(SettingsScreenTest, AFirstOpeningStoresTheDefaultsItShows) {
  SettingsVC& settings = openSettings();
  EXPECT_EQ(defaults().object("optionFontSize"), 20.0);
  EXPECT_EQ(settings.tileFontSize->text(), "20");
  EXPECT_EQ(defaults().object("isShowingSquareTiles"), true);
  EXPECT_TRUE(settings.dmScreenTileTypeSwitch->isOn());
  EXPECT_EQ(settings.dmScreenTileTypeLabel->text(), "Show Squares");
  // The two switches differ on empty settings: the tile shape is stored as true by the opening,
  // while the card type reads as false and nothing is stored for it.
  EXPECT_EQ(defaults().object("isShowingSpellCards"), std::nullopt);
  EXPECT_FALSE(settings.compendiumCardTypeSwitch->isOn());
  EXPECT_EQ(settings.compendiumCardTypeLabel->text(), "Show Tiles");
  // `rfind` from position 0 tests for a prefix, so the version number itself may change freely.
  EXPECT_EQ(settings.versionLabel->text().rfind("Version ", 0), 0U);
  // The link buttons take their rows' width once the rows are laid out.
  for (const quorin::VLSocialMediaButton* link : {settings.rateUsButton, settings.contactUsButton}) {
    EXPECT_GT(link->bounds().width(), 0);
    EXPECT_EQ(link->button->frame(), link->bounds());
  }
  for (const char* header : {"VelmoraDM", "Rate Us", "Contact Us", "Patch Notes"})
    EXPECT_TRUE(shows(header)) << header;
  snapshot("first-opening");
  // The dark style takes other colours for the text, the background and the switches' off track,
  // so it gets its own picture.
  openWindow(platform::ui::testing::ScreenSize::phone, platform::ui::InterfaceStyle::dark);
  openSettings();
  snapshot("first-opening");
}

TEST_F(SettingsScreenTest, EachSwitchStoresItsChoiceAndNamesIt) {
  struct Case {
    const char* key;
    // Pointers to members, because the controls do not exist until a screen has been opened inside
    // the loop.
    platform::ui::SwitchControl* SettingsVC::*toggle;
    platform::ui::Label* SettingsVC::*label;
    const char* offText;
    const char* onText;
  };
  const Case cases[] = {
      {"isShowingSquareTiles", &SettingsVC::dmScreenTileTypeSwitch, &SettingsVC::dmScreenTileTypeLabel,
       "Show Long Rectangles", "Show Squares"},
      {"isShowingSpellCards", &SettingsVC::compendiumCardTypeSwitch, &SettingsVC::compendiumCardTypeLabel,
       "Show Tiles", "Show Cards"},
  };
  for (const Case& c : cases) {
    SettingsVC& settings = openSettings();
    platform::ui::SwitchControl& toggle = *(settings.*c.toggle);
    const bool was = toggle.isOn();
    // Two taps pass through both states whatever the default is: square tiles go from true to
    // false and back, spell cards from false to true and back.
    for (const bool expected : {!was, was}) {
      tap(toggle);
      settle();
      EXPECT_EQ(defaults().object(c.key), expected) << c.key;
      EXPECT_EQ((settings.*c.label)->text(), expected ? c.onText : c.offText) << c.key;
    }
    // What was stored is what the next opening shows.
    tap(toggle);
    settle();
    // The third tap left the switch opposite to its default, so a screen that ignored the store
    // would fail here.
    EXPECT_EQ((openSettings().*c.toggle)->isOn(), !was) << c.key;
  }
}

TEST_F(SettingsScreenTest, TheFontSizeIsAWholeNumberAndOnlyANumberReplacesIt) {
  // A fraction of .8 tells cutting off from rounding, which would show 18.
  defaults().set("optionFontSize", 17.8);
  SettingsVC& settings = openSettings();
  EXPECT_EQ(settings.tileFontSize->text(), "17");
  tapRow(SPage::dmScreenFontSize);
  ASSERT_TRUE(shows("Font Size"));
  auto* field = findVisible<platform::ui::TextField>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "17");
  snapshot("font-size");
  // An empty field holds no number, so closing the dialog must store nothing.
  field->setText("");
  auto* alert = findVisible<quorin_alert::QuorinAlert>();
  ASSERT_NE(alert, nullptr);
  // A tap on the dimmed backdrop beside the dialog (the fixture taps a view's centre, which the
  // dialog covers).
  alert->didTappedOnBackgroundView();
  settle();
  EXPECT_FALSE(shows("Font Size"));
  // Still 17.8 and not 17: neither opening the screen nor closing the dialog writes the shortened
  // number back.
  EXPECT_EQ(defaults().object("optionFontSize"), 17.8);
  EXPECT_EQ(settings.tileFontSize->text(), "17");

  tapRow(SPage::dmScreenFontSize);
  field = findVisible<platform::ui::TextField>();
  ASSERT_NE(field, nullptr);
  // The field opens with 17 in it and is emptied so that the typed digits stand alone.
  field->setText("");
  type("24");
  alert = findVisible<quorin_alert::QuorinAlert>();
  ASSERT_NE(alert, nullptr);
  alert->didTappedOnBackgroundView();
  settle();
  EXPECT_EQ(defaults().object("optionFontSize"), 24.0);
  // The row shows the new size at once, without opening the screen again.
  EXPECT_EQ(settings.tileFontSize->text(), "24");
}

TEST_F(SettingsScreenTest, TheContactMailTellsTheUserWhenItDidNotReachAMailProgram) {
  struct Case {
    const char* name;
    bool available;
    bool opens;
    const char* shown; // null: nothing to say
  };
  const Case cases[] = {
      {"no mail program", false, false, "It looks like you do not have your email set up with your phone!"},
      {"handed over", true, true, nullptr},
      {"refused", true, false, "Mail Not Sent"},
  };
  for (const Case& c : cases) {
    auto handler = std::make_shared<FakeMailHandler>(c.available, c.opens);
    // Puts the fake in place for one round of the loop.
    const platform::services::ScopedMailHandler scoped(handler);
    // A new screen for each case, since "handed over" expects no message and must not see the one
    // from the case before.
    openSettings();
    tapRow(SPage::contactUs);
    // `mailFinished` is put off with `later`, so the queue is given another chance to run before
    // the checks.
    settle();
    // The refused message was still offered to the mail program, so it counts here as well.
    EXPECT_EQ(handler->opened.size(), c.available ? 1U : 0U) << c.name;
    if (c.shown != nullptr) {
      EXPECT_TRUE(shows(c.shown)) << c.name;
      snapshot(std::string("mail-") + c.name);
    } else {
      EXPECT_FALSE(shows("Mail Not Sent")) << c.name;
      EXPECT_FALSE(shows("Oops")) << c.name;
    }
  }
}

TEST_F(SettingsScreenTest, AMailThatCouldNotBeWrittenSaysSo) {
  // This mail program would take the message, so the failure can come just from writing it.
  const auto handler = std::make_shared<FakeMailHandler>(true, true);
  const platform::services::ScopedMailHandler scoped(handler);
  // The mail folder's name is taken by a file: the message cannot be written.
  std::ofstream(platform::services::MailComposer::defaultFolder()) << "not a folder";
  openSettings();
  tapRow(SPage::contactUs);
  settle();
  // The message failed before there was a file to hand over.
  EXPECT_TRUE(handler->opened.empty());
  EXPECT_TRUE(shows("Mail Not Sent"));
}

TEST_F(SettingsScreenTest, RowsOfTheFirstSectionOpenTheirScreensAndTheOthersDoNothingThroughTheTable) {
  struct Case {
    SPage page;
    const char* logged; // null: nothing
  };
  const Case cases[] = {
      {SPage::dmScreenVisiblityOptions, "view visibility options"},
      {SPage::dmScreenTileType, nullptr},
      {SPage::compendiumCardType, nullptr},
  };
  openSettings();
  for (const Case& c : cases) {
    // A new capture for each row, so the lines seen belong to this tap alone.
    platform::foundation::LogCapture log;
    tapRow(c.page);
    const bool found = c.logged != nullptr && std::ranges::any_of(log.lines(), [&c](const std::string& line) {
                         return line.find(c.logged) != std::string::npos;
                       });
    EXPECT_EQ(found, c.logged != nullptr) << rowIndex(c.page, 0);
    if (c.logged == nullptr) {
      // Flipping the tile shape switch would log its state, so silence also shows that a tap on
      // the row's middle left that switch alone.
      EXPECT_TRUE(log.lines().empty()) << rowIndex(c.page, 0);
    }
  }
}

TEST_F(SettingsScreenTest, RateUsOpensTheProgramsOwnStorePage) {
  std::vector<std::string> opened;
  // Collects the address in place of opening it, and returns true as if the link had been opened.
  const quorin::Quorin::ScopedLinkOpener opener{[&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  }};
  openSettings();
  // `didSelectRowAt` has no action for this row; the tap reaches the link button itself.
  tapRow(SPage::rate);
  ASSERT_EQ(opened.size(), 1U);
  const std::string storeId = quorin::VLSocialMediaPlatform(quorin::VLSocialMediaPlatform::velmoraDM).link();
  // Looks for the platform's link inside the opened address, so whatever surrounds it does not
  // matter.
  EXPECT_NE(opened.front().find(storeId), std::string::npos) << opened.front();
}

// Needs no screen or store, as the lookups work on constant tables.
TEST(SettingsRows, ARowIsFoundOnlyInItsOwnSection) {
  struct Case {
    SPage page;
    std::int64_t section;
    std::int64_t row;
  };
  // Covers the first and last row of a section, a page that belongs to another section, one that
  // belongs to none, and the section numbers just outside the range, 4 and -1.
  const Case cases[] = {
      {SPage::rate, 0, 0},          {SPage::compendiumCardType, 0, 6},
      {SPage::versionNumber, 3, 0}, {SPage::versionNumber, 0, -1},
      {SPage::banner, 0, -1},       {SPage::rate, 4, -1},
      {SPage::rate, -1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rowIndex(c.page, c.section), c.row) << c.section << "/" << c.row;
  EXPECT_EQ(settingsSection(1).size(), 6U);
  EXPECT_EQ(settingsSection(2).size(), 7U);
}

} // namespace
} // namespace velmora
