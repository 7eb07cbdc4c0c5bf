// Tiles written by their writers as the options show them: rows and tables, descriptions, glossary
// entries, rolls and name tables.

#include "app/universal/dm_tiles/uvl_dm_screen_option.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "framework/look/du_di_vozar.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Color;
using testing::ScopedStore;
using testing::ScriptedFaces;

// Gives each test a store of its own and builders for both sorts of option: built-in ones,
// addressed by type and key, and custom ones, which wrap a tile entity saved by the writers.
class TileOptionContentTest : public ::testing::Test {
protected:
  // A built-in option of `type` whose recovery name is `key`.
  UVLDMScreenOption builtIn(const std::string& type, const std::string& key) {
    // The setters' results are checked here, so that a refused type or key shows up at once and
    // not as a puzzling empty table later in the test.
    auto* stored = store_.context().insert<ScreenOption>();
    EXPECT_TRUE(stored->setType(type).ok());
    EXPECT_TRUE(stored->setRecoveryName(key).ok());
    EXPECT_TRUE(stored->setName(key).ok());
    return UVLDMScreenOption{false, stored};
  }

  // The option only points at the table, which stays in the store. The custom flag goes with the
  // pointer, marking the option as the user's own and not a built-in one.
  static UVLDMScreenOption customRoll(CDMSRollTable* table) {
    UVLDMScreenOption option;
    option.isCustom = true;
    option.customRollTable = table;
    return option;
  }

  // Gives each result one face, counted from 1, on a die that has four faces however many results
  // there are. With fewer than four results the remaining faces have no row, which the tier test
  // uses to roll a face that gives nothing.
  static CDMSRollTable* rollTable(const std::string& name, std::vector<std::string> results) {
    std::vector<std::shared_ptr<VLCustomRollTableOption>> options;
    for (std::size_t face = 0; face < results.size(); ++face)
      options.push_back(std::make_shared<VLCustomRollTableOption>(static_cast<std::int64_t>(face) + 1,
                                                                  std::nullopt, results[face], nullptr));
    const VLCustomRollTable table(name, 4, options);
    auto stored = saveRollTableTile(nullptr, {name, "", 0, 0}, &table, false, {});
    EXPECT_TRUE(stored.ok());
    return stored.ok() ? *stored : nullptr;
  }

  static std::vector<std::string> firstCells(const std::vector<quorin::VLRow>& rows) {
    std::vector<std::string> cells;
    for (const auto& row : rows)
      cells.push_back(row.entries.empty() ? "<none>" : row.entries.front()->value());
    return cells;
  }

  // GoogleTest builds a new fixture object for each test, so tiles written in one test are not
  // there in the next.
  ScopedStore store_;
};

