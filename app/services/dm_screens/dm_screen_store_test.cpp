/*
 * Runs the DM screen store functions against a scoped object store and checks what they return,
 * what is left stored and which lines they log. Tests build screens, folders and options through
 * the store's context, call one or two store functions, then read the objects back. A false
 * `hasChanges()` after a call shows that the function saved its own work, and `reopen()` shows
 * that the result reached the store. Screens, options and folders point at one another, so the
 * checks follow the links from both ends. `LogCapture` has to exist before the call whose lines it
 * is meant to hold.
 */
#include "app/services/dm_screens/dm_screen_store.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::foundation::LogCapture;
using testing::ScopedStore;
using testing::storedCount;

// Kept as a void function because `ASSERT_TRUE` returns from the function it stands in. A failed
// setter is therefore reported with its message, but the helper or test that called this carries
// on.
void checkStored(const platform::foundation::Status& status) {
  ASSERT_TRUE(status.ok()) << status.error().message;
}

// googletest makes a new fixture object for each test, so `store_` starts afresh and screens from
// one test are not seen by the next.
class DMScreenStoreTest : public ::testing::Test {
protected:
  platform::store::ObjectContext& context() { return store_.context(); }

  Screen* screen(bool isMain) {
    auto* screen = context().insert<Screen>();
    checkStored(screen->setIsMain(isMain));
    return screen;
  }

  // Uses the name as the recovery name too, and ties the option to its screen. An option that a
  // test later puts into a folder keeps this screen link, which is why folder contents also count
  // among `screen->options()`.
  ScreenOption* builtIn(Screen* screen, const std::string& name, const std::string& type, std::int16_t order,
                        bool hidden = false) {
    auto* option = context().insert<ScreenOption>();
    checkStored(option->setName(name));
    checkStored(option->setType(type));
    checkStored(option->setRecoveryName(name));
    checkStored(option->setOrder(order));
    checkStored(option->setIsHidden(hidden));
    checkStored(option->setMainScreen(screen));
    return option;
  }

  // A user's simple-text tile and, on `screen` when given, the option that shows it.
  std::pair<CDMSSimpleText*, ScreenOption*> userText(Screen* screen, const std::string& name,
                                                     std::int16_t order = 0) {
    auto* text = context().insert<CDMSSimpleText>();
    checkStored(text->setName(name));
    // Without a screen there is nothing to show the text on, so the pair carries a null option.
    if (screen == nullptr) return {text, nullptr};
    // Starts as a built-in option and is then turned into a custom, user-created one that points
    // at the text. The tile and the option each store the name separately, so a test can let the
    // two drift apart.
    auto* option = builtIn(screen, name, "simpleText", order);
    checkStored(option->setIsCustom(true));
    checkStored(option->setIsUserCreated(true));
    checkStored(option->setCustomSimpleText(text));
    return {text, option};
  }

  ScreenFolder* folder(Screen* screen, const std::string& name, std::int16_t order, bool hidden = false) {
    auto* folder = context().insert<ScreenFolder>();
    checkStored(folder->setName(name));
    checkStored(folder->setOrder(order));
    checkStored(folder->setIsHidden(hidden));
    // The link is made from the screen's side here, while `builtIn` sets it from the option's
    // side.
    checkStored(screen->addToFolders(folder));
    return folder;
  }

  // Carries only the custom flag and the pointer to the text. A name that turns up on an option
  // made from this object must therefore come from the text itself.
  static UVLObject tileObject(CDMSSimpleText* text) {
    UVLObject object(UVLType::simpleText);
    UVLDMScreenOption option;
    option.isCustom = true;
    option.customSimpleText = text;
    object.dmScreen = option;
    return object;
  }

  static std::vector<std::string> names(const std::vector<UVLDMScreenObject>& entries) {
    std::vector<std::string> result;
    for (const auto& entry : entries)
      result.push_back(entry.name());
    return result;
  }

  static std::vector<std::string> names(const std::vector<ScreenOption*>& options) {
    std::vector<std::string> result;
    for (const auto* option : options)
      result.push_back(option->name().value_or("<none>"));
    return result;
  }

  ScopedStore store_;
};

