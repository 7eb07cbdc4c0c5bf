/*
 * Builds inputs for writer tests: feature containers made in memory, and a class and spell stored
 * through the real writers, so that the two are linked as the program links them.
 */
#include "app/writers/testing/writer_inputs.h"

#include "app/writers/class_writer.h"
#include "app/writers/spell_writers.h"

namespace velmora::testing {

std::shared_ptr<UVLFeatureContainer> builtInFeature(quorin::DnDFeatures feature) {
  return std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::noLevelFeature, false, nullptr,
                                               feature, std::nullopt);
}

// The pointer is passed on unchecked, so null gives a container marked home-made with no feature
// behind it.
std::shared_ptr<UVLFeatureContainer> homeMadeFeature(CustomPFeature* feature) {
  return std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::noLevelFeature, true, feature,
                                               std::nullopt, std::nullopt);
}

SpellNamingAClass spellNamingAClass(const std::string& className, bool casts) {
  ClassValues made;
  made.name = className;
  // Only this flag follows casts; the table and the wizard's list are filled in either way.
  made.spellcasting.isSpellCaster = casts;
  made.spellcasting.spellTable = std::make_shared<quorin::VLSpellTable>();
  made.spellcasting.spellTable->castingAbility = quorin::DnDStats::charisma;
  made.spellcasting.spellcastingClasses = {UVLClass{false, quorin::DnDClasses::wizard, nullptr, {}}};
  // The class is written first because the spell's caster list below needs its stored record.
  CustomPClass* stored = *mastermind(nullptr, made);
  SpellValues lance;
  lance.name = "Ember Lance";
  lance.school = "Evocation";
  lance.level = 1;
  lance.casterClasses = {UVLClass{true, std::nullopt, stored, {}},
                         UVLClass{false, quorin::DnDClasses::sorcerer, nullptr, {}}};
  return {stored, *mastermind(nullptr, lance)};
}

} // namespace velmora::testing
