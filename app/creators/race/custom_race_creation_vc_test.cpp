// The race creator in its navigation scene over a fresh store, as the homebrew list opens it: its
// pages and the pages the edition hides, the list pages and their prompts, the name generators,
// the review, the checks and the name check, saving in one write, the template, editing, a new
// language coming back from its creator, and the state kept across quitting the program.

#include "app/creators/race/custom_race_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_content_views.h"
#include "alert/quorin_alert_view.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/services/filters/filter_option_lists.h"
#include "app/services/filters/testing/chosen_flags.h"
#include "app/services/filters/vl_filter_compendium.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/cards/testing/shown_card.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/characters/campaign_character_content.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/writers/character_writer.h"
#include "app/writers/race_writers.h"
#include "app/writers/simple_content_writers.h"
#include "pages/kit/tiles/titled_box.h"
#include "pages/kit/wrapping_list_buttons.h"
#include "pages/quorin_mf_big_box.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/services/main_queue.h"
#include "platform/ui/bundle.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDSizes;
using quorin::DnDSkills;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;
using Texts = std::vector<std::string>;

// Stands in for the screen that opened the creator. It records each callback's flag and counts the
// refreshes, so a test can check both that the opener was told and that it was told once.
struct RaceOpener : CompendiumDelegate {
  std::vector<bool> changes;
  int refreshes = 0;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override { ++refreshes; }
};

// Writes a race straight through the race writer, so an editing test starts from a record no
// creator screen has touched. `adjust` runs after the defaults and can overwrite any of them. The
// inches of the height are left unset on purpose: EditsAStoredRaceInPlace expects them to open as
// none.
CustomPRace* storeTestRace(const std::string& name, void (*adjust)(RaceValues&) = nullptr) {
  RaceValues values;
  values.name = name;
  // The slots follow the creator's movement values: the first is walking and the third is flying,
  // and -1 marks a way of moving the race lacks. A card built from 30, -1, 50, -1, -1, -1 reads
  // "SPD 30 ft., FLY 50 ft." and leaves the others out.
  values.speeds = {30, -1, -1, -1, -1, -1};
  values.sizes = {"Medium"};
  values.lowestAge = 20;
  values.highestAge = 300;
  values.heightFeet = 5;
  values.maleNames = {"Ash", "Bram"};
  if (adjust != nullptr) adjust(values);
  auto stored = mastermind(nullptr, values);
  EXPECT_TRUE(stored.ok()) << name;
  return stored.ok() ? *stored : nullptr;
}

class RaceCreatorTest : public testing::CreatorScreenTest<CustomRaceCreationVC, CustRPage> {
protected:
  RaceCreatorTest() : CreatorScreenTest("test.race.creator") {}

  // Without a record the creator starts a new race; with one it edits that stored race. The opener
  // handed over is the fixture's own, so its counters can still be read after the creator has
  // closed.
  CustomRaceCreationVC& open(UVLObjectPtr record = nullptr) {
    return openCreator(scene::raceCreatorNavigation, opener_, std::move(record));
  }

  // Calls the form's button handler directly instead of tapping. The index is the page's fixed
  // number among all pages, which differs from `visibleIndex` once the edition has hidden some.
  void pressPageButton(CustRPage page, vlo::VLOPageButton button) {
    creator_->VLOPagesButtonPressed(page.index(), button);
    settle();
  }

  /// A race that passes every check, in the working values and the panes.
  void fillComplete(const std::string& name) {
    // The values go straight into the fields, past the prompts and their range checks. A test can
    // therefore start from this race and then spoil one value to reach a single refusal.
    creator_->tempName = name;
    creator_->tempDescription = "Folk of the high cliffs.";
    creator_->sizesWrapper->sizes = {DnDSizes::medium};
    creator_->movementWrapper->movement = {30, -1, 50, -1, -1, -1};
    creator_->tempFreeAbilityBonuses = {0, 2, 0, 0, 1, 0};
    creator_->tempAbilityBonuses = {VLAbilityBoost(1, 1, {})};
    creator_->tempAgeLowerRange = 18;
    creator_->tempAgeHigherRange = 120;
    creator_->tempHeightFeet = 4;
    creator_->tempHeightInches = 8;
    creator_->tempWeightPounds = 90;
    creator_->tempSizeModifier = std::make_shared<quorin::VLDice>(2, 8, std::nullopt);
    // One skill to choose from two offered is a combination the save accepts. Asking for more than
    // are offered, such as 3 out of 2, raises the "# Choices" question and stops the save.
    creator_->tempNumSkills = 1;
    creator_->skillsWrapper->skills = {DnDSkills::athletics, DnDSkills::perception};
    creator_->freeSkillsWrapper->skills = {DnDSkills::acrobatics};
    creator_->tempMaleGenerators = {"Ka", "Ro"};
    creator_->tempLanguages = {UVLLanguage{false, quorin::DnDLanguages::allCases().front(), nullptr}};
    creator_->tempColor = 5;
    // Plain assignments do not tell the panes anything, so they have to be refilled before a page
    // or the review is read.
    creator_->reloadAllPanes();
    settle();
  }

  /// Types `text` into the prompt titled `title` and closes it as a tap beside it does.
  void answer(std::string_view title, const std::string& text) {
    // A failed ASSERT here leaves only this helper, not the test that called it, so the caller's
    // next expectations still run and may fail as well.
    QuorinAlert* prompt = alertShowing(title);
    ASSERT_NE(prompt, nullptr) << title;
    // Long texts are typed into a text view held by its own module, short ones into a text field
    // somewhere in the alert, so the two kinds of prompt are reached in different ways.
    if (prompt->view->type == quorin_alert::QuorinAlertType::textview) {
      if (prompt->view->textviewModule != nullptr) prompt->view->textviewModule->textview->setText(text);
    } else if (auto* field = platform::ui::findSubview<platform::ui::TextField>(*prompt)) {
      field->setText(text);
    }
    // Closing by the background is what hands the typed text to the creator. An empty text counts
    // as an answer too and clears the value, unlike the cancel icon.
    prompt->didTappedOnBackgroundView();
    settle();
  }

