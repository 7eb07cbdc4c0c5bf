#pragma once

// One cell of a table: a text and its width.

#include "framework/models/vl_table_size.h"

#include <string>

namespace quorin {

/// A shared reference object, fixed at creation: hold it by `std::shared_ptr`.
class VLEntry {
public:
  /// The text (possibly empty), then the width.
  VLEntry(std::string value, VLTableSize size);
  VLEntry(const VLEntry&) = delete;
  VLEntry& operator=(const VLEntry&) = delete;

  const std::string& value() const { return value_; }
  VLTableSize size() const { return size_; }

private:
  std::string value_;
  VLTableSize size_;
};

} // namespace quorin
