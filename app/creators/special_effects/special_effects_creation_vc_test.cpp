// The special-effect creator opened as the feature creator opens it, by its segue from a screen
// that hands over the order and takes the built effect back: every kind edited and done comes
// back the same; a new effect's pages, starting values, refusals, and leaving without an effect.

#include "app/creators/special_effects/special_effects_creation_vc.h"

#include "app/creators/selection_group/custom_feature_group_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_content_views.h"
#include "alert/quorin_alert_view.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "alert/testing/window_keys.h"
#include "app/creators/creator_storyboard.h"
#include "app/creators/item/custom_item_creation_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/special_effects/special_effect_builders.h"
#include "app/creators/special_effects/testing/full_effects.h"
#include "app/creators/special_effects/testing/recording_receiver.h"
#include "app/creators/weapon/custom_weapon_creation_vc.h"
#include "app/store/testing/scoped_store.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored_effects/testing/same_effect.h"
#include "app/writers/simple_content_writers.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/ui/vl_search_alert_view.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/ui/bundle.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/presentation.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using testing::EffectCase;
using Kind = quorin::DnDSpecialEffectType;

/// Stands for the feature creator: it opens the special-effect creator by the segue, with its
/// order, and keeps what comes back.
class TestFeatureCreator : public platform::ui::ViewController, public testing::RecordingReceiver {
public:
  // Must be complete before the segue is performed, since prepare hands it over as it stands at
  // that moment.
  SpecialEffectOrder order;
  // Counts the ways back, apart from the effects taken: leaving without an effect also unwinds, so
  // one return with nothing taken is a valid outcome.
  int returns = 0;

  void viewDidLoad() override {
    ViewController::viewDidLoad();
    // The way back is found by the unwind segue's name, so it has to be registered here before the
    // creator can return to this screen.
    addUnwindAction(std::string(segue::unwindFromCreateSpecialEffectToCreateFeature.name),
                    [this](platform::ui::Segue&) { ++returns; });
  }
  void prepare(platform::ui::Segue& transition, const std::any& sender) override {
    ViewController::prepare(transition, sender);
    // Only this segue's destination gets the order; another transition would pass through
    // untouched.
    if (transition.is(segue::toCreateSpecialEffectFromCreateFeature))
      transition.destinationAs<SpecialEffectOrderReceiver>().receive(order);
  }
};

// Scenes that exist just in this test's storyboard: the caller, and a navigation controller around
// it so that it can be presented as a screen of its own.
constexpr platform::ui::SceneId<TestFeatureCreator> kCaller{"testFeatureCreator"};
constexpr platform::ui::SceneId<platform::ui::NavigationController> kCallerNavigation{
    "testFeatureCreatorNavigation"};

