// The subrace creator in its navigation scene over a fresh store, as the homebrew list and the
// race creator open it: its pages and the pages the skill count and the opener hide, the list
// pages and their prompts, the parent-race card, the review, the checks and the name check, saving
// in one write, the template, editing, a new feature coming back from its creator, a new subrace
// going back into the race creator, and the state kept across quitting the program.

#include "app/creators/subrace/n_custom_subrace_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_view.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/race/create_race_coder_object.h"
#include "app/creators/race/custom_race_creation_vc.h"
#include "app/creators/subrace/create_subrace_coder_object.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/tags/uvl_tag.h"
#include "app/writers/race_writers.h"
#include "pages/quorin_mf_big_box.h"
#include "pages/vlo_card_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_tile_view.h"
#include "platform/ui/bundle.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/text_field.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDSkills;
using quorin::DnDStats;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;
using Texts = std::vector<std::string>;

// Stands in for the screen that opened the creator and records what it is told. The list keeps the
// flag of each change call and the counter each refresh, so a save that reports twice is told
// apart from one that reports once.
struct SubraceOpener : CompendiumDelegate {
  std::vector<bool> changes;
  int refreshes = 0;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override { ++refreshes; }
};

// Stores a new custom race through the race writer and hands back its record; the null first
// argument means there is no earlier record to write over. The result is checked with EXPECT
// because ASSERT only works in functions returning void, so a failed write marks the test failed
// and returns null.
CustomPRace* storeParentRace(const std::string& name) {
  RaceValues values;
  values.name = name;
  values.colorIndex = 3;
  values.speeds = {30, -1, -1, -1, -1, -1};
  values.sizes = {"Medium"};
  auto stored = mastermind(nullptr, values);
  EXPECT_TRUE(stored.ok()) << name;
  return stored.ok() ? *stored : nullptr;
}

// Stores a new subrace without going through the creator, so tests start from known values. A null
// parent leaves parentRace unset, which the template test relies on to see a chosen race cleared.
CustomPSubrace* storeTestSubrace(const std::string& name, CustomPRace* parent) {
  SubraceValues values;
  values.name = name;
  values.description = "Folk of the deep fens.";
  // The UVLRace wraps the stored record rather than replacing it, so tests can later compare
  // parentRace()->customRace with the record's own pointer.
  if (parent != nullptr) values.parentRace = UVLRace{true, std::nullopt, parent, {}};
  values.speeds = {25, -1, -1, -1, -1, 30};
  values.abilityBonuses = {0, 0, 1, 0, 0, 0};
  // One choice out of two skills: the count is above zero, so the skills page shows when this
  // subrace is opened for editing, and the list is long enough for the choice.
  values.numberOfSkillProficiencies = 1;
  values.skills = {DnDSkills::nature, DnDSkills::survival};
  auto stored = mastermind(nullptr, values);
  EXPECT_TRUE(stored.ok()) << name;
  return stored.ok() ? *stored : nullptr;
}

/// A built-in subrace of a built-in race (a High Elf).
std::shared_ptr<UVLSubrace> builtInSubraceWithParent() {
  // The first match has to be built in, have a parent race and have at least one feature. The
  // tests read the parent's name and the first feature, so a subrace lacking either would be no
  // use to them.
  for (const auto& subrace : UVLSubrace::allSubraces())
    if (subrace && !subrace->isCustom && subrace->parentRace() && !subrace->features().empty())
      return subrace;
  // Null when no subrace qualifies; callers assert on it before using the result.
  return nullptr;
}

// Drives the creator through its working fields and delegate methods and reads back what its panes
// show. The helpers act on creator_, so a test that opens a second creator goes on with that one.
class SubraceCreatorTest : public testing::CreatorScreenTest<NCustomSubraceCreationVC, CustSRPage> {
protected:
  SubraceCreatorTest() : CreatorScreenTest("test.subrace.creator") {}

  // Opens a new subrace when the record is null and edits the given one otherwise. It settles
  // before returning, so callers find the form built; the reference is to the creator just opened,
  // and a second call returns a different one.
  NCustomSubraceCreationVC& open(UVLObjectPtr record = nullptr) {
    openCreator(scene::subraceCreatorNavigation, opener_, std::move(record));
    settle();
    return *creator_;
  }

  // Calls the picker's delegate method as a turn of the wheel would. The rows run from 0 to 18, so
  // the row number is the count itself: row 2 sets tempNumSkills to 2.
  void pickSkillCount(std::int64_t count) {
    creator_->VLOPickerPaneDidSelect(pane<vlo::VLOPickerPane>(CustSRPage::numSkills), count);
    settle();
  }

