// The eldritch invocation creator in its navigation scene over a fresh store: its ten pages, the
// pickers and the review lines, the checks, the write with its spells (and their export), the
// spell creator opened on the way, a template, editing and the state kept across quitting.

#include "app/creators/invocation/custom_eldritch_invocation_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_view.h"
#include "app/content-file/records/dnd_import_custom_eldritch_invocation.h"
#include "app/creators/creator_storyboard.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/spell/n_custom_spell_creation_vc.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "app/writers/spell_writers.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "platform/services/main_queue.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using velmora::testing::storedRecords;

// Keeps each flag the creator reports, in call order, so a test can tell a single report from a
// repeated one: the save test expects exactly {true}.
struct InvocationOpener : CompendiumDelegate {
  std::vector<bool> changes;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override {}
};

// Keeps the names of the invocations handed to didCreate, in call order, so a second delivery of
// the same invocation would show as a second entry.
struct InvocationParent : CustomCreationDelegate {
  std::vector<std::string> created;
  void didCreate(const UVLEldritchInvocation& invocation) override { created.push_back(invocation.name()); }
};

// Writes a level 1 spell straight to the store, with no spell creator involved. The null first
// argument means there is no record to update, so a new one is made. A failed write marks the test
// as failed and gives null; EXPECT is used because ASSERT cannot stand in a function that returns
// a value.
CustomPSpell* storeGrantedSpell(const std::string& name) {
  SpellValues values;
  values.name = name;
  values.school = "Divination";
  values.level = 1;
  values.officialDescription = "You see.";
  auto stored = mastermind(nullptr, values);
  EXPECT_TRUE(stored.ok());
  return stored.ok() ? *stored : nullptr;
}

// Holds one creator at a time. open() has to run before goTo(), picker() or save(), since creator_
// is null until then. Each step that queues work is followed by settle(), so the checks see the
// finished state.
class InvocationCreatorTest : public platform::ui::testing::ScreenTest {
protected:
  // The creator's scenes are added to a storyboard registered under the test's own bundle name.
  // The root gets a restoration identifier because the restart test saves and restores the state
  // from the root down.
  InvocationCreatorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.invocation.creator")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCreatorScenes(storyboard_);
    root().setRestorationIdentifier("testRoot");
  }

  // Passes the opener, the record and the delegate to the creator before presenting it. Without a
  // record the form starts a new invocation; with one it edits that record. The returned reference
  // lives as long as the navigation controller, so a later open() makes earlier references
  // unusable.
  CustomEldritchInvocationCreationVC& open(UVLObjectPtr record = nullptr) {
    navigation_ = storyboard_.instantiate(scene::invocationCreatorNavigation);
    creator_ = dynamic_cast<CustomEldritchInvocationCreationVC*>(navigation_->topViewController());
    creator_->receive(opener_, std::move(record));
    creator_->delegate = parent_;
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    return *creator_;
  }

  // Dismisses without animation and settles, so the next open() in a loop presents on a free root.
  void closeCreator() {
    root().dismiss(false);
    settle();
  }

  bool isOpen() { return root().presentedViewController() != nullptr; }

  // Jumps by the page's raw value, the key goToPage() takes, while picker() finds the same page by
  // its index.
  void goTo(CEIPages page) {
    creator_->goToPage(std::string(page.rawValue()));
    settle();
  }

  // Looks up the page by index and searches its subviews for the picker. The page must already be
  // built and must hold a picker, since the result is dereferenced directly. On a freshly opened
  // form this is why the idle tasks are run first.
  vlo::VLOPickerPane& picker(CEIPages page) {
    return *platform::ui::findSubview<vlo::VLOPickerPane>(*creator_->vloPages->getPageAt(page.index()));
  }

  // Starts the same check and write as the form's own save and waits for what it queues. The save
  // test calls validateCreation() itself instead, because it needs two calls with no settling
  // between them.
  void save() {
    creator_->validateCreation();
    settle();
  }

  // Lies in the fixture's temporary folder, which QTemporaryDir removes with the test, so no state
  // passes from one test to another.
  std::filesystem::path stateFile() {
    return std::filesystem::path(folder_.path().toStdString()) / "state.json";
  }

  // Declared first and so destroyed last: the navigation controller and its screens, which hold
  // pointers to stored records, are gone before the store is.
  testing::ScopedStore store_;
  std::shared_ptr<InvocationOpener> opener_ = std::make_shared<InvocationOpener>();
  std::shared_ptr<InvocationParent> parent_ = std::make_shared<InvocationParent>();
  QTemporaryDir folder_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  // Does not own the screen; navigation_ keeps it alive. After navigation_ is reset it must be
  // assigned again before use, as the restart test does.
  CustomEldritchInvocationCreationVC* creator_ = nullptr;
};