class SpecialEffectCreatorTest : public quorin_alert::testing::AlertScreenTest {
protected:
  // The bundle takes ownership of the new storyboard and the fixture keeps a reference to it,
  // ready for the scenes and the segue added below.
  SpecialEffectCreatorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.special.effect.creator")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCreatorScenes(storyboard_);
    storyboard_.addScene(kCaller, [] { return std::make_shared<TestFeatureCreator>(); });
    storyboard_.addNavigationScene(kCallerNavigation, kCaller, std::string(kCallerNavigation.name));
    // The creator is presented modally from the caller itself. That is why the helpers look for
    // it, and for its absence, in the caller's presentedViewController.
    storyboard_.addSegue(platform::ui::SegueDefinition::presentModally(
        kCaller, segue::toCreateSpecialEffectFromCreateFeature, scene::specialEffectCreatorNavigation,
        platform::ui::ModalPresentationStyle::fullScreen));
  }

  /// The caller presented, then the creator opened from it by the segue with `order`.
  SpecialEffectsCreationVC& open(SpecialEffectOrder order) {
    // Each call instantiates a new caller, so its effects taken and its returns start from
    // nothing. A test that opens several creators in a loop can therefore expect exactly one
    // effect each time.
    navigation_ = storyboard_.instantiate(kCallerNavigation);
    callerShared_ =
        std::dynamic_pointer_cast<TestFeatureCreator>(navigation_->topViewController()->shared_from_this());
    caller_ = callerShared_.get();
    // The delegate is set before the order moves into the caller, and the order is in place before
    // performSegue, because prepare reads it during that call.
    order.delegate = callerShared_;
    caller_->order = std::move(order);
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    caller_->performSegue(segue::toCreateSpecialEffectFromCreateFeature);
    settle();
    // The segue presents a navigation controller, and the creator is the screen on top of it. Both
    // casts give null if something else was presented, which the check below reports.
    auto* presented = dynamic_cast<platform::ui::NavigationController*>(caller_->presentedViewController());
    creator_ = presented != nullptr ? dynamic_cast<SpecialEffectsCreationVC*>(presented->topViewController())
                                    : nullptr;
    EXPECT_NE(creator_, nullptr);
    return *creator_;
  }

  // The common order: a leveled feature of level 3. Tests that need a feature without a level, or
  // another level, change the result before opening. Without a previous effect the creator starts
  // a new one; with one it edits.
  SpecialEffectOrder orderFor(const EffectCase& effect,
                              std::optional<SpecialEffectModel> previous = std::nullopt) {
    SpecialEffectOrder order;
    order.kind = effect.kind;
    order.subKind = effect.subKind;
    order.featureType = quorin::DnDFeatureType::leveledFeature;
    order.baseLevel = 3;
    order.previous = std::move(previous);
    return order;
  }

  void goTo(CSEPages page) {
    // Pages are addressed by their raw names, the same names that pageIndex takes. Settling
    // afterwards lets the page change finish before anything is looked up or checked.
    creator_->goToPage(std::string(page.rawValue()));
    settle();
  }

  /// The review page's "Done", as the paged form reports its press.
  void pressDone() {
    goTo(CSEPages::review);
    const auto review = creator_->pageIndex("review");
    // An assertion in a helper ends only the helper, not the test that called it, so the test's
    // own expectations still run after a failure here.
    ASSERT_TRUE(review.has_value());
    creator_->VLOPagesButtonPressed(*review, vlo::VLOPageButton::singleText);
    settle();
  }

  /// A press on the button at `index` of a page of buttons, as the pane reports it.
  void pressToggle(CSEPages page, std::int64_t index) {
    // The pane is found through the page's index and not by what is on screen, so this does not
    // turn to the page; the test goes there first if it wants a picture of it.
    auto* pane = platform::ui::findSubview<vlo::VLOWrappingListPane>(
        *creator_->vloPages->getPageAt(*creator_->pageIndex(std::string(page.rawValue()))));
    ASSERT_NE(pane, nullptr);
    // No finger touches the pane, so both halves of a press are done by hand: the list changes its
    // own selection, then the creator is told which index was pressed.
    pane->wrappingList->toggle(index);
    creator_->VLOWrappingListPanePressed(*pane, index);
    settle();
  }

  // True for whatever the caller presents. In these tests that is only the creator, so false means
  // that it has been left.
  bool creatorShown() { return caller_->presentedViewController() != nullptr; }

  /// The page's button as the paged form reports its press.
  void pressButton(CSEPages page, vlo::VLOPageButton button) {
    // Turning to the page first puts the form in the state in which a user could press this
    // button.
    goTo(page);
    const auto index = creator_->pageIndex(std::string(page.rawValue()));
    ASSERT_TRUE(index.has_value());
    creator_->VLOPagesButtonPressed(*index, button);
    settle();
  }

  // Null when no picker is on screen, so the helpers that use it check it before they touch it.
  quorin::VLSearchAlert* picker() { return findVisible<quorin::VLSearchAlert>(); }

  void tapRow(std::int64_t row) {
    quorin::VLSearchAlert* alert = picker();
    ASSERT_NE(alert, nullptr);
    // Reports the tap straight to the picker's delegate method, in section 0. It only marks the
    // row: nothing reaches the creator's values until the picker is confirmed or left another way.
    alert->didSelectRowAt(*alert->view->table, {0, row});
    settle();
  }

  // Takes the button as a pointer to a member of the picker's view, so one helper serves both
  // confirm and cancel.
  void pressPicker(platform::ui::Button*(quorin::VLSearchAlertView::*button)) {
    quorin::VLSearchAlert* alert = picker();
    ASSERT_NE(alert, nullptr);
    (alert->view->*button)->sendActions(platform::ui::ControlEvent::touchUpInside);
    settle();
  }

  /// The child creator shown over the special-effect creator, of class `Child`.
  template <class Child>
  Child* childShown() {
    // Null both when nothing is presented and when the screen on top is of another class, so a
    // test can also use it to show that a child has closed.
    auto* navigation = dynamic_cast<platform::ui::NavigationController*>(creator_->presentedViewController());
    return navigation != nullptr ? dynamic_cast<Child*>(navigation->topViewController()) : nullptr;
  }

  /// The list pane of `page`, shown.
  vlo::VLOListPane* listOn(CSEPages page) {
    // Looking up the list also turns to its page, so the page shown before is left.
    goTo(page);
    vlo::VLOPage* shown = creator_->vloPages->getPageAt(*creator_->pageIndex(std::string(page.rawValue())));
    return shown != nullptr ? platform::ui::findSubview<vlo::VLOListPane>(*shown) : nullptr;
  }

  /// The rows of the page's list as (title, subtitle, detail).
  std::vector<std::tuple<std::string, std::string, std::string>> rowsOn(CSEPages page) {
    std::vector<std::tuple<std::string, std::string, std::string>> rows;
    vlo::VLOListPane* list = listOn(page);
    if (list == nullptr) return rows;
    // A list for which the creator gives no count is read as empty.
    const auto count = creator_->VLOListPaneNumberOfItems(*list).value_or(0);
    for (std::int64_t index = 0; index < count; ++index) {
      const auto item = creator_->VLOListPaneItemFor(*list, index);
      // A row without an item is left out instead of stopping the loop, so it shows up as a
      // shorter result in the comparison. A row without a detail reads as an empty string.
      if (item) rows.emplace_back(item->title, item->subtitle, item->detail.value_or(""));
    }
    return rows;
  }

  /// Types `entry` into the alert's text field and closes it with `button`.
  void answer(QuorinAlert* alert, const std::string& entry, QuorinAlertButton button) {
    ASSERT_NE(alert, nullptr);
    auto* field = platform::ui::findSubview<platform::ui::TextField>(*alert);
    ASSERT_NE(field, nullptr);
    // Replaces the whole text at once, without key presses. The base speed test types key by key
    // instead, because there the editing itself is under test.
    field->setText(entry);
    press(alert, button);
  }

  // Declared first, so it exists before the constructor adds scenes and is destroyed only after
  // the screens held by the members below it have been let go.
  testing::ScopedStore store_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  std::shared_ptr<TestFeatureCreator> callerShared_;
  // Plain pointers into the screens of the latest open. They own nothing and are set again by the
  // next open, so a test must not use an older one after dismissing its screen.
  TestFeatureCreator* caller_ = nullptr;
  SpecialEffectsCreationVC* creator_ = nullptr;
};

// A full effect of every kind, built and handed over, opened again in the creator and done
// without a change, comes back the same to the same operation, and the creator goes back.
TEST_F(SpecialEffectCreatorTest, EveryKindEditedAndDoneComesBackTheSame) {
  for (const EffectCase& effect : testing::everyEffectCase()) {
    SCOPED_TRACE(testing::caseName(effect));
    const SpecialEffectKindRow& row = *specialEffectKindRow(effect.kind);
    const auto built = row.build(testing::fullValues(effect));
    ASSERT_TRUE(built.has_value());
    // A first receiver records which operation this kind is handed to and with what effect. Its
    // record is both the input for the creator and the measure for what comes back.
    testing::RecordingReceiver first;
    ASSERT_TRUE(row.handOver(first, *built));

    SpecialEffectsCreationVC& creator = open(orderFor(effect, first.taken.front().second));
    EXPECT_TRUE(creator.isEditing());
    // Checked before anything is pressed: reading the effect into the creator's values must
    // already describe the same effect, or the fault would only show after saving.
    EXPECT_EQ(creator.reviewText(), specialEffectReadable(*built));
    pressDone();
    ASSERT_EQ(caller_->taken.size(), 1u);
    EXPECT_EQ(caller_->taken.front().first, first.taken.front().first);
    // Compared field by field and not by pointer, so a newly built object with the same contents
    // counts as the same effect.
    EXPECT_EQ(testing::effectFieldsOf(caller_->taken.front().second), testing::effectFieldsOf(*built));
    EXPECT_EQ(caller_->returns, 1);
    EXPECT_FALSE(creatorShown());
    // Takes down the caller too, so that the next kind is presented from the bare root screen.
    root().dismiss(false);
    settle();
  }
}