  /// Types `text` and closes the prompt with its cancel icon.
  void cancel(std::string_view title, const std::string& text) {
    // The text is typed before the icon is pressed, so a test can prove that the typed text is
    // thrown away rather than that nothing was entered.
    QuorinAlert* prompt = alertShowing(title);
    ASSERT_NE(prompt, nullptr) << title;
    if (auto* field = platform::ui::findSubview<platform::ui::TextField>(*prompt)) field->setText(text);
    press(prompt, QuorinAlertButton::singleIcon);
  }

  /// The review's rows as "title: content".
  Texts review() {
    Texts shown;
    auto& pane = this->pane<vlo::VLOReviewPane>(CustRPage::review);
    // Views in the stack that are not titled boxes are skipped, so the size of the result is the
    // number of review rows and can be compared with the 13 of the earlier edition or the 6 of the
    // 2024 one.
    for (platform::ui::View* box : pane.reviewContentStack->arrangedSubviews())
      if (auto* titled = dynamic_cast<vlo::QuorinMFBigBox*>(box))
        shown.push_back(titled->title->text() + ": " + titled->content->text());
    return shown;
  }

  Texts reviewCard() {
    Texts card;
    // Reads the labels of the card's long state in their order, so the first entry is the race's
    // name, or "❌ None" while the name is blank.
    for (platform::ui::View* part :
         pane<vlo::VLOReviewPane>(CustRPage::review).card->group(vlo::VLOCardState::long_))
      if (auto* label = dynamic_cast<platform::ui::Label*>(part)) card.push_back(label->text());
    return card;
  }

  std::string reviewed(const std::string& title) {
    // The colon and blank belong to the match, so a title that merely begins another title does
    // not hit the wrong row. For "Size" the row "Size: Medium" is cut after 4 + 2 characters,
    // leaving "Medium". A row that is absent gives a text of its own, which shows up in the
    // failure message and cannot be confused with an empty row.
    for (const std::string& row : review())
      if (row.starts_with(title + ": ")) return row.substr(title.size() + 2);
    return "<no row>";
  }

  std::shared_ptr<RaceOpener> opener_ = std::make_shared<RaceOpener>();
};

// Visits every page in each look and checks its question, then takes pictures of the pages with
// the most layout of their own. The complete race is filled in first so that the lists and the
// review have content to draw.
TEST_F(RaceCreatorTest, ShowsItsPagesWithTheirQuestionsAndButtons) {
  forEachLook([&](const platform::ui::testing::Look&) {
    root().setRestorationIdentifier("testRoot");
    open();
    fillComplete("Cliff Strider");
    for (const CustRPage shown : CustRPage::allCases()) {
      goTo(shown);
      EXPECT_TRUE(shows(shown.question())) << shown.rawValue();
    }
    for (const CustRPage shown :
         {CustRPage::name, CustRPage::abilityBonuses, CustRPage::ageRange, CustRPage::heightWeightRange,
          CustRPage::nameGenerators, CustRPage::review}) {
      goTo(shown, 4);
      snapshot(shown.rawValue());
    }
  });
  // The buttons are checked after the looks have run, on the creator that is already open. The
  // table names the buttons by their text, so a page that lost one or renamed it fails with both
  // the page and the button in the message.
  const struct {
    CustRPage::Case page;
    std::vector<const char*> buttons;
  } pages[] = {
      {CustRPage::name, {"Start from..."}},        {CustRPage::nameGenerators, {"Clear", "New"}},
      {CustRPage::abilityBonuses, {"Add"}},        {CustRPage::movement, {"Reset"}},
      {CustRPage::skills, {"Deselect", "Select"}}, {CustRPage::languages, {"Select"}},
      {CustRPage::source, {"Clear", "Default"}},   {CustRPage::review, {"Save"}},
  };
  for (const auto& row : pages) {
    goTo(row.page);
    for (const char* button : row.buttons)
      EXPECT_TRUE(shows(button)) << CustRPage(row.page).rawValue() << " " << button;
  }
}

// The pages of toggle buttons show their buttons and nothing under them: none of them has a status.
TEST_F(RaceCreatorTest, TheButtonPagesShowNoEmptyStatusUnderTheirButtons) {
  open();
  for (const CustRPage shown : {CustRPage::sizes, CustRPage::freeSkills, CustRPage::skills}) {
    goTo(shown);
    auto& buttons = pane<vlo::VLOWrappingListPane>(shown);
    EXPECT_FALSE(platform::ui::input::isOnScreen(*buttons.status)) << shown.rawValue();
    // Both skill pages list the same skills, so one name serves for the two, while the sizes page
    // needs a name of its own. The check proves that the buttons are there and that only the
    // status is off screen.
    EXPECT_TRUE(shows(shown == CustRPage::sizes ? "Medium" : "Athletics")) << shown.rawValue();
  }
  goTo(CustRPage::sizes);
  snapshot("sizes");
}

