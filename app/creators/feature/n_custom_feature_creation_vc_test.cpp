// The feature creator in its navigation scenes over a fresh store, as the homebrew list opens it:
// the pages of each kind of feature, choosing kinds of effect, the rows and actions of an effect
// list, the type switch, templates, the checks before saving, and a saved feature with effects.

#include "app/creators/feature/n_custom_feature_creation_vc.h"

#include "app/creators/special_effects/special_effects_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/services/filters/vl_filter_features.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creation_review/creation_reviews.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/feature_writer.h"
#include "framework/ui/vl_search_alert.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_textbox_pane.h"
#include "pages/vlo_thumb_slider.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDFeatureType;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;
using Kind = quorin::DnDSpecialEffectType;
using FeaturePage = CFPages;

// Counts the calls a creator makes back to its delegate, so that a test can tell a newly created
// feature from an update: a new feature that is saved once must leave created at 1 and updated at
// 0.
struct RecordingParent : CustomCreationDelegate {
  int created = 0;
  int updated = 0;
  void didCreateFeature(const UVLObjectPtr&) override { ++created; }
  void didUpdateChildObject() override { ++updated; }
};

// Runs the creator inside its real navigation scene. open() sets navigation_ and creator_, and the
// helpers goTo, shownPages, listOf, rowTitles and choose read creator_, so a test has to call
// open() before them. A second open() in the same test points them at the new form.
class FeatureCreatorTest : public quorin_alert::testing::AlertScreenTest {
protected:
  FeatureCreatorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.feature.creator")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    // The scenes have to be in the storyboard before open() instantiates one of them by its id.
    addCreatorScenes(storyboard_);
    // Each test has a store of its own: the shared cache must not hand out an earlier one's features.
    DnDCache::shared().clearFeatureCache("test");
  }

  // Instantiates the navigation scene and takes its top controller as the creator. Without a
  // record the form starts a new creation; with one it edits that feature, as the feat selection
  // test does in its second half.
  NCustomFeatureCreationVC&
  open(platform::ui::SceneId<platform::ui::NavigationController> scene = scene::customFeatureCreation,
       UVLObjectPtr record = nullptr) {
    navigation_ = storyboard_.instantiate(scene);
    creator_ = dynamic_cast<NCustomFeatureCreationVC*>(navigation_->topViewController());
    // The record and the delegate are handed over before present(), so that the form already has
    // them when it comes on screen.
    creator_->receive({}, std::move(record));
    creator_->delegate = parent_;
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    return *creator_;
  }

  void goTo(FeaturePage page) {
    creator_->goToPage(std::string(page.rawValue()));
    settle();
  }

  // Collects the keys in the order of CFPages::allCases() and skips a page that has no visible
  // index. The expected lists in the tests therefore follow the order of the enumeration.
  std::vector<std::string> shownPages() {
    std::vector<std::string> keys;
    for (const CFPages page : CFPages::allCases())
      if (creator_->visibleIndex(std::string(page.rawValue()))) keys.emplace_back(page.rawValue());
    return keys;
  }

  // Looks the page up by its key and searches its view for the list pane. Both results are
  // dereferenced at once, so the kind must have a page and that page must hold a list pane.
  vlo::VLOListPane& listOf(FeaturePage page) {
    return *platform::ui::findSubview<vlo::VLOListPane>(
        *creator_->vloPages->getPageAt(*creator_->pageIndex(std::string(CFPages(page).rawValue()))));
  }

  // Asks the creator the same questions the list pane asks its delegate, so the titles come from
  // the working values and the page does not have to be on view. A missing row count is read as an
  // empty list.
  std::vector<std::string> rowTitles(FeaturePage page) {
    vlo::VLOListPane& pane = listOf(page);
    std::vector<std::string> titles;
    for (std::int64_t row = 0; row < creator_->VLOListPaneNumberOfItems(pane).value_or(0); ++row)
      titles.push_back(creator_->VLOListPaneItemFor(pane, row)->title);
    return titles;
  }

  // Turns the kind into its row on the special-effects page, which is its position in
  // offeredKinds(). The call is a toggle: choosing the same kind a second time unchooses it. A
  // kind that is not offered would give a row one past the end.
  void choose(FeaturePage kind) {
    const auto& offered = NCustomFeatureCreationVC::offeredKinds();
    const auto row = std::find(offered.begin(), offered.end(), kind) - offered.begin();
    creator_->chooseSpecialEffectKind(row);
    settle();
  }

  /// The one feature in the store, as a container; null unless exactly one is stored.
  static std::shared_ptr<UVLFeatureContainer> theStoredFeature() {
    const auto stored = storedRecords<CustomPFeature>();
    // An EXPECT is used because the ASSERT macros can only leave a function that returns void. A
    // wrong count is recorded here, and the null that follows lets the caller's own ASSERT_NE stop
    // the test.
    EXPECT_EQ(stored.size(), 1u);
    return stored.size() == 1 ? convert(stored.front()) : nullptr;
  }

  static std::shared_ptr<quorin::VLSESkill> skill(Kind type, std::optional<std::int64_t> level) {
    auto effect = std::make_shared<quorin::VLSESkill>(type);
    effect->level = level;
    return effect;
  }

  // Members are destroyed in reverse order of declaration, so the store, being first, outlives the
  // navigation controller and the creator that work on it.
  testing::ScopedStore store_;
  std::shared_ptr<RecordingParent> parent_ = std::make_shared<RecordingParent>();
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  // Not owned here. The pointer is good for as long as navigation_ keeps its controllers, and it
  // is null until open() has run.
  NCustomFeatureCreationVC* creator_ = nullptr;
};

