#include "platform/store/row_values.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::store {
namespace {

// The value at a row and column: every kind, long texts and data (kept in blocks of their own)
// among them, each telling its place.
SqlValue valueAt(std::size_t row, std::size_t column) {
  const auto place = static_cast<std::int64_t>(row * 100 + column);
  switch ((row + column) % 6) {
  case 0:
    return std::monostate{};
  case 1:
    return place;
  case 2:
    return static_cast<double>(place) / 4;
  case 3:
    return "r" + std::to_string(place);
  case 4:
    return "a text too long to be kept inside the value, at " + std::to_string(place);
  default:
    return Data(static_cast<std::size_t>(place % 40), static_cast<std::uint8_t>(place));
  }
}

void expectRows(const StoredValue* values, std::size_t rows, std::size_t width) {
  for (std::size_t row = 0; row < rows; ++row)
    for (std::size_t column = 0; column < width; ++column)
      ASSERT_EQ(values[row * width + column].sqlValue(), valueAt(row, column))
          << "row " << row << " column " << column;
}

// Rows filled one by one keep every value through the allocation's growth past its first rows and
// each doubling, its shrink to the rows read, a move, and its release to whoever keeps the values
// (which ends them, then frees the allocation as it was made).
TEST(RowValuesTest, RowsKeepTheirValuesAsTheirAllocationGrowsShrinksMovesAndIsTaken) {
  struct Case {
    std::size_t width;
    std::size_t rows;
  };
  const std::vector<Case> cases{{1, 1}, {3, 64}, {3, 65}, {2, 129}, {7, 3000}, {4, 0}, {0, 5}};
  for (const Case& shape : cases) {
    SCOPED_TRACE("width " + std::to_string(shape.width) + ", rows " + std::to_string(shape.rows));
    RowValues rows(shape.width);
    for (std::size_t row = 0; row < shape.rows; ++row) {
      std::span<StoredValue> values = rows.appendRow();
      ASSERT_EQ(values.size(), shape.width);
      for (std::size_t column = 0; column < shape.width; ++column)
        values[column] = StoredValue(valueAt(row, column));
    }
    ASSERT_EQ(rows.rows(), shape.rows);
    if (shape.rows > 0) ASSERT_NO_FATAL_FAILURE(expectRows(rows.row(0).data(), shape.rows, shape.width));
    rows.shrinkToFit();
    RowValues moved(std::move(rows));
    ASSERT_EQ(moved.rows(), shape.rows);
    if (shape.rows > 0) ASSERT_NO_FATAL_FAILURE(expectRows(moved.row(0).data(), shape.rows, shape.width));
    RowValues::Storage taken = moved.release();
    EXPECT_EQ(moved.rows(), 0U);
    ASSERT_NO_FATAL_FAILURE(expectRows(taken.get(), shape.rows, shape.width));
    std::destroy_n(taken.get(), shape.rows * shape.width);
  }
}

} // namespace
} // namespace platform::store
