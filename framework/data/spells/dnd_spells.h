#pragma once

// The built-in spells. A case is the identity of a built-in spell everywhere: stores and content
// files keep its raw value. The cases and their order come from tools/catalogues/dnd_spells.txt.

#include "framework/rules/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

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
