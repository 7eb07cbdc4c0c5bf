/*
 * Builds the feature and subclass lists of a class, for home-made and built-in classes alike.
 * Subclasses are gathered from two sides, the stored entities and the built-in cases, wrapped as
 * UVLSubclass and sorted by name at the end. On request each wrapper also gets its features
 * prepared and cached. The counting functions apply the same membership rules without making
 * wrappers, so a change to those rules must be made in both places.
 */
#include "app/universal/classes/uvl_class.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/class_feature_list.h"
#include "app/universal/classes/uvl_subclass.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/classes/dnd_subclasses.h"
#include "platform/foundation/log.h"

namespace velmora {

using quorin::DnDClasses;
using quorin::DnDSubclasses;

namespace {

constexpr auto kClassFeaturesErrorName = "error";
constexpr std::string_view kSubclassReferenceType = "subclass";

std::shared_ptr<UVLSubclass> builtInSubclass(DnDSubclasses subclass) {
  return std::make_shared<UVLSubclass>(UVLSubclass{false, subclass, nullptr, {}});
}

std::shared_ptr<UVLSubclass> classFeaturesStoredSubclass(CustomPSubclass* stored) {
  return std::make_shared<UVLSubclass>(UVLSubclass{true, std::nullopt, stored, {}});
}

// The built-in subclass a stored class's reference names; none (logged) for an unknown name.
std::optional<DnDSubclasses> referencedSubclass(const QuorinObject& reference) {
  auto subclass = DnDSubclasses::actions().getSubclassFrom(reference.name());
  if (!subclass) platform::foundation::log("not valid subclass");
  return subclass;
}

// A reference with an unknown name is left out of the list. The order made here does not last, as
// `subclasses` sorts afterwards.
UVLSubclass::List subclassesOfStoredClass(CustomPClass& stored) {
  UVLSubclass::List subclasses;
  for (CustomPSubclass* subclass : stored.customSubclasses())
    subclasses.push_back(classFeaturesStoredSubclass(subclass));
  for (const QuorinObject* reference : getStdSubclassesFrom(stored))
    if (const auto subclass = referencedSubclass(*reference))
      subclasses.push_back(builtInSubclass(*subclass));
  return subclasses;
}

// A stored subclass belongs under a built-in class when its parent is no home-made class and its
// stored class name designates that class.
bool belongsUnder(const CustomPSubclass& stored, DnDClasses builtInClass) {
  // Tested before the name lookup, so a subclass with a home-made parent is passed over without a
  // log line, even if its class name reads "Sorcerer".
  if (stored.isCustomClass()) return false;
  const auto parent = DnDClasses::actions().getClassFrom(stored.stdClassName());
  if (!parent) {
    platform::foundation::log("failed recovery");
    return false;
  }
  return parent->rawValue() == builtInClass.rawValue();
}

// The references the class holds, read with the list's classes, rather than one fetch per class:
// the rows getStdSubclassesFrom fetches.
std::size_t subclassCountOfStoredClass(const CustomPClass& stored) {
  // With two stored subclasses and references to "Thief" and to an unknown name, the count is 3.
  // The unknown name is logged here as well.
  std::size_t count = stored.customSubclasses().size();
  for (const QuorinObject* reference : stored.stdSubclasses())
    if (reference->type() == kSubclassReferenceType && referencedSubclass(*reference)) ++count;
  return count;
}

// Goes through every subclass that `getCustomSubclasses` gives, so each call costs a fetch and a
// name lookup per candidate.
UVLSubclass::List subclassesOfBuiltInClass(DnDClasses builtInClass) {
  UVLSubclass::List subclasses;
  for (const DnDSubclasses subclass : builtInClass.subclasses())
    subclasses.push_back(builtInSubclass(subclass));
  for (CustomPSubclass* stored : getCustomSubclasses())
    if (belongsUnder(*stored, builtInClass)) subclasses.push_back(classFeaturesStoredSubclass(stored));
  return subclasses;
}

// The containers are changed through their pointers and then moved into the cache, so later
// readers of `cacheFeatures` find effects and parent already set. The parent level is set to 0
// here, whereas features listed straight from a class have none.
void prepareFeatures(UVLSubclass& subclass) {
  auto features = subclass.features();
  const std::string parentName = subclass.name();
  for (auto& container : features) {
    container->cacheEffects();
    container->parentName = parentName;
    container->parentType = UVLType::subclass;
    container->parentLevel = 0;
  }
  subclass.cacheFeatures = std::move(features);
}

} // namespace

UVLFeatureContainerList UVLClass::features() const {
  // Comes before any look at the source: a filled cache is returned unsorted and unchecked, even
  // if the stored class has since been deleted.
  if (!cacheFeatures.empty()) return cacheFeatures;
  UVLFeatureContainerList containers;
  if (isCustom) {
    CustomPClass* stored = liveCustomClass();
    if (stored == nullptr) return {};
    containers = storedFeatureList(stored->stdFeatures(), stored->features(),
                                   stored->name().value_or(kClassFeaturesErrorName), UVLType::classObject);
  } else {
    if (!classSTD) return {};
    containers = builtInFeatureList(classSTD->features(), classSTD->proper(), UVLType::classObject);
  }
  sortByFeatureOrder(containers);
  return containers;
}

UVLSubclass::List UVLClass::subclasses(bool withFeatures) const {
  UVLSubclass::List list;
  if (isCustom) {
    if (CustomPClass* stored = liveCustomClass()) list = subclassesOfStoredClass(*stored);
  } else if (classSTD) {
    list = subclassesOfBuiltInClass(*classSTD);
  }
  // Without this step the caches stay empty, because the wrappers above are made with an empty
  // list.
  if (withFeatures)
    for (auto& subclass : list)
      prepareFeatures(*subclass);
  sortSubclassesByName(list);
  return list;
}

std::size_t UVLClass::subclassCount() const {
  if (isCustom) {
    CustomPClass* stored = liveCustomClass();
    return stored ? subclassCountOfStoredClass(*stored) : 0;
  }
  return classSTD ? builtInSubclassCount(*classSTD, getCustomSubclasses()) : 0;
}

// `homeMade` must hold no null pointers, since each one is dereferenced.
std::size_t builtInSubclassCount(DnDClasses builtInClass, const std::vector<CustomPSubclass*>& homeMade) {
  std::size_t count = builtInClass.subclasses().size();
  for (const CustomPSubclass* stored : homeMade)
    if (belongsUnder(*stored, builtInClass)) ++count;
  return count;
}

} // namespace velmora
