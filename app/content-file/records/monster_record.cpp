#include "app/content-file/records/monster_record.h"

#include "app/content-file/records/file_pictures.h"
#include "app/content-file/records/record_fields.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/writers/monster_writer.h"

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

using quorin::VLMonsterAction;

/// Stored action sets answer in no promised order; the order they were stored in is fixed.
std::vector<CustomPMonsterAction*> monsterRecordInStoredOrder(std::vector<CustomPMonsterAction*> entries) {
  std::erase(entries, nullptr);
  std::sort(entries.begin(), entries.end(),
            [](const auto* lhs, const auto* rhs) { return lhs->primaryKey() < rhs->primaryKey(); });
  return entries;
}

std::vector<quorin::VLMonsterAttribute> storedTraits(const std::vector<CustomPMonsterAction*>& entries) {
  std::vector<quorin::VLMonsterAttribute> traits;
  for (const CustomPMonsterAction* entry : monsterRecordInStoredOrder(entries))
    traits.emplace_back(entry->name().value_or(""), entry->actionDescription().value_or(""));
  return traits;
}

DnDImportDamageDice damageRecord(const quorin::VLDiceRoll& roll) {
  return {.dice = roll.dice ? roll.dice->clone() : std::make_shared<quorin::VLDice>(),
          .damageType = std::string(roll.type.rawValue()),
          .standardDamage = roll.standardDamage.value_or(0)};
}

/// Present empty texts and an empty dice list where the entry has nothing.
DnDImportCustomMonsterAction entryRecord(const std::string& name, const std::string& description,
                                         const std::string& type) {
  DnDImportCustomMonsterAction record;
  record.actionDescription = description;
  record.name = name;
  record.reach = "";
  record.type = type;
  record.damageDice.emplace();
  return record;
}

DnDImportCustomMonsterAction actionRecord(const VLMonsterAction& action, const std::string& type) {
  DnDImportCustomMonsterAction record = entryRecord(action.name(), action.description(), type);
  const auto& attack = action.attack();
  if (!attack) return record;
  record.additionalDescription = attack->additionalDescription();
  record.attackType = attack->attackType().proper();
  record.range = attack->range();
  record.reach = attack->reach();
  record.targetType = attack->shape().proper();
  record.toHit = attack->attackBonus();
  for (const auto& roll : attack->damage())
    if (roll) record.damageDice->push_back(damageRecord(*roll));
  return record;
}

DnDImportMovement movementRecord(const VLCDMovement* movement) {
  if (movement == nullptr) return {};
  return {.speed = movement->speed(),
          .climb = movement->climb(),
          .fly = movement->fly(),
          .hover = movement->hover(),
          .burrow = movement->burrow(),
          .swim = movement->swim()};
}

DnDImportAbilityScores scoresRecord(const VLCDStats* stats) {
  DnDImportAbilityScores record{
      .strMod = -1, .dexMod = -1, .conMod = -1, .intMod = -1, .wisMod = -1, .chrMod = -1};
  if (stats == nullptr) return record;
  record.str = stats->str();
  record.dex = stats->dex();
  record.con = stats->con();
  record.int_ = stats->int_();
  record.wis = stats->wis();
  record.chr = stats->chr();
  return record;
}

std::optional<platform::foundation::Data> pictureDataOf(const CustomPMonster& monster) {
  const Picture* picture = monster.picture();
  if (picture == nullptr || picture->isDeleted()) return std::nullopt;
  auto data = picture->pictureData();
  if (!data || data->empty()) return std::nullopt;
  return data;
}

std::vector<VLMonsterAction>
actionsOf(const std::optional<std::vector<DnDImportCustomMonsterAction>>& records) {
  return DnDImportCustomMonsterAction::toMonsterActions(
      records.value_or(std::vector<DnDImportCustomMonsterAction>{}));
}

} // namespace

std::vector<DnDImportCustomMonsterAction>
traitRecords(const std::vector<quorin::VLMonsterAttribute>& traits) {
  std::vector<DnDImportCustomMonsterAction> records;
  for (const auto& trait : traits) {
    records.push_back(entryRecord(trait.name(), trait.description(), "trait"));
    records.back().toHit = -1;
  }
  return records;
}

std::vector<DnDImportCustomMonsterAction> actionRecords(const std::vector<VLMonsterAction>& actions,
                                                        const std::string& type) {
  std::vector<DnDImportCustomMonsterAction> records;
  for (const VLMonsterAction& action : actions)
    records.push_back(actionRecord(action, type));
  return records;
}