  /// A subrace that passes every check, in the working values and the panes.
  void fillComplete(const std::string& name) {
    creator_->tempName = name;
    creator_->tempDescription = "Elves of the salt marshes.";
    creator_->movementWrapper->movement = {30, -1, -1, -1, -1, 30};
    creator_->tempFreeAbilityBonuses = {0, 0, 0, 1, 2, 0};
    // Three bonuses of which one survives a save. The first gives 1 point to one ability; the
    // second gives no points; the third asks for three different abilities but lists only strength
    // and wisdom. The working list still holds all three until the write.
    creator_->tempAbilityBonuses = {VLAbilityBoost(1, 1, {}), VLAbilityBoost(0, 0, {}),
                                    VLAbilityBoost(1, 3, {DnDStats::strength, DnDStats::wisdom})};
    // The count must not exceed the number of skills offered: one choice from nature and survival
    // passes, while two choices from a single skill are refused. It also brings the skills page
    // into view.
    creator_->tempNumSkills = 1;
    creator_->skillsWrapper->skills = {DnDSkills::nature, DnDSkills::survival};
    creator_->freeSkillsWrapper->skills = {DnDSkills::perception};
    // The lines above set plain fields, which redraw nothing themselves, so the panes and the
    // review need this reload to show the new values.
    creator_->reloadAllPanes();
    settle();
  }

  /// Types `text` into the prompt titled `title` and closes it as a tap beside it does.
  void answer(std::string_view title, const std::string& text) {
    // Finding the prompt by its title also proves that it opened. The ASSERT below leaves only
    // this helper, not the calling test, which runs on with the failure recorded.
    QuorinAlert* prompt = alertShowing(title);
    ASSERT_NE(prompt, nullptr) << title;
    // The text goes in before the tap, since closing the prompt is what takes the value. A prompt
    // without a text field is simply closed.
    if (auto* field = platform::ui::findSubview<platform::ui::TextField>(*prompt)) field->setText(text);
    prompt->didTappedOnBackgroundView();
    settle();
  }

  // Turns the review's boxes into "title: content" strings in the order shown, skipping views that
  // are not boxes. Tests index the result, so the order matters: 2 is the ability bonuses and 4
  // the features.
  Texts review() {
    Texts shown;
    for (platform::ui::View* box :
         pane<vlo::VLOReviewPane>(CustSRPage::review).reviewContentStack->arrangedSubviews())
      if (auto* titled = dynamic_cast<vlo::QuorinMFBigBox*>(box))
        shown.push_back(titled->title->text() + ": " + titled->content->text());
    return shown;
  }

  // Reads the labels of the card's long state in group order and leaves out its other views. On
  // the review card that gives name, kind and parent race; on the parent-race card the race's name
  // comes first.
  Texts cardOf(vlo::VLOTileView& card) {
    Texts shown;
    for (platform::ui::View* part : card.group(vlo::VLOCardState::long_))
      if (auto* label = dynamic_cast<platform::ui::Label*>(part)) shown.push_back(label->text());
    return shown;
  }

  Texts reviewCard() { return cardOf(*pane<vlo::VLOReviewPane>(CustSRPage::review).card); }

  /// The creator presented over `parent`'s navigation, of type `Creator`.
  template <class Creator>
  Creator* presentedOver(platform::ui::NavigationController& parent) {
    // A creator is presented inside a navigation controller of its own, so the search goes through
    // that controller to its top screen. Null means nothing is presented or the screen is of
    // another type, which lets a test also check that a creator has closed.
    auto* child = dynamic_cast<platform::ui::NavigationController*>(parent.presentedViewController());
    return child != nullptr ? dynamic_cast<Creator*>(child->topViewController()) : nullptr;
  }

  // The test framework builds a new fixture for each test, so the recorded calls start out empty
  // every time.
  std::shared_ptr<SubraceOpener> opener_ = std::make_shared<SubraceOpener>();
};

TEST_F(SubraceCreatorTest, ShowsItsPagesWithTheirQuestionsAndButtons) {
  forEachLook([&](const platform::ui::testing::Look&) {
    root().setRestorationIdentifier("testRoot");
    open();
    // The skill count of 1 matters here: with 0 the skills page is hidden, and the loop over all
    // the pages would include one that is not shown.
    fillComplete("Marsh Elf");
    for (const CustSRPage shown : CustSRPage::allCases()) {
      goTo(shown);
      EXPECT_TRUE(shows(shown.question())) << shown.rawValue();
    }
    for (const CustSRPage shown : {CustSRPage::name, CustSRPage::ofRace, CustSRPage::review}) {
      goTo(shown, 4);
      snapshot(shown.rawValue());
    }
  });
  // The title shown to the user is separate from the raw value that names the page in code:
  // "numSkills" appears as "# of Skills".
  EXPECT_EQ(CustSRPage(CustSRPage::numSkills).title(), "# of Skills");
  EXPECT_EQ(CustSRPage(CustSRPage::ofRace).title(), "Of Race");
  const struct {
    CustSRPage::Case page;
    std::vector<const char*> buttons;
  } pages[] = {
      {CustSRPage::name, {"Start from..."}},
      {CustSRPage::description, {"Clear", "Paste"}},
      {CustSRPage::ofRace, {"Select"}},
      {CustSRPage::abilityBonuses, {"Add"}},
      {CustSRPage::movement, {"Reset"}},
      {CustSRPage::features, {"Select"}},
      {CustSRPage::source, {"Clear", "Default"}},
      {CustSRPage::tags, {"Clear", "Add"}},
      {CustSRPage::review, {"Save"}},
  };
  // A button is looked for only after going to its page, as labels such as "Clear", "Add" and
  // "Select" occur on more than one page.
  for (const auto& row : pages) {
    goTo(row.page);
    for (const char* button : row.buttons)
      EXPECT_TRUE(shows(button)) << CustSRPage(row.page).rawValue() << " " << button;
  }
}

