// The subclass creator in its navigation scene over a fresh store, as the homebrew list opens it and
// as the class creator opens it for a subclass of the class it builds: its nine pages, the parent
// class card, the lists and their rows, the checks before a save, the write of a caster with its own
// spell list and the edit of it, features coming back from the feature creator, the templates, and
// the state kept across quitting.

#include "app/creators/subclass/new_custom_subclass_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/content-file/import/batch/testing/batch_fixtures.h"
#include "app/content-file/save/batch_save_chain.h"
#include "app/creators/class_creator/custom_class_creation_vc.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/spell/n_custom_spell_creation_vc.h"
#include "app/creators/subclass/create_subclass_coder_object.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/tags/uvl_tag.h"
#include "app/writers/feature_writer.h"
#include "app/writers/subclass_writer.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "platform/foundation/text.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDStats;
using quorin_alert::QuorinAlert;
using velmora::testing::storedRecords;

// Records what the creator reports to the screen that opened it. The flags are kept in call order
// and the refreshes counted, so a test can tell one report from a repeated one.
struct SubclassOpener : CompendiumDelegate {
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override { ++refreshes; }
  std::vector<bool> changes;
  int refreshes = 0;
};

/// A class creator's stand-in that hears what the subclass creator reports.
struct SubclassParent : CustomCreationDelegate {
  // Stays empty after an edit: a changed subclass is reported through didUpdateChildObject
  // instead, and the edit test checks both sides of that split.
  void didCreateSubclass(const UVLObjectPtr& subclass) override { made.push_back(subclass); }
  void didUpdateChildObject() override { ++updates; }
  std::vector<UVLObjectPtr> made;
  int updates = 0;
};

// Takes the first exact, case-sensitive match and returns null when there is none. Callers
// dereference the result at once, so a misspelt name crashes the test instead of failing it.
std::shared_ptr<UVLClass> builtInClass(const std::string& name) {
  for (const auto& candidate : UVLClass::allClasses(true, false, false))
    if (candidate && candidate->name() == name) return candidate;
  return nullptr;
}

// Writes a feature straight through the writer, without its creator screen. A failed write comes
// back as null, so callers assert on the pointers before they convert them.
CustomPFeature* storedFeature(const std::string& name, const std::string& type, std::int64_t level) {
  FeatureValues values;
  values.name = name;
  values.description = "Strikes true.";
  values.featureType = type;
  values.level = level;
  auto stored = mastermind(nullptr, values);
  return stored ? *stored : nullptr;
}

// The helpers below act on creator_, so a test must call open(), or assign creator_ itself, before
// it uses them. A test that reaches the creator another way, from the class creator or after a
// restart, has to point creator_ at the new screen first.
class SubclassCreatorTest : public testing::CreatorScreenTest<NewCustomSubclassCreationVC, CustSCPage> {
protected:
  SubclassCreatorTest() : CreatorScreenTest("test.subclass.creator") {}

  // Without a record the creator starts a new subclass; with one it edits that record. handOver
  // gives a test access to the creator for set-up that belongs to the opening, such as setting its
  // delegate.
  NewCustomSubclassCreationVC& open(UVLObjectPtr record = nullptr,
                                    const std::function<void(NewCustomSubclassCreationVC&)>& handOver = {}) {
    return openCreator(scene::subclassCreatorNavigation, opener_, std::move(record), handOver);
  }
  // Needed between two open() calls in one test, so that the next creator is not presented over
  // the previous one. The dismissal is not animated, and settle() lets the pending work finish.
  void close() {
    navigation_->dismiss(false);
    settle();
  }