TEST_F(SpecialEffectCreatorTest, ANewEffectShowsItsPagesAndIsHandedBackOnce) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::hitpoints, std::nullopt, ""}));
  EXPECT_FALSE(creator.isEditing());
  std::vector<std::string> pages;
  for (const CSEPages page : creator.effectPages())
    pages.emplace_back(page.rawValue());
  // The level page comes first because the order is for a leveled feature. For a feat the list
  // starts with the points page, as the next test shows.
  EXPECT_EQ(pages,
            (std::vector<std::string>{"level", "points", "characterLevel", "classLevel", "proficiencyBonus",
                                      "statsMultipliersList", "minimumScore", "rounding", "review"}));
  // The level list starts at the feature's level.
  EXPECT_EQ(creator.levels().front(), 3);
  // The value is set along with the list: a user who never touches the level page still gets the
  // feature's level.
  EXPECT_EQ(creator.values.level, 3);
  goTo(CSEPages::points);
  EXPECT_TRUE(shows("Hitpoints"));
  EXPECT_TRUE(shows("What is the base number of hitpoints you get from this special effect?"));
  snapshot("hitpoints-points");
  creator.values.points = 12;
  creator.values.characterLevel = true;
  // The values were written directly and not through the panes, so the panes have to be filled
  // again before the pages can show them.
  creator.fillPanes();
  goTo(CSEPages::review);
  EXPECT_TRUE(shows("Hitpoints"));
  EXPECT_TRUE(shows("Leveled Feature"));
  snapshot("hitpoints-review");
  // A second press before the way back hands nothing more over.
  creator.validateAndSave();
  creator.validateAndSave();
  settle();
  // Two saves were asked for, and one effect arrived.
  ASSERT_EQ(caller_->taken.size(), 1u);
  EXPECT_EQ(caller_->taken.front().first, "addHitpointsEffect");
  // The effect travels as a variant of shared pointers. get_if gives null when it holds another
  // kind, so the assertion also checks the kind.
  const auto* hitpoints = std::get_if<std::shared_ptr<quorin::VLSEHitpoints>>(&caller_->taken.front().second);
  ASSERT_NE(hitpoints, nullptr);
  EXPECT_EQ((*hitpoints)->i1, 12);
  EXPECT_TRUE((*hitpoints)->b2);
  EXPECT_EQ((*hitpoints)->level, 3);
}

// A wheel's report while the form builds it is no choice: the first page of a feature without a
// level is the points page, whose first row would otherwise replace the starting value.
TEST_F(SpecialEffectCreatorTest, TheWheelsBuildingKeepsEveryStartingValue) {
  struct Case {
    CFPages kind;
    std::optional<Kind> subKind;
    std::int64_t points;
  };
  // A choice among skills starts with 1 to choose, while the bonuses and charges start at 0. Both
  // must survive the building of the points page, so the table holds both sorts.
  for (const Case& each : std::vector<Case>{{CFPages::charges, std::nullopt, 0},
                                            {CFPages::concentration, Kind::flatBonus, 0},
                                            {CFPages::initiative, Kind::flatBonus, 0},
                                            {CFPages::skills, Kind::select, 1}}) {
    SpecialEffectOrder order = orderFor({each.kind, each.subKind, ""});
    // A feat has no level, which removes the level page and puts the points wheel on the page that
    // is built first.
    order.featureType = quorin::DnDFeatureType::feat;
    SpecialEffectsCreationVC& creator = open(order);
    EXPECT_EQ(creator.values.points, each.points) << each.kind.rawValue();
    EXPECT_EQ(creator.effectPages().front(), CSEPages::points);
    root().dismiss(false);
    settle();
  }
}

TEST_F(SpecialEffectCreatorTest, ARefusedEffectSaysWhatIsMissingAndStays) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::languages, std::nullopt, ""}));
  // Nothing was chosen, so the list of languages is empty and Done has to refuse.
  pressDone();
  EXPECT_TRUE(shows("Please select a language or two."));
  snapshot("languages-refused");
  EXPECT_TRUE(caller_->taken.empty());
  EXPECT_TRUE(creatorShown());
  // Closing the alert is what turns the page. Its text is used to find it, so the press cannot
  // land on another alert.
  press(alertShowing("Please select a language or two."), QuorinAlertButton::singleIcon);
  // currentPage counts among the visible pages, so it is compared with visibleIndex. pageIndex
  // serves for fetching a page and could differ when some pages are hidden.
  EXPECT_EQ(creator.vloPages->currentPage(), *creator.visibleIndex("languages"));
}

TEST_F(SpecialEffectCreatorTest, TooFewSpellsOfferBothPagesToFix) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::spells, Kind::select, ""}));
  creator.values = testing::fullValues({CFPages::spells, Kind::select, ""});
  // All other values are complete, so the only thing left to refuse is the number: 9 choices are
  // more than the filled spell list can offer.
  creator.values.points = 9;
  pressDone();
  QuorinAlert* alert = alertShowing("Num. Choices");
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(shows("Spells"));
  // The alert names both ways to fix the mismatch. The right button leads to the number of
  // choices, and the effect stays unsaved.
  press(alert, QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator.vloPages->currentPage(), *creator.visibleIndex("points"));
  EXPECT_TRUE(caller_->taken.empty());
}

TEST_F(SpecialEffectCreatorTest, BackOnANewEffectAsksAndLeavesWithNothing) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::languages, std::nullopt, ""}));
  creator.VLOPagesBackPressed();
  settle();
  EXPECT_TRUE(shows("Are you sure you want to leave custom special effect creation?"));
  // The left button means staying. The question has to be asked afresh on the next press of Back,
  // hence the second round.
  press(alertShowing("Exiting"), QuorinAlertButton::doubleTextLeft);
  EXPECT_TRUE(creatorShown());
  creator.VLOPagesBackPressed();
  settle();
  press(alertShowing("Exiting"), QuorinAlertButton::doubleTextRight);
  EXPECT_FALSE(creatorShown());
  // Leaving takes the same way back as saving does: the caller is told once, but with nothing to
  // keep.
  EXPECT_EQ(caller_->returns, 1);
  EXPECT_TRUE(caller_->taken.empty());
}

