/*
 * Holds the row table of the invocations and turns stored or typed text back into a case. The
 * table feeds a case index that is built once, and keywords are derived from the display name.
 * Text lookup checks two retired spellings first, then compares with the display name and raw
 * value of the cases.
 */
#include "framework/data/classes/dnd_eldritch_invocations.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct InvocationRow {
  std::string_view rawValue;
  /// Empty when the display name is the readable raw value.
  std::string_view fixedProper;
};

// Indexed by DnDEldritchInvocations::Case.
constexpr auto kInvocationRows = std::to_array<InvocationRow>({
#include "framework/data/classes/dnd_eldritch_invocations_rows.inc"
});
// With witchSight at 31 the table must hold 32 rows. Only the count is checked, so two swapped
// rows would still compile.
static_assert(kInvocationRows.size() == static_cast<std::size_t>(DnDEldritchInvocations::witchSight) + 1,
              "one row per case");

// Older spellings that stored selection groups may still carry.
constexpr std::array<std::string_view, 2> kOldThiefOfFiveFatesNames{"theifOfFiveFates",
                                                                    "Theif of Five Fates"};

} // namespace

const DnDEldritchInvocations::Index& DnDEldritchInvocations::caseIndex() {
  static const Index index(kInvocationRows);
  return index;
}

std::string DnDEldritchInvocations::proper() const {
  return displayName();
}

std::vector<std::string> DnDEldritchInvocations::keywords() const {
  return keywordsFromName(proper());
}

std::vector<DnDTags> DnDEldritchInvocations::tags() const {
  return {};
}

std::optional<DnDEldritchInvocations>
DnDEldritchInvocations::actions::getInvocationFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  // Neither old spelling equals a current name even when lower-cased ("theif" against "thief"), so
  // the general lookup below would miss both.
  for (std::string_view oldName : kOldThiefOfFiveFatesNames) {
    if (matchesKey(oldName, *string, MatchRule::caseInsensitive))
      return DnDEldritchInvocations(thiefOfFiveFates);
  }
  return catalogue::firstMatchOfAny(
      allCases(), string, MatchRule::caseInsensitive,
      [](DnDEldritchInvocations invocation) { return invocation.proper(); },
      [](DnDEldritchInvocations invocation) { return invocation.rawValue(); });
}

} // namespace quorin