  // Takes the page's fixed index in CustSCPage. visibleIndex() is a different number: it skips
  // hidden pages, so the two part once a page further forward is hidden.
  vlo::VLOPage& page(CustSCPage shown) { return *creator_->vloPages->getPageAt(shown.index()); }
  // Dereferences the search result unchecked, so it may be called only for a page that holds a
  // list pane: here the features and the custom spell list.
  vlo::VLOListPane& listOf(CustSCPage shown) {
    return *platform::ui::findSubview<vlo::VLOListPane>(page(shown));
  }
  void goTo(CustSCPage shown) {
    creator_->goToPage(std::string(shown.rawValue()));
    settle();
  }
  // Asks the creator's list pane methods for the rows instead of reading drawn labels, so the page
  // need not be on screen. No count gives no rows, but an index below the count must yield an
  // item, because it is dereferenced unchecked.
  std::vector<std::pair<std::string, std::string>> rows(CustSCPage shown) {
    auto& list = listOf(shown);
    std::vector<std::pair<std::string, std::string>> found;
    for (std::int64_t row = 0; row < creator_->VLOListPaneNumberOfItems(list).value_or(0); ++row) {
      const auto item = creator_->VLOListPaneItemFor(list, row);
      found.emplace_back(item->title, item->subtitle);
    }
    return found;
  }
  // Matches part of the alert's text, so a test can pass one telling sentence, or just its end,
  // when the full text holds a variable name.
  void dismissAlert(std::string_view text) {
    CreatorScreenTest::dismissAlert(text, quorin_alert::testing::AlertText::part);
  }
  std::vector<std::string> subclassSpellNames() const {
    std::vector<std::string> names;
    for (const UVLSpell& spell : creator_->tempCustomSpellList)
      names.push_back(spell.name());
    return names;
  }
  /// Two leveled built-in features of different levels, the later one first.
  UVLFeatureContainerList twoLeveledFeatures() {
    // Can hold fewer than two entries if the built-in content offers no such pair, so a test that
    // relies on both should assert the size first.
    UVLFeatureContainerList found;
    // The first leveled feature is taken whatever its level; the second must differ from it. With
    // levels 3, 3, 7 the result is 3 and 7, and the size check stops later features from joining.
    for (const auto& feature : UVLFeatureContainer::allFeatures(false))
      if (feature && !feature->isCustom && feature->type == quorin::DnDFeatureType::leveledFeature &&
          feature->level() && found.size() < 2 && (found.empty() || feature->level() != found[0]->level()))
        found.push_back(feature);
    // Puts the higher level in front: 3 and 7 become 7 and 3. Tests thus start from a list that is
    // not in level order.
    if (found.size() == 2 && found[0]->level() < found[1]->level()) std::swap(found[0], found[1]);
    return found;
  }
  /// A wisdom caster of the custom list kind with the given spells.
  void makeListCaster(const std::vector<std::string>& spellNames) {
    // A reference to the page wrapper's own state, not a copy: the creator keeps the spellcasting
    // there until the write, so these settings are what the checks and the save read.
    auto& spells = *creator_->spellcastingWrapper;
    spells.isCaster = true;
    spells.isCustomSpellList = true;
    spells.spellTable->castingAbility = DnDStats::wisdom;
    // Two cantrips at level 1. The restart test reads this same 2 back from the restored table.
    spells.spellTable->setCantrips(1, 2);
    creator_->tempCustomSpellList = velmora::spells(spellNames);
    // The values above were set directly and not through the pages, so the panes must be filled
    // again to show them.
    creator_->fillPanes();
  }

  // Shared by every open() of a test, so its counts add up across them. A test that expects one
  // refresh must look before it saves again.
  std::shared_ptr<SubclassOpener> opener_ = std::make_shared<SubclassOpener>();
};

TEST_F(SubclassCreatorTest, ShowsItsNinePagesAndTheParentClassCard) {
  forEachLook([&](const platform::ui::testing::Look& look) {
    open();
    // Nine counts the hidden custom spell list as well; the visible positions checked below leave
    // it out.
    ASSERT_EQ(creator_->VLOPagesNumberOfPages(), 9);
    EXPECT_TRUE(shows("What is your new subclass called?"));
    // Keeps the snapshots of each look apart; without it the looks would share one name.
    const std::string suffix = look.name('_');
    snapshot("name_" + suffix);
    // The custom spell list shows only with a custom list; the class page always here.
    EXPECT_FALSE(creator_->visibleIndex("customSpellList"));
    EXPECT_EQ(creator_->visibleIndex("ofClass"), 2);
    // The visible index counts shown pages only. With the custom spell list hidden, eight of the
    // nine are left, at 0 to 7, and the review is the last. Once that list shows, at index 5, the
    // review moves back by one.
    EXPECT_EQ(creator_->visibleIndex("review"), 7);
    goTo(CustSCPage::ofClass);
    // No parent has been chosen yet, so the class card reads None until setParentClass redraws it.
    EXPECT_TRUE(shows("None"));
    creator_->setParentClass(*builtInClass("Wizard"));
    settle();
    EXPECT_TRUE(shows("Wizard"));
    EXPECT_TRUE(shows("Parent"));
    snapshot("parent_class_" + suffix);
    goTo(CustSCPage::review);
    EXPECT_TRUE(shows("❌ None"));
    EXPECT_TRUE(shows("See the Class Spellcasting Table for more information"));
    // Each look opens a creator of its own, so this one has to be gone before the next pass.
    close();
  });
}