TEST_F(TileOptionContentTest, BuiltInTablesSplitWhereTheyAreLong) {
  // An empty `sizes` means that the table stays in one piece; otherwise it lists the number of
  // rows in each part. The split tables here have a padding of 48 and the whole ones 8.
  const struct {
    const char* type;
    const char* key;
    std::vector<std::size_t> sizes;
    double padding;
  } cases[] = {
      {"wizardClass", "wizardClassTable", {21, 22}, 48},
      {"fighterClass", "fighterClassTable", {}, 8},
      {"informationTable", "encounterDistanceTable", {6, 4, 4}, 48},
      {"informationTable", "coverTable", {}, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const UVLDMScreenOption option = builtIn(c.type, c.key);
    const auto tables = option.tables();
    EXPECT_EQ(option.tablePadding(), c.padding);
    // A vector made from a count alone holds that many empty optionals: one missing description
    // for each part of the table.
    EXPECT_EQ(option.tableDescriptions(), std::vector<std::optional<std::string>>(tables.size()));
    if (c.sizes.empty()) {
      ASSERT_EQ(tables.size(), 1u);
      // An unsplit table is compared with the option's own rows instead of a fixed number, so this
      // holds whatever its length.
      EXPECT_EQ(tables[0].size(), option.rollTableRows().size());
      EXPECT_FALSE(tables[0].empty());
      continue;
    }
    // Stops the test when the number of parts differs, because the loop below indexes both lists
    // together.
    ASSERT_EQ(tables.size(), c.sizes.size());
    for (std::size_t table = 0; table < tables.size(); ++table)
      EXPECT_EQ(tables[table].size(), c.sizes[table]);
  }
  const UVLDMScreenOption roll = builtIn("rollTable", "npcFlawsTable");
  EXPECT_EQ(roll.tableDescriptions(), std::vector<std::optional<std::string>>{std::nullopt});
  EXPECT_FALSE(roll.rollTableRows().empty());
  // A key that names no table gives no rows and is not an error.
  EXPECT_TRUE(builtIn("rollTable", "noSuchTable").rollTableRows().empty());
  EXPECT_EQ(builtIn("simpleText", "falling").tableDescriptions().size(), 2u);
  EXPECT_TRUE(builtIn("simpleText", "noSuchText").tableDescriptions().empty());
}

TEST_F(TileOptionContentTest, MultiTieredTablesShowAndRollEachTier) {
  CDMSRollTable* first = rollTable("Weather", {"Rain", "Sun", "Fog", "Snow"});
  CDMSRollTable* second = rollTable("Wind", {"Calm"});
  auto combined =
      saveRollTableTile(nullptr, {"Sky", "", 0, 0}, nullptr, true, {customRoll(first), customRoll(second)});
  ASSERT_TRUE(combined.ok());
  const UVLDMScreenOption option = customRoll(*combined);
  // Each tier contributes its name, its header and its options, with a "\r\n" row between tiers
  // but none after the last: 6 rows for Weather, 1 separator and 3 for Wind make 10.
  EXPECT_EQ(firstCells(option.rollTableRows()),
            (std::vector<std::string>{"Weather", "d4", "1", "2", "3", "4", "\r\n", "Wind", "d4", "1"}));
  // The tiers take the faces in order: 2 gives Weather its second result, "Sun", while 3 meets no
  // row in Wind, whose only option is face 1, and so reads "None".
  ScriptedFaces faces({2, 3});
  const auto rolled = option.roll(faces);
  ASSERT_TRUE(rolled);
  EXPECT_EQ(rolled->text, "Weather: Sun\r\n\r\nWind: None");
  // Two dice were thrown, so no single face can stand for the result: the number is 0 and
  // `combined` tells this apart from a plain roll.
  EXPECT_EQ(rolled->number, 0);
  EXPECT_TRUE(rolled->combined);

  ScriptedFaces single({4});
  const auto plain = customRoll(first).roll(single);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->text, "Snow");
  // A single table reports the face itself, here 4, and its text comes without the table's name in
  // front.
  EXPECT_EQ(plain->number, 4);
  EXPECT_FALSE(plain->combined);

  // Without tiers nothing is shown, not even a title or a header row.
  auto empty = saveRollTableTile(nullptr, {"Nothing", "", 0, 0}, nullptr, true, {});
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(customRoll(*empty).rollTableRows().empty());
}

TEST_F(TileOptionContentTest, AUserGlossaryListsItsDescriptionThenItsRows) {
  auto bare = saveGlossaryDropdownTile(nullptr, {"Bare", "", 0, 0}, {});
  ASSERT_TRUE(bare.ok());
  // `TileBasics` can only carry a text, so a missing description has to be set on the entity
  // itself. It is then shown as "None".
  ASSERT_TRUE((*bare)->setGlossaryDescription(std::nullopt).ok());
  UVLDMScreenOption option;
  option.isCustom = true;
  option.customGlossaryDropdown = *bare;
  EXPECT_EQ(option.glossaryTitles(), std::vector<std::string>{"Additional Information"});
  EXPECT_EQ(option.glossaryContents(), std::vector<std::vector<std::string>>{{"None"}});

  auto terms =
      saveGlossaryDropdownTile(nullptr, {"Terms", "About", 0, 0}, {{"Prone", "Down"}, {"Hidden", "Unseen"}});
  ASSERT_TRUE(terms.ok());
  option.customGlossaryDropdown = *terms;
  // The description always takes the first place under its fixed title, and the entries follow in
  // the order in which they were given.
  EXPECT_EQ(option.glossaryTitles(), (std::vector<std::string>{"Additional Information", "Prone", "Hidden"}));
  EXPECT_EQ(option.glossaryContents(),
            (std::vector<std::vector<std::string>>{{"About"}, {"Down"}, {"Unseen"}}));
  // An option that is not a glossary gives no list at all, which differs from a glossary with an
  // empty one.
  EXPECT_FALSE(builtIn("rollTable", "npcFlawsTable").glossaryTitles());
}