// The skills page shows while skills are to be chosen; the parent-race page only when the subrace
// is not made for the race creator's race; the jump list names only the shown pages.
TEST_F(SubraceCreatorTest, TheSkillCountAndTheOpenerHidePages) {
  NCustomSubraceCreationVC& creator = open();
  // A new subrace starts with a skill count of 0, so the expected list is every page but skills:
  // 11 of the 12.
  Texts all;
  for (const CustSRPage page : CustSRPage::allCases())
    if (page != CustSRPage::skills) all.emplace_back(page.rawValue());
  EXPECT_EQ(shownPages(), all);
  pickSkillCount(2);
  EXPECT_EQ(creator.tempNumSkills, 2);
  EXPECT_EQ(shownPages().size(), 12U);
  // Hiding the page must not empty its list. Arcana is set while the count is 2 and is still there
  // after the count drops to 0, so someone who raises the count again finds the earlier picks.
  creator.skillsWrapper->skills = {DnDSkills::arcana};
  pickSkillCount(0);
  EXPECT_EQ(shownPages(), all);
  EXPECT_EQ(creator.skillsWrapper->skills, (std::vector<DnDSkills>{DnDSkills::arcana}));

  // The flag is a plain field; the pages change only when their visibility is worked out again,
  // hence the call that follows.
  creator.creatingFromRace = true;
  creator.updatePageVisibility();
  EXPECT_EQ(std::ranges::count(shownPages(), "ofRace"), 0);
  // visibleIndex counts shown pages from 0. With skills and ofRace hidden, 10 of the 12 remain,
  // and the review, being last, is at 9.
  EXPECT_EQ(creator.visibleIndex("review"), 9);
  creator.showJumpMenu();
  settle();
  EXPECT_TRUE(shows("Ability Bonuses"));
  EXPECT_FALSE(shows("Of Race"));
}

// A new subrace reviews as none everywhere; for the race creator's race the card names that race,
// or says it has no name yet, in the race's colour.
TEST_F(SubraceCreatorTest, TheReviewNamesTheParentRace) {
  NCustomSubraceCreationVC& creator = open();
  // A missing name and a missing parent race each get their own none text on the card, while the
  // kind in the middle stays the same.
  EXPECT_EQ(reviewCard(), (Texts{"❌ None", "Custom Subrace", "❌ None"}));
  EXPECT_EQ(review(), (Texts{"Description: None", "Movement: ❌ None", "Ability Bonuses: None",
                             "Skill Proficiencies: None", "Features: None", "Source: None", "Tags: None"}));
  EXPECT_EQ(cardOf(*pane<vlo::VLOCardPane>(CustSRPage::ofRace).card), (Texts{"None", "", "Race"}));

  CustomPRace* fen = storeParentRace("Fen Folk");
  // takeParentRace redraws both the review and the parent-race card itself, unlike the direct
  // field changes further down, which need updateReview.
  creator.takeParentRace(UVLRace{true, std::nullopt, fen, {}}.asObject());
  settle();
  EXPECT_EQ(reviewCard()[2], "Fen Folk");
  EXPECT_EQ(cardOf(*pane<vlo::VLOCardPane>(CustSRPage::ofRace).card), (Texts{"Fen Folk", "Parent", "Race"}));

  creator.creatingFromRace = true;
  // Fen Folk is still in tempRace here, so this also shows that the race being made takes
  // precedence on the card. A name of nothing but spaces counts as no name.
  creator.tempInProcessRace = std::pair{std::string("  "), std::int64_t{4}};
  creator.updateReview();
  EXPECT_EQ(reviewCard()[2], "No Race Name!");
  creator.tempInProcessRace = std::pair{std::string("Bog Kin"), std::int64_t{4}};
  creator.tempName = "Reed Runner";
  creator.updateReview();
  EXPECT_EQ(reviewCard(), (Texts{"Reed Runner", "Custom Subrace", "Bog Kin"}));
}

