/*
 * Converts between abilities, their names and six-value score lists, and formats bonuses and
 * scores as readable text. Per-ability data comes from a constexpr table generated from the same
 * .def list as the enum. Score lists rest on one shared rule: position i belongs to
 * constants::all()[i], whose index() is i, while `any` has index -1 and no position. The
 * formatting functions check list sizes first and then pass positions to small helpers that do no
 * checking of their own. Lists of a wrong size give empty text, no value or "Error", depending on
 * the function.
 */
#include "framework/rules/dnd_stats.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/rules/dnd_skills.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

namespace quorin {

namespace {

struct StatRow {
  std::string_view rawValue;
  std::string_view displayName;
  // The trailing underscore is needed because short is a C++ keyword.
  std::string_view short_;
  std::int64_t index;
  std::string_view emoji;
};

constexpr auto kStatRows = std::to_array<StatRow>({
#define DND_STATS_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_stats.def"
});

// Number of positions in a score list; it has to equal the size of constants::all(), which statAt
// indexes up to this bound.
constexpr std::size_t kScoreListSize = 6;

std::string upperShort(DnDStats stat) {
  // Matters for `any`, whose abbreviation is stored as "Any" and comes out as "ANY"; the six
  // abilities are already in capitals.
  return platform::foundation::uppercased(stat.short_());
}

// "+2 STR"
std::string signedShort(std::int64_t value, DnDStats stat) {
  return signedText(value) + " " + upperShort(stat);
}

// The ability at a position of a six-value score list.
DnDStats statAt(std::size_t position) {
  // The subscript is unchecked, so callers must keep the position between 0 and 5.
  return DnDStats::constants::all()[position];
}

bool holdsEveryStat(const std::vector<DnDStats>& stats) {
  // Order, repeats and an extra `any` make no difference; it is enough that each of the six
  // abilities occurs once somewhere. An empty list gives false.
  return std::ranges::all_of(DnDStats::constants::all(),
                             [&](DnDStats stat) { return std::ranges::find(stats, stat) != stats.end(); });
}

// Shared by the short and full list texts; `name` turns one ability into its text. Repeated
// abilities are listed repeatedly.
template <typename Name>
std::string joinedStats(const std::vector<DnDStats>& stats, Name name) {
  if (holdsEveryStat(stats)) return "any stat";
  std::vector<std::string> names;
  for (DnDStats stat : stats)
    names.push_back(name(stat));
  return joinedWithCommas(names);
}

// "+2 STR, +1 CON" for the non-zero positions of a six-value score list.
std::string fixedBonuses(const std::vector<std::int64_t>& values) {
  // Reads six values without checking, so callers must have verified the size. An all-zero list
  // yields empty text, which getReadableStatsFrom uses to tell that there is no fixed part.
  std::vector<std::string> pieces;
  for (std::size_t position = 0; position < kScoreListSize; ++position) {
    if (values[position] != 0) pieces.push_back(signedShort(values[position], statAt(position)));
  }
  return joinedWithCommas(pieces);
}

std::string distribution(std::int64_t num) {
  // Ends in "to " so that the caller can append the list of abilities directly.
  return std::to_string(num) + " point(s) to ";
}

// "STR 15 (+2)"
std::string scoreEntry(std::size_t position, std::int64_t score) {
  return upperShort(statAt(position)) + " " + std::to_string(score) + " (" +
         signedText(abilityModifier(score)) + ")";
}

} // namespace

const DnDStats::Index& DnDStats::caseIndex() {
  static const Index index(kStatRows);
  return index;
}

std::string DnDStats::proper() const {
  return displayName();
}
std::string DnDStats::short_() const {
  return std::string(caseRow(kStatRows, *this).short_);
}
std::int64_t DnDStats::index() const {
  return caseRow(kStatRows, *this).index;
}
std::string DnDStats::emoji() const {
  return std::string(caseRow(kStatRows, *this).emoji);
}

std::vector<DnDSkills> DnDStats::skills() const {
  // Derived from each skill's relatedStat(), so the pairing is kept in one place, with the skills.
  // An ability that no skill refers to, such as constitution, gets an empty list.
  std::vector<DnDSkills> related;
  for (DnDSkills skill : DnDSkills::constants::all()) {
    if (skill.relatedStat() == *this) related.push_back(skill);
  }
  return related;
}

std::vector<std::string> DnDStats::actions::allNames() const {
  return constants::allNames();
}

std::vector<DnDStats> DnDStats::actions::remove(DnDStats stat, const std::vector<DnDStats>& from) const {
  std::vector<DnDStats> kept;
  std::ranges::copy_if(from, std::back_inserter(kept), [&](DnDStats element) { return element != stat; });
  return kept;
}

std::vector<DnDStats> DnDStats::actions::removeThese(const std::vector<DnDStats>& these,
                                                     const std::vector<DnDStats>& from) const {
  std::vector<DnDStats> kept;
  std::ranges::copy_if(from, std::back_inserter(kept),
                       [&](DnDStats element) { return std::ranges::find(these, element) == these.end(); });
  return kept;
}

std::string DnDStats::actions::getReadableStatsFrom(const std::vector<std::int64_t>& free, std::int64_t num,
                                                    const std::vector<DnDStats>& selection) const {
  // Points without a selection, or a selection without points, count as nothing to distribute.
  const bool distributes = !selection.empty() && num != 0;
  if (free.empty()) {
    if (!distributes) return "None";
    // With no fixed list the abilities are written out in full; once a six-value list is given,
    // even an all-zero one, the abbreviations are used instead.
    return "Distribute " + distribution(num) + stringFromStatsArray(selection);
  }
  if (free.size() != kScoreListSize) return "Error";
  const std::string fixed = fixedBonuses(free);
  // An all-zero list with nothing to distribute therefore gives empty text, not "None".
  if (!distributes) return fixed;
  const std::string spread = distribution(num) + shortStringFromStatsArray(selection);
  if (fixed.empty()) return "Distribute " + spread;
  return fixed + " and then distribute " + spread;
}

std::string DnDStats::actions::readableShort(const std::vector<DnDStats>& stats,
                                             const std::vector<std::int64_t>& with) const {
  std::vector<std::string> pieces;
  // Equal sizes are tested first, so six abilities with six values pair by position in the order
  // of `stats`, not by index.
  if (with.size() == stats.size()) {
    for (std::size_t i = 0; i < stats.size(); ++i) {
      if (with[i] != 0) pieces.push_back(signedShort(with[i], stats[i]));
    }
  } else if (with.size() != kScoreListSize) {
    return {};
  } else if (!stats.empty()) {
    // Output follows the order of `stats`, while each value is fetched by index: charisma,
    // strength with {1, 2, 3, 4, 5, 6} gives "+6 CHR, +1 STR".
    for (DnDStats stat : stats) {
      if (stat == any) continue; // `any` has no position in a score list
      const std::int64_t value = with[static_cast<std::size_t>(stat.index())];
      if (value != 0) pieces.push_back(signedShort(value, stat));
    }
  } else {
    return fixedBonuses(with);
  }
  return joinedWithCommas(pieces);
}

const std::vector<DnDStats>& DnDStats::constants::all() {
  // The order must match index(), because statAt maps a position to an ability through this list
  // and intArrayFromStatsArray maps back through index().
  static const std::vector<DnDStats> stats{strength, dexterity, constitution, intelligence, wisdom, charisma};
  return stats;
}

const std::vector<std::string>& DnDStats::constants::allNames() {
  // Built on the first call; since all() is a function-local static too, it is initialised in time
  // whichever is called first.
  static const std::vector<std::string> names = statStringArray(all());
  return names;
}

std::string shortStringFromStatsArray(const std::vector<DnDStats>& stats) {
  return joinedStats(stats, upperShort);
}

std::string stringFromStatsArray(const std::vector<DnDStats>& stats) {
  return joinedStats(stats, [](DnDStats stat) { return stat.proper(); });
}

std::vector<std::int64_t> intArrayFromStatsArray(const std::vector<DnDStats>& stats) {
  std::vector<std::int64_t> counts(kScoreListSize, 0);
  for (DnDStats stat : stats) {
    // The index of `any` is -1, which would become a huge unsigned subscript after the cast.
    if (stat != DnDStats::any) ++counts[static_cast<std::size_t>(stat.index())];
  }
  return counts;
}

std::vector<std::string> statStringArray(const std::vector<DnDStats>& stats) {
  std::vector<std::string> names;
  for (DnDStats stat : stats)
    names.push_back(stat.proper());
  return names;
}

std::string statString(const std::vector<std::int64_t>& scores) {
  // The fixed subscripts below, up to entries[5], depend on this check.
  if (scores.size() != kScoreListSize) return {};
  std::vector<std::string> entries;
  for (std::size_t position = 0; position < kScoreListSize; ++position) {
    entries.push_back(scoreEntry(position, scores[position]));
  }
  const std::string firstLine = joinedText({entries[0], entries[1], entries[2]}, "  ");
  const std::string secondLine = joinedText({entries[3], entries[4], entries[5]}, "  ");
  return firstLine + "\r\n" + secondLine;
}

std::optional<std::pair<DnDStats, std::int64_t>> singleStatBonus(const std::vector<std::int64_t>& values) {
  if (values.size() != kScoreListSize) return std::nullopt;
  for (std::size_t position = 0; position < kScoreListSize; ++position) {
    // Stops at the first non-zero value, negative ones included, and ignores later ones: {0, 0, 0,
    // -1, 2, 0} gives intelligence with -1.
    if (values[position] != 0) return std::pair{statAt(position), values[position]};
  }
  return std::nullopt;
}

std::string readableSingleStatBonus(const std::vector<std::int64_t>& values) {
  const auto bonus = singleStatBonus(values);
  if (!bonus) return {};
  return signedText(bonus->second) + " " + bonus->first.proper();
}

std::vector<DnDStats> statsFromIntArray(const std::vector<std::int64_t>& values) {
  std::vector<DnDStats> stats;
  // Unlike the formatting functions, this accepts any length: short lists are read as far as they
  // go and values past the sixth are ignored.
  for (std::size_t position = 0; position < std::min(values.size(), kScoreListSize); ++position) {
    if (values[position] > 0) stats.push_back(statAt(position));
  }
  return stats;
}

std::vector<DnDStats> multiStatsFromIntArray(const std::vector<std::int64_t>& values) {
  std::vector<DnDStats> stats;
  for (std::size_t position = 0; position < std::min(values.size(), kScoreListSize); ++position) {
    // Zero and negative values run the loop no times; {2, 0, 0, 1, 0, 0} gives strength twice and
    // intelligence once.
    for (std::int64_t copy = 0; copy < values[position]; ++copy)
      stats.push_back(statAt(position));
  }
  return stats;
}

std::optional<DnDStats> stat(std::int64_t value) {
  const auto maxIndex = static_cast<std::int64_t>(kScoreListSize) - 1;
  // Both bounds are tested before the negation below, so the smallest 64-bit integer, whose
  // negation would overflow, never reaches it.
  if (value > maxIndex || value < -maxIndex) return std::nullopt;
  return statAt(static_cast<std::size_t>(value < 0 ? -value : value));
}

// Only the raw value is a key: "Str" and `any` name nothing.
std::optional<DnDStats> stat(std::string_view text) {
  // Searches constants::all() and not allCases(), which is what keeps `any` from being found.
  return firstMatch(DnDStats::constants::all(), std::string(text), MatchRule::trimmed,
                    [](DnDStats candidate) { return candidate.rawValue(); });
}

std::vector<DnDStats> statArray(const std::vector<std::string>& texts) {
  std::vector<DnDStats> stats;
  for (const std::string& text : texts) {
    if (const auto named = stat(text)) stats.push_back(*named);
  }
  return stats;
}

std::int64_t abilityModifier(std::int64_t score) {
  // Rounds down where integer division would round towards zero: 9 gives -0.5 and so -1, not 0,
  // and 1 gives -4.5 and so -5.
  return static_cast<std::int64_t>(std::floor((static_cast<double>(score) - 10.0) / 2.0));
}

} // namespace quorin
