// The special-effect creator opened as the feature creator opens it, by its segue from a screen
// that hands over the order and takes the built effect back: every kind edited and done comes
// back the same; a new effect's pages, starting values, refusals, and leaving without an effect.

#include "app/creators/special_effects/special_effects_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_view.h"
#include "app/creators/creator_scenes.h"
#include "app/creators/creator_storyboard.h"
#include "app/creators/special_effects/special_effect_builders.h"
#include "app/creators/special_effects/testing/full_effects.h"
#include "app/creators/special_effects/testing/recording_receiver.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/stored_effects/testing/same_effect.h"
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
#include "platform/ui/testing/screen_test_fixture.h"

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
  SpecialEffectOrder order;
  int returns = 0;

  void viewDidLoad() override {
    ViewController::viewDidLoad();
    addUnwindAction(std::string(segue::unwindFromCreateSpecialEffectToCreateFeature.name),
                    [this](platform::ui::Segue&) { ++returns; });
  }
  void prepare(platform::ui::Segue& transition, const std::any& sender) override {
    ViewController::prepare(transition, sender);
    if (transition.is(segue::toCreateSpecialEffectFromCreateFeature))
      transition.destinationAs<SpecialEffectOrderReceiver>().receive(order);
  }
};

constexpr platform::ui::SceneId<TestFeatureCreator> kCaller{"testFeatureCreator"};
constexpr platform::ui::SceneId<platform::ui::NavigationController> kCallerNavigation{
    "testFeatureCreatorNavigation"};

class SpecialEffectCreatorTest : public platform::ui::testing::ScreenTest {
protected:
  SpecialEffectCreatorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.special.effect.creator")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCreatorScenes(storyboard_);
    storyboard_.addScene(kCaller, [] { return std::make_shared<TestFeatureCreator>(); });
    storyboard_.addNavigationScene(kCallerNavigation, kCaller, std::string(kCallerNavigation.name));
    storyboard_.addSegue(platform::ui::SegueDefinition::presentModally(
        kCaller, segue::toCreateSpecialEffectFromCreateFeature, scene::specialEffectCreatorNavigation,
        platform::ui::ModalPresentationStyle::fullScreen));
  }

  /// The caller presented, then the creator opened from it by the segue with `order`.
  SpecialEffectsCreationVC& open(SpecialEffectOrder order) {
    navigation_ = storyboard_.instantiate(kCallerNavigation);
    callerShared_ =
        std::dynamic_pointer_cast<TestFeatureCreator>(navigation_->topViewController()->shared_from_this());
    caller_ = callerShared_.get();
    order.delegate = callerShared_;
    caller_->order = std::move(order);
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    caller_->performSegue(segue::toCreateSpecialEffectFromCreateFeature);
    settle();
    auto* presented = dynamic_cast<platform::ui::NavigationController*>(caller_->presentedViewController());
    creator_ = presented != nullptr ? dynamic_cast<SpecialEffectsCreationVC*>(presented->topViewController())
                                    : nullptr;
    EXPECT_NE(creator_, nullptr);
    return *creator_;
  }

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
    creator_->goToPage(std::string(page.rawValue()));
    settle();
  }

  /// The review page's "Done", as the paged form reports its press.
  void pressDone() {
    goTo(CSEPages::review);
    const auto review = creator_->pageIndex("review");
    ASSERT_TRUE(review.has_value());
    creator_->VLOPagesButtonPressed(*review, vlo::VLOPageButton::singleText);
    settle();
  }

  /// A press on the button at `index` of a page of buttons, as the pane reports it.
  void pressToggle(CSEPages page, std::int64_t index) {
    auto* pane = platform::ui::findSubview<vlo::VLOWrappingListPane>(
        *creator_->vloPages->getPageAt(*creator_->pageIndex(std::string(page.rawValue()))));
    ASSERT_NE(pane, nullptr);
    pane->wrappingList->toggle(index);
    creator_->VLOWrappingListPanePressed(*pane, index);
    settle();
  }

  bool creatorShown() { return caller_->presentedViewController() != nullptr; }

  QuorinAlert* alertShowing(std::string_view text) {
    for (platform::ui::View* view = find(text); view != nullptr; view = view->superview())
      if (auto* alert = dynamic_cast<QuorinAlert*>(view)) return alert;
    return nullptr;
  }

  void press(QuorinAlert* alert, QuorinAlertButton button) {
    ASSERT_NE(alert, nullptr);
    alert->view->buttons->buttonPressed(alert->view->buttons->button(button));
    settle();
  }

  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  std::shared_ptr<TestFeatureCreator> callerShared_;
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
    testing::RecordingReceiver first;
    ASSERT_TRUE(row.handOver(first, *built));

    SpecialEffectsCreationVC& creator = open(orderFor(effect, first.taken.front().second));
    EXPECT_TRUE(creator.isEditing());
    EXPECT_EQ(creator.reviewText(), specialEffectReadable(*built));
    pressDone();
    ASSERT_EQ(caller_->taken.size(), 1u);
    EXPECT_EQ(caller_->taken.front().first, first.taken.front().first);
    EXPECT_EQ(testing::effectFieldsOf(caller_->taken.front().second), testing::effectFieldsOf(*built));
    EXPECT_EQ(caller_->returns, 1);
    EXPECT_FALSE(creatorShown());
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
  EXPECT_EQ(pages,
            (std::vector<std::string>{"level", "points", "characterLevel", "classLevel", "proficiencyBonus",
                                      "statsMultipliersList", "minimumScore", "rounding", "review"}));
  // The level list starts at the feature's level.
  EXPECT_EQ(creator.levels().front(), 3);
  EXPECT_EQ(creator.values.level, 3);
  goTo(CSEPages::points);
  EXPECT_TRUE(shows("Hitpoints"));
  EXPECT_TRUE(shows("What is the base number of hitpoints you get from this special effect?"));
  snapshot("hitpoints-points");
  creator.values.points = 12;
  creator.values.characterLevel = true;
  creator.fillPanes();
  goTo(CSEPages::review);
  EXPECT_TRUE(shows("Hitpoints"));
  EXPECT_TRUE(shows("Leveled Feature"));
  snapshot("hitpoints-review");
  // A second press before the way back hands nothing more over.
  creator.validateAndSave();
  creator.validateAndSave();
  settle();
  ASSERT_EQ(caller_->taken.size(), 1u);
  EXPECT_EQ(caller_->taken.front().first, "addHitpointsEffect");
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
  for (const Case& each : std::vector<Case>{{CFPages::charges, std::nullopt, 0},
                                            {CFPages::concentration, Kind::flatBonus, 0},
                                            {CFPages::initiative, Kind::flatBonus, 0},
                                            {CFPages::skills, Kind::select, 1}}) {
    SpecialEffectOrder order = orderFor({each.kind, each.subKind, ""});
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
  pressDone();
  EXPECT_TRUE(shows("Please select a language or two."));
  snapshot("languages-refused");
  EXPECT_TRUE(caller_->taken.empty());
  EXPECT_TRUE(creatorShown());
  press(alertShowing("Please select a language or two."), QuorinAlertButton::singleIcon);
  EXPECT_EQ(creator.vloPages->currentPage(), *creator.visibleIndex("languages"));
}

