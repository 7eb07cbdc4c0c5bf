#pragma once

// What the screen tests of the page-frame creators share: the creators' scenes over a fresh store,
// the creator opened from its navigation scene as an opener hands it a record, saving, and quitting
// with the creator open and launching again from its kept state.

#include "app/creators/creator_storyboard.h"
#include "app/store/testing/scoped_store.h"
#include "app/ui/compendium_delegate.h"
#include "app/universal/object/uvl_object.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

namespace velmora::testing {

template <class Creator>
class CreatorScreenTest : public platform::ui::testing::ScreenTest {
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

  void save() {
    creator_->validateCreation();
    settle();
  }

  /// Keeps the screens' state, quits (`quitting` runs then) and launches again on a tablet with the
  /// store opened anew: the creator restored at the top of what the root presents, else null.
  Creator* restart(const std::function<void()>& quitting = {}) {
    const std::filesystem::path file =
        std::filesystem::path(folder_.path().toStdString()) / "restoration.json";
    EXPECT_TRUE(platform::ui::StateRestoration(file).save(root()));
    if (quitting) quitting();

    openWindow(platform::ui::testing::ScreenSize::tablet);
    navigation_.reset();
    store_.reopen();
    root().setRestorationIdentifier("testRoot");
    platform::ui::StateRestoration(file).restore(root());
    settle();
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

} // namespace velmora::testing
