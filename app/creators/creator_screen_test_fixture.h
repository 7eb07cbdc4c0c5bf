#pragma once

// What the screen tests of the page-frame creators share: the creators' scenes over a fresh store,
// the creator opened from its navigation scene as an opener hands it a record, its pages and list
// panes by page, its alerts, saving, and quitting with the creator open and launching again from
// its kept state; and the tile creators' tests over a store with a main DM screen.

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/compendium_delegate.h"
#include "app/ui/creator/creator_screen.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/object/uvl_object.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "platform/services/main_queue.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::testing {

/// `Page` is the creator's page enumeration.
template <class Creator, class Page>
class CreatorScreenTest : public quorin_alert::testing::AlertScreenTest {
protected:
  explicit CreatorScreenTest(const char* bundle)
      : storyboard_(platform::ui::Bundle::registerBundle(bundle).addStoryboard(
            std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCreatorScenes(storyboard_);
    root().setRestorationIdentifier("testRoot");
  }

  /// `handOver` runs after the record is handed over and before the creator shows.
  Creator& openCreator(platform::ui::SceneId<platform::ui::NavigationController> scene,
                       std::weak_ptr<CompendiumDelegate> opener, UVLObjectPtr record,
                       const std::function<void(Creator&)>& handOver = {}) {
    navigation_ = storyboard_.instantiate(scene);
    creator_ = dynamic_cast<Creator*>(navigation_->topViewController());
    creator_->receive(std::move(opener), std::move(record));
    if (handOver) handOver(*creator_);
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    return *creator_;
  }

  bool isOpen() { return root().presentedViewController() != nullptr; }

  void goTo(Page page, double seconds = 1) {
    creator_->goToPage(std::string(page.rawValue()));
    settle(seconds);
  }

  /// The page's pane of type `Pane`: as the creator finds it where it has a look-up of its own.
  template <class Pane>
  Pane& pane(Page page) {
    Pane* found = nullptr;
    if constexpr (requires { creator_->template paneOf<Pane>(page); })
      found = creator_->template paneOf<Pane>(page);
    else
      found = platform::ui::findSubview<Pane>(*creator_->vloPages->getPageAt(page.index()));
    EXPECT_NE(found, nullptr) << page.rawValue();
    return *found;
  }

  /// The pane reports the row the user turned its wheel to.
  void pick(Page page, std::int64_t row) {
    creator_->VLOPickerPaneDidSelect(pane<vlo::VLOPickerPane>(page), row);
    settle();
  }

  /// The wheel of the page `key`, brought on view.
  platform::ui::PickerView& wheelOf(const std::string& key) {
    creator_->goToPage(key);
    settle();
    auto* page = creator_->vloPages->getPageAt(creator_->pageIndex(key).value_or(-1));
    auto* pane = page == nullptr ? nullptr : platform::ui::findSubview<vlo::VLOPickerPane>(*page);
    EXPECT_NE(pane, nullptr) << key;
    return *pane->picker;
  }

  /// The text of the wheel's row in its band, as the user reads it.
  static std::string rowInBand(platform::ui::PickerView& wheel) {
    const auto* label =
        dynamic_cast<const platform::ui::Label*>(wheel.viewForRow(wheel.selectedRowInComponent(0), 0));
    return label != nullptr ? label->text() : std::string();
  }

  /// A tap on the row just over (`-1`) or under (`1`) the band, which turns the wheel by one row.
  void tapNextRow(platform::ui::PickerView& wheel, int direction) {
    const auto size = wheel.bounds().size;
    const platform::graphics::Point at{size.width / 2,
                                       size.height / 2 + direction * wheel.rowSizeForComponent(0).height};
    platform::ui::input::press(wheel, at);
    platform::ui::input::release(wheel, at);
    settle();
  }

  /// Every row the wheel of page `key` offers, read in its band as the user turns it from the top
  /// to the bottom; the wheel is left on its last row.
  std::vector<std::string> wheelRows(const std::string& key) {
    auto& wheel = wheelOf(key);
    for (std::int64_t row = wheel.selectedRowInComponent(0); row > 0; --row)
      tapNextRow(wheel, -1);
    std::vector<std::string> shown;
    for (std::int64_t last = -1; wheel.selectedRowInComponent(0) != last;) {
      last = wheel.selectedRowInComponent(0);
      shown.push_back(rowInBand(wheel));
      tapNextRow(wheel, 1);
    }
    return shown;
  }

  /// Turns the wheel of page `key` by taps until the row `title` is in its band.
  void turnWheelTo(const std::string& key, const std::string& title) {
    auto& wheel = wheelOf(key);
    for (const int direction : {-1, 1})
      for (std::int64_t last = -1; wheel.selectedRowInComponent(0) != last;) {
        if (rowInBand(wheel) == title) return;
        last = wheel.selectedRowInComponent(0);
        tapNextRow(wheel, direction);
      }
    ADD_FAILURE() << "the wheel of \"" << key << "\" offers no row \"" << title << "\"";
  }

  /// What a list page shows: "title / subtitle", with " / icon" and " / dim" where they apply.
  std::vector<std::string> rows(Page page) {
    auto& list = pane<vlo::VLOListPane>(page);
    std::vector<std::string> shown;
    const auto count = creator_->VLOListPaneNumberOfItems(list).value_or(0);
    for (std::int64_t row = 0; row < count; ++row) {
      const auto item = creator_->VLOListPaneItemFor(list, row);
      shown.push_back(item->title + " / " + item->subtitle + (item->icon ? " / icon" : "") +
                      (item->alpha < 1 ? " / dim" : ""));
    }
    return shown;
  }

  void pressRow(Page page, std::int64_t row) {
    creator_->VLOListPanePressedFor(pane<vlo::VLOListPane>(page), row);
    settle();
  }

  void pressIcon(Page page, std::int64_t row) {
    creator_->VLOListPaneDetailPressedFor(pane<vlo::VLOListPane>(page), row);
    settle();
  }

  /// The pages shown, by their keys.
  std::vector<std::string> shownPages() {
    std::vector<std::string> shown;
    for (const Page page : Page::allCases())
      if (creator_->vloPages->visibility[static_cast<std::size_t>(page.index())])
        shown.emplace_back(page.rawValue());
    return shown;
  }

  /// The titles the page list shows, in order.
  std::vector<std::string> shownTitles() {
    std::vector<std::string> titles;
    for (std::size_t index = 0; index < creator_->pages().size(); ++index)
      if (creator_->vloPages->visibility[index]) titles.push_back(creator_->pages()[index].title);
    return titles;
  }

  void save() {
    creator_->validateCreation();
    settle();
  }

  /// Turns `creator` to the page `key` and taps what shows `text` there, as the user does.
  void tapOnPage(CreatorScreen& creator, const std::string& key, const std::string& text) {
    creator.goToPage(key);
    this->settle();
    auto* page = creator.vloPages->getPageAt(creator.pageIndex(key).value_or(-1));
    ASSERT_NE(page, nullptr) << key;
    auto* shown = platform::ui::input::findVisibleViewWithText(*page, text);
    ASSERT_NE(shown, nullptr) << key << " " << text;
    this->tap(*shown);
    this->settle();
  }

  /// Whether a restart opens the store anew, as a real launch does, or keeps the objects in memory.
  enum class Store { reopened, kept };

  /// Keeps the screens' state, quits (`quitting` runs then) and launches again on a tablet, then
  /// lets `seconds` pass: the creator restored at the top of what the root presents, else null.
  Creator* restart(const std::function<void()>& quitting = {}, Store store = Store::reopened,
                   double seconds = 1) {
    const std::filesystem::path file =
        std::filesystem::path(folder_.path().toStdString()) / "restoration.json";
    EXPECT_TRUE(platform::ui::StateRestoration(file).save(root()));
    if (quitting) quitting();

    openWindow(platform::ui::testing::ScreenSize::tablet);
    navigation_.reset();
    if (store == Store::reopened) store_.reopen();
    root().setRestorationIdentifier("testRoot");
    platform::ui::StateRestoration(file).restore(root());
    settle(seconds);
    auto* navigation = dynamic_cast<platform::ui::NavigationController*>(root().presentedViewController());
    EXPECT_NE(navigation, nullptr);
    return navigation != nullptr ? dynamic_cast<Creator*>(navigation->topViewController()) : nullptr;
  }

  ScopedStore store_;
  QTemporaryDir folder_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  Creator* creator_ = nullptr;
};

/// The tile creators take no page enumeration here: they are reached through the frame's page
/// table.
struct TilePages;

/// The screen tests of the DM-screen tile creators: a fresh store with a main DM screen, the creator
/// opened for a new tile or to edit a stored one, and presses on its alerts.
template <class Creator, class Entity>
class TileCreatorTest : public CreatorScreenTest<Creator, TilePages> {
protected:
  /// `field` is the option's field that holds a stored tile of the kind.
  TileCreatorTest(const char* bundle,
                  platform::ui::SceneId<platform::ui::NavigationController> navigationScene,
                  Entity* UVLDMScreenOption::*field)
      : CreatorScreenTest<Creator, TilePages>(bundle), navigationScene_(navigationScene), field_(field) {
    main_ = this->store_.context().template insert<Screen>();
    EXPECT_TRUE(main_->setIsMain(true));
    EXPECT_TRUE(CoreDataStack::saveContext());
  }

  /// `opener` hears of the change, as the compendium or the DM screen that opened the creator.
  Creator& open(Entity* edited = nullptr, std::weak_ptr<CompendiumDelegate> opener = {}) {
    UVLDMScreenOption option{.isCustom = true};
    option.*field_ = edited;
    Creator& creator =
        this->openCreator(navigationScene_, std::move(opener), edited ? option.uvlObject() : nullptr);
    this->settle();
    // The user looks at the first page while the idle turns make the others.
    EXPECT_TRUE(platform::services::MainQueue::main().runIdleTasks());
    return creator;
  }

  /// Chooses row `row` of a list alert.
  void choose(quorin_alert::QuorinAlert* alert, std::int64_t row) {
    ASSERT_NE(alert, nullptr);
    alert->pressed(row, quorin_alert::QuorinAlertButtonCellState::deselected, std::nullopt);
    this->settle();
  }

  Screen* main_ = nullptr;
  platform::ui::SceneId<platform::ui::NavigationController> navigationScene_;
  Entity* UVLDMScreenOption::*field_;
};

} // namespace velmora::testing
