/*
 * Checks the record of each crimson rite against a written table, then checks the rite lists and
 * the name parser against the records. The first test fixes the expected values. The second relies
 * on the records to judge the primal and esoteric lists, so a wrong kind in a record can fail
 * both.
 */
#include "framework/data/classes/dnd_blood_hunter_rites.h"

#include "framework/models/vl_blood_hunter_rite.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using R = DnDBloodHunterRites;
using RiteKind = VLBloodHunterRite::DnDRiteType;

TEST(DnDBloodHunterRiteRecordsTest, Records) {
  struct Record {
    R rite;
    const char* name;
    RiteKind kind;
    DnDDamageTypes damage;
    const char* description;
  };
  // The first three rites are primal and the last three esoteric, and each has a damage type of
  // its own, so a shifted row cannot pass.
  const Record cases[] = {
      {R::riteOfTheFlame, "Rite of the Flame", RiteKind::primal, DnDDamageTypes::fire,
       "Your rite damage is fire type."},
      {R::riteOfTheFrozen, "Rite of the Frozen", RiteKind::primal, DnDDamageTypes::cold,
       "Your rite damage is cold type."},
      {R::riteOfTheStorm, "Rite of the Storm", RiteKind::primal, DnDDamageTypes::lightning,
       "Your rite damage is lightning type."},
      {R::riteOfTheRoar, "Rite of the Roar", RiteKind::esoteric, DnDDamageTypes::thunder,
       "Your rite damage is thunder type."},
      {R::riteOfTheOracle, "Rite of the Oracle", RiteKind::esoteric, DnDDamageTypes::psychic,
       "Your rite damage is psychic type."},
      {R::riteOfTheDead, "Rite of the Dead", RiteKind::esoteric, DnDDamageTypes::necrotic,
       "Your rite damage is necrotic type."},
  };
  // Forces a row here for every new rite.
  ASSERT_EQ(std::size(cases), R::allCases().size());
  for (const Record& record : cases) {
    SCOPED_TRACE(record.name);
    const VLBloodHunterRite rite = record.rite.object();
    EXPECT_EQ(rite.name(), record.name);
    EXPECT_EQ(rite.riteType(), record.kind);
    EXPECT_EQ(rite.damageType(), record.damage);
    // The whole sentence is compared because object() assembles it from the damage type.
    EXPECT_EQ(rite.description(), record.description);
    EXPECT_EQ(rite.option(), record.rite);
  }
}

// Goes from each list to the records: a rite in the wrong list fails and is named by its raw
// value.
TEST(DnDBloodHunterRiteRecordsTest, KindListsMatchTheRecords) {
  for (R rite : R::constants::allPrimal())
    EXPECT_EQ(rite.object().riteType(), RiteKind::primal) << rite.rawValue();
  for (R rite : R::constants::allEsoteric())
    EXPECT_EQ(rite.object().riteType(), RiteKind::esoteric) << rite.rawValue();
  // The parser reads every record's name back.
  for (R rite : R::allCases())
    EXPECT_EQ(R::actions().getBloodHunterRitesFrom(rite.object().name()), rite);
}

} // namespace
} // namespace quorin