TEST_F(SubclassCreatorTest, ListRowsNameTheirLevelsAndTheCrossRemovesExactlyThatRow) {
  open();
  // Set directly, the features keep this order, the higher level first; the rows are expected to
  // follow the list as it stands.
  creator_->tempFeatures = twoLeveledFeatures();
  ASSERT_EQ(creator_->tempFeatures.size(), 2U);
  makeListCaster({"Fireball", "Light", "Shield"});
  const auto spellRows = rows(CustSCPage::customSpellList);
  EXPECT_EQ(spellRows, (std::vector<std::pair<std::string, std::string>>{
                           {"Fireball", "Level 3"}, {"Light", "Cantrip"}, {"Shield", "Level 1"}}));
  const auto featureRows = rows(CustSCPage::features);
  EXPECT_EQ(featureRows[0].second, "at class level " + std::to_string(*creator_->tempFeatures[0]->level()));
  // The line break before the heading shows that it starts a line of its own after earlier text.
  EXPECT_NE(creator_->featuresReviewText().find("\r\nClass Level "), std::string::npos);
  // Row 1 is Light, between two others. Taking out the wrong neighbour would leave a different
  // pair than Fireball and Shield.
  creator_->VLOListPaneDetailPressedFor(listOf(CustSCPage::customSpellList), 1);
  creator_->VLOListPaneDetailPressedFor(listOf(CustSCPage::features), 0);
  settle();
  EXPECT_EQ(subclassSpellNames(), (std::vector<std::string>{"Fireball", "Shield"}));
  ASSERT_EQ(creator_->tempFeatures.size(), 1U);
  // The row that was second must now be first with its title and level unchanged, which shows that
  // the pressed feature went and not the other.
  EXPECT_EQ(rows(CustSCPage::features)[0], featureRows[1]);
  goTo(CustSCPage::customSpellList);
  snapshot("custom_spell_list");
}

