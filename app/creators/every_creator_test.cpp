// What the creator frame does for every creator, held once over all of them: each page shows its
// question in every look, every value a creator keeps survives quitting and launching again, leaving
// asks first, and a name already stored is refused. Each creator's own suite keeps only what is its
// own.

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/save/batch_save_chain.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/store_failure_alert.h"
#include "app/universal/object/content_lists.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/ui/vl_search_alert_view.h"
#include "pages/kit/quorin_buttons.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/foundation/log.h"
#include "platform/services/beside_turns.h"
#include "platform/services/main_queue.h"
#include "platform/store/testing/fault_vfs.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"

#include <QRectF>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

// The frame's own calls take no page enumeration here: every creator is reached through the
// frame's page table.
struct AnyPage {
  std::string_view rawValue() const;
  std::int64_t index() const;
  static const std::vector<AnyPage>& allCases();
};

// What the user enters, beyond the name, for a creation that passes a creator's own checks: on
// the page `page`, `text` typed into its field or box, the row showing `text` tapped, or the open
// list's confirming check mark tapped.
struct Entry {
  enum class Gesture { type, tap, confirm };
  std::string_view page;
  Gesture gesture;
  std::string_view text;
};

// Each creator's navigation scene and the record it stores; `keepsState`: whether it comes back
// after quitting (the feature creators keep nothing); `fillsEveryPageAsItAppears`: whether its own
// fill makes every page once it shows; `dependent`: a kept value that only holds beside another
// one, and that a change of its own rightly does not bring back; `entered`: what a creation that
// passes its own checks needs.
struct CreatorCase {
  static constexpr bool keepsState = true;
  static constexpr bool fillsEveryPageAsItAppears = false;
  static constexpr std::string_view dependent = "";
  static constexpr std::array<Entry, 0> entered{};
};

#define CREATOR_CASE(name, navigation, record)                                                               \
  struct name##Creator : CreatorCase {                                                                       \
    static constexpr const auto& scene = scene::navigation;                                                  \
    using Record = record;                                                                                   \
  };
// `...`: what it enters, as `Entry` rows.
#define CREATOR_CASE_ENTERING(name, navigation, record, ...)                                                 \
  struct name##Creator : CreatorCase {                                                                       \
    static constexpr const auto& scene = scene::navigation;                                                  \
    using Record = record;                                                                                   \
    static constexpr Entry entered[] = {__VA_ARGS__};                                                        \
  };
// Its own fill makes every page once it shows.
#define CREATOR_CASE_FILLING(name, ...)                                                                      \
  CREATOR_CASE_ENTERING(name##Entering, __VA_ARGS__)                                                         \
  struct name##Creator : name##EnteringCreator {                                                             \
    static constexpr bool fillsEveryPageAsItAppears = true;                                                  \
  };
constexpr auto typed = Entry::Gesture::type;
constexpr auto tapped = Entry::Gesture::tap;
constexpr auto confirmed = Entry::Gesture::confirm;
CREATOR_CASE(Language, languageCreatorNavigation, CustomPLanguage)
CREATOR_CASE(Deity, deityCreatorNavigation, CustomPDeity)
CREATOR_CASE(Item, itemCreatorNavigation, CustomPItem)
CREATOR_CASE(Class, classCreatorNavigation, CustomPClass)
CREATOR_CASE(Background, backgroundCreatorNavigation, CustomPBackground)
CREATOR_CASE(Weapon, weaponCreatorNavigation, CustomPWeapon)
CREATOR_CASE(Subrace, subraceCreatorNavigation, CustomPSubrace)
CREATOR_CASE_FILLING(Spell, spellCreatorNavigation, CustomPSpell,
                     {"officialDescription", typed, "Sparks fly."})
CREATOR_CASE_FILLING(Invocation, invocationCreatorNavigation, CustomPEldritchInvocation,
                     {"description", typed, "You see in the dark."})
