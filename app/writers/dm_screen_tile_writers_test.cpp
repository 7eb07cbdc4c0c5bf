/*
 * Runs the tile writers against a store of the test's own and checks both the entity they return
 * and the records the store then holds. Tests of replacement write once to create, then again with
 * the returned entity, and count records, because a count tells replaced rows, items and nested
 * tables from ones that were merely unlinked. The helpers before the tests unwrap a writer's
 * result, put rows and cells in their stored order and build roll options and a picture. The
 * `ScopedStore` comes first in each test, since neither the writers nor the counting helpers are
 * handed a store.
 */
#include "app/writers/dm_screen_tile_writers.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/object/uvl_object.h"
#include "framework/models/vl_entry.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;
using testing::storedCount;
using testing::storedRecords;

TileBasics namedTile(const std::string& name) {
  return {name, "", 0, 0};
}

// Unwraps a writer's result. A refusal is recorded as a test failure with its message and gives
// null, and the test goes on, so a test that reads the entity afterwards stops itself with
// `ASSERT_NE` first.
template <class Entity>
Entity* saved(const platform::foundation::Expected<Entity*>& result) {
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
  return result.ok() ? *result : nullptr;
}

// The cells of a stored row in their order.
std::vector<std::string> cells(const CDMSTableRow& row) {
  std::vector<CDMSTableRowEntry*> entries = row.entries();
  // Sorted by the stored order number, so the expectations do not depend on the order in which the
  // row hands out its cells.
  std::ranges::sort(entries, {}, [](const CDMSTableRowEntry* cell) { return cell->order(); });
  std::vector<std::string> texts;
  for (const CDMSTableRowEntry* cell : entries)
    texts.push_back(cell->content().value_or("<none>"));
  return texts;
}

// Sorts its own copy of the list by stored order, so that tests can address rows by position: in a
// roll table, 0 is the header and 1 the first option.
template <class Entity>
std::vector<CDMSTableRow*> rowsByOrder(std::vector<CDMSTableRow*> rows) {
  std::ranges::sort(rows, {}, [](const CDMSTableRow* row) { return row->order(); });
  return rows;
}

// Without an upper bound the option covers one face: `option(6, std::nullopt, "Calm")` is stored
// as 6 to 6 and its range is shown as "6".
std::shared_ptr<VLCustomRollTableOption> option(std::int64_t lower, std::optional<std::int64_t> upper,
                                                const std::string& result,
                                                std::shared_ptr<VLCustomRollTable> nested = nullptr) {
  return std::make_shared<VLCustomRollTableOption>(lower, upper, result, std::move(nested));
}

// A small picture with real pixels that can be encoded, in contrast to the default-constructed
// `Image` that a later test uses as the one that cannot.
platform::graphics::Image tilePicture() {
  QImage pixels(4, 3, QImage::Format_RGB32);
  // A `QImage` made from a size alone starts with uninitialised pixels, so they are filled before
  // anything encodes them.
  pixels.fill(Qt::red);
  return platform::graphics::Image(pixels);
}

