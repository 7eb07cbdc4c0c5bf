/*
 * Reads features back by the raw value of their type, sorted by name. The getters all end in
 * fetchCustomFeatures, most of them through fetchKind, which derives both the filter and the
 * failure line from one type. The handler forms run the same fetch and pass on its result, even
 * when it is empty.
 */
#include "app/store/fetches/stored_features_by_type.h"

#include "app/store/fetches/sorted_fetch.h"

namespace velmora {

using platform::store::Predicate;
using quorin::DnDFeatureType;

namespace {

// For the type whose raw value is "feat" this gives "error getting feat features".
std::string failureLineOf(DnDFeatureType type) {
  return "error getting " + type.rawValue() + " features";
}

std::vector<CustomPFeature*> fetchKind(DnDFeatureType type) {
  return fetchCustomFeatures(type.rawValue(), failureLineOf(type));
}

} // namespace

std::vector<CustomPFeature*> fetchCustomFeatures(const std::string& typeRaw,
                                                 const std::string& failureMessage) {
  return fetchSortedByName<CustomPFeature>(
      Predicate::compare(CustomPFeature::Key::type, Predicate::Comparison::equal, typeRaw),
      NameOrder::ascending, failureMessage);
}

std::vector<CustomPFeature*> getCustomLeveledFeatures() {
  return fetchKind(DnDFeatureType::leveledFeature);
}

std::vector<CustomPFeature*> getCustomNoLevelFeatures() {
  return fetchKind(DnDFeatureType::noLevelFeature);
}

std::vector<CustomPFeature*> getCustomFeats() {
  return fetchKind(DnDFeatureType::feat);
}

std::vector<CustomPFeature*> getCustomFightingStyles() {
  return fetchKind(DnDFeatureType::fightingStyle);
}

// Goes around fetchKind because its failure line spells the kind as two words; getCustomFeatures
// with the same type logs the raw value instead.
std::vector<CustomPFeature*> getCustomMetamagicAugments() {
  return fetchCustomFeatures(DnDFeatureType(DnDFeatureType::metamagicAugment).rawValue(),
                             "error getting metamagic augment features");
}

std::vector<CustomPFeature*> getCustomPactBoons() {
  return fetchKind(DnDFeatureType::pactBoon);
}

void getCustomFeatures(DnDFeatureType type, const CustomFeaturesHandler& handler) {
  handler(fetchKind(type));
}

void getCustomFeats(const CustomFeaturesHandler& handler) {
  handler(getCustomFeats());
}

} // namespace velmora