TEST_F(InvocationCreatorTest, ShowsItsTenPagesWithTheirQuestionsInEveryLook) {
  forEachLook([&](const platform::ui::testing::Look& each) {
    root().setRestorationIdentifier("testRoot");
    open();
    const std::string look = each.name('-');
    // Walks allCases(), so a page added to the enum is checked for its question without a change
    // here. Only the name and review pages get a snapshot.
    for (const CEIPages shown : CEIPages::allCases()) {
      goTo(shown);
      EXPECT_TRUE(shows(shown.question())) << shown.rawValue();
      if (shown == CEIPages::name || shown == CEIPages::review)
        snapshot(std::string(shown.rawValue()) + "-" + look);
    }
    closeCreator();
  });
  // The jump menu is checked once, outside the loop over looks, on a newly opened creator.
  open();
  creator_->showJumpMenu();
  settle();
  for (const char* title : {"Eldritch Blast", "Pact", "Level", "Resting", "Spells"})
    EXPECT_TRUE(shows(title)) << title;
}

TEST_F(InvocationCreatorTest, ThePickersSetTheRequirementsAndTheReviewWordsThem) {
  CustomEldritchInvocationCreationVC& creator = open();
  // The user looks at the first page while the idle turns make the others, the review among them.
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  // Row 0 is "None" and row r stands for level r + 1, so the 20 rows cover "None" and levels 2 to
  // 20. Row 1 reads "2" and row 6 gives "Warlock level 7 required"; level 1 has no row of its own.
  EXPECT_EQ(creator.VLOPickerPaneNumberOfRows(picker(CEIPages::levelRequirement)), 20);
  EXPECT_EQ(creator.VLOPickerPaneTitleFor(picker(CEIPages::levelRequirement), 0), "None");
  EXPECT_EQ(creator.VLOPickerPaneTitleFor(picker(CEIPages::levelRequirement), 1), "2");
  struct Case {
    CEIPages page;
    std::int64_t row;
    std::string line;
  };
  // All cases run on the same creator, so their order matters. The rest picker goes through rows
  // 1, 2, 0 and 2 to show that each choice replaces the one before it, and the last row chosen on
  // each page is what the closing checks find.
  for (const Case& c : {Case{CEIPages::levelRequirement, 6, "Warlock level 7 required"},
                        Case{CEIPages::levelRequirement, 0, "No level required"},
                        Case{CEIPages::levelRequirement, 2, "Warlock level 3 required"},
                        Case{CEIPages::shortLongRest, 1, "Requires a short or long rest between castings"},
                        Case{CEIPages::shortLongRest, 2, "Requires a long rest between castings"},
                        Case{CEIPages::shortLongRest, 0, "No resting requirements/unlimited casting"},
                        Case{CEIPages::shortLongRest, 2, "Requires a long rest between castings"},
                        Case{CEIPages::eldritchBlastRequirement, 1, "DOES require Eldritch Blast"}}) {
    // Calls the delegate method directly with the pane and row, as the pane does when the user
    // picks.
    creator.VLOPickerPaneDidSelect(picker(c.page), c.row);
    settle();
    EXPECT_TRUE(shows(c.line)) << c.line;
  }
  // Setting the field changes no pane by itself; fillPanes() carries the text into the form and
  // the review.
  creator.tempContent = "Your blast pushes.";
  creator.fillPanes();
  goTo(CEIPages::review);
  for (const char* line : {"Your blast pushes.", "No pact requirement", "None"})
    EXPECT_TRUE(shows(line)) << line;
  snapshot("review-full");
  // Left over from the loop: row 2 of the level picker gives 3, and the last rest row chosen is
  // the long rest, which must have cleared the flag of the short rest set by row 1.
  EXPECT_EQ(creator.tempLevel, 3);
  EXPECT_FALSE(creator.requiresShortRest);
  EXPECT_TRUE(creator.requiresLongRest);
}

