// A write that one value refuses leaves the store as it was: nothing of it in memory, nothing in the
// file, and the file sound.

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/writers/class_writer.h"
#include "app/writers/content_writer.h"
#include "app/writers/equipment_writers.h"
#include "app/writers/monster_writer.h"
#include "app/writers/simple_content_writers.h"
#include "app/writers/testing/writer_inputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace velmora;
using platform::foundation::Error;
using platform::foundation::Status;
using velmora::testing::builtInFeature;
using velmora::testing::ScopedStore;
using velmora::testing::storedContents;
using velmora::testing::storedRecords;

/// One writer: `write(false)` stores its entity, `write(true)` writes it again with new texts, a new
/// tag and one number that does not fit `field`.
struct Case {
  // Name the refusal message must carry in double quotes; it also labels the case in a failure
  // trace.
  std::string field;
  std::function<Status(bool spoiled)> write;
};

// `Entity` has to be named by the caller, while `Values` is deduced from `values` alone:
// `type_identity_t` keeps `spoil` out of deduction, so a plain lambda can convert to the
// `std::function`.
template <class Entity, class Values>
Case caseOf(std::string field, Values values, std::type_identity_t<std::function<void(Values&)>> spoil) {
  return {std::move(field), [values = std::move(values), spoil = std::move(spoil)](bool spoiled) -> Status {
            // Works on a copy, so the captured values stay as they were and both writes of a case
            // start from the same input.
            Values written = values;
            if (spoiled) {
              // These two changes would be accepted by themselves. They are here so that a write
              // which stored something before it refused would show in the comparison.
              written.name = "Renamed";
              written.tagNames = std::vector<std::string>{"Never stored"};
              spoil(written);
            }
            // Looked up again on each call instead of being remembered, because the test reopens
            // the store between the two writes. An empty store gives a null entity, which makes
            // the writer create one.
            const auto stored = storedRecords<Entity>();
            auto result = mastermind(stored.empty() ? nullptr : stored.front(), written);
            if (!result) return std::move(result).error();
            return {};
          }};
}

std::vector<Case> cases() {
  // Static because the values hold just a pointer to it, and the cases run after this function has
  // returned. Its 40000 is above 32767, the top of a signed 16-bit number.
  static const quorin::VLSource hugePage(std::nullopt, 40000, "Big book", std::nullopt);
  BackgroundValues sailor;
  sailor.name = "Sailor";
  sailor.skills = {quorin::DnDSkills::athletics};
  sailor.features = {builtInFeature(quorin::DnDFeatures::allCases().front())};
  ClassValues hexer;
  hexer.name = "Hexer";
  hexer.savingThrows = {quorin::DnDStats::wisdom};
  hexer.features = {builtInFeature(quorin::DnDFeatures::allCases().front())};
  DeityValues thor;
  thor.name = "Thor";
  thor.color = 17;
  ItemValues rope;
  rope.name = "Rope";
  rope.cost = 1;
  MonsterValues wyrm;
  wyrm.name = "Marsh Wyrm";
  wyrm.armorClass = 15;
  // The spoiled numbers lie just or well outside their field: 1 << 15 is 32768, one past the
  // 16-bit top of 32767; 1LL << 31 is 2147483648, one past the 32-bit top of 2147483647; 70000 and
  // -40000 miss the 16-bit range on either side.
  return {
      caseOf<CustomPLanguage>("page", LanguageValues{"Gnoll", "", nullptr, std::nullopt},
                              [](LanguageValues& v) { v.source = &hugePage; }),
      caseOf<CustomPDeity>("color", thor, [](DeityValues& v) { v.color = 70000; }),
      caseOf<CustomPBackground>("startingGoldMultiplier", sailor,
                                [](BackgroundValues& v) { v.startingGoldMultiplier = -40000; }),
      caseOf<CustomPClass>("hitDice", hexer, [](ClassValues& v) { v.hitDie = 1 << 15; }),
      caseOf<CustomPItem>("costValue", rope, [](ItemValues& v) { v.cost = 1LL << 31; }),
      caseOf<CustomPMonster>("hp", wyrm, [](MonsterValues& v) { v.hitPoints = -40000; }),
  };
}

TEST(RefusedWrite, OneValueThatDoesNotFitLeavesTheStoreAsItWas) {
  for (const Case& testCase : cases()) {
    SCOPED_TRACE(testCase.field);
    // A new store per case, so the first record of the entity's type is the one this case wrote.
    ScopedStore store;
    ASSERT_TRUE(testCase.write(false).ok());
    // Reopened before the snapshot, so that `before` describes what the file holds and not objects
    // still in memory from the write.
    store.reopen();
    const std::string before = storedContents();

    const Status refused = testCase.write(true);
    ASSERT_FALSE(refused.ok());
    // The quotes are part of the search, so a short name such as hp cannot match inside another
    // word.
    EXPECT_NE(refused.error().message.find("\"" + testCase.field + "\""), std::string::npos)
        << refused.error().message;
    // Has to come before the next reopen, which would replace the memory state under test with the
    // file's.
    EXPECT_EQ(storedContents(), before) << "changed in memory";
    EXPECT_TRUE(store.context().isConsistent());
    store.reopen();
    EXPECT_EQ(storedContents(), before) << "changed in the file";
    EXPECT_TRUE(CoreDataStack::persistentContainer().checkWholeFile().ok());
  }
}

// A store change refused in the middle of a write (a relationship the store cannot read) refuses the
// whole write: the first refusal is the answer, and nothing of the write is saved.
TEST(RefusedWrite, TheFirstRefusedStoreChangeRefusesTheWriteAndNothingIsSaved) {
  ScopedStore store;
  CustomPLanguage* language = *mastermind(nullptr, LanguageValues{"Gnoll", "", nullptr, std::nullopt});
  const std::string before = storedContents();

  WriteCheck check;
  // A change the store accepts before the refusal: this is what would reach the file if the write
  // were saved in part.
  check.stored(language->setName(std::string("Renamed")));
  check.stored(Error{"the first refusal"});
  // The setter runs even though an error is already recorded, since arguments are evaluated before
  // `stored` is called. The two errors have different texts to show which one is kept.
  check.stored(language->setAdditionalInfo(std::string("Barks.")));
  check.stored(Error{"a later refusal"});
  const auto written = finishWrite(language, check);

  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().message, "the first refusal");
  store.reopen();
  EXPECT_EQ(storedContents(), before);
}

} // namespace
