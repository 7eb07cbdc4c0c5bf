#include "app/content-file/export/batch_export.h"

#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/compendium_groups.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/imported_roll_table.h"
#include "app/content-file/records/deity_record.h"
#include "app/content-file/records/magic_item_record.h"
#include "app/content-file/records/monster_record.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/testing/object_kind_fixtures.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/class_writer.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "app/writers/equipment_writers.h"
#include "app/writers/monster_writer.h"
#include "app/writers/spell_writers.h"
#include "app/writers/subclass_writer.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/models/vl_source.h"

#include <gtest/gtest.h>

#include <type_traits>

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::foundation::Expected;
using record::testing::committedPath;
using record::testing::contentsOf;

/// The committed full file of a kind, decoded.
template <class Record>
Record seed(const std::string& kind) {
  const auto text = contentsOf(committedPath("app/content-file/fuzz/corpus/valid/" + kind + "-full.json"));
  auto decoded = record::decodeFile<Record>(text);
  EXPECT_TRUE(decoded) << kind << ": " << decoded.error().message;
  return decoded ? std::move(*decoded) : Record{};
}

UVLObjectPtr homeMade(UVLType type, platform::store::ManagedObject* entity) {
  const auto& fixtures = testing::kindFixtures();
  const auto row = std::find_if(fixtures.begin(), fixtures.end(),
                                [&](const testing::KindFixture& fixture) { return fixture.kind == type; });
  return row == fixtures.end() ? nullptr : row->homeMade(entity);
}

template <class Entity>
UVLObjectPtr written(UVLType type, Expected<Entity*> entity) {
  EXPECT_TRUE(entity) << type.rawValue() << ": " << entity.error().message;
  return entity ? homeMade(type, *entity) : nullptr;
}

template <auto tile, class Entity>
UVLObjectPtr writtenTile(Expected<Entity*> entity) {
  EXPECT_TRUE(entity) << entity.error().message;
  if (!entity) return nullptr;
  UVLDMScreenOption option;
  option.isCustom = true;
  option.*tile = *entity;
  return option.uvlObject();
}

template <class Record>
TileBasics basicsOf(const Record& record, const std::string& text) {
  return {.name = record.name, .description = text, .colorIndex = record.color, .iconIndex = record.icon};
}

// The writers the import flow hands its decisions to, by kind: each writes a record of the batch
// as a new stored object.
UVLObjectPtr writeWeaponOf(const DnDImportBatch& b) {
  return written(UVLType::weapon, writeWeapon(b.weapons.at(0), nullptr));
}
UVLObjectPtr writeArmorOf(const DnDImportBatch& b) {
  return written(UVLType::armor, writeArmor(b.armor.at(0), nullptr));
}
UVLObjectPtr writeItemOf(const DnDImportBatch& b) {
  return written(UVLType::item, writeItem(b.items.at(0), nullptr));
}
UVLObjectPtr writeSpellOf(const DnDImportBatch& b) {
  return written(UVLType::spell, mastermind(nullptr, b.spells.at(0).toSpellValues({})));
}
UVLObjectPtr writeFeatureOf(const DnDImportBatch& b) {
  return written(UVLType::feature, writeFeature(b.feats.at(0), nullptr));
}
UVLObjectPtr writeBackgroundOf(const DnDImportBatch& b) {
  return written(UVLType::background, writeBackground(b.backgrounds.at(0), {}, nullptr));
}
UVLObjectPtr writeRaceOf(const DnDImportBatch& b) {
  return written(UVLType::race,
                 writeRace(
                     b.races.at(0), {}, [](const auto&) { return UVLFeatureContainerList{}; }, nullptr));
}
UVLObjectPtr writeSubraceOf(const DnDImportBatch& b) {
  return written(UVLType::subrace, writeSubrace(b.subraces.at(0), {}, nullptr));
}
UVLObjectPtr writeInvocationOf(const DnDImportBatch& b) {
  return written(UVLType::eldritchInvocation, writeEldritchInvocation(b.invocations->at(0), {}, nullptr));
}
UVLObjectPtr writeLanguageOf(const DnDImportBatch& b) {
  return written(UVLType::language, writeLanguage(b.languages->at(0)));
}
UVLObjectPtr writeDeityOf(const DnDImportBatch& b) {
  return written(UVLType::deity, writeDeity(b.deities->at(0), nullptr));
}
UVLEquipment homeMadeWeaponOf(CustomPWeapon* stored) {
  UVLEquipment equipment;
  equipment.type = quorin::DnDEquipmentType::weapon;
  equipment.weapon = UVLWeapon{true, std::nullopt, stored};
  return equipment;
}