// Each case breaks one rule and expects its message and the page that can mend it. The third one
// puts a space before a built-in name, so the clash check has to see through surrounding blanks.
TEST_F(InvocationCreatorTest, TheChecksRefuseAMissingNameOrDescriptionAndAClashingName) {
  struct Case {
    std::string name;
    std::string content;
    std::string message;
    CEIPages shown;
  };
  const std::string builtIn = allEldritchInvocations().front().name();
  for (const Case& c :
       {Case{"", "x", "Your eldritch invocation deserves an epic name!", CEIPages::name},
        Case{"Mist Walk", "", "We need to know what your eldritch invocation does!", CEIPages::description},
        Case{" " + builtIn, "x",
             "There seems to be a custom or standard eldritch invocation with this name already. Please "
             "change the "
             "name to something unique.",
             CEIPages::name}}) {
    CustomEldritchInvocationCreationVC& creator = open();
    creator.tempName = c.name;
    creator.tempContent = c.content;
    creator.fillPanes();
    // Saving starts from the review, which is none of the expected pages, so the page check below
    // proves that the refusal itself moved the form.
    goTo(CEIPages::review);
    save();
    EXPECT_TRUE(shows(c.message)) << c.message;
    EXPECT_EQ(creator.vloPages->currentPage(), c.shown.index()) << c.message;
    if (c.shown == CEIPages::description) snapshot("refused-description");
    closeCreator();
  }
  // Covers all three refusals at once: none of them may leave a record behind.
  EXPECT_TRUE(storedRecords<CustomPEldritchInvocation>().empty());
}

// Grants one custom and one built-in spell, so the stored record and its export have to carry both
// kinds.
TEST_F(InvocationCreatorTest, SavingStoresTheInvocationWithItsSpellsWhichItsExportCarries) {
  CustomPSpell* farSight = storeGrantedSpell("Far Sight");
  const UVLSpell builtIn = allSpells(true, false).front();
  CustomEldritchInvocationCreationVC& creator = open();
  creator.tempName = "Mist Walk";
  creator.tempContent = "You step through mist.";
  creator.tempSpells = {UVLSpell{true, std::nullopt, farSight}, builtIn};
  // Both flags are set together, as the "short or long rest" choice allows; the stored record must
  // then report the short rest.
  creator.requiresShortRest = creator.requiresLongRest = true;
  creator.fillPanes();
  // Two calls without settling between them stand for a double press on save. Exactly one record
  // may result, and the opener and the parent must each hear of it once.
  creator.validateCreation();
  creator.validateCreation();
  settle();
  const auto stored = storedRecords<CustomPEldritchInvocation>();
  ASSERT_EQ(stored.size(), 1U);
  // No level was chosen, and the store keeps that as -1.
  EXPECT_EQ(stored.front()->level(), -1);
  EXPECT_TRUE(stored.front()->shortRest());
  EXPECT_EQ(UVLEldritchInvocation(true, std::nullopt, stored.front()).spells().size(), 2U);
  std::vector<std::string> exported;
  // The export lists the spells by name in the order they were granted, the custom one first.
  for (const DnDImportSpell& spell : eldritchInvocationRecord(*stored.front()).spells)
    exported.push_back(spell.name);
  EXPECT_EQ(exported, (std::vector<std::string>{"Far Sight", builtIn.name()}));
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(opener_->changes, std::vector<bool>{true});
  EXPECT_EQ(parent_->created, std::vector<std::string>{"Mist Walk"});
}