TEST_F(SubclassCreatorTest, ChecksRefuseTheSaveOnTheirPage) {
  std::string builtInName;
  // The name is looked up, not written out, so the case does not depend on which built-in
  // subclasses there are. Custom ones are skipped because the last refusal is about a built-in
  // name.
  for (const auto& subclass : UVLSubclass::allSubclasses())
    if (subclass && !subclass->isCustom) {
      builtInName = subclass->name();
      break;
    }
  ASSERT_FALSE(builtInName.empty());
  struct Refusal {
    const char* what;
    std::function<void(NewCustomSubclassCreationVC&)> setUp;
    const char* message;
    const char* pageKey;
  };
  // Fills in the name and the parent class, so that cases about later checks get past the first
  // two.
  const auto named = [](NewCustomSubclassCreationVC& creator) {
    creator.tempName = "Oath of Embers";
    creator.tempClass = *builtInClass("Paladin");
  };
  // Each case leaves out one more thing than the checks before it need, and the expected message
  // shows which check answers first. The page key names where the creator must have moved.
  const std::vector<Refusal> refusals{
      {"no name", [](NewCustomSubclassCreationVC&) {}, "Your subclass deserves an epic name!", "name"},
      {"no class", [](NewCustomSubclassCreationVC& creator) { creator.tempName = "Oath of Embers"; },
       "Your subclass isn't really a subclass without a class. \r\n\r\nPlease select a class", "ofClass"},
      {"a caster without an ability",
       [named](NewCustomSubclassCreationVC& creator) {
         named(creator);
         // This caster lacks both an ability and its class lists, yet the ability message is
         // expected, so the ability is checked before the lists.
         creator.spellcastingWrapper->isCaster = true;
       },
       "they need to have a spellcasting ability.", "spells"},
      {"a caster without lists",
       [named](NewCustomSubclassCreationVC& creator) {
         named(creator);
         creator.spellcastingWrapper->isCaster = true;
         creator.spellcastingWrapper->spellTable->castingAbility = DnDStats::wisdom;
       },
       "Please add caster class lists to your spell table.", "spells"},
      {"a custom list without spells",
       [named](NewCustomSubclassCreationVC& creator) {
         named(creator);
         creator.spellcastingWrapper->isCaster = true;
         // No caster class is set here either, but the message asks for spells: with a custom
         // list, the spells are required in place of the class lists.
         creator.spellcastingWrapper->isCustomSpellList = true;
         creator.spellcastingWrapper->spellTable->castingAbility = DnDStats::wisdom;
       },
       "Please add some spells.", "customSpellList"},
      {"a built-in subclass's name",
       [named, builtInName](NewCustomSubclassCreationVC& creator) {
         named(creator);
         // Lower case and padding must not get a taken name through. A name such as "Some Path" is
         // entered as "  some path " and still has to count as the same.
         creator.tempName = "  " + platform::foundation::lowercased(builtInName) + " ";
       },
       "There seems to be a custom or standard subclass with this name already.", "name"},
  };
  for (const Refusal& refusal : refusals) {
    open();
    refusal.setUp(*creator_);
    creator_->fillPanes();
    save();
    EXPECT_NE(findPart(refusal.message), nullptr) << refusal.what;
    // A refusal must also bring the user to the page where the value is missing; the page is
    // looked up by key because its position depends on what is hidden.
    EXPECT_EQ(creator_->vloPages->currentPage(), creator_->pageIndex(refusal.pageKey)) << refusal.what;
    // Nothing may be written by a refused save. This also keeps the cases independent, since a
    // stored "Oath of Embers" would be a taken name for the next one.
    EXPECT_TRUE(storedRecords<CustomPSubclass>().empty()) << refusal.what;
    close();
  }
}

// A subclass imported from a file that carries an empty list its flag says it does not use casts
// from the wizard's list; opened, edited and saved with nothing changed, it is stored as it was.
TEST_F(SubclassCreatorTest, AnImportedSubclassOfTheWizardsListSavesUnchanged) {
  DnDImportBatch batch;
  batch.subclasses = {testing::wizardListSubclassRecord("Circle of Cinders", "Druid")};
  std::optional<ImportResult> imported;
  // The result arrives through the callback, so the optional stays empty if the import never
  // finishes. The assertion below tells that apart from an import that failed with a description.
  runBatchImport(batch, {}, [&imported](ImportResult result) { imported = std::move(result); });
  settle(2);
  ASSERT_TRUE(imported && imported->success) << (imported ? imported->errorDescription.value_or("") : "");
  ASSERT_EQ(storedRecords<CustomPSubclass>().size(), 1U);
  const UVLSubclass stored{true, std::nullopt, storedRecords<CustomPSubclass>()[0], {}};

  open(stored.asObject());
  save();
  EXPECT_EQ(findPart("they need to have spells they can pick from"), nullptr);
  // Still one record: saving an opened subclass updates it and does not add a second.
  ASSERT_EQ(storedRecords<CustomPSubclass>().size(), 1U);
  ASSERT_NE(stored.spellTable(), nullptr);
  EXPECT_EQ(stored.spellTable()->casterLists,
            std::vector<quorin::DnDSpellCastingClasses>{quorin::DnDSpellCastingClasses::wizard});
}