namespace {

// The monster's view of an attack has no description of its own; the stored one is written so
// that nothing typed is lost on the way through a file.
std::vector<DnDImportCustomMonsterAction>
storedActionRecords(const std::vector<CustomPMonsterAction*>& entries, const std::string& type) {
  std::vector<DnDImportCustomMonsterAction> records;
  for (const CustomPMonsterAction* entry : monsterRecordInStoredOrder(entries)) {
    auto action = convert(entry);
    if (!action) continue;
    records.push_back(actionRecord(*action, type));
    if (action->attack()) records.back().actionDescription = entry->actionDescription().value_or("");
  }
  return records;
}

} // namespace

DnDImportCustomMonster monsterRecord(CustomPMonster& monster) {
  const UVLMonster wrapper{true, std::nullopt, &monster};
  DnDImportCustomMonster record;
  record.name = monster.name().value_or("error");
  record.monsterDescription = monster.monsterDescription().value_or("");
  record.size = "";
  record.race = monster.race().value_or("");
  record.challengeRating = monster.challengeRating();
  record.alignment = monster.alignment().value_or("");
  record.ac = monster.ac();
  record.acString = monster.armorClassNote().value_or("");
  record.hp = monster.hp();
  record.hpDice = wrapper.hitDice();
  record.movement = movementRecord(monster.movement());
  record.stats = scoresRecord(monster.stats());
  record.skills = DnDImportSkills::fromSkills(toSkills(monster.skills()));
  record.monsterTraits = traitRecords(storedTraits(monster.monsterTraits()));
  record.actions = storedActionRecords(monster.actions(), "action");
  record.legendaryActions = storedActionRecords(monster.legendaryActions(), "legendaryAction");
  record.legendaryActionsDescription = monster.legendaryActionDescription();
  record.reactions = storedActionRecords(monster.reactions(), "reaction");
  record.bonusActions = storedActionRecords(monster.bonusActions(), "bonusAction");
  record.alignments = DnDImportAlignment::fromAlignments(wrapper.alignments());
  record.sizes = DnDImportSizes::fromSizes(wrapper.sizes());
  record.source = DnDImportSource::fromStored(monster.source());
  record.pictureData = pictureDataOf(monster);
  record.experiencePoints = monster.experiencePoints();
  record.isStandard = false;
  record.tags = presentText(monster.tags());
  return record;
}

platform::foundation::Expected<CustomPMonster*>
writeMonster(const DnDImportCustomMonster& record, CustomPMonster* previous,
             const std::function<void(const std::string&)>& leftOut) {
  const auto source = record.source ? record.source->toSource() : nullptr;
  MonsterValues values;
  values.name = record.name;
  values.description = record.monsterDescription;
  values.sizes = record.sizes ? record.sizes->sizes() : std::vector{quorin::DnDSizes(quorin::DnDSizes::tiny)};
  values.race = record.race;
  values.challengeRating = record.challengeRating;
  if (record.alignments) values.alignments = record.alignments->alignments();
  values.armorClass = record.ac;
  values.armorClassNote = record.acString.value_or("");
  values.hitPoints = record.hp;
  values.hitDice = record.hpDice ? record.hpDice->clone() : nullptr;
  const DnDImportMovement& speeds = record.movement;
  values.speeds = {speeds.speed, speeds.climb, speeds.fly, speeds.hover, speeds.burrow, speeds.swim};
  const DnDImportAbilityScores& scores = record.stats;
  values.abilityScores = {scores.str, scores.dex, scores.con, scores.int_, scores.wis, scores.chr};
  values.experiencePoints = record.experiencePoints.value_or(0);
  values.skills = record.skills.toSkills();
  for (const DnDImportCustomMonsterAction& trait : record.monsterTraits)
    values.traits.emplace_back(trait.name, trait.actionDescription);
  values.actions = actionsOf(record.actions);
  values.legendaryActions = actionsOf(record.legendaryActions);
  values.legendaryActionDescription = record.legendaryActionsDescription.value_or("");
  values.reactions = actionsOf(record.reactions);
  values.bonusActions = actionsOf(record.bonusActions);
  if (record.pictureData && !record.pictureData->empty()) {
    if (auto picture = pictureFromFile(*record.pictureData))
      values.picture = std::move(picture).value();
    else if (leftOut)
      leftOut(pictureLeftOut(record.name, picture.error()));
  }
  values.pictureChanged = values.picture.has_value();
  values.source = source.get();
  values.tagNames = tagNamesOf(record.tags);
  return mastermind(previous, values);
}

} // namespace velmora