TEST_F(SubraceCreatorTest, TheListPagesShowAndChangeTheirRows) {
  NCustomSubraceCreationVC& creator = open();
  // Rows read as title, detail and icon state. The six fixed bonuses are listed even at +0, where
  // the icon is dim; a bonus other than 0 gets the full icon, negative ones included.
  EXPECT_EQ(rows(CustSRPage::abilityBonuses),
            (Texts{"Strength / +0 / dim", "Dexterity / +0 / dim", "Constitution / +0 / dim",
                   "Intelligence / +0 / dim", "Wisdom / +0 / dim", "Charisma / +0 / dim"}));
  pressRow(CustSRPage::abilityBonuses, 1);
  EXPECT_TRUE(shows("Does this race get a stat bonus in Dexterity"));
  answer("Dexterity Bonus", "2");
  pressRow(CustSRPage::abilityBonuses, 4);
  answer("Wisdom Bonus", "-1");
  pressRow(CustSRPage::abilityBonuses, 5);
  // 40000 is above the largest accepted bonus, 32767, so the prompt's value is refused with a
  // message and the row stays at +0. The limits are those of a signed 16-bit number.
  answer("Charisma Bonus", "40000");
  EXPECT_TRUE(shows("The charisma bonus must be a whole number from -32768 to 32767."));
  EXPECT_EQ(rows(CustSRPage::abilityBonuses)[1], "Dexterity / +2 / icon");
  EXPECT_EQ(rows(CustSRPage::abilityBonuses)[4], "Wisdom / -1 / icon");
  EXPECT_EQ(rows(CustSRPage::abilityBonuses)[5], "Charisma / +0 / dim");
  // A fixed bonus has no row to remove: pressing its icon sets the value back to 0 and the row
  // stays in the list.
  pressIcon(CustSRPage::abilityBonuses, 1);
  EXPECT_EQ(creator.tempFreeAbilityBonuses[1], 0);

  // The choosable bonuses follow the six fixed rows, so row 6 is tempAbilityBonuses[0] and two of
  // them make 8 rows.
  creator.tempAbilityBonuses = {VLAbilityBoost(2, 1, {}), VLAbilityBoost(1, 0, {})};
  const std::string second = VLAbilityBoost(1, 0, {}).readableText();
  EXPECT_EQ(rows(CustSRPage::abilityBonuses).size(), 8U);
  // Removing row 6 erases the first choosable bonus (6 - 6 = 0). The second moves up into row 6
  // and is numbered 1 from its new position, not by the place it had before.
  pressIcon(CustSRPage::abilityBonuses, 6);
  ASSERT_EQ(rows(CustSRPage::abilityBonuses).size(), 7U);
  EXPECT_EQ(rows(CustSRPage::abilityBonuses)[6], second + " / added ability bonus 1 / icon");
  EXPECT_NE(review()[2], "Ability Bonuses: None");
  EXPECT_NE(review()[2].find(second), std::string::npos) << review()[2];

  const auto subrace = builtInSubraceWithParent();
  ASSERT_NE(subrace, nullptr);
  creator.tempFeatures = subrace->features();
  ASSERT_FALSE(creator.tempFeatures.empty());
  const Texts features = rows(CustSRPage::features);
  // A feature's level is optional; without one the detail part of the row is empty, so the
  // expected text has to allow for both.
  const auto level = creator.tempFeatures.front()->level();
  EXPECT_EQ(features.front(), creator.tempFeatures.front()->name() + " / " +
                                  (level ? "at character level " + std::to_string(*level) : "") + " / icon");
  // This feature comes from a built-in subrace, and its card must not offer editing.
  pressRow(CustSRPage::features, 0);
  EXPECT_FALSE(shows("Edit"));
  pressIcon(CustSRPage::features, 0);
  EXPECT_EQ(rows(CustSRPage::features).size(), features.size() - 1);
}

// The checks refuse in their order and show the page to fix; a name however typed that another
// subrace has is taken, and nothing is stored.
TEST_F(SubraceCreatorTest, TheChecksAndTheNameCheckRefuse) {
  NCustomSubraceCreationVC& creator = open();
  // Nothing is filled in yet, so the first refusal is the one for the missing name. Each later
  // step mends one refusal to let the save get as far as the next check.
  save();
  EXPECT_TRUE(shows("Your subrace deserves an epic name!"));
  press(alertShowing("Your subrace deserves an epic name!"), QuorinAlertButton::singleIcon);
  creator.tempName = "Marsh Elf";
  // Two choices with only arcana to choose from cannot be met, which brings up the question about
  // the number of choices.
  pickSkillCount(2);
  creator.skillsWrapper->skills = {DnDSkills::arcana};
  save();
  QuorinAlert* question = alertShowing("# Choices");
  ASSERT_NE(question, nullptr);
  press(question, QuorinAlertButton::doubleTextLeft);
  // The left button leads to the page where the count is set. The current page is counted among
  // the shown pages, so it is compared with visibleIndex; an index over all twelve pages could
  // differ while some are hidden.
  EXPECT_EQ(creator.vloPages->currentPage(), *creator.visibleIndex("numSkills"));
  // A count of 0 asks for no skills, so the short list no longer stops the save and the name check
  // is reached.
  pickSkillCount(0);

  const auto builtIn = builtInSubraceWithParent();
  ASSERT_NE(builtIn, nullptr);
  std::string shouted = builtIn->name();
  // The letters are taken as unsigned char because toupper is undefined for negative values, which
  // a plain char can hold for bytes outside ASCII.
  std::ranges::transform(shouted, shouted.begin(), [](unsigned char c) { return std::toupper(c); });
  // Upper case and a leading space both differ from the built-in name, so the refusal shows that
  // the comparison ignores case and surrounding spaces and covers built-in subraces as well as
  // stored ones.
  creator.tempName = " " + shouted;
  save();
  EXPECT_TRUE(
      shows("There seems to be a custom or standard subrace with this name already. Please change the "
            "name to something unique."));
  EXPECT_TRUE(storedRecords<CustomPSubrace>().empty());
  EXPECT_TRUE(isOpen());
}

