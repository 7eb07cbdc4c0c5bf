#pragma once

// Rows of values, one row after another in one allocation: filled where the rows are read, then
// kept by whoever takes them. Objects made from the rows can keep their values where they lie, so
// that taking thousands of rows costs no copy of each value.

#include "platform/store/stored_value.h"

#include <cstddef>
#include <memory>
#include <span>

namespace platform::store {

class RowValues {
public:
  /// Frees the allocation only: the values in it belong to whoever took them.
  struct FreeOnly {
    void operator()(StoredValue* values) const { ::operator delete(values); }
  };
  using Storage = std::unique_ptr<StoredValue, FreeOnly>;

  explicit RowValues(std::size_t width = 0) : width_(width) {}
  ~RowValues() { std::destroy_n(values_.get(), rows_ * width_); }
  RowValues(RowValues&& other) noexcept;
  RowValues& operator=(RowValues&& other) noexcept;
  RowValues(const RowValues&) = delete;
  RowValues& operator=(const RowValues&) = delete;

  std::size_t rows() const { return rows_; }
  std::span<StoredValue> row(std::size_t index) { return {values_.get() + index * width_, width_}; }
  std::span<const StoredValue> row(std::size_t index) const {
    return {values_.get() + index * width_, width_};
  }
  /// A new last row, every value NULL.
  std::span<StoredValue> appendRow();
  /// Gives the allocation back its unused end (rows read in full are kept a long time).
  void shrinkToFit();
  /// The allocation, whose values the caller now ends itself, each once; this holds no rows after.
  Storage release();

private:
  void reallocate(std::size_t capacity);

  Storage values_;
  std::size_t width_ = 0;
  std::size_t rows_ = 0;
  std::size_t capacity_ = 0; ///< rows
};

} // namespace platform::store
