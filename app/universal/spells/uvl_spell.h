#pragma once

// A spell, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_spell_schools.h"
#include "platform/foundation/expected.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorin {
class VLDiceRoll;
}

namespace velmora {

/// A plain value: copying it copies the reference to the stored spell, never the spell. Nothing is
/// cached; every member reads its source afresh. Equal (and hashed alike) when the names, lower-cased
/// and trimmed, are equal, whatever the sources.
struct UVLSpell {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDSpells> spell;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPSpell* customSpell = nullptr;

  /// The spell's name; "error" without a source.
  std::string name() const;
  /// The spell as a content object of kind spell.
  UVLObjectPtr asObject() const;
  /// "C" for a cantrip, otherwise the level; empty without a source.
  std::string levelText() const;
  /// The damage rolls with their level data completed, in the order they apply.
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> damageDice() const;
  /// The rolls that apply at the spell's own level in one line, the others only counted.
  std::optional<std::string> damageText() const;
  /// The distinct damage types of the rolls; `none` alone when there are none.
  std::vector<quorin::DnDDamageTypes> damageTypes() const;
  /// The classes that can cast the spell, sorted by name. Reads only.
  std::vector<std::shared_ptr<UVLClass>> casterClasses() const;
  bool isConcentration() const;
  /// The spell's own tags, then the kind tag.
  std::vector<UVLTag> tags() const;
  /// The spell filter: every filter that is given and not empty must pass.
  bool matches(const std::optional<std::vector<quorin::DnDSpellSchools>>& schools,
               const std::optional<std::vector<std::string>>& letters,
               const std::optional<std::vector<std::int64_t>>& levels,
               const std::optional<std::vector<std::shared_ptr<UVLClass>>>& casters) const;

  /// The name lower-cased, then trimmed: what identity and hashing use.
  std::string identityKey() const;
  /// The spell's level; -1 without a source.
  std::int64_t level() const;
  /// The school: the built-in record's, or the stored school text read as one; none without a
  /// source or for a text that names no school.
  std::optional<quorin::DnDSpellSchools> school() const;

  friend bool operator==(const UVLSpell& lhs, const UVLSpell& rhs) {
    return lhs.identityKey() == rhs.identityKey();
  }
};

/// True when `lhs` comes before `rhs`: lower level first, then name in plain text order.
bool orderByLevelAndName(const UVLSpell& lhs, const UVLSpell& rhs);
/// The names joined by ", ".
std::string spellNamesText(const std::vector<UVLSpell>& spells);
/// The home-made classes that put the built-in `spell` on their spell list, each stored class once,
/// in the order the store gives their references. Never changes the store.
std::vector<std::shared_ptr<UVLClass>> customCasters(quorin::DnDSpells spell);
/// The same over references already read (a spell's, in the order `customCasters` reads them).
std::vector<std::shared_ptr<UVLClass>> customCastersAmong(const std::vector<QuorinObject*>& references);
/// The references that put a built-in spell on a home-made class's spell list, by the spell's record
/// name, each spell's in the order `customCasters` reads them: one read for every built-in spell of
/// a list. The store's error when the read fails (nothing logged).
platform::foundation::Expected<std::unordered_map<std::string, std::vector<QuorinObject*>>>
builtInSpellReferences();
/// What `casterClasses()` gives for the built-in `spell` whose home-made casters are `custom` (as
/// `customCasters` gives them).
std::vector<std::shared_ptr<UVLClass>> builtInCasterClasses(quorin::DnDSpells spell,
                                                            std::vector<std::shared_ptr<UVLClass>> custom);

} // namespace velmora

template <>
struct std::hash<velmora::UVLSpell> {
  std::size_t operator()(const velmora::UVLSpell& spell) const {
    return std::hash<std::string>{}(spell.identityKey());
  }
};
