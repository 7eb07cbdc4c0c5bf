#include "app/content-file/fuzz/record_corpus.h"

#include "app/content-file/codec/codec.h"
#include "app/content-file/codec/dnd_import_type.h"
#include "app/content-file/fuzz/record_kinds.h"
#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_custom_background.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/records/dnd_import_dice.h"
#include "app/content-file/records/dnd_import_item.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "app/content-file/records/dnd_import_weapon.h"
#include "app/content-file/records/weapon_proficiency_record.h"
#include "app/universal/feats/uvl_feat.h"
#include "framework/data/backgrounds/dnd_backgrounds.h"
#include "framework/data/classes/dnd_classes.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/classes/dnd_levels.h"
#include "framework/data/classes/dnd_selection_group.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/models/vl_background.h"
#include "framework/models/vl_equipment.h"
#include "framework/models/vl_spell.h"
#include "framework/support/text_helpers.h"

#include <cstddef>
#include <string_view>
#include <variant>

namespace velmora::record {
namespace {

/// Files per kind: enough to show the fuzzer every key, few enough to keep the corpus small.
constexpr std::size_t filesPerKind = 24;

/// Every n-th element, so that the sample spreads over the whole list.
template <class T>
std::vector<T> sample(const std::vector<T>& all) {
  const std::size_t step = all.size() / filesPerKind + 1;
  std::vector<T> picked;
  for (std::size_t i = 0; i < all.size(); i += step)
    picked.push_back(all[i]);
  return picked;
}

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

DnDImportSource builtInSource() {
  return {.book = "Player's Handbook", .page = 150, .sourceType = "official"};
}

std::vector<DnDImportDice> diceRecords(const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls) {
  std::vector<DnDImportDice> records;
  for (const auto& roll : rolls)
    if (roll) records.push_back(DnDImportDice::fromDiceRoll(*roll));
  return records;
}

std::optional<DnDImportArmor> armorRecord(const quorin::VLEquipment& equipment) {
  const auto* armor = std::get_if<quorin::VLArmor>(&equipment);
  if (!armor) return std::nullopt;
  const std::int64_t dexBonus = !armor->hasDexModBonus ? 0 : armor->hasDexModLimit ? 2 : 1;
  return DnDImportArmor{.ac = armor->baseAC.value_or(0),
                        .costType = capitalised(armor->currency.rawValue()),
                        .costValue = static_cast<double>(armor->cost),
                        .stealthDisadvantage = armor->hasStealthDisadvantage,
                        .strengthRequirement = armor->hasStrengthRequirement,
                        .name = armor->proper,
                        .properties = armor->readableProperties(),
                        .strengthRequirementValue = armor->strengthRequirement.value_or(0),
                        .type = armor->armorType.rawValue(),
                        .weight = armor->weight.value_or(0),
                        .rarity = "common",
                        .dexBonusTypeIndex = dexBonus,
                        .bonusAC = armor->bonusAC,
                        .source = builtInSource(),
                        .isStandard = false,
                        .tags = "Armor#####Built-in"};
}

/// A built-in class written out in full, with its subclasses and features by name.
DnDImportCustomClass recordCorpusClassRecord(const quorin::DnDClasses& builtIn) {
  DnDImportCustomClass record;
  record.name = builtIn.proper();
  record.classDescription = builtIn.classDescription();
  record.hitDice = builtIn.hitDice();
  for (const quorin::DnDLevels level : builtIn.levelIncreases())
    record.statIncreases.push_back(level.value());
  record.numSelectionSkills = builtIn.numSkills();
  record.selectionSkills = DnDImportSkills::fromSkills(builtIn.selectSkills());
  record.savingThrows = DnDImportStats::fromStats(builtIn.savingThrows()).value_or(DnDImportStats{});
  record.armorProficiencies = DnDImportArmorProficiencies::fromArmorTypes(builtIn.armorProficiencies());
  for (const auto& subclass : builtIn.subclasses())
    record.subclasses.push_back({.name = subclass.proper(), .importClassName = record.name});
  record.subclassUnlockLevel = builtIn.subclassUnlockLevel();
  record.spellTable = DnDImportSpellTable::fromSpellTable(builtIn.spellTable().get());
  record.newFeatures.emplace();
  for (const auto& feature : builtIn.features())
    record.newFeatures->push_back(DnDImportFeat{false, feature.proper(), nullptr});
  record.source = builtInSource();
  record.newLanguages = std::vector{DnDImportLanguage{false, "Common", std::nullopt}};
  record.startingGoldRoll = builtIn.startingGoldDice();
  VLSEEquipmentProficiency weapons(quorin::DnDSpecialEffectType::weapon, std::nullopt);
  weapons.weaponCombinations = builtIn.weaponProficienciesCombinations();
  record.weaponProficiencies = weaponProficiencyRecord(weapons);
  record.isStandard = false;
  return record;
}

DnDImportCustomSpell spellRecord(const quorin::DnDSpells& builtIn) {
  const quorin::VLSpell spell = builtIn.object();
  std::vector<std::string> casterNames;
  for (const auto& caster : spell.classes())
    casterNames.push_back(caster.proper());
  return {.name = spell.name(),
          .school = spell.school().proper(),
          .level = spell.level(),
          .castingTime = spell.castingTime(),
          .range = spell.range(),
          .components = spell.components(),
          .duration = spell.duration(),
          .isRitual = spell.isRitual(),
          .casters = {},
          .officialDescription = spell.officialDescription(),
          .additionalInfo = spell.additionalInfo(),
          .damageDice = spell.damage() ? diceRecords(*spell.damage()) : std::vector<DnDImportDice>{},
          .allCasterNames = casterNames,
          .source = builtInSource(),
          .appliedDamageIndex = spell.appliedDamageIndex(),
          .isConcentration = std::nullopt,
          .isStandard = false,
          .tags = std::nullopt};
}

std::optional<DnDImportWeapon> weaponRecord(const quorin::VLEquipment& equipment) {
  const auto* weapon = std::get_if<quorin::VLWeapon>(&equipment);
  if (!weapon) return std::nullopt;
  return DnDImportWeapon{.complexity = weapon->complexity.rawValue(),
                         .costType = weapon->currency ? capitalised(weapon->currency->rawValue()) : "",
                         .costValue = static_cast<double>(weapon->cost.value_or(0)),
                         .name = weapon->proper,
                         .properties = "",
                         .range = weapon->range.rawValue(),
                         .weight = weapon->weight.value_or(0),
                         .rarity = "common",
                         .standardProperties = std::nullopt,
                         .diceDamage = diceRecords(weapon->damage),
                         .source = builtInSource(),
                         .toHitSkills = DnDImportStats::fromStats(weapon->toHitSkill),
                         .isStandard = false,
                         .tags = std::nullopt};
}

std::optional<DnDImportItem> itemRecord(const quorin::VLEquipment& equipment) {
  const auto* held = std::get_if<std::shared_ptr<quorin::VLItem>>(&equipment);
  if (!held || !*held) return std::nullopt;
  const quorin::VLItem& item = **held;
  return DnDImportItem{
      .costType = item.currency ? capitalised(item.currency->rawValue()) : "",
      .costValue = static_cast<double>(item.cost.value_or(0)),
      .name = item.proper,
      .properties = item.itemDescription,
      .weight = item.weight.value_or(0),
      .rarity = item.rarity.rawValue(),
      .diceDamage = diceRecords(item.roll.value_or(std::vector<std::shared_ptr<quorin::VLDiceRoll>>{})),
      .source = std::nullopt,
      .isTool = item.isTool,
      .isContainer = item.isContainer,
      .isStandard = false,
      .tags = std::nullopt};
}

DnDImportCustomBackground backgroundRecord(const quorin::DnDBackgrounds& builtIn) {
  const quorin::VLBackground background = builtIn.object();
  DnDImportCustomBackground record;
  record.backgroundDescription = background.description();
  record.bonds = quorin::joinedText(background.bonds(), "##");
  record.flaws = quorin::joinedText(background.flaws(), "##");
  record.ideals = quorin::joinedText(background.ideals(), "##");
  record.name = background.name();
  record.numChoices = background.numChoices();
  record.personalityTraits = quorin::joinedText(background.personalityTraits(), "##");
  record.startingGoldRoll = std::make_shared<quorin::VLDice>(builtIn.startingGold() / 5, 4);
  record.startingGoldMultiplier = 5;
  record.startingGold = builtIn.startingGold();
  record.isRollingStartingGold = false;
  record.freeSkills = DnDImportSkills::fromSkills(background.freeSkills());
  record.selectSkills = DnDImportSkills::fromSkills(background.selectSkills());
  record.source = builtInSource();
  record.isStandard = false;
  return record;
}

DnDImportSelectionItem selectionItem(const quorin::DnDSelectionGroupOption& option, const std::string& type) {
  DnDImportSelectionItem item{.name = "", .type = type, .isCustom = false};
  std::visit(
      [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, quorin::VLSimpleSelectionGroupItem>) {
          item.name = value.name;
          item.content = value.content;
        } else if constexpr (std::is_same_v<T, quorin::DnDMonster>) {
          item.name = value.name();
        } else {
          item.name = value.proper();
        }
      },
      option);
  return item;
}

DnDImportSelectionGroup selectionGroupRecord(const quorin::DnDSelectionGroup& group) {
  const std::string type = group.type().rawValue();
  DnDImportSelectionGroup record{.name = group.proper(),
                                 .type = type,
                                 .additionalInformation = "Built-in group " + group.rawValue(),
                                 .source = builtInSource(),
                                 .items = {},
                                 .tags = std::nullopt};
  for (const auto& option : group.options())
    record.items.push_back(selectionItem(option, type));
  return record;
}

/// A selection group whose only option carries a whole feature, to seed the nested records.
DnDImportSelectionGroup groupCarryingAFeature(const DnDImportCustomFeature& feature) {
  return {.name = "Carried " + feature.name,
          .type = "custom",
          .items = {{.name = feature.name, .type = "feat", .isCustom = true, .customFeatures = feature}}};
}

template <class Record>
void add(std::vector<CorpusFile>& files, DnDImportType kind, const Record& record) {
  const std::string name = kind.rawValue() + "-" + std::to_string(files.size()) + ".json";
  files.push_back({name, encodeFile(record) + "\n"});
}

/// A compendium-group tile: a name and items with a name, a content kind and a home-made flag, the
/// keys a selection group and its options read too.
CorpusFile compendiumGroupTile() {
  auto items = nlohmann::json::array();
  for (const auto& feature : sample(quorin::DnDFeatures::allCases()))
    items.push_back({{"name", feature.proper()}, {"type", "feature"}, {"isCustom", false}});
  const nlohmann::json tile = {{"name", "Favourite Features"},
                               {"additionalInfo", "Chosen by hand"},
                               {"icon", 4},
                               {"color", 2},
                               {"items", items}};
  return {DnDImportType(DnDImportType::compendiumGroupDMS).rawValue() + "-tile.json", fileText(tile) + "\n"};
}

} // namespace