// The type decides which pages are visible: a leveled feature has both type and level, a feature
// without a level loses just the level page, and a feat or a pact boon has neither. The wording of
// the questions follows the type as well.
TEST_F(FeatureCreatorTest, EachKindOfFeatureShowsItsPagesAndQuestions) {
  NCustomFeatureCreationVC& feature = open();
  EXPECT_EQ(shownPages(), (std::vector<std::string>{"name", "type", "level", "description", "specialEffects",
                                                    "source", "tags", "review"}));
  EXPECT_TRUE(shows("What is the name of this new feature?"));
  EXPECT_TRUE(shows("Start from..."));
  snapshot("first-page");
  // No effect has been added yet, so nothing would be lost and the switch takes place without the
  // "Switching..." question.
  feature.selectType(DnDFeatureType::noLevelFeature);
  settle();
  EXPECT_EQ(shownPages(), (std::vector<std::string>{"name", "type", "description", "specialEffects", "source",
                                                    "tags", "review"}));
  // The form is dismissed before the next open() presents another one; the loop below does the
  // same at the end of each round.
  root().dismiss(false);
  settle();

  struct Case {
    platform::ui::SceneId<platform::ui::NavigationController> scene;
    std::string word;
  };
  for (const Case& kind :
       {Case{scene::featCreatorNavigation, "feat"}, Case{scene::pactBoonCreatorNavigation, "pact boon"}}) {
    SCOPED_TRACE(kind.word);
    NCustomFeatureCreationVC& creator = open(kind.scene);
    EXPECT_EQ(shownPages(), (std::vector<std::string>{"name", "description", "specialEffects", "source",
                                                      "tags", "review"}));
    EXPECT_TRUE(shows("What is the name of this new " + kind.word + "?"));
    goTo(FeaturePage::specialEffects);
    EXPECT_TRUE(shows("What special effects does this " + kind.word + " have?"));
    // A feat never changes its type through the picker.
    creator.selectType(DnDFeatureType::leveledFeature);
    // The check is for "not leveled" and not for one exact type, because the same line runs for
    // the feat and for the pact boon.
    EXPECT_NE(creator.values.type, DnDFeatureType(DnDFeatureType::leveledFeature));
    root().dismiss(false);
    settle();
  }
}

// The chosen kinds and the lists of effects are kept apart. Unchoosing a kind hides its page but
// leaves its list alone, so choosing it again brings the same rows back.
TEST_F(FeatureCreatorTest, ChoosingAKindShowsItsPageAndUnchoosingKeepsItsEffects) {
  NCustomFeatureCreationVC& creator = open();
  goTo(FeaturePage::specialEffects);
  choose(FeaturePage::skills);
  choose(FeaturePage::charges);
  EXPECT_TRUE(creator.visibleIndex("skills").has_value());
  EXPECT_TRUE(shows("Ability Scores"));
  snapshot("effect-kinds");

  // The two effects have the same type and differ only in level. Both must be accepted, so the
  // check made on joining the list may not treat them as duplicates.
  creator.addSkillEffect(skill(Kind::jackOfAllTrades, 2));
  creator.addSkillEffect(skill(Kind::jackOfAllTrades, 3));
  settle();
  goTo(FeaturePage::skills);
  const std::string jack = Kind(Kind::jackOfAllTrades).proper();
  EXPECT_EQ(rowTitles(FeaturePage::skills),
            (std::vector<std::string>{jack + " - Level 2", jack + " - Level 3"}));
  snapshot("effect-list");

  // This is the second choose() of skills, so it switches the kind off. The third one, below,
  // switches it on again.
  choose(FeaturePage::skills);
  EXPECT_FALSE(creator.visibleIndex("skills").has_value());
  EXPECT_EQ(creator.values.effects.skills.size(), 2u);
  choose(FeaturePage::skills);
  EXPECT_EQ(rowTitles(FeaturePage::skills).size(), 2u);

  // Toggle and text box count by their presence; the review counts every effect.
  choose(FeaturePage::toggle);
  // The two vectors run in parallel: the text at an index belongs to the title at the same index.
  // That is why the position found among the titles is used to read the contents.
  const auto [titles, contents] = creator.reviewBoxes();
  const auto effects = std::find(titles.begin(), titles.end(), "Special Effects") - titles.begin();
  // The 3 is made up of two skill effects plus the toggle, which counts as one by being chosen.
  // Charges is chosen too, but its list is empty and adds nothing.
  EXPECT_EQ(contents[static_cast<std::size_t>(effects)], "This feature has 3 special effect(s)");
  // A chosen kind has a box of its own in the review even while its list is empty.
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Charges"), titles.end());
}