// Saving writes the whole subrace once, drops bonuses that are no bonus, and tells the opener.
TEST_F(SubraceCreatorTest, SavesAFullSubraceOnce) {
  NCustomSubraceCreationVC& creator = open();
  fillComplete("Marsh Elf");
  CustomPRace* fen = storeParentRace("Fen Folk");
  creator.takeParentRace(UVLRace{true, std::nullopt, fen, {}}.asObject());
  // The second call comes before settle, while the first save may still be waiting for the names
  // to compare with. It must not start another write: one stored record and one report to the
  // opener are expected.
  creator.validateCreation();
  creator.validateCreation();
  settle();
  EXPECT_FALSE(isOpen());
  const auto stored = storedRecords<CustomPSubrace>();
  ASSERT_EQ(stored.size(), 1U);
  const UVLSubrace subrace{true, std::nullopt, stored.front(), {}};
  EXPECT_EQ(subrace.name(), "Marsh Elf");
  EXPECT_EQ(stored.front()->subraceDescription(), "Elves of the salt marshes.");
  EXPECT_EQ(subrace.movementValues()[5], 30);
  EXPECT_EQ(subrace.fixedAbilityBonuses(), (std::vector<std::int64_t>{0, 0, 0, 1, 2, 0}));
  // Of the three choosable bonuses only the one with points and enough abilities is kept.
  ASSERT_EQ(subrace.abilityBoosts().size(), 1U);
  EXPECT_EQ(subrace.abilityBoosts().front()->numberUniqueStats, 1);
  EXPECT_EQ(subrace.numberOfSkillChoices(), 1);
  EXPECT_EQ(subrace.skillChoices(), (std::vector<DnDSkills>{DnDSkills::nature, DnDSkills::survival}));
  EXPECT_EQ(subrace.freeSkills(), (std::vector<DnDSkills>{DnDSkills::perception}));
  ASSERT_NE(subrace.parentRace(), nullptr);
  // Compares record pointers, so the subrace must be linked to the very race stored above and not
  // to a copy with the same name.
  EXPECT_EQ(subrace.parentRace()->customRace, fen);
  EXPECT_EQ(opener_->changes, (std::vector<bool>{true}));
  EXPECT_EQ(opener_->refreshes, 1);
}

// A template copies the rules values and the parent race and keeps what makes the subrace its own;
// a built-in template leaves no built-in tag on the stored subrace; a template without a parent
// race clears the chosen one.
TEST_F(SubraceCreatorTest, ATemplateCopiesTheRulesValuesOnly) {
  NCustomSubraceCreationVC& creator = open();
  // Name and description are set before the template is applied, so that overwriting either of
  // them would show.
  creator.tempName = "Moon Elf";
  creator.tempDescription = "Night folk.";
  const auto builtIn = builtInSubraceWithParent();
  ASSERT_NE(builtIn, nullptr);
  creator.applyTemplate(builtIn->asObject());
  settle();
  EXPECT_TRUE(shows("Your creation is now using the " + builtIn->name() + " subrace as a template."));
  EXPECT_EQ(creator.tempName, "Moon Elf");
  EXPECT_EQ(creator.tempDescription, "Night folk.");
  EXPECT_EQ(creator.tempFeatures.size(), builtIn->features().size());
  ASSERT_TRUE(creator.tempRace.has_value());
  EXPECT_EQ(creator.tempRace->name(), builtIn->parentRace()->name());
  EXPECT_EQ(cardOf(*pane<vlo::VLOCardPane>(CustSRPage::ofRace).card)[0], builtIn->parentRace()->name());
  snapshot("template");
  save();
  ASSERT_EQ(storedRecords<CustomPSubrace>().size(), 1U);
  // The template is built in but the stored subrace is a custom one, so the tag that marks
  // built-in content must not have been copied along.
  for (const UVLTag& tag : UVLSubrace{true, std::nullopt, storedRecords<CustomPSubrace>().front(), {}}.tags())
    EXPECT_NE(tag.name(), "Hardcoded Content");

  CustomPSubrace* loose = storeTestSubrace("Loose Kin", nullptr);
  NCustomSubraceCreationVC& again = open();
  // A race is chosen first on purpose: without it, an empty tempRace after the template would
  // prove nothing. The template's own skill count of 1 shows that it was applied.
  again.takeParentRace(builtIn->parentRace()->asObject());
  again.applyTemplate(UVLSubrace{true, std::nullopt, loose, {}}.asObject());
  settle();
  EXPECT_FALSE(again.tempRace.has_value());
  EXPECT_EQ(again.tempNumSkills, 1);
}

