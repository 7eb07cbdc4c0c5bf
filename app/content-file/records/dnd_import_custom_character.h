#pragma once

// A custom player character in a content file: a character sheet whose class, race, background and
// alignment are free texts and whose ability modifiers are texts beside whole-number scores, with
// its money, skills, saving throws, spells, equipment, spell slots and notes. Batches carry it; the
// program keeps none and writes it back as it was read.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_character_settings.h"
#include "app/content-file/records/dnd_import_custom_saving_throws.h"
#include "app/content-file/records/dnd_import_custom_skills.h"
#include "app/content-file/records/dnd_import_digital_armor_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_conditions.h"
#include "app/content-file/records/dnd_import_digital_language_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_resistances.h"
#include "app/content-file/records/dnd_import_digital_tool_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_weapon_proficiencies.h"
#include "app/content-file/records/dnd_import_effects_connector.h"
#include "app/content-file/records/dnd_import_equipment.h"
#include "app/content-file/records/dnd_import_money_pouch.h"
#include "app/content-file/records/dnd_import_note.h"
#include "app/content-file/records/dnd_import_saved_roll.h"
#include "app/content-file/records/dnd_import_spell.h"
#include "app/content-file/records/dnd_import_spell_slots.h"
#include "app/content-file/records/dnd_importer_companion.h"
#include "platform/foundation/data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// No value in it is checked: a level of 0 or a negative armor class stand as the file has them.
struct DnDImportCustomCharacter {
  std::string additionalFeatures1{};
  std::string additionalFeatures2{};
  std::int64_t age = 0;
  std::string alignment{};
  std::int64_t armorClass = 0;
  std::string background{};
  std::string bonds{};
  std::string backstory{};
  std::string chrMod{};
  std::int64_t chr = 0;
  std::int64_t color1 = 0;
  std::int64_t color2 = 0;
  std::int64_t con = 0;
  std::string conMod{};
  std::string currentHitDice{};
  std::int64_t currentHitpoints = 0;
  std::string dexMod{};
  std::int64_t dex = 0;
  std::string equipmentText{};
  std::int64_t expPoints = 0;
  std::optional<std::int64_t> expPointsCustomThreshold{};
  std::string eyes{};
  std::string faction{};
  std::string factionText{};
  std::int64_t failureInt = 0;
  std::string featuresAndTraits{};
  std::string flaws{};
  std::string hair{};
  bool inspiration = false;
  std::string height{};
  std::int64_t iconIndex = 0;
  std::string ideals{};
  std::int64_t initiativeMod = 0;
  std::string intMod{};
  std::int64_t intelligence = 0;
  std::int64_t level = 0;
  std::int64_t maxHitpoints = 0;
  std::string nickname{};
  std::int64_t numMagicItems = 0;
  std::string otherProfLang{};
  std::int64_t passiveWisdomMod = 0;
  std::string personalityTraits{};
  std::string playerName{};
  std::string quorinClass{};
  std::int64_t proficiencyBonus = 0;
  std::string race{};
  std::string skin{};
  std::int64_t speed = 0;
  std::string spellText{};
  std::string strMod{};
  std::int64_t str = 0;
  std::int64_t successInt = 0;
  std::int64_t tempHitpoints = 0;
  std::string totalHitDice{};
  std::string treasure1{};
  std::string treasure2{};
  std::int64_t weight = 0;
  std::string wisMod{};
  std::int64_t wis = 0;
  DnDImportMoneyPouch money{};
  DnDImportCustomSkills skills{};
  std::vector<DnDImportNote> notes{};
  DnDImportCustomSavingThrows savingThrows{};
  std::vector<DnDImportSpell> spells{};
  std::vector<DnDImportEquipment> equipment{};
  std::optional<platform::foundation::Data> pictureData{};
  DnDImportSpellSlots spellSlots{};
  double carriedWeightBase = 0;
  std::optional<DnDImportCharacterSettings> settings{};
  std::optional<std::vector<DnDImportSavedRoll>> savedRolls{};
  std::optional<std::string> generalNotes{};
  std::optional<std::int64_t> exhaustion{};
  std::optional<DnDImporterCompanion> companion{};
  std::optional<std::vector<DnDImporterCompanion>> companions{};
  std::optional<DnDImportDigitalWeaponProficiencies> weaponProficiencies{};
  std::optional<DnDImportDigitalArmorProficiencies> armorProficiencies{};
  std::optional<DnDImportDigitalToolProficiencies> toolProficiencies{};
  std::optional<DnDImportDigitalLanguageProficiencies> languageProficiencies{};
  std::optional<DnDImportDigitalResistances> resistances{};
  std::optional<DnDImportDigitalResistances> immunities{};
  std::optional<DnDImportDigitalResistances> vulnerabilities{};
  std::optional<DnDImportDigitalConditions> conditions{};
  std::optional<DnDImportDigitalConditions> conditionImmunities{};
  std::optional<std::string> size{};
  std::optional<std::string> sizeCarryingCapacity{};
  std::optional<bool> hasDarkvision{};
  std::optional<bool> isConcentrating{};
  std::optional<DnDImportEffectsConnector> concentrationSpell{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomCharacter> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomCharacter;
    return record::Keys{record::key("additionalFeatures1", &R::additionalFeatures1),
                        record::key("additionalFeatures2", &R::additionalFeatures2),
                        record::key("age", &R::age),
                        record::key("alignment", &R::alignment),
                        record::key("armorClass", &R::armorClass),
                        record::key("background", &R::background),
                        record::key("bonds", &R::bonds),
                        record::key("backstory", &R::backstory),
                        record::key("chrMod", &R::chrMod),
                        record::key("chr", &R::chr),
                        record::key("color1", &R::color1),
                        record::key("color2", &R::color2),
                        record::key("con", &R::con),
                        record::key("conMod", &R::conMod),
                        record::key("currentHitDice", &R::currentHitDice),
                        record::key("currentHitpoints", &R::currentHitpoints),
                        record::key("dexMod", &R::dexMod),
                        record::key("dex", &R::dex),
                        record::key("equipmentText", &R::equipmentText),
                        record::key("expPoints", &R::expPoints),
                        record::key("expPointsCustomThreshold", &R::expPointsCustomThreshold),
                        record::key("eyes", &R::eyes),
                        record::key("faction", &R::faction),
                        record::key("factionText", &R::factionText),
                        record::key("failureInt", &R::failureInt),
                        record::key("featuresAndTraits", &R::featuresAndTraits),
                        record::key("flaws", &R::flaws),
                        record::key("hair", &R::hair),
                        record::key("inspiration", &R::inspiration),
                        record::key("height", &R::height),
                        record::key("iconIndex", &R::iconIndex),
                        record::key("ideals", &R::ideals),
                        record::key("initiativeMod", &R::initiativeMod),
                        record::key("intMod", &R::intMod),
                        record::key("intelligence", &R::intelligence),
                        record::key("level", &R::level),
                        record::key("maxHitpoints", &R::maxHitpoints),
                        record::key("nickname", &R::nickname),
                        record::key("numMagicItems", &R::numMagicItems),
                        record::key("otherProfLang", &R::otherProfLang),
                        record::key("passiveWisdomMod", &R::passiveWisdomMod),
                        record::key("personalityTraits", &R::personalityTraits),
                        record::key("playerName", &R::playerName),
                        record::key("quorinClass", &R::quorinClass),
                        record::key("proficiencyBonus", &R::proficiencyBonus),
                        record::key("race", &R::race),
                        record::key("skin", &R::skin),
                        record::key("speed", &R::speed),
                        record::key("spellText", &R::spellText),
                        record::key("strMod", &R::strMod),
                        record::key("str", &R::str),
                        record::key("successInt", &R::successInt),
                        record::key("tempHitpoints", &R::tempHitpoints),
                        record::key("totalHitDice", &R::totalHitDice),
                        record::key("treasure1", &R::treasure1),
                        record::key("treasure2", &R::treasure2),
                        record::key("weight", &R::weight),
                        record::key("wisMod", &R::wisMod),
                        record::key("wis", &R::wis),
                        record::key("money", &R::money),
                        record::key("skills", &R::skills),
                        record::key("notes", &R::notes),
                        record::key("savingThrows", &R::savingThrows),
                        record::key("spells", &R::spells),
                        record::key("equipment", &R::equipment),
                        record::key("pictureData", &R::pictureData),
                        record::key("spellSlots", &R::spellSlots),
                        record::key("carriedWeightBase", &R::carriedWeightBase),
                        record::key("settings", &R::settings),
                        record::key("savedRolls", &R::savedRolls),
                        record::key("generalNotes", &R::generalNotes),
                        record::key("exhaustion", &R::exhaustion),
                        record::key("companion", &R::companion),
                        record::key("companions", &R::companions),
                        record::key("weaponProficiencies", &R::weaponProficiencies),
                        record::key("armorProficiencies", &R::armorProficiencies),
                        record::key("toolProficiencies", &R::toolProficiencies),
                        record::key("languageProficiencies", &R::languageProficiencies),
                        record::key("resistances", &R::resistances),
                        record::key("immunities", &R::immunities),
                        record::key("vulnerabilities", &R::vulnerabilities),
                        record::key("conditions", &R::conditions),
                        record::key("conditionImmunities", &R::conditionImmunities),
                        record::key("size", &R::size),
                        record::key("sizeCarryingCapacity", &R::sizeCarryingCapacity),
                        record::key("hasDarkvision", &R::hasDarkvision),
                        record::key("isConcentrating", &R::isConcentrating),
                        record::key("concentrationSpell", &R::concentrationSpell)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomCharacter>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomCharacter&,
                                            const velmora::DnDImportCustomCharacter&);
