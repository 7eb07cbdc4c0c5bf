// The background creator in its navigation scene over a fresh store, as the homebrew list opens it:
// its fifteen pages and which of them show, the review, the characteristics lists, templates,
// saving with its checks, editing a stored background and the state kept across quitting.

#include "app/creators/background/custom_background_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_content_views.h"
#include "alert/quorin_alert_view.h"
#include "alert/testing/window_keys.h"
#include "app/creators/background/create_background_coder_object.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/content_flag_records.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/vl_search_alert.h"
#include "pages/kit/tiles/titled_box.h"
#include "pages/quorin_mf_big_box.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/log.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_view.h"
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDSkills;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;
using Texts = std::vector<std::string>;

// Plays the screen that opened the creator. It ignores the content-changed call and counts
// refreshes, so a test can tell that a save reported back and how often.
struct BackgroundOpener : CompendiumDelegate {
  int refreshes = 0;
  void compendiumContentChanged(bool) override {}
  void compendiumRefresh() override { ++refreshes; }
};

// Wraps a built-in feature in a new container as a leveled feature, without a custom record. Two
// calls for the same feature give two objects, so the tests compare features by name and not by
// pointer.
std::shared_ptr<UVLFeatureContainer> builtInFeature(quorin::DnDFeatures::Case feature) {
  return std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, false, nullptr,
                                               quorin::DnDFeatures(feature), std::nullopt);
}

// Puts a background into the store through the writer directly, without opening the creator. The
// check is an EXPECT because gtest's ASSERT macros need a function returning void; after a failed
// write the caller gets null and the test runs on.
CustomPBackground* storeBackground(const BackgroundValues& values) {
  auto stored = mastermind(nullptr, values);
  EXPECT_TRUE(stored.ok()) << values.name;
  return stored.ok() ? *stored : nullptr;
}

// Matches a whole entry, not a part of one: "Skills" is not found in a list that holds just "Free
// Skills" and "# of Skills".
bool backgroundHas(const Texts& texts, const std::string& text) {
  return std::ranges::find(texts, text) != texts.end();
}

// Most tests set the creator's values or call its delegate methods directly, then call settle()
// before looking at alerts or pages. The helpers below turn pages, lists and the review into plain
// strings that can be compared.
class BackgroundCreatorTest : public testing::CreatorScreenTest<CustomBackgroundCreationVC, CustBPage> {
protected:
  BackgroundCreatorTest() : CreatorScreenTest("test.background.creator") {}

  // Without a record the creator opens empty for a new background; with one it opens to edit that
  // record. Each call hands over the same opener, so its refresh count runs on across several
  // openings in one test.
  CustomBackgroundCreationVC& open(UVLObjectPtr record = nullptr) {
    return openCreator(scene::backgroundCreatorNavigation, opener_, std::move(record));
  }

  // Calls the button handler with the page's fixed index instead of tapping, so the page need not
  // be the one in front. The characteristics test uses this to press Clear on the flaws page while
  // the traits page is showing.
  void pressPageButton(CustBPage shown, vlo::VLOPageButton button) {
    creator_->VLOPagesButtonPressed(CustBPage(shown).index(), button);
    settle();
  }

  /// Types `text` into the text view of the alert titled `title` and closes it by a tap beside it.
  void answer(std::string_view title, const std::string& text) {
    // A failed ASSERT leaves this helper but not the calling test, which then goes on and fails at
    // its next expectation. The tap beside the card confirms the text; it does not cancel the
    // prompt.
    QuorinAlert* prompt = alertShowing(title);
    ASSERT_NE(prompt, nullptr) << title;
    prompt->view->textviewModule->textview->setText(text);
    prompt->didTappedOnBackgroundView();
    settle();
  }

  /// The visible pages' titles, in order.
  Texts shownTitles() {
    Texts titles;
    // The visibility flags are indexed by the page's fixed position among all fifteen, hidden
    // pages included. Going through allCases() therefore gives the titles in page order.
    for (const CustBPage shown : CustBPage::allCases())
      if (creator_->vloPages->visibility[static_cast<std::size_t>(shown.index())])
        titles.push_back(shown.title());
    return titles;
  }

  /// The review's boxes as "title: text".
  Texts review() {
    // Tests often write to the values or wrappers without passing through a handler that would
    // refresh the review, so it is rebuilt here before being read.
    creator_->refreshReview();
    Texts boxes;
    // The stack may hold other views between the boxes; the cast skips whatever is not a big box,
    // so the size of the result is the number of boxes.
    for (platform::ui::View* box :
         pane<vlo::VLOReviewPane>(CustBPage::review).reviewContentStack->arrangedSubviews())
      if (auto* titled = dynamic_cast<vlo::QuorinMFBigBox*>(box))
        boxes.push_back(titled->title->text() + ": " + titled->content->text());
    return boxes;
  }

