/*
 * Declares the block as one flat struct and a schema that binds each member to the file key of the
 * same name. Reading and writing work from that schema, so the struct needs no conversion code of
 * its own. Plain members stand for keys a file has to contain; the optionals and the shared
 * pointer stand for keys that may be missing, and an absent one stays absent when written.
 */
#pragma once

// The spell-slot and spellcasting block of a character record: carried through batches and
// written back exactly as read; nothing here reads its values.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

// Declares no operator==: a defaulted one would compare spellcastingAbilities by address, so two
// equal records read separately would differ. record::equal is the comparison declared for this
// type.
struct DnDImportSpellSlots {
  // Levels 1 to 9 each have a number and a text here, all of them required. The zero and empty
  // defaults serve records built in code; a file without level1E is refused rather than given 0.
  // No range is enforced, so -1 is carried like any other number.
  std::int64_t level1E = 0;
  // Plain text to this record: nothing parses it, and an empty string is a legal value, but a JSON
  // number in its place is refused.
  std::string level1P{};
  std::int64_t level2E = 0;
  std::string level2P{};
  std::int64_t level3E = 0;
  std::string level3P{};
  std::int64_t level4E = 0;
  std::string level4P{};
  std::int64_t level5E = 0;
  std::string level5P{};
  std::int64_t level6E = 0;
  std::string level6P{};
  std::int64_t level7E = 0;
  std::string level7P{};
  std::int64_t level8E = 0;
  std::string level8P{};
  std::int64_t level9E = 0;
  std::string level9P{};
  std::int64_t level1T = 0;
  std::int64_t level2T = 0;
  std::int64_t level3T = 0;
  std::int64_t level4T = 0;
  std::int64_t level5T = 0;
  std::int64_t level6T = 0;
  std::int64_t level7T = 0;
  std::int64_t level8T = 0;
  std::int64_t level9T = 0;
  // The Modified flags are ordinary data. Setting a value does not raise the flag next to it, and
  // a raised flag does not guard the value; code that changes one has to look after the other.
  bool spellTotalsModified = false;
  // Kept as a bare integer; no mapping to an ability is made here.
  std::int64_t spellcastingAbility = 0;
  bool spellcastingAbilityModified = false;
  std::string spellcastingClasses{};
  bool spellcastingClassesModified = false;
  std::int64_t spellAttackBonus = 0;
  bool spellAttackBonusModified = false;
  std::int64_t spellSaveDC = 0;
  bool spellSaveDCModified = false;
  // Null leaves the key out of the file; otherwise the flags are written as a nested object.
  // Copying the struct shares the pointee, so a change made through one copy shows in the other.
  // To change one copy alone, give it a new object.
  std::shared_ptr<DnDImportStats> spellcastingAbilities{};
  // Absent and zero differ: nullopt leaves the key out, while 0 is written as 0. Filling in zeros
  // on the way through would add keys that the record did not have when it was read.
  std::optional<std::int64_t> level1TSR{};
  std::optional<std::int64_t> level2TSR{};
  std::optional<std::int64_t> level3TSR{};
  std::optional<std::int64_t> level4TSR{};
  std::optional<std::int64_t> level5TSR{};
  std::optional<std::int64_t> level6TSR{};
  std::optional<std::int64_t> level7TSR{};
  std::optional<std::int64_t> level8TSR{};
  std::optional<std::int64_t> level9TSR{};
  // Independent of the nine before: level4TSR may be present while level4ESR is absent.
  std::optional<std::int64_t> level1ESR{};
  std::optional<std::int64_t> level2ESR{};
  std::optional<std::int64_t> level3ESR{};
  std::optional<std::int64_t> level4ESR{};
  std::optional<std::int64_t> level5ESR{};
  std::optional<std::int64_t> level6ESR{};
  std::optional<std::int64_t> level7ESR{};
  std::optional<std::int64_t> level8ESR{};
  std::optional<std::int64_t> level9ESR{};
  std::optional<std::int64_t> cantrips{};
  std::optional<std::int64_t> known{};
  std::optional<std::int64_t> prepared{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSpellSlots> {
  static constexpr auto keys() {
    using R = DnDImportSpellSlots;
    // These strings are the file format. Of the 58 keys, 36 are required and 22 may be absent, so
    // renaming a required one makes existing files fail to read, while renaming an optional one
    // silently loses its value.
    return record::Keys{key("level1E", &R::level1E),
                        key("level1P", &R::level1P),
                        key("level2E", &R::level2E),
                        key("level2P", &R::level2P),
                        key("level3E", &R::level3E),
                        key("level3P", &R::level3P),
                        key("level4E", &R::level4E),
                        key("level4P", &R::level4P),
                        key("level5E", &R::level5E),
                        key("level5P", &R::level5P),
                        key("level6E", &R::level6E),
                        key("level6P", &R::level6P),
                        key("level7E", &R::level7E),
                        key("level7P", &R::level7P),
                        key("level8E", &R::level8E),
                        key("level8P", &R::level8P),
                        key("level9E", &R::level9E),
                        key("level9P", &R::level9P),
                        key("level1T", &R::level1T),
                        key("level2T", &R::level2T),
                        key("level3T", &R::level3T),
                        key("level4T", &R::level4T),
                        key("level5T", &R::level5T),
                        key("level6T", &R::level6T),
                        key("level7T", &R::level7T),
                        key("level8T", &R::level8T),
                        key("level9T", &R::level9T),
                        key("spellTotalsModified", &R::spellTotalsModified),
                        key("spellcastingAbility", &R::spellcastingAbility),
                        key("spellcastingAbilityModified", &R::spellcastingAbilityModified),
                        key("spellcastingClasses", &R::spellcastingClasses),
                        key("spellcastingClassesModified", &R::spellcastingClassesModified),
                        key("spellAttackBonus", &R::spellAttackBonus),
                        key("spellAttackBonusModified", &R::spellAttackBonusModified),
                        key("spellSaveDC", &R::spellSaveDC),
                        key("spellSaveDCModified", &R::spellSaveDCModified),
                        key("spellcastingAbilities", &R::spellcastingAbilities),
                        key("level1TSR", &R::level1TSR),
                        key("level2TSR", &R::level2TSR),
                        key("level3TSR", &R::level3TSR),
                        key("level4TSR", &R::level4TSR),
                        key("level5TSR", &R::level5TSR),
                        key("level6TSR", &R::level6TSR),
                        key("level7TSR", &R::level7TSR),
                        key("level8TSR", &R::level8TSR),
                        key("level9TSR", &R::level9TSR),
                        key("level1ESR", &R::level1ESR),
                        key("level2ESR", &R::level2ESR),
                        key("level3ESR", &R::level3ESR),
                        key("level4ESR", &R::level4ESR),
                        key("level5ESR", &R::level5ESR),
                        key("level6ESR", &R::level6ESR),
                        key("level7ESR", &R::level7ESR),
                        key("level8ESR", &R::level8ESR),
                        key("level9ESR", &R::level9ESR),
                        key("cantrips", &R::cantrips),
                        key("known", &R::known),
                        key("prepared", &R::prepared)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSpellSlots>;
extern template bool velmora::record::equal(const velmora::DnDImportSpellSlots&,
                                            const velmora::DnDImportSpellSlots&);