TEST_F(SpecialEffectCreatorTest, TooFewSpellsOfferBothPagesToFix) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::spells, Kind::select, ""}));
  creator.values = testing::fullValues({CFPages::spells, Kind::select, ""});
  creator.values.points = 9;
  pressDone();
  QuorinAlert* alert = alertShowing("Num. Choices");
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(shows("Spells"));
  press(alert, QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator.vloPages->currentPage(), *creator.visibleIndex("points"));
  EXPECT_TRUE(caller_->taken.empty());
}

TEST_F(SpecialEffectCreatorTest, BackOnANewEffectAsksAndLeavesWithNothing) {
  SpecialEffectsCreationVC& creator = open(orderFor({CFPages::languages, std::nullopt, ""}));
  creator.VLOPagesBackPressed();
  settle();
  EXPECT_TRUE(shows("Are you sure you want to leave custom special effect creation?"));
  press(alertShowing("Exiting"), QuorinAlertButton::doubleTextLeft);
  EXPECT_TRUE(creatorShown());
  creator.VLOPagesBackPressed();
  settle();
  press(alertShowing("Exiting"), QuorinAlertButton::doubleTextRight);
  EXPECT_FALSE(creatorShown());
  EXPECT_EQ(caller_->returns, 1);
  EXPECT_TRUE(caller_->taken.empty());
}

TEST_F(SpecialEffectCreatorTest, BackOnAnEditedEffectHandsItBack) {
  const EffectCase effect{CFPages::featSelection, std::nullopt, ""};
  const auto built = specialEffectKindRow(effect.kind)->build(testing::fullValues(effect));
  SpecialEffectsCreationVC& creator = open(orderFor(effect, *built));
  creator.VLOPagesBackPressed();
  settle();
  ASSERT_EQ(caller_->taken.size(), 1u);
  EXPECT_EQ(caller_->taken.front().first, "addFeatSelectionEffect");
  EXPECT_FALSE(creatorShown());
}

TEST_F(SpecialEffectCreatorTest, ChoosingOnThePagesBuildsTheEffect) {
  SpecialEffectOrder order = orderFor({CFPages::abilityScores, Kind::flatBonus, ""});
  order.featureType = quorin::DnDFeatureType::feat;
  SpecialEffectsCreationVC& creator = open(order);
  goTo(CSEPages::abilityScores);
  pressToggle(CSEPages::abilityScores, 1);
  pressToggle(CSEPages::abilityScores, 4);
  snapshot("ability-scores");
  // A flat bonus goes to one ability: the second press replaced the first.
  EXPECT_EQ(creator.values.stats, std::vector<quorin::DnDStats>{quorin::DnDStats::wisdom});
  EXPECT_EQ(creator.reviewText(), effect_builders::abilityScore(creator.values)->readable());
  pressDone();
  EXPECT_TRUE(shows("Please select a non zero points value."));
  EXPECT_TRUE(caller_->taken.empty());
}

} // namespace
} // namespace velmora
