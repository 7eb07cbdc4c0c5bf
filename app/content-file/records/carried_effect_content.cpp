/*
 * Turns the effects an imported record carries into effects on built-in or stored content, matched
 * by name. resolveCarriedEffects finishes those that need nothing written and puts the others in
 * `pending`, each with the stored item of the same name if there is one. applyDecision later takes
 * one pending entry and the decision made for it, writes or reuses the content through the
 * caller's writers, and adds the finished effect. Pending entries hold plain pointers to stored
 * objects, so these must still exist when the decision is applied.
 */
#include "app/content-file/records/carried_effect_content.h"

#include "app/store/core_data_stack.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "framework/data/classes/dnd_feature_type.h"
#include "framework/data/classes/dnd_features.h"
#include "platform/foundation/text.h"
#include "platform/store/object_context.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using quorin::DnDFeatureGroupType;
using Group = DnDFeatureGroupType;

// The form in which names of stored content and built-in groups are compared, on both sides. "
// Flame Gifts" and "flame gifts " are equal, but spaces inside a name still count.
std::string matchable(std::string_view name) {
  return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(name));
}

// A level of zero or below counts as no level, just like a missing one.
std::optional<std::int64_t> levelOf(const DnDImportEffectsObject& record) {
  return record.level && *record.level > 0 ? record.level : std::nullopt;
}

// Picks the smallest spelling among several matches, so that the choice does not hang on the order
// of the fetch: for "ASH", a stored "Ash" wins over "ash" because capitals sort first. Items
// without a name are skipped, so `first` has a name whenever it is set. Gives null when nothing
// matches.
template <class Stored>
Stored* firstNamesake(const std::vector<Stored*>& stored, const std::string& name) {
  const std::string wanted = matchable(name);
  Stored* first = nullptr;
  for (Stored* item : stored)
    if (const auto itemName = item->name(); itemName && matchable(*itemName) == wanted)
      if (first == nullptr || *itemName < *first->name()) first = item;
  return first;
}

// Custom and simple groups can be chosen from in any case; other kinds only if they choose from
// all or from a group.
bool isNeverChosenFromAGroup(Group kind) {
  return kind != Group::custom && kind != Group::simple && !VLSESelectionGroup::choosesFromAllOrGroup(kind);
}

// Builds the effect for a choice from a given group. The factories take group and count
// themselves, while for other kinds both are set by hand. Missing numbers become 0, and b1 is
// false because a group is given; the choice from all is built in resolveSelection.
std::shared_ptr<VLSESelectionGroup> selectionEffect(Group kind, const DnDImportEffectsObject& record,
                                                    std::shared_ptr<UVLSelectionGroup> group) {
  const std::int64_t count = record.i1.value_or(0);
  std::shared_ptr<VLSESelectionGroup> effect;
  if (kind == Group::custom)
    effect = VLSESelectionGroup::makeCustom(std::move(group), count, levelOf(record));
  else if (kind == Group::simple)
    effect = VLSESelectionGroup::makeSimple(std::move(group), count, levelOf(record));
  else {
    effect = std::make_shared<VLSESelectionGroup>(kind, levelOf(record));
    effect->i1 = count;
    effect->group = std::move(group);
  }
  effect->i2 = record.i2.value_or(0);
  effect->b1 = false;
  return effect;
}

std::shared_ptr<UVLSelectionGroup> storedGroup(CustomPSelectionGroup* stored) {
  auto group = std::make_shared<UVLSelectionGroup>();
  group->isCustom = true;
  group->customSelectionGroup = stored;
  return group;
}

std::shared_ptr<UVLSelectionGroup> builtInGroupNamed(const std::string& name) {
  const std::string wanted = matchable(name);
  for (const auto& group : UVLSelectionGroup::allSelectionGroups(true, false))
    if (group && matchable(group->name()) == wanted) return group;
  return nullptr;
}

// Drops a selection, finishes it or leaves it pending. An unknown kind, or one never chosen from a
// group, is dropped without notice.
void resolveSelection(const DnDImportEffectsObject& record, CarriedEffects& into) {
  const auto kind = DnDFeatureGroupType::actions().getFeatureGroupTypeFrom(record.type);
  if (!kind || isNeverChosenFromAGroup(*kind)) return;
  // The flag counts only for kinds that can choose from all. For others it is ignored and the
  // carried group is used.
  if (record.b1.value_or(false) && VLSESelectionGroup::choosesFromAllOrGroup(*kind)) {
    auto effect = std::make_shared<VLSESelectionGroup>(*kind, levelOf(record));
    effect->i1 = record.i1.value_or(0);
    effect->i2 = record.i2.value_or(0);
    effect->b1 = true;
    into.selections.push_back(std::move(effect));
    return;
  }
  if (!record.selectionGroup) return;
  const std::string& name = record.selectionGroup->name;
  // A built-in group of the same name wins over both the carried record and any stored group, so
  // nothing is written and no decision is needed.
  if (auto builtIn = builtInGroupNamed(name)) {
    into.selections.push_back(selectionEffect(*kind, record, std::move(builtIn)));
    return;
  }
  into.pending.push_back({PendingCarriedEffect::Kind::selection, name,
                          storedNamesake(getCustomSelectionGroups(), name), nullptr, record});
}

