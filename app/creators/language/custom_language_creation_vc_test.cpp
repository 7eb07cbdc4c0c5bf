// The language creator in its navigation scene over a fresh store, as the homebrew list opens it:
// its five pages, filling and saving, the name check, editing, leaving, a refused save, Clear and
// Paste, and the state kept across quitting the program.

#include "app/creators/language/custom_language_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/stored_records.h"
#include "app/store/testing/write_lock.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/creator_pages/cl_pages.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/object/editing_object.h"
#include "app/universal/object/uvl_object.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_textbox_pane.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/foundation/log.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"
#include "platform/ui/window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

struct Opener : CompendiumDelegate {
  std::vector<bool> changes;
  int refreshes = 0;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override { ++refreshes; }
};

CustomPLanguage* storeLanguage(const std::string& name, const std::string& description = "") {
  auto stored = mastermind(nullptr, LanguageValues{name, description, nullptr, std::nullopt});
  EXPECT_TRUE(stored.ok()) << name;
  return stored.ok() ? *stored : nullptr;
}

class LanguageCreatorTest : public testing::CreatorScreenTest<CustomLanguageCreationVC, CLPages> {
protected:
  LanguageCreatorTest() : CreatorScreenTest("test.language.creator") {}

  /// A creator presented full screen, as the list opens it; `record` is the language to edit.
  CustomLanguageCreationVC& open(UVLObjectPtr record = nullptr) {
    return openCreator(scene::languageCreatorNavigation, opener_, std::move(record));
  }

  platform::ui::TextField& nameField() { return *pane<vlo::VLOTextfieldPane>(CLPages::name).textfield; }
  platform::ui::TextView& descriptionBox() {
    return *pane<vlo::VLOTextboxPane>(CLPages::description).textbox;
  }

  /// Sets the working values as typing would and writes them into the panes.
  void fill(const std::string& name, const std::string& description = "") {
    creator_->values.name = name;
    creator_->values.additionalInformation = description;
    creator_->fillPanes();
  }

  std::vector<std::string> storedNames() {
    std::vector<std::string> names;
    for (CustomPLanguage* language : storedRecords<CustomPLanguage>())
      names.push_back(language->name().value_or(""));
    std::ranges::sort(names);
    return names;
  }

  std::vector<std::string> reviewCard() {
    auto* review = &pane<vlo::VLOReviewPane>(CLPages::review);
    std::vector<std::string> card;
    for (platform::ui::View* part : review->card->group(vlo::VLOCardState::long_))
      if (auto* label = dynamic_cast<platform::ui::Label*>(part)) card.push_back(label->text());
    return card;
  }

  void pressEscape() {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window().nativeWindow(), &key);
    settle();
  }

  std::shared_ptr<Opener> opener_ = std::make_shared<Opener>();
};

TEST_F(LanguageCreatorTest, ShowsItsFivePagesWithTheirQuestionsAndButtons) {
  forEachLook([&](const platform::ui::testing::Look& each) {
    root().setRestorationIdentifier("testRoot");
    open();
    const std::string look = each.name('-');
    for (const CLPages shown : CLPages::allCases()) {
      goTo(shown);
      EXPECT_TRUE(shows(shown.question())) << shown.rawValue();
      snapshot(std::string(shown.rawValue()) + "-" + look);
    }
  });
  EXPECT_TRUE(shows("Save"));
  goTo(CLPages::description);
  for (const char* button : {"Clear", "Paste"})
    EXPECT_TRUE(shows(button)) << button;
  creator_->showJumpMenu();
  settle();
  for (const char* title : {"Name", "Description", "Source", "Tags", "Review"})
    EXPECT_TRUE(shows(title)) << title;
}

TEST_F(LanguageCreatorTest, TypingAndSavingStoresTheLanguageOnceAndTellsTheOpener) {
  CustomLanguageCreationVC& creator = open();
  pane<vlo::VLOTextfieldPane>(CLPages::name).startEditing();
  settle();
  type("  Deep Gnomish  \n");
  settle();
  fill(creator.values.name, "Spoken under the mountain.");
  goTo(CLPages::review);
  EXPECT_EQ(reviewCard(), (std::vector<std::string>{"Deep Gnomish", "Custom", "Language"}));
  EXPECT_TRUE(shows("Spoken under the mountain."));
  snapshot("review-filled");
  // Two presses before the name check answers write one language.
  creator.validateCreation();
  creator.validateCreation();
  settle();
  EXPECT_EQ(storedNames(), std::vector<std::string>{"Deep Gnomish"});
  EXPECT_EQ(storedRecords<CustomPLanguage>().front()->additionalInfo(), "Spoken under the mountain.");
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(opener_->refreshes, 1);
  EXPECT_EQ(opener_->changes, std::vector<bool>{true});
}