TEST_F(SpecialEffectCreatorTest, BackOnAnEditedEffectHandsItBack) {
  const EffectCase effect{CFPages::featSelection, std::nullopt, ""};
  const auto built = specialEffectKindRow(effect.kind)->build(testing::fullValues(effect));
  // Having a previous effect is what changes Back: it hands the effect over without a question,
  // where a new effect would ask first.
  SpecialEffectsCreationVC& creator = open(orderFor(effect, *built));
  creator.VLOPagesBackPressed();
  settle();
  ASSERT_EQ(caller_->taken.size(), 1u);
  EXPECT_EQ(caller_->taken.front().first, "addFeatSelectionEffect");
  EXPECT_FALSE(creatorShown());
}

TEST_F(SpecialEffectCreatorTest, ChoosingOnThePagesBuildsTheEffect) {
  SpecialEffectOrder order = orderFor({CFPages::abilityScores, Kind::flatBonus, ""});
  // A feat, so that no level takes part and only the ability and its points matter.
  order.featureType = quorin::DnDFeatureType::feat;
  SpecialEffectsCreationVC& creator = open(order);
  goTo(CSEPages::abilityScores);
  pressToggle(CSEPages::abilityScores, 1);
  // The buttons follow the order of the abilities from strength at 0 to charisma at 5, so index 1
  // is dexterity and index 4 is wisdom.
  pressToggle(CSEPages::abilityScores, 4);
  snapshot("ability-scores");
  // A flat bonus goes to one ability: the second press replaced the first.
  EXPECT_EQ(creator.values.stats, std::vector<quorin::DnDStats>{quorin::DnDStats::wisdom});
  // The review describes the effect even while it cannot be saved yet: the points are still zero
  // here, which is what Done refuses next.
  EXPECT_EQ(creator.reviewText(), effect_builders::abilityScore(creator.values)->readable());
  pressDone();
  EXPECT_TRUE(shows("Please select a non zero points value."));
  EXPECT_TRUE(caller_->taken.empty());
}

// Each picker stores what is confirmed; closing it without confirming keeps what was there.
TEST_F(SpecialEffectCreatorTest, ThePickersStoreTheConfirmedChoiceAndCancelKeepsIt) {
  struct Case {
    CFPages kind;
    std::optional<Kind> subKind;
    CSEPages page;
    vlo::VLOPageButton button;
    // Reads the size of the list that this picker fills, so one loop can check lists of different
    // types.
    std::function<std::size_t(const SpecialEffectValues&)> count;
  };
  const auto singleText = vlo::VLOPageButton::singleText;
  // Pages with a single button open the picker with it. The race and feat pages have two buttons,
  // and there the right one opens it; on the race page the left one clears the list.
  for (const Case& each : std::vector<Case>{
           {CFPages::languages, std::nullopt, CSEPages::languages, singleText,
            [](const SpecialEffectValues& values) { return values.languages.size(); }},
           {CFPages::toolProficiency, std::nullopt, CSEPages::customEquipmentList, singleText,
            [](const SpecialEffectValues& values) { return values.equipment.size(); }},
           {CFPages::spells, Kind::select, CSEPages::customSpellList, singleText,
            [](const SpecialEffectValues& values) { return values.customSpells.size(); }},
           {CFPages::prerequisite, Kind::raceSubrace, CSEPages::race, vlo::VLOPageButton::doubleTextRight,
            [](const SpecialEffectValues& values) { return values.races.size(); }},
           {CFPages::featSelection, std::nullopt, CSEPages::customFeatsList,
            vlo::VLOPageButton::doubleTextRight,
            [](const SpecialEffectValues& values) { return values.feats.size(); }}}) {
    SCOPED_TRACE(each.page.rawValue());
    SpecialEffectsCreationVC& creator = open(orderFor({each.kind, each.subKind, ""}));
    // Changed before the text is taken for comparison, so that any difference seen later comes
    // from the picker alone.
    creator.values.isAnyFeat = false;
    const std::string before = creator.reviewText();
    pressButton(each.page, each.button);
    ASSERT_NE(picker(), nullptr);
    tapRow(0);
    pressPicker(&quorin::VLSearchAlertView::confirm);
    EXPECT_EQ(each.count(creator.values), 1u);
    // The count shows that something was stored; the changed text shows that the choice also
    // reaches the effect's description.
    EXPECT_NE(creator.reviewText(), before);
    const std::string chosen = creator.reviewText();
    pressButton(each.page, each.button);
    // Another row than the confirmed one. If cancel stored it, either the count would grow or the
    // text would name the other choice, and the two checks below would notice.
    tapRow(1);
    pressPicker(&quorin::VLSearchAlertView::cancel);
    EXPECT_EQ(each.count(creator.values), 1u);
    EXPECT_EQ(creator.reviewText(), chosen);
    if (each.kind == CFPages::toolProficiency) {
      // Only tools are offered, and the row names its kind.
      ASSERT_TRUE(creator.values.equipment.front().item.has_value());
      EXPECT_TRUE(creator.values.equipment.front().item->isTool());
      goTo(CSEPages::customEquipmentList);
      EXPECT_TRUE(shows("Item"));
    }
    root().dismiss(false);
    settle();
  }
}

