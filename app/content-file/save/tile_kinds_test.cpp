// DM-screen tiles from a batch: new, updated over the stored tile of their kind, blocked by a tile
// of another kind; a roll table's combination tables stored as its tiers, never as a tier of
// itself; hostile records refused whole, unreadable pictures and unknown group items left out.

#include "app/content-file/save/tile_kinds.h"

#include "app/content-file/import/batch/testing/fresh_import_store.h"
#include "app/content-file/records/dm_tile_records.h"
#include "app/store/testing/stored_records.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "platform/foundation/log.h"
#include "platform/graphics/image.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::FreshImportStore;
using velmora::testing::storedContents;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

// What one import left behind. `result` stays empty until the completion has run, which is how a
// second call, or none at all, is noticed.
struct TileRun {
  std::optional<ImportResult> result;
  Names lines;
  Names console;
};

// Runs one list to its end and gathers all it reported. `Record` is deduced from `link` alone,
// because a braced list takes no part in deduction; that lets callers write `{record}` without
// naming the vector's type.
template <class Record>
TileRun saveTileList(void (*link)(std::vector<Record>, ImportProgress, ImportCompletion),
                     std::vector<Record> records) {
  TileRun outcome;
  platform::foundation::LogCapture log;
  // Both callbacks hold `outcome` by reference, so they may only run while this function does.
  link(
      std::move(records), [&](const std::string& line) { outcome.lines.push_back(line); },
      [&](ImportResult result) {
        EXPECT_FALSE(outcome.result) << "the list ends once";
        outcome.result = std::move(result);
      });
  // The list may finish on later turns of the main queue, so the queue is drained before the
  // result is checked and before the console lines are copied out of the capture.
  EXPECT_TRUE(platform::services::MainQueue::main().runUntilIdle());
  EXPECT_TRUE(outcome.result);
  outcome.console = log.lines();
  return outcome;
}

// The colour and icon here fit, so a tile is refused for its look only where a test overrides one
// of them.
template <class Record>
Record tileRecord(const std::string& name) {
  Record record{};
  record.name = name;
  record.color = 3;
  record.icon = 2;
  return record;
}

// Each entry carries its position in the row: the size is read before the push, so the cells "d6"
// and "Hoard" get 0 and 1. Rows that are no dice result, such as headers, keep both bounds at 0.
DnDImportTableRow tileRow(std::vector<std::string> cells, std::int64_t start = 0, std::int64_t end = 0) {
  DnDImportTableRow row;
  for (std::string& cell : cells)
    row.entries.push_back({static_cast<std::int64_t>(row.entries.size()), std::move(cell), 6.0});
  row.startProb = start;
  row.endProb = end;
  return row;
}

// Without tiers the record holds one table of two rows: a header whose second cell repeats the
// name, then one result for 1 to 6. Other tests reach into this shape:
// `rollTables.front().front()` is the header and `rollTables.front().back()` the result row.
DnDImportRollTableDMTile rollTable(const std::string& name,
                                   std::vector<DnDImportRollTableDMTile> tiers = {}) {
  auto record = tileRecord<DnDImportRollTableDMTile>(name);
  record.rollTables = {{tileRow({"d6", name}), tileRow({"1-6", "Coins"}, 1, 6)}};
  // With tiers the record has no rows of its own and is made of its combination tables alone, with
  // the flag that has them linked as tiers.
  if (!tiers.empty()) {
    record.isCombinationTable = true;
    record.rollTables.clear();
    record.combinationTables = std::move(tiers);
  }
  return record;
}

// Compares the stored name exactly, so case and spaces count here, unlike in the import's own
// matching. Gives null when no table has the name; the pointer is the stored object itself, not a
// copy.
CDMSRollTable* storedRollTable(const std::string& name) {
  for (CDMSRollTable* table : storedRecords<CDMSRollTable>())
    if (table->name() == name) return table;
  return nullptr;
}

// Keeps the order in which the table gives its tiers, so a test can check order as well as
// membership. A tier without a name shows as an empty string instead of being skipped.
Names tierNames(const CDMSRollTable& table) {
  Names names;
  for (const CDMSRollTable* tier : table.multitierTables())
    names.push_back(tier->name().value_or(""));
  return names;
}