// Three screens are flagged main and one is not. The repair drops two of the three, so two screens
// remain, and the removed ones take their "Cover" options with them: three options become one.
TEST_F(DMScreenStoreTest, TheOldestOfRepeatedMainScreensIsKeptAndTheOthersRemoved) {
  Screen* oldest = screen(true);
  builtIn(oldest, "Cover", "informationTable", 0);
  for (int copy = 0; copy < 2; ++copy)
    builtIn(screen(true), "Cover", "informationTable", 0);
  screen(false);
  // Saving first leaves nothing pending, so unsaved changes found further down could only come
  // from the repair.
  ASSERT_TRUE(CoreDataStack::saveContext());

  LogCapture log;
  EXPECT_EQ(getMainScreen(), oldest);
  EXPECT_TRUE(log.contains("repairing screens : keeping the oldest of 3"));
  // The second call finds a single main screen and must give the same object again.
  EXPECT_EQ(getMainScreen(), oldest);
  EXPECT_EQ(getAllScreens().size(), 2u);
  EXPECT_EQ(storedCount<ScreenOption>(), 1u);
  EXPECT_FALSE(context().hasChanges());
  EXPECT_TRUE(context().isConsistent());

  store_.reopen();
  ASSERT_NE(getMainScreen(), nullptr);
  EXPECT_EQ(getAllScreens().size(), 2u);
}

// The copy gets its own options and folders but shares the user's text tile. The main screen holds
// two loose options and a folder of three, which gives the five options expected on the copy.
TEST_F(DMScreenStoreTest, ACampaignKeepsOneScreenCopiedFromTheMainScreen) {
  Screen* main = screen(true);
  auto [text, textOption] = userText(main, "Notes", 1);
  builtIn(main, "Cover", "informationTable", 0, true);
  ScreenFolder* tools = folder(main, "Tools", 2);
  checkStored(tools->setColor(4));
  for (const char* name : {"Falling", "Light", "Potions"})
    checkStored(tools->addToOptions(builtIn(main, name, "simpleText", 3)));
  auto* campaign = context().insert<Campaign>();
  // Looking up a campaign without a screen gives null and does not create one.
  EXPECT_EQ(getScreen(*campaign), nullptr);

  Screen* copy = createCampaignScreen(*campaign);
  EXPECT_FALSE(context().hasChanges());
  EXPECT_EQ(getScreen(*campaign), copy);
  EXPECT_EQ(getScreen(*campaign), copy);
  EXPECT_EQ(getAllScreens().size(), 2u);
  EXPECT_FALSE(copy->isMain());
  EXPECT_EQ(getMainScreen(), main);

  EXPECT_EQ(names(getScreenObjects(*copy)), (std::vector<std::string>{"Cover", "Notes", "Tools"}));
  EXPECT_EQ(copy->options().size(), 5u);
  // Sorted by order, index 0 is the hidden "Cover", 1 is "Notes" and 2 is the "Tools" folder; the
  // checks below rely on these positions.
  const std::vector<UVLDMScreenObject> entries = getScreenObjects(*copy);
  ASSERT_NE(entries[2].folder, nullptr);
  EXPECT_NE(entries[2].folder, tools);
  EXPECT_EQ(entries[2].folder->color(), 4);
  EXPECT_EQ(entries[2].folder->options().size(), 3u);
  // Options inside the copied folder must belong to the new screen; a link back to `main` would
  // mix the two screens.
  for (ScreenOption* inside : entries[2].folder->options())
    EXPECT_EQ(inside->mainScreen(), copy);
  ASSERT_TRUE(entries[0].option && entries[1].option);
  EXPECT_TRUE(entries[0].option->screenOption->isHidden());
  EXPECT_EQ(entries[1].option->screenOption->customSimpleText(), text);
  EXPECT_NE(entries[1].option->screenOption, textOption);
  // The tile now knows two options, the original on the main screen and the one on the copy.
  EXPECT_EQ(text->screenOptions().size(), 2u);
  EXPECT_TRUE(context().isConsistent());
}

// Orders are chosen to collide and interleave: "Hidden" and "Shown" both have order 1, and the
// loose option is expected before the folder. Options inside a folder are left out of the entry
// list but appear in the flat option list, sorted by their own order.
TEST_F(DMScreenStoreTest, EntriesAreLooseOptionsAndFoldersInOrder) {
  Screen* main = screen(true);
  builtIn(main, "Second", "rollTable", 2);
  builtIn(main, "Hidden", "rollTable", 1, true);
  ScreenFolder* shown = folder(main, "Shown", 1);
  folder(main, "Put away", 0, true);
  checkStored(shown->addToOptions(builtIn(main, "Inside", "rollTable", 0, true)));
  checkStored(shown->addToOptions(builtIn(main, "Also inside", "rollTable", 5)));

  EXPECT_EQ(names(getScreenObjects(*main)),
            (std::vector<std::string>{"Put away", "Hidden", "Shown", "Second"}));
  EXPECT_EQ(names(getVisibleScreenObjects(*main)), (std::vector<std::string>{"Shown", "Second"}));
  EXPECT_EQ(names(getScreenOptions(*main)),
            (std::vector<std::string>{"Inside", "Hidden", "Second", "Also inside"}));
  // Visibility is judged per option: "Inside" is dropped although its folder is shown.
  EXPECT_EQ(names(getVisibleScreenOptions(*main)), (std::vector<std::string>{"Second", "Also inside"}));
  // A folder lists its options A to Z.
  EXPECT_EQ(names(getMainScreenStandardOptions()),
            (std::vector<std::string>{"Hidden", "Also inside", "Inside", "Second"}));
  EXPECT_EQ(getScreenOptions(DnDDMScreenTileType::rollTable).size(), 4u);
  // Names are matched with their case, so "hidden" finds nothing.
  EXPECT_EQ(getMainScreenOption("Hidden"), getScreenOptions(*main)[1]);
  EXPECT_EQ(getMainScreenOption("hidden"), nullptr);
}

