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

struct Expected {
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
    Expected details;
  };
  const std::vector<Case> cases{
      {"range with no maximum",
       [](Stored& s) { (void)s.setRange(true), (void)s.setNormalRange(80), (void)s.setMaxRange(0); },
       {.properties = {DnDWeaponProperties::range}, .normalRange = 80}},
      {"range values without the flag",
       [](Stored& s) { (void)s.setNormalRange(80), (void)s.setMaxRange(320); },
       {}},
      {"a versatile die",
       [](Stored& s) {
         (void)s.setVersatile(true), (void)s.setVersatileNum(1), (void)s.setVersatileType(10);
         (void)s.setVersatileBase(0);
       },
       {.properties = {DnDWeaponProperties::versatile}, .versatileDamage = "1d10"}},
      {"a versatile flag with no die",
       [](Stored& s) { (void)s.setVersatile(true); },
       {.properties = {DnDWeaponProperties::versatile}}},
      {"a die without the versatile flag",
       [](Stored& s) { (void)s.setVersatileNum(1), (void)s.setVersatileType(8); },
       {}},
      {"reach is listed before special, and special brings its text",
       [](Stored& s) {
         (void)s.setSpecial(true), (void)s.setReach(true), (void)s.setSpecialDescription("Nets.");
       },
       {.properties = {DnDWeaponProperties::reach, DnDWeaponProperties::special},
        .specialDescription = "Nets."}},
      {"misfire without its text",
       [](Stored& s) { (void)s.setMisfire(true); },
       {.properties = {DnDWeaponProperties::misfire}}},
      {"reload with and without a magazine",
       [](Stored& s) { (void)s.setReload(true), (void)s.setReloadMag(6), (void)s.setMisfire(true); },
       {.properties = {DnDWeaponProperties::misfire, DnDWeaponProperties::reload}, .reloadMag = 6}},
      {"reload of zero shots",
       [](Stored& s) { (void)s.setReload(true); },
       {.properties = {DnDWeaponProperties::reload}}},
      {"texts of unflagged properties stay out",
       [](Stored& s) { (void)s.setSpecialDescription("Nets."), (void)s.setMisfireDescription("Jams."); },
       {}},
      {"the mastery properties close the list",
       [](Stored& s) { (void)s.setVex(true), (void)s.setCleave(true), (void)s.setAmmunition(true); },
       {.properties = {DnDWeaponProperties::ammunition, DnDWeaponProperties::cleave,
                       DnDWeaponProperties::vex}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* stored = store.context().insert<Stored>();
    c.store(*stored);
    const auto details = weaponProperties(stored);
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
  EXPECT_FALSE(weaponProperties(nullptr));
}

} // namespace
