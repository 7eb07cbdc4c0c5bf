#include "app/content-file/records/monster_record.h"

#include "app/store/testing/scoped_store.h"
#include "platform/graphics/image.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::ScopedStore;

std::string actionRecordText(const DnDImportCustomMonsterAction& record) {
  return record.type + " " + record.name + " toHit " + std::to_string(record.toHit) + " reach '" +
         record.reach.value_or("-") + "' " + record.attackType + "/" + record.targetType + " dice " +
         std::to_string(record.damageDice ? record.damageDice->size() : 99);
}

TEST(MonsterRecord, TraitsAndActionsWithoutAnAttackWriteEmptyAttacksAndTheirOwnToHit) {
  const quorin::VLMonsterAttack claw(quorin::DnDMonsterAttackType::melee, 5, "5 ft.", "",
                                     quorin::DnDMonsterAttackShape::multiTarget, {}, "");
  const auto traits = traitRecords({{"Keen Smell", "Smells blood."}});
  const auto actions =
      actionRecords({{"Roar", "It roars.", std::nullopt}, {"Claw", "It claws.", claw}}, "reaction");
  ASSERT_EQ(traits.size(), 1u);
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actionRecordText(traits[0]), "trait Keen Smell toHit -1 reach '' / dice 0");
  EXPECT_EQ(actionRecordText(actions[0]), "reaction Roar toHit 0 reach '' / dice 0");
  EXPECT_EQ(actionRecordText(actions[1]), "reaction Claw toHit 5 reach '5 ft.' Melee/multi target dice 0");
}

// The picture travels as the stored bytes; bytes that are no image leave the stored picture alone.
TEST(MonsterRecord, APictureTravelsAsItsBytesAndOnlyAnImageReplacesTheStoredOne) {
  ScopedStore store;
  DnDImportCustomMonster record;
  record.name = "Reef Kraken";
  const auto jpeg = platform::graphics::Image::filled(platform::graphics::Color(0, 0, 1, 1)).jpegData(0.9);
  ASSERT_TRUE(jpeg);
  record.pictureData = jpeg;
  const auto written = writeMonster(record, nullptr);
  ASSERT_TRUE(written) << written.error().message;
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_NE((*written)->picture(), nullptr);
  const auto storedBytes = (*written)->picture()->pictureData();
  ASSERT_TRUE(storedBytes);
  EXPECT_EQ(monsterRecord(**written).pictureData, storedBytes);

  record.pictureData = platform::foundation::Data{'n', 'o', 'p', 'e'};
  ASSERT_TRUE(writeMonster(record, *written));
  platform::services::MainQueue::main().runDueTasks();
  EXPECT_EQ(monsterRecord(**written).pictureData, storedBytes);

  record.pictureData.reset();
  record.sizes.reset();
  ASSERT_TRUE(writeMonster(record, *written));
  const DnDImportCustomMonster again = monsterRecord(**written);
  EXPECT_EQ(again.pictureData, storedBytes) << "no picture in the file keeps the stored one";
  EXPECT_EQ(again.sizes, DnDImportSizes::fromSizes({quorin::DnDSizes::tiny})) << "no sizes read as tiny";
  EXPECT_EQ(again.size, "");
  EXPECT_EQ(again.isStandard, false);
  EXPECT_EQ(again.stats.strMod, -1);
}

} // namespace
} // namespace velmora
