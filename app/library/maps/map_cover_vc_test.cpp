// The map screen over a fresh store: the cover a map opens with, what leaving stores, the modes
// and pens, fading the cover and deleting the map.

#include "app/library/maps/map_cover_vc.h"

#include "alert/quorin_alert.h"
#include "app/store/core_data_stack.h"
#include "app/store/image_controller.h"
#include "app/store/testing/scoped_store.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <memory>

namespace velmora {
namespace {

// One flat colour lets a single pixel stand for the whole picture, as in the checks of pixel (0,
// 0).
platform::graphics::Image picture(QColor color) {
  QImage pixels(40, 30, QImage::Format_ARGB32);
  pixels.fill(color);
  return platform::graphics::Image(pixels);
}

class MapCoverTest : public platform::ui::testing::ScreenTest {
protected:
  // The map takes its title and picture from the tile set as its parent, so both are inserted and
  // linked here. Saving at the end leaves the context without pending changes, so a later
  // `hasChanges()` check speaks only of what the screen did.
  MapCoverTest() {
    auto* tile = store_.context().insert<CDMSScrollableImage>();
    (void)tile->setName(std::string("Sunless Citadel"));
    (void)tile->setImageData(*picture(Qt::darkCyan).pngData());
    // No cover name is set, which is the state in which the screen starts with a black cover.
    map_ = store_.context().insert<CampaignMap>();
    (void)map_->setParent(tile);
    EXPECT_TRUE(CoreDataStack::saveContext());
  }

  // The map is handed over before the screen enters the window, so it is in place when the view
  // loads. The returned reference lives as long as `screen_`; a second call in the same test would
  // replace that screen.
  MapCoverVC& openMap() {
    screen_ = std::make_shared<MapCoverVC>();
    screen_->receive(map_);
    navigation_ = std::make_shared<platform::ui::NavigationController>(screen_);
    window().setRootViewController(navigation_);
    settle();
    return *screen_;
  }

  bool coverFileExists(const std::string& name) {
    return std::filesystem::exists(platform::foundation::documentsDirectory() / name);
  }