// The 2024 edition hides the earlier edition's pages; the skills page stays while skills are to be
// chosen; the jump list names only the shown pages.
TEST_F(RaceCreatorTest, TheEditionAndTheSkillCountHidePages) {
  CustomRaceCreationVC& creator = open();
  settle();
  EXPECT_EQ(shownPages().size(), 19U);
  // The edition page is shown in both editions, so this pane can be used again at the end to
  // switch back. Row 1 is the 2024 edition and row 0 the earlier one.
  auto& edition = pane<vlo::VLOPickerPane>(CustRPage::is2024);
  creator.VLOPickerPaneDidSelect(edition, 1);
  settle();
  EXPECT_EQ(shownPages(), (Texts{"name", "description", "is2024", "sizes", "movement", "features", "color",
                                 "source", "tags", "review"}));
  // The review loses rows together with the pages: 13 rows shrink to 6, so a hidden page's values
  // are not reviewed.
  EXPECT_EQ(review().size(), 6U);
  // Changing the count in the field hides or shows nothing until the visibility is worked out
  // again. With the 2024 edition and 0 skills the page is hidden; with 2 it returns to its place
  // right after movement.
  creator.tempNumSkills = 2;
  creator.updatePageVisibility();
  EXPECT_EQ(shownPages()[4], "movement");
  EXPECT_EQ(shownPages()[5], "skills");
  // Counts shown pages only: name, description and edition take 0 to 2, so sizes is 3 although
  // more pages lie before it in the full form.
  EXPECT_EQ(creator.visibleIndex("sizes"), 3);
  creator.showJumpMenu();
  settle();
  EXPECT_TRUE(shows("Edition"));
  EXPECT_FALSE(shows("Name Generators"));
  creator.VLOPickerPaneDidSelect(edition, 0);
  settle();
  EXPECT_EQ(shownPages().size(), 19U);
  EXPECT_EQ(review().size(), 13U);
}

// Checks the rows first for an empty race and then for a filled one. Each row is written as its
// text, its caption and the state of its icon, where a fixed bonus of +0 has a dim icon because
// there is nothing to remove. The fields are changed without a reload, and the rows follow them.
TEST_F(RaceCreatorTest, TheListPagesShowTheirRows) {
  CustomRaceCreationVC& creator = open();
  settle();
  EXPECT_EQ(rows(CustRPage::abilityBonuses),
            (Texts{"Strength / +0 / dim", "Dexterity / +0 / dim", "Constitution / +0 / dim",
                   "Intelligence / +0 / dim", "Wisdom / +0 / dim", "Charisma / +0 / dim"}));
  EXPECT_EQ(rows(CustRPage::ageRange), (Texts{"❌ / young adulthood", "❌ / old age"}));
  EXPECT_EQ(rows(CustRPage::heightWeightRange),
            (Texts{"❌ / size modifier", "❌ ft. / height (feet)", "❌ in. / height (inches)",
                   "❌ lbs. / weight (lbs)", "❌ / weight multiplier"}));
  creator.tempMaleGenerators = {"Ash", "Bram"};
  creator.tempFemaleGenerators = {"Cait", "Dara", "Esk"};
  creator.tempFreeAbilityBonuses[1] = -2;
  creator.tempAbilityBonuses = {VLAbilityBoost(2, 1, {}), VLAbilityBoost(1, 0, {})};
  creator.tempAgeLowerRange = 15;
  creator.tempHeightFeet = 5;
  // Male names come before female ones in the one list, so row 3 is position 3 - 2 = 1 among the
  // female names, which is Dara. Removing by the icon has to do the same sum.
  EXPECT_EQ(rows(CustRPage::nameGenerators)[3], "Dara / ♀ female name / icon");
  EXPECT_EQ(rows(CustRPage::abilityBonuses)[1], "Dexterity / -2 / icon");
  // The six fixed abilities fill rows 0 to 5 even when they are 0, so row 7 is the choosable bonus
  // at index 1, captioned with the number 2 because captions count from one. The bonus's own
  // wording is cut off here and is not compared.
  EXPECT_EQ(rows(CustRPage::abilityBonuses)[7].substr(rows(CustRPage::abilityBonuses)[7].find(" / ")),
            " / added ability bonus 2 / icon");
  EXPECT_EQ(rows(CustRPage::ageRange)[0], "✅ 15 yrs / young adulthood");
  EXPECT_EQ(rows(CustRPage::heightWeightRange)[1], "✅ 5 ft. / height (feet)");
  // The icons remove at once: the second female name, the fixed bonus, the first choosable bonus.
  pressIcon(CustRPage::nameGenerators, 3);
  EXPECT_EQ(creator.tempFemaleGenerators, (Texts{"Cait", "Esk"}));
  // A fixed bonus is set back to 0 and its row stays, since every ability keeps a row. The
  // choosable bonuses after it therefore still begin at row 6.
  pressIcon(CustRPage::abilityBonuses, 1);
  EXPECT_EQ(creator.tempFreeAbilityBonuses[1], 0);
  pressIcon(CustRPage::abilityBonuses, 6);
  // Row 6 was the bonus worth 2 points; the one worth 1 point must be the one left.
  ASSERT_EQ(creator.tempAbilityBonuses.size(), 1U);
  EXPECT_EQ(creator.tempAbilityBonuses.front().points, 1);
  // The review already follows the removal without being asked to refresh, and the six fixed
  // bonuses, now all 0, are left out of its text.
  EXPECT_EQ(reviewed("Ability Bonuses"), VLAbilityBoost(1, 0, {}).readableText());
}