// Names and descriptions are trimmed but a compendium group's; colour numbers that do not fit are 0.
TEST(DMScreenTileWriters, EveryKindStoresItsBasicsTrimmedAndItsColourInRange) {
  ScopedStore store;
  // The colour 40000 is outside the stored range and the icon 7 inside it, so the pair also shows
  // that one number falling back to 0 leaves the other alone.
  const TileBasics basics{"  Notes\n", " About\n", 40000, 7};
  struct Row {
    const char* kind;
    // Held as a function so that the writer runs inside the loop, under the trace naming its kind,
    // and not while the list is being built.
    std::function<std::tuple<std::optional<std::string>, std::int64_t, std::int64_t>()> save;
    const char* name;
  };
  // The tiles are of different entity types, so a generic lambda reads them; widening both numbers
  // gives every row the same tuple type.
  auto look = [](auto* entity) {
    return std::tuple{entity->name(), std::int64_t{entity->colorIndex()}, std::int64_t{entity->iconIndex()}};
  };
  const Row rows[] = {
      {"simple text", [&] { return look(saved(saveSimpleTextTile(nullptr, basics))); }, "Notes"},
      {"information table", [&] { return look(saved(saveInformationTableTile(nullptr, basics, {}))); },
       "Notes"},
      {"roll table", [&] { return look(saved(saveRollTableTile(nullptr, basics, nullptr, false, {}))); },
       "Notes"},
      {"glossary", [&] { return look(saved(saveGlossaryDropdownTile(nullptr, basics, {}))); }, "Notes"},
      {"image", [&] { return look(saved(saveScrollableImageTile(nullptr, basics, " here ", std::nullopt))); },
       "Notes"},
      {"pdf", [&] { return look(saved(savePDFLocationTile(nullptr, basics, {}, std::nullopt, nullptr))); },
       "Notes"},
      {"compendium group", [&] { return look(saved(saveCompendiumGroupTile(nullptr, basics, {}))); },
       "  Notes\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    const auto [name, color, icon] = row.save();
    EXPECT_EQ(name, row.name);
    EXPECT_EQ(color, 0);
    EXPECT_EQ(icon, 7);
    // The writer has to save by itself: changes still pending here would mean that the tile exists
    // in memory only.
    EXPECT_FALSE(store.context().hasChanges());
  }
  // One tile of each kind was written, so index 0 is that tile. The same description ends up in a
  // differently named field for each kind.
  EXPECT_EQ(storedRecords<CDMSSimpleText>()[0]->content(), "About");
  EXPECT_EQ(storedRecords<CDMSCompendiumGroup>()[0]->additionalInformatino(), " About\n");
  EXPECT_EQ(storedRecords<CDMSScrollableImage>()[0]->imageLocation(), "here");
}

TEST(DMScreenTileWriters, TablesAndGlossariesReplaceTheirRowsWholesale) {
  ScopedStore store;
  // The looked-up size is dereferenced at once, so a width used here must be one that
  // `VLTableSize` knows. The widths of each row add up to 12, as in 4.5 + 7.5.
  auto cell = [](const std::string& text, double twelfths) {
    return std::make_shared<quorin::VLEntry>(text, *quorin::VLTableSize::fromRawValue(twelfths));
  };
  const std::vector<quorin::VLRow> three{{{cell("Name", 6), cell("Cost", 6)}, true},
                                         {{cell("Rope", 4.5), cell("1 gp", 7.5)}, false},
                                         {{cell("Lamp", 6), cell("5 sp", 6)}, false}};
  CDMSInformationTable* table = saved(saveInformationTableTile(nullptr, namedTile("Gear"), three));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(storedCount<CDMSTableRow>(), 3u);
  const std::vector<quorin::VLRow> one{{{cell("Only", 12)}, false}};
  // Getting the same pointer back shows that the update wrote into the given entity and did not
  // create a second table.
  EXPECT_EQ(saved(saveInformationTableTile(table, namedTile("Gear"), one)), table);
  ASSERT_EQ(table->rows().size(), 1u);
  // These counts cover the whole store. The first write left three rows with six cells; one row
  // with one cell now means that the old ones were deleted, not just detached from the table.
  EXPECT_EQ(storedCount<CDMSTableRow>(), 1u);
  EXPECT_EQ(storedCount<CDMSTableRowEntry>(), 1u);
  EXPECT_EQ(cells(*table->rows()[0]), std::vector<std::string>{"Only"});
  EXPECT_EQ(table->rows()[0]->entries()[0]->size(), 12.0);

  CDMSGlossaryDropdown* glossary = saved(saveGlossaryDropdownTile(
      nullptr, namedTile("Terms"), {{"Prone", "On the ground"}, {"Grappled", "Held"}}));
  ASSERT_NE(glossary, nullptr);
  const auto rows = rowsByOrder<CDMSGlossaryDropdown>(glossary->dropdowns());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(cells(*rows[1]), (std::vector<std::string>{"Grappled", "Held"}));
  // A glossary has no header row: two pairs give exactly two rows, and neither is marked as a
  // header.
  EXPECT_FALSE(rows[1]->isHeader());
}

TEST(DMScreenTileWriters, ARollTableStoresAHeaderAndOneRowPerRangeWithNestedTables) {
  ScopedStore store;
  auto nested = std::make_shared<VLCustomRollTable>("Weather", 4, std::vector{option(1, 4, "Rain")});
  // Faces 1 and 2 belong to no option, which the writer accepts. The second option leaves out its
  // upper bound to show how a single face is stored.
  const VLCustomRollTable table("Events", 6,
                                {option(3, 5, "Storm", nested), option(6, std::nullopt, "Calm")});
  CDMSRollTable* stored = saved(saveRollTableTile(nullptr, namedTile("Events"), &table, false, {}));
  ASSERT_NE(stored, nullptr);
  const auto rows = rowsByOrder<CDMSRollTable>(stored->rows());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->isHeader());
  // The header is made from the table itself: "d" with its number of faces, then its name.
  EXPECT_EQ(cells(*rows[0]), (std::vector<std::string>{"d6", "Events"}));
  EXPECT_EQ(cells(*rows[1]), (std::vector<std::string>{"3-5", "Storm"}));
  EXPECT_EQ(rows[1]->startProbability(), 3);
  EXPECT_EQ(rows[1]->endProbability(), 5);
  EXPECT_EQ(cells(*rows[2]), (std::vector<std::string>{"6", "Calm"}));
  // The missing upper bound is stored as the lower one, so the row still has a complete range, 6
  // to 6.
  EXPECT_EQ(rows[2]->endProbability(), 6);
  ASSERT_NE(rows[1]->childRollTable(), nullptr);
  EXPECT_EQ(rows[1]->childRollTable()->name(), "Weather");
  // The nested table goes through the same layout as the outer one: a header and one row for its
  // single option make two.
  EXPECT_EQ(rows[1]->childRollTable()->rows().size(), 2u);
  EXPECT_EQ(rows[2]->childRollTable(), nullptr);
}

