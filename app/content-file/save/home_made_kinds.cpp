#include "app/content-file/save/home_made_kinds.h"

#include "app/content-file/records/deity_record.h"
#include "app/content-file/records/dnd_import_custom_language.h"
#include "app/content-file/records/monster_record.h"
#include "app/content-file/save/record_children.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/spells/spell_lists.h"
#include "app/writers/content_writer.h"
#include "app/writers/spell_writers.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/languages/dnd_languages.h"
#include "platform/foundation/log.h"

#include <utility>

namespace velmora {

namespace {

template <class Record>
std::string recordName(const Record& record) {
  return record.name;
}

template <class Wrapper>
std::vector<std::string> builtInEquipmentNames(quorin::DnDEquipmentType type) {
  std::vector<std::string> names;
  for (const quorin::DnDEquipment equipment : quorin::DnDEquipment::actions().getAllEquipmentWith(type))
    names.push_back(Wrapper{false, equipment, nullptr}.name());
  return names;
}

template <class List>
std::vector<std::string> builtInNamesOf(const List& list) {
  std::vector<std::string> names;
  for (const auto& value : list)
    if (!value.isCustom) names.push_back(value.name());
  return names;
}

std::vector<std::string> builtInMonsterNames() {
  std::vector<std::string> names;
  for (const auto& monster : allMonsters())
    if (monster && !monster->isCustom) names.push_back(monster->name());
  return names;
}

platform::foundation::Expected<CustomPSpell*> writeSpell(const DnDImportCustomSpell& record,
                                                         CustomPSpell* previous) {
  SpellValues values = record.toSpellValues(record.importCasterClasses());
  const auto source = record.sourceModel();
  values.source = source.get();
  return mastermind(previous, values);
}

constexpr std::int64_t noLevelRequirement = -1;

/// The invocation's own numbers, checked before any of its spells is saved.
platform::foundation::Status checkInvocation(const DnDImportCustomEldritchInvocation& record) {
  WriteCheck check;
  if (record.level != noLevelRequirement) check.int16("level", record.level);
  const auto source = record.source ? record.source->toSource() : nullptr;
  return check.source(source.get()).status();
}

platform::foundation::Expected<CustomPEldritchInvocation*>
writeInvocation(const DnDImportCustomEldritchInvocation& record, CustomPEldritchInvocation* previous) {
  if (auto refused = checkInvocation(record); !refused) return std::move(refused).error();
  return writeEldritchInvocation(record, importedSpells(record.spells), previous);
}

/// The background's own numbers, checked before any of its features is saved.
platform::foundation::Status checkBackground(const DnDImportCustomBackground& record) {
  const auto source = record.source ? record.source->toSource() : nullptr;
  const auto& roll = record.startingGoldRoll;
  return WriteCheck()
      .int16("startingGold", record.startingGold.value_or(0))
      .int16("startingGoldNum", roll ? roll->num : 0)
      .int16("startingGoldType", roll ? roll->type : 0)
      .int16("startingGoldMultiplier", record.startingGoldMultiplier.value_or(0))
      .int16("numChoices", record.numChoices)
      .source(source.get())
      .status();
}

platform::foundation::Expected<CustomPBackground*>
writeBackgroundWithFeatures(const DnDImportCustomBackground& record, CustomPBackground* previous) {
  if (auto refused = checkBackground(record); !refused) return std::move(refused).error();
  return writeBackground(record, importedFeatures(record.features), previous);
}

std::vector<std::string> builtInBackgroundNames() {
  std::vector<std::string> names;
  for (const auto& background : UVLBackground::allBackgrounds(true, false, false))
    if (background && !background->isCustom) names.push_back(background->name());
  return names;
}

std::vector<std::string> builtInRaceNames() {
  std::vector<std::string> names;
  for (const auto& race : UVLRace::allRaces(true, false, false))
    if (race && !race->isCustom) names.push_back(race->name());
  return names;
}

std::vector<std::string> builtInSubraceNames() {
  std::vector<std::string> names;
  for (const auto& subrace : UVLSubrace::allSubraces())
    if (subrace && !subrace->isCustom) names.push_back(subrace->name());
  return names;
}

platform::foundation::Expected<CustomPRace*> writeRaceWithChildren(const DnDImportCustomRace& record,
                                                                   CustomPRace* previous) {
  return writeRace(record, importedFeatures, previous);
}

platform::foundation::Expected<CustomPSubrace*> writeSubraceWithFeatures(const DnDImportCustomSubrace& record,
                                                                         CustomPSubrace* previous) {
  return writeSubrace(record, importedFeatures, previous);
}

const HomeMadeKind<DnDImportCustomSpell, CustomPSpell> spellImportKind{
    "Spell", "Spells", recordName<DnDImportCustomSpell>,
    [] { return builtInNamesOf(allSpells(true, false)); }, writeSpell};

const HomeMadeKind<DnDImportWeapon, CustomPWeapon> weaponImportKind{
    "Weapon", "Weapons", recordName<DnDImportWeapon>,
    [] { return builtInEquipmentNames<UVLWeapon>(quorin::DnDEquipmentType::weapon); }, writeWeapon};

const HomeMadeKind<DnDImportArmor, CustomPArmor> armorImportKind{
    "Armor", "Armor", recordName<DnDImportArmor>,
    [] { return builtInEquipmentNames<UVLArmor>(quorin::DnDEquipmentType::armor); }, writeArmor};

const HomeMadeKind<DnDImportItem, CustomPItem> itemImportKind{
    "Item", "Items", recordName<DnDImportItem>,
    [] { return builtInEquipmentNames<UVLItem>(quorin::DnDEquipmentType::item); }, writeItem};

const HomeMadeKind<DnDImportCustomEldritchInvocation, CustomPEldritchInvocation> invocationImportKind{
    "Eldritch Invocation", "Eldritch Invocations", recordName<DnDImportCustomEldritchInvocation>,
    [] { return std::vector<std::string>{}; }, writeInvocation};

const HomeMadeKind<DnDImportCustomFeature, CustomPFeature> featureImportKind{
    "Feature", "Features/Feats", recordName<DnDImportCustomFeature>, builtInFeatureNames,
    writeFeatureWithVariants};

const HomeMadeKind<DnDImportCustomBackground, CustomPBackground> backgroundImportKind{
    "Background", "Backgrounds", recordName<DnDImportCustomBackground>, builtInBackgroundNames,
    writeBackgroundWithFeatures};

const HomeMadeKind<DnDImportCustomDeity, CustomPDeity> deityImportKind{
    "Deity", "Deities", recordName<DnDImportCustomDeity>, [] { return builtInNamesOf(allDeities()); },
    writeDeity};

const HomeMadeKind<DnDImportCustomMonster, CustomPMonster> monsterImportKind{
    "Monster", "Monsters", recordName<DnDImportCustomMonster>, builtInMonsterNames, writeMonster};

const HomeMadeKind<DnDImportCustomRace, CustomPRace> raceImportKind{
    "Race", "Races", recordName<DnDImportCustomRace>, builtInRaceNames, writeRaceWithChildren};

const HomeMadeKind<DnDImportCustomSubrace, CustomPSubrace> subraceImportKind{
    "Subrace", "Subraces", recordName<DnDImportCustomSubrace>, builtInSubraceNames, writeSubraceWithFeatures};

std::vector<std::string> builtInLanguageNames() {
  std::vector<std::string> names;
  for (const quorin::DnDLanguages language : quorin::DnDLanguages::constants::standard())
    names.push_back(language.proper());
  return names;
}

/// The language writer finds the stored language of the record's name itself.
platform::foundation::Expected<CustomPLanguage*> writeLanguageRecord(const DnDImportCustomLanguage& record,
                                                                     CustomPLanguage*) {
  return writeLanguage(record);
}

const HomeMadeKind<DnDImportCustomLanguage, CustomPLanguage> languageImportKind{
    "Language", "Languages", [](const DnDImportCustomLanguage& record) { return record.name; },
    builtInLanguageNames, writeLanguageRecord};

} // namespace

const HomeMadeKind<DnDImportCustomSpell, CustomPSpell>& spellKind() {
  return spellImportKind;
}

const HomeMadeKind<DnDImportWeapon, CustomPWeapon>& weaponKind() {
  return weaponImportKind;
}

const HomeMadeKind<DnDImportArmor, CustomPArmor>& armorKind() {
  return armorImportKind;
}

const HomeMadeKind<DnDImportCustomFeature, CustomPFeature>& featureKind() {
  return featureImportKind;
}

void saveSpells(std::vector<DnDImportCustomSpell> records, ImportProgress progress,
                ImportCompletion completion) {
  saveHomeMade(spellImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveWeapons(std::vector<DnDImportWeapon> records, ImportProgress progress, ImportCompletion completion) {
  saveHomeMade(weaponImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveArmor(std::vector<DnDImportArmor> records, ImportProgress progress, ImportCompletion completion) {
  saveHomeMade(armorImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveItems(std::vector<DnDImportItem> records, ImportProgress progress, ImportCompletion completion) {
  saveHomeMade(itemImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveEldritchInvocations(std::vector<DnDImportCustomEldritchInvocation> records, ImportProgress progress,
                             ImportCompletion completion) {
  saveHomeMade(invocationImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveFeatures(std::vector<DnDImportCustomFeature> records, ImportProgress progress,
                  ImportCompletion completion) {
  saveHomeMade(featureImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveBackgrounds(std::vector<DnDImportCustomBackground> records, ImportProgress progress,
                     ImportCompletion completion) {
  saveHomeMade(backgroundImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveDeities(std::vector<DnDImportCustomDeity> records, ImportProgress progress,
                 ImportCompletion completion) {
  saveHomeMade(deityImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveMonsters(std::vector<DnDImportCustomMonster> records, ImportProgress progress,
                  ImportCompletion completion) {
  saveHomeMade(monsterImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveRaces(std::vector<DnDImportCustomRace> records, ImportProgress progress,
               ImportCompletion completion) {
  saveHomeMade(raceImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveSubraces(std::vector<DnDImportCustomSubrace> records, ImportProgress progress,
                  ImportCompletion completion) {
  saveHomeMade(subraceImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveSpellEntries(std::vector<DnDImportSpell> entries, ImportProgress progress,
                      ImportCompletion completion) {
  saveEntries<DnDImportSpell, DnDImportCustomSpell, CustomPSpell>(
      spellImportKind, std::move(entries),
      [](const DnDImportSpell& entry) {
        return entry.carriesCustomSpell() ? entry.customSpell.get() : nullptr;
      },
      [](const DnDImportSpell& entry) { return entry.name; },
      [](const DnDImportSpell& entry) -> std::optional<FoundBuiltIn> {
        auto spell = entry.builtInSpell();
        if (!spell) return std::nullopt;
        return FoundBuiltIn{spell->name(), *spell};
      },
      std::move(progress), std::move(completion));
}

void saveFeatureEntries(std::vector<DnDImportFeat> entries, ImportProgress progress,
                        ImportCompletion completion) {
  saveEntries<DnDImportFeat, DnDImportCustomFeature, CustomPFeature>(
      featureImportKind, std::move(entries),
      [](const DnDImportFeat& entry) { return entry.homeMadeFeature(); },
      [](const DnDImportFeat& entry) { return entry.name; },
      [](const DnDImportFeat& entry) -> std::optional<FoundBuiltIn> {
        auto feature = builtInFeature(entry);
        if (!feature) return std::nullopt;
        return FoundBuiltIn{feature->name(), feature};
      },
      std::move(progress), std::move(completion));
}

void saveLanguages(std::vector<DnDImportLanguage> entries, ImportProgress progress,
                   ImportCompletion completion) {
  saveEntries<DnDImportLanguage, DnDImportCustomLanguage, CustomPLanguage>(
      languageImportKind, std::move(entries),
      [](const DnDImportLanguage& entry) -> const DnDImportCustomLanguage* {
        return entry.isCustom && entry.customLanguage ? &*entry.customLanguage : nullptr;
      },
      [](const DnDImportLanguage& entry) { return entry.displayName(); },
      [](const DnDImportLanguage& entry) -> std::optional<FoundBuiltIn> {
        const auto language = quorin::DnDLanguages::actions().getLanguageFrom(entry.displayName());
        if (!language) return std::nullopt;
        return FoundBuiltIn{language->proper(), UVLLanguage{false, *language, nullptr}};
      },
      std::move(progress), std::move(completion));
}

} // namespace velmora
