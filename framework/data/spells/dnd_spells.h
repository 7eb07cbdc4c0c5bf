#pragma once

// The built-in spells. A case is the identity of a built-in spell everywhere: stores and content
// files keep its raw value. The cases and their order come from tools/catalogues/dnd_spells.txt.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDDamageTypes;
class DnDSpellCastingClasses;
class DnDSpellSchools;
class DnDTags;
class VLSpell;

class DnDSpells : public CaseTable<DnDSpells> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint16_t {
#include "framework/data/spells/dnd_spells_cases.inc"
  };

  constexpr DnDSpells(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDSpells, DnDSpells) = default;

  /// Display name: the words of the raw value ("Armor Of Agathys"), or a fixed text for the few
  /// spells whose words would read wrongly ("Blindness/Deafness", "Heroes' Feast"). It is not
  /// the name of the spell's record.
  std::string proper() const;
  /// The name that the spell's built-in record carries: the rules' name ("Acid Arrow" for
  /// `melfsAcidArrow`, "Abi-Dalzim’s Horrid Wilting"), which differs from `proper` for many spells.
  std::string recordName() const;

  /// The spell's full record, built anew from constant rows on every call: two reads share no
  /// roll, dice or source object.
  VLSpell object() const;
  /// Always empty: built-in spells carry no tags.
  std::vector<DnDTags> tags() const;
  /// Search words: the school, the classes' raw values in the record's order, then the words of
  /// the display name in lower case (a one-word name stays as it is).
  std::vector<std::string> keywords() const;
  /// The damage or healing dice in one line; the rolls for higher levels are only counted
  /// (" (3 ⏫)"). None when the spell has no rolls.
  std::optional<std::string> damageString() const;
  /// "C" for a cantrip, otherwise the level ("1" to "9").
  std::string levelString() const;
  /// A one-line summary for the spells that have one; empty for the others.
  std::string oneSentence() const;

  struct actions {
    /// The cases of all spells that pass the filters, in declaration order. An absent filter
    /// passes everything, an empty one nothing; the damage filter also rejects spells without
    /// rolls.
    std::vector<DnDSpells> getSpellsWith(const std::optional<std::vector<DnDSpellCastingClasses>>& casters,
                                         const std::optional<std::vector<DnDSpellSchools>>& schools,
                                         const std::optional<std::vector<std::int64_t>>& levels,
                                         const std::optional<std::vector<DnDDamageTypes>>& damageTypes) const;
    /// The same over the open-content spells, in their order, except that spells without rolls
    /// pass the damage filter; a spell with other damage is logged and left out.
    std::vector<DnDSpells>
    getOGLSpellsWith(const std::optional<std::vector<DnDSpellCastingClasses>>& casters,
                     const std::optional<std::vector<DnDSpellSchools>>& schools,
                     const std::optional<std::vector<std::int64_t>>& levels,
                     const std::optional<std::vector<DnDDamageTypes>>& damageTypes) const;
    /// Display names of all spells in declaration order.
    std::vector<std::string> allNames() const;
    /// What `spell()` finds for the text; none for no text.
    std::optional<DnDSpells> getSpellFrom(const std::optional<std::string>& string) const;
    /// The damage types of the spell's rolls, each once, in order of first appearance.
    std::vector<DnDDamageTypes> getDamageTypesFor(DnDSpells spell) const;
  };

  struct constants {
    /// Every case in declaration order.
    static const std::vector<DnDSpells>& all();
    /// The open-content spells, in roughly alphabetical order of their record names.
    static const std::vector<DnDSpells>& ogl();
    /// `ogl` without 39 spells.
    static const std::vector<DnDSpells>& reducedOGL();
    /// The open-content spells whose raw value carries a wizard's name.
    static const std::vector<DnDSpells>& namedOGLSpells();
    static const std::vector<std::int64_t>& spellLevels();
    /// Spell slots of a multiclass caster: row n-1 for caster level n, column k-1 for spell level k.
    static const std::vector<std::vector<std::int64_t>>& multiclassSlots();
    /// Placeholder record for a spell list that a filter left empty.
    static const VLSpell& noSpellMatch();
    /// Placeholder record for an empty list of favourite spells.
    static const VLSpell& noFavoriteSpells();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// The built-in spell that a text names: a known other name (such as "Bigby's Hand"), the raw
/// value, the record's name or the display name, compared in any letter case but otherwise exactly
/// (no trimming). None when the text names no built-in spell.
std::optional<DnDSpells> spell(std::string_view text);

} // namespace quorin