/// One list of each tile kind, named alike: saving it twice gives "new saved" then "updated",
/// with the untrimmed name in the lines and one stored tile.
struct TileKindCase {
  // Must be the exact label the import reports, since the expected lines and result texts are
  // built from it, as in "Simple Text : new saved Weather" and "✅ Weather (Simple Text)".
  std::string kind;
  std::function<TileRun(const std::string& name)> save;
  // Counts the stored tiles of this kind only, so a tile wrongly stored under another kind would
  // not raise it.
  std::function<std::size_t()> count;
};

std::vector<TileKindCase> tileKindCases() {
  auto images = [](const std::string& name) {
    auto record = tileRecord<DnDImportScrollableImageDMTile>(name);
    // A real PNG made in memory, because bytes that cannot be read as a picture would count as no
    // picture.
    record.image =
        *platform::graphics::Image::filled(platform::graphics::Color::fromRgb255(40, 90, 160)).pngData();
    return saveTileList(saveScrollableImages, {record});
  };
  return {
      {"Information Table",
       [](const std::string& name) {
         auto record = tileRecord<DnDImportInformationTableDMTile>(name);
         // A second table and a row with a single cell go along to show that such a record is
         // still saved and then updated like a plain one.
         record.tables = {{tileRow({"Level", "Gold"}), tileRow({"1", "10"})}, {tileRow({"ignored"})}};
         return saveTileList(saveInformationTables, {record});
       },
       storedCount<CDMSInformationTable>},
      {"Roll table", [](const std::string& name) { return saveTileList(saveRollTables, {rollTable(name)}); },
       storedCount<CDMSRollTable>},
      {"Simple Text",
       [](const std::string& name) {
         return saveTileList(saveSimpleTexts, {tileRecord<DnDImportSimpleTextDMTile>(name)});
       },
       storedCount<CDMSSimpleText>},
      {"Glossary Dropdown",
       [](const std::string& name) {
         auto record = tileRecord<DnDImportGlossaryDropdownDMTile>(name);
         record.dropdowns = {tileRow({"Term", "Meaning"}), tileRow({"one cell"})};
         return saveTileList(saveGlossaryDropdowns, {record});
       },
       storedCount<CDMSGlossaryDropdown>},
      {"Scrollable Image", images, storedCount<CDMSScrollableImage>},
      {"Compendium Group",
       [](const std::string& name) {
         return saveTileList(saveCompendiumGroups, {tileRecord<DnDImportCompendiumGroupDMTile>(name)});
       },
       storedCount<CDMSCompendiumGroup>},
  };
}

TEST(SaveTiles, EachKindIsSavedThenUpdatedByItsTrimmedName) {
  for (const TileKindCase& c : tileKindCases()) {
    SCOPED_TRACE(c.kind);
    // Each kind needs a store of its own: the "Weather" tile of the kind before would otherwise
    // block this one as a tile of another kind.
    FreshImportStore fresh;
    const TileRun first = c.save("Weather");
    EXPECT_EQ(first.lines, Names{c.kind + " : new saved Weather"});
    EXPECT_EQ(first.result->errorDescription, "✅ Weather (" + c.kind + ")");
    // Differs from the stored name in case, leading spaces and a line break, yet must match it.
    // The line still shows the name as the file gave it, so "updated " followed by "  weather\n"
    // has three spaces in a row.
    const TileRun again = c.save("  weather\n");
    EXPECT_EQ(again.lines, Names{c.kind + " : updated   weather\n"});
    EXPECT_TRUE(again.result->success);
    EXPECT_EQ(c.count(), 1u) << "updated, not stored twice";
  }
}