CREATOR_CASE_ENTERING(Armor, armorCreatorNavigation, CustomPArmor, {"armorClassBase", typed, "14"})
CREATOR_CASE_ENTERING(Race, raceCreatorNavigation, CustomPRace, {"sizes", tapped, "Medium"},
                      {"movement", tapped, "Speed"}, {"", typed, "30"}, {"", tapped, "Done"})
CREATOR_CASE_ENTERING(MagicItem, magicItemCreatorNavigation, CustomPMagicItem, {"baseItem", tapped, "Select"},
                      {"", tapped, "Any Weapon"})
CREATOR_CASE_ENTERING(Subclass, subclassCreatorNavigation, CustomPSubclass, {"ofClass", tapped, "Select"},
                      {"", tapped, "Wizard"})

// Its options are ticked in a list of the group's type and confirmed with the check mark.
CREATOR_CASE_ENTERING(SelectionGroup, selectionGroupCreatorNavigation, CustomPSelectionGroup,
                      {"groupType", tapped, "Select"}, {"", tapped, "Terrain"},
                      {"groupSelection", tapped, "Select"}, {"", tapped, "Arctic"}, {"", confirmed, ""})
#undef CREATOR_CASE_FILLING
#undef CREATOR_CASE_ENTERING
#undef CREATOR_CASE

struct MonsterCreator : CreatorCase {
  static constexpr const auto& scene = scene::monsterCreatorNavigation;
  using Record = CustomPMonster;
  // Only with a custom race.
  static constexpr std::string_view dependent = "usingCustomRace";
  static constexpr Entry entered[] = {
      {"sizes", tapped, "Medium"}, {"challengeRating", typed, "2"}, {"ac", typed, "13"}, {"hp", typed, "22"}};
};

struct FeatureCreator : CreatorCase {
  static constexpr const auto& scene = scene::customFeatureCreation;
  using Record = CustomPFeature;
  static constexpr bool keepsState = false;
  static constexpr Entry entered[] = {{"description", typed, "You never tire."}};
};

template <class Case>
class CreatorFrameTest : public testing::CreatorScreenTest<CreatorScreen, AnyPage> {
protected:
  CreatorFrameTest() : CreatorScreenTest("test.every.creator") {}

  CreatorScreen& open() { return openCreator(Case::scene, {}, nullptr); }

  /// Opens a new creation, enters what the creator's own checks ask, types `name` on the name page
  /// and taps Save on the review page.
  void createNamed(const std::string& name) {
    CreatorScreen& creator = open();
    this->settle();
    for (const Entry& entry : Case::entered)
      enter(entry);
    const std::string typedName = name + "\n";
    enter({pageWith(CreatorPane::textfield).key, Entry::Gesture::type, typedName});
    creator.goToPage(pageWith(CreatorPane::review).key);
    this->settle();
    this->tap("Save");
    this->settle();
  }

  void enter(const Entry& entry) {
    const std::string key(entry.page);
    if (!key.empty()) {
      this->creator_->goToPage(key);
      this->settle();
    }
    if (entry.gesture == Entry::Gesture::tap) {
      // A page's own button first: the pages beside it may show the same title.
      platform::ui::View* page = key.empty() ? nullptr : pageOf(key);
      platform::ui::View* shown =
          page != nullptr ? platform::ui::input::findVisibleViewWithText(*page, entry.text) : nullptr;
      if (shown != nullptr)
        this->tap(*shown);
      else
        this->tap(entry.text);
      this->settle();
      return;
    }
    if (entry.gesture == Entry::Gesture::confirm) {
      auto* list = this->template findVisible<quorin::VLSearchAlert>();
      ASSERT_NE(list, nullptr) << "no list is open to confirm";
      this->tap(*list->view->confirm);
      this->settle();
      return;
    }
    if (key.empty()) {
      this->type(entry.text);
      this->settle();
      return;
    }
    platform::ui::View* page = pageOf(key);
    ASSERT_NE(page, nullptr) << key;
    platform::ui::View* field = platform::ui::findSubview<platform::ui::TextField>(*page);
    if (field == nullptr) field = platform::ui::findSubview<platform::ui::TextView>(*page);
    ASSERT_NE(field, nullptr) << key;
    this->tap(*field);
    this->type(entry.text);
  }

