// The spell creator in its navigation scene over a fresh store, as the homebrew list opens it: its
// sixteen pages, the checks before saving, the write, the damage window, the caster classes, the
// ready-made phrases, a template, editing a stored spell, the list hook and the state kept across
// quitting the program.

#include "app/creators/spell/n_custom_spell_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_view.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/vl_search_autofill_alert.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "app/writers/spell_writers.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_textbox_pane.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDDamageTypes;
using quorin::DnDSpellSchools;
using quorin::VLDice;
using quorin::VLDiceRoll;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

// Keeps each reported change in order rather than a flag, so a second report from one save would
// show up as a second element.
struct SpellOpener : CompendiumDelegate {
  std::vector<bool> changes;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override {}
};

// Records new spells and updates of existing ones separately, which lets a test tell whether a
// save created a record or changed the one it was opened with.
struct SpellParent : CustomCreationDelegate {
  std::vector<std::string> created;
  int updates = 0;
  void didCreate(const UVLSpell& spell) override { created.push_back(spell.name()); }
  void didUpdateChildObject() override { ++updates; }
};

// Builds a fire damage entry with no modifier. The slot comes before the character level here,
// while the VLDiceRoll constructor takes the level first. Both are optional integers, so a swap
// would compile. spellRoll(3, 6, 2) is 3d6 at slot level 2, and spellRoll(1, 6, std::nullopt, 5)
// is 1d6 at character level 5.
std::shared_ptr<VLDiceRoll> spellRoll(std::int64_t count, std::int64_t faces,
                                      std::optional<std::int64_t> slot,
                                      std::optional<std::int64_t> level = std::nullopt) {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(count, faces, 0), DnDDamageTypes::fire,
                                      std::nullopt, level, slot, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// Writes a custom spell straight to the store, without the creator. Its one damage entry sits at
// the spell's own level, so a levelled spell stored this way meets the base-damage rule when it is
// opened and saved again. The school, duration and tag are values that later tests expect to read
// back.
CustomPSpell* storeTestSpell(const std::string& name, std::int64_t level = 1) {
  SpellValues values;
  values.name = name;
  values.school = "Necromancy";
  values.level = level;
  values.castingTime = "1 Action";
  values.duration = "Concentration, up to 1 minute";
  values.officialDescription = "It hurts.";
  values.damageDice = {spellRoll(2, 8, level)};
  values.tagNames = std::vector<std::string>{"Grim"};
  auto stored = mastermind(nullptr, values);
  // EXPECT is used because ASSERT can't return from a function with a result. A failed write
  // therefore marks the test as failed and hands the caller null.
  EXPECT_TRUE(stored.ok()) << name;
  return stored.ok() ? *stored : nullptr;
}

class SpellCreatorTest : public quorin_alert::testing::AlertScreenTest {
protected:
  // The root's identifier must be the same when the state is saved and when it is read back, so
  // restore() sets this same text on its new root.
  SpellCreatorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.spell.creator")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCreatorScenes(storyboard_);
    root().setRestorationIdentifier("testRoot");
  }

  // Opens the creator for a new spell when the record is null, and for editing that record
  // otherwise. The record is handed over and the delegate set before the scene is presented. Each
  // call replaces both navigation_ and creator_, so a reference returned by an earlier call must
  // not be used after a later one.
  NCustomSpellCreationVC& open(UVLObjectPtr record = nullptr) {
    navigation_ = storyboard_.instantiate(scene::spellCreatorNavigation);
    creator_ = dynamic_cast<NCustomSpellCreationVC*>(navigation_->topViewController());
    creator_->receive(opener_, std::move(record));
    creator_->delegate = parent_;
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    return *creator_;
  }

  // Needed between two open() calls in one test, since the root still presents the earlier creator
  // until it is dismissed.
  void closeCreator() {
    root().dismiss(false);
    settle();
  }

  bool isOpen() { return root().presentedViewController() != nullptr; }

  // Pages are addressed by their raw text here but by index() in vloPages and in the button
  // handlers.
  void goTo(CustSpPage page) {
    creator_->goToPage(std::string(page.rawValue()));
    settle();
  }

  vlo::VLOPage& page(CustSpPage page) { return *creator_->vloPages->getPageAt(page.index()); }

  // Calls the creator's button handler directly, so the page need not be the one on screen. The
  // phrase test uses this to press buttons of the range page while the duration page is showing.
  void pressPage(CustSpPage page, vlo::VLOPageButton button) {
    creator_->VLOPagesButtonPressed(page.index(), button);
    settle();
  }

  /// A tap on a row of a button-list alert.
  void tapRow(QuorinAlert* alert, std::int64_t row) {
    // A failed ASSERT leaves just this helper. The calling test runs on, so its later expectations
    // may fail as well.
    ASSERT_NE(alert, nullptr);
    alert->pressed(row, quorin_alert::QuorinAlertButtonCellState::deselected, std::nullopt);
    settle();
  }

  /// A named, described spell that passes every check.
  void fillValid(const std::string& name) {
    // Assigning the temp fields does not touch the panes, so fillPanes() has to follow to bring
    // the text on screen in line. Damage stays as it was; for a newly opened creator that is an
    // empty list, which passes both damage checks.
    creator_->tempName = name;
    creator_->tempOfficialDescription = "Sparks fly.";
    creator_->fillPanes();
  }

  void save() {
    creator_->validateCreation();
    settle();
  }

  // Works for pages that hold a list pane, such as damage and classesThatKnow. The search result
  // is dereferenced unchecked, so don't pass a page without one.
  vlo::VLOListPane& list(CustSpPage shown) {
    return *platform::ui::findSubview<vlo::VLOListPane>(page(shown));
  }

  std::vector<std::string> reviewCard() {
    auto* review = platform::ui::findSubview<vlo::VLOReviewPane>(page(CustSpPage::review));
    std::vector<std::string> card;
    // Takes the card's long form and keeps just the labels, in group order, so other views on the
    // card don't disturb the comparison.
    for (platform::ui::View* part : review->card->group(vlo::VLOCardState::long_))
      if (auto* label = dynamic_cast<platform::ui::Label*>(part)) card.push_back(label->text());
    return card;
  }

  std::filesystem::path stateFile() {
    return std::filesystem::path(folder_.path().toStdString()) / "state.json";
  }

  // Imitates quitting and starting again: a new window, no scene held over, and a reopened store,
  // before the saved state is read. What the creator shows afterwards must thus come from the
  // state file or the stored records. Returns null when no creator was brought back. navigation_
  // stays empty, so helpers that go through it can't be used afterwards, while those using
  // creator_ can.
  NCustomSpellCreationVC* restore() {
    openWindow(platform::ui::testing::ScreenSize::tablet);
    navigation_.reset();
    store_.reopen();
    root().setRestorationIdentifier("testRoot");
    platform::ui::StateRestoration(stateFile()).restore(root());
    settle();
    auto* navigation = dynamic_cast<platform::ui::NavigationController*>(root().presentedViewController());
    creator_ = navigation != nullptr ? dynamic_cast<NCustomSpellCreationVC*>(navigation->topViewController())
                                     : nullptr;
    return creator_;
  }

  // Declared ahead of navigation_, so it is destroyed after it: the test lets go of its scene
  // while the store still exists.
  testing::ScopedStore store_;
  std::shared_ptr<SpellOpener> opener_ = std::make_shared<SpellOpener>();
  std::shared_ptr<SpellParent> parent_ = std::make_shared<SpellParent>();
  QTemporaryDir folder_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  // Not owned: it points into the presented scene, and is null before the first open().
  NCustomSpellCreationVC* creator_ = nullptr;
};

