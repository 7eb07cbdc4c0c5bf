// The monster creator in its navigation scene over a fresh store, as the homebrew list opens it:
// its pages, the checks and the name check, saving a full stat block, editing and its report, the
// five lists, the template, the picture and the state kept across quitting the program.

#include "app/creators/monster/new_vlo_monster_creator_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_cell_state.h"
#include "alert/testing/window_keys.h"
#include "app/content-file/export/creation_export.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/monster/create_monster_coder_object.h"
#include "app/services/encounters/encounter_monster_values.h"
#include "app/services/filters/vl_filter_monsters.h"
#include "app/services/initiative/initiative_participant.h"
#include "app/services/initiative/participant_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/cards/monster_card.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dice_picker/testing/dice_picker_taps.h"
#include "app/ui/nvl_monster_trait_alert.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/monster_writer.h"
#include "framework/models/vl_monster_attack.h"
#include "pages/kit/wrapping_list_buttons.h"
#include "pages/quorin_mf_big_box.h"
#include "pages/vlo_image_button_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/ui/image_view.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"

#include <QImage>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using quorin::VLMonsterAction;
using quorin::VLMonsterAttribute;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

// Plays the screen that opened the creator and records what it is told. The counters add up over a
// whole test, so an expected count of one refresh also proves that a second save attempt did not
// report again.
struct MonsterOpener : CompendiumDelegate {
  std::vector<bool> changes;
  int refreshes = 0;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override { ++refreshes; }
};

// Plays the parent that is told the result of a save. Both callbacks write into one list, so
// comparing the list with a single entry checks the kind of report, its number and that the other
// callback stayed silent.
struct MonsterParent : CustomCreationDelegate {
  std::vector<std::string> heard;
  void didCreateMonster(const UVLObjectPtr& monster) override {
    heard.push_back("created " + monster->monster->name());
  }
  void didUpdateChildObject() override { heard.emplace_back("updated"); }
};

// An action that carries an attack, for tests that must see the attack survive a move, a save or a
// restart. Its dice read 2d10 + 8, and the 7 is the attack bonus that the tracker test reads back
// at the end.
VLMonsterAction monsterBite() {
  return VLMonsterAction(
      "Bite", "",
      quorin::VLMonsterAttack(
          quorin::DnDMonsterAttackType::allCases().front(), 7, "5 ft.", "",
          quorin::DnDMonsterAttackShape::singleTarget,
          {std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(2, 10, 8),
                                                quorin::DnDDamageTypes::allCases().front(), std::nullopt)},
          ""));
}

// Stores a monster straight through the writer, without a creator, so a test can begin with a
// record to edit or a name already taken. The race is free text: a known type and an invented one
// are both stored as given. A failed write fails the test and returns null.
CustomPMonster* storeTestMonster(const std::string& name, const std::string& race = "Dragon") {
  MonsterValues values;
  values.name = name;
  values.race = race;
  values.sizes = {quorin::DnDSizes::allCases().front()};
  // The edit test reads this 15 back from the opened creator before it changes it to 16.
  values.armorClass = 15;
  values.hitPoints = 40;
  values.challengeRating = 2;
  values.experiencePoints = 450;
  values.actions = {monsterBite()};
  auto stored = mastermind(nullptr, values);
  EXPECT_TRUE(stored.ok()) << name;
  return stored.ok() ? *stored : nullptr;
}

// Opens the creator over the store and drives it in two ways: by taps and keys as a user would, or
// by setting the public working values and calling the handlers directly. Values set directly
// reach the panes only through reloadAllPanes. The opener and the parent live as long as the test,
// so what they heard covers each creator the test opened.
class MonsterCreatorTest : public testing::CreatorScreenTest<NewVLOMonsterCreatorVC, MPages> {
protected:
  MonsterCreatorTest() : CreatorScreenTest("test.monster.creator") {}

  // Without a record the creator starts a new monster; with one it edits that monster. The parent
  // is attached in the callback handed to openCreator, so each creator opened here reports to the
  // same parent.
  NewVLOMonsterCreatorVC& open(UVLObjectPtr record = nullptr) {
    return openCreator(scene::monsterCreatorNavigation, opener_, std::move(record),
                       [this](NewVLOMonsterCreatorVC& creator) { creator.delegate = parent_; });
  }

  // Leaves the creator without saving. The settle lets the dismissal finish before a test opens
  // the next creator in the same scene.
  void close() {
    root().dismiss(false);
    settle();
  }

  // Any pane of a page: the creator looks up only the kinds its own code asks for.
  template <class Pane>
  Pane& pane(MPages page) {
    // The page must already be built and must hold a pane of the asked kind, because both the page
    // and the found pane are dereferenced.
    auto* found = platform::ui::findSubview<Pane>(*creator_->vloPages->getPageAt(page.index()));
    EXPECT_NE(found, nullptr) << page.rawValue();
    return *found;
  }

  /// A complete stat block in the working values and the panes.
  void fillComplete(const std::string& name) {
    // Sets the working values only; nothing here goes through a field or a prompt. Skills, bonus
    // actions, picture and custom race stay untouched, so tests that need them add them
    // afterwards.
    creator_->tempName = name;
    // Position 4 is the size the review names "Huge".
    creator_->sizesWrapper->sizes = {quorin::DnDSizes::allCases()[4]};
    creator_->tempChallengeRating = 17;
    creator_->tempExperiencePoints = 18'000;
    creator_->tempAC = 19;
    creator_->tempACString = "natural armor";
    creator_->tempHP = 256;
    // The dice agree with the hit points above: 19d12 averages 19 × 6.5 = 123.5, and with 133
    // added that is 256.5, rounded down to 256.
    creator_->tempHPDice = std::make_shared<quorin::VLDice>(19, 12, 133);
    // Strength to charisma in that order. Six different values make a swapped pair visible in the
    // review and in the stored monster.
    creator_->tempStats = {27, 10, 25, 16, 13, 21};
    // Speed, climb and fly are given; hover, burrow and swim are not. The review therefore names
    // three speeds and leaves the other three out.
    creator_->movementWrapper->movement = {40, 40, 80, -1, -1, -1};
    creator_->tempRace = quorin::DnDMonsterRaces::dragon;
    creator_->tempAlignments = {quorin::DnDAlignment::constants::std().back()};
    creator_->tempMonsterTraits = {VLMonsterAttribute("Legendary Resistance", "3/Day.")};
    creator_->tempActions = {VLMonsterAction("Multiattack", "Three attacks.", std::nullopt), monsterBite()};
    creator_->tempLegendaryActions = {VLMonsterAction("Tail Attack", "Makes a tail attack.", std::nullopt)};
    creator_->tempLegendaryActionsDescription = "Three legendary actions.";
    creator_->tempReactions = {VLMonsterAction("Parry", "Adds 3 to its AC.", std::nullopt)};
    // Needed because the check before saving looks at the text of the number fields as well as at
    // the working values. Without the reload the fields would still be empty and the save would be
    // refused.
    creator_->reloadAllPanes();
    settle();
  }

  // Calls the handler that a page button reaches, so the page need not be the one on screen.
  void pressPageButton(MPages page, vlo::VLOPageButton button) {
    creator_->VLOPagesButtonPressed(page.index(), button);
    settle();
  }

  // Reads the headings of the review card from top to bottom. Arranged views that are not titled
  // boxes are skipped, so the result lists just the sections the card shows at this moment.
  std::vector<std::string> reviewTitles() {
    std::vector<std::string> titles;
    auto& review = pane<vlo::VLOReviewPane>(MPages::review);
    for (platform::ui::View* box : review.reviewContentStack->arrangedSubviews())
      if (auto* titled = dynamic_cast<vlo::QuorinMFBigBox*>(box)) titles.push_back(titled->title->text());
    return titles;
  }