  platform::ui::View* pageOf(const std::string& key) const {
    return this->creator_->vloPages->getPageAt(this->creator_->pageIndex(key).value_or(-1));
  }

  const CreatorPage& pageWith(CreatorPane pane) const {
    for (const CreatorPage& page : this->creator_->pages())
      if (page.pane == pane) return page;
    ADD_FAILURE() << "no page shows the pane";
    return this->creator_->pages().front();
  }

  /// The key under which the creator keeps `field`.
  std::string keyOf(const std::string& field) const {
    return "create_" + creator_->kind().creationName + "_" + field;
  }

  /// What the creator keeps of itself, by key: its own values and the frame's.
  std::map<std::string, nlohmann::json> keptNow() {
    platform::ui::KeyedCoder coder;
    creator_->encodeRestorableState(coder);
    std::map<std::string, nlohmann::json> kept;
    const std::string prefix = keyOf("");
    const nlohmann::json state = coder.toJson();
    for (const auto& [key, value] : state.items())
      if (key.starts_with(prefix)) kept[key] = value;
    return kept;
  }
};

using EveryCreator = ::testing::Types<LanguageCreator, SpellCreator, InvocationCreator, DeityCreator,
                                      ItemCreator, MonsterCreator, ClassCreator, RaceCreator,
                                      BackgroundCreator, WeaponCreator, ArmorCreator, MagicItemCreator,
                                      FeatureCreator, SelectionGroupCreator, SubraceCreator, SubclassCreator>;
TYPED_TEST_SUITE(CreatorFrameTest, EveryCreator);

TYPED_TEST(CreatorFrameTest, ShowsEveryPageWithItsQuestionInEveryLook) {
  this->forEachLook([this](const platform::ui::testing::Look&) {
    CreatorScreen& creator = this->open();
    for (const CreatorPage& page : creator.pages()) {
      if (!creator.visibleIndex(page.key)) continue;
      creator.goToPage(page.key);
      this->settle();
      EXPECT_TRUE(this->shows(page.question)) << page.key;
    }
    this->navigation_->dismiss(false);
    this->settle();
  });
}

// A page of toggle buttons shows no button without a title under them: an empty one does nothing.
TYPED_TEST(CreatorFrameTest, TogglePagesShowNoUntitledButton) {
  CreatorScreen& creator = this->open();
  for (const CreatorPage& page : creator.pages()) {
    if (!creator.visibleIndex(page.key)) continue;
    creator.goToPage(page.key);
    this->settle();
    auto* toggles = platform::ui::findSubview<vlo::VLOWrappingListPane>(*this->pageOf(page.key));
    if (toggles == nullptr) continue;
    EXPECT_TRUE(!platform::ui::input::isOnScreen(*toggles->status) ||
                !toggles->status->currentTitle().value_or("").empty())
        << page.key;
  }
}

