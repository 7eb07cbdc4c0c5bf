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

std::shared_ptr<UVLSubclass> builtInSubclass(DnDSubclasses subclass) {
  return std::make_shared<UVLSubclass>(UVLSubclass{false, subclass, nullptr, {}});
}

std::shared_ptr<UVLSubclass> classFeaturesStoredSubclass(CustomPSubclass* stored) {
  return std::make_shared<UVLSubclass>(UVLSubclass{true, std::nullopt, stored, {}});
}

UVLSubclass::List subclassesOfStoredClass(CustomPClass& stored) {
  UVLSubclass::List subclasses;
  for (CustomPSubclass* subclass : stored.customSubclasses())
    subclasses.push_back(classFeaturesStoredSubclass(subclass));
  for (const QuorinObject* reference : getStdSubclassesFrom(stored)) {
    const auto subclass = DnDSubclasses::actions().getSubclassFrom(reference->name());
    if (!subclass) {
      platform::foundation::log("not valid subclass");
      continue;
    }
    subclasses.push_back(builtInSubclass(*subclass));
  }
  return subclasses;
}

// A stored subclass belongs under a built-in class when its parent is no home-made class and its
// stored class name designates that class.
bool belongsUnder(const CustomPSubclass& stored, DnDClasses builtInClass) {
  if (stored.isCustomClass()) return false;
  const auto parent = DnDClasses::actions().getClassFrom(stored.stdClassName());
  if (!parent) {
    platform::foundation::log("failed recovery");
    return false;
  }
  return parent->rawValue() == builtInClass.rawValue();
}

UVLSubclass::List subclassesOfBuiltInClass(DnDClasses builtInClass) {
  UVLSubclass::List subclasses;
  for (const DnDSubclasses subclass : builtInClass.subclasses())
    subclasses.push_back(builtInSubclass(subclass));
  for (CustomPSubclass* stored : getCustomSubclasses())
    if (belongsUnder(*stored, builtInClass)) subclasses.push_back(classFeaturesStoredSubclass(stored));
  return subclasses;
}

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
  if (withFeatures)
    for (auto& subclass : list)
      prepareFeatures(*subclass);
  sortSubclassesByName(list);
  return list;
}

} // namespace velmora
