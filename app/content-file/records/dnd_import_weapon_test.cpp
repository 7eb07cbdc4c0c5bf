/*
 * Follows a weapon record from JSON text into the store and back, and checks the property flags on
 * their own. The JSON cases edit plainWeapon, while the store cases begin with fullWeapon or with
 * an object inserted by hand. Each store test creates a ScopedStore first, since writeWeapon and
 * storedRecords are not told which store to use.
 */
#include "app/content-file/records/dnd_import_weapon.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDWeaponProperties;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Properties = std::vector<DnDWeaponProperties>;

// Holds the eight required keys and no optional one. The tests below search this text for exact
// pieces such as "12,", so its spacing and values have to agree with them.
constexpr const char* plainWeapon = R"({"complexity": "martial", "costType": "Gold", "costValue": 12,
  "name": "Thorn Pike", "properties": "", "range": "melee", "weight": 9, "rarity": "common"})";

// A weapon with all its optional members set, in a form that the store gives back unchanged; the
// test of the stored weapon depends on that.
DnDImportWeapon fullWeapon() {
  DnDImportWeapon weapon;
  weapon.complexity = "martial";
  weapon.costType = "Gold";
  weapon.costValue = 30;
  weapon.name = "Glass Halberd";
  weapon.properties = "Rings when swung.";
  weapon.range = "melee";
  weapon.weight = 6.5;
  weapon.rarity = "veryRare";
  // Every flag written, as the store keeps them all.
  weapon.standardProperties = record::decode<DnDImportStandardWeaponProperties>(nlohmann::json::parse(R"({
      "ammunition": false, "finesse": false, "heavy": true, "light": false, "loading": false, "misfire": true,
      "range": true, "reach": true, "reload": true, "special": true, "thrown": false, "twoHanded": false,
      "versatile": true, "cleave": false, "graze": false, "nick": false, "push": false, "sap": false,
      "slow": false, "topple": false, "vex": false, "versatileDamage": {"num": 1, "type": 12, "base": 0},
      "rangeMaximum": 60, "rangeNormal": 20, "specialDescription": "Shatters on a 1.", "reloadMag": 4,
      "misfireDescription": "Cracks."})"));
  // An empty list, not an unset one: weaponRecord assigns diceDamage even for a weapon without
  // dice, so an unset list would come back as an extra key.
  weapon.diceDamage = std::vector<DnDImportDice>{};
  weapon.source = DnDImportSource{};
  weapon.source->book = "";
  weapon.source->customName = "Glasswright's Notes";
  weapon.toHitSkills = DnDImportStats{};
  weapon.toHitSkills->strength = true;
  weapon.toHitSkills->dexterity = true;
  // weaponRecord sets this to false whatever was read, so true would not survive the store.
  weapon.isStandard = false;
  weapon.tags = "Glass";
  return weapon;
}

TEST(WeaponRecord, EveryFieldSurvivesTheFile) {
  expectRoundTrip(fullWeapon());
  expectRoundTrip(*record::decodeFile<DnDImportWeapon>(plainWeapon));
}

TEST(WeaponRecord, BadFilesAreRefusedAtTheirFirstFailingKey) {
  struct Case {
    const char* replace;
    const char* with;
    const char* failingKey;
  };
  // The first case removes a required key, and the next two give a key the wrong type. The others
  // append an optional key after the rarity; once such a key is present its contents are checked
  // in full, so a versatileDamage without its type is refused.
  const Case cases[] = {
      {R"("costValue": 12,)", "", "costValue"},
      {R"("costValue": 12)", R"("costValue": "5")", "costValue"},
      {R"("range": "melee")", R"("range": true)", "range"},
      {R"("rarity": "common")", R"("rarity": "common", "diceDamage": {})", "diceDamage"},
      {R"("rarity": "common")", R"("rarity": "common", "standardProperties": {"vex": "yes"})",
       "standardProperties.vex"},
      {R"("rarity": "common")",
       R"("rarity": "common", "standardProperties": {"versatileDamage": {"num": 1}})",
       "standardProperties.versatileDamage.type"},
      {R"("rarity": "common")", R"("rarity": "common", "standardProperties": {"reloadMag": 2.5})",
       "standardProperties.reloadMag"},
  };
  for (const Case& c : cases) {
    std::string text = plainWeapon;
    // The piece to replace must occur in plainWeapon: otherwise find gives npos, and
    // std::string::replace throws std::out_of_range.
    text.replace(text.find(c.replace), std::string(c.replace).size(), c.with);
    expectRefused<DnDImportWeapon>(text, c.failingKey);
  }
}

TEST(WeaponRecord, WholeCostsReadAlikeWhetherWrittenWithOrWithoutAFraction) {
  std::string fractional = plainWeapon;
  // Turns the cost of 12 into 12.0, and the comma in the search text keeps the rest of the JSON
  // intact.
  fractional.replace(fractional.find("12,"), 3, "12.0,");
  const auto whole = record::decodeFile<DnDImportWeapon>(plainWeapon);
  const auto written = record::decodeFile<DnDImportWeapon>(fractional);
  ASSERT_TRUE(whole.ok() && written.ok());
  EXPECT_EQ(whole->costValue, written->costValue);
  // The file has no diceDamage key, which reads as unset and not as an empty list.
  EXPECT_FALSE(whole->diceDamage);
}