TEST_F(SpellCreatorTest, ShowsItsPagesWithTheirQuestionsInEveryLook) {
  forEachLook([&](const platform::ui::testing::Look& each) {
    root().setRestorationIdentifier("testRoot");
    open();
    const std::string look = each.name('-');
    for (const CustSpPage shown : CustSpPage::allCases()) {
      // With no damage entered this page is hidden, so it can't be navigated to. The expectation
      // after the loop confirms that it is.
      if (shown == CustSpPage::appliedDamage) continue;
      goTo(shown);
      EXPECT_TRUE(shows(shown.question())) << shown.rawValue();
      if (shown == CustSpPage::name || shown == CustSpPage::damage || shown == CustSpPage::review)
        snapshot(std::string(shown.rawValue()) + "-" + look);
    }
    closeCreator();
  });
  open();
  EXPECT_FALSE(creator_->vloPages->visibility[CustSpPage(CustSpPage::appliedDamage).index()]);
  goTo(CustSpPage::duration);
  for (const char* text : {"Clear", "Autofill", "Concentration: ❌"})
    EXPECT_TRUE(shows(text)) << text;
  creator_->showJumpMenu();
  settle();
  for (const char* title : {"Casting Time", "Classes That Know", "Additional Info", "Review"})
    EXPECT_TRUE(shows(title)) << title;
  // The jump menu leaves out hidden pages, so this title must be missing while the others are
  // listed.
  EXPECT_FALSE(shows("Applied Damage"));
}