// Typed numbers are stored when the prompt closes; its cancel icon keeps what was there; a number
// the store cannot hold is refused with a message.
TEST_F(RaceCreatorTest, NumberPromptsStoreRefuseAndCancel) {
  CustomRaceCreationVC& creator = open();
  settle();
  pressRow(CustRPage::ageRange, 0);
  answer("Low End", "20");
  EXPECT_EQ(creator.tempAgeLowerRange, 20);
  pressRow(CustRPage::ageRange, 0);
  // Cancelling with an emptied field keeps 20, while the same empty text given as an answer a few
  // lines on sets the age to none. The two ways of closing must stay distinct, as the empty answer
  // is how a number is taken away.
  cancel("Low End", "");
  EXPECT_EQ(creator.tempAgeLowerRange, 20);
  pressRow(CustRPage::ageRange, 0);
  answer("Low End", "");
  EXPECT_EQ(creator.tempAgeLowerRange, std::nullopt);

  pressRow(CustRPage::heightWeightRange, 1);
  // 40000 lies above 32767, the largest number the stored 16-bit field can hold. It is refused at
  // the prompt and the height stays none, neither cut down to the limit nor wrapped round.
  answer("Height (ft.)", "40000");
  EXPECT_EQ(creator.tempHeightFeet, std::nullopt);
  EXPECT_TRUE(shows("The height (ft.) must be a whole number from 0 to 32767."));
  press(alertShowing("Too Large"), QuorinAlertButton::singleIcon);

  pressRow(CustRPage::abilityBonuses, 2);
  EXPECT_TRUE(shows("Does this race get a stat bonus in Constitution"));
  // Bonuses may be negative, unlike heights, so their range runs down to -32768 and the refusal
  // message names other limits.
  answer("Constitution Bonus", "-1");
  EXPECT_EQ(creator.tempFreeAbilityBonuses[2], -1);
  // Ability 4 is wisdom, counting from strength at 0. The setter makes the range check itself, so
  // a value that does not come through the prompt is refused as well and the old 0 stays.
  creator.setFixedBonus(4, 40000);
  settle();
  EXPECT_EQ(creator.tempFreeAbilityBonuses[4], 0);
  EXPECT_TRUE(shows("The wisdom bonus must be a whole number from -32768 to 32767."));

  // The inches come from a picker as a list of chosen values. A 0 and an empty choice both mean no
  // inches given, so the field then holds none instead of the number 0.
  creator.setHeightInches({7});
  EXPECT_EQ(creator.tempHeightInches, 7);
  creator.setHeightInches({0});
  EXPECT_EQ(creator.tempHeightInches, std::nullopt);
  creator.setHeightInches({});
  EXPECT_EQ(creator.tempHeightInches, std::nullopt);
}

// Follows the name lists through adding, sorting, refusing, renaming and switching between the
// gendered lists and the single one. The lists are passed by reference, so each call names the
// list it changes.
TEST_F(RaceCreatorTest, NameGeneratorsTakeNamesListsAndRenames) {
  CustomRaceCreationVC& creator = open();
  settle();
  // The text is split at its commas into "Ann", " Bob ", "" and "Cid", each piece is trimmed, and
  // the list is sorted. The empty piece is kept and sorts first; the review text further down
  // leaves it out.
  creator.takeNameList(creator.tempMaleGenerators, "Ann, Bob ,,Cid");
  EXPECT_EQ(creator.tempMaleGenerators, (Texts{"", "Ann", "Bob", "Cid"}));
  creator.takeNameList(creator.tempMaleGenerators, "   ");
  EXPECT_EQ(creator.tempMaleGenerators.size(), 4U);
  // A single name keeps its blanks, unlike the pieces of a list. Sorting goes by character code: a
  // blank comes before capitals and capitals before small letters, so " Zoe " leads and "alba" is
  // last although it would open an ordinary alphabet.
  creator.takeName(creator.tempFemaleGenerators, " Zoe ");
  creator.takeName(creator.tempFemaleGenerators, "alba");
  creator.takeName(creator.tempFemaleGenerators, "Zed");
  EXPECT_EQ(creator.tempFemaleGenerators, (Texts{" Zoe ", "Zed", "alba"}));
  // A name holding the stored list's separator would come back split: it is refused.
  creator.takeName(creator.tempFemaleGenerators, "Ann#####Bea");
  creator.takeNameList(creator.tempNameGenerators, "Kit, Lo#####ra");
  settle();
  EXPECT_EQ(creator.tempFemaleGenerators.size(), 3U);
  // "Kit" is a fine name on its own, but it came in the same text as a refused piece, so nothing
  // of that text is added.
  EXPECT_TRUE(creator.tempNameGenerators.empty());
  // The position counts within the list picked by the flags, here the female names, so 1 is "Zed"
  // and not the second name of the page. An empty new name afterwards changes nothing: it is
  // neither stored nor taken as a wish to delete.
  creator.renameName(1, false, false, true, "Abe");
  EXPECT_EQ(creator.tempFemaleGenerators, (Texts{" Zoe ", "Abe", "alba"}));
  creator.renameName(1, false, false, true, "");
  EXPECT_EQ(creator.tempFemaleGenerators[1], "Abe");
  EXPECT_EQ(creator.nameGeneratorsText(), "Male Names : Ann, Bob, Cid\r\nFemale Names :  Zoe , Abe, alba");
  // Pressing the status line switches from the two gendered lists to the single one, which is
  // empty here. The gendered names are only set aside: the male list still has its 4 entries and
  // can return with another switch.
  creator.VLOListPaneStatusPressedFor(pane<vlo::VLOListPane>(CustRPage::nameGenerators));
  EXPECT_TRUE(creator.isNoGenderGenerator);
  EXPECT_EQ(creator.nameGeneratorsText(), "No names");
  EXPECT_EQ(creator.tempMaleGenerators.size(), 4U);
  // A race the program's generator knows has no lists of its own.
  creator.tempName = " Elf\n";
  // The name is compared without the blank and the line break around it. From then on the built-in
  // generator takes precedence: the page's right button explains itself instead of asking for a
  // name, and the review names the generator although the creator still holds lists.
  EXPECT_TRUE(creator.hasBuiltInNameGenerator());
  pressPageButton(CustRPage::nameGenerators, vlo::VLOPageButton::doubleTextRight);
  EXPECT_TRUE(shows("Velmora provides a name generator for this race built into the app, no need to trouble "
                    "yourself!"));
  EXPECT_EQ(creator.nameGeneratorsText(), "✅ Has Hardcoded name generator");
}