// A stored subrace opens with its values and saves in place; renaming it to another subrace's name
// is refused.
TEST_F(SubraceCreatorTest, EditsAStoredSubraceInPlace) {
  CustomPRace* fen = storeParentRace("Fen Folk");
  CustomPSubrace* edited = storeTestSubrace("Reed Kin", fen);
  // This second record exists only to own the name that the renaming below runs into.
  storeTestSubrace("Mud Kin", nullptr);
  NCustomSubraceCreationVC& creator = open(UVLSubrace{true, std::nullopt, edited, {}}.asObject());
  // previous is the record a save writes back to. It must be the opened record itself, or saving
  // would add a subrace in place of changing this one.
  EXPECT_EQ(creator.previous, edited);
  EXPECT_EQ(creator.tempName, "Reed Kin");
  EXPECT_EQ(creator.tempNumSkills, 1);
  EXPECT_EQ(creator.tempFreeAbilityBonuses[2], 1);
  ASSERT_TRUE(creator.tempRace.has_value());
  EXPECT_EQ(creator.tempRace->customRace, fen);
  EXPECT_EQ(std::ranges::count(shownPages(), "skills"), 1);
  // Lower case with a trailing space still matches the stored "Mud Kin".
  creator.tempName = "mud kin ";
  save();
  EXPECT_TRUE(
      shows("There seems to be a custom or standard subrace with this name already. Please change the "
            "name to something unique."));
  press(alertShowing("Come on!"), QuorinAlertButton::singleIcon);
  // The edited subrace is itself stored as "Reed Kin", and the save succeeds, so a record's own
  // name does not count as taken while it is being edited.
  creator.tempName = "Reed Kin";
  creator.tempDescription = "Marsh dwellers.";
  save();
  EXPECT_FALSE(isOpen());
  // Still two records, and the pointer from before the edit shows the new description: the save
  // changed the record in place.
  EXPECT_EQ(storedRecords<CustomPSubrace>().size(), 2U);
  EXPECT_EQ(edited->subraceDescription(), "Marsh dwellers.");
}

// "Create New" keeps what was switched on and opens the feature creator; the feature made there
// comes back into the subrace.
TEST_F(SubraceCreatorTest, ANewFeatureComesBackIntoTheSubrace) {
  NCustomSubraceCreationVC& creator = open();
  creator.selectFeatures();
  settle();
  tap("Create New");
  settle();
  auto* feature = presentedOver<NCustomFeatureCreationVC>(*navigation_);
  ASSERT_NE(feature, nullptr);
  // Only the name and the text are filled in. The level is left alone, which is why the row below
  // reads character level 1.
  feature->values.name = "Marsh Stride";
  feature->values.content = "Difficult terrain of mud costs you no extra movement.";
  feature->validateCreation();
  settle();
  // Nothing is picked by hand after the feature creator saves: the feature has to reach the
  // subrace's list and the review through didCreateFeature.
  EXPECT_EQ(rows(CustSRPage::features), (Texts{"Marsh Stride / at character level 1 / icon"}));
  EXPECT_NE(review()[4].find("Marsh Stride"), std::string::npos);
}