// Names are one name when they differ only in case, in blanks at the ends or in how an accent is
// encoded; a different accent is a different name.
TEST_F(LanguageCreatorTest, TheNameCheckRefusesTheSameNameInAnyCaseOrSpacing) {
  storeLanguage("Gnollish");
  struct Case {
    std::string name;
    bool refused;
  };
  storeLanguage("\u00C9lan Tongue");
  for (const Case& c : {Case{"ELVISH", true}, Case{" elvish\n", true}, Case{"gnollish", true},
                        Case{"E\u0301lan Tongue", true}, Case{"Elan Tongue", false}}) {
    CustomLanguageCreationVC& creator = open();
    fill(c.name);
    save();
    const bool refused =
        shows("There seems to be a custom or standard language with this name already. Please "
              "change the name to something unique.");
    EXPECT_EQ(refused, c.refused) << c.name;
    EXPECT_EQ(isOpen(), c.refused) << c.name;
    if (c.name == "ELVISH") snapshot("refused-name");
    if (isOpen()) {
      EXPECT_EQ(creator.vloPages->currentPage(), CLPages(CLPages::name).index());
      root().dismiss(false);
      settle();
    }
  }
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"Elan Tongue", "Gnollish", "\u00C9lan Tongue"}));
}

TEST_F(LanguageCreatorTest, ABlankNameIsRefusedBeforeAnythingIsFetched) {
  for (const std::string& name : {std::string(), std::string(" \t\n")}) {
    open();
    fill(name);
    goTo(CLPages::review);
    save();
    EXPECT_TRUE(shows("Your language deserves an epic name!")) << name.size();
    EXPECT_EQ(creator_->vloPages->currentPage(), 0);
    EXPECT_TRUE(storedRecords<CustomPLanguage>().empty());
    root().dismiss(false);
    settle();
  }
}

TEST_F(LanguageCreatorTest, EditingFillsThePagesAndKeepsTheNameFreeOfItself) {
  CustomPLanguage* gnollish = storeLanguage("Gnollish", "Yips and barks.");
  storeLanguage("Sylvan Cant");
  open(UVLLanguage{true, std::nullopt, gnollish}.asObject());
  EXPECT_EQ(nameField().text(), "Gnollish");
  EXPECT_EQ(descriptionBox().text(), "Yips and barks.");
  // Renamed to another stored language: refused.
  fill("sylvan cant", "Yips and barks.");
  save();
  EXPECT_TRUE(
      shows("There seems to be a custom or standard language with this name already. Please change the "
            "name to something unique."));
  root().dismiss(false);
  settle();

  open(UVLLanguage{true, std::nullopt, gnollish}.asObject());
  creator_->values.additionalInformation = "Barks only.";
  save();
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"Gnollish", "Sylvan Cant"}));
  EXPECT_EQ(gnollish->additionalInfo(), "Barks only.");
}

TEST_F(LanguageCreatorTest, LeavingAsksFirstAndExitWritesNothing) {
  open();
  fill("Abyssal Cant");
  creator_->VLOPagesBackPressed();
  settle();
  EXPECT_TRUE(shows("Are you sure you want to leave custom language creation?"));
  snapshot("leave-question");
  press(alertShowing("Exiting"), QuorinAlertButton::doubleTextLeft);
  EXPECT_FALSE(isOpen());
  EXPECT_TRUE(storedRecords<CustomPLanguage>().empty());
  EXPECT_EQ(opener_->changes, std::vector<bool>{false});

  // Esc asks the same, and "Save" there saves.
  open();
  fill("Abyssal Cant");
  pressEscape();
  EXPECT_TRUE(shows("Are you sure you want to leave custom language creation?"));
  press(alertShowing("Exiting"), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(storedNames(), std::vector<std::string>{"Abyssal Cant"});
}

// The store refuses the write while another connection holds its lock: the user is told, the
// creator stays with every value and nothing half written, and the next try stores it once.
TEST_F(LanguageCreatorTest, ARefusedSaveKeepsTheCreatorOpenWithEverything) {
  testing::ScopedStore failing(testing::failingFast());
  CustomLanguageCreationVC& creator = open();
  // A megabyte of words: one unbroken word of that length costs the text view's line breaking
  // minutes and checks nothing more.
  std::string huge = "Signs chalked on walls.";
  while (huge.size() < (1U << 20))
    huge += " Signs chalked on walls.";
  fill("Thieves' Cant \U0001F5E1", huge);
  {
    testing::WriteLock lock(failing.path());
    platform::foundation::LogCapture console;
    save();
    EXPECT_TRUE(alertShowing("Not Saved") != nullptr);
    // Named as the user knows it, with the store's own reason.
    EXPECT_NE(findPart("This language could not be saved: "), nullptr);
    EXPECT_EQ(findPart("CustomPLanguage"), nullptr);
    EXPECT_NE(findPart("locked"), nullptr);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(creator.values.name, "Thieves' Cant \U0001F5E1");
    EXPECT_EQ(creator.values.additionalInformation.size(), huge.size());
    EXPECT_FALSE(creator.isSaving());
  }
  EXPECT_TRUE(storedRecords<CustomPLanguage>().empty());
  press(alertShowing("Not Saved"), QuorinAlertButton::singleIcon);
  save();
  EXPECT_FALSE(isOpen());
  failing.reopen();
  const auto stored = storedRecords<CustomPLanguage>();
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored.front()->name(), "Thieves' Cant \U0001F5E1");
  EXPECT_EQ(stored.front()->additionalInfo()->size(), huge.size());
}