// Compares the wording of the derived review texts for missing, partial and complete values. The
// texts are read from the creator directly where no pane is needed, and from the review page where
// the refresh matters.
TEST_F(RaceCreatorTest, TheReviewWritesAgesHeightsAndBonuses) {
  CustomRaceCreationVC& creator = open();
  settle();
  const struct {
    std::optional<std::int64_t> low;
    std::optional<std::int64_t> high;
    const char* text;
  } ages[] = {
      {15, 80, "Between 15 - 80 yrs old"},
      {std::nullopt, 80, "< 80 yrs old"},
      {15, std::nullopt, "Not a valid age range."},
      {80, 80,
       "Not a valid age range, the upper range value is less than or equal to the lower range value."},
  };
  for (const auto& row : ages) {
    creator.tempAgeLowerRange = row.low;
    creator.tempAgeHigherRange = row.high;
    EXPECT_EQ(creator.ageRangeText(), row.text);
  }
  // Missing height and weight numbers are written as 0 so that the formula stays readable, while
  // missing dice show the cross.
  EXPECT_EQ(creator.heightWeightText(), "Size Modifier = ❌\r\nHeight = 0 feet + 0 inches + your size "
                                        "modifier in inches\r\nWeight in pounds = 0 "
                                        "+ (❌ x your size modifier)");
  EXPECT_EQ(creator.abilityBonusesText(), "None");
  EXPECT_EQ(creator.featuresText(), "None");
  // A name made of blanks counts as no name. The refresh has to be asked for because the field was
  // assigned directly.
  creator.tempName = "  ";
  creator.updateReview();
  EXPECT_EQ(reviewCard().front(), "❌ None");
  fillComplete("Cliff Strider");
  EXPECT_EQ(reviewCard(), (Texts{"Cliff Strider", "Custom", "Race"}));
  EXPECT_EQ(review().size(), 13U);
  EXPECT_EQ(reviewed("Description"), "Folk of the high cliffs.");
  EXPECT_EQ(reviewed("Age Range"), "Between 18 - 120 yrs old");
  EXPECT_EQ(reviewed("Size"), "Medium");
  EXPECT_EQ(reviewed("Languages"), creator.tempLanguages.front().name());
  EXPECT_EQ(reviewed("Subraces"), "None");
  EXPECT_TRUE(reviewed("Height/Weight").starts_with("Size Modifier = 2d8\r\nHeight = 4 feet + 8 inches"));
}

// Saves again and again, putting right one thing each time, so that every refusal in turn becomes
// the first one met. This fixes the order of the checks as well as their messages: with name, size
// and speed all wrong, the name is named first.
TEST_F(RaceCreatorTest, TheChecksRefuseInTheirOrderAndShowThePage) {
  CustomRaceCreationVC& creator = open();
  settle();
  const struct {
    const char* message;
    void (*fix)(CustomRaceCreationVC&);
  } refusals[] = {
      {"Your race deserves an epic name!", [](CustomRaceCreationVC& c) { c.tempName = "Cliff Strider"; }},
      {"Please select at least 1 size class for this race.",
       [](CustomRaceCreationVC& c) { c.sizesWrapper->sizes = {DnDSizes::small}; }},
      {"You at least need to have a standard walking speed for your race",
       [](CustomRaceCreationVC& c) { c.movementWrapper->movement = {25, -1, -1, -1, -1, -1}; }},
  };
  // A flying speed of 60 does not make up for a walking speed of 0, which is what the third
  // refusal depends on. The last repair gives 25 on foot and no other movement.
  creator.movementWrapper->movement = {0, -1, 60, -1, -1, -1};
  for (const auto& refusal : refusals) {
    save();
    EXPECT_TRUE(shows(refusal.message)) << refusal.message;
    press(alertShowing(refusal.message), QuorinAlertButton::singleIcon);
    refusal.fix(creator);
  }
  // Three skills are to be chosen but two are offered. That brings up a question with two answers
  // rather than a plain refusal.
  creator.tempNumSkills = 3;
  creator.skillsWrapper->skills = {DnDSkills::arcana, DnDSkills::history};
  creator.updatePageVisibility();
  save();
  QuorinAlert* question = alertShowing("# Choices");
  ASSERT_NE(question, nullptr);
  press(question, QuorinAlertButton::doubleTextRight);
  // The right-hand answer leads to the skills page instead of saving. The form's current page
  // counts shown pages, so it is compared with the visible index and not with the page's fixed
  // number.
  EXPECT_EQ(creator.vloPages->currentPage(), *creator.visibleIndex("skills"));
  EXPECT_TRUE(storedRecords<CustomPRace>().empty());
  EXPECT_TRUE(isOpen());
}

