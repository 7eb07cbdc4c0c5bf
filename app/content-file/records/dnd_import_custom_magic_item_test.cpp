/*
 * Checks that a magic-item record survives encoding and decoding, and that spoilt text is refused
 * at the expected key. Both tests start from the same sample item, and the refusal cases edit its
 * encoded text, so the sample's values and the search strings have to agree.
 */
#include "app/content-file/records/dnd_import_custom_magic_item.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace velmora;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;

// Leaves the optional fields unset. Changing a value here, such as the cost of 500, means changing
// the refusal cases that search for it.
DnDImportCustomMagicItem flameTongue() {
  return {.name = "Ember Blade",
          .type = "Weapon",
          .magicBonus = 1,
          .rarity = "Rare",
          .attunement = true,
          .cost = 500,
          .currency = "Gold",
          .weight = 3.5,
          .properties = {},
          .additionalInformation = "Burns."};
}

TEST(CustomMagicItemRecord, EveryFieldSurvivesTheFile) {
  DnDImportCustomMagicItem item = flameTongue();
  auto glow = std::make_shared<DnDImportCustomFeature>();
  glow->type = "feat";
  glow->name = "Glow";
  item.itemType = "";
  // One feat goes by name alone with a null feature, the other carries its whole feature.
  item.properties = {DnDImportFeat{false, "Spellcasting", nullptr}, DnDImportFeat{true, "Glow", glow}};
  item.source = DnDImportSource{.book = "", .page = 9, .customName = "Forge Notes"};
  item.isAnyVariant = false;
  item.stdWeapons = std::vector<std::string>{"Longsword", "Scimitar"};
  DnDImportWeapon homeMade;
  homeMade.name = "Cinder Sabre";
  item.customWeapons = std::vector{homeMade};
  // A list that is set but empty, which is a different value from an unset one.
  item.stdArmor = std::vector<std::string>{};
  item.customArmors = std::vector{DnDImportArmor{}};
  item.isContainer = false;
  item.isStandard = false;
  item.tags = "Fire#####Blade";
  expectRoundTrip(item);
  expectRoundTrip(flameTongue());
}

TEST(CustomMagicItemRecord, BadItemsAreRefusedAtTheirFirstFailingKey) {
  const std::string valid = record::encodeFile(flameTongue());
  // 1e20 is over the 64-bit limit of about 9.2e18. Indexes in a path count from zero, so the 3
  // after "Longsword" fails at `stdWeapons[1]`. The last armor lacks `ac` and has a bad `name`;
  // `ac` is the one expected.
  const struct {
    const char* replace;
    const char* with;
    const char* failingKey;
  } cases[] = {
      {R"("rarity":"Rare",)", "", "rarity"},
      {R"("cost":500)", R"("cost":1e20)", "cost"},
      {R"("cost":500)", R"("cost":"500")", "cost"},
      {R"("weight":3.5)", R"("weight":"heavy")", "weight"},
      {R"("attunement":true)", R"("attunement":1)", "attunement"},
      {R"("properties":[])", R"("properties":null)", "properties"},
      {R"("properties":[])", R"("properties":[{"isCustom":false}])", "properties[0].name"},
      {R"("name":"Ember Blade")", R"("name":"Ember Blade","stdWeapons":["Longsword",3])", "stdWeapons[1]"},
      {R"("name":"Ember Blade")", R"("name":"Ember Blade","customArmors":[{"name":1}])",
       "customArmors[0].ac"},
  };
  for (const auto& c : cases) {
    std::string text = valid;
    const auto at = text.find(c.replace);
    // Without this stop, `replace` would get `npos` and throw instead of naming the case.
    ASSERT_NE(at, std::string::npos) << c.replace << " in " << valid;
    text.replace(at, std::string(c.replace).size(), c.with);
    expectRefused<DnDImportCustomMagicItem>(text, c.failingKey);
  }
}

} // namespace