UVLObjectPtr writeMonsterOf(const DnDImportBatch& b) {
  return written(UVLType::monster, writeMonster(b.monsters->at(0), nullptr));
}
/// The import saves a magic item's home-made property features and base weapons first.
UVLObjectPtr writeMagicItemOf(const DnDImportBatch& b) {
  const DnDImportCustomMagicItem& record = b.magicItems->at(0);
  UVLFeatureContainerList properties;
  for (const DnDImportFeat& entry : record.properties) {
    if (const DnDImportCustomFeature* feature = entry.homeMadeFeature()) {
      const auto stored = writeFeature(*feature, nullptr);
      EXPECT_TRUE(stored) << stored.error().message;
      if (stored) properties.push_back(convert(*stored));
    } else if (auto builtIn = builtInFeature(entry)) {
      properties.push_back(std::move(builtIn));
    }
  }
  std::vector<UVLEquipment> baseItems;
  for (const DnDImportWeapon& weapon : record.customWeapons.value_or(std::vector<DnDImportWeapon>{})) {
    const auto stored = writeWeapon(weapon, nullptr);
    EXPECT_TRUE(stored) << stored.error().message;
    if (stored) baseItems.push_back(homeMadeWeaponOf(*stored));
  }
  return written(UVLType::magicItem, writeMagicItem(record, properties, baseItems, nullptr));
}
UVLObjectPtr writeSimpleTextOf(const DnDImportBatch& b) {
  const auto& tile = b.simpleTexts->at(0);
  return writtenTile<&UVLDMScreenOption::customSimpleText>(
      saveSimpleTextTile(nullptr, basicsOf(tile, tile.content)));
}
UVLObjectPtr writeGlossaryOf(const DnDImportBatch& b) {
  const auto& tile = b.glossaryDropdowns->at(0);
  return writtenTile<&UVLDMScreenOption::customGlossaryDropdown>(
      saveGlossaryDropdownTile(nullptr, basicsOf(tile, tile.additionalInfo), tile.dropdownEntries()));
}
UVLObjectPtr writeInformationTableOf(const DnDImportBatch& b) {
  const auto& tile = b.informationTables->at(0);
  return writtenTile<&UVLDMScreenOption::customInformationTable>(saveInformationTableTile(
      nullptr, basicsOf(tile, tile.additionalInfo), DnDImportTableRow::toEntryRows(tile.rows())));
}
UVLObjectPtr writeRollTableOf(const DnDImportBatch& b) {
  const auto& tile = b.rollTables->at(0);
  const auto table = customRollTable(tile);
  return writtenTile<&UVLDMScreenOption::customRollTable>(
      saveRollTableTile(nullptr, basicsOf(tile, tile.additionalInfo), table.get(), false, {}));
}

// The home-made objects of each kind, stored as the import would store their committed full files
// (or made in the store where the import has no writer yet).
UVLObjectPtr storedClass(testing::ScopedStore&) {
  ClassValues values;
  values.name = "Tidecaller";
  values.description = "Calls the tide.";
  return written(UVLType::classObject, mastermind(nullptr, values));
}
UVLObjectPtr storedSubclass(testing::ScopedStore&) {
  SubclassValues values;
  values.name = "Circle of Brine";
  values.description = "Salt.";
  values.parentClass = UVLClass{false, quorin::DnDClasses::druid, nullptr, {}};
  return written(UVLType::subclass, mastermind(nullptr, values));
}
UVLObjectPtr storedSelectionGroup(testing::ScopedStore& store) {
  auto* group = testing::storeNamed<CustomPSelectionGroup>(store, "Tide Boons");
  EXPECT_TRUE(group->setType("feature").ok());
  for (const char* name : {"Undertow", "Rip Current"}) {
    auto* item = store.context().insert<CustomPSelectionItem>();
    EXPECT_TRUE(item->setName(std::string(name)).ok());
    EXPECT_TRUE(item->setType(std::string("feature")).ok());
    EXPECT_TRUE(item->setGroup(group).ok());
  }
  return homeMade(UVLType::selectionGroup, group);
}
quorin::VLMonsterAction biteWith(std::int64_t bonus) {
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> damage{
      std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(2, 8, 4),
                                           quorin::DnDDamageTypes::piercing, 0),
      std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(1, 6, std::nullopt),
                                           quorin::DnDDamageTypes::cold, 3)};
  return {"Bite", "Jaws close.",
          quorin::VLMonsterAttack(quorin::DnDMonsterAttackType::melee, bonus, "10 ft.", "",
                                  quorin::DnDMonsterAttackShape::singleTarget, std::move(damage),
                                  "The target is grappled.")};
}

