/*
 * Holds a character sheet as a plain aggregate and lists, in a `Schema`, the file key that belongs
 * to each member. The shared record code encodes and decodes through that list, so the struct has
 * no reading or writing code of its own. The type of a member sets the rule for its key: a plain
 * value, record or list must be in the file, while a `std::optional` may be missing or null and is
 * left out again when empty.
 */
#pragma once

// A standard player character in a content file: a whole character sheet whose class, subclass,
// race, subrace, background, feats, spells and equipment refer to content (built-in by name or
// home-made with its record), with the sheet's numbers, texts, flags and view settings. Batches
// carry it; the program keeps none and writes it back as it was read.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_background.h"
#include "app/content-file/records/dnd_import_character_settings.h"
#include "app/content-file/records/dnd_import_class.h"
#include "app/content-file/records/dnd_import_custom_race.h"
#include "app/content-file/records/dnd_import_custom_subrace.h"
#include "app/content-file/records/dnd_import_digital_armor_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_conditions.h"
#include "app/content-file/records/dnd_import_digital_language_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_resistances.h"
#include "app/content-file/records/dnd_import_digital_tool_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_weapon_proficiencies.h"
#include "app/content-file/records/dnd_import_effects_connector.h"
#include "app/content-file/records/dnd_import_equipment.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/dnd_import_money_pouch.h"
#include "app/content-file/records/dnd_import_movement.h"
#include "app/content-file/records/dnd_import_note.h"
#include "app/content-file/records/dnd_import_race.h"
#include "app/content-file/records/dnd_import_saved_roll.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "app/content-file/records/dnd_import_spell.h"
#include "app/content-file/records/dnd_import_spell_slots.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "app/content-file/records/dnd_import_subclass.h"
#include "app/content-file/records/dnd_import_subrace.h"
#include "app/content-file/records/dnd_import_tracking_feature.h"
#include "app/content-file/records/dnd_import_web_extension.h"
#include "app/content-file/records/dnd_importer_companion.h"
#include "platform/foundation/data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// No value in it is checked: a level of 0 or a subrace of another race stand as the file has them.
struct DnDImportSTDCharacter {
  // The zeros and empty texts below are what a newly built sheet writes, not fallbacks for
  // reading: a file that lacks one of these keys is refused. Whole numbers are signed and have no
  // range, so a score of -1 is kept.
  std::int64_t str = 0;
  std::int64_t dex = 0;
  std::int64_t con = 0;
  // Spelled out both here and in the file, unlike the five short names around it; `int` is a C++
  // keyword and could not name a member.
  std::int64_t intelligence = 0;
  std::int64_t wis = 0;
  std::int64_t chr = 0;
  std::string additionalFeatures1{};
  std::string additionalFeatures2{};
  std::int64_t age = 0;
  std::string alignment{};
  std::int64_t armorClass = 0;
  std::string bonds{};
  std::string backstory{};
  // The one fractional number held directly in this struct: 12.5 reads back as 12.5, and a whole 0
  // in the file is accepted too. The integer members refuse a fraction, so a `level` of 12.5
  // fails.
  double carriedWeightBase = 0;
  // Text, unlike the hit points next to it, so nothing here can calculate with it.
  std::string currentHitDice{};
  // Not clamped to `maxHitpoints`: 40 of 38 is read and written back as 40.
  std::int64_t currentHitpoints = 0;
  std::int64_t customInitiativeMod = 0;
  std::int64_t customPassiveWisdomMod = 0;
  std::string equipmentText{};
  std::int64_t expPoints = 0;
  std::string eyes{};
  std::string faction{};
  std::string factionText{};
  std::int64_t failureInt = 0;
  std::string featuresAndTraits{};
  std::string flaws{};
  std::string hair{};
  // Only a JSON true or false is accepted; the number 1 is refused rather than converted.
  bool inspiration = false;
  std::string height{};
  std::string ideals{};
  bool isUsingCustomFaction = false;
  std::int64_t level = 0;
  std::int64_t maxHitpoints = 0;
  std::string nickname{};
  std::int64_t numMagicItems = 0;
  std::string otherProfLang{};
  std::string personalityTraits{};
  std::string playerName{};
  std::string skin{};
  std::int64_t speed = 0;
  std::string spellText{};
  std::int64_t successInt = 0;
  std::int64_t tempHitpoints = 0;
  std::string totalHitDice{};
  std::string treasure1{};
  std::string treasure2{};
  std::int64_t weight = 0;
  // A plain list must have its key even when it holds nothing: an empty array is valid, but a
  // missing key or a null is refused.
  std::vector<DnDImportSpell> spells{};
  std::vector<DnDImportEquipment> equipment{};
  DnDImportMoneyPouch money{};
  // Three separate records of one type. Nothing here links them, so a skill may be set under
  // `expertise` and not under `proficiency`.
  DnDImportSkills proficiency{};
  DnDImportSkills expertise{};
  DnDImportSkills halfMod{};
  std::vector<DnDImportNote> notes{};
  DnDImportSpellSlots spellSlots{};
  DnDImportBackground background{};
  // Classes and subclasses are two independent lists. Nothing here keeps them equally long, so do
  // not pair them by index.
  std::vector<DnDImportClass> classes{};
  std::vector<DnDImportSubclass> subclasses{};
  DnDImportRace race{};
  // From here on the members are optional, with `feats` as the one exception. Making one of them
  // plain would turn its key into a required one and refuse files that leave it out.
  std::optional<DnDImportSubrace> subrace{};
  // Required although its neighbours are optional: a sheet without feats still needs an empty
  // list.
  std::vector<DnDImportFeat> feats{};
  // Raw bytes in memory and base64 text in the file; text that does not decode refuses the whole
  // character.
  std::optional<platform::foundation::Data> pictureData{};
  std::optional<DnDImportMovement> movement{};
  std::optional<DnDImportCharacterSettings> settings{};
  // No list and an empty list are different values here, so test for presence before looking at
  // the elements.
  std::optional<std::vector<DnDImportSavedRoll>> savedRolls{};
  std::optional<std::string> generalNotes{};
  // Optional on two levels: the record may be missing, and so may each flag inside it. A present
  // record with no flags set is not equal to a missing one.
  std::optional<DnDImportStats> savingThrows{};
  std::optional<std::int64_t> exhaustion{};
  std::optional<std::vector<DnDImportTrackingFeature>> trackingFeatures{};
  // The single companion and the list below are separate keys. Nothing here copies one into the
  // other, so a sheet may carry both, either or neither.
  std::optional<DnDImporterCompanion> companion{};
  std::optional<std::vector<DnDImporterCompanion>> companions{};
  std::optional<DnDImportDigitalWeaponProficiencies> weaponProficiencies{};
  std::optional<DnDImportDigitalArmorProficiencies> armorProficiencies{};
  std::optional<DnDImportDigitalToolProficiencies> toolProficiencies{};
  std::optional<DnDImportDigitalLanguageProficiencies> languageProficiencies{};
  // Resistances, immunities and vulnerabilities share one type, so the compiler cannot notice if
  // two of them are mixed up.
  std::optional<DnDImportDigitalResistances> resistances{};
  std::optional<DnDImportDigitalResistances> immunities{};
  std::optional<DnDImportDigitalResistances> vulnerabilities{};
  std::optional<DnDImportDigitalConditions> conditions{};
  std::optional<DnDImportDigitalConditions> conditionImmunities{};
  std::optional<bool> isUsingCustomColors{};
  // Colour indexes are kept without a range check, even 999, so check them before indexing a
  // palette.
  std::optional<std::int64_t> color1Index{};
  std::optional<std::int64_t> color2Index{};
  std::optional<bool> isUsingCustomRacialAbilityScoreIncreases{};
  // The inner lists may differ in length or be empty, as in {{}, {2, 1}, {1}}. The values are kept
  // whatever the flag above says.
  std::optional<std::vector<std::vector<std::int64_t>>> customRacialAbilityScoreIncreases{};
  // Both sizes are free text and independent of each other: a "medium" character may have "large"
  // as its carrying size.
  std::optional<std::string> size{};
  std::optional<std::string> sizeCarryingCapacity{};
  std::optional<bool> hasDarkvision{};
  std::optional<bool> isConcentrating{};
  // Independent of `isConcentrating`: a spell may be named while the flag is false or missing, and
  // the flag may be true without a spell.
  std::optional<DnDImportEffectsConnector> concentrationSpell{};
  std::optional<DnDImportWebExtension> webExtension{};
};

} // namespace velmora

