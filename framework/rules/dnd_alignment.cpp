/*
 * Holds the alignments' texts in one compile-time table and converts between text, single
 * alignments and lists. The text accessors read the row of their own case. In parsing,
 * getAlignmentsFrom settles the phrase that stands for a group and leaves the rest to
 * getAlignmentFrom, which compares with raw and proper names. getReadableFrom goes the other way
 * and folds complete groups of three into one phrase each.
 */
#include "framework/rules/dnd_alignment.h"

#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace foundation = platform::foundation;

namespace {

struct AlignmentRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view readable;
  std::string_view shortName;
  std::string_view description;
};

// The nine standard descriptions are the open rules text of the System Reference Document 5.1
// (CC-BY-4.0), without the abbreviation in brackets after the opening words.
constexpr auto kAlignmentRows = std::to_array<AlignmentRow>({
#define DND_ALIGNMENT_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_alignment.def"
});

struct SummaryGroup {
  std::array<DnDAlignment::Case, 3> members;
  std::string_view phrase;
};

// Tried in this order; an alignment in two present groups lets both phrases appear.
constexpr std::array<SummaryGroup, 5> kSummaryGroups{{
    {{DnDAlignment::neutralGood, DnDAlignment::neutralNeutral, DnDAlignment::neutralEvil},
     "Typically neutral"},
    {{DnDAlignment::lawfulGood, DnDAlignment::neutralGood, DnDAlignment::chaoticGood}, "Any Good alignment"},
    {{DnDAlignment::lawfulGood, DnDAlignment::lawfulNeutral, DnDAlignment::lawfulEvil},
     "Any Lawful alignment"},
    {{DnDAlignment::chaoticGood, DnDAlignment::chaoticNeutral, DnDAlignment::chaoticEvil},
     "Any Chaotic alignment"},
    {{DnDAlignment::lawfulEvil, DnDAlignment::neutralEvil, DnDAlignment::chaoticEvil}, "Any Evil alignment"},
}};

// Both the length of the standard list and the list size that reads as "Any Alignment". std()
// takes this many cases from the front, so the standard alignments have to be declared before the
// others.
constexpr std::size_t kStandardCount = 9;

bool listHoldsAlignment(const std::vector<DnDAlignment>& list, DnDAlignment alignment) {
  return std::find(list.begin(), list.end(), alignment) != list.end();
}

bool containsAll(const std::vector<DnDAlignment>& list, const SummaryGroup& group) {
  return std::all_of(group.members.begin(), group.members.end(),
                     [&](DnDAlignment member) { return listHoldsAlignment(list, member); });
}

void removeAll(std::vector<DnDAlignment>& list, const SummaryGroup& group) {
  // erase_if drops the matches and keeps the order of the rest, so the alignments left over are
  // later named in the caller's order.
  std::erase_if(list, [&](DnDAlignment element) {
    return std::find(group.members.begin(), group.members.end(), element.value()) != group.members.end();
  });
}

} // namespace

const DnDAlignment::Index& DnDAlignment::caseIndex() {
  static const Index index(kAlignmentRows);
  return index;
}

std::string DnDAlignment::proper() const {
  return displayName();
}
std::string DnDAlignment::readable() const {
  return std::string(caseRow(kAlignmentRows, *this).readable);
}
std::string DnDAlignment::short_() const {
  return std::string(caseRow(kAlignmentRows, *this).shortName);
}
std::int64_t DnDAlignment::index() const {
  return static_cast<std::int64_t>(value_);
}
std::string DnDAlignment::alignmentDescription() const {
  return std::string(caseRow(kAlignmentRows, *this).description);
}

const std::vector<DnDAlignment>& DnDAlignment::constants::all() {
  return allCases();
}

const std::vector<DnDAlignment>& DnDAlignment::constants::std() {
  // Built on the first call and then shared, so the returned reference stays valid for later
  // callers.
  static const std::vector<DnDAlignment> standard(allCases().begin(), allCases().begin() + kStandardCount);
  return standard;
}

std::vector<std::string> DnDAlignment::actions::names() const {
  return allDisplayNames();
}

std::vector<DnDAlignment> DnDAlignment::actions::remove(DnDAlignment alignment,
                                                        const std::vector<DnDAlignment>& from) const {
  // Works on a copy: the caller's list stays as it is, and each occurrence of the alignment goes,
  // not just the first.
  std::vector<DnDAlignment> result = from;
  std::erase(result, alignment);
  return result;
}

std::optional<DnDAlignment>
DnDAlignment::actions::getAlignmentFrom(const std::optional<std::string>& text) const {
  if (!text) return std::nullopt;
  // Only the word is removed, so "lawful typically good" keeps two blanks and names nothing.
  const std::string withoutTypically =
      foundation::replacingOccurrences(preparedForMatch(*text, MatchRule::trimmed), "typically", "");
  // Taking the word out of "typically lawful good" leaves a blank in front, which would spoil the
  // comparison below without this second trim.
  const std::string prepared = foundation::trimmingWhitespaceAndNewlines(withoutTypically);
  for (DnDAlignment alignment : allCases()) {
    if (preparedForMatch(alignment.rawValue(), MatchRule::trimmed) == prepared ||
        preparedForMatch(alignment.proper(), MatchRule::trimmed) == prepared) {
      return alignment;
    }
  }
  return std::nullopt;
}

std::optional<std::vector<DnDAlignment>>
DnDAlignment::actions::getAlignmentsFrom(const std::optional<std::string>& text) const {
  if (!text) return std::nullopt;
  const std::string prepared = preparedForMatch(*text, MatchRule::trimmed);
  // Has to come before getAlignmentFrom, which would strip "typically" and so lose the difference
  // between this group of three and a single alignment.
  if (prepared == "typically neutral") {
    return std::vector<DnDAlignment>{neutralEvil, neutralNeutral, neutralGood};
  }
  const std::optional<DnDAlignment> alignment = getAlignmentFrom(prepared);
  if (!alignment) return std::nullopt;
  if (*alignment == any) return constants::std();
  // An empty list is a valid answer and differs from none, which means that the text wasn't
  // recognised. getReadableFrom turns the empty list back into "Unaligned".
  if (*alignment == unaligned) return std::vector<DnDAlignment>{};
  return std::vector<DnDAlignment>{*alignment};
}

std::string DnDAlignment::actions::getReadableFrom(const std::vector<DnDAlignment>& alignments) const {
  if (alignments.empty()) return "Unaligned";
  if (alignments.size() == kStandardCount) return "Any Alignment";
  if (listHoldsAlignment(alignments, any)) return "Any Alignment";
  if (listHoldsAlignment(alignments, unaligned)) return "Unaligned";

  std::vector<std::string> pieces;
  std::vector<DnDAlignment> left = alignments;
  for (const SummaryGroup& group : kSummaryGroups) {
    // Tests the full input, not what is left. With the three good and the three lawful alignments,
    // lawfulGood is already gone from left after the good group, yet the lawful phrase must still
    // appear.
    if (!containsAll(alignments, group)) continue;
    pieces.emplace_back(group.phrase);
    removeAll(left, group);
  }
  // Whatever no group covered is named singly after the phrases: the three good alignments plus
  // lawfulEvil give "Any Good alignment" and then the proper name of lawfulEvil.
  for (DnDAlignment alignment : left)
    pieces.push_back(alignment.proper());
  return joinedWithCommas(pieces);
}

} // namespace quorin
