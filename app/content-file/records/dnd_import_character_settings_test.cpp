/*
 * Checks that character settings pass through the codec without a value being added, dropped or
 * corrected, and that a missing required key is refused by its full path. Both tests draw on
 * filledSettings(), whose mix of set, false and absent fields lets them tell an absent flag from a
 * false one.
 */
#include "app/content-file/records/dnd_import_character_settings.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using nlohmann::json;
using record::decodeFile;
using record::encode;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

DnDImportCharacterSettings filledSettings() {
  DnDImportCharacterSettings settings;
  // This -5 and the 99 below show that numbers are kept as they are, with no clamping.
  settings.diceColorIndex = -5;
  settings.page = 99;
  settings.slotsAtTop = true;
  settings.spellSplitScreen.tiles = true;
  // features is set while featuresHidden stays absent, a pair the first test looks for in the
  // written file. Designated fields have to follow the order of their declaration.
  settings.pages = {.main = 0, .proficiencies = 2, .proficienciesHidden = true, .features = 3, .journal = 7};
  settings.spellsAlpha.q = true;
  settings.spellCasters = {.wizard = true, .bard = false};
  settings.spellLevels.cantrip = true;
  settings.spellSchools.necromancy = true;
  settings.equipmentAlpha.z = true;
  // A set false writes the key, while a default record leaves magicItem absent and writes none.
  settings.equipmentType = {.weapon = true, .magicItem = false};
  settings.areProficienciesLocked = true;
  return settings;
}

TEST(DnDImportCharacterSettings, CarriesEveryValueAndEveryAbsenceUnchanged) {
  expectRoundTrip(filledSettings());
  expectRoundTrip(DnDImportCharacterSettings{});

  const auto bare = encode(DnDImportCharacterSettings{});
  EXPECT_FALSE(bare.contains("areProficienciesLocked"));
  EXPECT_FALSE(bare["pages"].contains("features"));
  EXPECT_FALSE(bare["pages"].contains("featuresHidden"));
  EXPECT_FALSE(bare["equipmentType"].contains("magicItem"));
  // Unlike the optional flags above, the letters, levels and schools are written even for a
  // default record.
  EXPECT_EQ(bare["spellsAlpha"].size(), 26u);
  EXPECT_EQ(bare["spellLevels"].size(), 10u);
  EXPECT_EQ(bare["spellSchools"].size(), 8u);

  // A page place without its hidden flag stays that way.
  const auto filled = encode(filledSettings());
  EXPECT_EQ(filled["pages"]["features"], json(3));
  EXPECT_FALSE(filled["pages"].contains("featuresHidden"));
  const auto back = decodeFile<DnDImportCharacterSettings>(filled.dump());
  ASSERT_TRUE(back.ok()) << back.error().message;
  EXPECT_EQ(encode(*back), filled);
}

TEST(DnDImportCharacterSettings, RefusesAnyMissingRequiredKeyWhereverItNests) {
  struct Case {
    std::vector<std::string> at; // the path of the key to remove
    std::string failingKey;
  };
  const std::vector<Case> cases = {
      {{"spellsAlpha", "q"}, "spellsAlpha.q"},
      {{"equipmentAlpha", "a"}, "equipmentAlpha.a"},
      {{"spellLevels", "cantrip"}, "spellLevels.cantrip"},
      {{"spellSchools", "transmutation"}, "spellSchools.transmutation"},
      {{"pages", "journalHidden"}, "pages.journalHidden"},
      {{"equipmentSplitScreen", "split"}, "equipmentSplitScreen.split"},
      {{"equipmentType", "item"}, "equipmentType.item"},
      {{"spellCasters"}, "spellCasters"},
      {{"viewingNewSheet"}, "viewingNewSheet"},
  };
  for (const auto& c : cases) {
    auto file = encode(filledSettings());
    json* parent = &file;
    // Stops one step short of the end, so parent is the object that holds the key to erase: for
    // spellsAlpha and q it moves once, and for spellCasters alone it stays at the file itself. A
    // path needs at least one step, as back() is undefined on an empty vector.
    for (std::size_t i = 0; i + 1 < c.at.size(); ++i)
      parent = &(*parent)[c.at[i]];
    parent->erase(c.at.back());
    expectRefused<DnDImportCharacterSettings>(file.dump(), c.failingKey);
  }

  // Keys are case-sensitive: "Page" is not "page".
  auto recapitalised = encode(filledSettings());
  // Copy before erasing: operator[] on a json object that lacks the key would insert null.
  recapitalised["Page"] = recapitalised["page"];
  recapitalised.erase("page");
  expectRefused<DnDImportCharacterSettings>(recapitalised.dump(), "page");
}

} // namespace
} // namespace velmora
