/*
 * Inserts a home-made monster for a test; a refused name fails the test, but the monster is still
 * returned.
 */
#include "app/universal/monsters/testing/stored_monsters.h"

#include "app/store/core_data_stack.h"

#include <gtest/gtest.h>

namespace velmora::testing {

CustomPMonster* insertMonster(const std::string& name) {
  auto* monster = CoreDataStack::persistentContainer().viewContext().insert<CustomPMonster>();
  EXPECT_TRUE(monster->setName(name));
  return monster;
}

} // namespace velmora::testing