  /// A complete monster, then Actions > Add > Attack, its kind Melee and "🎲 Add Dice": the dice
  /// picker that opens (none when it did not).
  QuorinDicePickerAlert* openAttackDicePicker(const std::string& name) {
    open();
    fillComplete(name);
    goTo(MPages::actions);
    // The search is limited to the actions page, because "Add" is also the button of other pages,
    // such as the picture page.
    platform::ui::View* add = platform::ui::input::findVisibleViewWithText(
        *creator_->vloPages->getPageAt(MPages(MPages::actions).index()), "Add");
    // A null result here ends in the caller's own assertion, which reports that no dice picker
    // opened.
    if (add == nullptr) return nullptr;
    tap(*add);
    settle();
    // The order follows the sheets: the kind of entry, the row of the attack's type that still
    // says nothing is selected, the type itself, then the button for dice. Each text appears only
    // after the tap before it, hence the settle between them.
    for (const std::string_view step : {"Attack", "❌ None selected", "Melee", "🎲 Add Dice"}) {
      tap(step);
      settle();
      if (step == "Attack") EXPECT_TRUE(shows("Monster Action"));
    }
    return findVisible<QuorinDicePickerAlert>();
  }

  /// "Done" on the attack: its row reads `damage` after "Hit:"; then the save. The stored monster,
  /// none when it was not stored alone.
  std::shared_ptr<UVLMonster> saveTheAttack(const std::string& damage) {
    tap("Done");
    settle();
    // Two actions come from fillComplete and the third is the attack just made. It is appended, so
    // it is the last row of the list.
    EXPECT_EQ(creator_->tempActions.size(), 3U);
    const std::string listed = rows(MPages::actions).back();
    EXPECT_NE(listed.find("Hit: " + damage), std::string::npos) << listed;
    save();
    EXPECT_FALSE(isOpen());
    const auto stored = storedRecords<CustomPMonster>();
    // Anything but exactly one stored monster gives null, so the callers' assertion also catches a
    // save that stored nothing or stored twice.
    if (stored.size() != 1U) return nullptr;
    return std::make_shared<UVLMonster>(true, std::nullopt, stored.front());
  }

  std::shared_ptr<MonsterOpener> opener_ = std::make_shared<MonsterOpener>();
  std::shared_ptr<MonsterParent> parent_ = std::make_shared<MonsterParent>();
};

// Walks through the pages in each look, then checks the page buttons, the legendary text and the
// jump menu once, on the creator that the last look left open.
TEST_F(MonsterCreatorTest, ShowsItsPagesInTheirOrderWithTheirButtons) {
  forEachLook([&](const platform::ui::testing::Look&) {
    root().setRestorationIdentifier("testRoot");
    open();
    for (const MPages shown : MPages::pages()) {
      goTo(shown);
      EXPECT_TRUE(shows(shown.question())) << shown.rawValue();
    }
    // Only these four pages are kept as pictures; the others are checked by their question text
    // alone.
    for (const MPages shown : {MPages::name, MPages::race, MPages::stats, MPages::review}) {
      goTo(shown, 4);
      snapshot(shown.rawValue());
    }
  });
  const struct {
    MPages::Case page;
    std::vector<const char*> buttons;
  } pages[] = {
      {MPages::name, {"Start from..."}},
      {MPages::experiencePoints, {"Autofill Exp."}},
      {MPages::stats, {"Reset"}},
      {MPages::ac, {"AC Note"}},
      {MPages::hp, {"HP Roll"}},
      {MPages::alignment, {"Deselect", "Select All"}},
      {MPages::picture, {"Add"}},
      {MPages::race, {"Edit Custom"}},
      {MPages::description, {"Clear", "Paste"}},
  };
  // A button's text must be visible while its own page is the current one, so the loop goes to the
  // page before it looks.
  for (const auto& row : pages) {
    goTo(row.page);
    for (const char* button : row.buttons)
      EXPECT_TRUE(shows(button)) << MPages(row.page).rawValue() << " " << button;
  }
  goTo(MPages::legendaryActions);
  // A new monster has an empty legendary text, which stands for the standard one, and the page
  // says so with "Default".
  EXPECT_TRUE(shows("Description: Default"));
  creator_->showJumpMenu();
  settle();
  for (const char* title :
       {"Hitpoints", "Armor Class", "Monster Traits", "Experience Points", "Legendary Actions"})
    EXPECT_TRUE(shows(title)) << title;
}

// The pages of toggle buttons show their buttons and nothing under them: none of them has a status.
TEST_F(MonsterCreatorTest, TheButtonPagesShowNoEmptyStatusUnderTheirButtons) {
  open();
  for (const MPages shown : {MPages::sizes, MPages::alignment, MPages::skills}) {
    goTo(shown);
    auto& buttons = pane<vlo::VLOWrappingListPane>(shown);
    // The status view exists and is dereferenced; what is checked is that it takes no visible
    // place under the buttons.
    EXPECT_FALSE(platform::ui::input::isOnScreen(*buttons.status)) << shown.rawValue();
  }
  goTo(MPages::sizes);
  EXPECT_TRUE(shows("Medium"));
  snapshot("sizes");
}

// Saves six times and mends one value after each refusal except the last. Because the creator
// stops at the first problem it finds, each new message proves both the order of the checks and
// that the previous mend was accepted. The last refusal is left standing, so nothing may be stored
// at the end.
TEST_F(MonsterCreatorTest, TheChecksRefuseInTheirOrderAndShowThePage) {
  NewVLOMonsterCreatorVC& creator = open();
  const struct {
    const char* title;
    const char* message;
    MPages::Case page;
  } refusals[] = {
      {"Come on!", "Your monster deserves an epic name!", MPages::name},
      {"Size", "Please select at least 1 size class for this monster.", MPages::sizes},
      {"Challenge Rating", "How about a challenge rating for your new monster?", MPages::challengeRating},
      {"Armor Class", "How about setting an armor class value for your new monster?", MPages::ac},
      {"Hitpoints", "How about some hitpoints for your new monster?", MPages::hp},
      {"Wisdom", "How about you give your monster a value for their Wisdom stat?", MPages::stats},
  };
  // Each step mends the previous refusal.
  const std::vector<std::function<void()>> mend{
      [&] { creator.tempName = "Cave Drake"; },
      [&] { creator.sizesWrapper->sizes = {quorin::DnDSizes::allCases()[3]}; },
      [&] { pane<vlo::VLONumberFieldPane>(MPages::challengeRating).textfield->setText("0"); },
      [&] {
        // Both the field and the working value are set, because setting the text does not end an
        // edit. The rating before this needs only its field: its working value is already 0, and a
        // shown "0" counts as given while an empty field does not.
        pane<vlo::VLONumberFieldPane>(MPages::ac).textfield->setText("14");
        creator.tempAC = 14;
      },
      [&] {
        pane<vlo::VLONumberFieldPane>(MPages::hp).textfield->setText("30");
        creator.tempHP = 30;
        // The -1 at position 4 marks Wisdom as not given, and the refusal names that ability. The
        // other scores are filled, so no other ability can be the one refused.
        creator.tempStats = {10, 10, 10, 10, -1, 10};
      },
  };
  // Round by round: save, read the refusal, see that the form jumped to the page at fault, close
  // the alert, mend. For example, round 0 refuses the empty name and then sets "Cave Drake", so
  // round 1 gets as far as the sizes.
  for (std::size_t step = 0; step < std::size(refusals); ++step) {
    SCOPED_TRACE(refusals[step].title);
    save();
    EXPECT_TRUE(shows(refusals[step].message));
    ASSERT_NE(alertShowing(refusals[step].message), nullptr);
    EXPECT_EQ(alertShowing(refusals[step].message)->titleContent, refusals[step].title);
    EXPECT_EQ(creator.vloPages->currentPage(), MPages(refusals[step].page).index());
    press(alertShowing(refusals[step].message), QuorinAlertButton::singleIcon);
    // There are six refusals but five mends, so the last round must not index the list.
    if (step < mend.size()) mend[step]();
  }
  EXPECT_TRUE(storedRecords<CustomPMonster>().empty());
}