  // Asks the creator as the list pane's delegate instead of reading drawn cells, so a list can be
  // checked while its page is not in front. A missing count is taken as an empty list.
  Texts rows(CustBPage shown) {
    auto& list = pane<vlo::VLOListPane>(shown);
    Texts texts;
    for (std::int64_t row = 0; row < creator_->VLOListPaneNumberOfItems(list).value_or(0); ++row) {
      const auto item = creator_->VLOListPaneItemFor(list, row);
      texts.push_back(item->title + " / " + item->subtitle);
    }
    return texts;
  }

  // Held by the fixture so that it outlives each creator opened in a test and can still be read
  // after the creator has closed.
  std::shared_ptr<BackgroundOpener> opener_ = std::make_shared<BackgroundOpener>();
};

// Walks through the visible pages in each look and takes a snapshot of each one, named after the
// page and the look. The expectations after the loop run once, on the creator opened for the last
// look.
TEST_F(BackgroundCreatorTest, ShowsItsFifteenPagesInEveryLook) {
  forEachLook([&](const platform::ui::testing::Look& each) {
    root().setRestorationIdentifier("testRoot");
    open();
    const std::string look = each.name('-');
    for (const CustBPage shown : CustBPage::allCases()) {
      // A new background has zero skills to choose, so the Skills page is hidden and gets neither
      // a visit nor a snapshot here.
      if (!creator_->vloPages->visibility[static_cast<std::size_t>(shown.index())]) continue;
      goTo(shown);
      EXPECT_TRUE(shows(shown.question())) << shown.rawValue();
      snapshot(std::string(shown.rawValue()) + "-" + look);
    }
  });
  for (const char* title :
       {"Edition", "# of Skills", "Free Skills", "Starting Equipment", "Personality Traits"})
    EXPECT_EQ(std::ranges::count(shownTitles(), std::string(title)), 1) << title;
  // With no gold entered the page still shows an amount, 0 gp, instead of leaving the line out.
  goTo(CustBPage::startingEquipment);
  EXPECT_TRUE(shows("or Starting Gold : 0 gp"));
  goTo(CustBPage::bonds);
  EXPECT_TRUE(shows("Start from..."));
}

// The skills page shows only with skills to choose; the characteristics only for the 2014 rules,
// and the review follows: ten boxes, or six.
TEST_F(BackgroundCreatorTest, TheEditionAndTheNumberOfSkillsDecideWhichPagesShow) {
  open();
  settle();
  // The ten pages that show whatever the edition and the number of skills are. Their order
  // matters, since the list is later compared with the shown titles entry by entry.
  const Texts always{"Name",     "Description", "Edition", "Free Skills", "# of Skills", "Starting Equipment",
                     "Features", "Source",      "Tags",    "Review"};
  const Texts characteristics{"Personality Traits", "Ideals", "Bonds", "Flaws"};
  auto& numSkills = pane<vlo::VLOPickerPane>(CustBPage::numSkills);
  auto& edition = pane<vlo::VLOPickerPane>(CustBPage::is2024);
  // The rows run from 0 to 18, which makes 19, and a row's index is the number it stands for: row
  // 18 is titled "18". In the edition picker row 1 is 2024 and row 0 is 2014.
  EXPECT_EQ(creator_->VLOPickerPaneNumberOfRows(numSkills), 19);
  EXPECT_EQ(creator_->VLOPickerPaneTitleFor(numSkills, 18), "18");
  EXPECT_EQ(creator_->VLOPickerPaneTitleFor(edition, 1), "2024");
  // Ten constant pages and four characteristics pages make 14; the fifteenth, Skills, is hidden
  // while the number to choose is 0.
  EXPECT_EQ(std::ssize(shownTitles()), 14);
  EXPECT_FALSE(backgroundHas(shownTitles(), std::string("Skills")));
  EXPECT_EQ(review().size(), 10U);

  creator_->VLOPickerPaneDidSelect(numSkills, 2);
  creator_->VLOPickerPaneDidSelect(edition, 1);
  settle();
  EXPECT_EQ(creator_->values.numberOfChoices, 2);
  EXPECT_TRUE(creator_->values.is2024);
  Texts expected = always;
  // Index 5 is the place right after "# of Skills" and before "Starting Equipment". The expected
  // list is then eleven titles long: the ten constant ones and Skills, without the four
  // characteristics.
  expected.insert(expected.begin() + 5, "Skills");
  EXPECT_EQ(shownTitles(), expected);
  const Texts boxes = review();
  // The four characteristics boxes are gone, which takes the review from ten boxes to six. Empty
  // values still keep their box and read "None".
  ASSERT_EQ(boxes.size(), 6U);
  EXPECT_EQ(boxes[0], "Description: None");
  EXPECT_EQ(boxes[1], "Features: None");
  EXPECT_EQ(boxes[2], "Starting Equipment: None");
  EXPECT_TRUE(boxes[3].starts_with("Skill Proficiencies: "));
  EXPECT_TRUE(boxes[5].starts_with("Tags: "));
  goTo(CustBPage::review);
  snapshot("review-2024");

  // Going back to 2014 must bring the four pages back, so the edition may hide them but not remove
  // them for good.
  creator_->VLOPickerPaneDidSelect(edition, 0);
  settle();
  for (const std::string& title : characteristics)
    EXPECT_TRUE(backgroundHas(shownTitles(), title)) << title;
}

