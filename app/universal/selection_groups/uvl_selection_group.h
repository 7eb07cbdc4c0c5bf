#pragma once

// A selection group, built-in or home-made.
// Shared by reference (std::shared_ptr).

#include "app/universal/forward.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/data/classes/dnd_selection_group.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class UVLSelectionGroup {
public:
  using List = std::vector<std::shared_ptr<UVLSelectionGroup>>;

  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDSelectionGroup> selectionGroup;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPSelectionGroup* customSelectionGroup = nullptr;

  /// Stored: its tags, then the selection-group kind tag. Built-in: its rules tags, the built-in
  /// content tag and the kind tag. Empty without a source.
  std::vector<UVLTag> tags() const;
  /// The stored name, or the built-in case's raw value in words; fixed error texts without one.
  std::string name() const;

  /// The built-in groups in case order, then the stored ones, sorted by name (stable).
  static List allSelectionGroups(bool includeBuiltIn, bool includeCustom);

private:
  /// The stored group when it is read and still alive.
  CustomPSelectionGroup* stored() const;
};

} // namespace velmora
