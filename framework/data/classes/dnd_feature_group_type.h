#pragma once

// What kind of item a selection group offers. Stores and content files keep a kind by its raw
// value. The cases and their order come from tools/catalogues/dnd_feature_group_type.txt.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDFeatureGroupType : public CaseTable<DnDFeatureGroupType> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/classes/dnd_feature_group_type_cases.inc"
  };

  constexpr DnDFeatureGroupType(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDFeatureGroupType, DnDFeatureGroupType) = default;

  /// Display name, the words of the raw value ("Skill Half Proficiency").
  std::string proper() const;
  /// Plural label ("Pact Boons"; "Abilities" for custom; some stay singular).
  std::string plural() const;

  struct actions {
    /// Display names of `constants::all()`, in that order.
    std::vector<std::string> names() const;
    /// The kind whose raw value, or else display name, equals the text once both are lower-cased
    /// and trimmed; plurals are not read.
    std::optional<DnDFeatureGroupType>
    getFeatureGroupTypeFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The 21 kinds in case order.
    static const std::vector<DnDFeatureGroupType>& all();
    /// The 13 kinds selection groups are built from, alphabetical with deity after
    /// toolProficiency and custom last.
    static const std::vector<DnDFeatureGroupType>& alphaCustomLast();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