// Entries are identified by their index, not by their text, which is why equal ones can stand side
// by side. The separator must be kept out because a table is stored as one string joined with
// "##".
TEST_F(BackgroundCreatorTest, CharacteristicsAreAddedEditedRemovedAndNeverHoldTheSeparator) {
  open();
  goTo(CustBPage::personalityTraits);
  // "Quiet" is entered twice on purpose: a duplicate is accepted and gets its own row and number.
  for (const char* trait : {"Quiet", "Loud", "Quiet"}) {
    pressPageButton(CustBPage::personalityTraits, vlo::VLOPageButton::doubleTextRight);
    answer("Personality Trait", trait);
  }
  pressPageButton(CustBPage::personalityTraits, vlo::VLOPageButton::doubleTextRight);
  // Stored as it is, this one trait would be read back as two, "Brave" and "Bold". The creator
  // refuses it and says so, and the list below still has three rows.
  answer("Personality Trait", "Brave##Bold");
  EXPECT_NE(alertShowing("Not Added"), nullptr);
  press(alertShowing("Not Added"), QuorinAlertButton::singleIcon);
  EXPECT_EQ(
      rows(CustBPage::personalityTraits),
      (Texts{"Quiet / personality trait 1", "Loud / personality trait 2", "Quiet / personality trait 3"}));

  // The row's icon removes at once and the rest are numbered again.
  creator_->VLOListPaneDetailPressedFor(pane<vlo::VLOListPane>(CustBPage::personalityTraits), 0);
  settle();
  EXPECT_EQ(rows(CustBPage::personalityTraits),
            (Texts{"Loud / personality trait 1", "Quiet / personality trait 2"}));

  // Editing: an emptied text keeps the entry, a new one replaces it untrimmed.
  auto& traits = pane<vlo::VLOListPane>(CustBPage::personalityTraits);
  // Pressing a row opens the edit prompt for that entry, whereas the row's icon used above deletes
  // without asking.
  creator_->VLOListPanePressedFor(traits, 0);
  settle();
  // Confirming an empty text does not delete the entry; "Loud" stays where it was. Deleting goes
  // through the icon or the trash button.
  answer("edit background trait", "");
  EXPECT_EQ(creator_->values.personalityTraits, (Texts{"Loud", "Quiet"}));
  creator_->VLOListPanePressedFor(traits, 0);
  settle();
  // The blanks around the word are kept in the list, unlike those around the background's name,
  // which the writer trims.
  answer("edit background trait", " Booming ");
  EXPECT_EQ(creator_->values.personalityTraits, (Texts{" Booming ", "Quiet"}));
  // The trash icon asks, and "Yes" removes.
  creator_->VLOListPanePressedFor(traits, 1);
  settle();
  press(alertShowing("edit background trait"), QuorinAlertButton::doubleIconLeft);
  press(alertShowing("Are you sure you want to delete this entry?"), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator_->values.personalityTraits, Texts{" Booming "});

  // Clear asks only with entries.
  pressPageButton(CustBPage::flaws, vlo::VLOPageButton::doubleTextLeft);
  // The flaws list is empty, so pressing Clear there opens no question. The traits list still has
  // one entry, so the same button asks there.
  EXPECT_FALSE(shows("Are you sure you want to remove all entries?"));
  pressPageButton(CustBPage::personalityTraits, vlo::VLOPageButton::doubleTextLeft);
  // The left button declines, so the single trait survives; the right button in the second round
  // empties the table.
  press(alertShowing("Are you sure you want to remove all entries?"), QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(creator_->values.personalityTraits.size(), 1U);
  pressPageButton(CustBPage::personalityTraits, vlo::VLOPageButton::doubleTextLeft);
  press(alertShowing("Are you sure you want to remove all entries?"), QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(creator_->values.personalityTraits.empty());
}

// A trait typed into its prompt is kept when Enter comes after the text was left for the card: the
// prompt closes with its text, as its bar's Done closes it, not by its cancel icon.
TEST_F(BackgroundCreatorTest, EnterAfterTheTraitWasTypedKeepsIt) {
  open();
  goTo(CustBPage::personalityTraits);
  // Looks up the real Add button on the page and taps it, because this test is about focus and
  // keys, which calling the handler directly would bypass.
  auto* add = platform::ui::findSubview<platform::ui::Button>(
      *creator_->vloPages->getPageAt(CustBPage(CustBPage::personalityTraits).index()),
      [](const platform::ui::Button& button) { return button.currentTitle() == "Add"; });
  ASSERT_NE(add, nullptr);
  tap(*add);
  settle();
  QuorinAlert* prompt = alertShowing("Personality Trait");
  ASSERT_NE(prompt, nullptr);
  // The keys are sent to the window and not to the text view, so they arrive only if the prompt
  // has taken the keyboard focus by itself on opening.
  quorin_alert::testing::typeKeys(window(), "Quiet");
  // Beside the text: the card's middle is the text box itself.
  tap(*prompt->view->title);
  settle();
  // After the tap on the title Return no longer goes to the text box but to the card, and the card
  // must then close while keeping what was typed.
  quorin_alert::testing::pressReturn(window());
  settle();
  EXPECT_EQ(alertShowing("Personality Trait"), nullptr);
  EXPECT_EQ(rows(CustBPage::personalityTraits), Texts{"Quiet / personality trait 1"});
}

// Gives the template and the creation different values for what each one owns, so that a field
// copied by mistake, or left out by mistake, shows up in the comparison.
TEST_F(BackgroundCreatorTest, ATemplateCopiesTheRulesAndKeepsTheCreationsOwn) {
  BackgroundValues sailor;
  sailor.name = "Deckhand";
  sailor.personalityTraits = {"Salty"};
  sailor.ideals = {"Freedom"};
  sailor.bonds = {"My ship"};
  sailor.flaws = {"Drinks"};
  sailor.startingEquipment = {"(1) Rope"};
  sailor.numberOfChoices = 1;
  sailor.skills = {DnDSkills::athletics, DnDSkills::perception};
  sailor.freeSkills = {DnDSkills::stealth};
  sailor.tagNames = std::vector<std::string>{"Nautical"};
  CustomPBackground* stored = storeBackground(sailor);
  open();
  // These are the creation's own values, set before the template is applied. Name, description,
  // edition and features must come through unchanged, although the template has a name and an
  // edition itself.
  creator_->values.name = "Pirate";
  creator_->values.description = "Arr.";
  creator_->values.is2024 = true;
  creator_->values.features = {builtInFeature(quorin::DnDFeatures::rage)};
  creator_->applyTemplate(UVLBackground{true, std::nullopt, stored, {}});
  settle();
  EXPECT_TRUE(shows("Your creation is now using the Deckhand background as a template."));
  EXPECT_EQ(creator_->values.name, "Pirate");
  EXPECT_EQ(creator_->values.description, "Arr.");
  EXPECT_TRUE(creator_->values.is2024);
  EXPECT_EQ(creator_->values.features.size(), 1U);
  EXPECT_EQ(creator_->values.personalityTraits, Texts{"Salty"});
  EXPECT_EQ(creator_->values.flaws, Texts{"Drinks"});
  // Equipment, both skill lists and tags are read from the page wrappers, because that is where
  // they live until the background is written; looking in values would miss the copy.
  EXPECT_EQ(creator_->startingEquipmentWrapper->startingEquipment, Texts{"(1) Rope"});
  EXPECT_EQ(creator_->values.numberOfChoices, 1);
  EXPECT_EQ(creator_->skillsWrapper->skills,
            (std::vector<DnDSkills>{DnDSkills::athletics, DnDSkills::perception}));
  EXPECT_EQ(creator_->freeSkillsWrapper->skills, std::vector<DnDSkills>{DnDSkills::stealth});
  Texts tags;
  for (const UVLTag& tag : creator_->tagsWrapper->tags)
    tags.push_back(tag.name());
  // Looks for the one tag and does not compare the whole list, so other tags the creation carries
  // do not matter.
  EXPECT_TRUE(backgroundHas(tags, std::string("Nautical")));

  // "Start from..." of one characteristics page: only that table, or all four.
  creator_->values.personalityTraits = {"Mine"};
  // Traits and bonds both get texts that differ from the template's, so each of the two calls
  // below shows exactly which tables it replaced.
  creator_->values.bonds = {"Mine too"};
  creator_->replaceCharacteristics(CustBPage(CustBPage::bonds).index(),
                                   UVLBackground{true, std::nullopt, stored, {}}, false);
  EXPECT_EQ(creator_->values.bonds, Texts{"My ship"});
  EXPECT_EQ(creator_->values.personalityTraits, Texts{"Mine"});
  // The page is again bonds, but with the last argument true the page no longer limits the copy,
  // and the traits become the template's "Salty".
  creator_->replaceCharacteristics(CustBPage(CustBPage::bonds).index(),
                                   UVLBackground{true, std::nullopt, stored, {}}, true);
  EXPECT_EQ(creator_->values.personalityTraits, Texts{"Salty"});
}

// Saving checks the name and the pool of skills, refuses a name any background has, then writes
// everything once and tells the opener.
TEST_F(BackgroundCreatorTest, SavingChecksThenWritesEveryValue) {
  open();
  // The store is fresh, so the clash is with the standard Acolyte. Lower case and surrounding
  // blanks do not make a name unique.
  creator_->values.name = " acolyte ";
  save();
  EXPECT_TRUE(
      shows("There seems to be a custom or standard background with this name already. Please change the "
            "name to something unique."));
  snapshot("refused-name");
  root().dismiss(false);
  settle();

  open();
  // The leading blanks and the line break must be gone in the stored name, which is checked as
  // "Smuggler" below.
  creator_->values.name = "  Smuggler\n";
  // Three to choose from a pool of two cannot be met, so the save is refused. The same number
  // passes once the pool has three skills: equal is allowed, as the message says.
  creator_->values.numberOfChoices = 3;
  creator_->skillsWrapper->skills = {DnDSkills::stealth, DnDSkills::deception};
  // The values were set behind the panes' backs, so the panes are filled again to match them
  // before saving.
  creator_->fillPanes();
  save();
  EXPECT_TRUE(shows("The number of skills you can choose needs to be equal to or less than the pool of skill "
                    "proficiency choices\r\n\r\n1. Decrease the number of skill proficiencies you have to "
                    "choose\r\nor\r\n2. Increase the pool of choices you can pick from."));
  // The refusal comes before anything is written, so not even a partial background is left in the
  // store.
  EXPECT_TRUE(storedRecords<CustomPBackground>().empty());
  // Each button goes to the page it names.
  const std::int64_t namePage = creator_->vloPages->currentPage();
  press(alertShowing("Come on!"), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator_->vloPages->currentPage(), creator_->visibleIndex("skills").value_or(-1));
  // Choosing a page closed the alert, so the save is tried again, with the pool still too small,
  // to get the alert back for its other button.
  save();
  press(alertShowing("Come on!"), QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(creator_->vloPages->currentPage(), creator_->visibleIndex("numSkills").value_or(-1));
  EXPECT_NE(namePage, creator_->vloPages->currentPage());

  creator_->skillsWrapper->skills.push_back(DnDSkills::sleightOfHand);
  creator_->freeSkillsWrapper->skills = {DnDSkills::insight};
  creator_->values.description = "Goods in, goods out.";
  creator_->values.personalityTraits = {"Calm", "Sly"};
  creator_->values.is2024 = true;
  creator_->values.features = {builtInFeature(quorin::DnDFeatures::rage)};
  creator_->startingEquipmentWrapper->startingEquipment = {"(1) Crowbar", "(1) Dark cloak"};
  creator_->startingEquipmentWrapper->startingGold = 15;
  save();
  EXPECT_FALSE(isOpen());
  // The opener was used for both openings, so a count of 1 also shows that the refused and
  // dismissed creator before did not report a refresh.
  EXPECT_EQ(opener_->refreshes, 1);
  const auto stored = storedRecords<CustomPBackground>();
  ASSERT_EQ(stored.size(), 1U);
  CustomPBackground& smuggler = *stored.front();
  EXPECT_EQ(smuggler.name(), "Smuggler");
  EXPECT_EQ(smuggler.bgDescription(), "Goods in, goods out.");
  // Tables and equipment are stored as one string each, with "##" between the entries: "Calm" and
  // "Sly" become "Calm##Sly".
  EXPECT_EQ(smuggler.personalityTraits(), "Calm##Sly");
  EXPECT_EQ(smuggler.startingEquipment(), "(1) Crowbar##(1) Dark cloak");
  EXPECT_EQ(smuggler.numChoices(), 3);
  EXPECT_TRUE(smuggler.is2024());
  // The gold is a fixed 15 here. The dice fields are written as well, with the values they have
  // when nobody sets them: 1 die, type 4, multiplier 10.
  EXPECT_EQ(smuggler.startingGold(), 15);
  EXPECT_EQ(smuggler.startingGoldNum(), 1);
  EXPECT_EQ(smuggler.startingGoldType(), 4);
  EXPECT_EQ(smuggler.startingGoldMultiplier(), 10);
  EXPECT_EQ(getSkillsFrom(smuggler.freeSkills()), std::vector<DnDSkills>{DnDSkills::insight});
  EXPECT_EQ(getSkillsFrom(smuggler.skills()).size(), 3U);
  // Reads the record back through the model the rest of the app uses, to show that the stored
  // features can be turned into feature objects again and not just that something was saved.
  const UVLBackground written{true, std::nullopt, &smuggler, {}};
  ASSERT_EQ(written.features().size(), 1U);
  EXPECT_EQ(written.features().front()->name(), builtInFeature(quorin::DnDFeatures::rage)->name());
}

// Editing fills every page from the stored background; keeping the name is fine, taking another
// background's is not.
TEST_F(BackgroundCreatorTest, EditingLoadsTheStoredBackgroundAndRefusesAnotherOnesName) {
  BackgroundValues values;
  values.name = "Smuggler";
  values.description = "Goods.";
  values.bonds = {"The crew"};
  values.startingEquipment = {"(1) Crowbar"};
  // Switches the starting gold from a fixed amount to a roll. Count 2, type 6 and multiplier 5 are
  // shown on the page as "2d6 x 5 gp".
  values.rollsStartingGold = true;
  values.startingGoldDiceCount = 2;
  values.startingGoldDiceType = 6;
  values.startingGoldMultiplier = 5;
  values.numberOfChoices = 1;
  values.skills = {DnDSkills::stealth};
  CustomPBackground* smuggler = storeBackground(values);
  // A second stored background, there just so that its name is taken when the first one is renamed
  // to it.
  BackgroundValues other;
  other.name = "Fence";
  storeBackground(other);

  open(UVLBackground{true, std::nullopt, smuggler, {}}.asObject());
  settle();
  EXPECT_EQ(creator_->values.name, "Smuggler");
  EXPECT_EQ(creator_->values.bonds, Texts{"The crew"});
  EXPECT_EQ(rows(CustBPage::bonds), Texts{"The crew / bond 1"});
  // The stored background has one skill to choose, so the Skills page must be visible right after
  // loading, without anyone touching the picker.
  EXPECT_TRUE(backgroundHas(shownTitles(), std::string("Skills")));
  goTo(CustBPage::startingEquipment);
  EXPECT_TRUE(shows("or Starting Gold : 2d6 x 5 gp"));
  goTo(CustBPage::review);
  snapshot("review-edited");
  // Differs from the stored "Fence" in case and in a trailing blank and still counts as the same
  // name.
  creator_->values.name = "fence ";
  save();
  EXPECT_TRUE(
      shows("There seems to be a custom or standard background with this name already. Please change the "
            "name to something unique."));
  root().dismiss(false);
  settle();

  // Opens the stored record afresh, so the refused name typed before is gone and the background
  // has its own name again, which the check must accept.
  open(UVLBackground{true, std::nullopt, smuggler, {}}.asObject());
  settle();
  creator_->values.bonds.push_back("The harbour");
  save();
  EXPECT_FALSE(isOpen());
  // Still two records: the edit went into the existing one, which the same smuggler pointer shows
  // in its bonds. The die type of 6 checks that gold nobody touched survives loading and saving.
  EXPECT_EQ(storedRecords<CustomPBackground>().size(), 2U);
  EXPECT_EQ(smuggler->bonds(), "The crew##The harbour");
  EXPECT_EQ(smuggler->startingGoldType(), 6);
}

// Features reach the list by two routes, the picker's whole list and the single one the feature
// creator hands back; the second is added to the list, not put in its place.
TEST_F(BackgroundCreatorTest, FeaturesAreSortedByLevelThenNameAndReviewed) {
  open();
  auto rage = builtInFeature(quorin::DnDFeatures::rage);
  creator_->setFeatures({rage});
  creator_->didCreateFeature(UVLObject::make(builtInFeature(quorin::DnDFeatures::archery)));
  settle();
  ASSERT_EQ(creator_->values.features.size(), 2U);
  // Taken after sorting, so the names can be searched for in the review in the order the list has
  // them. A feature without a level counts as level 0 in the comparison.
  const Texts names{creator_->values.features[0]->name(), creator_->values.features[1]->name()};
  EXPECT_LE(creator_->values.features[0]->level().value_or(0),
            creator_->values.features[1]->level().value_or(0));
  EXPECT_EQ(rows(CustBPage::features).size(), 2U);
  const std::string text = creator_->featuresReviewText();
  EXPECT_NE(text.find(names[0]), std::string::npos);
  EXPECT_LT(text.find(names[0]), text.find(names[1]));
  // A blank line separates the feature blocks in the review text.
  EXPECT_NE(text.find("\r\n\r\n"), std::string::npos);
  creator_->VLOListPaneDetailPressedFor(pane<vlo::VLOListPane>(CustBPage::features), 0);
  EXPECT_EQ(creator_->values.features.size(), 1U);
}

// The feature picker offers features but no fighting styles; confirming replaces the list, an
// option first takes the ticked rows; a row's card removes its feature after asking.
TEST_F(BackgroundCreatorTest, TheFeaturePickerAndCardEditTheFeatures) {
  open();
  // The picker deals in names, so both features are looked up by the name their container reports.
  // Archery is built as a fighting style here, the type the picker must leave out.
  const std::string rage = builtInFeature(quorin::DnDFeatures::rage)->name();
  const std::string archery =
      std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::fightingStyle, false, nullptr,
                                            quorin::DnDFeatures(quorin::DnDFeatures::archery), std::nullopt)
          ->name();
  pressPageButton(CustBPage::features, vlo::VLOPageButton::singleText);
  settle();
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(backgroundHas(picker->all, rage));
  EXPECT_FALSE(backgroundHas(picker->all, archery));
  // One flag for each picker row, in the same order. Setting just the flag at the position of rage
  // and handing the flags over acts as ticking that row and confirming.
  std::vector<bool> on(picker->all.size(), false);
  on[static_cast<std::size_t>(std::ranges::find(picker->all, rage) - picker->all.begin())] = true;
  picker->statesCompletion(on);
  picker->cleanDismiss();
  settle();
  ASSERT_EQ(creator_->values.features.size(), 1U);
  EXPECT_EQ(creator_->values.features.front()->name(), rage);
  EXPECT_EQ(rows(CustBPage::features), Texts{rage + " / at character level 1"});

  // Opened again, the feature is ticked; "Create New" keeps the ticked rows, with none nothing.
  pressPageButton(CustBPage::features, vlo::VLOPageButton::singleText);
  picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  const auto states = picker->getStates();
  // The picker opens with the features already in the list ticked. Without that, confirming it
  // unchanged would empty the list, since confirming replaces it.
  EXPECT_EQ(std::ranges::count(states, true), 1);
  {
    platform::foundation::LogCapture console;
    picker->optionCompletion(1);
    settle();
  }
  EXPECT_EQ(creator_->values.features.size(), 1U);
  // A null target means the feature creator is to start a new feature; it would be set if an
  // existing one were being edited.
  EXPECT_EQ(creator_->targetObject, nullptr);

  creator_->VLOListPanePressedFor(pane<vlo::VLOListPane>(CustBPage::features), 0);
  settle();
  auto* card = findVisible<quorin::QuorinCardAlert>();
  ASSERT_NE(card, nullptr);
  card->actionPressed(quorin::QuorinCardActions::trash);
  settle();
  press(alertShowing("Are you sure you want to remove this feature from your list?"),
        QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(creator_->values.features.size(), 1U);
  // Declining left both the feature and its card in place, so the trash action can be pressed on
  // the same card again, this time to be confirmed.
  card->actionPressed(quorin::QuorinCardActions::trash);
  settle();
  press(alertShowing("Are you sure you want to remove this feature from your list?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(creator_->values.features.empty());
}

// "Start from..." under a characteristics list picks any background: "No" replaces only that
// page's table, "Yes" all four.
TEST_F(BackgroundCreatorTest, StartFromUnderAListTakesAnotherBackgroundsCharacteristics) {
  BackgroundValues sailor;
  sailor.name = "Deckhand";
  sailor.personalityTraits = {"Salty"};
  sailor.bonds = {"My ship"};
  storeBackground(sailor);
  open();
  creator_->values.personalityTraits = {"Mine"};
  creator_->values.bonds = {"Mine too"};
  // "No" has to come first: it leaves the traits at "Mine", which the second round then sees
  // replaced by "Salty". The other way round, the traits would already be the template's.
  for (const auto answer : {QuorinAlertButton::doubleTextLeft, QuorinAlertButton::doubleTextRight}) {
    creator_->VLOListPaneStatusPressedFor(pane<vlo::VLOListPane>(CustBPage::bonds));
    settle();
    auto* picker = findVisible<quorin::VLSearchAlert>();
    ASSERT_NE(picker, nullptr);
    const auto row = std::ranges::find(picker->all, std::string("Deckhand"));
    ASSERT_NE(row, picker->all.end());
    // The picker reports the row's position in its list, so the position of "Deckhand" is what is
    // handed over.
    picker->indexCompletion(row - picker->all.begin());
    picker->cleanDismiss();
    settle();
    press(alertShowing(
              "Do you want to replace all characteristics (personality traits, bonds, ideals, and flaws)?"),
          answer);
    EXPECT_EQ(creator_->values.bonds, Texts{"My ship"});
    EXPECT_EQ(creator_->values.personalityTraits,
              answer == QuorinAlertButton::doubleTextLeft ? Texts{"Mine"} : Texts{"Salty"});
  }
}

// Quitting with the creator open and launching again brings back what was entered: the lists, the
// skills in their fixed order, the features by name, the number of skills and the edition.
TEST_F(BackgroundCreatorTest, ARestartReopensTheCreatorFilled) {
  BackgroundValues values;
  values.name = "Smuggler";
  CustomPBackground* smuggler = storeBackground(values);
  open(UVLBackground{true, std::nullopt, smuggler, {}}.asObject());
  settle();
  // The new name and the values below are not saved before the restart; they can come back only
  // through the state the creator keeps of itself.
  creator_->values.name = "Smuggler Captain";
  creator_->values.numberOfChoices = 2;
  // Two equal flaws show that the list comes back entry by entry, with duplicates intact.
  creator_->values.flaws = {"Greedy", "Greedy"};
  // Given in the order survival, acrobatics and expected back the other way round: the kept state
  // records which skills are chosen, not the order of choosing.
  creator_->skillsWrapper->skills = {DnDSkills::survival, DnDSkills::acrobatics};
  creator_->startingEquipmentWrapper->startingEquipment = {"(1) Crowbar"};
  creator_->values.features = {builtInFeature(quorin::DnDFeatures::rage)};
  creator_->fillPanes();
  // The callback checks that the record is marked as being edited while the app is down. From here
  // creator_ is the reopened creator, and the record is read through its previous member instead
  // of the old smuggler pointer.
  creator_ = restart([&] { EXPECT_TRUE(smuggler->isEditing()); });
  settle();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->values.name, "Smuggler Captain");
  EXPECT_EQ(creator_->values.numberOfChoices, 2);
  EXPECT_EQ(creator_->values.flaws, (Texts{"Greedy", "Greedy"}));
  EXPECT_EQ(creator_->skillsWrapper->skills,
            (std::vector<DnDSkills>{DnDSkills::acrobatics, DnDSkills::survival}));
  EXPECT_EQ(creator_->startingEquipmentWrapper->startingEquipment, Texts{"(1) Crowbar"});
  ASSERT_EQ(creator_->values.features.size(), 1U);
  EXPECT_EQ(rows(CustBPage::flaws), (Texts{"Greedy / flaw 1", "Greedy / flaw 2"}));
  EXPECT_TRUE(backgroundHas(shownTitles(), std::string("Skills")));
  ASSERT_NE(creator_->previous, nullptr);
  // The mark has done its work once the creator has found its record again, so it must be cleared.
  EXPECT_FALSE(creator_->previous->isEditing());
  snapshot("restored");
  save();
  // The reopened creator still knows that it edits an existing background: saving renames that
  // record and does not add a second one.
  EXPECT_EQ(storedRecords<CustomPBackground>().size(), 1U);
  EXPECT_EQ(storedRecords<CustomPBackground>().front()->name(), "Smuggler Captain");
}

platform::foundation::Data backgroundBytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Tests the kept state by itself, without a screen: what is written must read back equal, and
// damaged data must give no object instead of a half-filled one.
TEST(CreateBackgroundCoderObject, KeepsEveryListAndRefusesARecordWithoutAllNineMembers) {
  CreateBackgroundCoderObject kept;
  kept.featureNames = {"Rage", "Rage"};
  // The separator is harmless here because the lists are kept as JSON arrays, not as one joined
  // string. The single empty flaw further down likewise must not turn into an empty list.
  kept.startingEquipment = {"(1) Rope##"};
  kept.skills = DnDImportSkills::fromSkills({DnDSkills::survival, DnDSkills::arcana});
  kept.flaws = {""};
  kept.is2024 = true;
  const auto back = parseCreateBackgroundCoderObject(restorationData(kept));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, kept);
  EXPECT_EQ(back->skills.toSkills(), (std::vector<DnDSkills>{DnDSkills::arcana, DnDSkills::survival}));
  // No skills chosen: empty objects.
  const auto empty = restorationData(CreateBackgroundCoderObject{});
  const std::string text(empty.begin(), empty.end());
  EXPECT_NE(text.find(R"("freeSkills":{})"), std::string::npos) << text;

  // In order: no data at all, an array where an object is expected, an object that lacks is2024,
  // and one with all nine members in which featureNames is a string instead of a list.
  for (const char* broken :
       {"", "[]",
        R"({"featureNames":[],"startingEquipment":[],"freeSkills":{},"skills":{},"personalityTraits":[],
           "ideals":[],"bonds":[],"flaws":[]})",
        R"({"featureNames":"Rage","startingEquipment":[],"freeSkills":{},"skills":{},"personalityTraits":[],
           "ideals":[],"bonds":[],"flaws":[],"is2024":false})"}) {
    // Created anew for each input, so the log line looked for below must come from this input and
    // not from an earlier one.
    platform::foundation::LogCapture console;
    EXPECT_FALSE(parseCreateBackgroundCoderObject(backgroundBytes(broken))) << broken;
    EXPECT_TRUE(std::ranges::any_of(console.lines(), [](const std::string& line) {
      return line.starts_with("parseCreateBackgroundCoderObject : ");
    })) << broken;
  }
}

} // namespace
} // namespace velmora