// An update replaces the rows with the tables nested in them, however deep: none is left behind.
TEST(DMScreenTileWriters, ARollTableUpdateLeavesNoNestedTableBehind) {
  ScopedStore store;
  auto deepest = std::make_shared<VLCustomRollTable>("Hail", 2, std::vector{option(1, 2, "Stones")});
  auto nested = std::make_shared<VLCustomRollTable>("Weather", 4, std::vector{option(1, 4, "Rain", deepest)});
  const VLCustomRollTable nesting("Events", 6,
                                  {option(1, 5, "Storm", nested), option(6, std::nullopt, "Calm")});
  CDMSRollTable* stored = saved(saveRollTableTile(nullptr, namedTile("Events"), &nesting, false, {}));
  ASSERT_NE(stored, nullptr);
  // Events, Weather and Hail: each level of nesting is a stored table of its own.
  ASSERT_EQ(storedCount<CDMSRollTable>(), 3u);

  const VLCustomRollTable plain("Events", 4, {option(1, 4, "Quiet")});
  EXPECT_EQ(saved(saveRollTableTile(stored, namedTile("Events"), &plain, false, {})), stored);
  EXPECT_EQ(storedRecords<CDMSRollTable>(), std::vector<CDMSRollTable*>{stored});
  // The header and the one option, with two cells each. The first write had seven rows: three for
  // Events and two each for Weather and Hail.
  EXPECT_EQ(storedCount<CDMSTableRow>(), 2u);
  EXPECT_EQ(storedCount<CDMSTableRowEntry>(), 4u);
  // Counted again after a further save, so that the result does not rest on deletions that were
  // still waiting in the context.
  ASSERT_TRUE(store.context().save());
  EXPECT_EQ(storedCount<CDMSRollTable>(), 1u);
}

TEST(DMScreenTileWriters, TiersAreLinkedInOrderAndUnlinkedWhenTheTableBecomesSingle) {
  ScopedStore store;
  const VLCustomRollTable small("Small", 4, {option(1, 4, "Mouse")});
  CDMSRollTable* a = saved(saveRollTableTile(nullptr, namedTile("A"), &small, false, {}));
  CDMSRollTable* b = saved(saveRollTableTile(nullptr, namedTile("B"), &small, false, {}));
  UVLDMScreenOption tierA, tierB;
  tierA.customRollTable = a;
  tierB.customRollTable = b;
  // Tier B is passed before tier A, the reverse of their creation, so an order taken from creation
  // or from the names would fail the comparison below.
  CDMSRollTable* combined =
      saved(saveRollTableTile(nullptr, namedTile("Both"), nullptr, true, {tierB, tierA}));
  ASSERT_NE(combined, nullptr);
  EXPECT_TRUE(combined->isMultitieredTable());
  EXPECT_TRUE(combined->rows().empty());
  EXPECT_EQ(combined->multitierTables(), (std::vector<CDMSRollTable*>{b, a}));

  EXPECT_EQ(saved(saveRollTableTile(combined, namedTile("Both"), &small, false, {})), combined);
  EXPECT_FALSE(combined->isMultitieredTable());
  EXPECT_TRUE(combined->multitierTables().empty());
  // The link has two sides: making the table single must also remove it from the former tier's
  // parents.
  EXPECT_TRUE(a->parentTables().empty());
  EXPECT_EQ(combined->rows().size(), 2u);
}