std::shared_ptr<VLSEFeatures> featureEffect(const DnDImportEffectsObject& record,
                                            std::shared_ptr<UVLFeatureContainer> feature) {
  return std::make_shared<VLSEFeatures>(levelOf(record), std::move(feature), record.i2.value_or(0));
}

// Only the ends of the name are trimmed here; the lookup itself settles how case is treated. Gives
// null for a name it does not know.
std::shared_ptr<UVLFeatureContainer> builtInFeature(const std::string& name) {
  const auto feature = quorin::DnDFeatures::actions().getFeatureFrom(
      platform::foundation::trimmingWhitespaceAndNewlines(name));
  if (!feature) return nullptr;
  return std::make_shared<UVLFeatureContainer>(feature->featureType(), false, nullptr, feature, std::nullopt);
}

// A stored type that names no known kind is treated as a leveled feature, so the container always
// has a type.
std::shared_ptr<UVLFeatureContainer> effectContentStoredFeature(CustomPFeature* stored) {
  const auto type = quorin::DnDFeatureType::actions().getFeatureTypeFrom(stored->type());
  return std::make_shared<UVLFeatureContainer>(type.value_or(quorin::DnDFeatureType::leveledFeature), true,
                                               stored, std::nullopt, std::nullopt);
}

// Here b1 tells home-made from built-in, unlike in a selection. Without it, s1 names a built-in
// feature, and an unknown name is dropped. With it the record is carried along, yet a built-in
// feature of the same name is still preferred.
void resolveFreeFeature(const DnDImportEffectsObject& record, CarriedEffects& into) {
  if (!record.b1.value_or(false)) {
    if (auto feature = builtInFeature(record.s1.value_or("")))
      into.freeFeatures.push_back(featureEffect(record, std::move(feature)));
    return;
  }
  if (!record.freeCustomFeature) return;
  const std::string& name = record.freeCustomFeature->name;
  if (auto feature = builtInFeature(name)) {
    into.freeFeatures.push_back(featureEffect(record, std::move(feature)));
    return;
  }
  into.pending.push_back({PendingCarriedEffect::Kind::freeFeature, name, nullptr,
                          storedNamesake(storedFeatures(), name), record});
}

// Skip keeps the namesake, which may be null. Overwrite writes onto it, or makes a new item if
// there is none. Any other decision passes null to the writer, even when a namesake exists.
template <class Stored, class Write>
platform::foundation::Expected<Stored*> decided(ImportDecision decision, Stored* namesake,
                                                const Write& write) {
  if (decision == ImportDecision::skip) return namesake;
  return write(decision == ImportDecision::overwrite ? namesake : nullptr);
}

} // namespace

CustomPSelectionGroup* storedNamesake(const std::vector<CustomPSelectionGroup*>& stored,
                                      const std::string& name) {
  return firstNamesake(stored, name);
}

CustomPFeature* storedNamesake(const std::vector<CustomPFeature*>& stored, const std::string& name) {
  return firstNamesake(stored, name);
}

CustomPEldritchInvocation* storedNamesake(const std::vector<CustomPEldritchInvocation*>& stored,
                                          const std::string& name) {
  return firstNamesake(stored, name);
}

// A failed fetch reads as an empty list, so a carried feature then appears to have no namesake.
std::vector<CustomPFeature*> storedFeatures() {
  auto features = CoreDataStack::persistentContainer().viewContext().fetch<CustomPFeature>(
      platform::store::FetchRequest("CustomPFeature"));
  return features ? std::move(*features) : std::vector<CustomPFeature*>{};
}

// Only reads from the store. Pending selections come before pending free features, each in the
// order of the record.
CarriedEffects resolveCarriedEffects(const DnDImportEffects& effects) {
  CarriedEffects resolved;
  if (effects.selections)
    for (const DnDImportEffectsObject& record : *effects.selections)
      resolveSelection(record, resolved);
  if (effects.freeFeatures)
    for (const DnDImportEffectsObject& record : *effects.freeFeatures)
      resolveFreeFeature(record, resolved);
  return resolved;
}

// A writer's error is returned as it is, with `into` left unchanged. An entry lacking its record
// or a known kind succeeds without adding an effect.
platform::foundation::Status applyDecision(const PendingCarriedEffect& pending, ImportDecision decision,
                                           const CarriedContentWriters& writers, CarriedEffects& into) {
  const DnDImportEffectsObject& record = pending.record;
  if (pending.kind == PendingCarriedEffect::Kind::selection) {
    const auto kind = DnDFeatureGroupType::actions().getFeatureGroupTypeFrom(record.type);
    if (!kind || !record.selectionGroup) return {};
    auto written = decided(decision, pending.storedGroup, [&](CustomPSelectionGroup* previous) {
      return writers.group(*record.selectionGroup, previous);
    });
    if (!written) return std::move(written).error();
    // Null means the content was skipped and nothing of its name is stored. There is nothing to
    // point at, so no effect is added.
    if (*written != nullptr) into.selections.push_back(selectionEffect(*kind, record, storedGroup(*written)));
    return {};
  }
  if (!record.freeCustomFeature) return {};
  auto written = decided(decision, pending.storedFeature, [&](CustomPFeature* previous) {
    return writers.feature(*record.freeCustomFeature, previous);
  });
  if (!written) return std::move(written).error();
  if (*written != nullptr)
    into.freeFeatures.push_back(featureEffect(record, effectContentStoredFeature(*written)));
  return {};
}

} // namespace velmora
