#pragma once

// The writer of home-made subclasses, with the two steps it shares with the class creator's
// values: the parent class (by link or by name) and the spellcasting (spell table, spellcasting
// classes or a list of its own spells), both replaced on every write.

#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/forward.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/models/vl_source.h"
#include "framework/models/vl_spell_table.h"
#include "platform/foundation/expected.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class WriteCheck;

struct SubclassSpellcasting {
  bool isSpellCaster = false;
  /// Its caster lists are set from the spellcasting classes (or cleared for a spell list of its
  /// own) before it is stored.
  std::shared_ptr<quorin::VLSpellTable> spellTable;
  std::vector<UVLClass> spellcastingClasses;
  bool hasCustomSpellList = false;
  /// Read only with `hasCustomSpellList`; none counts as empty.
  std::optional<std::vector<UVLSpell>> customSpellList;
};

struct SubclassValues {
  std::string name;
  std::string description;
  std::optional<UVLClass> parentClass;
  SubclassSpellcasting spellcasting;
  UVLFeatureContainerList features;
  /// The write leaves the stored feature links as they are, for its caller to replace them a few at
  /// a time (`FeatureRelinking`): `features` is then not read.
  bool featuresLinkedApart = false;
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
};

/// The spell table the write stores: none for a subclass or class that casts no spells.
const quorin::VLSpellTable* storedSpellTable(const SubclassSpellcasting& spellcasting);
/// Whether the subclass's numbers fit their stored fields: the refusal naming the first that does not.
platform::foundation::Status checkSubclass(const SubclassValues& values);
platform::foundation::Expected<CustomPSubclass*> mastermind(CustomPSubclass* previous,
                                                            const SubclassValues& values);

/// A home-made parent is linked; a built-in one is kept by display name and raw value; without
/// one, a console line says so and nothing changes.
void setParent(CustomPSubclass& subclass, const std::optional<UVLClass>& parent, WriteCheck& check);
/// Removes the spell table, spell references and spellcasting-class links, then stores them again
/// for a spellcaster with a table.
void updateSpellcasting(CustomPSubclass& subclass, const SubclassSpellcasting& spellcasting,
                        WriteCheck& check);

} // namespace velmora