std::vector<CorpusFile> validCorpusFiles() {
  std::vector<CorpusFile> files;
  for (const auto& equipment :
       sample(quorin::DnDEquipment::actions().getAllEquipmentWith(quorin::DnDEquipmentType::armor)))
    if (auto record = armorRecord(equipment.object())) add(files, DnDImportType::customArmor, *record);
  for (const auto& equipment :
       sample(quorin::DnDEquipment::actions().getAllEquipmentWith(quorin::DnDEquipmentType::weapon)))
    if (auto record = weaponRecord(equipment.object())) add(files, DnDImportType::customWeapon, *record);
  for (const auto& equipment :
       sample(quorin::DnDEquipment::actions().getAllEquipmentWith(quorin::DnDEquipmentType::item)))
    if (auto record = itemRecord(equipment.object())) add(files, DnDImportType::customItem, *record);
  for (const auto& builtIn : quorin::DnDClasses::allCases())
    add(files, DnDImportType::customClass, recordCorpusClassRecord(builtIn));
  for (const auto& spell : sample(quorin::DnDSpells::allCases()))
    add(files, DnDImportType::customSpell, spellRecord(spell));
  for (const auto& background : sample(quorin::DnDBackgrounds::allCases()))
    add(files, DnDImportType::customBackground, backgroundRecord(background));
  for (const auto& feature : sample(quorin::DnDFeatures::allCases())) {
    const auto record = builtInFeatureRecord(*UVLFeat::makeFeatureContainer(feature));
    add(files, DnDImportType::customFeature, record);
    if (files.size() % 4 == 0) add(files, DnDImportType::customSelectionGroup, groupCarryingAFeature(record));
  }
  for (const auto& group : sample(quorin::DnDSelectionGroup::allCases()))
    add(files, DnDImportType::customSelectionGroup, selectionGroupRecord(group));
  files.push_back(compendiumGroupTile());
  // A record with every field at its default, and one with every key filled, of every kind,
  // including those without a sample above.
  for (const RecordKind& kind : recordKinds()) {
    files.push_back({kind.type.rawValue() + "-blank.json", kind.blankFile() + "\n"});
    files.push_back({kind.type.rawValue() + "-full.json", kind.fullFile() + "\n"});
  }
  return files;
}