// Every value the creator keeps is changed in the kept state between quitting and launching (a
// flag turned, a number moved, a text page's text replaced): the creator launched again keeps each
// changed value, so that none is written under one key and read under another.
TYPED_TEST(CreatorFrameTest, KeepsEveryValueAcrossARelaunch) {
  if (!TypeParam::keepsState) GTEST_SKIP() << "this creator keeps nothing across quitting";
  this->root().setRestorationIdentifier("testRoot");
  CreatorScreen& opened = this->open();
  std::set<std::string> texts;
  for (const CreatorPage& page : opened.pages())
    if (page.text != nullptr && !page.restorationField.empty())
      texts.insert(this->keyOf(page.restorationField));
  const std::string prefix = this->keyOf("");
  std::set<std::string> unchanged{this->keyOf("page"), this->keyOf("editing"), this->keyOf("tags")};
  if (!TypeParam::dependent.empty()) unchanged.insert(this->keyOf(std::string(TypeParam::dependent)));
  std::map<std::string, nlohmann::json> changed;
  const auto change = [&](nlohmann::json& node, const auto& self) -> void {
    if (node.is_array()) {
      for (nlohmann::json& child : node)
        self(child, self);
      return;
    }
    if (!node.is_object()) return;
    if (node.contains("state") && node["state"].is_object()) {
      for (auto& [key, entry] : node["state"].items()) {
        if (!key.starts_with(prefix) || unchanged.contains(key) || key.starts_with(this->keyOf("source")))
          continue;
        nlohmann::json& value = entry["value"];
        const std::string kind = entry["type"].get<std::string>();
        if (kind == "bool") value = !value.get<bool>();
        if (kind == "int") value = value.get<std::int64_t>() == 0 ? 2 : value.get<std::int64_t>() - 1;
        if (kind == "double") value = value.get<double>() + 1.5;
        if (kind == "string" && texts.contains(key)) value = "Kept " + key;
        if (kind != "data") changed[key] = entry;
      }
    }
    for (auto& [key, child] : node.items())
      if (key != "state") self(child, self);
  };
  CreatorScreen* restored = this->restart([&] {
    const auto file = std::filesystem::path(this->folder_.path().toStdString()) / "restoration.json";
    nlohmann::json saved = nlohmann::json::parse(std::ifstream(file));
    change(saved, change);
    std::ofstream(file) << saved.dump();
  });
  ASSERT_NE(restored, nullptr);
  ASSERT_FALSE(changed.empty());
  this->creator_ = restored;
  const std::map<std::string, nlohmann::json> kept = this->keptNow();
  for (const auto& [key, entry] : changed) {
    const auto found = kept.find(key);
    ASSERT_NE(found, kept.end()) << key;
    EXPECT_EQ(found->second, entry) << key;
  }
}

// The bar's menu opens "Jump to..." at the first click, over a new creation and over a stored one
// opened to be edited.
TYPED_TEST(CreatorFrameTest, TheBarsMenuOpensAtTheFirstClickNewOrEdited) {
  this->createNamed("Hollow Crown");
  ASSERT_FALSE(this->isOpen()) << "the creation was not stored";
  UVLObjectPtr stored;
  for (const UVLObjectPtr& object : allObjects())
    if (object->isCustom() && object->name() == "Hollow Crown") stored = object;
  ASSERT_NE(stored, nullptr);
  for (const UVLObjectPtr& edited : {UVLObjectPtr(), stored}) {
    SCOPED_TRACE(edited ? "edited" : "new");
    CreatorScreen& creator = this->openCreator(TypeParam::scene, {}, edited);
    this->settle();
    platform::ui::View* menu = this->navigation_->navigationBar().viewForItem(*creator.vloPages->menu);
    ASSERT_NE(menu, nullptr);
    this->tap(*menu);
    this->settle();
    EXPECT_TRUE(this->shows("Jump to..."));
    this->root().dismiss(false);
    this->settle();
  }
}

// What shows of `view` in the window: its area, cut by every scroll view it lies in.
QRectF shownPart(platform::ui::View& view) {
  QRectF shown = view.convertRect(view.bounds(), nullptr).toQt();
  for (platform::ui::View* up = view.superview(); up != nullptr; up = up->superview())
    if (up->clipsToBounds() || dynamic_cast<platform::ui::ScrollView*>(up) != nullptr)
      shown = shown.intersected(up->convertRect(up->bounds(), nullptr).toQt());
  return shown;
}