TEST_F(SpecialEffectCreatorTest, ALanguageMadeFromThePickerJoinsTheOnesChosenAndOpensAgainForEditing) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::languages, std::nullopt, ""}));
  // Stands for what an earlier edit leaves behind. If it were still there when the child opens,
  // the child would edit that language instead of making a new one.
  creator.targetObject = UVLLanguage::allLanguages().front().asObject();
  pressButton(CSEPages::languages, vlo::VLOPageButton::singleText);
  // The row is only tapped, not confirmed. Going on to "Create New" must still keep it, so one
  // language is in the list before the child is filled in.
  tapRow(0);
  tap("Create New");
  settle();
  ASSERT_EQ(creator.values.languages.size(), 1u);
  auto* child = childShown<CustomLanguageCreationVC>();
  ASSERT_NE(child, nullptr);
  // "Create New" opens an empty creator even after an edit.
  EXPECT_EQ(child->previous, nullptr);
  EXPECT_EQ(creator.targetObject, nullptr);
  child->values.name = "Cliff Cant";
  // Saves the language and reports it to the special-effect creator, which closes the child and
  // adds it at the end of its list.
  child->validateCreation();
  settle();
  EXPECT_EQ(childShown<CustomLanguageCreationVC>(), nullptr);
  ASSERT_EQ(creator.values.languages.size(), 2u);
  // A copy, so it stays valid whatever later presses do to the list it came from.
  const UVLLanguage made = creator.values.languages.back();
  EXPECT_EQ(made.name(), "Cliff Cant");
  EXPECT_NE(creator.reviewText().find("Cliff Cant"), std::string::npos);

  // Its card offers "Edit", which opens the language creator on it.
  goTo(CSEPages::languages);
  auto* list = platform::ui::findSubview<vlo::VLOListPane>(
      *creator.vloPages->getPageAt(*creator.pageIndex("languages")));
  ASSERT_NE(list, nullptr);
  // Index 0 is the language tapped in the picker and index 1 the one just made.
  creator.VLOListPanePressedFor(*list, 1);
  settle();
  auto* card = findVisible<quorin::QuorinCardAlert>();
  ASSERT_NE(card, nullptr);
  snapshot("language-card");
  // The card's own button, as a finger taps it.
  tap("Edit");
  settle();
  child = childShown<CustomLanguageCreationVC>();
  ASSERT_NE(child, nullptr);
  // The same object and not an equal one, so the edit applies to the language that the effect
  // already uses.
  EXPECT_EQ(child->previous, made.customLanguage);
  // The cast picks the creator's delegate base, so that two pointers of the same type are
  // compared.
  EXPECT_EQ(child->delegate.lock().get(), static_cast<CustomCreationDelegate*>(&creator));
}

TEST_F(SpecialEffectCreatorTest, AFreeFeatureIsTakenOnlyAtTheEffectsLevel) {
  // Gives the first standard feature of the level, wrapped as the feature creator would report it,
  // or null if there is none; the loop below asserts against null before using it.
  const auto featureOfLevel = [](std::int64_t level) {
    for (const quorin::DnDFeatures feature : quorin::DnDFeatures::allCases())
      if (feature.level() == level)
        return UVLObject::make(std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature,
                                                                     false, nullptr, feature, std::nullopt));
    return UVLObjectPtr{};
  };
  SpecialEffectOrder order = orderFor({CFPages::features, std::nullopt, ""});
  order.baseLevel = 5;
  SpecialEffectsCreationVC& creator = open(order);
  ASSERT_EQ(creator.values.level, 5);
  struct Case {
    UVLObjectPtr made;
    bool taken;
  };
  // A feature of a lower level, one that has neither a standard nor a custom feature inside, and
  // one of exactly level 5. Only the last may be taken.
  for (const Case& each :
       {Case{featureOfLevel(3), false},
        Case{UVLObject::make(std::make_shared<UVLFeatureContainer>(
                 quorin::DnDFeatureType::leveledFeature, false, nullptr, std::nullopt, std::nullopt)),
             false},
        Case{featureOfLevel(5), true}}) {
    ASSERT_NE(each.made, nullptr);
    // Cleared in each round, so a feature taken earlier cannot pass for this round's result.
    creator.values.freeFeature = nullptr;
    creator.didCreateFeature(each.made);
    settle();
    EXPECT_EQ(creator.values.freeFeature == each.made->feature, each.taken);
    // The check above would also pass for a refused feature if some other one were stored. This
    // one requires that a refusal leaves nothing at all.
    EXPECT_EQ(creator.values.freeFeature != nullptr, each.taken);
  }
  // The last case was the accepted one, so its feature is still there to be shown on the page.
  goTo(CSEPages::features);
  EXPECT_TRUE(shows(creator.values.freeFeature->name()));
  EXPECT_TRUE(shows("Level 5"));
  snapshot("free-feature-card");
}

TEST_F(SpecialEffectCreatorTest, AToolIsAddedAndAnyOtherItemIsRefused) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::toolProficiency, std::nullopt, ""}));
  std::optional<UVLEquipment> tool;
  std::optional<UVLEquipment> other;
  // The loop runs to the end and keeps the last tool and the last other item. Pieces without an
  // item are skipped, since isTool can only be asked of an item.
  for (const UVLEquipment& piece : allEquipment(false, false, true, false)) {
    if (!piece.item) continue;
    (piece.item->isTool() ? tool : other) = piece;
  }
  ASSERT_TRUE(tool && other);
  // Calls the method by which a finished item is reported, so both outcomes are tested without
  // going through the item creator.
  creator.didCreateEquipment(UVLObject::make(*other));
  settle();
  EXPECT_TRUE(shows("The item that you created has been saved to your compendium but is not a valid item for "
                    "this special effect because it is not a tool."));
  snapshot("non-tool");
  EXPECT_TRUE(creator.values.equipment.empty());
  // The alert is closed first, so that the second item is reported to a screen with nothing over
  // it.
  press(alertShowing("Non-Tool"), QuorinAlertButton::singleIcon);
  creator.didCreateEquipment(UVLObject::make(*tool));
  settle();
  ASSERT_EQ(creator.values.equipment.size(), 1u);
  EXPECT_EQ(creator.values.equipment.front(), *tool);
}

TEST_F(SpecialEffectCreatorTest, AToolMadeOnTheWayComesBackFromTheItemCreator) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::toolProficiency, std::nullopt, ""}));
  // Opens the child directly, past the picker, with no object handed along.
  creator.openChild(DnDSegue::toCreateItemFromCreateSpecialEffect, nullptr);
  settle();
  auto* child = childShown<CustomItemCreationVC>();
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->isForcedTool);
  child->values.name = "Tinker's Loupe";
  child->validateCreation();
  settle();
  ASSERT_EQ(creator.values.equipment.size(), 1u);
  EXPECT_EQ(creator.values.equipment.front().name(), "Tinker's Loupe");
  // The test gives the item only a name, so being a tool has to come from the way the item creator
  // was opened.
  EXPECT_TRUE(creator.values.equipment.front().item->isTool());
}