UVLObjectPtr storedMonster(testing::ScopedStore&) {
  const quorin::VLSource source(std::nullopt, 12, std::string("Tide Almanac"), std::nullopt,
                                quorin::DnDSourceType::homebrew);
  MonsterValues values;
  values.name = "Reef Kraken";
  values.description = "It waits below.";
  values.sizes = {quorin::DnDSizes::huge, quorin::DnDSizes::gargantuan};
  values.race = "monstrosity";
  values.challengeRating = 0.5;
  values.alignments = {quorin::DnDAlignment::chaoticEvil, quorin::DnDAlignment::neutralEvil};
  values.armorClass = 18;
  values.armorClassNote = "natural armor";
  values.hitPoints = 136;
  values.hitDice = std::make_shared<quorin::VLDice>(13, 12, 52);
  values.speeds = {10, 0, 0, 0, 5, 60};
  values.abilityScores = {24, 11, 19, 16, 13, 8};
  values.experiencePoints = 7200;
  values.skills = {quorin::DnDSkills::perception, quorin::DnDSkills::stealth};
  values.traits = {{"Amphibious", "Breathes air and water."}, {"Ink Cloud", "Darkness around it."}};
  values.actions = {biteWith(11), {"Multiattack", "Two bites.", std::nullopt}};
  values.legendaryActions = {{"Lash", "A tentacle lashes.", std::nullopt}};
  values.legendaryActionDescription = "It takes three legendary actions.";
  values.reactions = {{"Recoil", "It sinks away.", std::nullopt}};
  values.bonusActions = {biteWith(-2)};
  values.source = &source;
  values.tagNames = std::vector<std::string>{"Sea", "Deep"};
  return written(UVLType::monster, mastermind(nullptr, values));
}

UVLObjectPtr storedMagicItem(testing::ScopedStore&) {
  DnDImportCustomFeature riptide;
  riptide.type = "noLevelFeature";
  riptide.name = "Riptide";
  riptide.featureDescription = "Pulls the target.";
  const auto property = writeFeature(riptide, nullptr);
  EXPECT_TRUE(property) << property.error().message;
  const auto weapon = writeWeapon(seed<DnDImportWeapon>("customWeapon"), nullptr);
  EXPECT_TRUE(weapon) << weapon.error().message;
  if (!property || !weapon) return nullptr;
  MagicItemValues values;
  values.name = "Tide Blade";
  values.currency = "Gold";
  values.cost = 500;
  values.additionalInformation = "Found in a wreck.";
  values.weight = 3;
  values.rarity = "Very Rare";
  values.requiresAttunement = true;
  values.magicBonus = 2;
  values.propertyFeatures = {convert(*property)};
  values.baseKind = quorin::DnDMagicItemType::weapon;
  values.baseItems = std::vector<UVLEquipment>{
      *getEquipmentFrom(
          quorin::DnDEquipment::actions{}.getAllEquipmentWith(quorin::DnDEquipmentType::weapon).front()),
      homeMadeWeaponOf(*weapon)};
  values.tagNames = std::vector<std::string>{"Sea"};
  return written(UVLType::magicItem, mastermind(nullptr, values));
}

UVLObjectPtr storedScrollableImage(testing::ScopedStore& store) {
  auto* image = store.context().insert<CDMSScrollableImage>();
  EXPECT_TRUE(image->setName(std::string("Harbour Map")).ok());
  EXPECT_TRUE(image->setImageData(platform::foundation::Data{0x89, 0x50, 0x4e, 0x47}).ok());
  EXPECT_TRUE(image->setColorIndex(3).ok());
  UVLDMScreenOption option;
  option.isCustom = true;
  option.customScrollableImage = image;
  return option.uvlObject();
}
UVLObjectPtr storedCompendiumGroup(testing::ScopedStore& store) {
  auto* group = store.context().insert<CDMSCompendiumGroup>();
  EXPECT_TRUE(group->setName(std::string("Harbour")).ok());
  auto* item = store.context().insert<CDMSCompendiumGroupItem>();
  EXPECT_TRUE(item->setName(std::string("Fireball")).ok());
  EXPECT_TRUE(item->setType(std::string("spell")).ok());
  EXPECT_TRUE(item->setGroup(group).ok());
  return makeCompendiumGroupObject(group);
}

