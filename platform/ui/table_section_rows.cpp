#include "platform/ui/table_section_rows.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace platform::ui {

void TableSectionRows::assignAlike(std::size_t count, double height, TableRowSizing sizing) {
  count_ = count;
  alike_ = true;
  alikeHeight_ = height;
  alikeSizing_ = sizing;
  // Kept for the next rows spelled one by one: a list reloaded at each keystroke reuses them.
  heights_.clear();
  tops_.clear();
  sizing_.clear();
}

void TableSectionRows::assign(std::vector<double> heights, std::vector<TableRowSizing> sizing) {
  assert(heights.size() == sizing.size());
  count_ = heights.size();
  alike_ = false;
  heights_ = std::move(heights);
  sizing_ = std::move(sizing);
  tops_.resize(count_);
  placeFrom(start_);
}

void TableSectionRows::spell() {
  if (!alike_) return;
  alike_ = false;
  heights_.assign(count_, alikeHeight_);
  sizing_.assign(count_, alikeSizing_);
  tops_.resize(count_);
  for (std::size_t row = 0; row < count_; ++row)
    tops_[row] = start_ + static_cast<double>(row) * alikeHeight_;
}

void TableSectionRows::setHeight(std::size_t row, double height) {
  if (height == this->height(row)) return;
  spell();
  heights_[row] = height;
}

void TableSectionRows::setSizing(std::size_t row, TableRowSizing sizing) {
  if (sizing == this->sizing(row)) return;
  spell();
  sizing_[row] = sizing;
}

bool TableSectionRows::forgetMeasures() {
  if (alike_) {
    if (count_ == 0 || alikeSizing_ != TableRowSizing::measured) return false;
    alikeSizing_ = TableRowSizing::estimated;
    return true;
  }
  bool forgot = false;
  for (TableRowSizing& sizing : sizing_) {
    if (sizing != TableRowSizing::measured) continue;
    sizing = TableRowSizing::estimated;
    forgot = true;
  }
  return forgot;
}

void TableSectionRows::insert(std::size_t row, double height, TableRowSizing sizing) {
  if (alike_ && (count_ == 0 || (height == alikeHeight_ && sizing == alikeSizing_))) {
    if (count_ == 0) alikeHeight_ = height, alikeSizing_ = sizing;
    ++count_;
    return;
  }
  spell();
  heights_.insert(heights_.begin() + static_cast<std::ptrdiff_t>(row), height);
  sizing_.insert(sizing_.begin() + static_cast<std::ptrdiff_t>(row), sizing);
  tops_.insert(tops_.begin() + static_cast<std::ptrdiff_t>(row), start_); // placed again before it is read
  ++count_;
}

void TableSectionRows::erase(std::size_t row) {
  --count_;
  if (alike_) return;
  heights_.erase(heights_.begin() + static_cast<std::ptrdiff_t>(row));
  sizing_.erase(sizing_.begin() + static_cast<std::ptrdiff_t>(row));
  tops_.erase(tops_.begin() + static_cast<std::ptrdiff_t>(row));
}

double TableSectionRows::placeFrom(double y) {
  start_ = y;
  if (alike_) return end();
  for (std::size_t row = 0; row < count_; ++row) {
    tops_[row] = y;
    y += heights_[row];
  }
  return y;
}

std::size_t TableSectionRows::rowsStartingAtOrAbove(double y) const {
  if (!alike_)
    return static_cast<std::size_t>(std::upper_bound(tops_.begin(), tops_.end(), y) - tops_.begin());
  if (count_ == 0 || y < start_) return 0;
  if (alikeHeight_ <= 0) return count_;
  // A first guess from the height, then put right where rounding left it off by a row.
  auto rows = static_cast<std::size_t>(
      std::min(std::floor((y - start_) / alikeHeight_) + 1, static_cast<double>(count_)));
  while (rows > 0 && top(rows - 1) > y)
    --rows;
  while (rows < count_ && top(rows) <= y)
    ++rows;
  return rows;
}

std::size_t TableSectionRows::rowsStartingAbove(double y) const {
  if (!alike_)
    return static_cast<std::size_t>(std::lower_bound(tops_.begin(), tops_.end(), y) - tops_.begin());
  if (count_ == 0 || y <= start_) return 0;
  if (alikeHeight_ <= 0) return count_;
  auto rows =
      static_cast<std::size_t>(std::min(std::ceil((y - start_) / alikeHeight_), static_cast<double>(count_)));
  while (rows > 0 && top(rows - 1) >= y)
    --rows;
  while (rows < count_ && top(rows) < y)
    ++rows;
  return rows;
}

} // namespace platform::ui