TEST_F(SpecialEffectCreatorTest, AGroupMadeOnTheWayIsOfTheEffectsGroupTypeAndComesBack) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::selectionGroup, std::nullopt, ""}));
  // Set before the child opens, because the child takes its group type from the effect at that
  // moment and then holds on to it.
  creator.values.groupType = quorin::DnDFeatureGroupType::simple;
  creator.openChild(DnDSegue::toCreateSelectionGroupFromCreateSpecialEffect, nullptr);
  settle();
  auto* child = childShown<CustomFeatureGroupCreationVC>();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->tempGroupType, quorin::DnDFeatureGroupType::simple);
  EXPECT_TRUE(child->isForcedGroupType);
  child->tempName = "Arcane Tricks";
  // A group needs something to select from, so it gets one item of the forced type, whose simple
  // content is filled in on the next line.
  child->tempGroupItems.emplace_back(quorin::DnDFeatureGroupType::simple);
  child->tempGroupItems.back().simple = quorin::VLSimpleSelectionGroupItem("Spark", "A small light.");
  child->validateCreation();
  settle();
  ASSERT_NE(creator.values.selectionGroup, nullptr);
  EXPECT_EQ(creator.values.selectionGroup->name(), "Arcane Tricks");
}

TEST_F(SpecialEffectCreatorTest, AWeaponMadeWhileReplacingDamageIsTheOnlyWeapon) {
  // Both rounds start with one weapon. Without replacing, the new one joins it and makes two; with
  // replacing, it takes the place of the first and leaves one. Either way it is the last in the
  // list.
  for (const bool replaces : {false, true}) {
    SpecialEffectsCreationVC& creator = open(orderFor({CFPages::damage, std::nullopt, ""}));
    creator.values.doesReplace = replaces;
    creator.values.equipment = {allEquipment(true, false, false, false).front()};
    creator.openChild(DnDSegue::toCreateWeaponFromCreateSpecialEffect, nullptr);
    settle();
    auto* child = childShown<CustomWeaponCreationVC>();
    ASSERT_NE(child, nullptr);
    const std::string name = replaces ? "Moon Blade" : "Sun Blade";
    child->values.name = name;
    child->validateCreation();
    settle();
    ASSERT_EQ(creator.values.equipment.size(), replaces ? 1u : 2u);
    EXPECT_EQ(creator.values.equipment.back().name(), name);
    // The second round opens its own caller and creator, so the first round's screens have to go.
    root().dismiss(false);
    settle();
  }
}

TEST_F(SpecialEffectCreatorTest, ClearEmptiesAListOnlyAfterYes) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::prerequisite, Kind::raceSubrace, ""}));
  // Filled directly with many races, so that clearing has something to remove.
  creator.values.races = UVLRace::allRaces(true, false, false);
  const std::size_t races = creator.values.races.size();
  // With an empty list the last check of this test would pass without proving anything.
  ASSERT_GT(races, 0u);
  pressButton(CSEPages::race, vlo::VLOPageButton::doubleTextLeft);
  const std::string question = "Are you sure you want to clear this  list?";
  // The left button means no: the list keeps its full size, not merely some of its races.
  press(alertShowing(question), QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(creator.values.races.size(), races);
  // The first answer closed the question, so it has to be asked again before it can be answered
  // with yes.
  pressButton(CSEPages::race, vlo::VLOPageButton::doubleTextLeft);
  press(alertShowing(question), QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(creator.values.races.empty());
}

TEST_F(SpecialEffectCreatorTest, WhatDoesThisMeanExplainsSpecialCircumstancesAndChangesNothing) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::speed, Kind::fly, ""}));
  // The whole description is kept, so that a change to any value it mentions would be noticed, not
  // just the flag checked below.
  const std::string before = creator.reviewText();
  pressButton(CSEPages::specialCircumstances, vlo::VLOPageButton::singleText);
  // The page has no alert of its own: the one shown is the explanation.
  EXPECT_NE(findVisible<QuorinAlert>(), nullptr);
  EXPECT_FALSE(creator.values.hasSpecialCircumstances);
  EXPECT_EQ(creator.reviewText(), before);
}

TEST_F(SpecialEffectCreatorTest, ATemplateMakesTheSavingThrowDifficultyOfItsAbility) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::equations, std::nullopt, ""}));
  // No template chosen: the values stay as they were, seen here by the name that is still empty.
  creator.applyEquationTemplate(std::nullopt);
  EXPECT_TRUE(creator.values.name.empty());
  // Index 5 is charisma. The template sets 8 plus the proficiency bonus plus the charisma
  // modifier, each counted once: with a proficiency bonus of 3 and a modifier of 4 the difficulty
  // is 15.
  creator.applyEquationTemplate(5);
  settle();
  EXPECT_EQ(creator.values.name, "CHR Save");
  EXPECT_EQ(creator.values.points, 8);
  EXPECT_TRUE(creator.values.proficiencyBonus);
  EXPECT_EQ(creator.values.proficiencyBonusMultiplier, 1.0);
  EXPECT_EQ(creator.values.modifierStats, std::vector<quorin::DnDStats>{quorin::DnDStats::charisma});
  // This list has a place for each of the six abilities in their fixed order, used or not.
  // modifierMultipliers, checked next, gives only those of the chosen abilities, so here just one
  // number.
  EXPECT_EQ(creator.values.multipliers, (std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.0, 1.0}));
  EXPECT_EQ(creator.values.modifierMultipliers(), std::vector<double>{1.0});
}

