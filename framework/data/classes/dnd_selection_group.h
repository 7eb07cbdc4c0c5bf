#pragma once

// The built-in selection groups: named lists of options a feature lets a character choose from.
// Stores keep a group by its raw value. The cases and their order come from
// tools/catalogues/dnd_selection_group.txt.

#include "framework/support/case_table.h"

#include "framework/data/classes/dnd_favored_enemies.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/classes/vl_simple_selection_group_item.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/rules/dnd_tags.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorin {

/// One option of a built-in group. All options of a group are of the alternative its kind implies:
/// features for `custom` and `fightingStyle`, favored enemies, monsters, equipment for
/// `toolProficiency`, plain items for `simple`.
using DnDSelectionGroupOption =
    std::variant<DnDFeatures, DnDEquipment, DnDFavoredEnemies, DnDMonster, VLSimpleSelectionGroupItem>;

class DnDSelectionGroup : public CaseTable<DnDSelectionGroup> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/classes/dnd_selection_group_cases.inc"
  };

  constexpr DnDSelectionGroup(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDSelectionGroup, DnDSelectionGroup) = default;

  /// Display name, the words of the raw value ("Hunters Prey Abilities").
  std::string proper() const;
  /// The kind of item the group offers.
  DnDFeatureGroupType type() const;
  /// The options in the group's order; lists taken from other catalogues are read in their order.
  std::vector<DnDSelectionGroupOption> options() const;
  /// Always empty.
  std::vector<DnDTags> tags() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
