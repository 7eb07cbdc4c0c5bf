#pragma once

// The options of an unfinished selection group as the kept state holds them: one JSON record of
// twelve lists, each option under the list of its payload by its name (a plain option with its
// content). Every list is always written and required when read back.

#include "app/universal/selection_groups/vl_feature_group_item.h"
#include "framework/data/classes/vl_simple_selection_group_item.h"
#include "platform/foundation/data.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CreateSelectionGroupCoderObject {
  std::vector<std::string> features;
  std::vector<std::string> fightingStyles;
  std::vector<std::string> metamagicAugments;
  std::vector<std::string> pactBoons;
  std::vector<std::string> eldritchInvocations;
  std::vector<std::string> favoredEnemies;
  std::vector<std::string> languages;
  std::vector<std::string> monsters;
  std::vector<quorin::VLSimpleSelectionGroupItem> simple;
  std::vector<std::string> terrain;
  std::vector<std::string> equipment;
  std::vector<std::string> deities;

  /// Each option under the list of the payload it holds, in option order.
  static CreateSelectionGroupCoderObject from(const std::vector<VLFeatureGroupItem>& options);
  /// The names kept for a group type's options; none for the plain options (kept in `simple`)
  /// and the types without a list.
  const std::vector<std::string>* namesFor(quorin::DnDFeatureGroupType type) const;

  platform::foundation::Data restorationData() const;
  /// The record, when `data` is a JSON object holding all twelve lists (other members are
  /// ignored); none, with one console line, otherwise.
  static std::optional<CreateSelectionGroupCoderObject> parse(const platform::foundation::Data& data);
};

} // namespace velmora