// Typed key by key and ended with the bar's Done: the base speed shows the whole number it keeps,
// and one its 16-bit field cannot hold is refused with the range, the speed before staying.
TEST_F(SpecialEffectCreatorTest, TheBaseSpeedShowsWhatItKeepsAndRefusesWhatItCannot) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::speed, Kind::fly, ""}));
  goTo(CSEPages::baseSpeed);
  // The pane as the page shows it now: a change of the values builds the panes again.
  const auto field = [&creator]() -> platform::ui::TextField& {
    vlo::VLOPage* page = creator.vloPages->getPageAt(*creator.pageIndex("baseSpeed"));
    auto* pane = page != nullptr ? platform::ui::findSubview<vlo::VLONumberFieldPane>(*page) : nullptr;
    EXPECT_NE(pane, nullptr);
    return *pane->textfield;
  };
  const auto enter = [&](const std::string& typed) {
    tap(field());
    // Deletes the old entry one key at a time until the field is empty, so the new text does not
    // join it. The field is looked up again on each turn, since its pane may have been rebuilt.
    while (!field().text().empty())
      quorin_alert::testing::pressKey(window(), Qt::Key_Backspace);
    type(typed, 0.15);
    tap("Done");
    settle();
  };
  // The fraction is dropped: 30.5 is stored as 30, and the field is rewritten to show the stored
  // number, not the typed one.
  enter("30.5");
  EXPECT_EQ(field().text(), "30");
  EXPECT_EQ(creator.values.baseSpeed, 30);
  // Above 32767, the largest number a signed 16-bit field can hold. Storing it would change the
  // value, so both the field and the stored speed go back to 30.
  enter("99999");
  EXPECT_EQ(field().text(), "30");
  EXPECT_EQ(creator.values.baseSpeed, 30);
  EXPECT_TRUE(shows("The base speed must be a whole number from 0 to 32767."));
  press(alertShowing("Too Large"), QuorinAlertButton::singleIcon);
}

// The status of the special-circumstances page shows the note and opens its editor; the note
// goes with the effect.
TEST_F(SpecialEffectCreatorTest, TheSpecialCircumstancesNoteIsEditedFromThePagesStatus) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::speed, Kind::fly, ""}));
  goTo(CSEPages::specialCircumstances);
  vlo::VLOPage* page = creator.vloPages->getPageAt(*creator.pageIndex("specialCircumstances"));
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->status->isHidden());
  EXPECT_EQ(page->status->title(), "📝 Note: None");
  // Another page's status opens nothing.
  creator.VLOPagesStatusPressed(*creator.vloPages->getPageAt(*creator.pageIndex("level")));
  settle();
  EXPECT_EQ(findVisible<QuorinAlert>(), nullptr);
  struct Case {
    std::string typed;
    std::string status;
  };
  // The middle case is a note of spaces only. It is stored as typed, but the status treats it as
  // no note. The last case then shows that a real note can still follow it.
  for (const Case& each : std::vector<Case>{{"Only in dim light.", "📝 Note: Only in dim light."},
                                            {"   ", "📝 Note: None"},
                                            {"While raging.", "📝 Note: While raging."}}) {
    SCOPED_TRACE(each.typed);
    // The same page object is used in every round, so the status has to be updated in place when
    // the editor closes.
    creator.VLOPagesStatusPressed(*page);
    settle();
    QuorinAlert* editor = alertShowing("What notes would you like to associate with this special effect?");
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->view->textviewModule, nullptr);
    platform::ui::TextView* box = editor->view->textviewModule->textview;
    ASSERT_NE(box, nullptr);
    if (each.typed == "While raging.") snapshot("special-circumstances-note");
    box->setText(each.typed);
    press(editor, QuorinAlertButton::singleIcon);
    // The note is compared exactly, without trimming: for the second case the value is the three
    // spaces.
    EXPECT_EQ(creator.values.specialCircumstancesNote, each.typed);
    EXPECT_EQ(page->status->title(), each.status);
  }
  // A bonus speed of 10 gives the effect something to grant, so Done accepts it and the note can
  // be checked on the effect that was handed over.
  creator.values.speedType = kBonusSpeed;
  creator.values.bonusSpeed = 10;
  creator.values.hasSpecialCircumstances = true;
  pressDone();
  ASSERT_EQ(caller_->taken.size(), 1u);
  const auto* speed = std::get_if<std::shared_ptr<quorin::VLSESpeed>>(&caller_->taken.front().second);
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ((*speed)->specialCircumstancesNote, "While raging.");
}

// The first press on an ability takes it into the formula; the next ones ask its multiplier, which
// goes to the nearest quarter, and none (or the trash) takes the ability out again.
TEST_F(SpecialEffectCreatorTest, AnAbilitysMultiplierGoesToTheNearestQuarterOrTakesItOut) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::hitpoints, std::nullopt, ""}));
  // Stored while strength is not yet part of the formula. Taking the ability in must use this
  // multiplier and not reset it, so the row later reads "0.5X".
  creator.values.multipliers[0] = 0.5;
  vlo::VLOListPane* list = listOn(CSEPages::statsMultipliersList);
  ASSERT_NE(list, nullptr);
  // A dimmed row means that the ability is not in the formula; it turns fully opaque once it is
  // taken in.
  EXPECT_EQ(creator.VLOListPaneItemFor(*list, 0)->alpha, 0.4);
  creator.VLOListPanePressedFor(*list, 0);
  settle();
  EXPECT_EQ(creator.values.modifierStats, std::vector<quorin::DnDStats>{quorin::DnDStats::strength});
  EXPECT_EQ(creator.VLOListPaneItemFor(*list, 0)->alpha, 1.0);
  EXPECT_EQ(creator.VLOListPaneItemFor(*list, 0)->detail, "0.5X");
  // The first press only adds the ability. The prompt belongs to later presses.
  EXPECT_EQ(findVisible<QuorinAlert>(), nullptr);
  struct Case {
    std::optional<std::string> typed; // none: the trash
    bool chosen;
    double multiplier;
  };
  // Four times the entry is rounded to a whole number: 1.3 gives 5.2, so 5 quarters or 1.25; 1.375
  // gives 5.5, so 6 quarters or 1.5; 0.1 gives 0.4, so none. Text that is no number changes
  // nothing. The rounds build on each other, as the multiplier is carried from one to the next.
  for (const Case& each : std::vector<Case>{{"1.3", true, 1.25},
                                            {"1.375", true, 1.5},
                                            {"abc", true, 1.5},
                                            {"0.1", false, 1.5},
                                            {std::nullopt, false, 1.5}}) {
    SCOPED_TRACE(each.typed.value_or("trash"));
    // Put back in each round: once a round has taken strength out, a press would only add it again
    // and show no prompt.
    creator.values.modifierStats = {quorin::DnDStats::strength};
    creator.VLOListPanePressedFor(*list, 0);
    settle();
    QuorinAlert* prompt = alertShowing("What is your Strength multiplier? (closest 0.25X)");
    ASSERT_NE(prompt, nullptr);
    if (!each.typed) snapshot("ability-multiplier-prompt");
    if (each.typed)
      answer(prompt, *each.typed, QuorinAlertButton::doubleIconRight);
    else
      press(prompt, QuorinAlertButton::doubleIconLeft);
    EXPECT_EQ(creator.values.modifierStats.size(), each.chosen ? 1u : 0u);
    // Taking the ability out leaves its multiplier at 1.5, so that choosing it again would start
    // from the last number set.
    EXPECT_EQ(creator.values.multipliers[0], each.multiplier);
    EXPECT_EQ(creator.VLOListPaneItemFor(*list, 0)->alpha, each.chosen ? 1.0 : 0.4);
  }
}