TEST_F(LanguageCreatorTest, ClearAndPasteOnTheDescription) {
  open();
  goTo(CLPages::description);
  const auto press = [this](vlo::VLOPageButton button) {
    creator_->VLOPagesButtonPressed(CLPages(CLPages::description).index(), button);
    settle();
  };
  auto& clipboard = platform::services::Pasteboard::general();
  clipboard.setString("");
  press(vlo::VLOPageButton::doubleTextRight);
  EXPECT_TRUE(shows("There isn't anything to paste from your clipboard!"));
  this->press(alertShowing("Paste Failed"), QuorinAlertButton::singleIcon);

  // Into an empty box at once; a box of only spaces on the clipboard is pasted.
  clipboard.setString("  ");
  press(vlo::VLOPageButton::doubleTextRight);
  EXPECT_EQ(creator_->values.additionalInformation, "  ");
  clipboard.setString("Whistles.");
  press(vlo::VLOPageButton::doubleTextRight);
  this->press(alertShowing("Would you like to replace or append contents from your clipboard?"),
              QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator_->values.additionalInformation, "  Whistles.");
  EXPECT_EQ(descriptionBox().text(), "  Whistles.");

  press(vlo::VLOPageButton::doubleTextLeft);
  this->press(alertShowing("Are you sure you want to clear the contents of this textbox?"),
              QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator_->values.additionalInformation, "");
  press(vlo::VLOPageButton::doubleTextLeft);
  EXPECT_FALSE(shows("Are you sure you want to clear the contents of this textbox?"));
}

// Quitting with the creator open and launching again brings it back with every value, on the page
// it was on, still editing the same stored language, whatever the first appearance does.
TEST_F(LanguageCreatorTest, ARestartReopensTheCreatorFilled) {
  CustomPLanguage* gnollish = storeLanguage("Gnollish", "Yips.");
  const std::int64_t key = gnollish->primaryKey();
  storeLanguage("Orcish Cant");
  open(UVLLanguage{true, std::nullopt, gnollish}.asObject());
  fill("Gnollish Pidgin", "Yips and trade words.");
  goTo(CLPages::tags);
  creator_ = restart([&] { EXPECT_TRUE(gnollish->isEditing()); });
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->values.name, "Gnollish Pidgin");
  EXPECT_EQ(nameField().text(), "Gnollish Pidgin");
  EXPECT_EQ(descriptionBox().text(), "Yips and trade words.");
  EXPECT_EQ(creator_->vloPages->currentPage(), CLPages(CLPages::tags).index());
  ASSERT_NE(creator_->previous, nullptr);
  EXPECT_EQ(creator_->previous->primaryKey(), key);
  EXPECT_FALSE(creator_->previous->isEditing());
  snapshot("restored");
  save();
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"Gnollish Pidgin", "Orcish Cant"}));
}

// A mark left by an abandoned edit binds no later creator to its object, and the launch clears it.
TEST_F(LanguageCreatorTest, AStaleEditMarkIsNeverAdopted) {
  CustomPLanguage* abandoned = storeLanguage("Giant");
  ASSERT_TRUE(setEditingMark(*abandoned, true));
  ASSERT_TRUE(CoreDataStack::saveContext());
  open();
  fill("Goblin Cant");
  creator_ = restart({}, Store::kept);
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->previous, nullptr);
  EXPECT_TRUE(clearEditingMarks());
  EXPECT_FALSE(abandoned->isEditing());
  save();
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"Giant", "Goblin Cant"}));
}

} // namespace
} // namespace velmora