// Deleting takes two steps: the left icon of the action alert, then a confirmation where the left
// answer keeps the effect and the right answer deletes it. Both answers are tried on the same row.
TEST_F(FeatureCreatorTest, TheActionAlertDeletesAfterAskingAndDuplicatesASpellAsACopy) {
  NCustomFeatureCreationVC& creator = open();
  choose(FeaturePage::spellSaveDC);
  for (int count = 0; count < 3; ++count)
    creator.addSpellSaveDCEffect(std::make_shared<quorin::VLSESpellSaveDC>(count + 1));
  settle();
  // The pointers are taken before the delete so that the rows can be compared by identity
  // afterwards. Comparing sizes alone would not show which of the three effects went.
  const auto second = creator.values.effects.spellSaveDCs[1];
  const auto third = creator.values.effects.spellSaveDCs[2];
  creator.showSpecialEffectActions(FeaturePage::spellSaveDC, 1);
  settle();
  QuorinAlert* actions = findVisible<QuorinAlert>();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(shows(second->readable()));
  press(actions, QuorinAlertButton::threeIconsLeft);
  press(alertShowing("Are you sure you want to delete this special effect?"),
        QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(creator.values.effects.spellSaveDCs.size(), 3u);
  creator.showSpecialEffectActions(FeaturePage::spellSaveDC, 1);
  settle();
  press(findVisible<QuorinAlert>(), QuorinAlertButton::threeIconsLeft);
  press(alertShowing("Are you sure you want to delete this special effect?"),
        QuorinAlertButton::doubleTextRight);
  ASSERT_EQ(creator.values.effects.spellSaveDCs.size(), 2u);
  // With rows 0, 1 and 2 and row 1 deleted, the former row 2 moves up to row 1. Finding the third
  // effect there proves that the middle one was removed.
  EXPECT_EQ(creator.values.effects.spellSaveDCs[1], third);

  // Rows that are not there do nothing.
  creator.showSpecialEffectActions(FeaturePage::spellSaveDC, 5);
  creator.deleteSpecialEffect(FeaturePage::spellSaveDC, -1);
  creator.editSpecialEffect(FeaturePage::spellSaveDC, 9);
  // Index 0 is out of range here as well, since no spell effect exists yet. Together with 5, 9 and
  // -1 above, this covers an empty list, rows past the end and a negative row.
  creator.duplicateSpellEffect(0);
  settle();
  EXPECT_EQ(creator.values.effects.spellSaveDCs.size(), 2u);

  choose(FeaturePage::spells);
  auto spell = std::make_shared<VLSESpells>(true);
  spell->type = Kind::select;
  spell->i1 = 2;
  // The effect goes straight into the working values and so skips the receiver and the checks it
  // makes. The test needs a known row to duplicate, not the intake.
  creator.values.effects.spells.push_back(spell);
  creator.duplicateSpellEffect(0);
  settle();
  ASSERT_EQ(creator.values.effects.spells.size(), 2u);
  // Pointers are compared here and the text on the next line. If both rows shared one object, a
  // change made to it through one row would show up in the other.
  EXPECT_NE(creator.values.effects.spells[1], spell) << "the duplicate is an effect of its own";
  EXPECT_EQ(creator.values.effects.spells[1]->readable(), spell->readable());
  // Spell rows are titled by their position, counted from 1, so two effects with the same content
  // can still be told apart in the list.
  EXPECT_EQ(rowTitles(FeaturePage::spells), (std::vector<std::string>{"Spell Effect 1", "Spell Effect 2"}));
}

// Editing is a round trip: editSpecialEffect stores the route in the target fields and presents
// the special-effect creator, and the effect that comes back through the receiver replaces the row
// named by targetIndex instead of being appended.
TEST_F(FeatureCreatorTest, ThePencilOpensTheSpecialEffectCreatorOnTheEffectAndItsAnswerTakesItsRow) {
  NCustomFeatureCreationVC& creator = open();
  choose(FeaturePage::weaponProficiency);
  for (const std::int64_t level : {1, 2, 3})
    creator.addEquipmentProficiencyEffect(std::make_shared<VLSEEquipmentProficiency>(Kind::weapon, level));
  settle();
  const auto edited = creator.values.effects.weaponProficiencies[1];
  creator.editSpecialEffect(FeaturePage::weaponProficiency, 1);
  settle();
  EXPECT_EQ(creator.targetIndex, 1u);
  EXPECT_EQ(creator.targetSpecialEffect, FeaturePage::weaponProficiency);
  // An edit starts from an existing effect, so no variant is passed on and the target type stays
  // empty.
  EXPECT_FALSE(creator.targetSpecialEffectType.has_value());
  // The child sits inside a navigation controller of its own. Each cast gives null when something
  // else is presented, so the assertion below fails cleanly instead of a null pointer being
  // followed.
  auto* presented = dynamic_cast<platform::ui::NavigationController*>(creator.presentedViewController());
  auto* child = presented != nullptr ? dynamic_cast<SpecialEffectsCreationVC*>(presented->topViewController())
                                     : nullptr;
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->isEditing());
  // What the child hands back on its save takes the edited effect's row.
  creator.addEquipmentProficiencyEffect(std::make_shared<VLSEEquipmentProficiency>(Kind::weapon, 5));
  // The size is still 3, so the answer replaced a row and was not added as a fourth one.
  ASSERT_EQ(creator.values.effects.weaponProficiencies.size(), 3u);
  EXPECT_NE(creator.values.effects.weaponProficiencies[1], edited);
  // The levels were 1, 2, 3 and are now 1, 5, 3. The list is not sorted again by level, or the new
  // effect would have ended up in the last row.
  EXPECT_EQ(creator.values.effects.weaponProficiencies[1]->level, 5);
  EXPECT_EQ(creator.values.effects.weaponProficiencies[2]->level, 3);
}

