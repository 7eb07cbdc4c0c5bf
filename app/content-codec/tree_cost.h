#pragma once

// What the reader's tree costs in memory, for each kind of node (the allocator's chunks on 64 bits):
// a value's slot in its list (room to grow included), an object's map, a member's node with its
// key, a text's own buffer past the short ones kept in place. Every reading of a file counts the
// same, so that a file is refused at the same bound whichever reading meets it.

#include <cstddef>

namespace velmora::record::tree_cost {

inline constexpr std::size_t kSlotBytes = 32;
inline constexpr std::size_t kObjectBytes = 64;
inline constexpr std::size_t kMemberBytes = 96;
inline constexpr std::size_t kTextBytes = 48;
inline constexpr std::size_t kShortText = 15;

/// What a text of `length` bytes takes past its node.
constexpr std::size_t heapOf(std::size_t length) {
  return length > kShortText ? length + 1 + 16 : 0;
}

inline constexpr std::size_t kScalar = kSlotBytes;
inline constexpr std::size_t kObject = kSlotBytes + kObjectBytes;
inline constexpr std::size_t kList = kSlotBytes * 2;

constexpr std::size_t ofText(std::size_t length) {
  return kSlotBytes + kTextBytes + heapOf(length);
}

constexpr std::size_t ofKey(std::size_t length) {
  return kMemberBytes + heapOf(length);
}

} // namespace velmora::record::tree_cost
