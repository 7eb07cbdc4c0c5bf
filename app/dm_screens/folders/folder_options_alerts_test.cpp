// The two folder alerts over a fresh store: what they list, which rows start checked, and what a
// toggle, a tap, a rename or a recolour stores.

#include "app/dm_screens/folders/vl_search_edit_dm_screen_folder_options_alert.h"
#include "app/dm_screens/folders/vl_search_view_dm_screen_folder_options_alert.h"

#include "app/services/dm_screens/built_in_screen_options.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "framework/look/du_di_vozar.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Each test starts with a fresh store and one folder attached to the default screen. The folder
// gets order 3 and no name, which is why the tests look for the title "Folder 3".
class FolderAlerts : public platform::ui::testing::ScreenTest {
protected:
  FolderAlerts() {
    screen_ = defaultScreenOptions();
    folder_ = store_.context().insert<ScreenFolder>();
    EXPECT_TRUE(folder_->setOrder(3).ok());
    EXPECT_TRUE(screen_->addToFolders(folder_).ok());
  }

  // Searches the screen's options by exact name and gives null when none matches, so callers
  // assert on the result before using it.
  ScreenOption* option(const std::string& name) {
    const auto options = screen_->options();
    const auto found = std::ranges::find_if(options, [&name](ScreenOption* o) { return o->name() == name; });
    return found == options.end() ? nullptr : *found;
  }

  // A failed ASSERT here returns from this helper alone; the calling test carries on with the tile
  // outside the folder.
  void moveIntoFolder(const std::string& name) {
    ScreenOption* tile = option(name);
    ASSERT_NE(tile, nullptr) << name;
    ASSERT_TRUE(folder_->addToOptions(tile).ok());
  }

  // Reads the tiles through a new UVLDMScreenObject on every call, so the result reflects the
  // folder's present members and not the rows an open alert copied earlier.
  std::vector<std::string> folderTiles() const {
    std::vector<std::string> names;
    for (const UVLDMScreenOption& tile : UVLDMScreenObject{true, std::nullopt, folder_}.folderOptions())
      names.push_back(tile.name());
    return names;
  }

  testing::ScopedStore store_;
  Screen* screen_ = nullptr;
  ScreenFolder* folder_ = nullptr;
};

TEST_F(FolderAlerts, TheListOpensTilesAndClosesOnlyForQuickLinks) {
  moveIntoFolder("Falling");
  moveIntoFolder("Calculator");
  std::vector<std::string> opened;
  int editTiles = 0;
  // The QPointer turns null once the list is deleted, so the later ASSERT_TRUE(list) shows that
  // opening "Falling" left the list alive.
  QPointer<VLSearchViewDMScreenFolderOptionsAlert> list =
      &quorin::VLSearchAlert::present(VLSearchViewDMScreenFolderOptionsAlert::make(
          *folder_, [&opened](const UVLDMScreenObject& entry) { opened.push_back(entry.name()); },
          [&editTiles] { ++editTiles; }, [] {}));
  // The alerts defer their row handlers to a later main queue turn, so the test settles before it
  // checks what a tap did.
  settle();
  EXPECT_TRUE(shows("Folder 3"));
  EXPECT_TRUE(shows("Simple Text"));
  EXPECT_TRUE(shows("App Location Tile"));
  snapshot("folder list");
  tap("Falling");
  settle();
  EXPECT_EQ(opened, std::vector<std::string>{"Falling"});
  ASSERT_TRUE(list);
  EXPECT_TRUE(shows("Folder 3"));
  tap("Calculator");
  settle();
  // "Calculator" takes the branch that dismisses the list before calling back, so its name is
  // still recorded although the title is gone.
  EXPECT_EQ(opened, (std::vector<std::string>{"Falling", "Calculator"}));
  EXPECT_FALSE(shows("Folder 3"));
}

TEST_F(FolderAlerts, TheEditorListsFolderTilesFirstAndStoresEveryToggle) {
  moveIntoFolder("Falling");
  // A loose tile named like a folder tile, apart from case and blanks, starts checked too.
  ScreenOption* twin = option("Surprise");
  ASSERT_NE(twin, nullptr);
  // Trimmed and lowercased, " FALLING " becomes "falling", the same key that "Falling" gives.
  ASSERT_TRUE(twin->setName(std::string(" FALLING ")).ok());
  auto editor = VLSearchEditDMScreenFolderOptionsAlert::make(*folder_, [](const UVLDMScreenObject&) {});
  const auto& entries = editor->entries();
  // Moving a tile into the folder shifts its row from the loose group to the folder group, so the
  // total equals that of the empty folder's editor.
  ASSERT_EQ(entries.size(), 121u);
  EXPECT_EQ(entries.front().name(), "Falling");
  const auto states = editor->getStates();
  const auto checked = std::ranges::count(states, std::optional<bool>(true));
  // The two are the folder's own "Falling" and its loose twin.
  EXPECT_EQ(checked, 2);
  quorin::VLSearchAlert::present(std::move(editor));
  settle();
  tap("Falling");
  settle();
  // The twin merely started checked and was never a member, so removing "Falling" leaves the
  // folder empty.
  EXPECT_TRUE(folderTiles().empty());
  tap("Calculator");
  settle();
  EXPECT_EQ(folderTiles(), std::vector<std::string>{"Calculator"});
  // Stored at once, without confirming.
  store_.reopen();
  // Goes through getMainScreen() because screen_ and folder_ were obtained before the store was
  // reopened.
  ASSERT_EQ(getMainScreen()->folders().size(), 1u);
  EXPECT_EQ(getMainScreen()->folders().front()->options().size(), 1u);
}

TEST_F(FolderAlerts, AnEmptyFolderEditorListsOnlyLooseTilesUnchecked) {
  auto editor = VLSearchEditDMScreenFolderOptionsAlert::make(*folder_, [](const UVLDMScreenObject&) {});
  // With no folder tiles there is no name to match, so every row comes from the screen's loose
  // tiles and starts unchecked.
  EXPECT_EQ(editor->entries().size(), 121u);
  for (const auto& state : editor->getStates())
    EXPECT_EQ(state, std::optional<bool>(false));
}

} // namespace
} // namespace velmora