// Specialises the shared template for this struct. A new member needs an entry here as well, since
// without one it would be neither read nor written.
template <>
struct velmora::record::Schema<velmora::DnDImportSTDCharacter> {
  // The body takes addresses of members, so the struct must be fully defined above it.
  static constexpr auto keys() {
    using R = velmora::DnDImportSTDCharacter;
    // The quoted texts are the file format and match by exact case: "Str" does not stand in for
    // "str". Renaming a member is harmless to files, but changing a text stops existing files from
    // loading if the key is required, and silently drops the value if it is optional. The entries
    // follow the order of the struct, which makes a forgotten one easy to spot. Check the pointer
    // in each pair by eye, because "immunities" paired with `&R::resistances` would still compile.
    return record::Keys{
        record::key("str", &R::str),
        record::key("dex", &R::dex),
        record::key("con", &R::con),
        record::key("intelligence", &R::intelligence),
        record::key("wis", &R::wis),
        record::key("chr", &R::chr),
        record::key("additionalFeatures1", &R::additionalFeatures1),
        record::key("additionalFeatures2", &R::additionalFeatures2),
        record::key("age", &R::age),
        record::key("alignment", &R::alignment),
        record::key("armorClass", &R::armorClass),
        record::key("bonds", &R::bonds),
        record::key("backstory", &R::backstory),
        record::key("carriedWeightBase", &R::carriedWeightBase),
        record::key("currentHitDice", &R::currentHitDice),
        record::key("currentHitpoints", &R::currentHitpoints),
        record::key("customInitiativeMod", &R::customInitiativeMod),
        record::key("customPassiveWisdomMod", &R::customPassiveWisdomMod),
        record::key("equipmentText", &R::equipmentText),
        record::key("expPoints", &R::expPoints),
        record::key("eyes", &R::eyes),
        record::key("faction", &R::faction),
        record::key("factionText", &R::factionText),
        record::key("failureInt", &R::failureInt),
        record::key("featuresAndTraits", &R::featuresAndTraits),
        record::key("flaws", &R::flaws),
        record::key("hair", &R::hair),
        record::key("inspiration", &R::inspiration),
        record::key("height", &R::height),
        record::key("ideals", &R::ideals),
        record::key("isUsingCustomFaction", &R::isUsingCustomFaction),
        record::key("level", &R::level),
        record::key("maxHitpoints", &R::maxHitpoints),
        record::key("nickname", &R::nickname),
        record::key("numMagicItems", &R::numMagicItems),
        record::key("otherProfLang", &R::otherProfLang),
        record::key("personalityTraits", &R::personalityTraits),
        record::key("playerName", &R::playerName),
        record::key("skin", &R::skin),
        record::key("speed", &R::speed),
        record::key("spellText", &R::spellText),
        record::key("successInt", &R::successInt),
        record::key("tempHitpoints", &R::tempHitpoints),
        record::key("totalHitDice", &R::totalHitDice),
        record::key("treasure1", &R::treasure1),
        record::key("treasure2", &R::treasure2),
        record::key("weight", &R::weight),
        record::key("spells", &R::spells),
        record::key("equipment", &R::equipment),
        record::key("money", &R::money),
        record::key("proficiency", &R::proficiency),
        record::key("expertise", &R::expertise),
        record::key("halfMod", &R::halfMod),
        record::key("notes", &R::notes),
        record::key("spellSlots", &R::spellSlots),
        record::key("background", &R::background),
        record::key("classes", &R::classes),
        record::key("subclasses", &R::subclasses),
        record::key("race", &R::race),
        record::key("subrace", &R::subrace),
        record::key("feats", &R::feats),
        record::key("pictureData", &R::pictureData),
        record::key("movement", &R::movement),
        record::key("settings", &R::settings),
        record::key("savedRolls", &R::savedRolls),
        record::key("generalNotes", &R::generalNotes),
        record::key("savingThrows", &R::savingThrows),
        record::key("exhaustion", &R::exhaustion),
        record::key("trackingFeatures", &R::trackingFeatures),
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
        record::key("isUsingCustomColors", &R::isUsingCustomColors),
        record::key("color1Index", &R::color1Index),
        record::key("color2Index", &R::color2Index),
        record::key("isUsingCustomRacialAbilityScoreIncreases", &R::isUsingCustomRacialAbilityScoreIncreases),
        record::key("customRacialAbilityScoreIncreases", &R::customRacialAbilityScoreIncreases),
        record::key("size", &R::size),
        record::key("sizeCarryingCapacity", &R::sizeCarryingCapacity),
        record::key("hasDarkvision", &R::hasDarkvision),
        record::key("isConcentrating", &R::isConcentrating),
        record::key("concentrationSpell", &R::concentrationSpell),
        record::key("webExtension", &R::webExtension)};
  }
};

// Keeps files that include this header from instantiating the large codec themselves. One source
// file must hold the matching explicit instantiation, or linking fails.
extern template struct velmora::record::Value<velmora::DnDImportSTDCharacter>;
// The struct declares no `operator==` of its own, so characters are compared through this
// function.
extern template bool velmora::record::equal(const velmora::DnDImportSTDCharacter&,
                                            const velmora::DnDImportSTDCharacter&);