// In the "Switching..." alert the left answer keeps the type and the effects, and the right answer
// changes the type and empties the lists. Refusing first shows that the question is asked again on
// the next attempt.
TEST_F(FeatureCreatorTest, SwitchingTypeWithEffectsAsksAndYesEmptiesEveryList) {
  NCustomFeatureCreationVC& creator = open();
  choose(FeaturePage::charges);
  creator.addChargesEffect(std::make_shared<quorin::VLSECharges>(2));
  settle();
  creator.selectType(DnDFeatureType::noLevelFeature);
  settle();
  press(alertShowing("Switching..."), QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(creator.values.type, DnDFeatureType(DnDFeatureType::leveledFeature));
  EXPECT_EQ(creator.values.effects.charges.size(), 1u);
  creator.selectType(DnDFeatureType::noLevelFeature);
  settle();
  press(alertShowing("Switching..."), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator.values.type, DnDFeatureType(DnDFeatureType::noLevelFeature));
  EXPECT_TRUE(creator.values.effects.charges.empty());
  EXPECT_TRUE(creator.values.has(FeaturePage::charges)) << "the chosen kinds stay";
}

// Each list filled in the source gets exactly one effect, so a count of 0 points to a list that
// was not copied and a count of 2 to one that was copied twice. The source is given no level,
// which is what decides the type afterwards.
TEST_F(FeatureCreatorTest, ATemplateCopiesEveryListItHas) {
  NCustomFeatureCreationVC& creator = open();
  // The name is set before the template is applied, so that the test can show a template leaves it
  // alone.
  creator.values.name = "Mine";
  UVLFeatureContainer source;
  source.chargeEffects = {std::make_shared<quorin::VLSECharges>(1)};
  source.skillEffects = {skill(Kind::proficiency, 1)};
  source.armorClassEffects = {std::make_shared<quorin::VLSEArmorClass>(Kind::flatBonus)};
  source.weaponProficiencyEffects = {std::make_shared<VLSEEquipmentProficiency>(Kind::weapon, 1)};
  source.armorProficiencyEffects = {std::make_shared<VLSEEquipmentProficiency>(Kind::armor, 1)};
  source.toHitEffects = {VLSEAttack::toHit(1)};
  source.damageEffects = {VLSEAttack::damage(1)};
  source.languageEffects = {std::make_shared<VLSELanguage>()};
  source.hitpointEffects = {std::make_shared<quorin::VLSEHitpoints>(1)};
  source.initiativeEffects = {std::make_shared<quorin::VLSEInitiative>(1)};
  source.speedEffects = {std::make_shared<quorin::VLSESpeed>(Kind::fly)};
  source.savingThrowEffects = {std::make_shared<quorin::VLSESavingThrow>(Kind::proficiency)};
  source.prerequisiteEffects = {std::make_shared<VLSEPrerequisite>(Kind::unarmed)};
  source.passivePerceptionEffects = {std::make_shared<quorin::VLSEPassivePerception>(1)};
  source.tableEffects = {
      std::make_shared<quorin::VLSETable>("Wild", "", std::vector<quorin::VLRow>{quorin::VLRow()})};
  creator.applyTemplate(source);
  settle();
  // The sizes are read while this vector is built, so it has to come after applyTemplate().
  // Pairing each count with its kind lets a failure print which list is wrong.
  const std::vector<std::pair<FeaturePage, std::size_t>> copied = {
      {FeaturePage::charges, creator.values.effects.charges.size()},
      {FeaturePage::skills, creator.values.effects.skills.size()},
      {FeaturePage::armorClass, creator.values.effects.armorClasses.size()},
      {FeaturePage::weaponProficiency, creator.values.effects.weaponProficiencies.size()},
      {FeaturePage::armorProficiency, creator.values.effects.armorProficiencies.size()},
      {FeaturePage::toHit, creator.values.effects.toHit.size()},
      {FeaturePage::damage, creator.values.effects.damage.size()},
      {FeaturePage::languages, creator.values.effects.languages.size()},
      {FeaturePage::hitpoints, creator.values.effects.hitpoints.size()},
      {FeaturePage::initiative, creator.values.effects.initiatives.size()},
      {FeaturePage::speed, creator.values.effects.speeds.size()},
      {FeaturePage::savingThrows, creator.values.effects.savingThrows.size()},
      {FeaturePage::prerequisite, creator.values.effects.prerequisites.size()},
      {FeaturePage::passivePerception, creator.values.effects.passivePerceptions.size()},
      {FeaturePage::table, creator.values.effects.tables.size()},
  };
  for (const auto& [kind, count] : copied)
    EXPECT_EQ(count, 1u) << kind.rawValue();
  EXPECT_EQ(creator.values.name, "Mine");
  EXPECT_EQ(creator.values.type, DnDFeatureType(DnDFeatureType::noLevelFeature))
      << "the template has no level";
  EXPECT_TRUE(shows("Copied"));
}

TEST_F(FeatureCreatorTest, AFeatsPrerequisiteMenuOffersOnlyWhatItCanMake) {
  NCustomFeatureCreationVC& creator = open(scene::featCreatorNavigation);
  choose(FeaturePage::prerequisite);
  // Prerequisites come in variants, so the Add button opens a menu first and not the
  // special-effect creator.
  creator.addSpecialEffect(FeaturePage::prerequisite);
  settle();
  for (const char* offered :
       {"Character Level", "Race/Subrace", "Unarmored", "Unarmed", "Unarmored Besides Shield"})
    EXPECT_TRUE(shows(offered)) << offered;
  // These two texts must be missing from the screen; without this half the test would also pass
  // with a menu that was not narrowed down for a feat.
  for (const char* absent : {"Class/Subclass", "Ability Score"})
    EXPECT_FALSE(shows(absent)) << absent;
  snapshot("prerequisite-menu");
}

// Walks through the checks in the order a save meets them: a missing description first, then a
// chosen kind without effects. Each failed check stops the save and shows one message, and
// validateCreation() has to be called again after it.
TEST_F(FeatureCreatorTest, ACheckedFeatureIsStoredWithItsEffectsOnce) {
  NCustomFeatureCreationVC& creator = open();
  creator.values.name = "Battle Trance";
  creator.values.level = 5;
  // The values were written directly and not typed in, so the panes are refilled to match them
  // before the form is checked.
  creator.fillPanes();
  creator.validateCreation();
  settle();
  EXPECT_TRUE(shows("We need to know what your feature does!"));
  press(alertShowing("We need to know what your feature does!"), QuorinAlertButton::singleIcon);

  creator.values.content = "Focus sharpens.";
  // Both kinds are chosen and both are empty, yet the alert names just Skills: the check reports
  // one empty kind at a time.
  choose(FeaturePage::skills);
  choose(FeaturePage::charges);
  creator.validateCreation();
  settle();
  press(
      alertShowing("It looks like you selected Skills but didn't add any special effects.\r\n\r\nDo you want "
                   "remove or add to this effect?"),
      QuorinAlertButton::doubleTextLeft);
  EXPECT_FALSE(creator.values.has(FeaturePage::skills));
  EXPECT_TRUE(shows("Removed"));
  press(alertShowing("Removed"), QuorinAlertButton::singleIcon);

  // Charges is still chosen, so it needs an effect, or the next check would stop at it as the last
  // one did at Skills.
  creator.addChargesEffect(std::make_shared<quorin::VLSECharges>(5));
  choose(FeaturePage::toggle);
  settle();
  goTo(FeaturePage::review);
  EXPECT_TRUE(shows("Level 5"));
  // One charge effect plus the toggle makes 2.
  EXPECT_TRUE(shows("This feature has 2 special effect(s)"));
  snapshot("review-feature");
  // Save is triggered twice with no settle() in between, like a quick double tap. The second call
  // must not store another feature, which the single record and the created count of 1 below
  // confirm.
  creator.validateCreation();
  creator.validateCreation();
  settle();
  auto container = theStoredFeature();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->name(), "Battle Trance");
  EXPECT_EQ(container->getChargeEffects().size(), 1u);
  EXPECT_EQ(parent_->created, 1);
  EXPECT_EQ(parent_->updated, 0);
}