// A list looks its names up once and keeps in step with what it writes: a later record of the list
// meets what an earlier one stored, a roll table's tiers and a group written on a later turn too.
TEST(SaveTiles, ALaterRecordOfTheListMeetsWhatAnEarlierOneStored) {
  struct Case {
    std::string kind;
    std::function<TileRun()> save;
    Names lines;
    std::function<std::size_t()> count;
    // The number of tiles left in the store, which can differ from the number of records: the roll
    // table case ends with two, Hoard and its tier, because the second record updates that tier.
    std::size_t stored;
  };
  const std::vector<Case> cases{
      {"simple texts",
       [] {
         return saveTileList(saveSimpleTexts, {tileRecord<DnDImportSimpleTextDMTile>("Weather"),
                                               tileRecord<DnDImportSimpleTextDMTile>(" weather")});
       },
       {"Simple Text : new saved Weather", "Simple Text : updated  weather"},
       storedCount<CDMSSimpleText>,
       1},
      {"a roll table's tier",
       [] {
         // "Gems Tier" is never a record of the list itself; it is stored only as part of Hoard.
         // The second record must still find it, or a third table would appear.
         return saveTileList(saveRollTables,
                             {rollTable("Hoard", {rollTable("Gems Tier")}), rollTable("gems tier")});
       },
       {"Roll table : new saved Hoard", "Roll table : updated gems tier"},
       storedCount<CDMSRollTable>,
       2},
      {"compendium groups",
       [] {
         return saveTileList(saveCompendiumGroups, {tileRecord<DnDImportCompendiumGroupDMTile>("Hoard"),
                                                    tileRecord<DnDImportCompendiumGroupDMTile>("HOARD")});
       },
       {"Compendium Group : new saved Hoard", "Compendium Group : updated HOARD"},
       storedCount<CDMSCompendiumGroup>,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    FreshImportStore fresh;
    const TileRun run = c.save();
    EXPECT_EQ(run.lines, c.lines);
    EXPECT_EQ(c.count(), c.stored);
  }
}

TEST(SaveTiles, AnEmptyListAnswersAtOnceWithItsText) {
  FreshImportStore fresh;
  std::optional<ImportResult> result;
  // Called directly and not through `saveTileList`, which drains the main queue and would hide an
  // answer that came late. No progress callback is given either.
  saveGlossaryDropdowns({}, {}, [&](ImportResult done) { result = std::move(done); });
  ASSERT_TRUE(result) << "before the call returns";
  EXPECT_EQ(result->errorDescription, "No Dropdown Glossaries to import");
}

TEST(SaveTiles, ATileOfAnotherKindBlocksTheRecordAndNothingIsWritten) {
  FreshImportStore fresh;
  // Both blocking tiles are stored through the tile writers. A PDF location has no list link of
  // its own among the six kinds, yet its name must block as well.
  ASSERT_TRUE(saveInformationTableTile(nullptr, {"maps", "stored", 0, 0}, {}));
  ASSERT_TRUE(savePDFLocationTile(nullptr, {"Harbour Page", "", 0, 0}, {}, std::nullopt, nullptr));
  // Taken after the two tiles are stored, so the later comparison covers only what the import
  // itself did.
  const std::string before = storedContents();

  const TileRun run = saveTileList(saveSimpleTexts, {tileRecord<DnDImportSimpleTextDMTile>("Maps"),
                                                     tileRecord<DnDImportSimpleTextDMTile>("harbour page ")});
  EXPECT_EQ(run.lines, (Names{"Simple Text : duplicate/no update Maps",
                              "Simple Text : duplicate/no update harbour page "}));
  // One line per record, in list order and joined by "\r\n". The second name keeps its trailing
  // space, hence the two spaces before its kind.
  EXPECT_EQ(run.result->errorDescription,
            "❌ Maps (Simple Text): a stored Information Table has this name\r\n"
            "❌ harbour page  (Simple Text): a stored PDF Location has this name");
  EXPECT_EQ(storedContents(), before);
}

TEST(SaveTiles, CombinationTablesBecomeTiersStoredFirstAndReportedOnTheConsole) {
  FreshImportStore fresh;
  const TileRun run =
      saveTileList(saveRollTables, {rollTable("Hoard", {rollTable("Coins Tier"), rollTable("Gems Tier")})});
  EXPECT_EQ(run.result->errorDescription, "✅ Hoard (Roll table)")
      << "one line for the table, none for its tiers";
  EXPECT_EQ(run.lines, Names{"Roll table : new saved Hoard"});
  // The tier's line must be looked for in the console, since `lines` holds what went to the
  // progress callback, and that names Hoard alone.
  EXPECT_NE(std::ranges::find(run.console, "Roll table : new saved Gems Tier"), run.console.end());
  ASSERT_NE(storedRollTable("Hoard"), nullptr);
  EXPECT_TRUE(storedRollTable("Hoard")->isMultitieredTable());
  EXPECT_EQ(tierNames(*storedRollTable("Hoard")), (Names{"Coins Tier", "Gems Tier"}));
  EXPECT_EQ(storedCount<CDMSRollTable>(), 3u);

  // Without the flag the tiers are stored but not linked.
  auto unflagged = rollTable("Hoard", {rollTable("Gems Tier")});
  // The helper set the flag because a tier was given; clearing it leaves the combination table in
  // the record. Hoard and Gems Tier are both stored already, so they are updated and the count
  // stays at three with Coins Tier.
  unflagged.isCombinationTable.reset();
  saveTileList(saveRollTables, {unflagged});
  EXPECT_EQ(storedCount<CDMSRollTable>(), 3u);
}

TEST(SaveTiles, NoRollTableBecomesATierOfItself) {
  FreshImportStore fresh;
  // Hoard has to be stored before Gems, whose tier option points at the stored Hoard object.
  saveTileList(saveRollTables, {rollTable("Hoard")});
  // Gems is stored with Hoard as its tier; the file then makes Gems a tier of Hoard, and names
  // Hoard as a tier of itself.
  ASSERT_TRUE(saveRollTableTile(nullptr, {"Gems", "", 0, 0}, nullptr, true, {[] {
                                  UVLDMScreenOption option;
                                  option.customRollTable = storedRollTable("Hoard");
                                  return option;
                                }()}));
  auto gems = rollTable("Gems");
  // With no rows and no tiers in the record, the only way from Gems back to Hoard is the tier its
  // stored table already has. The import must therefore look at the store and not just at the
  // file.
  gems.rollTables.clear();
  const TileRun run =
      saveTileList(saveRollTables, {rollTable("Hoard", {rollTable(" hoard"), gems, rollTable("Coins")})});
  ASSERT_TRUE(run.result->success);
  // Of the three tiers offered, " hoard" is the table's own name once trimmed and compared without
  // case, and Gems reaches Hoard through its stored tier. Only Coins is left to link.
  EXPECT_EQ(run.result->errorDescription, "✅ Hoard (Roll table): 2 combination tables were left out ( hoard "
                                          "and Gems): a table cannot be a tier of "
                                          "itself");
  const CDMSRollTable* hoard = storedRollTable("Hoard");
  ASSERT_NE(hoard, nullptr);
  EXPECT_EQ(tierNames(*hoard), Names{"Coins"});
  // An exported record holds its tiers' records in turn, so a loop among stored tiers would leave
  // this call without an end.
  EXPECT_EQ(rollTableRecord(*hoard).combinationTables->size(), 1u) << "the export ends";
}

TEST(SaveTiles, HostileRecordsAreRefusedWholeAndBadPartsLeftOut) {
  FreshImportStore fresh;
  const std::string before = storedContents();
  auto wide = rollTable("Wide Tier");
  // The row is added beside good ones, so a single bound of 70000, past what a roll table takes,
  // must be enough to refuse everything.
  wide.rollTables.front().push_back(tileRow({"x", "Too far"}, 1, 70000));
  // The good tier comes before the bad one on purpose: if tiers were written as they were met,
  // "Fine Tier" would remain in the store after the refusal.
  const TileRun refused = saveTileList(saveRollTables, {rollTable("Hoard", {rollTable("Fine Tier"), wide})});
  EXPECT_EQ(refused.lines, Names{"Roll table : failed Hoard"});
  EXPECT_NE(refused.result->errorDescription->find("roll table upper bound"), std::string::npos)
      << *refused.result->errorDescription;
  EXPECT_EQ(storedContents(), before) << "neither the table nor its good tier";

  auto group = tileRecord<DnDImportCompendiumGroupDMTile>("Favourites");
  // The store is fresh and holds no such spell, so the group's only item is dropped. The group is
  // still stored, now empty, and the result counts "1 of its 1 items".
  group.items = {{"No Such Spell", "spell", false}};
  const TileRun grouped = saveTileList(saveCompendiumGroups, {group});
  EXPECT_EQ(
      grouped.result->errorDescription,
      "✅ Favourites (Compendium Group): 1 of its 1 items name nothing in your compendium and were left out");
  EXPECT_EQ(storedCount<CDMSCompendiumGroup>(), 1u);
}

// The tile writers store a colour or icon that does not fit as 0; from a file it refuses the tile,
// whether new or over a stored one, and names the field.
TEST(SaveTiles, AColourOrIconThatDoesNotFitRefusesTheTileNewOrUpdated) {
  struct Case {
    const char* field;
    std::int64_t color;
    std::int64_t icon;
  };
  // Only one value is out of range in each case, and the other is the fitting one from
  // `tileRecord`, so the error can name the right field only by checking each by itself.
  for (const Case& c : {Case{"color", std::int64_t{1} << 40, 2}, Case{"icon", 3, -70000}}) {
    SCOPED_TRACE(c.field);
    FreshImportStore fresh;
    ASSERT_TRUE(saveTileList(saveSimpleTexts, {tileRecord<DnDImportSimpleTextDMTile>("Weather")}).result);
    // Holds the stored "Weather" with its fitting colour and icon. All four refused saves below
    // are measured against this one snapshot.
    const std::string before = storedContents();
    auto text = tileRecord<DnDImportSimpleTextDMTile>("Weather");
    auto group = tileRecord<DnDImportCompendiumGroupDMTile>("Favourites");
    text.color = group.color = c.color;
    text.icon = group.icon = c.icon;
    // A combination table's tier is stored as a roll table of its own, and checked the same way.
    auto tier = rollTable("Gems");
    tier.color = c.color;
    tier.icon = c.icon;
    const TileRun updated = saveTileList(saveSimpleTexts, {text});
    const TileRun added = saveTileList(saveCompendiumGroups, {group});
    const TileRun tiered = saveTileList(saveRollTables, {rollTable("Hoard", {rollTable("Coins"), tier})});
    // So is a table nested in a row.
    auto inner = rollTable("Inner");
    inner.color = c.color;
    inner.icon = c.icon;
    auto nesting = rollTable("Nest");
    // Puts the table into the result row, the last of the first table. The record holds a copy of
    // `inner`, so its values must be set before this line.
    nesting.rollTables.front().back().rollTable = std::make_shared<DnDImportRollTableDMTile>(inner);
    const TileRun nested = saveTileList(saveRollTables, {nesting});
    EXPECT_EQ(nested.lines, Names{"Roll table : failed Nest"});
    EXPECT_EQ(updated.lines, Names{"Simple Text : failed Weather"});
    EXPECT_EQ(added.lines, Names{"Compendium Group : failed Favourites"});
    EXPECT_EQ(tiered.lines, Names{"Roll table : failed Hoard"});
    // The line on progress names Hoard, the record that failed; the text must also name the tier
    // at fault, or the user could not tell which table to correct.
    EXPECT_NE(tiered.result->errorDescription->find("Gems"), std::string::npos)
        << *tiered.result->errorDescription;
    for (const TileRun* run : {&updated, &added, &tiered, &nested})
      EXPECT_NE(run->result->errorDescription->find("\"" + std::string(c.field) + "\""), std::string::npos)
          << *run->result->errorDescription;
    EXPECT_EQ(storedContents(), before) << "the stored tile keeps its look; nothing new is stored";
  }
}

/// `hoard` with `inner` nested in its one result, saved as a new tile and exported from the store;
/// none when it was not stored.
std::optional<DnDImportRollTableDMTile> exportedWithNested(DnDImportRollTableDMTile hoard,
                                                           const DnDImportRollTableDMTile& inner) {
  // `hoard` is taken by value, so nesting the table here leaves the caller's record as it was.
  hoard.rollTables.front().back().rollTable = std::make_shared<DnDImportRollTableDMTile>(inner);
  EXPECT_EQ(saveTileList(saveRollTables, {hoard}).lines, Names{"Roll table : new saved " + hoard.name});
  const CDMSRollTable* stored = storedRollTable(hoard.name);
  if (stored == nullptr) return std::nullopt;
  DnDImportRollTableDMTile exported = rollTableRecord(*stored);
  EXPECT_EQ(exported.rollTables.size(), 1u);
  // Callers go straight to `rollTables.front().back()`, so any shape but one table with a header
  // and one result gives none, and their `ASSERT_TRUE` stops the test before an element that is
  // not there is read.
  if (exported.rollTables.size() != 1u || exported.rollTables.front().size() != 2u) return std::nullopt;
  return exported;
}

// A table nested in a row keeps the icon and colour its file gives it, in the store and in the
// file exported from it.
TEST(SaveTiles, ANestedTableKeepsItsIconAndColour) {
  FreshImportStore fresh;
  auto inner = rollTable("Gem Kind");
  // Chosen to differ from the 2 and 3 that Hoard gets from the helper, so a nested table that took
  // its parent's look would be noticed.
  inner.icon = 5;
  inner.color = 7;
  const auto exported = exportedWithNested(rollTable("Hoard"), inner);
  ASSERT_TRUE(exported);
  const auto& nested = exported->rollTables.front().back().rollTable;
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->icon, 5);
  EXPECT_EQ(nested->color, 7);
}

