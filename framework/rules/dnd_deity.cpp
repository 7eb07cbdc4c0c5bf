#include "framework/rules/dnd_deity.h"

#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace {

enum class Title : std::uint8_t { god, goddess };

// Up to three texts; unused places stay empty.
using Texts = std::array<std::string_view, 3>;

struct DeityRow {
  std::string_view rawValue;
  // Empty when the display name is the readable form of the raw value.
  std::string_view fixedProper;
  Title title;
  DnDAlignment::Case alignment;
  Texts godOf;
  Texts domains;
  std::string_view symbol;
};

constexpr auto god = Title::god;
constexpr auto goddess = Title::goddess;

constexpr auto LG = DnDAlignment::lawfulGood;
constexpr auto NG = DnDAlignment::neutralGood;
constexpr auto CG = DnDAlignment::chaoticGood;
constexpr auto LN = DnDAlignment::lawfulNeutral;
constexpr auto TN = DnDAlignment::neutralNeutral;
constexpr auto CN = DnDAlignment::chaoticNeutral;
constexpr auto LE = DnDAlignment::lawfulEvil;
constexpr auto NE = DnDAlignment::neutralEvil;
constexpr auto CE = DnDAlignment::chaoticEvil;

// The four historical pantheons are open rules content of the System Reference Document 5.1
// (CC-BY-4.0); the holy symbols of the Forgotten Realms deities are our own short descriptions.
// The texts are kept as stored elsewhere, spelling included ("moutains").
constexpr auto kDeityRows = std::to_array<DeityRow>({
#define DND_DEITY_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_deity.def"
});

struct PantheonRange {
  DnDDeity::Case first;
  std::string_view name;
};

// Each pantheon runs from its first deity up to the next pantheon's first.
constexpr std::array<PantheonRange, 5> kPantheons{{
    {DnDDeity::theDaghdha, "Celtic"},
    {DnDDeity::zeus, "Greek"},
    {DnDDeity::rehorakhty, "Egyptian"},
    {DnDDeity::odin, "Norse"},
    {DnDDeity::auril, "Forgotten Realms"},
}};

constexpr std::array<DnDDeity::Case, 3> kRulers{DnDDeity::theDaghdha, DnDDeity::zeus, DnDDeity::rehorakhty};

std::vector<std::string> presentTexts(const Texts& texts) {
  std::vector<std::string> result;
  for (std::string_view text : texts) {
    if (!text.empty()) result.emplace_back(text);
  }
  return result;
}

} // namespace

const DnDDeity::Index& DnDDeity::caseIndex() {
  static const Index index(kDeityRows);
  return index;
}

const std::vector<DnDDeity>& DnDDeity::constants::all() {
  return allCases();
}

std::string DnDDeity::proper() const {
  return displayName();
}

bool DnDDeity::isGoddess() const {
  return caseRow(kDeityRows, *this).title == Title::goddess;
}

bool DnDDeity::isRuler() const {
  return std::find(kRulers.begin(), kRulers.end(), value_) != kRulers.end();
}

DnDAlignment DnDDeity::alignment() const {
  return caseRow(kDeityRows, *this).alignment;
}

std::vector<std::string> DnDDeity::godOf() const {
  return presentTexts(caseRow(kDeityRows, *this).godOf);
}

std::vector<std::string> DnDDeity::domains() const {
  return presentTexts(caseRow(kDeityRows, *this).domains);
}

std::string DnDDeity::symbol() const {
  return std::string(caseRow(kDeityRows, *this).symbol);
}

std::string DnDDeity::pantheon() const {
  std::string_view name = kPantheons.front().name;
  for (const PantheonRange& range : kPantheons) {
    if (range.first <= value_) name = range.name;
  }
  return std::string(name);
}

std::vector<DnDTags> DnDDeity::tags() const {
  return {};
}

std::string DnDDeity::readableGodOf() const {
  std::string text = isGoddess() ? "goddess" : "god";
  text += " of ";
  text += listedWithAnd(godOf());
  // The missing blank in "ofthe" is how the text reads wherever it is shown.
  if (isRuler()) text += ", ruler ofthe gods";
  return text;
}

std::string DnDDeity::fullName() const {
  return proper() + ", " + readableGodOf();
}

std::optional<DnDDeity> DnDDeity::actions::getDeityFrom(const std::optional<std::string>& text) const {
  if (!text) return std::nullopt;
  const std::string prepared = preparedForMatch(*text, MatchRule::caseInsensitive);
  const auto& all = allCases();
  const auto found = std::find_if(all.begin(), all.end(), [&](DnDDeity deity) {
    return preparedForMatch(deity.rawValue(), MatchRule::caseInsensitive) == prepared ||
           preparedForMatch(deity.proper(), MatchRule::caseInsensitive) == prepared;
  });
  if (found == all.end()) return std::nullopt;
  return *found;
}

} // namespace quorin