// The name field taken up again with a tap: the "Editing Name..." banner fades in where it stands
// at every frame, to its last, over the title and clear of the question, in every look.
TEST_F(SpellCreatorTest, TheEditingBannerFadesInAtItsPlaceClearOfTheQuestion) {
  forEachLook([&](const platform::ui::testing::Look&) {
    root().setRestorationIdentifier("testRoot");
    open();
    vlo::VLOPage& name = page(CustSpPage::name);
    auto* pane = platform::ui::findSubview<vlo::VLOTextfieldPane>(name);
    ASSERT_NE(pane, nullptr);
    tap("Done"); // the name field has the keyboard from the start
    settle();
    tap(*pane->textfield);
    // A null target converts to window coordinates. That makes the banner comparable with the
    // question, which has another parent, and lets the same numbers pick a pixel from the rendered
    // window.
    const platform::graphics::Rect banner =
        name.bannerBacker->convertRect(name.bannerBacker->bounds(), nullptr);
    const platform::graphics::Rect question = name.subtitle->convertRect(name.subtitle->bounds(), nullptr);
    EXPECT_LE(banner.maxY(), question.minY()) << "over the question";
    const QColor backing = name.bannerBacker->backgroundColor()->toQColor();
    // Fifteen steps of 1/60 second cover a quarter of a second of the fade.
    for (int frame = 1; frame <= 15; ++frame) {
      time().advance(1.0 / 60);
      const QImage picture = window().renderedImage();
      // Inside the banner's rounded left end, left of its centred text.
      const QColor shown = picture.pixelColor(int(banner.minX() + banner.height()), int(banner.midY()));
      const double alpha = name.bannerBacker->presentedAlpha();
      SCOPED_TRACE("frame " + std::to_string(frame) + " at alpha " + std::to_string(alpha));
      // While the banner is still translucent its pixels are mixed with whatever lies behind, so
      // the colour is compared only once it is nearly opaque. A difference of 2 per channel is
      // allowed.
      if (alpha > 0.99) {
        EXPECT_LE(std::abs(shown.red() - backing.red()), 2);
        EXPECT_LE(std::abs(shown.green() - backing.green()), 2);
        EXPECT_LE(std::abs(shown.blue() - backing.blue()), 2);
      }
    }
    EXPECT_TRUE(shows("Editing Name..."));
    closeCreator();
  });
}

TEST_F(SpellCreatorTest, SavingStoresTheSpellOnceAndTellsTheOpenerAndTheParent) {
  NCustomSpellCreationVC& creator = open();
  fillValid("Ember Lash");
  creator.tempLevel = 2;
  creator.tempSchool = DnDSpellSchools::evocation;
  creator.tempRitual = true;
  creator.tempDuration = "1 hour";
  creator.tempAppliedDamageIndex = 2;
  // The entry at slot 2 is the one that lets this level 2 spell pass the base-damage check. The
  // entry at slot 3 alone would be refused.
  creator.tempDamage = {spellRoll(3, 6, 2), spellRoll(4, 6, 3)};
  creator.tempClassesThatKnow = {*creator.allClasses.front()};
  creator.fillPanes();
  creator.updateVisibility();
  goTo(CustSpPage::review);
  EXPECT_EQ(reviewCard(), (std::vector<std::string>{"Ember Lash", "Custom", "Spell"}));
  for (const char* text : {"Level 2", "CAN cast spell as ritual"})
    EXPECT_TRUE(shows(text)) << text;
  // Index 2 selects the attack-roll heading. A blank line follows it, then the entries from the
  // lowest slot up, so 3d6 comes before 4d6.
  EXPECT_TRUE(
      creator.damageReviewText().starts_with("Damage applied after a successful attack roll\r\n\r\n3d6"));
  snapshot("review-levelled");
  // The second call comes before settle(), while the first save may still be closing the scene.
  // One record, one reported change and one created name must be the whole result.
  creator.validateCreation();
  creator.validateCreation();
  settle();
  const auto stored = storedRecords<CustomPSpell>();
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored.front()->name(), "Ember Lash");
  EXPECT_EQ(stored.front()->school(), "Evocation");
  EXPECT_EQ(stored.front()->level(), 2);
  EXPECT_EQ(stored.front()->appliedDamageIndex(), 2);
  // Wrapping the stored record lets the test ask the same questions as the compendium, so the
  // damage and caster classes are read back from the store and not from the creator's fields.
  const UVLSpell spell{true, std::nullopt, stored.front()};
  EXPECT_EQ(spell.damageDice().size(), 2U);
  EXPECT_EQ(spell.casterClasses().size(), 1U);
  // The compendium finds it by its school, level, caster class and damage type.
  EXPECT_TRUE(spell.matches(std::vector<DnDSpellSchools>{DnDSpellSchools::evocation}, std::nullopt,
                            std::vector<std::int64_t>{2}, spell.casterClasses()));
  // Only the school is given, and the filters left empty don't restrict the match, so the wrong
  // school alone must rule the spell out.
  EXPECT_FALSE(spell.matches(std::vector<DnDSpellSchools>{DnDSpellSchools::illusion}, std::nullopt,
                             std::nullopt, std::nullopt));
  EXPECT_EQ(spell.damageTypes(), std::vector<DnDDamageTypes>{DnDDamageTypes::fire});
  EXPECT_EQ(allSpells(false, true).size(), 1U);
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(opener_->changes, std::vector<bool>{true});
  EXPECT_EQ(parent_->created, std::vector<std::string>{"Ember Lash"});
}