TEST_F(TileOptionContentTest, TextColourAndNameTables) {
  // The text colour depends on the tile's colour: this index calls for black text, while colour 1
  // in the next tile calls for white.
  auto silver =
      saveSimpleTextTile(nullptr, {"Silver", "", quorin::DuDIvozar(quorin::DuDIvozar::elfSilver).index(), 0});
  auto red = saveSimpleTextTile(nullptr, {"Red", "", 1, 0});
  ASSERT_TRUE(silver.ok() && red.ok());
  UVLDMScreenOption custom;
  custom.isCustom = true;
  custom.customSimpleText = *silver;
  EXPECT_EQ(custom.textColor(), Color::black());
  EXPECT_EQ(custom.uvlType(), UVLType::simpleText);
  ASSERT_NE(custom.uvlObject(), nullptr);
  // The object made from the option carries that option along, so the stored tile can be reached
  // from the object.
  EXPECT_EQ(custom.uvlObject()->dmScreen->customSimpleText, *silver);
  custom.customSimpleText = *red;
  EXPECT_EQ(custom.textColor(), Color::white());
  EXPECT_EQ(builtIn("appLocationTile", "calculator").textColor(), Color::black());
  EXPECT_EQ(builtIn("rollTable", "npcFlawsTable").textColor(), Color::white());
  EXPECT_EQ(builtIn("rollTable", "npcFlawsTable").uvlObject(), nullptr);

  // `gender` has three states: true for a name table that asks for a gender, false for a name
  // table that does not, and none for a table that holds no names.
  const struct {
    const char* key;
    bool genasi;
    std::optional<bool> gender;
  } tables[] = {{"genasiNames", true, false},    {"aarakocraNames", false, false},
                {"viashinoNames", false, false}, {"dwarfNames", false, true},
                {"veldalkenNames", false, true}, {"npcFlawsTable", false, std::nullopt}};
  for (const auto& t : tables) {
    const UVLDMScreenOption option = builtIn("rollTable", t.key);
    EXPECT_EQ(option.isGenasiNameTable(), t.genasi) << t.key;
    EXPECT_EQ(option.nameTableUsesGender(), t.gender) << t.key;
  }
  EXPECT_TRUE(builtIn("rollTable", "dwarfNames").randomName(quorin::DnDGender::male, std::nullopt));
  // `custom` is a simple text at this point, so there is no table from which to draw a name.
  EXPECT_FALSE(custom.randomName(std::nullopt, std::nullopt));
}

TEST_F(TileOptionContentTest, NamedRollTablesAreFoundOnALaterTurn) {
  CDMSRollTable* weather = rollTable("Weather", {"Rain"});
  UVLObjectList objects;
  for (UVLType type : {UVLType::simpleText, UVLType::rollTable}) {
    auto object = std::make_shared<UVLObject>(type);
    // Only the roll table object gets an option. The simple text object stays without one, so the
    // search must pass over it.
    if (type == UVLType::rollTable) object->dmScreen = customRoll(weather);
    objects.push_back(object);
  }
  std::optional<std::vector<UVLDMScreenOption>> found;
  // " weather\n" has to find "Weather" despite the spaces and the case. "Other" matches nothing
  // and leaves no gap, so one option is expected.
  UVLDMScreenOption::findRollTableOptions(
      objects, {" weather\n", "Other"},
      [&](std::vector<UVLDMScreenOption> options) { found = std::move(options); });
  // The callback must not run inside the call; it arrives when the main queue is run below.
  // `found` is captured by reference and so has to outlive that run.
  EXPECT_FALSE(found);
  platform::services::MainQueue::main().runUntilIdle();
  ASSERT_TRUE(found);
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ(found->front().customRollTable, weather);
}

} // namespace
} // namespace velmora
