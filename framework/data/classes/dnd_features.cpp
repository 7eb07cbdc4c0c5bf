#include "framework/data/classes/dnd_features.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct FeatureRow {
  std::string_view rawValue;
  /// -1 for a feature without a level.
  std::int8_t level;
  /// Empty when the display name is the readable raw value.
  std::string_view fixedProper;
};

// Indexed by DnDFeatures::Case.
constexpr auto kRows = std::to_array<FeatureRow>({
#include "framework/data/classes/dnd_features_rows.inc"
});
static_assert(kRows.size() == static_cast<std::size_t>(DnDFeatures::twinned) + 1, "one row per case");

const FeatureRow& rowOf(DnDFeatures feature) {
  return kRows[static_cast<std::size_t>(feature.value())];
}

// Older spellings of the life domain's channel divinity that stored records may still carry.
constexpr std::array<std::string_view, 2> kOldPreserveLifeNames{"channelDivinityPerserveLife",
                                                                "Channel Divinity Perserve Life"};

std::string properOf(DnDFeatures feature) {
  return feature.proper();
}

std::string rawValueOf(DnDFeatures feature) {
  return feature.rawValue();
}

} // namespace

const DnDFeatures::Index& DnDFeatures::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string DnDFeatures::proper() const {
  return displayName();
}

std::optional<std::int64_t> DnDFeatures::level() const {
  if (rowOf(*this).level < 0) return std::nullopt;
  return rowOf(*this).level;
}

std::optional<DnDFeatures>
DnDFeatures::actions::getFeatureFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  for (std::string_view oldName : kOldPreserveLifeNames) {
    if (matchesKey(oldName, *string, MatchRule::caseInsensitive))
      return DnDFeatures(channelDivinityPreserveLife);
  }
  return catalogue::firstMatchOfAny(allCases(), string, MatchRule::caseInsensitive, properOf, rawValueOf);
}

std::optional<DnDFeatures>
DnDFeatures::actions::getFightingStyleFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(constants::fightingStyles(), string, MatchRule::caseInsensitive, properOf,
                                    rawValueOf);
}

std::optional<DnDFeatures>
DnDFeatures::actions::getPactBoonFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(constants::pactBoons(), string, MatchRule::caseInsensitive, properOf,
                                    rawValueOf);
}

std::optional<DnDFeatures>
DnDFeatures::actions::getMetamagicAugmentFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(constants::metamagicAugments(), string, MatchRule::caseInsensitive,
                                    properOf);
}

const std::vector<DnDFeatures>& DnDFeatures::constants::fightingStyles() {
  static const std::vector<DnDFeatures> list{archery,    defense,          dueling, greatWeaponFighting,
                                             protection, twoWeaponFighting};
  return list;
}

const std::vector<DnDFeatures>& DnDFeatures::constants::metamagicAugments() {
  static const std::vector<DnDFeatures> list{careful,    distant,   empowered, extended,
                                             heightened, quickened, subtle,    twinned};
  return list;
}

const std::vector<DnDFeatures>& DnDFeatures::constants::pactBoons() {
  static const std::vector<DnDFeatures> list{pactOfTheChain, pactOfTheBlade, pactOfTheTome};
  return list;
}

} // namespace quorin
