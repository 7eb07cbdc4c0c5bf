/*
 * Builds feat lists from built-in cases and stored features, each feat reading its name from
 * whichever source its flag selects. The list builders share featsWith, so they agree on order.
 * Stored feats are held by pointer and their names are not kept, so one deleted after listing
 * answers "error" from then on.
 */
#include "app/universal/feats/uvl_feat.h"

#include "app/store/fetches/stored_features_by_type.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/models/vl_feat.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

namespace velmora {

namespace {

// Built-in feats are added first because the sort is stable: a stored "Grappler" then lands behind
// the built-in one.
std::vector<UVLFeat> featsWith(const std::vector<CustomPFeature*>& customFeats) {
  std::vector<UVLFeat> feats;
  for (quorin::DnDFeats feat : quorin::DnDFeats::constants::all())
    feats.push_back(UVLFeat{false, feat, nullptr});
  for (CustomPFeature* customFeat : customFeats)
    feats.push_back(UVLFeat{true, std::nullopt, customFeat});
  stableSortByName(feats, [](const UVLFeat& feat) { return feat.name(); });
  return feats;
}

} // namespace

std::string UVLFeat::name() const {
  if (isCustom) {
    if (!customFeat || customFeat->isDeleted()) return "error";
    return customFeat->name().value_or("error");
  }
  return feat ? feat->object().name() : "error";
}

std::string UVLFeat::normalizedName() const {
  // Composing comes last, so an accented letter and the same letter with a separate accent mark
  // give one key.
  return platform::foundation::nfc(quorin::preparedForMatch(name(), quorin::MatchRule::trimmed));
}

std::vector<UVLFeat> UVLFeat::allFeats() {
  return featsWith(getCustomFeats());
}

std::vector<UVLFeat> UVLFeat::builtInFeats() {
  return featsWith({});
}

void UVLFeat::allFeats(const std::vector<CustomPFeature*>& customFeats,
                       std::function<void(const std::vector<UVLFeat>& feats)> completion) {
  // The pointers are copied now but the names are read when the task runs, so a rename made in
  // between is reflected.
  platform::services::MainQueue::main().async(
      [customFeats, completion = std::move(completion)] { completion(featsWith(customFeats)); });
}

UVLObjectPtr UVLFeat::blankFeatObject() {
  return std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::feat, false, nullptr, std::nullopt,
                                               quorin::DnDFeats::grappler)
      ->asObject();
}

std::shared_ptr<UVLFeatureContainer> UVLFeat::makeFeatureContainer(quorin::DnDFeatures feature) {
  return convert(feature);
}

} // namespace velmora