// A kind removed at Save, from the review page, takes its page out before the one on view: the
// form stays on its review, where the message asks for Save again.
TEST_F(FeatureCreatorTest, RemovingAnEmptyKindAtSaveKeepsTheReviewOnView) {
  NCustomFeatureCreationVC& creator = open();
  type("Battle Trance", 0.1);
  auto& pageControl = *platform::ui::findSubview<vlo::VLOPageControl>(*creator.view());
  // The index is looked up anew on each call, because choosing or removing a kind can shift the
  // pages behind it. A page that is not there gives -1, which makes the assertion in turnTo fail.
  const auto indexOf = [&creator](FeaturePage page) {
    return creator.pageIndex(std::string(page.rawValue())).value_or(-1);
  };
  // Turns forward with the right button until the page is reached; it cannot go back, so the pages
  // have to be visited in order. The limit of 20 turns ends the loop if the form stops advancing.
  const auto turnTo = [&](FeaturePage page) {
    for (int turn = 0; turn < 20 && creator.vloPages->currentPage() < indexOf(page); ++turn) {
      tap(*pageControl.rightButton);
      settle(0.5);
    }
    ASSERT_EQ(creator.vloPages->currentPage(), indexOf(page));
  };
  turnTo(FeaturePage::description);
  // The text box is tapped first so that the typed text goes into the description.
  tap(*platform::ui::findSubview<vlo::VLOTextboxPane>(
           *creator.vloPages->getPageAt(indexOf(FeaturePage::description)))
           ->textbox);
  type("Focus sharpens.", 0.1);
  turnTo(FeaturePage::specialEffects);
  tap("Charges");
  settle();
  turnTo(FeaturePage::review);
  tap("Save");
  settle();
  tapButton(alertShowing("It looks like you selected Charges but didn't add any special effects.",
                         quorin_alert::testing::AlertText::part),
            QuorinAlertButton::doubleTextLeft);
  tapButton(alertShowing("Removed"), QuorinAlertButton::singleIcon);

  // Taking out the Charges page moves the review down by one index. The current page has to follow
  // it, so the comparison uses the index looked up after the removal.
  EXPECT_EQ(creator.vloPages->currentPage(), indexOf(FeaturePage::review));
  // The review is the last page, so the number on the slider's thumb must equal the total. This
  // catches a page control that still counts the removed page.
  EXPECT_EQ(pageControl.slider->thumbTextLabel->text(), pageControl.totalPages->text());
  snapshot("review-after-remove");
  // Removing the empty kind did not save anything; it takes this second Save to store the feature.
  tap("Save");
  settle();
  auto container = theStoredFeature();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->name(), "Battle Trance");
  EXPECT_TRUE(container->getChargeEffects().empty());
}