struct KindCase {
  UVLType::Case type;
  /// Stores the kind's fixture and gives its object.
  std::function<UVLObjectPtr(testing::ScopedStore&)> stored;
  /// Writes the kind's record of a batch back as a new object; empty where nothing writes it.
  UVLObjectPtr (*writeBack)(const DnDImportBatch& batch);
};

/// A seed's record written by the kind's own writer.
template <class Record, auto list>
std::function<UVLObjectPtr(testing::ScopedStore&)>
fromSeed(const char* kind, UVLObjectPtr (*writeBack)(const DnDImportBatch&)) {
  return [kind, writeBack](testing::ScopedStore&) {
    Record record = seed<Record>(kind);
    // The store keeps exactly six ability bonuses, one per ability; the seed lists one.
    if constexpr (requires(Record & r) { r.freePoints; }) record.freePoints = {2, 0, 0, 0, 1, 0};
    // A race's own subraces are left out: subraces have a row of their own.
    if constexpr (requires(Record & r) { r.subraces; }) record.subraces.clear();
    // The committed feature's type text names no kind of feature, which the import refuses.
    if constexpr (std::is_same_v<Record, DnDImportCustomFeature>) record.type = "leveledFeature";
    DnDImportBatch batch;
    auto& records = batch.*list;
    if constexpr (requires { records->push_back(record); })
      records.emplace().push_back(record);
    else
      records.push_back(record);
    return writeBack(batch);
  };
}

using ImportBatch = DnDImportBatch;

const std::vector<KindCase>& kindCases() {
  static const std::vector<KindCase> cases = {
      {UVLType::classObject, storedClass, nullptr},
      {UVLType::race, fromSeed<DnDImportCustomRace, &ImportBatch::races>("customRace", writeRaceOf),
       writeRaceOf},
      {UVLType::background,
       fromSeed<DnDImportCustomBackground, &ImportBatch::backgrounds>("customBackground", writeBackgroundOf),
       writeBackgroundOf},
      {UVLType::weapon, fromSeed<DnDImportWeapon, &ImportBatch::weapons>("customWeapon", writeWeaponOf),
       writeWeaponOf},
      {UVLType::armor, fromSeed<DnDImportArmor, &ImportBatch::armor>("customArmor", writeArmorOf),
       writeArmorOf},
      {UVLType::item, fromSeed<DnDImportItem, &ImportBatch::items>("customItem", writeItemOf), writeItemOf},
      {UVLType::spell, fromSeed<DnDImportCustomSpell, &ImportBatch::spells>("customSpell", writeSpellOf),
       writeSpellOf},
      {UVLType::feature,
       fromSeed<DnDImportCustomFeature, &ImportBatch::feats>("customFeature", writeFeatureOf),
       writeFeatureOf},
      {UVLType::subclass, storedSubclass, nullptr},
      {UVLType::subrace,
       fromSeed<DnDImportCustomSubrace, &ImportBatch::subraces>("customSubrace", writeSubraceOf),
       writeSubraceOf},
      {UVLType::selectionGroup, storedSelectionGroup, nullptr},
      {UVLType::eldritchInvocation,
       fromSeed<DnDImportCustomEldritchInvocation, &ImportBatch::invocations>("customEldritchInvocation",
                                                                              writeInvocationOf),
       writeInvocationOf},
      {UVLType::language,
       fromSeed<DnDImportCustomLanguage, &ImportBatch::languages>("customLanguage", writeLanguageOf),
       writeLanguageOf},
      {UVLType::deity, fromSeed<DnDImportCustomDeity, &ImportBatch::deities>("customDeity", writeDeityOf),
       writeDeityOf},
      {UVLType::magicItem, storedMagicItem, writeMagicItemOf},
      {UVLType::monster, storedMonster, writeMonsterOf},
      {UVLType::dropdownGlossary,
       fromSeed<DnDImportGlossaryDropdownDMTile, &ImportBatch::glossaryDropdowns>("glossaryDropdownDMS",
                                                                                  writeGlossaryOf),
       writeGlossaryOf},
      {UVLType::rollTable,
       fromSeed<DnDImportRollTableDMTile, &ImportBatch::rollTables>("rollTableDMS", writeRollTableOf),
       writeRollTableOf},
      {UVLType::informationTable,
       fromSeed<DnDImportInformationTableDMTile, &ImportBatch::informationTables>("informationTableDMS",
                                                                                  writeInformationTableOf),
       writeInformationTableOf},
      {UVLType::scrollableImage, storedScrollableImage, nullptr},
      {UVLType::simpleText,
       fromSeed<DnDImportSimpleTextDMTile, &ImportBatch::simpleTexts>("simpleTextDMS", writeSimpleTextOf),
       writeSimpleTextOf},
      {UVLType::compendiumGroup, storedCompendiumGroup, nullptr},
  };
  return cases;
}

