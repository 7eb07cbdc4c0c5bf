#pragma once

// The lists of an unfinished class that the kept state holds as one JSON record. Content is kept
// by name and looked up again on restoring; the spell table keeps its levels even before a casting
// ability is chosen.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_armor_proficiencies.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "app/content-file/records/dnd_import_spell_table.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "framework/models/vl_dice.h"
#include "platform/foundation/data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CreateClassCoderObject {
  std::vector<std::string> features{};
  std::vector<std::string> customSpellList{};
  std::vector<std::string> casterClasses{};
  std::optional<DnDImportSpellTable> spellTable{};
  std::vector<std::string> subclasses{};
  DnDImportStats primaryStats{};
  DnDImportStats secondaryStats{};
  DnDImportArmorProficiencies armorProficiencies{};
  std::vector<std::string> toolProficiencies{};
  DnDImportStats savingThrows{};
  DnDImportSkills skills{};
  std::vector<std::string> startingEquipment{};
  std::vector<std::int64_t> abilityScoreIncreases{};
  std::shared_ptr<quorin::VLDice> startingGoldRoll{};
  std::vector<std::string> otherWeaponProficiencies{};
  std::vector<bool> weaponProficiencies{};

  /// The table as the record keeps it; none for no table. A table without a casting ability is
  /// kept with `any` standing in, which `keptSpellTable` turns back into none.
  static std::optional<DnDImportSpellTable> keepSpellTable(quorin::VLSpellTable& table);
  /// The kept table, or an empty one.
  std::shared_ptr<quorin::VLSpellTable> keptSpellTable() const;
};

/// The record's compact JSON.
platform::foundation::Data restorationData(const CreateClassCoderObject& record);
/// None (and one console line) when `data` is not the record's JSON, a required key missing.
std::optional<CreateClassCoderObject> parseCreateClassCoderObject(const platform::foundation::Data& data);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::CreateClassCoderObject> {
  static constexpr auto keys() {
    using R = velmora::CreateClassCoderObject;
    return record::Keys{record::key("features", &R::features),
                        record::key("customSpellList", &R::customSpellList),
                        record::key("casterClasses", &R::casterClasses),
                        record::key("spellTable", &R::spellTable),
                        record::key("subclasses", &R::subclasses),
                        record::key("primaryStats", &R::primaryStats),
                        record::key("secondaryStats", &R::secondaryStats),
                        record::key("armorProficiencies", &R::armorProficiencies),
                        record::key("toolProficiencies", &R::toolProficiencies),
                        record::key("savingThrows", &R::savingThrows),
                        record::key("skills", &R::skills),
                        record::key("startingEquipment", &R::startingEquipment),
                        record::key("abilityScoreIncreases", &R::abilityScoreIncreases),
                        record::key("startingGoldRoll", &R::startingGoldRoll),
                        record::key("otherWeaponProficiencies", &R::otherWeaponProficiencies),
                        record::key("weaponProficiencies", &R::weaponProficiencies)};
  }
};
