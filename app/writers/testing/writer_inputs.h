#pragma once

// Values that writer tests hand in: damage rolls, feature containers and named stored records
// that stand for home-made content.

#include "app/store/core_data_stack.h"
#include "app/store/testing/damage_roll.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/data/classes/dnd_features.h"

#include <memory>
#include <string>

namespace velmora::testing {

/// Containers of a feature without level: a built-in feature, a stored home-made one, or a
/// home-made container whose stored feature is missing (`homeMadeFeature(nullptr)`).
std::shared_ptr<UVLFeatureContainer> builtInFeature(quorin::DnDFeatures feature);
std::shared_ptr<UVLFeatureContainer> homeMadeFeature(CustomPFeature* feature);

/// A stored home-made class of the wizard's list (or one that casts nothing), and the stored spell
/// "Ember Lance" that names it and the sorcerer as its casters, from the spell's own side.
struct SpellNamingAClass {
  CustomPClass* casterClass = nullptr;
  CustomPSpell* spell = nullptr;
};
SpellNamingAClass spellNamingAClass(const std::string& className, bool casts = true);

/// A new record of `Entity` in the view context with the given name, unsaved.
template <class Entity>
Entity* insertNamed(const std::string& name) {
  auto* record = CoreDataStack::persistentContainer().viewContext().insert<Entity>();
  EXPECT_TRUE(record->setName(name).ok());
  return record;
}

} // namespace velmora::testing