// Saving writes the whole race once and tells the opener; a built-in race's name, however typed,
// is taken; a value the store cannot hold refuses the write and leaves nothing behind.
TEST_F(RaceCreatorTest, SavesAFullRaceOnceAndRefusesTakenNamesAndUnfitValues) {
  CustomRaceCreationVC& creator = open();
  // The name check ignores the capital and the trailing blank, so "elf " meets the built-in Elf.
  fillComplete("elf ");
  save();
  EXPECT_TRUE(
      shows("There seems to be a custom or standard race with this name already. Please change the name "
            "to something unique."));
  press(alertShowing("Come on!"), QuorinAlertButton::singleIcon);

  creator.tempName = "Cliff Strider";
  // Set in the field directly, past the prompt that would have refused it, so the number gets as
  // far as the writer. The refused write must leave no half-filled race in the store, and the
  // creator stays open for another try.
  creator.tempHeightFeet = 40'000;
  save();
  EXPECT_TRUE(shows("Not Saved"));
  EXPECT_TRUE(storedRecords<CustomPRace>().empty());
  press(alertShowing("Not Saved"), QuorinAlertButton::singleIcon);

  creator.tempHeightFeet = 4;
  // Two calls without letting the queue run between them act like a quick double tap. One stored
  // race, one reported change and one refresh show that the second call adds nothing while the
  // first is under way.
  creator.validateCreation();
  creator.validateCreation();
  settle();
  EXPECT_FALSE(isOpen());
  const auto stored = storedRecords<CustomPRace>();
  ASSERT_EQ(stored.size(), 1U);
  const UVLRace race{true, std::nullopt, stored.front(), {}};
  EXPECT_EQ(race.name(), "Cliff Strider");
  EXPECT_EQ(race.sizes(), (std::vector<DnDSizes>{DnDSizes::medium}));
  // The values are read back through the race type the rest of the program uses rather than from
  // the record's raw fields. Index 2 is the flying speed of 50.
  EXPECT_EQ(race.movementValues()[2], 50);
  EXPECT_EQ(race.fixedAbilityBonuses(), (std::vector<std::int64_t>{0, 2, 0, 0, 1, 0}));
  EXPECT_EQ(race.abilityBoosts().size(), 1U);
  EXPECT_EQ(race.ageRange(), (std::pair<std::int64_t, std::int64_t>{18, 120}));
  EXPECT_EQ(race.baseHeight(), (std::pair<std::int64_t, std::int64_t>{4, 8}));
  EXPECT_EQ(race.numberOfSkillChoices(), 1);
  EXPECT_EQ(race.freeSkills(), (std::vector<DnDSkills>{DnDSkills::acrobatics}));
  EXPECT_EQ(race.languages().size(), 1U);
  // The stored form joins the names with "#####". A name containing that mark would be split in
  // two on reading, which is why the name page refuses it.
  EXPECT_EQ(stored.front()->maleNames(), "Ka#####Ro");
  EXPECT_EQ(stored.front()->colorIndex(), 5);
  EXPECT_EQ(opener_->changes, (std::vector<bool>{true}));
  EXPECT_EQ(opener_->refreshes, 1);
  bool listed = false;
  for (const auto& each : UVLRace::allRaces(true, true, false))
    listed = listed || each->name() == "Cliff Strider";
  EXPECT_TRUE(listed);
}

// The saved race is one of all races: the compendium's filter keeps it among the home-made races
// and by its letter, its card shows its values, and a character of that race leads to it.
TEST_F(RaceCreatorTest, ASavedRaceIsFilteredShownOnItsCardAndChosenForACharacter) {
  CustomRaceCreationVC& creator = open();
  fillComplete("Cliff Strider");
  creator.sourceWrapper->source->sourceType = quorin::DnDSourceType::homebrew;
  save();
  ASSERT_FALSE(isOpen());
  // The filter works on general objects, so the races are wrapped once and the same list is put
  // through each of the filters below.
  UVLObjectList races;
  for (const auto& race : UVLRace::allRaces(true, true, false))
    races.push_back(race->asObject());
  const auto saved = std::ranges::find(races, std::string("Cliff Strider"), &UVLObject::name);
  ASSERT_NE(saved, races.end());
  ASSERT_NE((*saved)->race, nullptr);
  EXPECT_TRUE((*saved)->race->isCustom);

  VLFilterCompendium filter;
  filter.apply({}, [](const UVLObjectList&) {});
  platform::services::MainQueue::main().runUntilIdle();
  // The kind flags of a filter are ordered like the list of compendium types, so the position is
  // looked up instead of being written as a number that would go wrong when a kind is added or
  // moved.
  const auto kindAt = [](UVLType kind) {
    return static_cast<std::size_t>(std::ranges::find(filterCompendiumTypes(), kind) -
                                    filterCompendiumTypes().begin());
  };
  // The letters start with A at 0, so index 2 is C.
  std::vector<bool> letterC(36);
  letterC[2] = true;
  // In each row a group of flags with nothing switched on sets no condition: the letter row leaves
  // kinds and sources empty and still keeps the race. Elf is followed alongside it, since a filter
  // that kept everything or nothing would otherwise pass some of the rows.
  const struct {
    const char* what;
    CompendiumFilterChoices choices;
    bool kept;
    bool elfKept;
  } filters[] = {
      {"races, home-made",
       {testing::only(16, kindAt(UVLType::race)), testing::only(4, 2), std::vector<bool>(36), true},
       true,
       false},
      {"races, canon",
       {testing::only(16, kindAt(UVLType::race)), testing::only(4, 0), std::vector<bool>(36), true},
       false,
       true},
      {"letter C", {std::vector<bool>(16), std::vector<bool>(4), letterC, true}, true, false},
      {"spells",
       {testing::only(16, kindAt(UVLType::spell)), std::vector<bool>(4), std::vector<bool>(36), true},
       false,
       false},
  };
  for (const auto& row : filters) {
    SCOPED_TRACE(row.what);
    // The choices are saved first and then applied, so each round replaces the choices of the one
    // before.
    filter.saveCompendiumFilter(row.choices);
    const UVLObjectList kept = filter.applyFilter(races);
    // Counting instead of searching also catches a race that is listed twice.
    EXPECT_EQ(std::ranges::count(kept, std::string("Cliff Strider"), &UVLObject::name), row.kept ? 1 : 0);
    EXPECT_EQ(std::ranges::count(kept, std::string("Elf"), &UVLObject::name), row.elfKept ? 1 : 0);
  }

  const testing::ShownLayout card = testing::shownCard(*makeCardAlert(*(*saved)->race)->view);
  EXPECT_EQ(card.name, "Cliff Strider");
  EXPECT_EQ(card.subtitle, "custom race");
  EXPECT_EQ(card.lines[3], "Speed : SPD 30 ft., FLY 50 ft.");
  EXPECT_EQ(card.lines[4], "Size : Medium");

  CampaignCharacterValues character;
  character.name = "Odra";
  // The character holds its race as a text, written here in small letters. The race must still be
  // found among the connected content, and under its own spelling.
  character.race = "cliff strider";
  const auto written = writeCampaignCharacter(nullptr, character);
  ASSERT_TRUE(written.ok());
  const UVLObjectList content = connectedContent(**written);
  const auto race = std::ranges::find(content, UVLType::race, &UVLObject::type);
  ASSERT_NE(race, content.end());
  EXPECT_EQ((*race)->name(), "Cliff Strider");
}