// The review page, reached by Space on the page control's last-page cover, has no stop the user
// cannot see: each control Tab reaches shows (a review row below the card's edge is scrolled in).
TYPED_TEST(CreatorFrameTest, EveryControlTabReachesOnTheReviewPageShows) {
  CreatorScreen& creator = this->open();
  this->settle();
  auto* pageControl = platform::ui::findSubview<vlo::VLOPageControl>(*creator.view());
  ASSERT_NE(pageControl, nullptr);
  const std::size_t stops = platform::ui::KeyViewLoop::stops(this->window()).size();
  for (std::size_t tab = 0; tab <= stops && platform::ui::KeyFocus::focused() != pageControl->lastButton;
       ++tab)
    this->key(Qt::Key_Tab);
  ASSERT_EQ(platform::ui::KeyFocus::focused(), pageControl->lastButton);
  this->key(Qt::Key_Space);
  this->settle();
  ASSERT_TRUE(this->shows("Save"));
  for (std::size_t tab = 0; tab <= platform::ui::KeyViewLoop::stops(this->window()).size(); ++tab) {
    this->key(Qt::Key_Tab);
    platform::ui::View* focused = platform::ui::KeyFocus::focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_FALSE(shownPart(*focused).isEmpty())
        << "Tab " << tab << " stopped on an unseen " << typeid(*focused).name() << " at "
        << focused->convertRect(focused->bounds(), nullptr).minY();
  }
}

// A creator opens on its first page and leaves the pages not reached to the idle turns, which the
// turns serving input and frames never run. A page not made yet is made when the user reaches it,
// by a tap on the page control's next arrow or by the keys, and shows its question and its pane,
// filled: the review shows the name typed on the first page. The idle turns then make the rest.
TYPED_TEST(CreatorFrameTest, APageNotMadeYetShowsItsFieldsWhenReachedByATapOrByTheKeys) {
  if (TypeParam::fillsEveryPageAsItAppears) GTEST_SKIP() << "its own fill makes every page as it shows";
  CreatorScreen& creator = this->open();
  this->settle();
  std::vector<std::int64_t> shown;
  for (const CreatorPage& page : creator.pages())
    if (creator.visibleIndex(page.key)) shown.push_back(creator.pageIndex(page.key).value_or(-1));
  ASSERT_GE(shown.size(), 4u);
  const auto made = [&creator](std::int64_t index) {
    const vlo::VLOPages::Reach before = creator.vloPages->setReach({.builds = false});
    const bool found = creator.vloPages->getPageAt(index) != nullptr;
    creator.vloPages->setReach(before);
    return found;
  };
  const std::int64_t third = shown[2];
  const std::int64_t review = creator.pageIndex(this->pageWith(CreatorPane::review).key).value_or(-1);
  EXPECT_FALSE(made(third)) << "made ahead on the turns the user's input needs";
  EXPECT_FALSE(made(review)) << "made ahead on the turns the user's input needs";

  auto* control = platform::ui::findSubview<vlo::VLOPageControl>(*creator.view());
  ASSERT_NE(control, nullptr);
  for (int next = 0; next < 2; ++next) {
    this->tap(*control->rightButton);
    this->settle();
  }
  ASSERT_EQ(creator.vloPages->currentPage(), third);
  EXPECT_TRUE(this->shows(creator.pages()[static_cast<std::size_t>(third)].question));
  vlo::VLOPage* tapped = creator.vloPages->getPageAt(third);
  ASSERT_NE(tapped, nullptr);
  ASSERT_NE(tapped->getPane(), nullptr);
  EXPECT_TRUE(platform::ui::input::isOnScreen(*tapped->getPane()));

  this->enter({this->pageWith(CreatorPane::textfield).key, Entry::Gesture::type, "Hollow Crown"});
  EXPECT_FALSE(made(review));
  const std::size_t stops = platform::ui::KeyViewLoop::stops(this->window()).size();
  for (std::size_t tab = 0; tab <= stops && platform::ui::KeyFocus::focused() != control->lastButton; ++tab)
    this->key(Qt::Key_Tab);
  ASSERT_EQ(platform::ui::KeyFocus::focused(), control->lastButton);
  this->key(Qt::Key_Space);
  this->settle();
  ASSERT_EQ(creator.vloPages->currentPage(), review);
  EXPECT_TRUE(this->shows("Save"));
  EXPECT_TRUE(this->shows("Hollow Crown"));

  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  for (const std::int64_t index : shown)
    EXPECT_TRUE(made(index)) << creator.pages()[static_cast<std::size_t>(index)].key;
}