// An armour class or hit points never given is no number in its field, even after the panes are
// rebuilt, so the -1 that stands for it is never stored.
TEST_F(MonsterCreatorTest, AnArmorClassOrHitPointsNeverGivenIsNotStored) {
  NewVLOMonsterCreatorVC& creator = open();
  fillComplete("Cave Drake");
  // Everything else is complete, so the refusal below can only come from the armour class.
  creator.tempAC = -1;
  creator.reloadAllPanes();
  // The reload must turn -1 into an empty field. A shown "-1" would read as a number and pass the
  // check.
  EXPECT_EQ(pane<vlo::VLONumberFieldPane>(MPages::ac).textfield->text(), "");
  goTo(MPages::review);
  EXPECT_TRUE(shows("❌ None"));
  save();
  EXPECT_TRUE(shows("How about setting an armor class value for your new monster?"));
  EXPECT_TRUE(storedRecords<CustomPMonster>().empty());
}

// Hands values to the end-of-editing handler directly, which allows numbers that are awkward to
// type, such as infinity. Whole-number fields cut the fraction off (12.9 becomes 12), while the
// challenge rating keeps it (0.25 stays 0.25).
TEST_F(MonsterCreatorTest, NumbersAreTruncatedAndOnesTooLargeAreRefusedAtEntry) {
  NewVLOMonsterCreatorVC& creator = open();
  creator.VLONumberfieldPaneDidEndEditing(pane<vlo::VLONumberFieldPane>(MPages::ac), 12.9);
  creator.VLONumberfieldPaneDidEndEditing(pane<vlo::VLONumberFieldPane>(MPages::challengeRating), 0.25);
  creator.VLONumberfieldPaneDidEndEditing(pane<vlo::VLONumberFieldPane>(MPages::hp), std::nullopt);
  EXPECT_EQ(creator.tempHP, -1) << "an emptied field holds no hit points";
  creator.VLONumberfieldPaneDidEndEditing(pane<vlo::VLONumberFieldPane>(MPages::hp), 45);
  EXPECT_EQ(creator.tempAC, 12);
  EXPECT_EQ(creator.tempChallengeRating, 0.25);
  EXPECT_EQ(creator.tempHP, 45);
  settle();
  // 40,000 is above 32,767 but still an ordinary integer; 1e300 and infinity fit no integer type,
  // so the range must be checked on the floating-point value before it is converted. In all three
  // cases the 45 entered before stays.
  for (const double huge : {40'000.0, 1e300, std::numeric_limits<double>::infinity()}) {
    creator.VLONumberfieldPaneDidEndEditing(pane<vlo::VLONumberFieldPane>(MPages::hp), huge);
    settle();
    EXPECT_EQ(creator.tempHP, 45) << huge;
    EXPECT_TRUE(shows("The Hitpoints must be a whole number from 0 to 32767.")) << huge;
    // Closes the alert so that the next value has to raise its own.
    press(alertShowing("Too Large"), QuorinAlertButton::singleIcon);
  }
}

// Typed at a desktop keyboard, one after another into the challenge rating: a fraction game masters
// write is read as its number and shown so; text that is no number is refused with a message and
// the rating before it stays; only an emptied field leaves the monster without a rating.
TEST_F(MonsterCreatorTest, TheChallengeRatingFieldKeepsWhatItShows) {
  NewVLOMonsterCreatorVC& creator = open();
  goTo(MPages::challengeRating);
  auto& field = *pane<vlo::VLONumberFieldPane>(MPages::challengeRating).textfield;
  // Edits as a user does: focus the field, empty it, type, end with Done. The loop runs until the
  // field is empty, so it relies on the tap having given the field the focus with the caret behind
  // the text.
  const auto enter = [&](const std::string& typed) {
    tap(field);
    while (!field.text().empty())
      quorin_alert::testing::pressKey(window(), Qt::Key_Backspace);
    quorin_alert::testing::typeKeys(window(), typed);
    tap("Done");
    settle();
  };
  struct Case {
    const char* typed;
    const char* shown;
    double rating;
    bool refused;
  };
  // The rows build on each other. After "1/2" the rating is 0.5, so the refused "1/3" and "4a5"
  // must both leave 0.5 in the field and in the working value. The last row empties the field:
  // that is no refusal, the working value becomes 0, and the empty text is what tells it from a
  // real rating of 0.
  const Case cases[] = {
      {"1/8", "0.125", 0.125, false},
      {"1/4", "0.25", 0.25, false},
      {"1/2", "0.5", 0.5, false},
      {"1/3", "0.5", 0.5, true},
      {"4a5", "0.5", 0.5, true},
      {"3", "3", 3, false},
      {"", "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    enter(c.typed);
    EXPECT_EQ(field.text(), c.shown);
    EXPECT_EQ(creator.tempChallengeRating, c.rating);
    // Compares in both directions: a refused text must raise the alert and an accepted one must
    // not.
    EXPECT_EQ(alertShowing("Not a Number") != nullptr, c.refused);
    if (c.refused) {
      EXPECT_TRUE(shows("\"" + std::string(c.typed) + "\" is not a number, so nothing was changed."));
      press(alertShowing("Not a Number"), QuorinAlertButton::singleIcon);
    }
  }
  // Fills in rating 17 first, so the 0.5 in the stored monster can only come from the typed "1/2".
  fillComplete("Cave Drake");
  goTo(MPages::challengeRating);
  enter("1/2");
  save();
  EXPECT_FALSE(shows("How about a challenge rating for your new monster?"));
  ASSERT_EQ(storedRecords<CustomPMonster>().size(), 1U);
  EXPECT_EQ(storedRecords<CustomPMonster>().front()->challengeRating(), 0.5);
}

// Typed key by key and ended with the bar's Done: a rating beyond what a monster keeps is refused
// with its range and the rating before stays; a whole-number field shows the whole number it keeps.
TEST_F(MonsterCreatorTest, NumberFieldsRefuseWhatTheyCannotKeepAndShowWhatTheyKeep) {
  NewVLOMonsterCreatorVC& creator = open();
  // Returns the text the field shows after Done, so each call checks in one step what was kept.
  // Unlike a direct call to the handler, this also covers how the typed text is read, for example
  // "1e9" as a number.
  const auto enter = [&](MPages page, const std::string& typed) {
    goTo(page);
    auto& field = *pane<vlo::VLONumberFieldPane>(page).textfield;
    tap(field);
    while (!field.text().empty())
      quorin_alert::testing::pressKey(window(), Qt::Key_Backspace);
    type(typed, 0.15);
    tap("Done");
    settle();
    return field.text();
  };
  // Sets the 3 that each refusal below must leave in place.
  ASSERT_EQ(enter(MPages::challengeRating, "3"), "3");
  const std::string range = "The challenge rating must be a number from 0 to 1000.";
  // Values on both sides of the range. 1001 is the first whole number beyond the upper limit, and
  // the accepted 0 and 1000 further down show that both limits belong to the range.
  for (const auto& [typed, title] :
       {std::pair{"-5", "Too Small"}, std::pair{"-1", "Too Small"}, std::pair{"1e9", "Too Large"},
        std::pair{"1e308", "Too Large"}, std::pair{"1001", "Too Large"}}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(enter(MPages::challengeRating, typed), "3");
    EXPECT_EQ(creator.tempChallengeRating, 3);
    ASSERT_NE(alertShowing(title), nullptr);
    EXPECT_TRUE(shows(range));
    press(alertShowing(title), QuorinAlertButton::singleIcon);
  }
  EXPECT_EQ(enter(MPages::challengeRating, "0"), "0");
  EXPECT_EQ(creator.tempChallengeRating, 0);
  EXPECT_EQ(enter(MPages::challengeRating, "1000"), "1000");
  EXPECT_EQ(creator.tempChallengeRating, 1000);
  // The kept value is written back into the field: "1.5" is stored as 1 and must then read "1", so
  // the user sees that the fraction is gone.
  EXPECT_EQ(enter(MPages::hp, "1.5"), "1");
  EXPECT_EQ(creator.tempHP, 1);
  EXPECT_EQ(enter(MPages::ac, "12.9"), "12");
  EXPECT_EQ(creator.tempAC, 12);
}

// The button looks the rating up in a table and overwrites the experience. A rating found there
// gives its own entry, such as 0.125 to 25 or 0 to 10. The last three rows, 1.5, 31 and -1, expect
// the same 33,000 as rating 21.
TEST_F(MonsterCreatorTest, ExperienceIsFilledFromTheChallengeRatingTable) {
  NewVLOMonsterCreatorVC& creator = open();
  const struct {
    double challenge;
    std::int64_t experience;
  } rows[] = {{0.125, 25}, {0, 10}, {21, 33'000}, {1.5, 33'000}, {31, 33'000}, {-1, 33'000}};
  for (const auto& row : rows) {
    creator.tempChallengeRating = row.challenge;
    pressPageButton(MPages::experiencePoints, vlo::VLOPageButton::singleText);
    EXPECT_EQ(creator.tempExperiencePoints, row.experience) << row.challenge;
  }
  // The last row's value must also have reached the field, not just the working value.
  EXPECT_EQ(pane<vlo::VLONumberFieldPane>(MPages::experiencePoints).textfield->text(), "33000");
}

TEST_F(MonsterCreatorTest, AFullMonsterIsReviewedAndStoredOnce) {
  NewVLOMonsterCreatorVC& creator = open();
  fillComplete("Cinder Wyrm");
  // The spaces around the name are deliberate: the review shows the text as entered, while the
  // stored race has them trimmed to "Fire Drake".
  creator.tempCustomRace = "  Fire Drake ";
  // This flag decides which race counts. The type set by fillComplete is still dragon, so the
  // stored "Fire Drake" proves that the custom race wins over it.
  creator.isUsingCustomRace = true;
  // The race was set directly on the creator, so the review card must be told to rebuild itself.
  creator.updateReview();
  goTo(MPages::review, 4);
  // Picture and bonus actions were not given and have no box. Description, skills, source and tags
  // were not given either, yet their boxes are always expected here, so an empty value does not
  // hide every section.
  EXPECT_EQ(reviewTitles(), (std::vector<std::string>{"Stats", "Description", "Sizes", "Race", "CR/Exp Pts.",
                                                      "Alignment", "Armor Class", "Hitpoints", "Movement",
                                                      "Skill Proficiencies", "Monster Traits", "Actions",
                                                      "Legendary Actions", "Reactions", "Source", "Tags"}));
  // The number in brackets after a score is its modifier: the score minus 10, halved and rounded
  // down. 27 gives 8.5 and so 8; 13 gives 1.5 and so 1.
  for (const char* text :
       {"STR 27 (8)  DEX 10 (0)  CON 25 (7)\r\nINT 16 (3)  WIS 13 (1)  CHR 21 (5)", "Huge", "  Fire Drake ",
        "17.0 / 18000 experience pts.", "19 (natural armor)", "256 (19d12 + 133)",
        "SPD 40 ft., CLI 40 ft., FLY 80 ft.",
        "Legendary Action Description: Three legendary actions.\r\n\r\nTail Attack - Makes a tail "
        "attack."})
    EXPECT_TRUE(shows(text)) << text;
  snapshot("review-full");
  creator.validateCreation();
  // The second call stands for a second press on save before the first has finished. One stored
  // monster, one refresh and one report to the parent must be the result.
  creator.validateCreation();
  settle();
  EXPECT_FALSE(isOpen());
  const auto stored = storedRecords<CustomPMonster>();
  ASSERT_EQ(stored.size(), 1U);
  CustomPMonster* wyrm = stored.front();
  EXPECT_EQ(wyrm->name(), "Cinder Wyrm");
  EXPECT_EQ(wyrm->race(), "Fire Drake");
  EXPECT_EQ(wyrm->ac(), 19);
  EXPECT_EQ(wyrm->hp(), 256);
  EXPECT_EQ(wyrm->legendaryActionDescription(), "Three legendary actions.");
  // Reads the stored record through the model the rest of the program uses, so the lists are
  // checked after a full trip through the store. Action 1 is the bite, and its attack must have
  // come along.
  const UVLMonster read{true, std::nullopt, wyrm};
  EXPECT_EQ(read.actions().size(), 2U);
  EXPECT_TRUE(read.actions()[1].attack().has_value());
  EXPECT_EQ(read.reactions().size(), 1U);
  EXPECT_EQ(read.stats(), (std::vector<std::int64_t>{27, 10, 25, 16, 13, 21}));
  EXPECT_EQ(opener_->refreshes, 1);
  EXPECT_EQ(parent_->heard, std::vector<std::string>{"created Cinder Wyrm"});
}

// The name is free of the monster being edited only; any other monster's name, built-in or
// home-made, in any case and spacing, is taken. An edit is told to the parent as an update.
TEST_F(MonsterCreatorTest, TheNameCheckAndAnEditReportedAsAnUpdate) {
  // This pointer is used to the end of the test: the edit must change this very record, not add
  // another one.
  CustomPMonster* drake = storeTestMonster("Cave Drake");
  storeTestMonster("Bog Hag");
  // One name belongs to a built-in monster and one to a stored monster. Both differ from the
  // original in case, and the first also has a space in front and a line break behind.
  for (const char* taken : {" GOBLIN\n", "bog hag"}) {
    open();
    fillComplete(taken);
    save();
    EXPECT_TRUE(
        shows("There seems to be a custom or standard monster with this name already. Please change the "
              "name to something unique."))
        << taken;
    // Page 0 is the name page, where the user has to mend the problem.
    EXPECT_EQ(creator_->vloPages->currentPage(), 0);
    close();
  }
  open(UVLMonster{true, std::nullopt, drake}.asObject());
  EXPECT_EQ(pane<vlo::VLOTextfieldPane>(MPages::name).textfield->text(), "Cave Drake");
  // An edit may keep its own name but may not take the name of another stored monster.
  creator_->tempName = "Bog Hag";
  save();
  EXPECT_TRUE(
      shows("There seems to be a custom or standard monster with this name already. Please change the "
            "name to something unique."));
  close();

  open(UVLMonster{true, std::nullopt, drake}.asObject());
  EXPECT_EQ(creator_->tempAC, 15);
  // Only the working value changes and the field still shows 15. The stored 16 shows that the
  // writer takes the number from the working value.
  creator_->tempAC = 16;
  save();
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(drake->ac(), 16);
  // Still the two monsters from the start, so the edit did not store a copy.
  EXPECT_EQ(storedRecords<CustomPMonster>().size(), 2U);
  // The refused saves before this left no entry, and an edit is never announced as a creation.
  EXPECT_EQ(parent_->heard, std::vector<std::string>{"updated"});
}

// A stored race is plain text, so loading must decide what it means. "Undead" matches a known
// type: its row is selected and the custom text is empty, not absent. "Dinosaur" matches none, so
// it becomes the custom race, shown and selected in row 24, the last of the 25 rows.
TEST_F(MonsterCreatorTest, AStoredMonsterLoadsItsRaceAsATypeOrACustomRace) {
  const struct {
    const char* race;
    bool custom;
    std::optional<std::string> customRace;
    std::int64_t row;
  } rows[] = {{"Undead", false, "", 3}, {"Dinosaur", true, "Dinosaur", 24}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.race);
    CustomPMonster* stored = storeTestMonster(std::string("Beast of ") + row.race, row.race);
    NewVLOMonsterCreatorVC& creator = open(UVLMonster{true, std::nullopt, stored}.asObject());
    settle();
    EXPECT_EQ(creator.isUsingCustomRace, row.custom);
    EXPECT_EQ(creator.tempCustomRace, row.customRace);
    auto& picker = pane<vlo::VLOPickerPane>(MPages::race);
    EXPECT_EQ(picker.picker->selectedRowInComponent(0), row.row);
    EXPECT_EQ(creator.VLOPickerPaneTitleFor(picker, 24), row.customRace);
    EXPECT_EQ(creator.VLOPickerPaneNumberOfRows(picker), 25);
    close();
  }
}

// Moves and deletions name their target by its place in the prompt's choices: place 1 is the
// actions list and place 3 the reactions. No place at all means the prompt was left without a
// choice.
TEST_F(MonsterCreatorTest, EntriesMoveBetweenListsAndAreDeletedAfterAYes) {
  NewVLOMonsterCreatorVC& creator = open();
  fillComplete("Cinder Wyrm");
  // An editor closed without a result hands over no entry, and the list must stay as it was.
  creator.appendEntry(std::nullopt, MPages::monsterTraits);
  EXPECT_EQ(creator.tempMonsterTraits.size(), 1U);

  // A trait to the actions: an action without attack, last.
  creator.moveTrait(1, MPages::monsterTraits, 0);
  EXPECT_TRUE(creator.tempMonsterTraits.empty());
  // Two actions from fillComplete plus the moved trait, which is appended at the end.
  ASSERT_EQ(creator.tempActions.size(), 3U);
  EXPECT_EQ(creator.tempActions.back().name(), "Legendary Resistance");
  EXPECT_FALSE(creator.tempActions.back().attack());
  goTo(MPages::review);
  // The trait was the only one, so its whole section must vanish from the review instead of
  // staying as an empty box.
  EXPECT_EQ(std::ranges::count(reviewTitles(), "Monster Traits"), 0);

  // An attack to the reactions keeps its attack; a move to its own list changes nothing.
  creator.moveAction(3, MPages::actions, 1);
  // Position 1 of the actions was the bite, since the trait had been added behind it.
  EXPECT_EQ(creator.tempReactions.back().name(), "Bite");
  EXPECT_TRUE(creator.tempReactions.back().attack());
  creator.moveAction(3, MPages::reactions, 1);
  creator.moveAction(std::nullopt, MPages::reactions, 1);
  // Neither the move onto the own list nor the prompt left without a choice may lose or double an
  // entry: parry and bite remain.
  EXPECT_EQ(creator.tempReactions.size(), 2U);

  // A row press opens the editor of its kind.
  goTo(MPages::reactions, 4);
  auto& reactions = pane<vlo::VLOListPane>(MPages::reactions);
  EXPECT_EQ(creator.VLOListPaneNumberOfItems(reactions), 2);
  EXPECT_EQ(creator.VLOListPaneItemFor(reactions, 0)->subtitle, "Adds 3 to its AC.");
  snapshot("reactions-list");
  // Row 1 is the bite. It has an attack, so the attack editor must open and not the plain text
  // sheet.
  creator.VLOListPanePressedFor(reactions, 1);
  settle();
  EXPECT_TRUE(shows("Monster Action"));
  snapshot("action-editor");
  close();

  open();
  // Both lists hold an entry of the same name, so the check at the end proves that the deletion
  // goes by list and position, not by name.
  creator_->tempLegendaryActions = {VLMonsterAction("Bite", "", std::nullopt)};
  creator_->tempActions = {VLMonsterAction("Bite", "", std::nullopt)};
  creator_->reloadAllPanes();
  settle();
  auto& legendary = pane<vlo::VLOListPane>(MPages::legendaryActions);
  creator_->VLOListPaneDetailPressedFor(legendary, 0);
  settle();
  // The left button is the "no" of this question, so the entry stays; the right button further
  // down deletes it.
  press(alertShowing("Are you sure you want to delete this legendary monster action?"),
        QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(creator_->tempLegendaryActions.size(), 1U);
  creator_->VLOListPaneDetailPressedFor(legendary, 0);
  settle();
  press(alertShowing("Are you sure you want to delete this legendary monster action?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(creator_->tempLegendaryActions.empty());
  EXPECT_EQ(creator_->tempActions.size(), 1U);
  EXPECT_EQ(creator_->VLOListPaneNumberOfItems(legendary), 0);
}

// An attack added on the Actions page takes its damage from the dice picker: the card's damage
// row, the list, the review, the stored action and the monster's card read it after "Hit:".
TEST_F(MonsterCreatorTest, AnAddedAttackTakesItsDamageFromTheDicePicker) {
  auto* picker = openAttackDicePicker("Cinder Wyrm");
  ASSERT_NE(picker, nullptr) << "no dice picker";
  // Taps two d6, a bonus of 3 and the damage type into the picker. The settle is handed in so that
  // the picker can be waited for between taps.
  ASSERT_TRUE(testing::tapDiceInto(*picker, {2, "d6", 3, "Slashing"}, [this] { settle(); }));
  snapshot("dice-picker");
  tap("AVG. DMG");
  settle();
  // The average is typed in its own prompt. 10 is also what the dice give, 2 × 3.5 + 3, so the
  // expected text reads the same as in the test without a typed average.
  type("10");
  tapButton(alertShowing("Average Damage"), QuorinAlertButton::singleIcon);
  // The right button of the picker accepts the dice, and the attack sheet below then shows them as
  // its damage.
  tapButton(picker, QuorinAlertButton::doubleTextRightIconIcon);
  settle();
  const std::string damage = "10 (2d6 + 3 Slashing Damage)";
  EXPECT_TRUE(shows(damage));
  snapshot("attack-damage");

  const auto read = saveTheAttack(damage);
  ASSERT_NE(read, nullptr);
  const auto actions = read->actions();
  ASSERT_EQ(actions.size(), 3U);
  // Position 2 is the new attack, behind the two actions of fillComplete.
  const auto& attack = actions[2].attack();
  ASSERT_TRUE(attack);
  ASSERT_EQ(attack->damage().size(), 1U);
  const quorin::VLDiceRoll& roll = *attack->damage().front();
  EXPECT_EQ(roll.dice->readable(), "2d6 + 3");
  EXPECT_EQ(roll.type, quorin::DnDDamageTypes::slashing);
  EXPECT_EQ(roll.standardDamage, 10);
  // The card is built from the stored monster, so the text has passed through the store and not
  // merely through the creator's list.
  const std::string card = monsterActionSections(*read);
  EXPECT_NE(card.find("Hit: " + damage), std::string::npos) << card;
}

// With no average typed, an attack states its dice's own average, rounded down, as the built-in
// stat blocks do: in the card's damage row, the list, the stored action, the monster's card and the
// exported file.
TEST_F(MonsterCreatorTest, AnAttackWithNoAverageEnteredStatesItsDiceAverage) {
  auto* picker = openAttackDicePicker("Ash Drake");
  ASSERT_NE(picker, nullptr) << "no dice picker";
  ASSERT_TRUE(testing::tapDiceInto(*picker, {2, "d6", 3, "Fire"}, [this] { settle(0.2); }));
  tapButton(picker, QuorinAlertButton::doubleTextRightIconIcon);
  settle();
  // No average is typed here. 2d6 averages 7, plus 3 makes 10, and that number has to appear on
  // its own.
  const std::string damage = "10 (2d6 + 3 Fire Damage)";
  EXPECT_TRUE(shows(damage));
  snapshot("attack-dice-average");

  const auto read = saveTheAttack(damage);
  ASSERT_NE(read, nullptr);
  const auto actions = read->actions();
  ASSERT_EQ(actions.size(), 3U);
  ASSERT_TRUE(actions[2].attack());
  ASSERT_EQ(actions[2].attack()->damage().size(), 1U);
  // The computed average is kept as a number in the record, so a reader of the stored action or
  // the exported file need not work it out again.
  EXPECT_EQ(actions[2].attack()->damage().front()->standardDamage, 10);
  const std::string card = monsterActionSections(*read);
  EXPECT_NE(card.find("Hit: " + damage), std::string::npos) << card;

  const auto file = exportCreation(read->asObject());
  ASSERT_TRUE(file);
  // Reads the whole exported file as text. Searching for the key and value together makes sure
  // that the 10 found is the average and not another number.
  std::ifstream in(*file);
  const std::string exported((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(exported.find(R"("standardDamage":10)"), std::string::npos) << exported;
}

// The sheet that edits a trait, or an action without attack, opens on its name: after Add, the
// keys typed at a user's pace with no click before them are the entry's name.
TEST_F(MonsterCreatorTest, AnEntrySheetTakesTheFirstTypingAsItsName) {
  struct Case {
    MPages page;
    const char* kind; // what the choice after Add offers
  };
  // One list of plain entries and one of actions: both lead to the same kind of sheet, though the
  // choice after "Add" has a different name on each page.
  for (const Case& c : {Case{MPages::monsterTraits, "Unique"}, Case{MPages::actions, "Ability"}}) {
    SCOPED_TRACE(MPages(c.page).rawValue());
    NewVLOMonsterCreatorVC& creator = open();
    // Counted before the entry is added, so the test does not depend on the list starting empty.
    const std::size_t listed = rows(c.page).size();
    tapOnPage(creator, MPages(c.page).rawValue(), "Add");
    tap(c.kind);
    settle();
    snapshot(std::string(MPages(c.page).rawValue()) + "-sheet-opened");
    // Typed with no tap on a field. If the sheet opened without the focus on its name, the text
    // would be lost and the row check below would fail.
    type("Frost Aura", 0.2);
    auto* sheet = findVisible<NVLMonsterTraitAlert>();
    ASSERT_NE(sheet, nullptr);
    tap(*sheet, "Save");
    settle();
    const std::vector<std::string> shown = rows(c.page);
    ASSERT_EQ(shown.size(), listed + 1);
    // A row reads as the name, a slash and then the text. Asking for the match at position 0 makes
    // this a check of the row's beginning.
    EXPECT_EQ(shown.back().rfind("Frost Aura /", 0), 0U) << shown.back();
    close();
  }
}

TEST_F(MonsterCreatorTest, StartingFromABuiltInMonsterCopiesItsStatBlockButNotItsName) {
  NewVLOMonsterCreatorVC& creator = open();
  // The name, a skill and the legendary text are set first, so the test can tell what a template
  // keeps from what it replaces.
  creator.tempName = "Ember Queen";
  creator.skillsWrapper->skills = {quorin::DnDSkills::constants::all().front()};
  creator.tempLegendaryActionsDescription = "Mine.";
  std::shared_ptr<UVLMonster> dragon;
  for (const auto& monster : allMonsters())
    if (monster->name() == "Adult Red Dragon") dragon = monster;
  ASSERT_NE(dragon, nullptr);
  creator.applyTemplate(dragon);
  settle();
  EXPECT_TRUE(shows("Your creation is now using the Adult Red Dragon monster as a template."));
  press(alertShowing("Copied"), QuorinAlertButton::singleIcon);
  EXPECT_EQ(creator.tempName, "Ember Queen");
  EXPECT_EQ(creator.tempRace, quorin::DnDMonsterRaces::dragon);
  EXPECT_FALSE(creator.isUsingCustomRace);
  EXPECT_EQ(creator.tempChallengeRating, 17);
  EXPECT_EQ(creator.tempAC, 19);
  EXPECT_FALSE(creator.tempLegendaryActions.empty());
  // The template overwrites with its empty values too: the skill chosen before is gone, and the
  // legendary text is back to empty, which stands for the standard text.
  EXPECT_TRUE(creator.skillsWrapper->skills.empty());
  EXPECT_EQ(creator.tempLegendaryActionsDescription, "");
  EXPECT_EQ(pane<vlo::VLONumberFieldPane>(MPages::ac).textfield->text(), "19");
  goTo(MPages::review, 4);
  snapshot("template-review");
  // Saving right after the template works without touching a field, so the template must have
  // filled the fields that the checks look at. The race is stored as the type's plain name.
  save();
  EXPECT_FALSE(isOpen());
  ASSERT_EQ(storedRecords<CustomPMonster>().size(), 1U);
  EXPECT_EQ(storedRecords<CustomPMonster>().front()->race(), "Dragon");
}

TEST_F(MonsterCreatorTest, APictureComesFromAFileAndAFileWithoutOneIsNamed) {
  auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  // Replaces the file dialogs while this test runs; the chosen file is whatever filesAnswer holds
  // when the creator asks.
  platform::services::ScopedFileDialogs scoped(dialogs);
  const std::filesystem::path folder = folder_.path().toStdString();
  // Twice as wide as high, so that a cropped picture can be told from the original by its width.
  QImage portrait(60, 30, QImage::Format_RGB32);
  portrait.fill(Qt::darkRed);
  portrait.save(QString::fromStdString((folder / "wyrm.png").string()));
  // Has the extension of a picture but plain text inside, so only reading the content can reveal
  // that it is none.
  std::ofstream(folder / "notes.png") << "no picture here";

  NewVLOMonsterCreatorVC& creator = open();
  goTo(MPages::picture, 4);
  dialogs->filesAnswer = {folder / "notes.png"};
  creator.askImageSource();
  settle();
  press(alertShowing("Where do you want to get your image from?"), QuorinAlertButton::doubleTextLeft);
  ASSERT_NE(alertShowing("Failed"), nullptr);
  // The message must name the file, so a user knows which one could not be read.
  EXPECT_NE(alertShowing("Failed")->subTitleContent.value_or("").find("\"notes.png\""), std::string::npos);
  press(alertShowing("Failed"), QuorinAlertButton::singleIcon);
  EXPECT_FALSE(creator.tempImage);

  // "Camera" has no source on a desktop: nothing happens.
  creator.askImageSource();
  settle();
  press(alertShowing("Where do you want to get your image from?"), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(alertShowing("Cropped"), nullptr);

  dialogs->filesAnswer = {folder / "wyrm.png"};
  creator.askImageSource();
  settle();
  press(alertShowing("Where do you want to get your image from?"), QuorinAlertButton::doubleTextLeft);
  press(alertShowing("Would you like to use the original or cropped photo?"),
        QuorinAlertButton::doubleTextLeft);
  ASSERT_TRUE(creator.tempImage);
  // The left choice is the cropped one: the 60 by 30 picture is cut to its shorter side and
  // becomes 30 wide.
  EXPECT_EQ(creator.tempImage->pixels().width(), 30);
  // Kept apart from the picture itself, so that a changed picture can be told from one that was
  // there before.
  EXPECT_TRUE(creator.pictureDidChange);
  snapshot("picture-chosen");
  EXPECT_EQ(reviewTitles().front(), "Picture");
}

// Quitting with the creator open and launching again brings back every value, the custom race, the
// legendary text and the picture included, still editing the same stored monster.
TEST_F(MonsterCreatorTest, ARestartReopensTheCreatorWithEveryValue) {
  CustomPMonster* drake = storeTestMonster("Cave Drake");
  // Taken before the restart, because the record is recognised afterwards by its key and not by
  // the old pointer.
  const std::int64_t key = drake->primaryKey();
  NewVLOMonsterCreatorVC& creator = open(UVLMonster{true, std::nullopt, drake}.asObject());
  fillComplete("Cave Drake Elder");
  // Two bonus actions against one reaction: lists that were exchanged on the way back would show
  // up in the counts.
  creator.tempBonusActions = {VLMonsterAction("Dash", "Moves.", std::nullopt),
                              VLMonsterAction("Hide", "Hides.", std::nullopt)};
  creator.tempCustomRace = "Drakekin";
  creator.isUsingCustomRace = true;
  creator.tempImage = platform::graphics::Image(QImage(8, 8, QImage::Format_RGB32));
  creator.pictureDidChange = true;
  // The reference to the creator from before the restart is not used from here on; the checks go
  // through the creator that the restart returns.
  creator_ = restart();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->tempName, "Cave Drake Elder");
  EXPECT_EQ(creator_->tempBonusActions.size(), 2U);
  EXPECT_EQ(creator_->tempReactions.size(), 1U);
  EXPECT_EQ(creator_->tempActions.size(), 2U);
  EXPECT_TRUE(creator_->tempActions[1].attack());
  EXPECT_TRUE(creator_->isUsingCustomRace);
  EXPECT_EQ(creator_->tempCustomRace, "Drakekin");
  EXPECT_EQ(creator_->tempLegendaryActionsDescription, "Three legendary actions.");
  EXPECT_TRUE(creator_->tempImage);
  ASSERT_NE(creator_->tempHPDice, nullptr);
  EXPECT_EQ(creator_->tempHPDice->readable(), "19d12 + 133");
  EXPECT_EQ(creator_->sizesWrapper->sizes, (std::vector<quorin::DnDSizes>{quorin::DnDSizes::allCases()[4]}));
  EXPECT_EQ(pane<vlo::VLONumberFieldPane>(MPages::ac).textfield->text(), "19");
  ASSERT_NE(creator_->previous, nullptr);
  // The restored creator must still know which monster it edits. Otherwise the save below would
  // add a second monster instead of changing the first, and the count of one would fail.
  EXPECT_EQ(creator_->previous->primaryKey(), key);
  EXPECT_FALSE(creator_->previous->isEditing());
  snapshot("restored");
  save();
  EXPECT_FALSE(isOpen());
  const auto stored = storedRecords<CustomPMonster>();
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored.front()->name(), "Cave Drake Elder");
  EXPECT_EQ(stored.front()->race(), "Drakekin");
}

// A kept record without one of its required lists is refused whole; the plain values still return.
TEST_F(MonsterCreatorTest, AKeptRecordMissingAListIsRefusedWhole) {
  // First a complete record goes through encoding and parsing, to show that the parser accepts
  // what the encoder writes, including hit point dice that were never chosen, which come back as
  // null.
  CreateMonsterCoderObject record;
  record.reactions = {DnDImportCustomMonsterAction{}};
  record.stats = {1, 2, 3, 4, 5, 6};
  auto parsed = parseCreateMonsterCoderObject(encodeCreateMonsterCoderObject(record));
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_EQ(parsed->stats, record.stats);
  EXPECT_EQ(parsed->hpDice, nullptr);
  // Only the reactions are absent; the other lists are there, though empty. An empty list is
  // accepted as a value, a missing one is not.
  const std::string withoutReactions =
      R"({"alignments": [], "sizes": [], "stats": [], "movement": [], "skills": {}, "traits": [], "actions": [],
          "legendaryActions": [], "bonusActions": []})";
  EXPECT_FALSE(parseCreateMonsterCoderObject(
                   platform::foundation::Data(withoutReactions.begin(), withoutReactions.end()))
                   .ok());

  NewVLOMonsterCreatorVC& creator = open();
  platform::ui::KeyedCoder coder;
  // The plain values are stored under keys of their own beside the record, so they can be restored
  // even if the record is refused.
  coder.encodeString("create_monster_name", "Mire Toad");
  coder.encodeString("create_monster_race", "Undead");
  coder.encodeInteger("create_monster_armorClass", 12);
  coder.encodeData("create_monster_coder_object",
                   platform::foundation::Data(withoutReactions.begin(), withoutReactions.end()));
  creator.decodeRestorableState(coder);
  EXPECT_EQ(creator.tempName, "Mire Toad");
  EXPECT_EQ(creator.tempRace, quorin::DnDMonsterRaces::undead);
  EXPECT_EQ(creator.tempAC, 12);
  // The refused record held an empty list of scores. Six zeros mean the creator kept its starting
  // values and took nothing from the record.
  EXPECT_EQ(creator.tempStats, std::vector<std::int64_t>(6, 0));
}

// A saved monster is one of every monster list at once: the compendium's, the monster filter's,
// the encounter builder's with its experience, and the tracker's with its attacks.
TEST_F(MonsterCreatorTest, ASavedMonsterReachesTheListsTheEncounterAndTheTracker) {
  open();
  fillComplete("Cinder Wyrm");
  save();
  ASSERT_FALSE(isOpen());
  std::shared_ptr<UVLMonster> wyrm;
  for (const auto& monster : allMonsters())
    if (monster->name() == "Cinder Wyrm") wyrm = monster;
  ASSERT_NE(wyrm, nullptr);

  // The filter is given the type, size and rating of the saved monster at once, so all three must
  // have been stored in a form the filter can compare.
  MonsterFilterOptions options;
  options.races = {quorin::DnDMonsterRaces::dragon};
  options.sizes = {quorin::DnDSizes::allCases()[4]};
  options.challengeRatings = {17};
  std::vector<std::string> kept;
  // The names are collected in the callback and read right after the call, which relies on the
  // filter delivering before it returns.
  VLFilterMonsters::applyFilter(options, allMonsters(), [&kept](const UVLObjectList& objects) {
    for (const UVLObjectPtr& object : objects)
      kept.push_back(object->monster->name());
  });
  EXPECT_NE(std::ranges::find(kept, "Cinder Wyrm"), kept.end());

  const EncounterMonsterValues values = encounterValues(*wyrm);
  EXPECT_EQ(values.experiencePoints, 18'000);
  EXPECT_EQ(values.challengeRating, 17);

  // One entry with a count of 1 must give one participant.
  const auto rows = createEncounterParticipants({EncounterEntry{"", wyrm, 1, false}});
  ASSERT_EQ(rows.size(), 1U);
  const InitiativeParticipant participant(*rows.front());
  EXPECT_EQ(participant.name(), "Cinder Wyrm");
  ASSERT_NE(participant.npc(), nullptr);
  EXPECT_EQ(armorClassOf(*participant.npc()), 19);
  const auto actions = participant.npc()->actions();
  ASSERT_EQ(actions.size(), 2U);
  // The second action is the bite, and its bonus of 7 must have travelled from the creator through
  // the store into the tracker.
  ASSERT_TRUE(actions[1].attack());
  EXPECT_EQ(actions[1].attack()->attackBonus(), 7);
}

// The score prompts walk the abilities with "Next" and end on Charisma; a speed or score too large
// for the store is refused and the old value stays.
TEST_F(MonsterCreatorTest, ScoreAndSpeedPromptsStoreWhatFitsAndRefuseTheRest) {
  NewVLOMonsterCreatorVC& creator = open();
  // Starts at position 4, Wisdom, so that one "Next" leads to Charisma, the last ability, whose
  // prompt must not offer another "Next".
  creator.editScore(4);
  settle();
  EXPECT_TRUE(shows("What is this monster's Wisdom ability score?"));
  EXPECT_TRUE(shows("Next"));
  type("14");
  press(alertShowing("What is this monster's Wisdom ability score?"),
        QuorinAlertButton::singleTextRightIconText);
  EXPECT_EQ(creator.tempStats[4], 14);
  EXPECT_TRUE(shows("What is this monster's Charisma ability score?"));
  EXPECT_FALSE(shows("Next"));
  type("99999");
  press(alertShowing("What is this monster's Charisma ability score?"), QuorinAlertButton::singleIcon);
  // 99,999 is above the limit of 32,767, so the score keeps the 0 a new creator starts with.
  EXPECT_EQ(creator.tempStats[5], 0);
  EXPECT_TRUE(shows("The Charisma score must be a whole number from 0 to 32767."));
  press(alertShowing("Too Large"), QuorinAlertButton::singleIcon);

  // The movement list answers to its page wrapper and not to the creator, so the test goes through
  // the pane's own delegate, as a real row press does.
  auto& movement = pane<vlo::VLOListPane>(MPages::movement);
  ASSERT_NE(movement.delegate, nullptr);
  // Row 2 is the flying speed. The first number is refused and the second accepted, so the 60 at
  // the end also shows that a refusal does not block the next entry.
  for (const char* typed : {"99999", "60"}) {
    movement.delegate->VLOListPanePressedFor(movement, 2);
    settle();
    EXPECT_TRUE(shows("How fast is this monster? (FT/round)"));
    type(typed);
    // A tap beside the prompt closes it and takes over what was typed; it does not cancel the
    // entry.
    alertShowing("How fast is this monster? (FT/round)")->didTappedOnBackgroundView();
    settle();
  }
  EXPECT_TRUE(shows("The speed must be a whole number from 0 to 32767."));
  press(alertShowing("Too Large"), QuorinAlertButton::singleIcon);
  EXPECT_EQ(creator.movementWrapper->movement[2], 60);
  EXPECT_EQ(movement.delegate->VLOListPaneItemFor(movement, 2)->subtitle, "60 FT.");
  EXPECT_EQ(movement.delegate->VLOListPaneItemFor(movement, 0)->subtitle, "None");
}

// Movement, sizes and skills are the shared pages: their panes answer to the wrappers, the page
// buttons reach them, and what they hold is reviewed, stored and read back for an edit.
TEST_F(MonsterCreatorTest, MovementSizesAndSkillsAreTheSharedPages) {
  using quorin::DnDSizes;
  using quorin::DnDSkills;
  NewVLOMonsterCreatorVC& creator = open();
  fillComplete("Dune Stalker");
  // Starts the skills from nothing, so the selection checked below comes only from the button and
  // the presses of this test.
  creator.skillsWrapper->skills.clear();
  creator.reloadAllPanes();
  auto& sizes = pane<vlo::VLOWrappingListPane>(MPages::sizes);
  auto& skills = pane<vlo::VLOWrappingListPane>(MPages::skills);
  ASSERT_NE(sizes.delegate, nullptr);
  ASSERT_NE(skills.delegate, nullptr);
  // A press switches an entry on or off. Huge is chosen already by fillComplete and goes off;
  // medium and large come on, which leaves positions 2 and 3.
  sizes.delegate->VLOWrappingListPanePressed(sizes, 4); // huge, chosen already: off
  sizes.delegate->VLOWrappingListPanePressed(sizes, 2); // medium
  sizes.delegate->VLOWrappingListPanePressed(sizes, 3); // large
  EXPECT_EQ(creator.sizesWrapper->sizes,
            (std::vector<DnDSizes>{DnDSizes::allCases()[2], DnDSizes::allCases()[3]}));

  pressPageButton(MPages::skills, vlo::VLOPageButton::doubleTextRight);
  ASSERT_TRUE(shows("What skills do you want to select?"));
  alertShowing("What skills do you want to select?")
      ->pressed(4, quorin_alert::QuorinAlertButtonCellState::deselected, std::nullopt); // "WIS"
  settle();
  const std::vector<DnDSkills> wisdom{DnDSkills::animalHandling, DnDSkills::insight, DnDSkills::medicine,
                                      DnDSkills::perception, DnDSkills::survival};
  EXPECT_EQ(creator.skillsWrapper->skills, wisdom);
  // The buttons on the page must agree with the list in the wrapper, since the choice was made in
  // a prompt and not on the buttons themselves.
  EXPECT_EQ(skills.wrappingList->selectedCount(), wisdom.size());
  const auto& allSkills = DnDSkills::constants::all();
  // The pane knows its buttons by position only, so the position of medicine is looked up in the
  // full list of skills. It is selected already, so the press takes it out.
  skills.delegate->VLOWrappingListPanePressed(
      skills, std::ranges::find(allSkills, DnDSkills(DnDSkills::medicine)) - allSkills.begin());
  std::vector<DnDSkills> chosen = wisdom;
  std::erase(chosen, DnDSkills(DnDSkills::medicine));
  EXPECT_EQ(creator.skillsWrapper->skills, chosen);

  goTo(MPages::review, 4);
  EXPECT_TRUE(shows(creator.sizesWrapper->reviewText()));
  // Makes the next check mean something: "None" could also be on screen for another section.
  EXPECT_NE(creator.movementWrapper->reviewText(), "None");
  EXPECT_TRUE(shows(creator.movementWrapper->reviewText()));
  EXPECT_TRUE(shows(creator.skillsWrapper->reviewText()));
  save();
  ASSERT_EQ(storedRecords<CustomPMonster>().size(), 1U);
  CustomPMonster* stored = storedRecords<CustomPMonster>().front();
  close();

  NewVLOMonsterCreatorVC& edit = open(UVLMonster{true, std::nullopt, stored}.asObject());
  settle(1);
  EXPECT_EQ(edit.sizesWrapper->sizes,
            (std::vector<DnDSizes>{DnDSizes::allCases()[2], DnDSizes::allCases()[3]}));
  EXPECT_EQ(edit.skillsWrapper->skills, chosen);
  EXPECT_EQ(edit.movementWrapper->movement, (std::vector<std::int64_t>{40, 40, 80, -1, -1, -1}));
  pressPageButton(MPages::movement, vlo::VLOPageButton::singleText);
  press(alertShowing("Are you sure you want to reset your movement stats?"),
        QuorinAlertButton::doubleTextRight);
  // After the yes, the whole list is back to "no speed", six entries as before and not an empty
  // list.
  EXPECT_EQ(edit.movementWrapper->movement, std::vector<std::int64_t>(6, VLOMovementPageWrapper::kNoSpeed));
  pressPageButton(MPages::skills, vlo::VLOPageButton::doubleTextLeft);
  // Unlike the reset of the movement, this button clears at once without asking.
  EXPECT_TRUE(edit.skillsWrapper->skills.empty());
  EXPECT_TRUE(pane<vlo::VLOWrappingListPane>(MPages::skills).wrappingList->selectedCount() == 0);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// An attack made by the keys alone, as a desktop user without the mouse makes it: the page's "Add"
// by Space, "Attack" from the list, in its sheet the name through its prompt and the type "Melee"
// from a list, then "Done". The focus goes back to "Add", its ring shown.
TEST_F(MonsterCreatorTest, AnAttackSheetClosedByDoneGivesTheFocusBackToAdd) {
  using platform::ui::KeyFocus;
  open();
  goTo(MPages::actions);
  platform::ui::View* add = platform::ui::input::findVisibleViewWithText(
      *creator_->vloPages->getPageAt(MPages(MPages::actions).index()), "Add");
  ASSERT_NE(add, nullptr);
  // Presses Tab until the focus is where the test wants it, and not at all if it is there already.
  // The limit of 20 turns a focus that never arrives into a failure instead of an endless loop.
  const auto tabTo = [this](const std::function<bool(platform::ui::View*)>& reached) {
    for (int tab = 0; tab < 20 && !reached(KeyFocus::focused()); ++tab)
      key(Qt::Key_Tab);
    ASSERT_TRUE(reached(KeyFocus::focused()));
  };
  const auto isList = [](platform::ui::View* view) {
    return dynamic_cast<platform::ui::TableView*>(view) != nullptr;
  };
  // Down in the focused list until its row shows `text`, then Return.
  const auto choose = [this](std::string_view text) {
    auto* list = dynamic_cast<platform::ui::TableView*>(KeyFocus::focused());
    ASSERT_NE(list, nullptr);
    // Looks at the row's visible text after each Down, so the test does not depend on the position
    // of the entry. It begins with a Down, so an entry is found only after the focus has moved
    // onto a row.
    for (int down = 0; down < 12; ++down) {
      key(Qt::Key_Down);
      platform::ui::View* cell = list->cellForRow(*KeyFocus::focusedRow());
      if (cell != nullptr && platform::ui::input::findVisibleViewWithText(*cell, text) != nullptr) break;
    }
    key(Qt::Key_Return);
  };
  tabTo([add](platform::ui::View* view) { return view == add; });
  key(Qt::Key_Space);
  tabTo(isList);
  choose("Attack");
  settle();
  ASSERT_TRUE(shows("Monster Action"));
  tabTo(isList);
  // Chosen by position here: the second row of the sheet asks for the name in a prompt of its own.
  // The line break typed after "Bite" closes that prompt.
  keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
  settle();
  type("Bite\n", 0.2);
  settle();
  tabTo(isList);
  choose("❌ None selected");
  settle();
  tabTo(isList);
  choose("Melee");
  settle();
  // Looked up only now, after the prompt and the type list are gone, so that the button found is
  // that of the attack sheet.
  platform::ui::View* done = find("Done");
  tabTo([done](platform::ui::View* view) { return view == done; });
  key(Qt::Key_Space);
  settle();
  ASSERT_FALSE(shows("Monster Action"));
  ASSERT_EQ(creator_->tempActions.size(), 1U);
  EXPECT_EQ(creator_->tempActions.front().name(), "Bite");
  // Compares with the view found before the sheet opened, so the focus must return to that same
  // button, and adding a row must not have replaced it.
  EXPECT_EQ(KeyFocus::focused(), add);
  EXPECT_TRUE(KeyFocus::showsRing());
}

} // namespace
} // namespace velmora