TEST_F(DMScreenStoreTest, OptionsThatCannotBeReadAsTilesAreLeftOutWithALine) {
  Screen* main = screen(true);
  builtIn(main, "Cover", "informationTable", 0);
  // The type text names no known kind, so the conversion fails. The log line gives the option's
  // name and its order, 1.
  ScreenOption* broken = builtIn(main, "Lost", "noSuchKind", 1);
  checkStored(broken->setIsUserCreated(true));

  LogCapture log;
  EXPECT_EQ(getUniversalScreenOptions(*main).size(), 1u);
  EXPECT_TRUE(log.contains("failed conversion, Lost, 1"));

  std::vector<UVLDMScreenOption> handed;
  bool called = false;
  // This overload hands its result over on the main queue, not during the call. The lambda writes
  // to locals by reference, so they must live until the queue has run.
  getScreenOptions(*main, [&](const std::vector<UVLDMScreenOption>& options) {
    handed = options;
    called = true;
  });
  EXPECT_FALSE(called);
  platform::services::MainQueue::main().runUntilIdle();
  ASSERT_TRUE(called);
  EXPECT_EQ(handed.size(), 1u);
}

// Four campaign screens cover the ways a tile can be present or absent. A differing trailing
// space, a name in other case inside a folder, and an unreadable option pointing at the same text
// all count as present. Only `without` gets a new option, and the main screen is left alone.
TEST_F(DMScreenStoreTest, ANewTileReachesEveryCampaignScreenOnce) {
  Screen* main = screen(true);
  Screen* withTile = screen(false);
  Screen* inFolder = screen(false);
  Screen* unreadable = screen(false);
  Screen* without = screen(false);
  auto [text, option] = userText(withTile, "Notes ");
  // This is a different text object, so only its name, compared without regard to case, can mark
  // the tile as present.
  auto [other, folded] = userText(inFolder, "notes");
  checkStored(folder(inFolder, "Box", 0)->addToOptions(folded));
  auto [_, broken] = userText(unreadable, "Renamed");
  checkStored(broken->setType("noSuchKind"));
  checkStored(broken->setCustomSimpleText(text));
  // Renamed after the option was made, so the option on `withTile` keeps "Notes " while the tile
  // is now "Notes".
  checkStored(text->setName("Notes"));

  LogCapture log;
  updateAllScreensWithNew(tileObject(text));
  EXPECT_FALSE(context().hasChanges());
  EXPECT_EQ(std::ranges::count(log.lines(), "updateAllScreensWithNew(option:) creating : Notes"), 1);
  // One line for the option created and one for the option that could not be read.
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("failed conversion, Renamed, 0"));
  EXPECT_TRUE(main->options().empty());
  EXPECT_EQ(withTile->options().size(), 1u);
  EXPECT_EQ(inFolder->options().size(), 1u);
  EXPECT_EQ(unreadable->options().size(), 1u);
  ASSERT_EQ(without->options().size(), 1u);
  ScreenOption* added = without->options()[0];
  EXPECT_EQ(added->name(), "Notes");
  EXPECT_EQ(added->type(), "simpleText");
  // The new option takes its type text as recovery name, unlike the options built by `userText`.
  EXPECT_EQ(added->recoveryName(), "simpleText");
  EXPECT_TRUE(added->isUserCreated() && added->isCustom() && !added->isHidden());
  EXPECT_EQ(added->customSimpleText(), text);

  // A repeated call adds nothing: the four campaign screens hold one option each.
  updateAllScreensWithNew(tileObject(text));
  EXPECT_EQ(storedCount<ScreenOption>(), 4u);
}