TEST_F(FeatureCreatorTest, AFeatsReviewHasNoLevelAndItIsStoredAsAFeat) {
  NCustomFeatureCreationVC& creator = open(scene::featCreatorNavigation);
  creator.values.name = "Keen Mind";
  creator.values.content = "You remember everything.";
  choose(FeaturePage::prerequisite);
  creator.addPrerequisiteEffect(std::make_shared<VLSEPrerequisite>(Kind::unarmed));
  creator.fillPanes();
  settle();
  goTo(FeaturePage::review);
  EXPECT_TRUE(shows("Feat"));
  // A feat has no level page, so its review must not show a level box with a default value in it.
  EXPECT_FALSE(shows("Level 1"));
  snapshot("review-feat");
  creator.validateCreation();
  settle();
  const auto stored = storedRecords<CustomPFeature>();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored.front()->type(), "feat");
  EXPECT_EQ(convert(stored.front())->getPrerequisiteEffects().size(), 1u);
}

// A leveled feature's spells page starts from a pattern of spell choices; a template replaces
// every spell effect, and only a leveled feature offers it.
TEST_F(FeatureCreatorTest, ASpellTemplateReplacesEverySpellEffectWithItsLevelsOfChoices) {
  NCustomFeatureCreationVC& creator = open();
  choose(FeaturePage::spells);
  goTo(FeaturePage::spells);
  EXPECT_EQ(creator.spellsPageButtons(), (std::vector<std::string>{"Template", "Add"}));
  EXPECT_TRUE(shows("Template"));
  // Three effects are put in place to be replaced. The first template makes two, so anything left
  // over would show up in the compared levels.
  for (int made = 0; made < 3; ++made)
    creator.values.effects.spells.push_back(std::make_shared<VLSESpells>(false));
  // The row is the position in the template menu. A template makes one effect for each entry in
  // levels, and each of these effects lets the player pick the number given in choices.
  struct Case {
    std::int64_t row;
    std::vector<std::int64_t> levels;
    std::int64_t choices;
    std::string message;
  };
  // Each round starts with the effects of the round before, so replacing is tested every time. If
  // the second template were appended, the levels would read 1, 3, 1, 3, 5 and not 1, 3, 5.
  for (const Case& each : std::vector<Case>{
           {0,
            {1, 3},
            1,
            "You have replaced your spell list with the Racial 1 Template (pick 1 at levels 1, 3)."},
           {1,
            {1, 3, 5},
            1,
            "You have replaced your spell list with the Racial 2 Template (pick 1 at levels 1, 3, 5)."},
           {2,
            {1, 3, 5, 7, 9},
            2,
            "You have replaced your spell list with the Cleric Template (pick 2 at levels 1, 3, 5, 7, 9)."},
           {3,
            {3, 5, 9, 13, 17},
            2,
            "You have replaced your spell list with the Paladin Template (pick 2 at levels 3, 5, 9, 13, "
            "17)."}}) {
    SCOPED_TRACE(each.message);
    // The left of the two buttons is "Template", matching the order that spellsPageButtons()
    // returns.
    creator.VLOPagesButtonPressed(*creator.pageIndex("spells"), vlo::VLOPageButton::doubleTextLeft);
    settle();
    QuorinAlert* menu = alertShowing("What spell special effect template would you like to create?");
    ASSERT_NE(menu, nullptr);
    if (each.row == 2) snapshot("spell-template-menu");
    menu->pressed(each.row, quorin_alert::QuorinAlertButtonCellState::deselected, std::nullopt);
    settle();
    EXPECT_TRUE(shows(each.message));
    press(alertShowing(each.message), QuorinAlertButton::singleIcon);
    std::vector<std::int64_t> levels;
    for (const auto& effect : creator.values.effects.spells) {
      // An effect without a level is recorded as -1, which matches none of the expected levels and
      // so fails the comparison.
      levels.push_back(effect->level.value_or(-1));
      EXPECT_EQ(effect->i1, each.choices);
      EXPECT_EQ(effect->type, Kind::select);
      EXPECT_TRUE(effect->isCustom);
      EXPECT_TRUE(effect->customSpells.empty() && effect->casters.empty() && effect->schools.empty() &&
                  effect->levels.empty());
    }
    EXPECT_EQ(levels, each.levels);
    EXPECT_EQ(rowTitles(FeaturePage::spells).size(), each.levels.size());
  }
  // Out of the menu's range: nothing changes.
  creator.applySpellTemplate(4);
  creator.applySpellTemplate(std::nullopt);
  // The menu has rows 0 to 3, so 4 is the first row out of range. The five effects still there are
  // the ones from the Paladin template.
  EXPECT_EQ(creator.values.effects.spells.size(), 5u);
  snapshot("spell-template-applied");
  // A feature without a level adds spells only.
  creator.selectType(DnDFeatureType::noLevelFeature);
  // The spell list is not empty, so the switch asks first and has to be confirmed before the
  // buttons change.
  press(alertShowing("Switching..."), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator.spellsPageButtons(), std::vector<std::string>{"Add"});
  goTo(FeaturePage::spells);
  EXPECT_FALSE(shows("Template"));
}

