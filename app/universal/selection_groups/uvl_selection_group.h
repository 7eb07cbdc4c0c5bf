#pragma once

// A selection group, built-in or home-made: its name, kind, tags, source and entries, read afresh
// from the built-in case or the stored group on every call. Shared by reference (std::shared_ptr).
// A wrapper whose source is missing (or whose stored group was deleted) answers fallbacks and
// never fails.

#include "app/universal/forward.h"
#include "app/universal/selection_groups/vl_feature_group_item.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/data/classes/dnd_selection_group.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_source_type.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CustomPSelectionItem;

/// The stored content a home-made group's entries point to, each list in entry order.
struct SelectionGroupContent {
  std::vector<CustomPFeature*> features;
  std::vector<CustomPEldritchInvocation*> invocations;
  std::vector<CustomPItem*> items;
  std::vector<CustomPDeity*> deities;
};

class UVLSelectionGroup {
public:
  using List = std::vector<std::shared_ptr<UVLSelectionGroup>>;

  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDSelectionGroup> selectionGroup;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPSelectionGroup* customSelectionGroup = nullptr;

  std::vector<UVLTag> tags() const;
  /// The entries as content objects; entries of kinds without content (terrains, plain items ...)
  /// and entries without payload give none.
  UVLObjectList itemObjects() const;
  /// The entries in the group's order; entries that resolve to nothing are left out.
  std::vector<VLFeatureGroupItem> items() const;
  std::optional<quorin::DnDFeatureGroupType> groupType() const;
  /// A home-made group's stored entries in the store's order.
  std::vector<CustomPSelectionItem*> customItems() const;
  std::string name() const;
  /// None unless the group is home-made, of kind custom, eldritch invocation, tool proficiency or
  /// deity, and some entry points to stored content.
  std::optional<SelectionGroupContent> customItemContent() const;
  /// "1. First\r\n\r\n2. Second"; unless `plain`, each number is set in the medium font.
  std::string itemsText(bool plain) const;
  std::shared_ptr<quorin::VLSource> source() const;
  std::optional<quorin::DnDSourceType> sourceType() const;

  /// The built-in groups in case order, then the stored ones, sorted by name (stable).
  static List allSelectionGroups(bool includeBuiltIn, bool includeCustom);
  /// Fetches the stored groups now; on a later turn of the main queue hands `completion` the
  /// stored groups, then the built-in ones, sorted by name (stable).
  static void getAllSelectionGroups(bool includeBuiltIn, bool includeCustom,
                                    std::function<void(const List&)> completion);

private:
  /// The stored group when it is read and still alive.
  CustomPSelectionGroup* stored() const;
};

} // namespace velmora