TEST(StandardWeaponProperties, FlagsGiveTheirPropertiesInTheEnumerationsOrder) {
  struct Case {
    const char* json;
    Properties expected;
  };
  // The second case names vex before ammunition and expects them the other way round, so the order
  // of the keys has no influence. The last shows null and false both counting as not set.
  const Case cases[] = {
      {"{}", {}},
      {R"({"vex": true, "ammunition": true})", {DnDWeaponProperties::ammunition, DnDWeaponProperties::vex}},
      {R"({"versatile": true})", {DnDWeaponProperties::versatile}},
      {R"({"light": null, "heavy": false, "reach": true})", {DnDWeaponProperties::reach}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const auto flags = record::decodeFile<DnDImportStandardWeaponProperties>(c.json);
    ASSERT_TRUE(flags.ok()) << flags.error().message;
    EXPECT_EQ(flags->toProperties(), c.expected);
  }

  // The keys are taken from the raw values of the enumeration, so a property that the record does
  // not read under that name would be missing from the result.
  nlohmann::json everyFlag = nlohmann::json::object();
  for (const DnDWeaponProperties& property : DnDWeaponProperties::allCases())
    everyFlag[property.rawValue()] = true;
  const auto all = record::decode<DnDImportStandardWeaponProperties>(everyFlag);
  EXPECT_EQ(all.toProperties(), DnDWeaponProperties::allCases());
  // The fixed number makes a change in the size of the enumeration show up here, which the
  // comparison with allCases alone would not do.
  EXPECT_EQ(all.toProperties().size(), 21u);
}

TEST(WeaponRecord, StoredWeaponComesBackUnchangedThroughItsRecord) {
  ScopedStore store;
  const DnDImportWeapon original = fullWeapon();
  ASSERT_TRUE(writeWeapon(original, nullptr));
  store.reopen();

  // The weapon is looked up afresh after the reopening; the pointer returned by writeWeapon is not
  // used.
  const auto weapons = storedRecords<CustomPWeapon>();
  ASSERT_EQ(weapons.size(), 1u);
  const auto exported = weaponRecord(*weapons[0]);
  ASSERT_TRUE(exported);
  // Compared as JSON, so a key present on one side only also counts as a difference.
  EXPECT_EQ(record::encode(*exported), record::encode(original));
}

TEST(WeaponRecord, ExportWritesEveryFlagAndValueButLeavesOutWhatIsNotStored) {
  ScopedStore store;
  // Inserted directly and not through writeWeapon, so that the fields not set here have no stored
  // value and the fallbacks of weaponRecord come into play.
  auto* weapon = store.context().insert<CustomPWeapon>();
  ASSERT_TRUE(weapon->setName("Plain Club"));
  ASSERT_TRUE(weapon->setWeaponProperties(store.context().insert<CustomPStandardWeaponProperties>()));
  const auto record = weaponRecord(*weapon);
  ASSERT_TRUE(record);
  const auto json = record::encode(*record);
  EXPECT_EQ(json["rarity"], "common");
  EXPECT_EQ(json["diceDamage"], nlohmann::json::array());
  EXPECT_FALSE(json.contains("source"));
  EXPECT_FALSE(json.contains("toHitSkills"));
  EXPECT_FALSE(json.contains("tags"));
  const auto& flags = json["standardProperties"];
  // at() throws when a key is missing, so a flag that was left out cannot pass for one written as
  // false.
  for (const DnDWeaponProperties& property : DnDWeaponProperties::allCases())
    EXPECT_EQ(flags.at(property.rawValue()), false) << property.rawValue();
  EXPECT_EQ(flags["versatileDamage"], nlohmann::json::parse(R"({"num": 0, "type": 0, "base": 0})"));
  EXPECT_TRUE(flags.contains("rangeMaximum") && flags.contains("rangeNormal") && flags.contains("reloadMag"));
  EXPECT_FALSE(flags.contains("specialDescription"));

  // A weapon whose name was never set gives no record at all.
  auto* nameless = store.context().insert<CustomPWeapon>();
  EXPECT_FALSE(weaponRecord(*nameless));
}

TEST(WeaponRecord, ACostTheStoreCannotHoldRefusesTheWeaponAndStoresNothing) {
  ScopedStore store;
  DnDImportWeapon weapon = fullWeapon();
  // This is a whole number, so it is its size that refuses it: 32 bits reach no further than about
  // 4.3e9.
  weapon.costValue = 1e20;
  const auto written = writeWeapon(weapon, nullptr);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().message.find("\"costValue\""), std::string::npos) << written.error().message;
  // The refusal comes before the weapon writer is called, so not even a partly filled weapon may
  // remain.
  EXPECT_EQ(storedCount<CustomPWeapon>(), 0u);
}

TEST(WeaponRecord, DebugCountIsOneConsoleLine) {
  // The capture has to exist before the calls whose lines it collects. The whole list is compared,
  // so an additional line would fail as well.
  platform::foundation::LogCapture capture;
  debugPrintCount("randomNumber", 7);
  debugPrintCount("title", -2);
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"randomNumber: 7", "title: -2"}));
}

} // namespace
