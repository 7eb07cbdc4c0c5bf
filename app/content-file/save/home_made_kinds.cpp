#include "app/content-file/save/home_made_kinds.h"

#include "app/content-file/records/deity_record.h"
#include "app/content-file/records/monster_record.h"
#include "app/store/writers/content_writer.h"
#include "app/store/writers/spell_writers.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/spells/spell_lists.h"
#include "framework/data/equipment/dnd_equipment.h"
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

void writeSpell(const DnDImportCustomSpell& record, CustomPSpell* previous,
                WriteCompletion<CustomPSpell> completion) {
  record.importCasterClasses([record, previous, completion](const UVLClass::List& casters) {
    SpellValues values = record.toSpellValues(casters);
    const auto source = record.sourceModel();
    values.source = source.get();
    completion(mastermind(previous, values));
  });
}

/// Built-in features and feats: a home-made feature may take neither name.
std::vector<std::string> builtInFeatureNames() {
  std::vector<std::string> names;
  for (const auto& container : UVLFeatureContainer::collectAllFeatures(true))
    if (container && !container->isCustom) names.push_back(container->name());
  return names;
}

constexpr std::int64_t noLevelRequirement = -1;

/// The invocation's own numbers, checked before any of its spells is saved.
platform::foundation::Status checkInvocation(const DnDImportCustomEldritchInvocation& record) {
  WriteCheck check;
  if (record.level != noLevelRequirement) check.int16("level", record.level);
  const auto source = record.source ? record.source->toSource() : nullptr;
  return check.source(source.get()).status();
}

/// The spells an invocation grants once its home-made ones are saved: each stored one of its name,
/// a home-made one refused for a built-in name as that built-in spell, and the named built-in ones.
std::vector<UVLSpell> grantedSpells(const std::vector<DnDImportSpell>& spells) {
  std::vector<UVLSpell> granted;
  const auto stored = storedByName<CustomPSpell>();
  for (const DnDImportSpell& spell : spells) {
    if (!spell.carriesCustomSpell()) {
      if (auto builtIn = spell.builtInSpell()) granted.push_back(*builtIn);
      continue;
    }
    const std::string& name = spell.customSpell->name;
    if (CustomPSpell* written = stored ? storedNamed(*stored, name) : nullptr)
      granted.push_back(UVLSpell{true, std::nullopt, written});
    else if (auto builtIn = DnDImportSpell{false, name, nullptr, {}, {}}.builtInSpell())
      granted.push_back(*builtIn);
  }
  return granted;
}

void writeInvocation(const DnDImportCustomEldritchInvocation& record, CustomPEldritchInvocation* previous,
                     WriteCompletion<CustomPEldritchInvocation> completion) {
  if (auto refused = checkInvocation(record); !refused) return completion(std::move(refused).error());
  std::vector<DnDImportCustomSpell> carried;
  for (const DnDImportSpell& spell : record.spells)
    if (spell.carriesCustomSpell()) carried.push_back(*spell.customSpell);
  saveSpells(std::move(carried), nullptr, [record, previous, completion](const ImportResult&) {
    completion(writeEldritchInvocation(record, grantedSpells(record.spells), previous));
  });
}

/// One home-made feature of a feature list, saved by the feature rules: none when it is refused
/// by the store; its line goes to the console only.
std::shared_ptr<UVLFeatureContainer> importedFeature(const DnDImportCustomFeature& feature) {
  if (builtInNamed(builtInFeatureNames(), feature.name)) {
    platform::foundation::log("Feature : duplicate/no update " + feature.name);
    return builtInFeature(DnDImportFeat{false, feature.name, nullptr});
  }
  const auto stored = storedByName<CustomPFeature>();
  if (!stored) {
    platform::foundation::log("Feature : failed " + feature.name);
    return nullptr;
  }
  CustomPFeature* previous = storedNamed(*stored, feature.name);
  const auto written = writeFeature(keepingStoredFields(feature, previous), previous);
  platform::foundation::log("Feature : " +
                            std::string(!written   ? "failed "
                                        : previous ? "updated "
                                                   : "new saved ") +
                            feature.name);
  return written ? convert(*written) : nullptr;
}