TEST_F(SubclassCreatorTest, ACasterWithItsOwnListIsStoredAndEditedInPlace) {
  open();
  // The spaces around the name are there on purpose: the stored name is expected without them.
  creator_->tempName = " Circle of Ash ";
  creator_->tempDescription = "Druids who tend the burned forests.";
  creator_->tempClass = *builtInClass("Druid");
  creator_->tempFeatures = twoLeveledFeatures();
  makeListCaster({"Fireball", "Shield"});
  goTo(CustSCPage::review);
  EXPECT_TRUE(shows("Druid"));
  snapshot("review_full");
  save();
  const auto stored = storedRecords<CustomPSubclass>();
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored[0]->name(), "Circle of Ash");
  // A built-in parent is stored by its name, with the custom class flag off.
  EXPECT_FALSE(stored[0]->isCustomClass());
  EXPECT_EQ(stored[0]->stdClassName(), "Druid");
  EXPECT_TRUE(stored[0]->hasCustomSpellList());
  EXPECT_EQ(stored[0]->spells().size(), 2U);
  EXPECT_EQ(opener_->refreshes, 1);
  EXPECT_EQ(opener_->changes, std::vector<bool>{true});
  const UVLSubclass saved{true, std::nullopt, stored[0], {}};
  ASSERT_NE(saved.spellTable(), nullptr);
  EXPECT_EQ(saved.spellTable()->castingAbility, DnDStats(DnDStats::wisdom));
  EXPECT_EQ(saved.features().size(), 2U);

  // Editing brings every value back; the list holds the subclass's own spells only.
  auto parent = std::make_shared<SubclassParent>();
  open(saved.asObject(), [&parent](NewCustomSubclassCreationVC& creator) { creator.delegate = parent; });
  settle();
  EXPECT_EQ(creator_->tempName, "Circle of Ash");
  ASSERT_TRUE(creator_->tempClass);
  EXPECT_EQ(creator_->tempClass->name(), "Druid");
  EXPECT_EQ(subclassSpellNames(), (std::vector<std::string>{"Fireball", "Shield"}));
  EXPECT_TRUE(creator_->spellcastingWrapper->isCaster);
  // The page that was hidden for a new subclass now shows, because the edited record brought back
  // its custom list.
  EXPECT_EQ(creator_->visibleIndex("customSpellList"), 5);
  const auto tags = creator_->tagsWrapper->names();
  EXPECT_NE(std::ranges::find(tags, "Type: Subclass"), tags.end());
  creator_->tempDescription = "Druids who replant the burned forests.";
  save();
  // The count is read afresh, while the checks after it go through the pointer from the first
  // save. Together they show that the same record was changed and not replaced.
  ASSERT_EQ(storedRecords<CustomPSubclass>().size(), 1U);
  EXPECT_EQ(stored[0]->scDescription(), "Druids who replant the burned forests.");
  // "Type: Subclass" was listed among the tags while editing, yet the stored tags are empty: that
  // automatic tag is shown but not written.
  EXPECT_EQ(stored[0]->tags().value_or(""), "");
  EXPECT_EQ(parent->updates, 1);
  EXPECT_TRUE(parent->made.empty());
}

TEST_F(SubclassCreatorTest, OpenedFromTheClassCreatorTheNewSubclassJoinsItsList) {
  auto classNavigation = storyboard_.instantiate(scene::classCreatorNavigation);
  auto* classCreator = dynamic_cast<CustomClassCreationVC*>(classNavigation->topViewController());
  // The class creator gets its opener, and no record to edit, before it is presented.
  classCreator->receive(opener_, nullptr);
  present(classNavigation);
  classCreator->values.name = "Runesmith";
  classCreator->values.colorIndex = 6;
  classCreator->performSegue(segue::toCreateSubclassFromCreateClass);
  settle();
  // Looked up anew each time, because every segue presents another creator. It gives null when
  // nothing is presented, so the result is asserted before use.
  const auto subclassCreator = [&classNavigation] {
    auto* navigation =
        dynamic_cast<platform::ui::NavigationController*>(classNavigation->presentedViewController());
    return navigation ? dynamic_cast<NewCustomSubclassCreationVC*>(navigation->topViewController()) : nullptr;
  };
  // From here the fixture's helpers, such as goTo() and save(), work on the nested subclass
  // creator and not on one opened by open().
  creator_ = subclassCreator();
  ASSERT_NE(creator_, nullptr);
  EXPECT_TRUE(creator_->creatingFromClass);
  EXPECT_FALSE(creator_->visibleIndex("ofClass"));
  EXPECT_EQ(creator_->reviewClassName(), "Runesmith");
  goTo(CustSCPage::review);
  EXPECT_TRUE(shows("Runesmith"));
  snapshot("from_class_review");
  // No parent class is asked for: the class in creation is the parent.
  creator_->tempName = "Path of Glyphs";
  // tempClass was never set. For a subclass opened on its own that refuses the save; here the
  // class in creation, which has no stored record yet, stands as the parent.
  save();
  ASSERT_EQ(classCreator->tempSubclasses.size(), 1U);
  EXPECT_EQ(classCreator->tempSubclasses[0].name(), "Path of Glyphs");
  EXPECT_EQ(classNavigation->presentedViewController(), nullptr);

  // Edited from the class's list, it comes back as the same entry.
  classCreator->targetObject = classCreator->tempSubclasses[0].asObject();
  classCreator->performSegue(segue::toCreateSubclassFromCreateClass);
  settle();
  creator_ = subclassCreator();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->tempName, "Path of Glyphs");
  creator_->tempName = "Path of Runes";
  save();
  ASSERT_EQ(classCreator->tempSubclasses.size(), 1U);
  EXPECT_EQ(classCreator->tempSubclasses[0].name(), "Path of Runes");
  // One entry in the class's list and one stored record: the rename went through the existing
  // subclass in both places.
  EXPECT_EQ(storedRecords<CustomPSubclass>().size(), 1U);
}