// Clear asks before emptying a text that has characters; Paste fills an empty text at once and
// otherwise replaces or appends, exactly; both on the description and the feature's own text box.
TEST_F(FeatureCreatorTest, ClearAndPasteOnTheTextBoxesAskWhenTheyWouldLoseText) {
  NCustomFeatureCreationVC& creator = open();
  choose(FeaturePage::textbox);
  // The clipboard chooses the button: none presses Clear, a text presses Paste. An empty answer
  // means that no question may appear, because no text is at stake or there is nothing to paste.
  struct Case {
    FeaturePage page;
    std::string before;
    std::optional<std::string> clipboard; // none: the Clear button
    std::optional<QuorinAlertButton> answer;
    std::string after;
  };
  for (const Case& each : std::vector<Case>{
           {FeaturePage::description, "", std::nullopt, std::nullopt, ""},
           {FeaturePage::description, "Old", std::nullopt, QuorinAlertButton::doubleTextLeft, "Old"},
           {FeaturePage::description, "Old", std::nullopt, QuorinAlertButton::doubleTextRight, ""},
           {FeaturePage::description, "Old", "", std::nullopt, "Old"},
           {FeaturePage::description, "", "New", std::nullopt, "New"},
           {FeaturePage::description, "Old", "New", QuorinAlertButton::doubleTextLeft, "New"},
           {FeaturePage::description, "Old", "New", QuorinAlertButton::doubleTextRight, "OldNew"},
           {FeaturePage::textbox, "Notes", std::nullopt, QuorinAlertButton::doubleTextRight, ""},
           {FeaturePage::textbox, "Notes", " more", QuorinAlertButton::doubleTextRight, "Notes more"}}) {
    const std::string key(CFPages(each.page).rawValue());
    SCOPED_TRACE(key + " '" + each.before + "' " + each.clipboard.value_or("clear"));
    // A reference into the working values, so that the final comparison sees what the button did
    // to them and not a copy made beforehand.
    std::string& text =
        each.page == FeaturePage::description ? creator.values.content : creator.values.textbox;
    text = each.before;
    creator.fillPanes();
    goTo(each.page);
    if (each.clipboard) platform::services::Pasteboard::general().setString(*each.clipboard);
    creator.VLOPagesButtonPressed(*creator.pageIndex(key), each.clipboard
                                                               ? vlo::VLOPageButton::doubleTextRight
                                                               : vlo::VLOPageButton::doubleTextLeft);
    settle();
    // An empty clipboard is reported by an alert of its own. It is closed here, and the check
    // below then confirms that the replace-or-append question did not come up as well.
    if (each.clipboard && each.clipboard->empty()) {
      EXPECT_TRUE(shows("There isn't anything to paste from your clipboard!"));
      press(alertShowing("Paste Failed"), QuorinAlertButton::singleIcon);
    }
    const std::string question = each.clipboard
                                     ? "Would you like to replace or append contents from your clipboard?"
                                     : "Are you sure you want to clear the contents of this textbox?";
    // Checks both directions: the question must appear when the case has an answer for it, and
    // must be absent when it has none.
    EXPECT_EQ(alertShowing(question) != nullptr, each.answer.has_value());
    if (each.answer) press(alertShowing(question), *each.answer);
    // For Paste the left answer replaces and the right one appends with nothing put in between:
    // "Old" and "New" give "OldNew", and " more" keeps its leading space to give "Notes more".
    EXPECT_EQ(text, each.after);
  }
}

// "Start from..." offers the features a creation of its kind can start from.
TEST_F(FeatureCreatorTest, StartFromOffersTheFeaturesOfTheCreationsKind) {
  // One feature of each type is stored first. The assertion makes sure the records exist, so that
  // a name missing from a list below is due to the filter and not to a failed write.
  for (const auto& [name, type] : std::vector<std::pair<std::string, std::string>>{
           {"Ash Lore", "leveledFeature"}, {"Iron Will", "feat"}, {"Pact of Embers", "pactBoon"}})
    ASSERT_TRUE(mastermind(nullptr, FeatureValues{name, "Text", type, 1, nullptr, {}, {}}).ok());
  struct Case {
    platform::ui::SceneId<platform::ui::NavigationController> scene;
    std::vector<std::string> offered;
    std::vector<std::string> notOffered;
  };
  // A leveled feature can start from features and pact boons but not from feats, a feat from all
  // three, and a pact boon from pact boons alone. The notOffered names catch a list that offers
  // too much.
  for (const Case& each :
       std::vector<Case>{{scene::customFeatureCreation, {"Ash Lore", "Pact of Embers"}, {"Iron Will"}},
                         {scene::featCreatorNavigation, {"Ash Lore", "Iron Will", "Pact of Embers"}, {}},
                         {scene::pactBoonCreatorNavigation, {"Pact of Embers"}, {"Ash Lore", "Iron Will"}}}) {
    SCOPED_TRACE(each.scene.name);
    open(each.scene);
    tap("Start from...");
    settle();
    auto* list = findVisible<quorin::VLSearchAlert>();
    ASSERT_NE(list, nullptr);
    for (const std::string& name : each.offered)
      EXPECT_NE(std::find(list->all.begin(), list->all.end(), name), list->all.end()) << name;
    for (const std::string& name : each.notOffered)
      EXPECT_EQ(std::find(list->all.begin(), list->all.end(), name), list->all.end()) << name;
    root().dismiss(false);
    settle();
  }
}

