#include "framework/data/classes/dnd_features.h"

#include "framework/data/catalogue_table.h"
#include "framework/data/classes/feature_parent.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_map>

namespace quorin {

namespace {

// The most owners one feature has (the extra attack at level 5 is shared by five classes).
constexpr std::size_t kMostOwners = 5;

struct FeatureRow {
  std::string_view rawValue;
  /// -1 for a feature without a level.
  std::int8_t level;
  /// In catalogue order; the unused slots at the end are empty.
  std::array<std::optional<FeatureParent>, kMostOwners> owners;
  /// Empty when the display name is the readable raw value.
  std::string_view fixedProper;
};

// Indexed by DnDFeatures::Case.
constexpr auto kFeatureRows = std::to_array<FeatureRow>({
#include "framework/data/classes/dnd_features_rows.inc"
});
static_assert(kFeatureRows.size() == static_cast<std::size_t>(DnDFeatures::twinned) + 1, "one row per case");

// Older spellings of the life domain's channel divinity that stored records may still carry.
constexpr std::array<std::string_view, 2> kOldPreserveLifeNames{"channelDivinityPerserveLife",
                                                                "Channel Divinity Perserve Life"};

std::string featureProperOf(DnDFeatures feature) {
  return feature.proper();
}

std::string featureRawValueOf(DnDFeatures feature) {
  return feature.rawValue();
}

// Owner names, lower-cased, to the features they own in catalogue order: matching by name is the
// whole rule, so it is done once for every owner.
const std::unordered_map<std::string, std::vector<DnDFeatures>>& featuresByOwnerName() {
  static const auto index = [] {
    std::unordered_map<std::string, std::vector<DnDFeatures>> byName;
    for (DnDFeatures feature : DnDFeatures::allCases()) {
      for (const FeatureParent& owner : feature.parents())
        byName[platform::foundation::lowercased(owner.proper())].push_back(feature);
    }
    return byName;
  }();
  return index;
}

// Display names are plain ASCII, so byte order is code-point order.
bool hasSmallerName(DnDFeatures first, DnDFeatures second) {
  return first.proper() < second.proper();
}

// Not a strict order between features with and without a level, which is why the caller's
// insertion sort, not a library sort, fixes the result.
bool comesBefore(DnDFeatures first, DnDFeatures second) {
  if (first.level() && second.level()) return *first.level() < *second.level();
  return hasSmallerName(first, second);
}

} // namespace

const DnDFeatures::Index& DnDFeatures::caseIndex() {
  static const Index index(kFeatureRows);
  return index;
}

std::string DnDFeatures::proper() const {
  return displayName();
}

std::optional<std::int64_t> DnDFeatures::level() const {
  if (caseRow(kFeatureRows, *this).level < 0) return std::nullopt;
  return caseRow(kFeatureRows, *this).level;
}

std::vector<FeatureParent> DnDFeatures::parents() const {
  std::vector<FeatureParent> owners;
  for (const std::optional<FeatureParent>& owner : caseRow(kFeatureRows, *this).owners) {
    if (owner) owners.push_back(*owner);
  }
  return owners;
}

std::shared_ptr<VLSource> DnDFeatures::source() const {
  return nullptr;
}

std::vector<DnDFeatures> DnDFeatures::actions::getFeaturesFor(const FeatureParent& parent) const {
  const auto& index = featuresByOwnerName();
  const auto found = index.find(platform::foundation::lowercased(parent.proper()));
  if (found == index.end()) return {};
  return found->second;
}

std::vector<DnDFeatures> DnDFeatures::actions::getFeaturesFor(const FeatureParent& parent,
                                                              std::optional<std::int64_t> atLevel) const {
  std::vector<DnDFeatures> features = getFeaturesFor(parent);
  if (!atLevel) {
    std::stable_sort(features.begin(), features.end(), hasSmallerName);
    return features;
  }
  std::erase_if(features,
                [&](DnDFeatures feature) { return feature.level() && *feature.level() > *atLevel; });
  for (std::size_t next = 1; next < features.size(); ++next) {
    for (std::size_t at = next; at > 0 && comesBefore(features[at], features[at - 1]); --at)
      std::swap(features[at], features[at - 1]);
  }
  return features;
}

std::optional<DnDFeatures>
DnDFeatures::actions::getFeatureFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  for (std::string_view oldName : kOldPreserveLifeNames) {
    if (matchesKey(oldName, *string, MatchRule::caseInsensitive))
      return DnDFeatures(channelDivinityPreserveLife);
  }
  return catalogue::firstMatchOfAny(allCases(), string, MatchRule::caseInsensitive, featureProperOf,
                                    featureRawValueOf);
}

std::optional<DnDFeatures>
DnDFeatures::actions::getFightingStyleFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(constants::fightingStyles(), string, MatchRule::caseInsensitive,
                                    featureProperOf, featureRawValueOf);
}

std::optional<DnDFeatures>
DnDFeatures::actions::getPactBoonFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(constants::pactBoons(), string, MatchRule::caseInsensitive,
                                    featureProperOf, featureRawValueOf);
}

std::optional<DnDFeatures>
DnDFeatures::actions::getMetamagicAugmentFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(constants::metamagicAugments(), string, MatchRule::caseInsensitive,
                                    featureProperOf);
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