TYPED_TEST(CreatorFrameTest, LeavingAsksFirst) {
  CreatorScreen& creator = this->open();
  creator.VLOPagesBackPressed();
  this->settle();
  EXPECT_TRUE(this->shows("Exiting"));
  EXPECT_TRUE(this->isOpen());
}

// A second creation under a stored creation's name, in other case and spacing, is refused on the
// name page with the creator still open, and nothing more is stored.
TYPED_TEST(CreatorFrameTest, RefusesANameAlreadyStored) {
  using Record = typename TypeParam::Record;
  this->createNamed("Hollow Crown");
  ASSERT_FALSE(this->isOpen()) << "the first creation was not stored";
  ASSERT_EQ(testing::storedCount<Record>(), 1u);
  this->createNamed("  HOLLOW crown ");
  EXPECT_TRUE(this->shows("There seems to be a custom or standard " + this->creator_->kind().creationName +
                          " with this name already. Please change the name to something unique."));
  EXPECT_TRUE(this->isOpen());
  EXPECT_EQ(this->creator_->vloPages->currentPage(),
            this->creator_->pageIndex(this->pageWith(CreatorPane::textfield).key));
  EXPECT_EQ(testing::storedCount<Record>(), 1u);
}

// A save on a full disk is told once, by the creator: the store's "not saved yet" would not be true,
// for nothing of the refused save stays in memory to be saved later. Every value stays for another
// try, which stores the creation once the disk has room.
TYPED_TEST(CreatorFrameTest, ASaveOnAFullDiskIsToldOnceAndStoresNothingUntilTriedAgain) {
  using Record = typename TypeParam::Record;
  platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
  testing::ScopedStore full{{.vfs = platform::store::testing::FaultVfs::kName}};
  installStoreFailureAlert();
  faults.fillDisk(true);
  {
    platform::foundation::LogCapture console; // "Unresolved error ..."
    this->createNamed("Hollow Crown");
  }
  faults.fillDisk(false);
  CoreDataStack::setFailureReporter(nullptr);
  EXPECT_TRUE(this->isOpen());
  EXPECT_NE(this->findPart("This " + this->creator_->kind().creationName + " could not be saved: "), nullptr);
  EXPECT_NE(this->findPart("database or disk is full"), nullptr);
  EXPECT_FALSE(this->shows("Not Saved Yet"));
  EXPECT_FALSE(full.context().hasChanges()) << "the refused save stays in memory";
  EXPECT_EQ(testing::storedCount<Record>(), 0u);

  this->press(this->alertShowing("Not Saved"), quorin_alert::QuorinAlertButton::singleIcon);
  this->tapOnPage(*this->creator_, this->pageWith(CreatorPane::review).key, "Save");
  EXPECT_FALSE(this->isOpen()) << "the second try was not stored";
  full.reopen();
  EXPECT_EQ(testing::storedCount<Record>(), 1u);
}