// The race creator offers a new subrace whether or not the race is stored. For a race still being
// made, the subrace is stored without a race, comes back into the race's list and is tied to the
// race by the race's save; for a stored race it is stored as that race's at once.
TEST_F(SubraceCreatorTest, ANewSubraceGoesBackIntoTheRace) {
  // Opens the race creator for a new race on null or for the given stored one. The opener and
  // record are handed over before the screen is presented, and navigation_ is replaced so that
  // later lookups start from this race creator.
  const auto openRace = [this](UVLObjectPtr record) {
    navigation_ = storyboard_.instantiate(scene::raceCreatorNavigation);
    auto* race = dynamic_cast<CustomRaceCreationVC*>(navigation_->topViewController());
    race->receive(opener_, std::move(record));
    present(navigation_);
    settle();
    return race;
  };
  // Made from the subraces page's picker, with the name typed as the creator opens.
  const auto makeSubrace = [this](CustomRaceCreationVC& race, const std::string& name) {
    race.goToPage("subraces");
    settle();
    const auto subraces = race.pageIndex("subraces");
    ASSERT_TRUE(subraces.has_value());
    race.VLOPagesButtonPressed(*subraces, vlo::VLOPageButton::singleText);
    settle();
    tap("Create New");
    settle();
    // Points creator_ at the subrace creator opened by the race creator, so the fixture's page
    // helpers now act on it. The ASSERT below leaves only this lambda.
    creator_ = presentedOver<NCustomSubraceCreationVC>(*navigation_);
    ASSERT_NE(creator_, nullptr);
    EXPECT_EQ(std::ranges::count(shownPages(), "ofRace"), 0);
    type(name + "\n");
    goTo(CustSRPage::review);
    creator_->VLOPagesButtonPressed(creator_->pageIndex("review").value_or(-1),
                                    vlo::VLOPageButton::singleText);
    settle();
    // Null here means the subrace creator closed itself after its save, leaving the race creator
    // in front to take the result.
    EXPECT_EQ(presentedOver<NCustomSubraceCreationVC>(*navigation_), nullptr);
  };

  CustomRaceCreationVC* unsaved = openRace(nullptr);
  type("Bog Kin\n");
  makeSubrace(*unsaved, "Mire Kin");
  ASSERT_EQ(unsaved->tempSubraces.size(), 1U);
  EXPECT_EQ(unsaved->tempSubraces.front().name(), "Mire Kin");
  // The subrace is already stored although its race is not. Its parent race must be empty at this
  // point, because there is no race record to link to.
  ASSERT_EQ(storedRecords<CustomPSubrace>().size(), 1U);
  EXPECT_EQ(UVLSubrace({true, std::nullopt, storedRecords<CustomPSubrace>().front(), {}}).parentRace(),
            nullptr)
      << "no race is stored yet";
  unsaved->sizesWrapper->sizes = {quorin::DnDSizes::medium};
  unsaved->movementWrapper->movement = {30, -1, -1, -1, -1, -1};
  unsaved->goToPage("review");
  settle();
  unsaved->VLOPagesButtonPressed(unsaved->pageIndex("review").value_or(-1), vlo::VLOPageButton::singleText);
  settle();
  ASSERT_FALSE(isOpen()) << "the race is saved";
  const auto races = storedRecords<CustomPRace>();
  ASSERT_EQ(races.size(), 1U);
  EXPECT_EQ(UVLRace({true, std::nullopt, races.front(), {}}).name(), "Bog Kin");
  // The same subrace record is read again: saving the race must have filled in the parent race
  // that was missing before.
  const auto mire =
      UVLSubrace({true, std::nullopt, storedRecords<CustomPSubrace>().front(), {}}).parentRace();
  ASSERT_NE(mire, nullptr);
  EXPECT_EQ(mire->customRace, races.front());

  CustomPRace* fen = storeParentRace("Fen Folk");
  CustomRaceCreationVC* race = openRace(UVLRace{true, std::nullopt, fen, {}}.asObject());
  makeSubrace(*race, "Reed Kin");
  ASSERT_EQ(race->tempSubraces.size(), 1U);
  EXPECT_EQ(race->tempSubraces.front().name(), "Reed Kin");
  const auto stored = storedRecords<CustomPSubrace>();
  // Mire Kin from the first half is still stored, so the new subrace is found by name and not by
  // its position.
  const auto reed = std::ranges::find_if(stored, [](CustomPSubrace* subrace) {
    return UVLSubrace({true, std::nullopt, subrace, {}}).name() == "Reed Kin";
  });
  ASSERT_NE(reed, stored.end());
  // The race creator is still open and has not saved, so the link can only have been made when the
  // subrace was stored.
  ASSERT_NE(UVLSubrace({true, std::nullopt, *reed, {}}).parentRace(), nullptr);
  EXPECT_EQ(UVLSubrace({true, std::nullopt, *reed, {}}).parentRace()->customRace, fen);
}

// Quitting with the creator open and launching again brings back every value, the parent race and
// the features found again by name and the stored subrace still being edited.
TEST_F(SubraceCreatorTest, ARestartReopensTheCreatorWithEveryValue) {
  CustomPSubrace* stored = storeTestSubrace("Reed Kin", nullptr);
  // The restart is checked by primary key, a value that can be compared without relying on the old
  // record pointer afterwards.
  const std::int64_t key = stored->primaryKey();
  const auto builtIn = builtInSubraceWithParent();
  ASSERT_NE(builtIn, nullptr);
  NCustomSubraceCreationVC& creator = open(UVLSubrace{true, std::nullopt, stored, {}}.asObject());
  fillComplete("Reed Kin Elders");
  creator.tempRace = *builtIn->parentRace();
  creator.tempFeatures = builtIn->features();
  // While the program quits, the record is marked as being edited. Once the creator is open again
  // and has found its record, the mark must be gone, as checked further down.
  creator_ = restart([&] { EXPECT_TRUE(stored->isEditing()); });
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->tempName, "Reed Kin Elders");
  EXPECT_EQ(creator_->tempDescription, "Elves of the salt marshes.");
  EXPECT_EQ(creator_->tempNumSkills, 1);
  EXPECT_EQ(creator_->tempFreeAbilityBonuses[4], 2);
  EXPECT_EQ(creator_->movementWrapper->movement[5], 30);
  EXPECT_EQ(creator_->skillsWrapper->skills,
            (std::vector<DnDSkills>{DnDSkills::nature, DnDSkills::survival}));
  EXPECT_EQ(creator_->freeSkillsWrapper->skills, (std::vector<DnDSkills>{DnDSkills::perception}));
  // All three bonuses return, including the two a save would drop: kept state holds the unfinished
  // work as it was, and the dropping belongs to the write.
  ASSERT_EQ(creator_->tempAbilityBonuses.size(), 3U);
  EXPECT_EQ(creator_->tempAbilityBonuses[2].numberUniqueStats, 3);
  ASSERT_TRUE(creator_->tempRace.has_value());
  EXPECT_EQ(creator_->tempRace->name(), builtIn->parentRace()->name());
  EXPECT_EQ(creator_->tempFeatures.size(), builtIn->features().size());
  EXPECT_EQ(rows(CustSRPage::features).size(), builtIn->features().size());
  ASSERT_NE(creator_->previous, nullptr);
  EXPECT_EQ(creator_->previous->primaryKey(), key);
  EXPECT_FALSE(creator_->previous->isEditing());
  snapshot("restored");
  // Saving after the restart must still count as an edit. One record with the new name shows that
  // the link to the stored subrace survived.
  save();
  EXPECT_FALSE(isOpen());
  ASSERT_EQ(storedRecords<CustomPSubrace>().size(), 1U);
  EXPECT_EQ(storedRecords<CustomPSubrace>().front()->name(), "Reed Kin Elders");
}