// Only leveled features belong to a subclass: a new one without a level is refused with a message,
// the others come in by level, and one edited into a feature without a level leaves the list.
TEST_F(SubclassCreatorTest, FeaturesFromTheFeatureCreatorMustKeepALevel) {
  open();
  // Given level 1 like any other, but of a type without levels, and that is enough for the
  // subclass to refuse it.
  CustomPFeature* trance = storedFeature("Ember Trance", "noLevelFeature", 1);
  CustomPFeature* late = storedFeature("Ember Burst", "leveledFeature", 10);
  CustomPFeature* early = storedFeature("Ember Spark", "leveledFeature", 3);
  ASSERT_TRUE(trance && late && early);
  creator_->didCreateFeature(convert(trance)->asObject());
  settle();
  // The alert has to go before the other features come in, so that it does not cover what follows.
  dismissAlert("Subclasses can only have leveled features.");
  EXPECT_TRUE(creator_->tempFeatures.empty());
  // Handed over as 10 and then 3, the two are expected back as 3 and then 10: features that come
  // through this call are put in level order.
  creator_->didCreateFeature(convert(late)->asObject());
  creator_->didCreateFeature(convert(early)->asObject());
  settle();
  EXPECT_EQ(rows(CustSCPage::features),
            (std::vector<std::pair<std::string, std::string>>{{"Ember Spark", "at class level 3"},
                                                              {"Ember Burst", "at class level 10"}}));
  // Changes the stored record behind the list's back, as an edit in the feature creator would.
  // didUpdateChildObject() then has to look at the record again and drop the level 10 entry.
  ASSERT_TRUE(late->setType(std::string("noLevelFeature")).ok());
  creator_->didUpdateChildObject();
  settle();
  EXPECT_EQ(rows(CustSCPage::features),
            (std::vector<std::pair<std::string, std::string>>{{"Ember Spark", "at class level 3"}}));
  goTo(CustSCPage::features);
  snapshot("features");
}

// "Create New" keeps what is switched on in the picker and opens the child creator empty; what it
// makes comes back into the list after them.
TEST_F(SubclassCreatorTest, CreateNewKeepsTheChoiceAndTheNewItemComesBack) {
  open();
  makeListCaster({"Shield"});
  // The picker opens with the creator's current spells switched on, so Shield is the choice that
  // "Create New" has to keep.
  creator_->presentSpellListPicker(allSpells(true, true));
  settle();
  tap("Create New");
  settle();
  auto* child = dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
  ASSERT_NE(child, nullptr);
  auto* spell = dynamic_cast<NCustomSpellCreationVC*>(child->topViewController());
  ASSERT_NE(spell, nullptr);
  // With nothing to edit, the spell creator starts empty, although the list already holds a spell.
  EXPECT_EQ(spell->previous, nullptr);
  // The spell creator hands what it stores to the creator that opened it.
  const auto parent = spell->delegate.lock();
  ASSERT_NE(parent, nullptr);
  // Calls the delegate directly, in place of a real save in the child creator. Light lands after
  // Shield because new spells are added at the end.
  parent->didCreate(velmora::spells({"Light"}).front());
  settle();
  EXPECT_EQ(subclassSpellNames(), (std::vector<std::string>{"Shield", "Light"}));
  EXPECT_EQ(rows(CustSCPage::customSpellList)[1], (std::pair<std::string, std::string>{"Light", "Cantrip"}));
  // The first child creator must be gone before the next picker can be presented from the same
  // navigation.
  child->dismiss(false);
  settle();

  // Nothing switched on: the features are emptied before the feature creator opens.
  creator_->tempFeatures = twoLeveledFeatures();
  // Offered no features, the picker can have none switched on. The confirmed choice replaces the
  // list, so its two features become none.
  creator_->presentFeaturePicker({});
  settle();
  tap("Create New");
  settle();
  child = dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
  ASSERT_NE(child, nullptr);
  auto* feature = dynamic_cast<NCustomFeatureCreationVC*>(child->topViewController());
  ASSERT_NE(feature, nullptr);
  EXPECT_FALSE(feature->delegate.expired());
  EXPECT_TRUE(creator_->tempFeatures.empty());
}

