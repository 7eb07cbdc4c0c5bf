/*
 * Supplies the singular and plural labels of the selection group kinds and reads a kind back from
 * text. Plurals come straight from the table, and the full list is the case list itself, whereas
 * the list for building selection groups is written out by hand.
 */
#include "framework/data/classes/dnd_feature_group_type.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct GroupTypeRow {
  std::string_view rawValue;
  std::string_view plural;
};

// Indexed by DnDFeatureGroupType::Case.
constexpr auto kGroupTypeRows = std::to_array<GroupTypeRow>({
#include "framework/data/classes/dnd_feature_group_type_rows.inc"
});
// With deity as the last case at 20, the table must hold 21 rows.
static_assert(kGroupTypeRows.size() == static_cast<std::size_t>(DnDFeatureGroupType::deity) + 1,
              "one row per case");

} // namespace

const DnDFeatureGroupType::Index& DnDFeatureGroupType::caseIndex() {
  static const Index index(kGroupTypeRows);
  return index;
}

std::string DnDFeatureGroupType::proper() const {
  return displayName();
}

std::string DnDFeatureGroupType::plural() const {
  // Copies the table's text into a string that the caller owns.
  return std::string(caseRow(kGroupTypeRows, *this).plural);
}

std::vector<std::string> DnDFeatureGroupType::actions::names() const {
  std::vector<std::string> names;
  for (DnDFeatureGroupType kind : constants::all())
    names.push_back(kind.proper());
  return names;
}

std::optional<DnDFeatureGroupType>
DnDFeatureGroupType::actions::getFeatureGroupTypeFrom(const std::optional<std::string>& string) const {
  // Unlike the exact raw value lookup, this one forgives surrounding white space and letter case.
  return catalogue::firstMatchOfAny(
      constants::all(), string, MatchRule::trimmed, [](DnDFeatureGroupType kind) { return kind.rawValue(); },
      [](DnDFeatureGroupType kind) { return kind.proper(); });
}

const std::vector<DnDFeatureGroupType>& DnDFeatureGroupType::constants::all() {
  return allCases();
}

const std::vector<DnDFeatureGroupType>& DnDFeatureGroupType::constants::alphaCustomLast() {
  // A fixed order that does not follow the cases. A new kind does not appear here until it is
  // added by hand.
  static const std::vector<DnDFeatureGroupType> list{
      eldritchInvocation, favoredEnemy, feat,     fightingStyle, language,
      metamagicAugment,   monster,      pactBoon, simple,        terrain,
      toolProficiency,    deity,        custom};
  return list;
}

} // namespace quorin
