/*
 * Stores one object of each listed kind, runs its test and checks how the text begins, which tells
 * the branch that was taken. A last case uses an object that has a kind but no payload.
 */
#include "app/services/self_test/creation_test_report.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/object/testing/object_kind_fixtures.h"
#include "app/universal/object/uvl_object.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::ScopedStore;
using testing::storeNamed;

TEST(RunCreationTest, EachKindRunsItsOwnTest) {
  ScopedStore store;
  // Stores an entity through the fixture of the kind and wraps it as a home-made object. A kind
  // without a fixture gives a null pointer, which the assertion in the loop stops.
  const auto make = [&](UVLType kind, const std::string& name) {
    for (const auto& fixture : testing::kindFixtures())
      if (fixture.kind == kind) return fixture.homeMade(fixture.storeEntity(store, name));
    return UVLObjectPtr();
  };
  // The texts tell the routes apart: a subclass without a fixture says "Couldn't find test for",
  // while the background's own test says "No test for".
  const struct {
    UVLType kind;
    const char* name;
    const char* start;
  } cases[] = {
      {UVLType::subclass, "Alchemist", "❌ Couldn't find test for Alchemist"},
      {UVLType::race, "Mystic", "❌ Mystic Errors\r\n❌ Feature count incorrect : Mystic"},
      {UVLType::classObject, "ranger, revised",
       "❌ ranger, revised Errors\r\n❌ Feature count incorrect : Ranger"},
      {UVLType::subrace, "Lowland", "❌ Couldn't find test for Lowland"},
      {UVLType::background, "Sailor", "❌ No test for Sailor (background)"},
      {UVLType::spell, "Frost Lance", "Could not run test on : Frost Lance - Spell"},
      {UVLType::monster, "Bog Hag", "Could not run test on : Bog Hag - Monster"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const UVLObjectPtr object = make(c.kind, c.name);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(runCreationTest(*object).starts_with(c.start)) << runCreationTest(*object);
  }
  EXPECT_EQ(runCreationTest(UVLObject(UVLType::race)), "Could not run test on : error Race - Race");
}

} // namespace
} // namespace velmora