std::string fileOf(const DnDImportBatch& batch) {
  const auto json = DnDImporter::encodeBatch(batch);
  EXPECT_TRUE(json);
  return json ? DnDImporter::get(*json) : std::string();
}

// Writing features refreshes the shared feature cache, which must not outlive the store.
class BatchKinds : public testing::FeatureCacheTest {};

TEST_F(BatchKinds, EveryHomeMadeKindIsWrittenOnceToItsOwnList) {
  UVLObjectList objects;
  for (const KindCase& kind : kindCases()) {
    objects.push_back(kind.stored(store));
    ASSERT_TRUE(objects.back()) << UVLType(kind.type).rawValue();
  }
  UVLObjectList twice = objects;
  twice.insert(twice.end(), objects.begin(), objects.end());

  const DnDImportBatch batch = makeExportBatch(twice);
  // Each kind has its own list; a list holding two records would add to the count.
  EXPECT_EQ(batch.totalCount(), kindCases().size());
  const auto one = [](const auto& list) {
    if constexpr (requires { list->size(); })
      return list && list->size() == 1;
    else
      return list.size() == 1;
  };
  EXPECT_TRUE(one(batch.classes) && one(batch.races) && one(batch.backgrounds) && one(batch.weapons) &&
              one(batch.armor) && one(batch.items) && one(batch.spells) && one(batch.feats) &&
              one(batch.subclasses) && one(batch.subraces) && one(batch.selectionGroup) &&
              one(batch.invocations) && one(batch.languages) && one(batch.deities) && one(batch.magicItems) &&
              one(batch.monsters) && one(batch.glossaryDropdowns) && one(batch.rollTables) &&
              one(batch.informationTables) && one(batch.scrollableImages) && one(batch.simpleTexts) &&
              one(batch.compendiumGroups));
  EXPECT_EQ(fileOf(makeExportBatch(twice)), fileOf(batch)) << "the same content gives the same file";
}

TEST_F(BatchKinds, EveryKindReadsBackAsExportedAndWritesBackToTheSameRecord) {
  for (const KindCase& kind : kindCases()) {
    SCOPED_TRACE(UVLType(kind.type).rawValue());
    const UVLObjectPtr object = kind.stored(store);
    ASSERT_TRUE(object);
    const DnDImportBatch exported = makeExportBatch({object});
    ASSERT_EQ(exported.totalCount(), 1u);

    const std::string file = fileOf(exported);
    const auto decoded = DnDImporter::parseBatch(file);
    ASSERT_TRUE(decoded.record) << *decoded.error;
    EXPECT_TRUE(record::equal(*decoded.record, exported)) << file;
    if (kind.writeBack == nullptr) continue;

    const UVLObjectPtr imported = kind.writeBack(*decoded.record);
    ASSERT_TRUE(imported);
    EXPECT_EQ(fileOf(makeExportBatch({imported})), file);
  }
}

TEST_F(BatchKinds, ADependencyAlsoChosenIsWrittenOnce) {
  DnDImportCustomFeature tideSense;
  tideSense.type = "noLevelFeature";
  tideSense.name = "Tide Sense";
  const auto feature = writeFeature(tideSense, nullptr);
  ASSERT_TRUE(feature);
  DnDImportCustomBackground sailor = seed<DnDImportCustomBackground>("customBackground");
  const auto background = writeBackground(sailor, {convert(*feature)}, nullptr);
  ASSERT_TRUE(background) << background.error().message;

  const UVLObjectPtr featureObject = homeMade(UVLType::feature, *feature);
  const UVLObjectPtr backgroundObject = homeMade(UVLType::background, *background);
  const DnDImportBatch batch = makeExportBatch({backgroundObject, featureObject, backgroundObject});
  ASSERT_EQ(batch.feats.size(), 1u);
  EXPECT_EQ(batch.feats.front().name, "Tide Sense");
  EXPECT_EQ(batch.backgrounds.size(), 1u);
  EXPECT_EQ(batch.totalCount(), 2u);
}

} // namespace
} // namespace velmora
