#pragma once

// A spell inside a list of a content file: a built-in spell by name, or a home-made one with its
// full record.

#include "app/universal/spells/uvl_spell.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportCustomSpell;

struct DnDImportSpell {
  bool isCustom = false;
  /// A built-in spell's display name (older names are read too); a stored spell's name or "error".
  std::string name;
  std::shared_ptr<DnDImportCustomSpell> customSpell;
  /// A character's own mark; lists of classes and subclasses write false.
  std::optional<bool> isPrepared;
  /// Carried unchanged inside character records.
  std::optional<std::string> type;

  /// The reference to `spell`: a home-made one with its record, a built-in one by name.
  static DnDImportSpell fromSpell(const UVLSpell& spell, std::optional<bool> isPrepared);

  /// True when the record carries a home-made spell to import; otherwise it names a built-in one.
  bool carriesCustomSpell() const;
  /// The built-in spell of that name, ignoring case; none when no built-in spell has it.
  std::optional<UVLSpell> builtInSpell() const;

  friend bool operator==(const DnDImportSpell& lhs, const DnDImportSpell& rhs);
};

} // namespace velmora
