#include "app/content-file/records/dnd_import_initiative_participant.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace velmora {
namespace {

DnDImportInitiativeParticipant goblins() {
  return {.armorClass = 15,
          .color = 3,
          .cover = 2,
          .groupCount = 4,
          .hitpoints = -7,
          .initiative = 32767,
          .isCustom = false,
          .isCustomMonster = true,
          .isGrouped = true,
          .isPC = false,
          .name = "Goblin pack",
          .npc = "Goblin",
          .state = false,
          .tempHP = -32768,
          .totalHP = 28,
          .conditions = std::make_shared<DnDImportConditions>(DnDImportConditions{.frightened = true})};
}

TEST(DnDImportInitiativeParticipantTest, StoredAndReadBackUnchanged) {
  testing::ScopedStore store;
  for (const DnDImportInitiativeParticipant& record : {goblins(), DnDImportInitiativeParticipant{}}) {
    auto stored = record.insertInto(store.context());
    ASSERT_TRUE(stored.ok()) << stored.error().message;
    ASSERT_NE((*stored)->conditions(), nullptr); // always made, empty without conditions
    EXPECT_EQ(DnDImportInitiativeParticipant::fromStored(**stored), record);
  }
}

TEST(DnDImportInitiativeParticipantTest, AStoredParticipantOnlyProneExportsWithoutConditions) {
  testing::ScopedStore store;
  auto* participant = store.context().insert<CDInitiativeParticipant>();
  auto* conditions = store.context().insert<VLCDConditions>();
  ASSERT_TRUE(conditions->setProne(true));
  ASSERT_TRUE(participant->setConditions(conditions));
  const DnDImportInitiativeParticipant record = DnDImportInitiativeParticipant::fromStored(*participant);
  EXPECT_EQ(record.conditions, nullptr);
  EXPECT_EQ(record.name, "");
  EXPECT_EQ(record.npc, "");
}

TEST(DnDImportInitiativeParticipantTest, NumbersBeyondSixteenBitsRefuseTheRecordNamingTheField) {
  struct Case {
    std::int64_t DnDImportInitiativeParticipant::*member;
    std::int64_t value;
    std::string field;
  };
  const std::vector<Case> cases{
      {&DnDImportInitiativeParticipant::armorClass, 32768, "armorClass"},
      {&DnDImportInitiativeParticipant::color, -32769, "color"},
      {&DnDImportInitiativeParticipant::cover, std::numeric_limits<std::int64_t>::max(), "cover"},
      {&DnDImportInitiativeParticipant::groupCount, 70000, "groupCount"},
      {&DnDImportInitiativeParticipant::hitpoints, 65536, "hitpoints"},
      {&DnDImportInitiativeParticipant::initiative, std::numeric_limits<std::int64_t>::min(), "initiative"},
      {&DnDImportInitiativeParticipant::tempHP, 40000, "tempHP"},
      {&DnDImportInitiativeParticipant::totalHP, 1'000'000, "totalHP"},
  };
  testing::ScopedStore store;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    DnDImportInitiativeParticipant record = goblins();
    record.*c.member = c.value;
    auto stored = record.insertInto(store.context());
    ASSERT_FALSE(stored.ok());
    EXPECT_NE(stored.error().message.find(c.field), std::string::npos) << stored.error().message;
  }
  EXPECT_EQ(testing::storedCount<CDInitiativeParticipant>(), 0u);
  EXPECT_EQ(testing::storedCount<VLCDConditions>(), 0u);
}

constexpr const char* kRequired =
    R"("armorClass": 12, "color": 1, "cover": 0, "groupCount": 1, "hitpoints": 9,
    "initiative": 14, "isCustom": true, "isCustomMonster": false, "isGrouped": false, "isPC": false,
    "name": "Guard", "npc": "", "state": true, "tempHP": 0, "totalHP": 11)";

TEST(DnDImportInitiativeParticipantTest, RecordsComeBackEqualAndWriteOnlyTrueFlags) {
  record::testing::expectRoundTrip(goblins());
  record::testing::expectRoundTrip(DnDImportInitiativeParticipant{});
  const auto deafExhausted =
      DnDImportConditions::from({quorin::DnDConditions::deafened, quorin::DnDConditions::exhaustion});
  EXPECT_EQ(record::encode(deafExhausted), nlohmann::json::parse(R"({"deaf": true, "exhaustion": true})"));
  EXPECT_EQ(record::encode(DnDImportConditions::from({quorin::DnDConditions::prone})),
            nlohmann::json::object());
}

TEST(DnDImportInitiativeParticipantTest, ConditionsMayBeEmptyNullOrMissingAndExtraKeysAreIgnored) {
  struct Case {
    std::string extra;
    bool hasConditions;
  };
  for (const Case& c :
       std::vector<Case>{{R"(, "conditions": {})", true},
                         {R"(, "conditions": null)", false},
                         {R"(, "conditions": {"blinded": false, "prone": true}, "mood": "grim")", true},
                         {"", false}}) {
    SCOPED_TRACE(c.extra);
    const auto record =
        record::decodeFile<DnDImportInitiativeParticipant>(std::string("{") + kRequired + c.extra + "}");
    ASSERT_TRUE(record.ok()) << record.error().message;
    EXPECT_EQ(record->conditions != nullptr, c.hasConditions);
    if (record->conditions) {
      EXPECT_TRUE(record->conditions->conditions().empty());
    }
  }
}

TEST(DnDImportInitiativeParticipantTest, MalformedParticipantsAreRefusedAtTheFirstBadKey) {
  struct Case {
    std::string from;
    std::string to;
    std::string failingKey;
  };
  const std::vector<Case> cases{
      {R"("npc": "", )", "", "npc"},
      {R"(, "state": true)", "", "state"},
      {R"("cover": 0)", R"("cover": "2")", "cover"},
      {R"("armorClass": 12)", R"("armorClass": 12.5)", "armorClass"},
      {R"("isPC": false)", R"("isPC": 0)", "isPC"},
      {R"("totalHP": 11)", R"("totalHP": 11, "conditions": {"stunned": 1})", "conditions.stunned"},
      {R"("totalHP": 11)", R"("totalHP": 11, "conditions": [])", "conditions"},
  };
  for (const Case& c : cases) {
    std::string json = std::string("{") + kRequired + "}";
    const auto at = json.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    json.replace(at, c.from.size(), c.to);
    record::testing::expectRefused<DnDImportInitiativeParticipant>(json, c.failingKey);
  }
}

} // namespace
} // namespace velmora
