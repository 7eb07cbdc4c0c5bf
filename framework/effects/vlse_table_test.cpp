/*
 * Covers the table effect's constructor, its validity messages and its sentence. One loop compares
 * `isValid()` and `readable()` for the same table, so the two cannot drift apart unnoticed.
 */
#include "framework/effects/vlse_table.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// The rows are default-constructed, as these tests depend on their number and not on their
// content.
std::vector<VLRow> rows(std::size_t count) {
  return std::vector<VLRow>(count);
}

TEST(VLSETableTest, InitialiserStoresTheValues) {
  const VLSETable table("Effects", "Roll a d6.", rows(2));
  EXPECT_EQ(table.level, std::nullopt);
  EXPECT_EQ(table.name, "Effects");
  EXPECT_EQ(table.additionalInfo, "Roll a d6.");
  EXPECT_EQ(table.rows.size(), 2u);
}

TEST(VLSETableTest, ValidityAndText) {
  struct TableCase {
    std::string what;
    std::optional<std::string> name;
    std::size_t rowCount;
    VLSEValidity validity;
    std::string text;
  };
  const std::string noRows = "❌ Please add some rows to your table.";
  const std::string noName = "❌ Please give your table a name";
  // The entry with no rows and an empty name fails both checks and so fixes which message wins.
  // The name " " is accepted because only emptiness is tested, not blank space.
  const std::vector<TableCase> cases{
      {"three rows",
       "Effects",
       3,
       {true, std::nullopt},
       "This special effect has the following related table : Effects, 3 row(s)"},
      {"empty name", "", 3, {false, noName}, noName},
      {"no name", std::nullopt, 1, {false, noName}, noName},
      {"rows are tested first", "", 0, {false, noRows}, noRows},
      {"a blank name counts",
       " ",
       1,
       {true, std::nullopt},
       "This special effect has the following related table :  , 1 row(s)"},
      {"many rows",
       "Wild Magic",
       10000,
       {true, std::nullopt},
       "This special effect has the following related table : Wild Magic, 10000 row(s)"},
  };
  for (const TableCase& example : cases) {
    SCOPED_TRACE(example.what);
    VLSETable table("", "", rows(example.rowCount));
    // Assigned afterwards because the constructor takes a plain string and cannot express a
    // missing name.
    table.name = example.name;
    // No text carries a level suffix.
    table.level = 4;
    EXPECT_EQ(table.isValid(), example.validity);
    EXPECT_EQ(table.readable(), example.text);
  }
}

TEST(VLSETableTest, AnyNumberMayStandTogether) {
  const auto table = std::make_shared<VLSETable>("Effects", "", rows(1));
  const auto invalid = std::make_shared<VLSETable>("", "", rows(0));
  // The list holds the table itself, an invalid table and a null pointer; none of them is looked
  // at.
  EXPECT_EQ(table->isValidWith({table, invalid, nullptr}), (VLSEValidity{true, std::nullopt}));
}

} // namespace
} // namespace quorin
