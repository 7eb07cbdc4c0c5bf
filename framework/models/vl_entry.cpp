/*
 * Moves the text into the cell and copies the width.
 */
#include "framework/models/vl_entry.h"

#include <utility>

namespace quorin {

VLEntry::VLEntry(std::string value, VLTableSize size) : value_(std::move(value)), size_(size) {}

} // namespace quorin