/// The features a record's feature list names, its home-made ones saved first.
UVLFeatureContainerList importedFeatures(const std::optional<std::vector<DnDImportFeat>>& entries) {
  UVLFeatureContainerList features;
  for (const DnDImportFeat& entry : entries.value_or(std::vector<DnDImportFeat>{})) {
    const DnDImportCustomFeature* homeMade = entry.homeMadeFeature();
    if (auto feature = homeMade ? importedFeature(*homeMade) : builtInFeature(entry))
      features.push_back(std::move(feature));
  }
  return features;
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

void writeBackgroundWithFeatures(const DnDImportCustomBackground& record, CustomPBackground* previous,
                                 WriteCompletion<CustomPBackground> completion) {
  if (auto refused = checkBackground(record); !refused) return completion(std::move(refused).error());
  completion(writeBackground(record, importedFeatures(record.features), previous));
}

std::vector<std::string> builtInBackgroundNames() {
  std::vector<std::string> names;
  for (const auto& background : UVLBackground::allBackgrounds(true, false, false))
    if (background && !background->isCustom) names.push_back(background->name());
  return names;
}

const HomeMadeKind<DnDImportCustomSpell, CustomPSpell> spellKind{
    "Spell", "Spells", recordName<DnDImportCustomSpell>,
    [] { return builtInNamesOf(allSpells(true, false)); }, writeSpell};

const HomeMadeKind<DnDImportWeapon, CustomPWeapon> weaponKind{
    "Weapon", "Weapons", recordName<DnDImportWeapon>,
    [] { return builtInEquipmentNames<UVLWeapon>(quorin::DnDEquipmentType::weapon); },
    writtenAtOnce(&writeWeapon)};

const HomeMadeKind<DnDImportArmor, CustomPArmor> armorKind{
    "Armor", "Armor", recordName<DnDImportArmor>,
    [] { return builtInEquipmentNames<UVLArmor>(quorin::DnDEquipmentType::armor); },
    writtenAtOnce(&writeArmor)};

const HomeMadeKind<DnDImportItem, CustomPItem> itemKind{
    "Item", "Items", recordName<DnDImportItem>,
    [] { return builtInEquipmentNames<UVLItem>(quorin::DnDEquipmentType::item); }, writtenAtOnce(&writeItem)};

const HomeMadeKind<DnDImportCustomEldritchInvocation, CustomPEldritchInvocation> invocationKind{
    "Eldritch Invocation", "Eldritch Invocations", recordName<DnDImportCustomEldritchInvocation>,
    [] { return std::vector<std::string>{}; }, writeInvocation};

const HomeMadeKind<DnDImportCustomFeature, CustomPFeature> featureKind{
    "Feature", "Features/Feats", recordName<DnDImportCustomFeature>, builtInFeatureNames,
    writtenAtOnce(&writeFeature)};

const HomeMadeKind<DnDImportCustomBackground, CustomPBackground> backgroundKind{
    "Background", "Backgrounds", recordName<DnDImportCustomBackground>, builtInBackgroundNames,
    writeBackgroundWithFeatures};

const HomeMadeKind<DnDImportCustomDeity, CustomPDeity> deityKind{
    "Deity", "Deities", recordName<DnDImportCustomDeity>, [] { return builtInNamesOf(allDeities()); },
    writtenAtOnce(&writeDeity)};

const HomeMadeKind<DnDImportCustomMonster, CustomPMonster> monsterKind{
    "Monster", "Monsters", recordName<DnDImportCustomMonster>, builtInMonsterNames,
    writtenAtOnce(&writeMonster)};

} // namespace

void saveSpells(std::vector<DnDImportCustomSpell> records, ImportProgress progress,
                ImportCompletion completion) {
  saveHomeMade(spellKind, std::move(records), std::move(progress), std::move(completion));
}

void saveWeapons(std::vector<DnDImportWeapon> records, ImportProgress progress, ImportCompletion completion) {
  saveHomeMade(weaponKind, std::move(records), std::move(progress), std::move(completion));
}

void saveArmor(std::vector<DnDImportArmor> records, ImportProgress progress, ImportCompletion completion) {
  saveHomeMade(armorKind, std::move(records), std::move(progress), std::move(completion));
}

void saveItems(std::vector<DnDImportItem> records, ImportProgress progress, ImportCompletion completion) {
  saveHomeMade(itemKind, std::move(records), std::move(progress), std::move(completion));
}

void saveEldritchInvocations(std::vector<DnDImportCustomEldritchInvocation> records, ImportProgress progress,
                             ImportCompletion completion) {
  saveHomeMade(invocationKind, std::move(records), std::move(progress), std::move(completion));
}

void saveFeatures(std::vector<DnDImportCustomFeature> records, ImportProgress progress,
                  ImportCompletion completion) {
  saveHomeMade(featureKind, std::move(records), std::move(progress), std::move(completion));
}

void saveBackgrounds(std::vector<DnDImportCustomBackground> records, ImportProgress progress,
                     ImportCompletion completion) {
  saveHomeMade(backgroundKind, std::move(records), std::move(progress), std::move(completion));
}

void saveDeities(std::vector<DnDImportCustomDeity> records, ImportProgress progress,
                 ImportCompletion completion) {
  saveHomeMade(deityKind, std::move(records), std::move(progress), std::move(completion));
}

void saveMonsters(std::vector<DnDImportCustomMonster> records, ImportProgress progress,
                  ImportCompletion completion) {
  saveHomeMade(monsterKind, std::move(records), std::move(progress), std::move(completion));
}

} // namespace velmora