// A nested table is named by its record and titled by its header's second cell; a file that gives
// the two apart keeps both, in the store and in the file exported from it.
TEST(SaveTiles, ANestedTableKeepsItsNameAndItsHeadersTitle) {
  // One title differs from the record's name and one equals it: the first shows that neither
  // replaces the other, the second that an equal title is not dropped.
  for (const std::string title : {"Kind of gem", "Gem Kind"}) {
    SCOPED_TRACE(title);
    FreshImportStore fresh;
    auto inner = rollTable("Gem Kind");
    inner.rollTables.front().front() = tileRow({"d4", title});
    auto hoard = rollTable("Hoard");
    // Hoard's own header gets a title unlike its name too, so the outer table is checked for the
    // same mix-up.
    hoard.rollTables.front().front() = tileRow({"d6", "Hoard roll"});
    const auto exported = exportedWithNested(hoard, inner);
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->rollTables.front().front().entries.at(1).content, "Hoard roll");
    const auto& nested = exported->rollTables.front().back().rollTable;
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->name, "Gem Kind");
    ASSERT_EQ(nested->rollTables.size(), 1u);
    ASSERT_FALSE(nested->rollTables.front().empty());
    const DnDImportTableRow& header = nested->rollTables.front().front();
    ASSERT_EQ(header.entries.size(), 2u);
    EXPECT_EQ(header.entries[0].content, "d4");
    EXPECT_EQ(header.entries[1].content, title);
  }
}