TEST_F(SpellCreatorTest, ACantripWithoutDamageIsStoredWithItsDamageAppliedAutomatically) {
  NCustomSpellCreationVC& creator = open();
  fillValid("Whisper");
  // A choice of how damage applies is left set although there is no damage. The save has to store
  // 0 in its place.
  creator.tempAppliedDamageIndex = 1;
  goTo(CustSpPage::review);
  EXPECT_TRUE(shows("Cantrip"));
  EXPECT_TRUE(shows("Any class can cast this spell"));
  snapshot("review-cantrip");
  save();
  const auto stored = storedRecords<CustomPSpell>();
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored.front()->appliedDamageIndex(), 0);
  // An empty caster list is worded as "Any class can cast this spell" on the review page, but the
  // stored flag stays false. The text and the flag must not be taken for the same thing.
  EXPECT_FALSE(stored.front()->anyClassCanCast());
}

TEST_F(SpellCreatorTest, TheChecksRefuseTheSaveInOrderAndShowThePageToMend) {
  // One refused save. The spell member merely labels a failure; the other members are the
  // creator's input, then the message and the page expected.
  struct Case {
    const char* spell;
    std::string name;
    std::int64_t level;
    SpellDamage damage;
    std::string description;
    std::string message;
    CustSpPage shown;
  };
  // Each row breaks one rule and satisfies the others, so the message can come only from the check
  // in question. The cantrip has an entry at character level 5 but none at 1, and the level 3
  // spell has entries at slots 4 and 5 but none at 3.
  const std::vector<Case> cases{
      {"no name", "", 0, {}, "x", "Your spell deserves an epic name!", CustSpPage::name},
      {"cantrip from level 5",
       "A",
       0,
       {spellRoll(1, 6, std::nullopt, 5)},
       "x",
       "If you are creating a damaging cantrip spell, you need to define how much damage your spell does "
       "when your "
       "character is level 1.",
       CustSpPage::damage},
      {"level 3 from 4",
       "A",
       3,
       {spellRoll(1, 6, 4), spellRoll(1, 6, 5)},
       "x",
       "If you are creating a damaging slotted spell, you need to define how much damage your spell does "
       "when cast "
       "at its base level (3).",
       CustSpPage::damage},
      {"no description",
       "A",
       0,
       {},
       "",
       "We need to know what your spell does!",
       CustSpPage::officialDescription}};
  for (const Case& c : cases) {
    NCustomSpellCreationVC& creator = open();
    creator.tempName = c.name;
    creator.tempLevel = c.level;
    creator.tempDamage = c.damage;
    creator.tempOfficialDescription = c.description;
    creator.fillPanes();
    creator.updateVisibility();
    // Starting from the review page makes the later page check meaningful, since none of the cases
    // ends there and the refusal itself must have moved the creator.
    goTo(CustSpPage::review);
    save();
    EXPECT_TRUE(shows(c.message)) << c.spell;
    EXPECT_EQ(creator.vloPages->currentPage(), c.shown.index()) << c.spell;
    if (c.shown == CustSpPage::damage) snapshot("refused-damage");
    closeCreator();
  }
  EXPECT_TRUE(storedRecords<CustomPSpell>().empty());
}

