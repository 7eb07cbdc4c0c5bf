/*
 * Checks how a class reference is told apart as home-made or built-in, and that a built-in name
 * leads back to its class.
 */
#include "app/content-file/records/dnd_import_class.h"

#include "app/content-file/records/dnd_import_custom_class.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora;
using quorin::DnDClasses;

TEST(DnDImportClass, EveryBuiltInClassIsFoundAgainByItsName) {
  // Runs over allCases(), so a class whose name the lookup does not know fails here, with that
  // name in the trace.
  for (const DnDClasses builtIn : DnDClasses::allCases()) {
    const UVLClass uvlClass{false, builtIn, nullptr, {}};
    SCOPED_TRACE(uvlClass.name());
    const DnDImportClass record{false, uvlClass.name(), nullptr, 0, false, std::nullopt};
    EXPECT_FALSE(record.carriesCustomClass());
    const auto found = record.builtInClass();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->classSTD, builtIn);
    EXPECT_FALSE(found->isCustom);
  }
}

TEST(DnDImportClass, OnlyAHomeMadeReferenceWithItsRecordIsImportedAsHomeMade) {
  DnDImportCustomClass witch;
  // A built-in class's name on a home-made one: the flag and the carried record decide, not the
  // name.
  witch.name = "Wizard";
  const DnDImportClass wrapped = DnDImportClass::wrapping(witch);
  EXPECT_TRUE(wrapped.carriesCustomClass());
  // Marked home-made but without its record: looked up by name like a built-in class.
  const DnDImportClass bare{true, "wizard", nullptr, 0, false, std::nullopt};
  EXPECT_FALSE(bare.carriesCustomClass());
  ASSERT_TRUE(bare.builtInClass());
  EXPECT_EQ(bare.builtInClass()->classSTD, DnDClasses::wizard);
  // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
  EXPECT_FALSE((DnDImportClass{false, "Witch", nullptr, 0, false, std::nullopt}.builtInClass()));
}

} // namespace
