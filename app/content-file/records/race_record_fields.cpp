#include "app/content-file/records/race_record_fields.h"

#include "platform/foundation/text.h"

#include <array>

namespace velmora {

namespace {

using quorin::DnDStats;
using quorin::VLSEAbilityScore;

constexpr std::string_view kNameSeparator = "#####";
constexpr std::size_t kAbilityCount = 6;
constexpr std::int64_t kNoSpeed = -1;

using Speed = std::int64_t DnDImportMovement::*;
constexpr std::array<Speed, 6> speedFields = {&DnDImportMovement::speed,  &DnDImportMovement::climb,
                                              &DnDImportMovement::fly,    &DnDImportMovement::hover,
                                              &DnDImportMovement::burrow, &DnDImportMovement::swim};

} // namespace

std::optional<std::vector<DnDImportEffectsObject>>
abilityScoreSelectionRecords(const std::vector<std::shared_ptr<VLSEAbilityScore>>& selections) {
  if (selections.empty()) return std::nullopt;
  std::vector<DnDImportEffectsObject> records;
  for (const auto& selection : selections) {
    DnDImportEffectsObject record;
    record.type = std::string(selection->type.rawValue());
    record.level = selection->level;
    record.i1 = selection->i1;
    record.i2 = selection->i2;
    record.stats = DnDImportNewStatsObject{
        DnDImportStats::fromStats(selection->stats).value_or(DnDImportStats{}), std::nullopt, std::nullopt};
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<std::shared_ptr<VLSEAbilityScore>>
abilityScoreSelections(const std::optional<std::vector<DnDImportEffectsObject>>& records) {
  std::vector<std::shared_ptr<VLSEAbilityScore>> selections;
  for (const DnDImportEffectsObject& record : records.value_or(std::vector<DnDImportEffectsObject>{})) {
    const std::vector<DnDStats> stats =
        record.stats ? record.stats->stats.toStats() : std::vector<DnDStats>{};
    selections.push_back(VLSEAbilityScore::distributePoints(record.i1.value_or(0), stats,
                                                            record.i2.value_or(0), std::nullopt));
  }
  return selections;
}

DnDImportMovement movementRecord(const std::vector<std::int64_t>& values) {
  DnDImportMovement record;
  for (std::size_t index = 0; index < speedFields.size(); ++index)
    record.*speedFields[index] = index < values.size() ? values[index] : kNoSpeed;
  return record;
}

RaceSpeeds speeds(const std::optional<DnDImportMovement>& movement) {
  RaceSpeeds values;
  for (std::size_t index = 0; index < speedFields.size(); ++index)
    values[index] = movement ? (*movement).*speedFields[index] : kNoSpeed;
  return values;
}

platform::foundation::Expected<AbilityBonuses> abilityBonuses(const std::vector<std::int64_t>& freePoints) {
  if (freePoints.size() != kAbilityCount)
    return platform::foundation::Error{"freePoints: expected six bonuses, strength to charisma, but found " +
                                       std::to_string(freePoints.size())};
  AbilityBonuses bonuses{};
  for (std::size_t index = 0; index < kAbilityCount; ++index)
    bonuses[index] = freePoints[index];
  return bonuses;
}

std::vector<std::string> splitNames(const std::optional<std::string>& joined) {
  if (!joined || platform::foundation::trimmingWhitespaceAndNewlines(*joined).empty()) return {};
  return platform::foundation::split(*joined, kNameSeparator);
}

} // namespace velmora