TEST_F(SubclassCreatorTest, TemplatesCopyWhatTheyShouldAndKeepTheRest) {
  std::shared_ptr<UVLSubclass> builtIn;
  for (const auto& subclass : UVLSubclass::allSubclasses())
    if (subclass && !subclass->isCustom && !subclass->features().empty()) {
      builtIn = subclass;
      break;
    }
  ASSERT_TRUE(builtIn);
  open();
  creator_->tempName = "Keeper of Ash";
  creator_->tempDescription = "Old words.";
  makeListCaster({"Shield"});
  creator_->applySubclassTemplate(*builtIn);
  settle();
  EXPECT_TRUE(findPart("Your creation is now using the " + builtIn->name() + " subclass as a template."));
  dismissAlert("as a template.");
  EXPECT_EQ(creator_->tempName, "Keeper of Ash");
  // The description is replaced, not joined to the old one: "Old words." gives way to the
  // template's empty text.
  EXPECT_EQ(creator_->tempDescription, "");
  EXPECT_EQ(creator_->tempFeatures.size(), builtIn->features().size());
  ASSERT_TRUE(creator_->tempClass);
  EXPECT_EQ(creator_->tempClass->name(), builtIn->parentClass()->name());
  // The caster set up above is overwritten by the template's spellcasting, while the custom spells
  // checked next stay. The flag goes off without emptying the list.
  EXPECT_FALSE(creator_->spellcastingWrapper->isCaster);
  EXPECT_EQ(subclassSpellNames(), std::vector<std::string>{"Shield"});
  // A home-made copy is never marked as built-in content.
  const auto tags = creator_->tagsWrapper->names();
  EXPECT_EQ(std::ranges::find(tags, "Hardcoded Content"), tags.end());
  EXPECT_NE(std::ranges::find(tags, "Type: Subclass"), tags.end());

  // The spellcasting of a class comes as a copy: editing it leaves the class's table alone.
  const auto wizard = builtInClass("Wizard");
  creator_->applySpellTableTemplate(*wizard);
  settle();
  dismissAlert("as a template.");
  auto& spells = *creator_->spellcastingWrapper;
  EXPECT_TRUE(spells.isCaster);
  EXPECT_EQ(spells.spellTable->castingAbility, DnDStats(DnDStats::intelligence));
  ASSERT_EQ(spells.tempUVLSpellClasses.size(), 1U);
  EXPECT_EQ(spells.tempUVLSpellClasses[0].name(), "Wizard");
  // Nine is written to the creator's table only. If the template shared the class's table instead
  // of copying it, the next check would read 9 from the wizard too.
  spells.spellTable->setCantrips(1, 9);
  EXPECT_NE(wizard->spellTable()->cantripsAt(1), 9);
}

