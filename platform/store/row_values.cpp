#include "platform/store/row_values.h"

#include <algorithm>
#include <cstdlib>
#include <new>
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
  rows_ = capacity_ = 0;
  return std::move(values_);
}

void RowValues::reallocate(std::size_t capacity) {
  if (capacity * width_ == 0) {
    std::destroy_n(values_.get(), rows_ * width_);
    values_.reset();
    capacity_ = capacity;
    return;
  }
  // A value's bytes hold no address of their own (a long text's block lies apart), so the values
  // move with their allocation as they lie: a large one grows or shrinks by remapping its pages
  // rather than by copying each value into new ones.
  void* moved = std::realloc(static_cast<void*>(values_.get()), capacity * width_ * sizeof(StoredValue));
  if (moved == nullptr) throw std::bad_alloc();
  (void)values_.release();
  values_.reset(static_cast<StoredValue*>(moved));
  capacity_ = capacity;
}

} // namespace platform::store