// A save another program's write holds off is dropped, and the creator says so in the store's words,
// without the editors' promise of a later save: a save of something else meanwhile stores none of
// it, and only Save again does.
TYPED_TEST(CreatorFrameTest, ASaveABusyStoreRefusesIsDroppedAndSaysNothingWasWritten) {
  using Record = typename TypeParam::Record;
  testing::ScopedStore busy(testing::failingFast());
  installStoreFailureAlert();
  {
    testing::WriteLock lock(busy.path());
    ASSERT_TRUE(lock.isHeld());
    platform::foundation::LogCapture console; // "Unresolved error ..."
    this->createNamed("Hollow Crown");
  }
  EXPECT_TRUE(this->isOpen());
  EXPECT_NE(this->findPart("This " + this->creator_->kind().creationName +
                           " could not be saved: Another program is writing to the store, so nothing was "
                           "written (SQLite failed: database is locked). Everything you entered is still "
                           "here, so you can try again."),
            nullptr);
  EXPECT_EQ(this->findPart("kept for the next save"), nullptr);
  EXPECT_FALSE(this->shows("Not Saved Yet"));
  EXPECT_FALSE(busy.context().hasChanges()) << "the refused save stays in memory";
  ASSERT_TRUE(busy.context().insert<Campaign>()->setUserDefinedName(std::string("Elsewhere")).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  EXPECT_EQ(testing::storedCount<Record>(), 0u);

  this->press(this->alertShowing("Not Saved"), quorin_alert::QuorinAlertButton::singleIcon);
  this->tapOnPage(*this->creator_, this->pageWith(CreatorPane::review).key, "Save");
  CoreDataStack::setFailureReporter(nullptr);
  EXPECT_FALSE(this->isOpen()) << "the second try was not stored";
  busy.reopen();
  EXPECT_EQ(testing::storedCount<Record>(), 1u);
}

// Once another program replaced the store's file, no save can succeed: a Save tells that alone, in
// one alert, and so does every try after it, which never hears it may try again; the file now at
// the path is left as it was.
TYPED_TEST(CreatorFrameTest, ASaveOnceTheFileWasReplacedSaysThatAloneEveryTime) {
  using Record = typename TypeParam::Record;
  testing::ScopedStore store;
  const std::filesystem::path other = store.folder() / "other.sqlite";
  ASSERT_TRUE(openVelmoraStore(other.string()));
  std::filesystem::rename(other, store.path());
  installStoreFailureAlert();
  {
    platform::foundation::LogCapture console; // "Unresolved error ..."
    this->createNamed("Hollow Crown");
    for (int attempt = 0; attempt < 2; ++attempt) {
      SCOPED_TRACE(attempt == 0 ? "the first save" : "a save tried again");
      EXPECT_EQ(
          platform::ui::input::findVisibleViewsWithText(this->window(), "Data File Moved or Replaced").size(),
          1u);
      EXPECT_EQ(this->findPart("you can try again"), nullptr);
      EXPECT_FALSE(this->shows("Not Saved"));
      EXPECT_FALSE(this->shows("Not Saved Yet"));
      EXPECT_TRUE(this->isOpen());
      this->press(this->alertShowing(kFileMoved), quorin_alert::QuorinAlertButton::singleIcon);
      EXPECT_EQ(
          platform::ui::input::findVisibleViewsWithText(this->window(), "Data File Moved or Replaced").size(),
          0u);
      if (attempt == 0) this->tapOnPage(*this->creator_, this->pageWith(CreatorPane::review).key, "Save");
    }
  }
  CoreDataStack::setFailureReporter(nullptr);
  EXPECT_FALSE(store.context().hasChanges()) << "the refused save stays in memory";
  store.reopen();
  EXPECT_EQ(testing::storedCount<Record>(), 0u);
}

using SpellCreatorDuringAnImport = CreatorFrameTest<SpellCreator>;

/// A file's batch of `count` spells, "Tide Spell 0" and on, each described as `description`.
DnDImportBatch tideSpells(int count, const std::string& description) {
  auto spell =
      record::decodeFile<DnDImportCustomSpell>(record::testing::corpusFile("customSpell-blank.json"));
  EXPECT_TRUE(spell);
  DnDImportBatch batch;
  for (int index = 0; index < count; ++index) {
    DnDImportCustomSpell& added = batch.spells.emplace_back(*spell);
    added.name = "Tide Spell " + std::to_string(index);
    added.officialDescription = description;
  }
  return batch;
}

std::vector<std::string> storedSpellNames() {
  std::vector<std::string> names;
  for (const UVLObjectPtr& object : allObjects())
    if (object->isCustom() && object->type == UVLType::spell) names.push_back(object->name());
  std::ranges::sort(names);
  return names;
}

// A spell edited in its creator while a file being imported updates it: the Save is refused and
// says why, truthfully, with every value kept in the creator, and nothing of the refused save is
// stored with the import or lost with it; the spell is as the import leaves it (updated, or as
// before when the disk fills up before the import's end). A Save once the import has ended stores
// the user's change.
TEST_F(SpellCreatorDuringAnImport,
       ASaveOfASpellAFileBeingImportedChangesIsRefusedAndNothingOfItGoesWithTheImport) {
  for (const bool importStored : {true, false}) {
    SCOPED_TRACE(importStored ? "the import stored" : "the import not stored");
    platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
    testing::ScopedStore store{{.vfs = platform::store::testing::FaultVfs::kName}};
    installStoreFailureAlert();
    createNamed("Tide Spell 0");
    ASSERT_FALSE(isOpen()) << "the spell was not stored";
    UVLObjectPtr stored;
    for (const UVLObjectPtr& object : allObjects())
      if (object->isCustom() && object->name() == "Tide Spell 0") stored = object;
    ASSERT_NE(stored, nullptr);
    const std::string before = testing::storedContents();

    // The user renames it and reaches the review page, before the file's import begins.
    CreatorScreen& creator = openCreator(SpellCreator::scene, {}, stored);
    settle();
    enter({pageWith(CreatorPane::textfield).key, typed, " Renamed\n"});
    creator.goToPage(pageWith(CreatorPane::review).key);
    settle();
    std::optional<ImportResult> result;
    {
      const platform::foundation::LogCapture console;
      // Each reading of the clock that sizes the import's turns passes a turn's share: a spell a turn.
      const platform::services::SteppingClock clock(platform::services::BesideTurn::kShareSeconds);
      runBatchImport(tideSpells(60, "From the file."), {}, [&result](ImportResult given) { result = given; });
      const auto spellsWritten = [&console] {
        return std::ranges::count_if(console.lines(),
                                     [](const std::string& line) { return line.starts_with("Spell : "); });
      };
      for (int turn = 0; turn < 500 && spellsWritten() < 3; ++turn)
        platform::services::MainQueue::main().runDueTasks();
      ASSERT_EQ(spellsWritten(), 3) << "the import did not write a few spells a turn";
      if (!importStored) faults.fillDisk(true);
      tap("Save");
      settle(3);
    }
    faults.fillDisk(false);
    ASSERT_TRUE(result.has_value()) << "the import did not end";
    EXPECT_EQ(result->success, importStored) << result->errorDescription.value_or("");
    EXPECT_TRUE(isOpen());
    EXPECT_NE(findPart("This spell could not be saved: "), nullptr);
    EXPECT_NE(findPart("it is also being imported from a file, so it can be changed once the import has "
                       "ended"),
              nullptr);
    EXPECT_FALSE(shows("Saved After the Import")) << "a refused save was said to be kept";
    EXPECT_FALSE(store.context().hasChanges()) << "the refused save stays in memory";
    if (importStored) {
      EXPECT_EQ(storedSpellNames().size(), 60u);
      EXPECT_EQ(std::ranges::count(storedSpellNames(), "Tide Spell 0 Renamed"), 0);
    } else {
      EXPECT_EQ(testing::storedContents(), before) << "part of the refused import or of the refused save";
    }

    press(alertShowing("Not Saved"), quorin_alert::QuorinAlertButton::singleIcon);
    tapOnPage(*creator_, pageWith(CreatorPane::review).key, "Save");
    EXPECT_FALSE(isOpen()) << "the Save after the import was not stored";
    CoreDataStack::setFailureReporter(nullptr);
    store.reopen();
    EXPECT_EQ(std::ranges::count(storedSpellNames(), "Tide Spell 0 Renamed"), 1);
    EXPECT_EQ(std::ranges::count(storedSpellNames(), "Tide Spell 0"), 0);
    EXPECT_EQ(storedSpellNames().size(), importStored ? 60u : 1u);
    faults.reset();
  }
}

} // namespace
} // namespace velmora
