/*
 * Gathers plain values and nested setting records into one struct and lists them in a Schema
 * specialisation for the codec. The one optional field may be absent from a file; the others must
 * be there, and so must the required keys of the nested records. The struct sets no range for its
 * numbers, so a page of 99 or a diceColorIndex of -5 is carried through.
 */
#pragma once

// The view settings of a character's sheet: carried with the character record and written back
// exactly as read; nothing here acts on them.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_abc_setting.h"
#include "app/content-file/records/dnd_import_equipment_type_setting.h"
#include "app/content-file/records/dnd_import_page_setting.h"
#include "app/content-file/records/dnd_import_spell_caster_classes.h"
#include "app/content-file/records/dnd_import_spell_levels_setting.h"
#include "app/content-file/records/dnd_import_spell_schools_setting.h"
#include "app/content-file/records/dnd_import_split_screen_setting.h"

#include <cstdint>
#include <optional>

namespace velmora {

struct DnDImportCharacterSettings {
  std::int64_t diceColorIndex = 0;
  std::int64_t page = 0;
  bool showingBaseStats = false;
  bool showingCharacterImage = false;
  bool slotsAtTop = false;
  bool viewingNewSheet = false;
  DnDImportSplitScreenSetting equipmentSplitScreen{};
  DnDImportSplitScreenSetting spellSplitScreen{};
  DnDImportPageSetting pages{};
  DnDImportABCSetting spellsAlpha{};
  DnDImportSpellCasterClasses spellCasters{};
  DnDImportSpellLevelsSetting spellLevels{};
  DnDImportSpellSchoolsSetting spellSchools{};
  DnDImportABCSetting equipmentAlpha{};
  DnDImportEquipmentTypeSetting equipmentType{};
  // Has three states: true, false and absent. Absent leaves the key out of the file, so turning it
  // into false would change what is written back.
  std::optional<bool> areProficienciesLocked{};

  // Compares member by member, so each nested setting type needs a usable operator== of its own.
  friend bool operator==(const DnDImportCharacterSettings&, const DnDImportCharacterSettings&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCharacterSettings> {
  static constexpr auto keys() {
    using R = DnDImportCharacterSettings;
    // key needs no qualifier, as the body of the specialisation looks names up in velmora::record
    // and then in velmora. The strings match by case: a file with Page but no page is refused at
    // page.
    return record::Keys{key("diceColorIndex", &R::diceColorIndex),
                        key("page", &R::page),
                        key("showingBaseStats", &R::showingBaseStats),
                        key("showingCharacterImage", &R::showingCharacterImage),
                        key("slotsAtTop", &R::slotsAtTop),
                        key("viewingNewSheet", &R::viewingNewSheet),
                        key("equipmentSplitScreen", &R::equipmentSplitScreen),
                        key("spellSplitScreen", &R::spellSplitScreen),
                        key("pages", &R::pages),
                        key("spellsAlpha", &R::spellsAlpha),
                        key("spellCasters", &R::spellCasters),
                        key("spellLevels", &R::spellLevels),
                        key("spellSchools", &R::spellSchools),
                        key("equipmentAlpha", &R::equipmentAlpha),
                        key("equipmentType", &R::equipmentType),
                        key("areProficienciesLocked", &R::areProficienciesLocked)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCharacterSettings>;
extern template bool velmora::record::equal(const velmora::DnDImportCharacterSettings&,
                                            const velmora::DnDImportCharacterSettings&);
