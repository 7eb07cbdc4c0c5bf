#include "app/content-file/records/dnd_import_custom_class.h"

#include "app/content-file/records/dnd_import_custom_subclass.h"
#include "app/content-file/records/record_fields.h"
#include "app/content-file/records/weapon_proficiency_record.h"
#include "app/store/stored_ability_flags.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored_effects/linked_effect_readers.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/data/classes/dnd_levels.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <charconv>

namespace velmora {
namespace {

using platform::foundation::trimmingWhitespaceAndNewlines;

/// A whole decimal number with an optional sign, nothing else.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class Entity>
std::vector<Entity*> byName(std::vector<Entity*> entities) {
  std::ranges::stable_sort(entities, {}, [](const Entity* entity) { return entity->name().value_or(""); });
  return entities;
}

std::vector<DnDImportSubclass> subclassRecords(CustomPClass& storedClass, const std::string& className) {
  std::vector<DnDImportSubclass> homeMade;
  std::vector<DnDImportSubclass> builtIn;
  for (const auto& subclass : UVLClass{true, std::nullopt, &storedClass, {}}.subclasses(false)) {
    if (!subclass->isCustom) {
      builtIn.push_back(DnDImportSubclass{false, nullptr, subclass->name(), nullptr, className});
      continue;
    }
    CustomPSubclass* stored = subclass->liveCustomSubclass();
    const auto record = stored ? DnDImportCustomSubclass::fromStored(*stored) : std::nullopt;
    if (record && record->className) homeMade.push_back(DnDImportSubclass::wrapping(*record));
  }
  homeMade.insert(homeMade.end(), builtIn.begin(), builtIn.end());
  return homeMade;
}

std::vector<DnDImportSpell> ownSpellRecords(CustomPClass& storedClass) {
  std::vector<DnDImportSpell> spells;
  for (CustomPSpell* spell : byName(storedClass.spells()))
    spells.push_back(DnDImportSpell::fromSpell(UVLSpell{true, std::nullopt, spell}, false));
  for (const QuorinObject* reference : byName(storedClass.stdSpells()))
    if (const auto spell = quorin::spell(reference->name().value_or("")))
      spells.push_back(DnDImportSpell::fromSpell(UVLSpell{false, *spell, nullptr}, false));
  return spells;
}

std::vector<DnDImportCustomClass> casterClassRecords(CustomPClass& storedClass) {
  std::vector<DnDImportCustomClass> records;
  for (CustomPClass* caster : byName(storedClass.customSpellcastingClasses()))
    if (auto record = DnDImportCustomClass::fromStored(*caster, DnDImportCustomClass::Parts::reduced))
      records.push_back(std::move(*record));
  return records;
}

void addSpellLists(CustomPClass& storedClass, DnDImportCustomClass& record, bool withOwnSpells) {
  if (!storedClass.hasCustomSpellList())
    record.customSpellCasterClasses = casterClassRecords(storedClass);
  else if (withOwnSpells)
    record.customSpellList = ownSpellRecords(storedClass);
}

DnDImportArmorProficiencies armorFlags(const CustomPSpecialEffectArmor* stored) {
  if (!stored) return {};
  return {.light = stored->light(),
          .heavy = stored->heavy(),
          .medium = stored->medium(),
          .shield = stored->shield()};
}

/// Always a record, without flags when none are stored.
DnDImportStats abilityFlags(const std::vector<quorin::DnDStats>& stats) {
  return DnDImportStats::fromStats(stats).value_or(DnDImportStats{});
}

std::vector<quorin::DnDStats> statsOf(const std::optional<DnDImportStats>& flags) {
  return flags ? flags->toStats() : std::vector<quorin::DnDStats>{};
}

std::vector<quorin::DnDLevels> levelsOf(const std::vector<std::int64_t>& numbers) {
  std::vector<quorin::DnDLevels> levels;
  for (const std::int64_t number : numbers)
    if (const auto level = quorin::DnDLevels::actions{}.getLevelFrom(number)) levels.push_back(*level);
  return levels;
}

} // namespace

std::vector<std::int64_t> statIncreasesFrom(const std::optional<std::string>& storedLevels) {
  std::vector<std::int64_t> levels;
  for (const std::string& piece : platform::foundation::split(storedLevels.value_or(""), ",")) {
    if (piece.empty()) continue;
    const auto level = wholeNumber(trimmingWhitespaceAndNewlines(piece));
    if (!level) return {};
    levels.push_back(*level);
  }
  return levels;
}

std::optional<DnDImportCustomClass> DnDImportCustomClass::fromStored(CustomPClass& storedClass, Parts parts) {
  const auto name = storedClass.name();
  if (!name) {
    platform::foundation::log("failed class name check");
    return std::nullopt;
  }
  DnDImportCustomClass record;
  record.name = *name;
  record.classDescription = storedClass.customDescription().value_or("");
  record.hitDice = storedClass.hitDice();
  record.statIncreases = statIncreasesFrom(storedClass.abScoreLevels());
  record.freeSkills = DnDImportSkills::fromSkills(getSkillsFrom(storedClass.freeSkills()));
  record.numSelectionSkills = storedClass.numSkillProf();
  record.selectionSkills = DnDImportSkills::fromSkills(getSkillsFrom(storedClass.skills()));
  record.savingThrows = abilityFlags(statIndexes(storedClass.savingThrows()));
  record.armorProficiencies = armorFlags(storedClass.armorProficiencies());
  record.startingEquipment = storedClass.startingEquipment().value_or("");
  record.subclassUnlockLevel = storedClass.subclassUnlock();
  record.colorIndex = storedClass.colorIndex();
  record.iconIndex = storedClass.iconIndex();
  const UVLClass wrapper{true, std::nullopt, &storedClass, {}};
  record.spellTable = DnDImportSpellTable::fromSpellTable(wrapper.spellTable().get());
  record.source = DnDImportSource::fromStored(storedClass.source());
  record.newLanguages.emplace();
  for (const UVLLanguage& language : UVLLanguage::grantedBy(storedClass))
    record.newLanguages->push_back(languageRecord(language));
  record.startingGoldRoll = std::make_shared<quorin::VLDice>(storedClass.startingGoldNum(),
                                                             storedClass.startingGoldType(), std::nullopt);
  record.startingGoldMultiplier = storedClass.startingGoldMultiplier();
  record.startingGold = storedClass.startingGold();
  record.isRollingStartingGold = storedClass.isRollingStartingGold();
  record.primaryStats = abilityFlags(statIndexes(storedClass.primaryStats()));
  record.secondaryStats = abilityFlags(statIndexes(storedClass.secondaryStats()));
  record.hasCustomSpellList = storedClass.hasCustomSpellList();
  record.toolProficiencies = presentText(storedClass.toolProficiencies());
  if (const auto weapons = makeEquipmentProficiencyEffect(storedClass.weaponProficiencies()))
    record.weaponProficiencies = weaponProficiencyRecord(*weapons);
  record.isStandard = false;
  record.tags = presentText(storedClass.tags());
  if (parts == Parts::reduced) {
    record.newFeatures.emplace();
    return record;
  }
  record.subclasses = subclassRecords(storedClass, record.name);
  if (auto features = featRecords(wrapper.features()); !features.empty())
    record.newFeatures = std::move(features);
  addSpellLists(storedClass, record, parts == Parts::complete);
  return record;
}

ClassValues DnDImportCustomClass::toClassValues() const {
  ClassValues values;
  values.name = name;
  values.description = classDescription;
  values.abilityScoreImprovementLevels = levelsOf(statIncreases);
  values.colorIndex = colorIndex;
  values.hitDie = hitDice;
  values.iconIndex = iconIndex;
  values.rollsStartingGold = isRollingStartingGold.value_or(false);
  values.startingGold = startingGold.value_or(0);
  values.startingGoldDiceCount = startingGoldRoll ? startingGoldRoll->num : 0;
  values.startingGoldDiceType = startingGoldRoll ? startingGoldRoll->type : 0;
  values.startingGoldMultiplier = startingGoldMultiplier.value_or(0);
  values.toolProficiencies = toolProficiencies.value_or("");
  if (weaponProficiencies) values.weaponProficiencies = importedWeaponProficiency(*weaponProficiencies);
  values.numberOfSkillProficiencies = numSelectionSkills;
  values.skills = selectionSkills.toSkills();
  values.freeSkills = freeSkills.toSkills();
  values.savingThrows = savingThrows.toStats();
  values.primaryAbilities = statsOf(primaryStats);
  values.secondaryAbilities = statsOf(secondaryStats);
  values.armorProficiencies = armorProficiencies.toArmorTypes();
  values.startingEquipment = quorin::nonBlankComponents(startingEquipment, "##");
  values.subclassLevel = subclassUnlockLevel;
  values.spellcasting.isSpellCaster = spellTable.has_value();
  values.spellcasting.spellTable = importedSpellTable(spellTable);
  values.spellcasting.hasCustomSpellList = hasCustomSpellList.value_or(false);
  values.ownListJoinsLinkedSpells = true;
  values.tagNames = tagNamesOf(tags);
  return values;
}

UVLClass::List DnDImportCustomClass::importCasterClasses(const ClassListImport& importClasses) const {
  return velmora::importCasterClasses(name, builtInCasterClasses(spellTable),
                                      customSpellCasterClasses.value_or(std::vector<DnDImportCustomClass>{}),
                                      importClasses);
}

bool operator==(const DnDImportCustomClass& lhs, const DnDImportCustomClass& rhs) {
  return record::equal(lhs, rhs);
}

} // namespace velmora
