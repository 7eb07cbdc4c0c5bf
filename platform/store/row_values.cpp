/*
 * Grows and hands over one raw allocation of rows. The first rows_ * width_ slots hold live values
 * and the rest, up to capacity_ * width_, is bare memory; appendRow builds values there, and
 * reallocate moves the live ones when the allocation changes size. Freeing the memory runs no
 * destructors, so live values are ended by hand first.
 */
#include "platform/store/row_values.h"

#include "platform/foundation/thread_priority.h"

#include <algorithm>
#include <utility>

namespace platform::store {

RowValues::RowValues(RowValues&& other) noexcept
    : values_(std::move(other.values_)), width_(other.width_), rows_(std::exchange(other.rows_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

RowValues& RowValues::operator=(RowValues&& other) noexcept {
  if (this == &other) return *this;
  std::destroy_n(values_.get(), rows_ * width_);
  values_ = std::move(other.values_);
  width_ = other.width_;
  rows_ = std::exchange(other.rows_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  return *this;
}

std::span<StoredValue> RowValues::appendRow() {
  constexpr std::size_t kFirstCapacity = 64;
  // The 65th row moves everything into room for 128, and spans given out before then dangle.
  if (rows_ == capacity_) reallocate(std::max(kFirstCapacity, capacity_ * 2));
  StoredValue* first = values_.get() + rows_ * width_;
  std::uninitialized_default_construct_n(first, width_);
  ++rows_;
  return {first, width_};
}

void RowValues::shrinkToFit() {
  if (rows_ < capacity_) reallocate(rows_);
}

RowValues::Storage RowValues::release() {
  // With no rows counted, the destructor ends nothing that the caller now owns.
  rows_ = capacity_ = 0;
  return std::move(values_);
}

void RowValues::reallocate(std::size_t capacity) {
  Storage moved(capacity * width_ == 0
                    ? nullptr
                    : static_cast<StoredValue*>(::operator new(capacity* width_ * sizeof(StoredValue))));
  // Row by row: a large move on a thread beside the program gives way between rows.
  foundation::ShortTurns turns;
  for (std::size_t row = 0; row < rows_; ++row) {
    std::uninitialized_move_n(values_.get() + row * width_, width_, moved.get() + row * width_);
    turns.step();
  }
  std::destroy_n(values_.get(), rows_ * width_);
  values_ = std::move(moved);
  capacity_ = capacity;
}

} // namespace platform::store