TEST_F(InvocationCreatorTest, ASpellMadeOnTheWayIsAddedToTheInvocation) {
  CustomEldritchInvocationCreationVC& creator = open();
  goTo(CEIPages::spells);
  // Presses the page's single button, which brings up the spell picker recorded in the snapshot.
  creator.VLOPagesButtonPressed(CEIPages(CEIPages::spells).index(), vlo::VLOPageButton::singleText);
  settle();
  snapshot("spell-picker");
  // With no target object the segue opens the spell creator on a new spell rather than on an
  // existing one.
  creator.targetObject = nullptr;
  creator.performSegue(segue::toCreateSpellFromCreateEldritchInvocation);
  settle();
  // The spell creator is presented over the invocation's own navigation controller, so it is
  // looked up there and not on the root.
  auto* navigation =
      dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
  ASSERT_NE(navigation, nullptr);
  auto* child = dynamic_cast<NCustomSpellCreationVC*>(navigation->topViewController());
  ASSERT_NE(child, nullptr);
  // The link back to the invocation creator is a weak pointer; unless it is set, the finished
  // spell could not reach tempSpells.
  EXPECT_NE(child->delegate.lock(), nullptr);
  child->tempName = "Witch Sight";
  child->tempOfficialDescription = "You see the unseen.";
  child->fillPanes();
  child->validateCreation();
  settle();
  // The spell is stored on its own as soon as its creator saves, although the invocation itself
  // has not been saved yet.
  EXPECT_EQ(storedRecords<CustomPSpell>().size(), 1U);
  ASSERT_EQ(creator.tempSpells.size(), 1U);
  EXPECT_EQ(creator.tempSpells.front().name(), "Witch Sight");
  EXPECT_TRUE(shows("Witch Sight"));
}

// "Create Pact" opens the pact boon creator; the pact boon made there becomes the requirement, and
// its card's "Edit" opens that creator on it again.
TEST_F(InvocationCreatorTest, APactMadeOnTheWayBecomesThePactRequirement) {
  // The shared cache may still hold the features of an earlier test's store.
  DnDCache::shared().clearFeatureCache("test");
  CustomEldritchInvocationCreationVC& creator = open();
  goTo(CEIPages::pactRequirement);
  creator.VLOPagesButtonPressed(CEIPages(CEIPages::pactRequirement).index(), vlo::VLOPageButton::singleText);
  settle();
  // Looks the child up anew on each call, because it is presented, dismissed and presented again
  // during the test. Null means either that nothing is presented or that the screen on top is not
  // a feature creator.
  const auto pactCreator = [this]() -> NCustomFeatureCreationVC* {
    auto* navigation =
        dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
    return navigation != nullptr ? dynamic_cast<NCustomFeatureCreationVC*>(navigation->topViewController())
                                 : nullptr;
  };
  NCustomFeatureCreationVC* child = pactCreator();
  ASSERT_NE(child, nullptr);
  // The child starts with the pact boon type already set and with no previous record, which makes
  // it a new feature.
  EXPECT_EQ(child->values.type, quorin::DnDFeatureType(quorin::DnDFeatureType::pactBoon));
  EXPECT_EQ(child->previous, nullptr);
  child->values.name = "Pact of Embers";
  child->values.content = "Your patron lends you fire.";
  child->validateCreation();
  settle();
  EXPECT_EQ(pactCreator(), nullptr);
  ASSERT_NE(creator.tempPact, nullptr);
  EXPECT_EQ(creator.tempPact->name(), "Pact of Embers");
  // The new pact also joins the list of pacts to choose from, as the same object and not as an
  // equal copy.
  EXPECT_EQ(creator.allPacts.back(), creator.tempPact);
  EXPECT_TRUE(shows("Pact of Embers"));

  // A feature of another kind is no pact.
  creator.didCreateFeature(UVLObject::make(std::make_shared<UVLFeatureContainer>(
      quorin::DnDFeatureType::feat, false, nullptr, std::nullopt, std::nullopt)));
  EXPECT_EQ(creator.tempPact->name(), "Pact of Embers");

  // Setting the target object before the segue is what turns creation into editing: the child then
  // opens with the pact's stored feature as its previous record.
  creator.targetObject = creator.tempPact->asObject();
  creator.performSegue(segue::toCreatePactFromCreateEldritchInvocation);
  settle();
  child = pactCreator();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->previous, creator.tempPact->customFeature);
}