TEST(DMScreenTileWriters, RollBoundsThatDoNotFitRefuseTheWholeWrite) {
  ScopedStore store;
  const VLCustomRollTable fine("Fine", 4, {option(1, 4, "Mouse")});
  CDMSRollTable* stored = saved(saveRollTableTile(nullptr, namedTile("Kept"), &fine, false, {}));
  ASSERT_NE(stored, nullptr);
  auto tooDeep = std::make_shared<VLCustomRollTable>("Deep", 4, std::vector{option(1, 4, "End")});
  // Forty wrappings around the innermost table give 41 levels, and the table in the case below
  // adds one more, so 42 tables are nested in each other.
  for (int level = 0; level < 40; ++level)
    tooDeep = std::make_shared<VLCustomRollTable>("Deep", 4, std::vector{option(1, 4, "Down", tooDeep)});
  // The first two cases miss the stored range at either end, 40000 above it and -40000 below. The
  // second has no upper bound, so its lower bound alone must cause the refusal.
  const VLCustomRollTable cases[] = {
      {"Huge", 100000, {option(1, 40000, "Far")}},
      {"Low", 4, {option(-40000, std::nullopt, "Under")}},
      {"Deep", 4, {option(1, 4, "Down", tooDeep)}},
  };
  for (const VLCustomRollTable& table : cases) {
    SCOPED_TRACE(table.name);
    const auto result = saveRollTableTile(stored, namedTile("Changed"), &table, false, {});
    EXPECT_FALSE(result.ok());
    // The old name together with the old header and single option shows that the refusal came
    // before even the basics were written.
    EXPECT_EQ(stored->name(), "Kept");
    EXPECT_EQ(stored->rows().size(), 2u);
    EXPECT_FALSE(store.context().hasChanges());
  }
}

// A picture is stored in the tile's own save, so a screen never shows the tile without it and it
// survives the program ending at once; one that cannot be encoded keeps the stored picture.
TEST(DMScreenTileWriters, PicturesAreStoredWithTheTileAndABadOneKeepsTheOldPicture) {
  ScopedStore store;
  CDMSPDFLocation* location =
      saved(savePDFLocationTile(nullptr, namedTile("Map"), {1, 2, 3, 4, 2, 40000}, tilePicture(), nullptr));
  ASSERT_NE(location, nullptr);
  // A page number that does not fit becomes 0 and the tile is still saved, unlike a roll bound,
  // which refuses the write.
  EXPECT_EQ(location->pageNumber(), 0);
  ASSERT_TRUE(location->snapshotData());
  EXPECT_FALSE(store.context().hasChanges());
  const auto first = location->snapshotData();

  platform::foundation::LogCapture log;
  // An image without pixels cannot be encoded, while the call after it passes no picture at all.
  // Both must leave the first snapshot in place and still succeed.
  EXPECT_EQ(saved(savePDFLocationTile(location, namedTile("Map"), {}, platform::graphics::Image(), nullptr)),
            location);
  EXPECT_EQ(location->snapshotData(), first);
  EXPECT_EQ(saved(savePDFLocationTile(location, namedTile("Map"), {}, std::nullopt, nullptr)), location);
  EXPECT_EQ(location->snapshotData(), first);

  CDMSScrollableImage* image = saved(saveScrollableImageTile(nullptr, namedTile("Art"), "", tilePicture()));
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->imageData());
  EXPECT_FALSE(store.context().hasChanges());
  // The tile is looked up again after reopening, so the picture found has come from the store and
  // not from the entity still in memory.
  store.reopen();
  const auto pictures = storedRecords<CDMSScrollableImage>();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_TRUE(pictures[0]->imageData());
}

TEST(DMScreenTileWriters, ACompendiumGroupReplacesItsItems) {
  ScopedStore store;
  auto item = [](UVLType type) {
    auto object = std::make_shared<UVLObject>(type);
    return object;
  };
  CDMSCompendiumGroup* group = saved(saveCompendiumGroupTile(
      nullptr, namedTile("Group"), {item(UVLType::simpleText), item(UVLType::rollTable)}));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->items().size(), 2u);
  EXPECT_EQ(saved(saveCompendiumGroupTile(group, namedTile("Group"), {item(UVLType::rollTable)})), group);
  ASSERT_EQ(group->items().size(), 1u);
  // One item in the whole store, not just in the group: the two items of the first write were
  // deleted.
  EXPECT_EQ(storedCount<CDMSCompendiumGroupItem>(), 1u);
  EXPECT_EQ(group->items()[0]->type(), "rollTable");
}

} // namespace
} // namespace velmora
