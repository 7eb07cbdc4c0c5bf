#pragma once

// What the tile creators' screen tests share: a fresh store with a main DM screen, the creator
// opened from its navigation scene for a new tile or an edit, and presses on its alerts.

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/compendium_delegate.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/object/uvl_object.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"

#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace velmora::testing {

template <class Creator, class Entity>
class TileCreatorTest : public quorin_alert::testing::AlertScreenTest {
protected:
  /// `field` is the option's field that holds a stored tile of the kind.
  TileCreatorTest(const char* bundle,
                  platform::ui::SceneId<platform::ui::NavigationController> navigationScene,
                  Entity* UVLDMScreenOption::*field)
      : storyboard_(platform::ui::Bundle::registerBundle(bundle).addStoryboard(
            std::make_unique<platform::ui::Storyboard>("Main"))),
        navigationScene_(navigationScene), field_(field) {
    addCreatorScenes(storyboard_);
    main_ = store_.context().insert<Screen>();
    EXPECT_TRUE(main_->setIsMain(true));
    EXPECT_TRUE(CoreDataStack::saveContext());
  }

  /// `opener` hears of the change, as the compendium or the DM screen that opened the creator.
  Creator& open(Entity* edited = nullptr, std::weak_ptr<CompendiumDelegate> opener = {}) {
    navigation_ = storyboard_.instantiate(navigationScene_);
    creator_ = dynamic_cast<Creator*>(navigation_->topViewController());
    UVLDMScreenOption option{.isCustom = true};
    option.*field_ = edited;
    creator_->receive(std::move(opener), edited ? option.uvlObject() : nullptr);
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    settle();
    return *creator_;
  }

  bool isOpen() { return root().presentedViewController() != nullptr; }

  /// Chooses row `row` of a list alert.
  void choose(quorin_alert::QuorinAlert* alert, std::int64_t row) {
    ASSERT_NE(alert, nullptr);
    alert->pressed(row, quorin_alert::QuorinAlertButtonCellState::deselected, std::nullopt);
    settle();
  }

  ScopedStore store_;
  Screen* main_ = nullptr;
  platform::ui::Storyboard& storyboard_;
  platform::ui::SceneId<platform::ui::NavigationController> navigationScene_;
  Entity* UVLDMScreenOption::*field_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  Creator* creator_ = nullptr;
};

} // namespace velmora::testing
