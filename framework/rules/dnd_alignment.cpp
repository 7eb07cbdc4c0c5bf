#include "framework/rules/dnd_alignment.h"

#include "framework/rules/case_table.h"

#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace foundation = platform::foundation;

namespace {

struct AlignmentRow {
  std::string_view raw;
  std::string_view proper;
  std::string_view readable;
  std::string_view shortName;
  std::string_view description;
};

// The nine standard descriptions are the open rules text of the System Reference Document 5.1
// (CC-BY-4.0), without the abbreviation in brackets after the opening words.
constexpr std::array<AlignmentRow, 11> kRows{{
    {"lawfulGood", "Lawful Good", "lawful good", "LG",
     "Lawful good creatures can be counted on to do the right thing as expected by society. Gold "
     "dragons, paladins, and most dwarves are lawful good."},
    {"neutralGood", "Neutral Good", "neutral good", "NG",
     "Neutral good folk do the best they can to help others according to their needs. Many celestials, "
     "some cloud giants, and most gnomes are neutral good."},
    {"chaoticGood", "Chaotic Good", "chaotic good", "CG",
     "Chaotic good creatures act as their conscience directs, with little regard for what others "
     "expect. Copper dragons, many elves, and unicorns are chaotic good."},
    {"lawfulNeutral", "Lawful Neutral", "lawful neutral", "LN",
     "Lawful neutral individuals act in accordance with law, tradition, or personal codes. Many monks "
     "and some wizards are lawful neutral."},
    {"neutralNeutral", "True Neutral", "true neutral", "TN",
     "Neutral is the alignment of those who prefer to steer clear of moral questions and don't take "
     "sides, doing what seems best at the time. Lizardfolk, most druids, and many humans are neutral."},
    {"chaoticNeutral", "Chaotic Neutral", "chaotic neutral", "CN",
     "Chaotic neutral creatures follow their whims, holding their personal freedom above all else. "
     "Many barbarians and rogues, and some bards, are chaotic neutral."},
    {"lawfulEvil", "Lawful Evil", "lawful evil", "LE",
     "Lawful evil creatures methodically take what they want, within the limits of a code of "
     "tradition, loyalty, or order. Devils, blue dragons, and hobgoblins are lawful evil."},
    {"neutralEvil", "Neutral Evil", "neutral evil", "NE",
     "Neutral evil is the alignment of those who do whatever they can get away with, without "
     "compassion or qualms. Many drow, some cloud giants, and goblins are neutral evil."},
    {"chaoticEvil", "Chaotic Evil", "chaotic evil", "CE",
     "Chaotic evil creatures act with arbitrary violence, spurred by their greed, hatred, or "
     "bloodlust. Demons, red dragons, and orcs are chaotic evil."},
    {"unaligned", "Unaligned", "unaligned", "UA",
     "Unaligned creatures cannot make moral or ethical choices at all; they follow instinct and hunger "
     "rather than belief. Beasts such as sharks and wolves are dangerous, yet neither good nor evil."},
    {"any", "Any Alignment", "any alignment", "AA", ""},
}};

static_assert(kRows.size() == DnDAlignment::any + 1, "one row per alignment");

const AlignmentRow& rowOf(DnDAlignment alignment) {
  return kRows[alignment.value()];
}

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

constexpr std::size_t kStandardCount = 9;

bool contains(const std::vector<DnDAlignment>& list, DnDAlignment alignment) {
  return std::find(list.begin(), list.end(), alignment) != list.end();
}

bool containsAll(const std::vector<DnDAlignment>& list, const SummaryGroup& group) {
  return std::all_of(group.members.begin(), group.members.end(),
                     [&](DnDAlignment member) { return contains(list, member); });
}

void removeAll(std::vector<DnDAlignment>& list, const SummaryGroup& group) {
  std::erase_if(list, [&](DnDAlignment element) {
    return std::find(group.members.begin(), group.members.end(), element.value()) != group.members.end();
  });
}

} // namespace

std::string DnDAlignment::rawValue() const {
  return std::string(rowOf(*this).raw);
}

std::optional<DnDAlignment> DnDAlignment::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDAlignment>(raw);
}

const std::vector<DnDAlignment>& DnDAlignment::allCases() {
  static const std::vector<DnDAlignment> cases = casesInDeclarationOrder<DnDAlignment>(kRows.size());
  return cases;
}

std::string DnDAlignment::proper() const {
  return std::string(rowOf(*this).proper);
}
std::string DnDAlignment::readable() const {
  return std::string(rowOf(*this).readable);
}
std::string DnDAlignment::short_() const {
  return std::string(rowOf(*this).shortName);
}
std::int64_t DnDAlignment::index() const {
  return static_cast<std::int64_t>(value_);
}
std::string DnDAlignment::alignmentDescription() const {
  return std::string(rowOf(*this).description);
}

const std::vector<DnDAlignment>& DnDAlignment::constants::all() {
  return allCases();
}

const std::vector<DnDAlignment>& DnDAlignment::constants::std() {
  static const std::vector<DnDAlignment> standard(allCases().begin(), allCases().begin() + kStandardCount);
  return standard;
}

std::vector<std::string> DnDAlignment::actions::names() const {
  std::vector<std::string> result;
  result.reserve(allCases().size());
  for (DnDAlignment alignment : allCases())
    result.push_back(alignment.proper());
  return result;
}

std::vector<DnDAlignment> DnDAlignment::actions::remove(DnDAlignment alignment,
                                                        const std::vector<DnDAlignment>& from) const {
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
  if (prepared == "typically neutral") {
    return std::vector<DnDAlignment>{neutralEvil, neutralNeutral, neutralGood};
  }
  const std::optional<DnDAlignment> alignment = getAlignmentFrom(prepared);
  if (!alignment) return std::nullopt;
  if (*alignment == any) return constants::std();
  if (*alignment == unaligned) return std::vector<DnDAlignment>{};
  return std::vector<DnDAlignment>{*alignment};
}

std::string DnDAlignment::actions::getReadableFrom(const std::vector<DnDAlignment>& alignments) const {
  if (alignments.empty()) return "Unaligned";
  if (alignments.size() == kStandardCount) return "Any Alignment";
  if (contains(alignments, any)) return "Any Alignment";
  if (contains(alignments, unaligned)) return "Unaligned";

  std::vector<std::string> pieces;
  std::vector<DnDAlignment> left = alignments;
  for (const SummaryGroup& group : kSummaryGroups) {
    if (!containsAll(alignments, group)) continue;
    pieces.emplace_back(group.phrase);
    removeAll(left, group);
  }
  for (DnDAlignment alignment : left)
    pieces.push_back(alignment.proper());
  return joinedWithCommas(pieces);
}

} // namespace quorin