TEST_F(SpellCreatorTest, TheNameCheckRefusesBuiltInAndStoredNamesButNotTheEditedSpellsOwn) {
  CustomPSpell* stored = storeTestSpell("Grave Chill");
  // A second record makes the final count of 2 telling: saving the edit must neither add a third
  // record nor replace this one.
  storeTestSpell("Bone Rattle");
  const std::string builtIn = allSpells(true, false).front().name();
  // The leading space and the lower case show that the comparison ignores both, so "Grave Chill"
  // is still recognised.
  for (const std::string& name : {std::string(" grave chill"), builtIn}) {
    open();
    fillValid(name);
    save();
    EXPECT_TRUE(
        shows("There seems to be a custom or standard spell with this name already. Please change the "
              "name to something unique."))
        << name;
    closeCreator();
  }
  // The stored name is also the name being checked here. The save must pass because the record
  // found is the one under edit.
  open(UVLSpell{true, std::nullopt, stored}.asObject());
  EXPECT_EQ(creator_->tempName, "Grave Chill");
  EXPECT_EQ(creator_->tempSchool, DnDSpellSchools::necromancy);
  // The scene's colour follows the school of the loaded spell.
  EXPECT_EQ(creator_->kind().creationColor, DnDSpellSchools(DnDSpellSchools::necromancy).color());
  // storeTestSpell() sets no flag, just a duration that begins with "Concentration", and the
  // creator still opens with concentration on.
  EXPECT_TRUE(creator_->tempConcentration);
  creator_->tempRange = "Touch";
  save();
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(stored->range(), "Touch");
  EXPECT_EQ(storedRecords<CustomPSpell>().size(), 2U);
  // The edit is reported as an update of an existing object, through the other callback than the
  // one for a new spell.
  EXPECT_EQ(parent_->updates, 1);
}

