#pragma once

// The writer of home-made selection groups: the group's fields, its items (all replaced on each
// write; an item links the home-made content it stands for and keeps the name of built-in content),
// tags and source, saved once.

#include "app/store/velmora_model.h"
#include "app/universal/selection_groups/vl_feature_group_item.h"
#include "framework/models/vl_source.h"
#include "platform/foundation/expected.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class WriteCheck;

struct SelectionGroupValues {
  std::string name;
  std::string additionalInformation;
  std::string groupType;
  std::vector<VLFeatureGroupItem> items;
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
};

platform::foundation::Expected<CustomPSelectionGroup*> mastermind(CustomPSelectionGroup* previous,
                                                                  const SelectionGroupValues& values);

/// Deletes the group's items and makes one per given item; without saving.
void setStoredItems(const std::vector<VLFeatureGroupItem>& items, CustomPSelectionGroup& group,
                    WriteCheck& check);

} // namespace velmora
