/*
 * Feeds weaponProperties a table of small records and compares each result field by field. A row
 * holds a lambda that fills a fresh record and the details expected back, so a new rule needs just
 * a new row. The rows mix flags without values, values without flags and flags set out of order,
 * because that is where a leftover or misplaced value would show.
 */
#include "app/universal/equipment/weapon_property_details.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDWeaponProperties;
using Stored = CustomPStandardWeaponProperties;
using velmora::testing::ScopedStore;

// Defaults stand for nothing expected, so a row names just the fields that should be filled. The
// die is held as text because the real one is a shared pointer, whose comparison would test the
// address and not the dice.
struct ExpectedDetails {
  std::vector<DnDWeaponProperties> properties{};
  std::optional<std::string> versatileDamage{};
  std::optional<std::int64_t> normalRange{};
  std::optional<std::int64_t> maxRange{};
  std::optional<std::string> specialDescription{};
  std::optional<std::int64_t> reloadMag{};
  std::optional<std::string> misfireDescription{};
};

TEST(WeaponPropertyDetails, OnlyFlaggedPropertiesBringTheirValues) {
  ScopedStore store;
  struct Case {
    const char* name;
    std::function<void(Stored&)> store;
    ExpectedDetails details;
  };
  const std::vector<Case> cases{
      {"range with no maximum",
       [](Stored& s) {
         EXPECT_TRUE(s.setRange(true).ok());
         EXPECT_TRUE(s.setNormalRange(80).ok());
         EXPECT_TRUE(s.setMaxRange(0).ok());
       },
       {.properties = {DnDWeaponProperties::range}, .normalRange = 80}},
      {"range values without the flag",
       [](Stored& s) {
         // Both numbers are usable, so the missing flag alone explains the empty result.
         EXPECT_TRUE(s.setNormalRange(80).ok());
         EXPECT_TRUE(s.setMaxRange(320).ok());
       },
       {}},
      {"a versatile die",
       [](Stored& s) {
         EXPECT_TRUE(s.setVersatile(true).ok());
         EXPECT_TRUE(s.setVersatileNum(1).ok());
         EXPECT_TRUE(s.setVersatileType(10).ok());
         // A base of 0 leaves the readable form at 1d10, with no bonus shown.
         EXPECT_TRUE(s.setVersatileBase(0).ok());
       },
       {.properties = {DnDWeaponProperties::versatile}, .versatileDamage = "1d10"}},
      {"a versatile flag with no die",
       [](Stored& s) { EXPECT_TRUE(s.setVersatile(true).ok()); },
       {.properties = {DnDWeaponProperties::versatile}}},
      {"a die without the versatile flag",
       [](Stored& s) {
         EXPECT_TRUE(s.setVersatileNum(1).ok());
         EXPECT_TRUE(s.setVersatileType(8).ok());
       },
       {}},
      {"reach is listed before special, and special brings its text",
       [](Stored& s) {
         // Set in the reverse of the expected order, which shows that the listing follows the
         // table.
         EXPECT_TRUE(s.setSpecial(true).ok());
         EXPECT_TRUE(s.setReach(true).ok());
         EXPECT_TRUE(s.setSpecialDescription("Nets.").ok());
       },
       {.properties = {DnDWeaponProperties::reach, DnDWeaponProperties::special},
        .specialDescription = "Nets."}},
      {"misfire without its text",
       [](Stored& s) { EXPECT_TRUE(s.setMisfire(true).ok()); },
       {.properties = {DnDWeaponProperties::misfire}}},
      {"reload with and without a magazine",
       [](Stored& s) {
         // Misfire carries no text here and still has to be listed, ahead of reload.
         EXPECT_TRUE(s.setReload(true).ok());
         EXPECT_TRUE(s.setReloadMag(6).ok());
         EXPECT_TRUE(s.setMisfire(true).ok());
       },
       {.properties = {DnDWeaponProperties::misfire, DnDWeaponProperties::reload}, .reloadMag = 6}},
      {"reload of zero shots",
       [](Stored& s) { EXPECT_TRUE(s.setReload(true).ok()); },
       {.properties = {DnDWeaponProperties::reload}}},
      {"texts of unflagged properties stay out",
       [](Stored& s) {
         EXPECT_TRUE(s.setSpecialDescription("Nets.").ok());
         EXPECT_TRUE(s.setMisfireDescription("Jams.").ok());
       },
       {}},
      {"the mastery properties close the list",
       [](Stored& s) {
         EXPECT_TRUE(s.setVex(true).ok());
         EXPECT_TRUE(s.setCleave(true).ok());
         EXPECT_TRUE(s.setAmmunition(true).ok());
       },
       {.properties = {DnDWeaponProperties::ammunition, DnDWeaponProperties::cleave,
                       DnDWeaponProperties::vex}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new record for each row keeps the flags of earlier rows out. It hangs on no weapon, as
    // weaponProperties reads the record alone.
    auto* stored = store.context().insert<Stored>();
    c.store(*stored);
    const auto details = weaponProperties(stored);
    // Guards the dereferences below; a failure here ends the test with the later rows not run.
    ASSERT_TRUE(details);
    EXPECT_EQ(details->properties, c.details.properties);
    EXPECT_EQ(details->versatileDamage ? std::optional(details->versatileDamage->readable()) : std::nullopt,
              c.details.versatileDamage);
    EXPECT_EQ(details->normalRange, c.details.normalRange);
    EXPECT_EQ(details->maxRange, c.details.maxRange);
    EXPECT_EQ(details->specialDescription, c.details.specialDescription);
    EXPECT_EQ(details->reloadMag, c.details.reloadMag);
    EXPECT_EQ(details->misfireDescription, c.details.misfireDescription);
  }
  // Without a record the result is none, unlike the rows that expect empty details from a record
  // with no flag set.
  EXPECT_FALSE(weaponProperties(nullptr));
}

} // namespace
