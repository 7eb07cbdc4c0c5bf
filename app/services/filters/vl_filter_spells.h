#pragma once

// The spell filter of the homebrew list and the spell chooser: letters, levels, schools, damage
// kinds, spellcasting classes, ritual and origin, sorted by level and then by name, kept in the main
// manager's stored spell filter.

#include "app/services/filters/shared_filter_blocks.h"
#include "app/store/velmora_model.h"
#include "app/universal/forward.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_spell_schools.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora {

/// The stored filter as values to filter by; lists hold the chosen options in block order.
struct SpellFilterSelection {
  bool alphabeticalForward = true;
  bool levelForward = true;
  std::vector<std::string> letters;
  std::vector<std::int64_t> levels;
  std::vector<quorin::DnDSpellSchools> schools;
  std::vector<std::shared_ptr<UVLClass>> spellcasters;
  std::vector<quorin::DnDDamageTypes> damage;
  bool ritual = false;
  std::vector<quorin::DnDSourceType> sources;
};

/// The same choices as the texts the filter modal shows.
struct SpellFilterTexts {
  bool alphabeticalForward = true;
  bool levelForward = true;
  std::vector<std::string> letters;
  std::vector<std::string> levels;
  std::vector<std::string> schools;
  std::vector<std::string> spellcasters;
  std::vector<std::string> damage;
  bool ritual = false;
  std::vector<std::string> sources;
};

/// What `saveSpellFilter` writes: flag lists in option order (36 letters, 10 levels, 8 schools,
/// 19 damage kinds in `spellDamageKinds` order, 4 origins) and the chosen class names.
struct SpellFilterChoices {
  bool alphabeticalForward = true;
  bool levelForward = true;
  std::vector<bool> alphabetical;
  std::vector<bool> levels;
  std::vector<bool> schools;
  std::vector<std::string> spellcasters;
  std::vector<bool> damage;
  bool ritual = false;
  std::vector<bool> sources;
};

struct SelectedSchools {
  std::vector<std::string> names;
  std::vector<quorin::DnDSpellSchools> schools;
};

struct SelectedDamageTypes {
  std::vector<std::string> names;
  std::vector<quorin::DnDDamageTypes> kinds;
};

struct SelectedSpellLevels {
  std::vector<std::int64_t> levels;
  bool forward = true;
};

struct SelectedSpellcasters {
  std::vector<std::string> names;
  std::vector<std::shared_ptr<UVLClass>> classes;
  bool anyChosen = false;
};

/// The 19 damage options, the one order in which they are both read and written: the 18 spell
/// damage kinds alphabetically, then `none`.
std::span<const quorin::DnDDamageTypes> spellDamageKinds();
/// The eight schools in the order of the school flags.
std::span<const quorin::DnDSpellSchools> spellSchoolKinds();
/// "Cantrip", then "1" … "9": the level options in the order of the level flags.
const std::vector<std::string>& spellLevelOptions();
/// A damage option's text: its raw value with a capital first letter.
std::string spellDamageOption(quorin::DnDDamageTypes kind);

class VLFilterSpells {
public:
  using Completion = std::function<void(const UVLObjectList& objects)>;

  /// The main manager's stored spell filter; none until the first load.
  VLCDFilterSpells* saved = nullptr;

  bool isActive() const;
  std::optional<SelectedSources> selectedSources() const;
  std::optional<SelectedAlphabet> selectedAlphabet() const;
  std::optional<SelectedSchools> selectedSchools() const;
  std::optional<SelectedDamageTypes> selectedDamageTypes() const;
  std::optional<SelectedSpellLevels> selectedLevels() const;
  /// The stored class names that name a class, with those classes. A stored name that names no
  /// class any more is skipped, not deleted: reads leave the store alone, and the next save
  /// replaces every stored name.
  std::optional<SelectedSpellcasters> selectedSpellcasters() const;
  std::optional<SpellFilterSelection> selection() const;
  std::optional<SpellFilterTexts> simplifiedFilters() const;

  /// Writes every block whose list is long enough, the ritual flag and the class names, then saves.
  /// All or nothing: a block to be written without its stored record is logged and nothing is
  /// written. Without a stored filter it only logs.
  void saveSpellFilter(const SpellFilterChoices& choices);
  /// Rituals only switched off and saved, as the sheet's reset leaves it.
  void clearRitual();

  /// Attaches the stored filter (creating what is missing) and hands every spell, filtered and
  /// sorted, to `completion` before returning.
  void loadFilteredSpells(const Completion& completion);
  /// The spells among `objects` that pass, sorted, as new objects; `objects` unchanged without a
  /// stored filter. Objects of other kinds drop out.
  void filterSpellObjects(const UVLObjectList& objects, const Completion& completion) const;

  /// Attaches `saved` to the main manager's spell filter, creating it in that manager when missing.
  void bind();

  /// Whether `spell` passes every block of `selection` that narrows.
  static bool spellMatches(const UVLSpell& spell, const SpellFilterSelection& selection);
  /// `spells` that pass, stable-sorted by level then name in the selection's directions.
  static std::vector<UVLSpell> filtered(const std::vector<UVLSpell>& spells,
                                        const SpellFilterSelection& selection);

private:
  /// `selection()` but for the classes.
  std::optional<SpellFilterSelection> flagSelection() const;
  /// Whether `selectedSpellcasters()` finds a class, without making the classes.
  bool namesAClass() const;
};

} // namespace velmora