TEST_F(InvocationCreatorTest, ATemplateCopiesTheInvocationButKeepsTheName) {
  CustomEldritchInvocationCreationVC& creator = open();
  // The name is set before the template is applied, so the check below would notice if the
  // template's own name replaced it.
  creator.tempName = "My Sight";
  UVLEldritchInvocation builtIn = allEldritchInvocations().front();
  creator.useTemplate(builtIn);
  settle();
  EXPECT_EQ(creator.tempName, "My Sight");
  EXPECT_FALSE(creator.tempContent.empty());
  EXPECT_TRUE(
      shows("Your creation is now using the " + builtIn.name() + " eldritch invocation as a template."));
}

TEST_F(InvocationCreatorTest, EditingKeepsTheNameFreeOfItselfAndARestartBringsEverythingBack) {
  // The record is stored directly and then opened for editing, so the values checked first come
  // from the store and not from typing.
  EldritchInvocationValues values;
  values.name = "Grave Sight";
  values.content = "You see the dead.";
  values.levelRequirement = 5;
  values.rechargesOnLongRest = true;
  values.spells = {UVLSpell{true, std::nullopt, storeGrantedSpell("Shield Of Bone")}};
  auto stored = mastermind(nullptr, values);
  ASSERT_TRUE(stored.ok());
  CustomEldritchInvocationCreationVC& creator =
      open(UVLEldritchInvocation{true, std::nullopt, *stored}.asObject());
  settle();
  EXPECT_EQ(creator.tempLevel, 5);
  EXPECT_TRUE(creator.requiresLongRest);
  ASSERT_EQ(creator.tempSpells.size(), 1U);
  // The new text and the Eldritch Blast flag are never saved to the store before the restart.
  // Finding them afterwards proves that they came from the kept state, while the record still
  // holds "You see the dead."
  creator.tempContent = "You see the restless dead.";
  creator.requiresEldritchBlast = true;
  creator.fillPanes();
  goTo(CEIPages::spells);
  ASSERT_TRUE(platform::ui::StateRestoration(stateFile()).save(root()));

  // Plays the quit and relaunch: a new window, the old screens let go, then the store reopened.
  // From here on, creator_ and the record pointers taken earlier must not be used until they are
  // fetched again.
  openWindow(platform::ui::testing::ScreenSize::tablet);
  navigation_.reset();
  store_.reopen();
  // The new root needs the identifier the state was saved under before restore() runs.
  root().setRestorationIdentifier("testRoot");
  platform::ui::StateRestoration(stateFile()).restore(root());
  settle();
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(root().presentedViewController());
  ASSERT_NE(navigation, nullptr);
  // Restoring builds a new creator, so the pointer is taken from the restored navigation
  // controller.
  creator_ = dynamic_cast<CustomEldritchInvocationCreationVC*>(navigation->topViewController());
  ASSERT_NE(creator_, nullptr);
  settle();
  EXPECT_EQ(creator_->tempContent, "You see the restless dead.");
  EXPECT_EQ(creator_->tempLevel, 5);
  EXPECT_TRUE(creator_->requiresEldritchBlast);
  EXPECT_TRUE(creator_->requiresLongRest);
  ASSERT_EQ(creator_->tempSpells.size(), 1U);
  EXPECT_EQ(creator_->tempSpells.front().name(), "Shield Of Bone");
  // The edited record must be found again in the reopened store; without it the save below would
  // count as a new invocation.
  ASSERT_NE(creator_->previous, nullptr);
  EXPECT_FALSE(creator_->previous->isEditing());
  // The name is still "Grave Sight", which the store already holds. The clash check has to leave
  // out the record being edited, and the write has to update it, so one invocation remains.
  save();
  const auto invocations = storedRecords<CustomPEldritchInvocation>();
  ASSERT_EQ(invocations.size(), 1U);
  EXPECT_EQ(invocations.front()->content(), "You see the restless dead.");
  EXPECT_TRUE(invocations.front()->requiresEldritchBlast());
}

} // namespace
} // namespace velmora