// A template copies the rules values and keeps what makes the race its own.
TEST_F(RaceCreatorTest, ATemplateCopiesTheRulesValuesOnly) {
  CustomRaceCreationVC& creator = open();
  settle();
  creator.tempName = "Moon Kin";
  creator.tempDescription = "Night folk.";
  creator.tempColor = 7;
  creator.tempMaleGenerators = {"Ash"};
  // This age is there to be overwritten. Ages belong to the rules values, so the template's range
  // replaces the 3, and would clear it if the template had none.
  creator.tempAgeLowerRange = 3;
  std::shared_ptr<UVLRace> elf;
  for (const auto& race : UVLRace::allRaces(true, false, false))
    if (race->name() == "Elf") elf = race;
  // The test stops here if the built-in race is not in the list, since everything after it reads
  // through the pointer.
  ASSERT_NE(elf, nullptr);
  creator.applyTemplate(elf->asObject());
  settle();
  EXPECT_TRUE(shows("Your creation is now using the Elf race as a template."));
  EXPECT_EQ(creator.tempName, "Moon Kin");
  EXPECT_EQ(creator.tempDescription, "Night folk.");
  EXPECT_EQ(creator.tempColor, 7);
  EXPECT_EQ(creator.tempMaleGenerators, (Texts{"Ash"}));
  EXPECT_EQ(creator.sizesWrapper->sizes, elf->sizes());
  EXPECT_EQ(creator.freeSkillsWrapper->skills, elf->freeSkills());
  EXPECT_EQ(creator.movementWrapper->movement, elf->movementValues());
  // Languages and features are compared by number only, the other values one by one.
  EXPECT_EQ(creator.tempLanguages.size(), elf->languages().size());
  EXPECT_EQ(creator.tempFeatures.size(), elf->features().size());
  const auto ages = elf->ageRange();
  EXPECT_EQ(creator.tempAgeLowerRange, ages ? std::optional(ages->first) : std::nullopt);
  // The tag that marks built-in content must not come along, because the new race is a home-made
  // one.
  for (const UVLTag& tag : creator.tagsWrapper->tags)
    EXPECT_NE(tag.name(), "Hardcoded Content");
  // The size buttons show the template's sizes lit and no others.
  const auto& lit = pane<vlo::VLOWrappingListPane>(CustRPage::sizes).wrappingList->selected;
  const std::vector<DnDSizes> elfSizes = elf->sizes();
  for (std::size_t index = 0; index < lit.size(); ++index)
    EXPECT_EQ(lit[index], std::ranges::find(elfSizes, DnDSizes::allCases()[index]) != elfSizes.end())
        << index;
  snapshot("template-elf");
}

// A stored race opens with its values; all five numbers at 0 mean none; saving updates it in place.
TEST_F(RaceCreatorTest, EditsAStoredRaceInPlace) {
  // The five numbers are read together. With all of them 0 they count as never given and open as
  // none.
  CustomPRace* zero = storeTestRace("Stone Folk", [](RaceValues& values) {
    values.lowestAge = values.highestAge = values.heightFeet = values.heightInches = values.weightPounds = 0;
  });
  // Here the height is 0 but the ages are 20 and 300, so the 0 feet is a real value and opens as
  // 0. The inches were not given for this race and open as none.
  CustomPRace* kept = storeTestRace("Reed Folk", [](RaceValues& values) { values.heightFeet = 0; });
  CustomRaceCreationVC& creator = open(UVLRace{true, std::nullopt, zero, {}}.asObject());
  settle();
  EXPECT_EQ(creator.tempName, "Stone Folk");
  EXPECT_EQ(creator.tempAgeLowerRange, std::nullopt);
  EXPECT_EQ(creator.tempHeightFeet, std::nullopt);
  // The first creator has to be gone before another is opened in the same scene; its reference is
  // not used after this.
  root().dismiss(false);
  settle();

  CustomRaceCreationVC& editing = open(UVLRace{true, std::nullopt, kept, {}}.asObject());
  settle();
  EXPECT_EQ(editing.tempHeightFeet, 0);
  EXPECT_EQ(editing.tempAgeLowerRange, 20);
  EXPECT_EQ(editing.tempHeightInches, std::nullopt);
  EXPECT_EQ(editing.tempMaleGenerators, (Texts{"Ash", "Bram"}));
  editing.tempDescription = "Marsh dwellers.";
  save();
  EXPECT_FALSE(isOpen());
  // Still the two races stored at the start: a save that added a record instead of updating would
  // make three. The new description is read through the pointer taken before editing, which shows
  // that the same record was changed.
  EXPECT_EQ(storedRecords<CustomPRace>().size(), 2U);
  EXPECT_EQ(kept->customDescription(), "Marsh dwellers.");
}

