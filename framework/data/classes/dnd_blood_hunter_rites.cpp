/*
 * Keeps each rite's raw value, name and kind in one constant table and derives the rest from it.
 * The lists by kind are filtered from the full list once and then shared, while the lists of names
 * are built anew on every call from those. Text lookup goes through all rites, whatever their
 * kind.
 */
#include "framework/data/classes/dnd_blood_hunter_rites.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

enum class RiteKind { primal, esoteric };

struct RiteRow {
  std::string_view rawValue;
  std::string_view displayName;
  RiteKind kind;
};

// The kind column is pasted after "RiteKind::", so the definition file must spell it exactly as an
// enumerator. The damage column is dropped here.
constexpr auto kRiteRows = std::to_array<RiteRow>({
#define DND_BLOOD_HUNTER_RITES_CASE(name, raw, shown, kind, damage) {raw, shown, RiteKind::kind},
#include "framework/data/classes/dnd_blood_hunter_rites.def"
});

std::string riteNameOf(DnDBloodHunterRites rite) {
  return std::string(caseRow(kRiteRows, rite).displayName);
}

// Keeps case order, since it filters the full list from front to back; a kind without rites would
// give an empty list.
std::vector<DnDBloodHunterRites> ritesOfKind(RiteKind kind) {
  std::vector<DnDBloodHunterRites> rites;
  for (DnDBloodHunterRites rite : DnDBloodHunterRites::allCases()) {
    if (caseRow(kRiteRows, rite).kind == kind) rites.push_back(rite);
  }
  return rites;
}

std::vector<std::string> riteNamesOf(const std::vector<DnDBloodHunterRites>& rites) {
  std::vector<std::string> names;
  for (DnDBloodHunterRites rite : rites)
    names.push_back(riteNameOf(rite));
  return names;
}

} // namespace

const DnDBloodHunterRites::Index& DnDBloodHunterRites::caseIndex() {
  static const Index index(kRiteRows);
  return index;
}

std::vector<std::string> DnDBloodHunterRites::actions::allNames() const {
  return riteNamesOf(constants::all());
}

std::vector<std::string> DnDBloodHunterRites::actions::allPrimalNames() const {
  return riteNamesOf(constants::allPrimal());
}

std::vector<std::string> DnDBloodHunterRites::actions::allEsotericNames() const {
  return riteNamesOf(constants::allEsoteric());
}

std::optional<DnDBloodHunterRites>
DnDBloodHunterRites::actions::getBloodHunterRitesFrom(const std::optional<std::string>& string) const {
  // The name is tried before the raw value for each rite. Raw values count as names here, and they
  // too are compared without regard to letter case, unlike in an exact raw-value lookup.
  return catalogue::firstMatchOfAny(constants::all(), string, MatchRule::caseInsensitive, riteNameOf,
                                    [](DnDBloodHunterRites rite) { return rite.rawValue(); });
}

const std::vector<DnDBloodHunterRites>& DnDBloodHunterRites::constants::all() {
  return allCases();
}

const std::vector<DnDBloodHunterRites>& DnDBloodHunterRites::constants::allPrimal() {
  // Filtered on the first call only; the reference returned stays valid afterwards.
  static const std::vector<DnDBloodHunterRites> rites = ritesOfKind(RiteKind::primal);
  return rites;
}

const std::vector<DnDBloodHunterRites>& DnDBloodHunterRites::constants::allEsoteric() {
  static const std::vector<DnDBloodHunterRites> rites = ritesOfKind(RiteKind::esoteric);
  return rites;
}

} // namespace quorin
