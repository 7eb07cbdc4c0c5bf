// The compendium list's rows: an object's badge, texts and source icon, and a folder's row.

#include "app/compendium/list/search_cell_setup.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/object/testing/object_kind_fixtures.h"
#include "app/universal/object/uvl_object.h"
#include "framework/ui/quorin_search_cell.h"
#include "platform/foundation/user_defaults.h"
#include "platform/graphics/font.h"
#include "platform/services/main_queue.h"
#include "platform/ui/testing/virtual_time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {
namespace {

using platform::graphics::Color;

struct SearchCellSetup : ::testing::Test {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  testing::ScopedStore store;
  std::unique_ptr<quorin::QuorinSearchCell> cell =
      quorin::QuorinSearchCell::nib().instantiateAs<quorin::QuorinSearchCell>();
};

TEST(SearchCellBadge, WhiteTextOnlyAboveTheContrastOfOneAndAHalf) {
  struct Case {
    Color bubble;
    Color text;
  };
  // Grey 215 gives a contrast just under 1.5 with white (about 1.44), grey 205 just over it (1.59).
  const Case cases[] = {
      {Color::white(), Color::black()},
      {Color::black(), Color::white()},
      {Color::fromRgb255(119, 119, 119), Color::white()},
      {Color::fromRgb255(215, 215, 215), Color::black()},
      {Color::fromRgb255(205, 205, 205), Color::white()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(badgeTextColor(c.bubble), c.text) << Color::contrastRatio(c.bubble, Color::white());
}

TEST_F(SearchCellSetup, AnObjectShowsItsBadgeTextsAndSourceIcon) {
  for (const testing::KindFixture& kind : testing::kindFixtures()) {
    const UVLObjectPtr builtIn = kind.builtIn();
    const UVLObjectPtr homeMade = kind.homeMade(kind.storeEntity(store, "Mine"));
    for (const UVLObjectPtr& object : {builtIn, homeMade}) {
      cell->set(4);
      setUp(*cell, *object);
      time.runUntilIdle();
      SCOPED_TRACE(kind.kind.rawValue() + (object->isCustom() ? " home-made" : " built-in"));
      EXPECT_EQ(cell->title->text(), object->name());
      EXPECT_EQ(cell->subtitle->text(), object->subtitle());
      EXPECT_EQ(cell->bubble->currentTitle(), object->badgeText());
      EXPECT_EQ(cell->bubble->backgroundColor(), object->color());
      EXPECT_EQ(cell->bubble->currentTitleColor(), badgeTextColor(object->color()));
      EXPECT_TRUE(cell->numButton->isHidden());
      EXPECT_FALSE(cell->actionButton->isUserInteractionEnabled());
      EXPECT_EQ(cell->actionButton->isHidden(), !object->sourceType().has_value());
    }
  }
}

// The rows drawn ahead while the list's texts are still read: the characters beyond ASCII they
// hold are asked for, and what comes afterwards runs, only once the texts are said read, whether
// that comes before the rows are drawn or after.
TEST_F(SearchCellSetup, TheRowsDrawnAheadAskForTheTextsCharactersOnlyOnceTheyAreRead) {
  const testing::KindFixture& kind = testing::kindFixtures().front();
  const UVLObjectList objects{kind.builtIn(), kind.homeMade(kind.storeEntity(store, "Mine"))};
  for (const bool readFirst : {true, false}) {
    SCOPED_TRACE(readFirst ? "read before the rows are drawn" : "read after");
    bool asked = false;
    bool afterwards = false;
    const std::function<void()> textsRead = drawSearchRowsAhead(
        objects, {320, 56}, platform::graphics::Font::system(17), 1.0,
        [&asked] {
          asked = true;
          return std::string("\u00e9");
        },
        [] { return true; }, [&afterwards] { afterwards = true; });
    if (readFirst) textsRead();
    ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
    EXPECT_EQ(asked, readFirst);
    EXPECT_EQ(afterwards, readFirst);
    if (!readFirst) textsRead();
    ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
    EXPECT_TRUE(asked);
    EXPECT_TRUE(afterwards);
  }
}

// Characters that are still being made when asked for are not waited for in a turn's slice: the
// turns wait to be told the texts are read again, ask again then, and only then go on to the end.
TEST_F(SearchCellSetup, TheRowsDrawnAheadAskAgainOnceToldWhenTheTextsCharactersWereStillMade) {
  const testing::KindFixture& kind = testing::kindFixtures().front();
  const UVLObjectList objects{kind.builtIn(), kind.homeMade(kind.storeEntity(store, "Mine"))};
  int asked = 0;
  bool afterwards = false;
  const std::function<void()> textsRead = drawSearchRowsAhead(
      objects, {320, 56}, platform::graphics::Font::system(17), 1.0,
      [&asked]() -> std::optional<std::string> {
        if (++asked == 1) return std::nullopt;
        return "\u00e9";
      },
      [] { return true; }, [&afterwards] { afterwards = true; });
  textsRead();
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(afterwards);
  textsRead();
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(afterwards);
}

// The row drawn ahead takes a row's texts and leaves its action button as built: hidden, no icon.
TEST_F(SearchCellSetup, AnObjectsTextsLeaveTheActionButtonAsItWas) {
  const UVLObjectPtr object = testing::kindFixtures().front().builtIn();
  ASSERT_TRUE(object->sourceType().has_value());
  setUpTexts(*cell, *object);
  time.runUntilIdle();
  EXPECT_EQ(cell->title->text(), object->name());
  EXPECT_EQ(cell->subtitle->text(), object->subtitle());
  EXPECT_EQ(cell->bubble->currentTitle(), object->badgeText());
  EXPECT_EQ(cell->bubble->backgroundColor(), object->color());
  EXPECT_TRUE(cell->actionButton->isHidden());
  EXPECT_FALSE(cell->actionButton->currentImage().has_value());
  setUp(*cell, *object);
  EXPECT_FALSE(cell->actionButton->isHidden());
  EXPECT_TRUE(cell->actionButton->currentImage().has_value());
}

TEST_F(SearchCellSetup, AHomeMadeObjectWithoutSourceTypeShowsNoSourceIcon) {
  auto* spell = store.context().insert<CustomPSpell>();
  ASSERT_TRUE(spell->setName("Quiet Bolt").ok());
  const UVLObjectPtr object = UVLSpell{true, std::nullopt, spell}.asObject();
  ASSERT_EQ(object->sourceType(), std::nullopt);
  setUp(*cell, *object);
  EXPECT_TRUE(cell->actionButton->isHidden());
}

TEST_F(SearchCellSetup, AFolderRowShowsNoCountNorActionAndIgnoresTouches) {
  cell->set(9); // a count shown by the row before
  time.runUntilIdle();
  setUpFolder(*cell, "Spell", "📚", Color::fromRgb255(241, 194, 78), "3 item(s)");
  time.runUntilIdle();
  EXPECT_EQ(cell->title->text(), "Spell");
  EXPECT_EQ(cell->subtitle->text(), "3 item(s)");
  EXPECT_EQ(cell->bubble->currentTitle(), "📚");
  EXPECT_EQ(cell->bubble->backgroundColor(), Color::fromRgb255(241, 194, 78));
  EXPECT_FALSE(cell->bubble->isUserInteractionEnabled());
  EXPECT_TRUE(cell->numButton->isHidden());
  EXPECT_TRUE(cell->actionButton->isHidden());
}

} // namespace
} // namespace velmora