TEST_F(SpellCreatorTest, TheDamageWindowAddsProposesAgainAndEditsWithoutLosingACount) {
  NCustomSpellCreationVC& creator = open();
  // The level is set before the window opens because a new entry proposes the spell's own level as
  // its slot.
  creator.tempLevel = 3;
  creator.fillPanes();
  goTo(CustSpPage::damage);
  pressPage(CustSpPage::damage, vlo::VLOPageButton::doubleTextRight);
  for (const char* row : {"🎲 1d4", "Damage Type - Acid", "Slot - Level 3"})
    EXPECT_TRUE(shows(row)) << row;
  snapshot("damage-new-entry");
  // The dice wheel opens over the window; closing it keeps what it showed.
  tapRow(alertShowing("Slot - Level 3"), 0);
  EXPECT_TRUE(shows("What are the dice you will roll for this spell?"));
  snapshot("damage-dice-wheel");
  // The wheel is closed without being moved, so the entry must keep the 1d4 proposed when the
  // window opened.
  press(alertShowing("What are the dice you will roll for this spell?"), QuorinAlertButton::singleIcon);
  press(alertShowing("Slot - Level 3"), QuorinAlertButton::doubleIconRight);
  ASSERT_EQ(creator.tempDamage.size(), 1U);
  EXPECT_EQ(creator.tempDamage[0]->dice->num, 1);
  EXPECT_EQ(creator.tempDamage[0]->dice->type, 4);
  EXPECT_EQ(creator.tempDamage[0]->dice->base, 0);
  EXPECT_EQ(creator.tempDamage[0]->type, DnDDamageTypes::acid);
  EXPECT_EQ(creator.tempDamage[0]->slotLevel, 3);
  // The first entry makes the applied-damage page available, as there is now damage for its choice
  // to act on.
  EXPECT_TRUE(creator.vloPages->visibility[CustSpPage(CustSpPage::appliedDamage).index()]);

  // An entry of 850 dice (from duplication or a file) is saved as it is.
  creator.tempDamage.push_back(std::make_shared<VLDiceRoll>(
      std::make_shared<VLDice>(850, 100, 250), DnDDamageTypes::force, std::nullopt, std::nullopt, 4,
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
  creator.fillPanes();
  creator.editDamage(1);
  settle();
  EXPECT_TRUE(shows("Slot Level - Level 4"));
  snapshot("damage-edit-entry");
  tapRow(alertShowing("Slot Level - Level 4"), 0);
  // The wheel can't show 850d100 + 250. In SpellDamageChoice terms its rows are 50 for the count,
  // 0 for the faces and 400 for the modifier. Closing it untouched returns those same rows, which
  // must count as no change and not turn the entry into 50d4 + 200.
  press(alertShowing("What are the dice you will roll for this spell?"), QuorinAlertButton::singleIcon);
  press(alertShowing("Slot Level - Level 4"), QuorinAlertButton::threeIconsCenter);
  ASSERT_EQ(creator.tempDamage.size(), 2U);
  EXPECT_EQ(creator.tempDamage[1]->dice->num, 850);
  EXPECT_EQ(creator.tempDamage[1]->dice->type, 100);
  EXPECT_EQ(creator.tempDamage[1]->dice->base, 250);

  // Duplicating the first entry adds copies at 4 to 9, each after what was there.
  creator.editDamage(0);
  settle();
  press(alertShowing("Slot Level - Level 3"), QuorinAlertButton::threeIconsRight);
  EXPECT_TRUE(shows(
      "How many dice would you like to add at each level above this one? (Adds dice, doesn't overwrite)"));
  press(alertShowing("Duplicate"), QuorinAlertButton::doubleIconRight);
  // Two entries plus one copy for each slot from 4 to 9 make eight. The sort is stable, so the
  // older 850-dice entry at slot 4 stays at index 1 and the new copy at slot 4 lands at index 2.
  // The copy still has one die because the proposed addition per level is left as it was.
  ASSERT_EQ(creator.tempDamage.size(), 8U);
  EXPECT_EQ(creator.tempDamage[2]->dice->num, 1);
  EXPECT_EQ(creator.tempDamage[2]->slotLevel, 4);
  EXPECT_EQ(creator.tempDamage[1]->dice->num, 850);
  goTo(CustSpPage::damage);
  snapshot("damage-several-slots");

  // Deleting asks first; the next new entry proposes the last one added, at the spell's level.
  creator.editDamage(1);
  settle();
  press(alertShowing("Slot Level - Level 4"), QuorinAlertButton::threeIconsLeft);
  press(alertShowing("Are you sure you want to delete this damage?"), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator.tempDamage.size(), 7U);
  // Looks for the entry by its count and not by position, because the others move up when one is
  // removed.
  EXPECT_TRUE(
      std::ranges::none_of(creator.tempDamage, [](const auto& entry) { return entry->dice->num == 850; }));
  // These fields hold what the next new entry proposes. Setting them by hand gives values that no
  // earlier step in the test used, so the rows shown must have been read from here. The slot is
  // not among them and stays at the spell's level, 3.
  creator.lastDiceNumUsed = 3;
  creator.lastDiceTypeUsed = 8;
  creator.lastDiceBaseUsed = 2;
  creator.lastSpellDamageUsed = DnDDamageTypes::fire;
  pressPage(CustSpPage::damage, vlo::VLOPageButton::doubleTextRight);
  for (const char* row : {"🎲 3d8 + 2", "Damage Type - Fire", "Slot - Level 3"})
    EXPECT_TRUE(shows(row)) << row;
  press(alertShowing("🎲 3d8 + 2"), QuorinAlertButton::doubleIconLeft);

  // Clearing asks, then empties the list and hides the applied-damage page.
  pressPage(CustSpPage::damage, vlo::VLOPageButton::doubleTextLeft);
  press(alertShowing("Are you sure you want to clear all damage entries?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(creator.tempDamage.empty());
  EXPECT_FALSE(creator.vloPages->visibility[CustSpPage(CustSpPage::appliedDamage).index()]);
}

TEST_F(SpellCreatorTest, ALevelChangeKeepsTheDamageThatFitsAndTheListSaysWhichLevel) {
  NCustomSpellCreationVC& creator = open();
  creator.tempLevel = 2;
  creator.tempDamage = {spellRoll(1, 6, 2), spellRoll(2, 6, 3), spellRoll(3, 6, 4)};
  creator.fillPanes();
  // Assigning the level does not touch the damage; adjustDamageToLevel() does. Going from 2 to 4
  // drops the entries at slots 2 and 3 and keeps 3d6 at slot 4.
  creator.tempLevel = 4;
  creator.adjustDamageToLevel();
  ASSERT_EQ(creator.tempDamage.size(), 1U);
  EXPECT_EQ(creator.VLOListPaneItemFor(list(CustSpPage::damage), 0)->subtitle, "When cast at slot level 4");
  creator.tempLevel = 0;
  // The remaining entry carries a slot, which a cantrip can't use, so the list ends up empty and
  // the applied-damage page is hidden again.
  creator.adjustDamageToLevel();
  EXPECT_TRUE(creator.tempDamage.empty());
  EXPECT_FALSE(creator.vloPages->visibility[CustSpPage(CustSpPage::appliedDamage).index()]);
}

TEST_F(SpellCreatorTest, CasterClassesAreChosenAllAtOnceAndClearedAfterAsking) {
  open();
  goTo(CustSpPage::classesThatKnow);
  pressPage(CustSpPage::classesThatKnow, vlo::VLOPageButton::doubleTextLeft);
  settle();
  EXPECT_TRUE(shows("Classes That Know"));
  snapshot("caster-picker");
  closeCreator();

  open();
  goTo(CustSpPage::classesThatKnow);
  // This one button changes its meaning with the list: it selects every class while some are
  // missing and removes them all once the list is full. The same press therefore appears twice,
  // with a different question each time.
  pressPage(CustSpPage::classesThatKnow, vlo::VLOPageButton::doubleTextRight);
  press(alertShowing("Are you sure you want to make this spell castable by any class?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator_->tempClassesThatKnow.size(), creator_->allClasses.size());
  EXPECT_TRUE(shows("Remove All"));
  // A full list is worded like an empty one, while a partial list is spelled out by name.
  EXPECT_EQ(creator_->casterReviewText(), "Any class can cast this spell");
  pressPage(CustSpPage::classesThatKnow, vlo::VLOPageButton::doubleTextRight);
  press(alertShowing("Are you sure you want to clear all the caster classes for this spell?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(creator_->tempClassesThatKnow.empty());
  EXPECT_TRUE(shows("Select All"));

  // Two classes read by name; the row's icon removes at once, the row itself asks.
  creator_->tempClassesThatKnow = {*creator_->allClasses[0], *creator_->allClasses[1]};
  creator_->fillPanes();
  EXPECT_EQ(creator_->casterReviewText(),
            creator_->allClasses[0]->name() + ", " + creator_->allClasses[1]->name());
  // Pressing the row asks first, and the left button declines, so both classes must still be
  // there.
  creator_->VLOListPanePressedFor(list(CustSpPage::classesThatKnow), 0);
  settle();
  press(alertShowing("Are you sure you want to remove this class from the caster list?"),
        QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(creator_->tempClassesThatKnow.size(), 2U);
  // The detail icon acts without a question. Removing index 0 leaves the class that was second.
  creator_->VLOListPaneDetailPressedFor(list(CustSpPage::classesThatKnow), 0);
  ASSERT_EQ(creator_->tempClassesThatKnow.size(), 1U);
  EXPECT_EQ(creator_->tempClassesThatKnow[0].name(), creator_->allClasses[1]->name());
}

TEST_F(SpellCreatorTest, ReadyMadePhrasesJoinTheTextAndConcentrationFollowsTheDuration) {
  NCustomSpellCreationVC& creator = open();
  goTo(CustSpPage::duration);
  // Opens the phrase list of a page and picks a row of its single section. The search starts from
  // navigation_'s view, so the creator must have been opened with open().
  const auto choose = [this](CustSpPage shown, std::int64_t row) {
    pressPage(shown, vlo::VLOPageButton::doubleTextRight);
    auto* alert = platform::ui::findSubview<VLSearchAutofillAlert>(*navigation_->view());
    ASSERT_NE(alert, nullptr);
    alert->didSelectRowAt(*alert->view->table, {0, row});
    settle();
  };
  choose(CustSpPage::duration, 1);
  EXPECT_EQ(creator.tempDuration, "Concentration, up to 1 minute");
  EXPECT_TRUE(creator.tempConcentration);
  EXPECT_TRUE(shows("Concentration: ✅"));
  choose(CustSpPage::duration, 4);
  EXPECT_EQ(creator.tempDuration, "Concentration, up to 1 minute, 1 hour");
  // The joined text still begins with "Concentration", yet the flag is off. It follows the phrase
  // just chosen, "1 hour", and not the whole text.
  EXPECT_FALSE(creator.tempConcentration);
  // The status button turns it on again.
  creator.VLOPagesStatusPressed(page(CustSpPage::duration));
  EXPECT_TRUE(creator.tempConcentration);
  EXPECT_TRUE(shows("Concentration: ✅"));

  // Clear on a phrase page asks its own question, and nothing when the text is empty.
  pressPage(CustSpPage::range, vlo::VLOPageButton::doubleTextLeft);
  EXPECT_FALSE(shows("Are you sure you want to clear this textbox?"));
  // Fills the empty range first, so that the same button now has something to clear and asks its
  // question.
  choose(CustSpPage::range, 1);
  pressPage(CustSpPage::range, vlo::VLOPageButton::doubleTextLeft);
  press(alertShowing("Are you sure you want to clear this textbox?"), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator.tempRange, "");
}

TEST_F(SpellCreatorTest, ATemplateCopiesTheSpellButKeepsTheNameAndSource) {
  storeTestSpell("Grave Chill", 2);
  NCustomSpellCreationVC& creator = open();
  creator.tempName = "My Chill";
  // The name, this index and the source are set before the template is applied, to show that
  // useTemplate() leaves all three alone while it replaces the level, school, damage,
  // concentration and tags.
  creator.tempAppliedDamageIndex = 1;
  creator.sourceWrapper->source->customName = "Notebook";
  const auto stored = allSpells(false, true);
  ASSERT_EQ(stored.size(), 1U);
  creator.useTemplate(stored.front());
  settle();
  EXPECT_TRUE(shows("Your creation is now using the Grave Chill spell as a template."));
  EXPECT_EQ(creator.tempName, "My Chill");
  EXPECT_EQ(creator.tempAppliedDamageIndex, 1);
  EXPECT_EQ(creator.sourceWrapper->source->customName, "Notebook");
  EXPECT_EQ(creator.tempLevel, 2);
  EXPECT_EQ(creator.tempSchool, DnDSpellSchools::necromancy);
  EXPECT_EQ(creator.tempDamage.size(), 1U);
  EXPECT_TRUE(creator.tempConcentration);
  EXPECT_TRUE(
      std::ranges::any_of(creator.tagsWrapper->tags, [](const UVLTag& tag) { return tag.name() == "Grim"; }));

  // A built-in template never tags the new spell as built-in content.
  const UVLSpell builtIn = allSpells(true, false).front();
  creator.useTemplate(builtIn);
  settle();
  EXPECT_EQ(creator.tempLevel, builtIn.level());
  // Custom tags are let through first, so the built-in tag value is compared only for tags that
  // aren't custom.
  EXPECT_TRUE(std::ranges::none_of(creator.tagsWrapper->tags, [](const UVLTag& tag) {
    return !tag.isCustom && tag.tag == quorin::DnDTags::hardcodedContent;
  }));
}

TEST_F(SpellCreatorTest, OnlyTheSourceAndTagsPagesAnswerAListChange) {
  NCustomSpellCreationVC& creator = open();
  goTo(CustSpPage::review);
  // The field is changed behind the creator's back, so the review page keeps its old text until
  // something refills it.
  creator.sourceWrapper->source->customName = "Old Notebook";
  // The key is compared with its case: "Source" matches no page and refreshes nothing, while
  // "source" does.
  creator.VLOListSubclassDidUpdate("Source", true);
  EXPECT_FALSE(shows("Old Notebook"));
  creator.VLOListSubclassDidUpdate("source", true);
  EXPECT_TRUE(shows("Old Notebook"));
}

TEST_F(SpellCreatorTest, ARestartReopensTheCreatorWithItsDamageAndCasters) {
  CustomPSpell* stored = storeTestSpell("Grave Chill", 3);
  NCustomSpellCreationVC& creator = open(UVLSpell{true, std::nullopt, stored}.asObject());
  // These edits are not saved to the store. After the restart they can come only from the state
  // file, since the record still holds the old name, school and single damage entry.
  creator.tempName = "Grave Chill II";
  creator.tempRitual = true;
  creator.tempAppliedDamageIndex = 1;
  creator.tempSchool = DnDSpellSchools::illusion;
  creator.tempDamage = {spellRoll(2, 8, 3), spellRoll(4, 8, 5)};
  creator.tempClassesThatKnow = {*creator.allClasses.back()};
  creator.fillPanes();
  goTo(CustSpPage::damage);
  ASSERT_TRUE(platform::ui::StateRestoration(stateFile()).save(root()));
  NCustomSpellCreationVC* restored = restore();
  ASSERT_NE(restored, nullptr);
  settle();
  EXPECT_EQ(restored->tempName, "Grave Chill II");
  EXPECT_EQ(restored->tempLevel, 3);
  EXPECT_TRUE(restored->tempRitual);
  EXPECT_EQ(restored->tempAppliedDamageIndex, 1);
  EXPECT_EQ(restored->tempSchool, DnDSpellSchools::illusion);
  ASSERT_EQ(restored->tempDamage.size(), 2U);
  EXPECT_EQ(restored->tempDamage[1]->dice->num, 4);
  ASSERT_EQ(restored->tempClassesThatKnow.size(), 1U);
  EXPECT_EQ(restored->tempClassesThatKnow[0].name(), restored->allClasses.back()->name());
  // The creator must find the edited record again in the reopened store. Without it the later save
  // would add a second spell.
  ASSERT_NE(restored->previous, nullptr);
  EXPECT_FALSE(restored->previous->isEditing());
  EXPECT_EQ(restored->vloPages->currentPage(), CustSpPage(CustSpPage::damage).index());
  snapshot("restored");
  save();
  // Read afresh because the pointer from before the restart belongs to the store as it was then. A
  // single record shows that the edit went into the old one.
  const auto spells = storedRecords<CustomPSpell>();
  ASSERT_EQ(spells.size(), 1U);
  EXPECT_EQ(spells.front()->name(), "Grave Chill II");
  EXPECT_EQ(spells.front()->school(), "Illusion");
}

} // namespace
} // namespace velmora
