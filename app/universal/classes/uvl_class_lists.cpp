/*
 * Builds name-sorted lists of classes, built-in and stored ones side by side. The synchronous and
 * the completion entry points end in classList, which adds the built-in entries before the stored
 * ones, fills the feature caches on request and sorts as its last step. getAllClasses differs in
 * timing: it fetches during the call, but builds and hands over the list in a later main queue
 * task.
 */
#include "app/universal/classes/uvl_class.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/services/main_queue.h"

#include <utility>

namespace velmora {

using quorin::DnDClasses;

namespace {

// The cache a list builder fills: the class's features with their effects gathered and their
// parent set to the class at level 0.
void loadFeatures(UVLClass& uvlClass) {
  // Emptied before features() is asked, because a filled cache is what features() answers from;
  // otherwise a second load would only return the old containers.
  uvlClass.cacheFeatures.clear();
  auto features = uvlClass.features();
  const std::string parentName = uvlClass.name();
  for (auto& container : features) {
    container->cacheEffects();
    container->parentName = parentName;
    container->parentType = UVLType::classObject;
    container->parentLevel = 0;
  }
  uvlClass.cacheFeatures = std::move(features);
}

UVLClass::List classList(bool includeBuiltIn, const std::vector<CustomPClass*>& stored, bool withFeatures) {
  UVLClass::List classes;
  if (includeBuiltIn)
    for (const DnDClasses builtIn : DnDClasses::constants::ogl())
      classes.push_back(std::make_shared<UVLClass>(UVLClass{false, builtIn, nullptr, {}}));
  for (CustomPClass* entity : stored)
    classes.push_back(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, entity, {}}));
  if (withFeatures)
    for (auto& uvlClass : classes)
      loadFeatures(*uvlClass);
  // The sort is stable, so on equal names the built-in class stays ahead of the stored one, as
  // they were added above.
  sortClassesByName(classes);
  return classes;
}

} // namespace

void sortClassesByName(UVLClass::List& classes) {
  stableSortByName(classes, [](const std::shared_ptr<UVLClass>& uvlClass) { return uvlClass->name(); });
}

UVLClass::List UVLClass::allClasses(bool includeBuiltIn, bool includeCustom, bool withFeatures) {
  return classList(includeBuiltIn, includeCustom ? getCustomClasses() : std::vector<CustomPClass*>{},
                   withFeatures);
}

UVLClass::List UVLClass::allClasses(const std::vector<CustomPClass*>& stored) {
  return classList(true, stored, false);
}

void UVLClass::getAllClasses(bool includeBuiltIn, bool includeCustom, bool withFeatures,
                             std::function<void(const List& classes)> completion) {
  // The fetch runs now whatever the flags say; only the list built later leaves it out.
  auto stored = getCustomClasses();
  if (!includeCustom) stored.clear();
  // The set of stored classes is fixed by now, while names and features are read only when the
  // task runs.
  platform::services::MainQueue::main().async(
      [includeBuiltIn, withFeatures, stored = std::move(stored), completion = std::move(completion)] {
        completion(classList(includeBuiltIn, stored, withFeatures));
      });
}

} // namespace velmora