TEST_F(SubclassCreatorTest, ARestartReopensTheUnfinishedSubclass) {
  open();
  creator_->tempName = "Circle of Ash";
  creator_->tempClass = *builtInClass("Druid");
  const auto features = twoLeveledFeatures();
  // Three entries with the first feature repeated, so a restore that dropped duplicates or sorted
  // by level would be noticed.
  creator_->tempFeatures = {features[0], features[1], features[0]};
  makeListCaster({"Shield", "Fireball"});
  // Takes back the ability that makeListCaster set, leaving a table that is filled in but could
  // not be saved yet.
  creator_->spellcastingWrapper->spellTable->castingAbility.reset();
  goTo(CustSCPage::spells);
  // The restart builds a new creator from the kept state, so the old pointer must not be used
  // after this.
  creator_ = restart();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->tempName, "Circle of Ash");
  ASSERT_TRUE(creator_->tempClass);
  EXPECT_EQ(creator_->tempClass->name(), "Druid");
  const auto& spells = *creator_->spellcastingWrapper;
  EXPECT_TRUE(spells.isCaster);
  EXPECT_TRUE(spells.isCustomSpellList);
  // A table without its ability yet keeps its levels.
  EXPECT_FALSE(spells.spellTable->castingAbility);
  EXPECT_EQ(spells.spellTable->cantripsAt(1), 2);
  // The spells in the order of the spell list, the features in the kept order, twice as kept.
  EXPECT_EQ(subclassSpellNames(), (std::vector<std::string>{"Fireball", "Shield"}));
  ASSERT_EQ(creator_->tempFeatures.size(), 3U);
  EXPECT_EQ(creator_->tempFeatures[2]->name(), features[0]->name());
  // The restored creator opens on the page that was showing when the state was kept, not on the
  // first one.
  EXPECT_EQ(creator_->vloPages->currentPage(), CustSCPage(CustSCPage::spells).index());
  snapshot("restored");
}

TEST(CreateSubclassCoderObject, KeepsItsListsAndATableOnlyForACaster) {
  CreateSubclassCoderObject record;
  record.features = {"Ember Spark", "Ember Spark"};
  // A caster class is named although the record is not marked as a caster: the table must be left
  // out of the text all the same.
  record.casterClasses = {"Wizard"};
  const auto data = restorationData(record);
  const std::string text(data.begin(), data.end());
  EXPECT_EQ(text.find("spellTable"), std::string::npos);
  const auto parsed = parseCreateSubclassCoderObject(data);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->features, record.features);
  EXPECT_TRUE(parsed->customSpellList.empty());
  // With no table in the data, keptSpellTable() still gives one that can be read, without an
  // ability.
  EXPECT_FALSE(parsed->keptSpellTable()->castingAbility);
  // Every list is required.
  const std::string partial = R"({"features":[],"customSpellList":[]})";
  EXPECT_FALSE(parseCreateSubclassCoderObject({partial.begin(), partial.end()}));
}

// A spell made through "Create New" is saved by the spell creator itself and comes back into the
// subclass's list: a level-2 spell needs no more than a name and a description.
TEST_F(SubclassCreatorTest, ASpellSavedInTheChildCreatorJoinsTheList) {
  open();
  makeListCaster({"Shield"});
  creator_->presentSpellListPicker(allSpells(true, true));
  settle();
  tap("Create New");
  settle();
  // The child creator is presented inside its own navigation, so the spell creator is reached
  // through that navigation's top screen.
  auto* child = dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
  ASSERT_NE(child, nullptr);
  auto* spell = dynamic_cast<NCustomSpellCreationVC*>(child->topViewController());
  ASSERT_NE(spell, nullptr);
  spell->tempName = "Ember Ward";
  spell->tempOfficialDescription = "A ward of embers circles you.";
  spell->fillPanes();
  spell->goToPage("level");
  settle();
  // Chooses the level through the picker's own callback, as a tap would. The page is found by its
  // key, and row 2 is level 2.
  spell->VLOPickerPaneDidSelect(
      *platform::ui::findSubview<vlo::VLOPickerPane>(*spell->vloPages->getPageAt(*spell->pageIndex("level"))),
      2);
  settle();
  // Runs the spell creator's real checks and save, unlike the test that calls its delegate by
  // hand, so the whole way back into the subclass's list is covered.
  spell->validateCreation();
  settle();
  EXPECT_FALSE(shows("Come on!"));
  EXPECT_EQ(navigation_->presentedViewController(), nullptr) << "the spell creator closed";
  // Shield was kept from the picker and the new spell follows it, found under the name it was just
  // stored with.
  EXPECT_EQ(subclassSpellNames(), (std::vector<std::string>{"Shield", "Ember Ward"}));
}

} // namespace
} // namespace velmora