// "Create New" on the languages keeps what was switched on and opens the language creator; the
// language made there comes back into the race after them.
TEST_F(RaceCreatorTest, ANewLanguageComesBackIntoTheRace) {
  CustomRaceCreationVC& creator = open();
  settle();
  // The built-in language is looked up by name, so the picker opens with it already switched on.
  for (const UVLLanguage& language : UVLLanguage::allLanguages())
    if (language.name() == "Common") creator.tempLanguages.push_back(language);
  creator.selectLanguages();
  settle();
  tap("Create New");
  settle();
  // The language creator comes up in a navigation of its own, presented over the race creator's,
  // so it is found through the presented controller and not on the race creator's stack.
  auto* child = dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
  ASSERT_NE(child, nullptr);
  auto* language = dynamic_cast<CustomLanguageCreationVC*>(child->topViewController());
  ASSERT_NE(language, nullptr);
  language->values.name = "Cliff Cant";
  language->validateCreation();
  settle();
  // New languages are added at the end and the list is not sorted, or "Cliff Cant" would stand
  // before "Common".
  EXPECT_EQ(rows(CustRPage::languages),
            (Texts{"Common / language 1 / icon", "Cliff Cant / language 2 / icon"}));
  // The icon takes the language out of the race and the remaining one moves up to the first place.
  pressIcon(CustRPage::languages, 0);
  ASSERT_EQ(creator.tempLanguages.size(), 1U);
  EXPECT_EQ(creator.tempLanguages.front().name(), "Cliff Cant");
}

// Quitting with the creator open and launching again brings back every value, the lists found
// again by name and the stored race still being edited; numbers never given stay none.
TEST_F(RaceCreatorTest, ARestartReopensTheCreatorWithEveryValue) {
  CustomPRace* stored = storeTestRace("Reed Folk");
  // The language is put in the store because the kept state finds lists again by name. One that
  // existed only in the creator could not be found after the restart.
  ASSERT_TRUE(mastermind(nullptr, LanguageValues{"Croak", "", nullptr, std::nullopt}).ok());
  // Taken before the restart, so that the record found afterwards can be compared by its key
  // instead of by an old pointer.
  const std::int64_t key = stored->primaryKey();
  CustomRaceCreationVC& creator = open(UVLRace{true, std::nullopt, stored, {}}.asObject());
  settle();
  fillComplete("Reed Folk Elders");
  // One number is cleared among others that are set, to show that none comes back as none and not
  // as 0.
  creator.tempHeightInches.reset();
  creator.tempLanguages = UVLLanguage::allLanguages();
  std::erase_if(creator.tempLanguages, [](const UVLLanguage& each) { return each.name() != "Croak"; });
  creator.isNoGenderGenerator = true;
  creator.tempIs2024 = false;
  // The restart gives a new creator. The earlier reference belongs to the old one, so everything
  // from here on goes through `creator_`.
  creator_ = restart();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->tempName, "Reed Folk Elders");
  EXPECT_EQ(creator_->tempAgeLowerRange, 18);
  EXPECT_EQ(creator_->tempHeightInches, std::nullopt);
  EXPECT_EQ(creator_->tempWeightPounds, 90);
  EXPECT_TRUE(creator_->isNoGenderGenerator);
  EXPECT_EQ(creator_->tempColor, 5);
  EXPECT_EQ(creator_->tempMaleGenerators, (Texts{"Ka", "Ro"}));
  EXPECT_EQ(creator_->sizesWrapper->sizes, (std::vector<DnDSizes>{DnDSizes::medium}));
  EXPECT_EQ(creator_->movementWrapper->movement[2], 50);
  EXPECT_EQ(creator_->skillsWrapper->skills,
            (std::vector<DnDSkills>{DnDSkills::athletics, DnDSkills::perception}));
  ASSERT_EQ(creator_->tempAbilityBonuses.size(), 1U);
  EXPECT_EQ(creator_->tempAbilityBonuses.front().numberUniqueStats, 1);
  ASSERT_NE(creator_->tempSizeModifier, nullptr);
  EXPECT_EQ(creator_->tempSizeModifier->readable(), "2d8");
  ASSERT_EQ(creator_->tempLanguages.size(), 1U);
  EXPECT_EQ(creator_->tempLanguages.front().name(), "Croak");
  // The record being edited must be found again too, or the save at the end would add a second
  // race instead of renaming "Reed Folk".
  ASSERT_NE(creator_->previous, nullptr);
  EXPECT_EQ(creator_->previous->primaryKey(), key);
  EXPECT_FALSE(creator_->previous->isEditing());
  snapshot("restored");
  save();
  EXPECT_FALSE(isOpen());
  ASSERT_EQ(storedRecords<CustomPRace>().size(), 1U);
  EXPECT_EQ(storedRecords<CustomPRace>().front()->name(), "Reed Folk Elders");
}

// Keys the kept state lacks leave their values as they are: a missing age or height is none, not 0.
TEST_F(RaceCreatorTest, MissingKeptNumbersStayNone) {
  CustomRaceCreationVC& creator = open();
  settle();
  // Decodes a state written by hand, without a restart, because a state saved by the creator
  // itself might not lack any keys.
  platform::ui::KeyedCoder coder;
  coder.encodeString("create_race_name", "Dune Folk");
  coder.encodeInteger("create_race_highAgeRange", 90);
  // The lowest 16-bit number stands for a height that was not given, so a key that is present can
  // also mean none. The lower age and the weight have no key here at all and end the same way.
  coder.encodeInteger("create_race_heightFeet", -32768);
  creator.decodeRestorableState(coder);
  EXPECT_EQ(creator.tempName, "Dune Folk");
  EXPECT_EQ(creator.tempAgeHigherRange, 90);
  EXPECT_EQ(creator.tempAgeLowerRange, std::nullopt);
  EXPECT_EQ(creator.tempHeightFeet, std::nullopt);
  EXPECT_EQ(creator.tempWeightPounds, std::nullopt);
}

} // namespace
} // namespace velmora