TEST(SaveTiles, StoredTilesThatCannotBeReadRefuseTheRecord) {
  velmora::testing::ScopedStore store(velmora::testing::failingFast());
  // Has to come before the write lock, which would keep this tile from being stored.
  ASSERT_TRUE(saveSimpleTextTile(nullptr, {"Weather", "", 0, 0}));
  velmora::testing::WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());
  // An unsaved object waits in the context while the lock is held; in this state the look-up of
  // stored tiles fails, as the expected text shows.
  auto* pending = store.context().insert<CDMSSimpleText>();
  ASSERT_TRUE(pending->setName("pending"));
  const TileRun run = saveTileList(saveSimpleTexts, {tileRecord<DnDImportSimpleTextDMTile>("Weather")});
  // "failed" and not "new saved": a list that took an unreadable store for an empty one would
  // store a second "Weather".
  EXPECT_EQ(run.lines, Names{"Simple Text : failed Weather"});
  EXPECT_NE(run.result->errorDescription->find("could not be read"), std::string::npos);
  lock.release();
  // The waiting object is removed once the lock is gone, so that the count covers only the tile
  // stored at the start.
  ASSERT_TRUE(store.context().deleteObject(pending));
  EXPECT_EQ(storedCount<CDMSSimpleText>(), 1u);
}

} // namespace