std::vector<CorpusFile> nestedCorpusFiles() {
  std::vector<CorpusFile> files;
  for (const NestedRecordKind& kind : nestedRecordKinds()) {
    files.push_back({std::string(kind.name) + "-blank.json", kind.blankFile() + "\n"});
    files.push_back({std::string(kind.name) + "-full.json", kind.fullFile() + "\n"});
  }
  return files;
}

std::vector<CorpusFile> malformedCorpusFiles() {
  // `kind`: the kind that must refuse the file ("any": every kind).
  struct Row {
    std::string_view kind;
    std::string_view name;
    std::string_view text;
  };
  static constexpr std::string_view armorKeys = R"("costType": "Gold", "stealthDisadvantage": false,
      "strengthRequirement": false, "name": "Hide", "properties": "", "strengthRequirementValue": 0,
      "type": "light", "rarity": "common")";
  static constexpr Row rows[] = {
      {"any", "empty", ""},
      {"any", "top-list", "[]"},
      {"any", "top-text", "\"name\""},
      {"any", "top-number", "42"},
      {"any", "top-null", "null"},
      {"any", "trailing-garbage", R"({"name": "Sailor", "items": []} {})"},
      {"any", "bad-utf8", "{\"name\": \"\xC3\x28\", \"items\": []}"},
      {"any", "lone-surrogate", R"({"name": "\ud800", "items": []})"},
      {"any", "unclosed", R"({"name": "Styles", "items": [{"name": "Archery")"},
      {"customArmor", "text-for-number", R"({"ac": "12", "costValue": 1, "weight": 1, )"},
      {"customArmor", "number-past-64-bits",
       R"({"ac": 99999999999999999999999, "costValue": 1, "weight": 1, )"},
      {"customArmor", "number-past-double", R"({"ac": 1, "costValue": 1e400, "weight": 1, )"},
      {"customArmor", "negative-number-past-double", R"({"ac": 1, "costValue": 1, "weight": -1e999, )"},
      {"customSelectionGroup", "text-for-flag",
       R"({"name": "Styles", "items": [{"name": "A", "isCustom": "true"}]})"},
      {"customSelectionGroup", "items-null", R"({"name": "Styles", "items": null})"},
      {"customSelectionGroup", "name-missing", R"({"items": []})"},
      {"customFeature", "fraction-for-whole",
       R"({"type": "feat", "name": "Keen", "level": 1.5, "featureDescription": ""})"},
      {"scrollableImageDMS", "bad-base64", R"({"name": "Map", "image": "@@@=", "additionalInfo": ""})"},
      {"scrollableImageDMS", "base64-without-padding",
       R"({"name": "Map", "image": "QUJDRA", "additionalInfo": ""})"},
  };
  std::vector<CorpusFile> files;
  for (const Row& row : rows) {
    // Armor rows name only the keys they break; the rest is one valid armor.
    std::string text(row.text);
    if (row.kind == "customArmor") text += std::string(armorKeys) + "}";
    files.push_back({"derived-" + std::string(row.kind) + "-" + std::string(row.name) + ".json", text});
  }
  // One level past the nesting limit, through the records that nest themselves.
  std::string variants = R"({"type": "feat", "name": "Deep", "level": 1, "featureDescription": ""})";
  for (int depth = 0; depth < maximumNesting; ++depth)
    variants = R"({"type": "feat", "name": "Deep", "level": 1, "featureDescription": "", "variants": [)"
               R"({"isCustom": true, "name": "Deep", "customFeat": )" +
               variants + "}]}";
  files.push_back({"derived-any-nesting-too-deep.json", variants});
  files.push_back({"derived-any-lists-too-deep.json",
                   std::string(maximumListNesting + 1, '[') + std::string(maximumListNesting + 1, ']')});
  // A file cut short in the middle of a valid one.
  const std::string whole = validCorpusFiles().front().text;
  files.push_back({"derived-any-cut-short.json", whole.substr(0, whole.size() / 2)});
  return files;
}

} // namespace velmora::record
