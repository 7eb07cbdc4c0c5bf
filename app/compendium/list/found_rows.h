#pragma once

// The rows a search found: the places of its pool's objects in the found order, read from the pool
// itself. A letter that finds tens of thousands of objects copies none of them (each copy counts one
// more owner of its object, a write to memory of its own); the rows shown copy theirs. Before its pool
// changes, the holder has the rows keep their objects themselves, so that they stay the ones found.

#include "app/universal/forward.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class FoundRows {
public:
  /// Places in the pool, in the found order; shared, so that places made once are not copied.
  using Places = std::shared_ptr<const std::vector<std::uint32_t>>;

  FoundRows() = default;
  /// `pool` must stay as it is until `keepOwnObjects`, or until these rows go.
  FoundRows(const UVLObjectList& pool, Places places);

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const UVLObjectPtr& operator[](std::size_t row) const;
  const UVLObjectPtr& front() const { return (*this)[0]; }
  /// The rows as a list of their own, made by the first call.
  const UVLObjectList& list() const;
  /// Called before the pool changes: the rows hold their objects themselves from then on.
  void keepOwnObjects();
  /// The list made, if any, for the holder to let go of; the rows are left empty.
  UVLObjectList takeList();

private:
  /// Makes the rows' own list unless it is made.
  void makeList() const;

  const UVLObjectList* pool_ = nullptr;
  Places places_;
  mutable std::optional<UVLObjectList> list_;
};

/// The objects of `pool` at `places`, in their order.
UVLObjectList objectsAt(const UVLObjectList& pool, const std::vector<std::uint32_t>& places);

} // namespace velmora