// A page's multiplier goes to the nearest quarter too, but never to none: less than an eighth is 1.
TEST_F(SpecialEffectCreatorTest, APagesMultiplierGoesToTheNearestQuarterAndNeverToNone) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::hitpoints, std::nullopt, ""}));
  // Off, the class level has no multiplier to ask.
  pressButton(CSEPages::classLevel, vlo::VLOPageButton::singleText);
  EXPECT_EQ(findVisible<QuorinAlert>(), nullptr);
  // Switched on directly in the values; from here on the same button asks for the multiplier.
  creator.values.classLevel = true;
  struct Case {
    std::string typed;
    double stored;
  };
  // In quarters, 0.1 is 0.4 and rounds to none, so 1 is stored instead; 0.13 is 0.52 and gives one
  // quarter. 1.374 is 5.496 and goes down to 1.25, while 1.375 is exactly 5.5 and goes up to 1.5.
  for (const Case& each :
       std::vector<Case>{{"0.1", 1.0}, {"0.13", 0.25}, {"1.374", 1.25}, {"1.375", 1.5}, {"2", 2.0}}) {
    SCOPED_TRACE(each.typed);
    pressButton(CSEPages::classLevel, vlo::VLOPageButton::singleText);
    answer(alertShowing("What is your class level multiplier? (closest 0.25X)"), each.typed,
           QuorinAlertButton::singleIcon);
    EXPECT_EQ(creator.values.classLevelMultiplier, each.stored);
  }
}

// Rows name what they show and say "error" for what is missing, and stay usable.
TEST_F(SpecialEffectCreatorTest, ListRowsNameTheirContentAndWhatIsMissing) {
  using Row = std::tuple<std::string, std::string, std::string>;
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::spells, Kind::select, ""}));
  // Chooses which of the two spell pages applies: the list of single spells, or the standard list
  // made of casters, schools and levels.
  creator.values.isCreatingCustomSpellList = true;
  // The third spell is marked as custom but has no custom spell, the state of a reference whose
  // content cannot be found.
  creator.values.customSpells = {UVLSpell{false, quorin::DnDSpells::fireBolt, nullptr},
                                 UVLSpell{false, quorin::DnDSpells::fireball, nullptr},
                                 UVLSpell{true, std::nullopt, nullptr}};
  creator.fillPanes();
  // Level 0 is worded as "Cantrip" and level 3 as "Level 3". The missing spell gets -1, which no
  // real spell has, and still keeps its row.
  EXPECT_EQ(rowsOn(CSEPages::customSpellList), (std::vector<Row>{{"Fire Bolt", "Evocation - Cantrip", ""},
                                                                 {"Fireball", "Evocation - Level 3", ""},
                                                                 {"error", "error - Level -1", ""}}));
  snapshot("spell-rows");
  creator.values.isCreatingCustomSpellList = false;
  creator.fillPanes();
  // The switch changes which pages exist for the user, so visibility has to be brought up to date
  // before the standard list's page can be turned to.
  creator.updateVisibility();
  // An empty filter does not mean that nothing matches: with no choice made, each of the three
  // rows reads as "any".
  EXPECT_EQ(rowsOn(CSEPages::standardSpellList),
            (std::vector<Row>{{"Casters", "Any caster", ""},
                              {"Schools of Magic", "Any school of magic", ""},
                              {"Spell Levels", "Any spell level", ""}}));
  // Level 0 is a choice like the others and is shown as "Cantrip", next to the plain number 3. The
  // casters stay unset, so their row must not change.
  creator.values.spellLevels = {0, 3};
  creator.values.schools = {quorin::DnDSpellSchools::evocation, quorin::DnDSpellSchools::illusion};
  creator.fillPanes();
  EXPECT_EQ(rowsOn(CSEPages::standardSpellList),
            (std::vector<Row>{{"Casters", "Any caster", ""},
                              {"Schools of Magic", "Evocation, Illusion", ""},
                              {"Spell Levels", "Cantrip, 3", ""}}));
  root().dismiss(false);
  settle();

  // The creator opened above is gone, so the rest of the test goes through the creator_ member,
  // which this call points at the new one.
  open(orderFor({CFPages::languages, std::nullopt, ""}));
  // One whole language and two with nothing behind them, one marked custom and one standard. The
  // mark is all that is left to tell them apart, and it decides the wording of the error.
  creator_->values.languages = {UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr},
                                UVLLanguage{true, std::nullopt, nullptr},
                                UVLLanguage{false, std::nullopt, nullptr}};
  creator_->fillPanes();
  EXPECT_EQ(rowsOn(CSEPages::languages), (std::vector<Row>{{"Elvish", "language", ""},
                                                           {"error - custom language", "language", ""},
                                                           {"error - standard language", "language", ""}}));
  // The missing one is still removed by its delete icon.
  creator_->VLOListPaneDetailPressedFor(*listOn(CSEPages::languages), 1);
  settle();
  // Removal goes by the row's index and not by what the row holds, so an entry without content
  // does not get stuck in the effect.
  EXPECT_EQ(creator_->values.languages.size(), 2u);
}

} // namespace
} // namespace velmora