// Names are compared trimmed and without case, and the lowest order wins. The roll table "Cover"
// stays beside the information table of that name, while the `tableReference` "COVER" counts as a
// repeat even though no earlier option has that exact type.
TEST_F(DMScreenStoreTest, CleaningRemovesLaterRepeatsOfTheSameKind) {
  Screen* main = screen(true);
  builtIn(main, "Cover", "informationTable", 0);
  builtIn(main, "Cover", "rollTable", 1);
  builtIn(main, " cover\n", "informationTable", 2);
  builtIn(main, "COVER", "tableReference", 3);
  builtIn(main, "Light", "informationTable", 4);
  ASSERT_TRUE(CoreDataStack::saveContext());

  LogCapture log;
  cleanScreenOptions(*main);
  // Removed names are logged as stored, with the leading space and line break of " cover\n"
  // intact.
  EXPECT_TRUE(log.contains("cleaning : isMain (true), options removed :  cover\n, COVER"));
  EXPECT_FALSE(context().hasChanges());
  EXPECT_EQ(names(getScreenOptions(*main)), (std::vector<std::string>{"Cover", "Cover", "Light"}));

  // A fresh capture, so that the exact comparison below sees only the second run's lines.
  LogCapture again;
  cleanScreenOptions(*main);
  EXPECT_EQ(again.lines(), std::vector<std::string>{"no cleaning required"});
}

// All three start at 9, so each expected order must have been written by the call. The entry with
// neither option nor folder still uses up position 2, which puts C at 3.
TEST_F(DMScreenStoreTest, StoringAnOrderCountsEveryEntry) {
  Screen* main = screen(true);
  ScreenFolder* a = folder(main, "A", 9);
  ScreenOption* b = builtIn(main, "B", "rollTable", 9);
  ScreenOption* c = builtIn(main, "C", "rollTable", 9);
  saveScreenObjectOrder({{true, std::nullopt, a},
                         {false, UVLDMScreenOption::fromOption(b), nullptr},
                         {false, std::nullopt, nullptr},
                         {false, UVLDMScreenOption::fromOption(c), nullptr}});
  EXPECT_FALSE(context().hasChanges());
  EXPECT_EQ(a->order(), 0);
  EXPECT_EQ(b->order(), 1);
  EXPECT_EQ(c->order(), 3);
}

// Options that point at a deleted folder or tile go with it, on every screen; the store's own
// consistency check and a reopened store agree.
TEST(DMScreenStoreDeletion, DeletingAFolderOrATileLeavesNoBrokenOptions) {
  for (const bool deleteFolder : {true, false}) {
    SCOPED_TRACE(deleteFolder ? "folder" : "tile");
    // Each pass gets its own store, since the first deletion would change the counts of the
    // second.
    ScopedStore store;
    auto& context = store.context();
    auto* main = context.insert<Screen>();
    checkStored(main->setIsMain(true));
    auto* text = context.insert<CDMSSimpleText>();
    checkStored(text->setName("Notes"));
    auto* box = context.insert<ScreenFolder>();
    checkStored(main->addToFolders(box));
    auto* option = context.insert<ScreenOption>();
    checkStored(option->setIsCustom(true));
    checkStored(option->setIsUserCreated(true));
    checkStored(option->setType("simpleText"));
    checkStored(option->setCustomSimpleText(text));
    checkStored(option->setMainScreen(main));
    checkStored(box->addToOptions(option));
    // Copies the main screen, so the text is now shown by two options in two folders, one pair per
    // screen.
    createCampaignScreen(*context.insert<Campaign>());
    ASSERT_EQ(text->screenOptions().size(), 2u);

    // Typed as the common base because a folder pointer and a text pointer cannot be the two arms
    // of one conditional expression.
    platform::store::ManagedObject* deleted = box;
    if (!deleteFolder) deleted = text;
    checkStored(context.deleteObject(deleted));
    ASSERT_TRUE(CoreDataStack::saveContext());
    EXPECT_TRUE(context.isConsistent());
    store.reopen();
    // Deleting the main screen's folder leaves the campaign's copy alone.
    EXPECT_EQ(storedCount<ScreenOption>(), deleteFolder ? 1u : 0u);
    // Deleting the folder leaves the copy's folder and option. Deleting the text removes both
    // options but keeps both folders, now empty.
    EXPECT_EQ(storedCount<ScreenFolder>(), deleteFolder ? 1u : 2u);
    // In the tile pass no options are left, so the inner checks only bite in the folder pass.
    for (Screen* each : getAllScreens()) {
      for (ScreenOption* stored : getScreenOptions(*each)) {
        EXPECT_NE(stored->customSimpleText(), nullptr);
        ASSERT_NE(stored->folder(), nullptr);
        EXPECT_EQ(stored->folder()->screen(), each);
      }
    }
  }
}

} // namespace
} // namespace velmora
