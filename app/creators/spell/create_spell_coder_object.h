#pragma once

// The lists the spell creator keeps across quitting the program, as one JSON record: the names of
// the caster classes and the damage rolls in their content-file form. Both members are required.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_dice.h"
#include "app/creators/spell/spell_damage_entries.h"
#include "app/universal/classes/uvl_class.h"
#include "platform/foundation/data.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CreateSpellCoderObject {
  std::vector<std::string> classNames;
  std::vector<DnDImportDice> damage;

  CreateSpellCoderObject() = default;
  CreateSpellCoderObject(const std::vector<UVLClass>& classes, const SpellDamage& rolls);

  /// The rolls again, each within the dice bounds; their standard damage and the order of their
  /// ability modifiers are not kept.
  SpellDamage rolls() const;

  friend bool operator==(const CreateSpellCoderObject&, const CreateSpellCoderObject&) = default;
};

/// The record's compact JSON.
platform::foundation::Data restorationData(const CreateSpellCoderObject& record);
/// None (and one console line) when `data` is not the record's JSON.
std::optional<CreateSpellCoderObject> parseCreateSpellCoderObject(const platform::foundation::Data& data);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::CreateSpellCoderObject> {
  static constexpr auto keys() {
    using R = velmora::CreateSpellCoderObject;
    return record::Keys{record::key("classNames", &R::classNames), record::key("damage", &R::damage)};
  }
};