  // Members are destroyed in reverse order, so the fixture releases the navigation and the screen
  // before the store that owns `map_`.
  testing::ScopedStore store_;
  CampaignMap* map_ = nullptr;

private:
  std::shared_ptr<MapCoverVC> screen_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(MapCoverTest, AMapOpensUnderABlackCoverAndLeavingAfterAStrokeStoresANewCover) {
  MapCoverVC& screen = openMap();
  EXPECT_EQ(screen.title(), "Sunless Citadel");
  ASSERT_TRUE(screen.map->image().has_value());
  EXPECT_EQ(screen.map->image()->size(), (platform::graphics::Size{40, 30}));
  ASSERT_TRUE(screen.coverCanvas->drawingImage().has_value());
  EXPECT_EQ(screen.coverCanvas->drawingImage()->pixels().pixelColor(0, 0), QColor(Qt::black));
  snapshot("covered");

  // Leaving without a stroke must store nothing: the log shows that the early way out was taken,
  // and the map still has no cover name.
  platform::foundation::LogCapture console;
  screen.updateCover();
  EXPECT_TRUE(console.contains("updateCover didnt change"));
  EXPECT_FALSE(map_->coverName().has_value());

  std::string first;
  // The first pass stores a cover where there was none; the second replaces one, which must also
  // remove the old file.
  for (int visit = 0; visit < 2; ++visit) {
    // Reporting a stroke comes first, because `updateCover()` has just been shown to do nothing
    // without one.
    screen.canvasDidDraw();
    screen.updateCover();
    ASSERT_TRUE(map_->coverName().has_value()) << visit;
    EXPECT_TRUE(coverFileExists(*map_->coverName())) << visit;
    EXPECT_FALSE(store_.context().hasChanges());
    if (visit == 0) {
      first = *map_->coverName();
      // Without this pause the second name could equal the first, and both checks of the second
      // pass would fail.
      settle(1.1); // names come from the clock
    } else {
      EXPECT_NE(*map_->coverName(), first);
      EXPECT_FALSE(coverFileExists(first)); // the previous cover is removed
    }
  }
}

TEST_F(MapCoverTest, AStoredCoverIsWhatTheMapOpensWith) {
  // Alpha 0 cannot be mistaken for the default cover, which is opaque black, so the check tells a
  // loaded cover from a fresh one.
  QImage cover(40, 30, QImage::Format_ARGB32);
  cover.fill(Qt::transparent);
  // The file and its name must be in place before `openMap()`, since the cover is chosen while the
  // screen opens.
  const auto name = ImageController().saveImage(platform::graphics::Image(cover));
  ASSERT_TRUE(name.has_value());
  (void)map_->setCoverName(*name);
  MapCoverVC& screen = openMap();
  ASSERT_TRUE(screen.coverCanvas->drawingImage().has_value());
  EXPECT_EQ(screen.coverCanvas->drawingImage()->pixels().pixelColor(0, 0).alpha(), 0);
}

TEST_F(MapCoverTest, EachMenuButtonSelectsTheModeItsIconShows) {
  MapCoverVC& screen = openMap();
  struct Case {
    MapAction from;
    std::int64_t tag;
    MapAction to;
  };
  // The menu offers the two modes that are not active, so the meaning of a tag depends on the
  // current mode: tag 1 erases from move but moves from erase or draw. Tag 3 matches neither
  // button and leaves the mode as it was.
  for (const Case& c :
       {Case{MapAction::move, 1, MapAction::erase}, Case{MapAction::move, 2, MapAction::draw},
        Case{MapAction::erase, 1, MapAction::move}, Case{MapAction::erase, 2, MapAction::draw},
        Case{MapAction::draw, 1, MapAction::move}, Case{MapAction::draw, 2, MapAction::erase},
        Case{MapAction::draw, 3, MapAction::draw}}) {
    // The mode is set directly, so each case starts from its own `from` whatever the previous one
    // selected.
    screen.mapActionIndex = c.from;
    screen.refreshMapActions();
    screen.pencilPressed();
    EXPECT_TRUE(screen.mapActionsShowing);
    screen.mapActionPressed(c.tag);
    EXPECT_EQ(screen.mapActionIndex, c.to) << c.tag;
    EXPECT_FALSE(screen.mapActionsShowing);
    // A drag either scrolls the map or makes a stroke, so exactly one of the scroll view and the
    // canvas may take touches.
    EXPECT_EQ(screen.scrollview->isScrollEnabled(), c.to == MapAction::move);
    EXPECT_EQ(screen.coverCanvas->isUserInteractionEnabled(), c.to != MapAction::move);
    // `isDrawing` only matters while strokes are possible, so move mode makes no claim about it.
    if (c.to != MapAction::move) {
      EXPECT_EQ(screen.isDrawing, c.to == MapAction::draw);
    }
  }
  // Opening one panel closes the other.
  screen.pencilPressed();
  screen.sizePressed();
  EXPECT_TRUE(screen.mapActionSizeShowing);
  EXPECT_FALSE(screen.mapActionsShowing);
  screen.canvasWillDraw(); // the first stroke hides both
  EXPECT_FALSE(screen.mapActionSizeShowing);
}

TEST_F(MapCoverTest, PensSetTheColourAndTheWidthAndTheEraserKeepsThePen) {
  MapCoverVC& screen = openMap();
  // Picking a colour also switches to drawing; the screen was still in move mode here.
  screen.mapActionDrawColorPressed(1);
  EXPECT_EQ(screen.mapActionIndex, MapAction::draw);
  EXPECT_TRUE(screen.isDrawing);
  const platform::graphics::Color red = screen.coverCanvas->drawColor;
  EXPECT_NE(red, platform::graphics::Color::black());
  // Tag 3 is the eraser: it changes the mode but keeps both the red colour and index 1, so the pen
  // is still there on return to drawing.
  screen.mapActionDrawColorPressed(3);
  EXPECT_EQ(screen.mapActionIndex, MapAction::erase);
  EXPECT_FALSE(screen.isDrawing);
  EXPECT_EQ(screen.coverCanvas->drawColor, red);
  EXPECT_EQ(screen.mapActionDrawColorIndex, 1);

  // The test calls the handler itself after setting the value. One value feeds pen, eraser and the
  // height of the size preview.
  screen.sliderView->setValue(20);
  screen.mapActionSizeSliderChanged();
  EXPECT_EQ(screen.coverCanvas->defaultLineWidth, 20);
  EXPECT_EQ(screen.coverCanvas->eraserLineWidth, 20);
  EXPECT_EQ(screen.mapActionSizeViewHeight->constant(), 20);

  screen.glassesPressed();
  EXPECT_DOUBLE_EQ(screen.coverCanvas->alpha(), MapCoverVC::kCoverFadedAlpha);
  screen.glassesPressed();
  EXPECT_DOUBLE_EQ(screen.coverCanvas->alpha(), 1.0);
}

TEST_F(MapCoverTest, MapOptionsClearOrBlackOutTheCover) {
  MapCoverVC& screen = openMap();
  // Clearing comes first because the map opens black: alpha goes from 255 to 0 and back to 255. In
  // the other order, blacking out would change nothing and prove nothing.
  for (const auto& [option, alpha] : {std::pair{"Clear Black Out", 0}, std::pair{"Re-Black Out", 255}}) {
    screen.refreshBlackOut();
    settle();
    EXPECT_TRUE(shows("Map Options"));
    tap(option);
    settle();
    const auto cover = screen.coverCanvas->drawingImage();
    // A canvas without any drawing covers nothing, so it counts as alpha 0.
    const int shown = cover ? cover->pixels().pixelColor(0, 0).alpha() : 0;
    EXPECT_EQ(shown, alpha) << option;
  }
}

TEST_F(MapCoverTest, YesDeletesTheMapFromTheStore) {
  MapCoverVC& screen = openMap();
  // With a stroke pending, the map is deleted while its cover still waits to be stored.
  screen.canvasDidDraw();
  screen.trashPressed();
  settle();
  EXPECT_TRUE(shows("Are you sure you would like to delete this map from your session?"));
  tap("Yes");
  settle();
  // The screen must let go of the deleted map. The empty fetch and the lack of pending changes
  // below show that the deletion was also saved.
  EXPECT_EQ(screen.campaignMap, nullptr);
  const auto maps = store_.context().fetch<CampaignMap>(platform::store::FetchRequest("CampaignMap"));
  ASSERT_TRUE(maps);
  EXPECT_TRUE(maps->empty());
  EXPECT_FALSE(store_.context().hasChanges());
}

} // namespace
} // namespace velmora
