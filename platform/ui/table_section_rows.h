#pragma once

// The rows of one section of a table: each row's height, where that height comes from, and its top.
// Rows all of one height (a list whose rows share the table's height) keep nothing per row until
// one of them changes: a reload of tens of thousands of such rows on a keystroke writes no row one
// by one, and their tops follow from the first. Tops are placed by `placeFrom`, and read
// consistently with it: the top of a row is never below the top of the row after it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::ui {

/// Where a row's height comes from; automatic rows are `estimated` until measured at the table's width.
enum class TableRowSizing : std::uint8_t { fixed, estimated, measured };

class TableSectionRows {
public:
  /// `count` rows of one `height` and sizing.
  void assignAlike(std::size_t count, double height, TableRowSizing sizing);
  /// Rows one by one; both vectors of one length.
  void assign(std::vector<double> heights, std::vector<TableRowSizing> sizing);

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  double height(std::size_t row) const { return alike_ ? alikeHeight_ : heights_[row]; }
  TableRowSizing sizing(std::size_t row) const { return alike_ ? alikeSizing_ : sizing_[row]; }
  double top(std::size_t row) const {
    return alike_ ? start_ + static_cast<double>(row) * alikeHeight_ : tops_[row];
  }
  /// Where the last row ends; where the rows start when there are none.
  double end() const { return count_ == 0 ? start_ : top(count_ - 1) + height(count_ - 1); }

  void setHeight(std::size_t row, double height);
  void setSizing(std::size_t row, TableRowSizing sizing);
  /// Makes every measured row estimated again; whether there was one.
  bool forgetMeasures();
  void insert(std::size_t row, double height, TableRowSizing sizing);
  void erase(std::size_t row);

  /// Puts the first row's top at `y` and each next one below the one before; gives where the rows end.
  double placeFrom(double y);

  /// How many rows start at or above `y` (their tops run upward, so they are the first ones).
  std::size_t rowsStartingAtOrAbove(double y) const;
  /// How many rows start above `y`.
  std::size_t rowsStartingAbove(double y) const;

private:
  /// Gives every row its own entries, as the rows were.
  void spell();

  std::size_t count_ = 0;
  double start_ = 0;
  bool alike_ = true;
  double alikeHeight_ = 0;
  TableRowSizing alikeSizing_ = TableRowSizing::fixed;
  std::vector<double> heights_;
  std::vector<double> tops_;
  std::vector<TableRowSizing> sizing_;
};

} // namespace platform::ui