// The parent race comes back by name whatever its case and spaces; no name starts no lookup; a
// record missing one of its keys restores only the single values.
TEST_F(SubraceCreatorTest, KeptStateFindsTheParentRaceByNameAndSkipsAnIncompleteRecord) {
  NCustomSubraceCreationVC& creator = open();
  const auto builtIn = builtInSubraceWithParent();
  ASSERT_NE(builtIn, nullptr);
  std::string parent = builtIn->parentRace()->name();
  std::ranges::transform(parent, parent.begin(), [](unsigned char c) { return std::tolower(c); });
  platform::ui::KeyedCoder coder;
  coder.encodeString("create_subrace_name", "Dune Kin");
  // The kept name has lower case and extra spaces, yet the built-in race must be found and its
  // proper name shown.
  coder.encodeString("create_subrace_race", "  " + parent + " ");
  coder.encodeInteger("create_subrace_numSkills", 2);
  // This record has its features, fixed bonuses and movement but lacks both skill lists and the
  // choosable bonuses. It is refused as a whole, so the bonuses of 1 are not taken and
  // tempFreeAbilityBonuses[0] stays 0, while the name and count kept under their own keys do come
  // back.
  const std::string partial = R"({"features":[],"freeBonuses":[1,1,1,1,1,1],"movement":[5,5,5,5,5,5]})";
  coder.encodeData("create_subrace_coder_object", platform::foundation::Data(partial.begin(), partial.end()));
  creator.decodeRestorableState(coder);
  settle();
  EXPECT_EQ(creator.tempName, "Dune Kin");
  EXPECT_EQ(creator.tempNumSkills, 2);
  EXPECT_EQ(creator.tempFreeAbilityBonuses[0], 0);
  ASSERT_TRUE(creator.tempRace.has_value());
  EXPECT_EQ(creator.tempRace->name(), builtIn->parentRace()->name());

  platform::ui::KeyedCoder none;
  // An empty name must neither start a lookup nor clear the race, so the one found just before is
  // still set afterwards.
  none.encodeString("create_subrace_race", "");
  creator.decodeRestorableState(none);
  settle();
  EXPECT_TRUE(creator.tempRace.has_value());
}

// Encodes a record, parses it back and compares the lists, then takes the keys away one at a time.
// The values include 0 and negative numbers, which must come back unchanged.
TEST(CreateSubraceCoderObject, EveryListComesBackAndEveryKeyIsRequired) {
  CreateSubraceCoderObject record;
  record.features = {"Darkvision", "Fey Ancestry"};
  record.freeBonuses = {0, 2, 0, 1, 0, -1};
  record.movement = {30, -1, 0, -1, -1, 15};
  record.freeSkills = DnDImportSkills::fromSkills({DnDSkills::perception});
  record.skills = DnDImportSkills::fromSkills({DnDSkills::arcana, DnDSkills::stealth});
  record.selectAbilityBonuses = {raceBoostRecord(VLAbilityBoost(2, 1, {DnDStats::strength}))};
  const auto data = encodeCreateSubraceCoderObject(record);
  auto parsed = parseCreateSubraceCoderObject(data);
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_EQ(parsed->features, record.features);
  EXPECT_EQ(parsed->freeBonuses, record.freeBonuses);
  EXPECT_EQ(parsed->movement, record.movement);
  EXPECT_EQ(parsed->freeSkills.toSkills(), record.freeSkills.toSkills());
  EXPECT_EQ(parsed->skills.toSkills(), record.skills.toSkills());
  ASSERT_EQ(parsed->selectAbilityBonuses.size(), 1U);
  // The bonus goes through its record form and back, and is compared by its readable text.
  EXPECT_EQ(raceBoostFrom(parsed->selectAbilityBonuses.front()).readableText(),
            VLAbilityBoost(2, 1, {DnDStats::strength}).readableText());
  std::string text(data.begin(), data.end());
  for (const char* key :
       {"features", "freeBonuses", "movement", "freeSkills", "skills", "selectAbilityBonuses"}) {
    // Each pass starts from a new copy, so exactly one key is missing at a time and a failure
    // names the key responsible.
    std::string without = text;
    // The quotes are part of the search: with them, "skills" cannot match the end of "freeSkills".
    // Renaming the key keeps the text valid JSON, so the parser can only object to the missing
    // key.
    const std::string quoted = std::string("\"") + key + "\"";
    without.replace(without.find(quoted), quoted.size(), "\"unknown\"");
    EXPECT_FALSE(
        parseCreateSubraceCoderObject(platform::foundation::Data(without.begin(), without.end())).ok())
        << key;
  }
}

} // namespace
} // namespace velmora