// A feature made here shows its effects in the review its compendium detail screen shows, and
// the compendium's feature filter finds it by its kind and level.
TEST_F(FeatureCreatorTest, AStoredFeaturesEffectsAreInItsReviewAndTheFeatureFilterFindsIt) {
  NCustomFeatureCreationVC& creator = open();
  creator.values.name = "Battle Trance";
  creator.values.content = "Focus sharpens.";
  creator.values.level = 5;
  choose(FeaturePage::charges);
  creator.addChargesEffect(std::make_shared<quorin::VLSECharges>(5));
  creator.fillPanes();
  creator.validateCreation();
  settle();
  auto container = theStoredFeature();
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->getChargeEffects().size(), 1u);
  // The text is taken from the stored effect itself, so the test does not depend on how a charge
  // effect is worded.
  const std::string effect = container->getChargeEffects().front()->readable();
  const auto review = reviewOf(*container);
  ASSERT_TRUE(review.has_value());
  // Searches for the text inside each box and not for an equal one, since a box may hold more than
  // this one effect.
  const auto box =
      std::find_if(review->contents.begin(), review->contents.end(),
                   [&effect](const auto& text) { return text.find(effect) != std::string::npos; });
  ASSERT_NE(box, review->contents.end()) << effect;
  // The detail screen shows these boxes; its count of effects too.
  EXPECT_NE(
      std::find(review->contents.begin(), review->contents.end(), "This feature has 1 special effect(s)"),
      review->contents.end());

  struct Case {
    std::size_t type; // in the filter's order: leveled, no level, feat, ...
    std::int64_t level;
    bool found;
  };
  VLFilterFeatures filter;
  filter.getMainFilterManager(UVLObjectList{}, [](const UVLObjectList&) {});
  // The stored feature is leveled and has level 5. The first case matches both, the second has the
  // right type but the wrong level, and the third the right level but the wrong type, so both
  // conditions must hold together.
  for (const Case& each : std::vector<Case>{{0, 5, true}, {0, 3, false}, {2, 5, false}}) {
    SCOPED_TRACE(std::to_string(each.type) + " " + std::to_string(each.level));
    FeatureFilterChoices choices;
    choices.types.assign(6, false);
    choices.types[each.type] = true;
    choices.levels.assign(20, false);
    // Levels start at 1 and the flags at 0, so level 5 sets the flag at index 4.
    choices.levels[static_cast<std::size_t>(each.level - 1)] = true;
    filter.save(choices);
    // Stays empty until the filter delivers, which separates a callback that did not come from a
    // result with no features in it.
    std::optional<UVLObjectList> listed;
    filter.getMainFilterManager([&listed](const UVLObjectList& objects) { listed = objects; });
    settle();
    ASSERT_TRUE(listed.has_value());
    const bool found = std::any_of(listed->begin(), listed->end(), [](const UVLObjectPtr& object) {
      return object && object->feature && object->feature->isCustom &&
             object->feature->name() == "Battle Trance";
    });
    EXPECT_EQ(found, each.found);
  }
}

// A feat selection is kept like every other effect: stored, shown on the detail screen, read back
// when the feature is edited and stored again with the next save; the export says it stays behind.
TEST_F(FeatureCreatorTest, AFeatSelectionIsStoredShownAndKeptThroughAnEdit) {
  ASSERT_TRUE(mastermind(nullptr, FeatureValues{"Tough Mind", "Text", "feat", 1, nullptr, {}, {}}).ok());
  // Tough Mind is the single record at this point, so front() is sure to be it. The home-made feat
  // carries its stored record, while Grappler below is named by its enumeration value and has
  // none.
  UVLFeat toughMind{true, std::nullopt, storedRecords<CustomPFeature>().front()};
  NCustomFeatureCreationVC& creator = open();
  creator.values.name = "Battle Trance";
  creator.values.content = "Focus sharpens.";
  // The special-effect creator hands the finished effect over.
  creator.addFeatSelectionEffect(std::make_shared<VLSEFeatSelection>(
      4, 1, std::vector<UVLFeat>{UVLFeat{false, quorin::DnDFeats::grappler, nullptr}, toughMind}, false));
  creator.fillPanes();
  creator.validateCreation();
  settle();
  // The 4 and the 1 given to the effect come back in this text as the level and the number of
  // feats to choose.
  const std::string text =
      "This special effect allows you to choose 1 feat(s) from Grappler, Tough Mind @ level 4";
  // Two features are in the store in this test, so theStoredFeature() would fail and the lookup
  // goes by name. It gives null when the name is not found.
  const auto named = [](const std::string& name) {
    for (CustomPFeature* feature : storedRecords<CustomPFeature>())
      if (feature->name() == name) return convert(feature);
    return std::shared_ptr<UVLFeatureContainer>();
  };
  const auto storedFeature = [&named] { return named("Battle Trance"); };
  auto container = storedFeature();
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->getFeatSelectionEffects().size(), 1u);
  EXPECT_EQ(container->getFeatSelectionEffects().front()->readable(), text);
  const auto review = reviewOf(*container);
  ASSERT_TRUE(review.has_value());
  EXPECT_NE(std::find(review->contents.begin(), review->contents.end(), text), review->contents.end());
  // The note has to name the feature whose feat selections stay behind; for Tough Mind, which has
  // none, there is no note at all.
  const auto note = featSelectionsLeftBehind({container->asObject()});
  ASSERT_TRUE(note.has_value());
  EXPECT_NE(note->find("Battle Trance"), std::string::npos);
  EXPECT_FALSE(featSelectionsLeftBehind({named("Tough Mind")->asObject()}))
      << "a feature without feat selections leaves nothing behind";

  root().dismiss(false);
  settle();
  // Opening with the stored record makes this an edit. The row title checked next shows that the
  // feat selection was read back from the store into the working values.
  NCustomFeatureCreationVC& edit = open(scene::customFeatureCreation, container->asObject());
  settle();
  EXPECT_EQ(rowTitles(FeaturePage::featSelection), std::vector<std::string>{"Feat Selection - Level 4"});
  edit.validateCreation();
  settle();
  // The container is fetched again, because the one from before the edit would still show the
  // effects of the first save.
  container = storedFeature();
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->getFeatSelectionEffects().size(), 1u) << "a second save keeps it";
  EXPECT_EQ(container->getFeatSelectionEffects().front()->readable(), text);
}

} // namespace
} // namespace velmora
