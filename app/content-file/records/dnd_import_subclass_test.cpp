/*
 * Checks that built-in names lead back to their subclass, and that an unknown name or a missing
 * record gives nothing.
 */
#include "app/content-file/records/dnd_import_subclass.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora;
using quorin::DnDSubclasses;

TEST(DnDImportSubclass, EveryBuiltInSubclassIsFoundAgainByItsName) {
  for (const DnDSubclasses builtIn : DnDSubclasses::allCases()) {
    const UVLSubclass subclass{false, builtIn, nullptr, {}};
    SCOPED_TRACE(subclass.name());
    const DnDImportSubclass record{false, nullptr, subclass.name(), nullptr, std::nullopt};
    const auto found = record.builtInSubclass();
    ASSERT_TRUE(found);
    // Compares names, since the name is all that the record carried.
    EXPECT_EQ(found->name(), subclass.name());
  }
}

TEST(DnDImportSubclass, AnUnknownNameFindsNothing) {
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  EXPECT_FALSE((DnDImportSubclass{false, nullptr, "Mutagenist", nullptr, std::nullopt}.builtInSubclass()));
  EXPECT_FALSE((DnDImportSubclass{true, nullptr, "Lore", nullptr, std::nullopt}.carriesCustomSubclass()));
}

} // namespace
