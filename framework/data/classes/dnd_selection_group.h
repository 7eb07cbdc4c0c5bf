#pragma once

// The built-in selection groups: named lists of options a feature lets a character choose from.
// Stores keep a group by its raw value. The cases and their order come from
// tools/catalogues/dnd_selection_group.txt.

#include "framework/support/case_table.h"

#include "framework/data/classes/dnd_feature_group_type.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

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

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
