/*
 * Moves a home-made subrace between its stored object and its content-file record. Reading goes
 * through a UVLSubrace wrapped around the stored object. Writing turns the record into
 * SubraceValues, tests them with checkSubrace, then adds the parent race and the features and
 * hands everything to mastermind. A subrace saved on its own looks up its parent by name, while
 * one listed inside a race is saved without a parent. The values hold a plain pointer to their
 * source, so whoever builds them must keep that source alive until they have been used.
 */
#include "app/content-file/records/dnd_import_custom_subrace.h"

#include "app/content-file/records/race_record_fields.h"
#include "app/content-file/records/record_fields.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/writers/race_writers.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

namespace velmora {

namespace {

using platform::foundation::Expected;

std::optional<std::string> parentRaceName(const CustomPSubrace& subrace) {
  // When isCustomRace is true, a null or unnamed race ends the search here; the text in raceName
  // is not tried instead.
  if (subrace.isCustomRace()) {
    if (const CustomPRace* race = subrace.customRace(); race && race->name()) return race->name();
    return std::nullopt;
  }
  const auto raceName = subrace.raceName();
  if (!raceName || raceName->empty()) return std::nullopt;
  return raceName;
}

std::optional<UVLRace> raceNamed(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  // When two races share a name, the earlier one in allRaces wins, so the order of that list
  // decides the parent.
  for (const auto& race : UVLRace::allRaces(true, true, false))
    if (quorin::matchesKey(race->name(), *name, quorin::MatchRule::trimmed)) return *race;
  return std::nullopt;
}

/// The subrace's values but its features and parent; refused when the bonuses are not six.
Expected<SubraceValues> subraceValues(const DnDImportCustomSubrace& record, const quorin::VLSource& source) {
  auto bonuses = abilityBonuses(record.freePoints);
  if (!bonuses) return std::move(bonuses).error();
  SubraceValues values;
  values.name = platform::foundation::trimmingWhitespaceAndNewlines(record.name);
  values.description = record.subraceDescription;
  values.speeds = speeds(record.movement);
  values.abilityBonuses = *bonuses;
  values.numberOfSkillProficiencies = record.numSkillSelections;
  values.skills = record.selectionSkills.toSkills();
  values.freeSkills = record.freeSkills.toSkills();
  values.abilityScoreSelections = abilityScoreSelections(record.abilityScoreSelections);
  // Only the address is kept. Both callers hold the shared pointer from subraceSource in a local
  // variable for as long as they use the values.
  values.source = &source;
  // The tags travel with the subrace and come back with it.
  values.tagNames = splitNames(record.tags);
  return values;
}

// A record without a source gets an empty one, so callers can dereference the result in that case
// too.
std::shared_ptr<quorin::VLSource> subraceSource(const DnDImportCustomSubrace& record) {
  return record.source ? record.source->toSource() : std::make_shared<quorin::VLSource>();
}

Expected<CustomPSubrace*> write(const DnDImportCustomSubrace& record, UVLFeatureContainerList features,
                                std::optional<UVLRace> parent, CustomPSubrace* previous,
                                bool featuresLinkedApart = false) {
  const auto source = subraceSource(record);
  auto values = subraceValues(record, *source);
  if (!values) return std::move(values).error();
  // Runs before mastermind, so a record that does not fit leaves previous unchanged. The parent
  // and the features are set afterwards and take no part in this check.
  if (auto fits = checkSubrace(*values); !fits) return std::move(fits).error();
  values->parentRace = std::move(parent);
  values->features = std::move(features);
  values->featuresLinkedApart = featuresLinkedApart;
  return mastermind(previous, *values);
}

} // namespace

std::optional<DnDImportCustomSubrace> subraceRecord(CustomPSubrace& subrace) {
  const auto name = subrace.name();
  if (!name || name->empty()) return std::nullopt;
  const UVLSubrace universal{true, std::nullopt, &subrace, {}};
  DnDImportCustomSubrace record;
  record.name = *name;
  record.subraceDescription = subrace.subraceDescription().value_or("");
  record.abilityScoreSelections = abilityScoreSelectionRecords(universal.abilityScoreSelections());
  record.freePoints = universal.fixedAbilityBonuses();
  record.freeSkills = DnDImportSkills::fromSkills(universal.freeSkills());
  record.numSkillSelections = universal.numberOfSkillChoices();
  record.selectionSkills = DnDImportSkills::fromSkills(universal.skillChoices());
  record.movement = movementRecord(universal.movementValues());
  record.raceName = parentRaceName(subrace);
  // With no features the field stays absent instead of holding an empty list.
  if (auto features = featRecords(universal.features()); !features.empty())
    record.newFeatures = std::move(features);
  record.source = DnDImportSource::fromStored(subrace.source());
  record.isStandard = false;
  record.tags = presentText(subrace.tags());
  return record;
}

platform::foundation::Status checkSubraceRecord(const DnDImportCustomSubrace& record) {
  const auto source = subraceSource(record);
  // Builds the same values as write but stores nothing, which lets writeListedSubrace call this
  // ahead of its feature import.
  auto values = subraceValues(record, *source);
  if (!values) return std::move(values).error();
  return checkSubrace(*values);
}

Expected<CustomPSubrace*> writeSubrace(const DnDImportCustomSubrace& record, UVLFeatureContainerList features,
                                       CustomPSubrace* previous, bool featuresLinkedApart) {
  return write(record, std::move(features), raceNamed(record.raceName), previous, featuresLinkedApart);
}

Expected<CustomPSubrace*> writeListedSubrace(const DnDImportCustomSubrace& record,
                                             const FeatureImport& importFeatures, CustomPSubrace* previous) {
  // Checked before the features are written, so that a refused subrace leaves none behind.
  if (auto fits = checkSubraceRecord(record); !fits) return std::move(fits).error();
  // The features are created while the arguments are evaluated, before write repeats the check. No
  // parent is passed, even when the record has a raceName.
  return write(record, importFeatures(record.newFeatures), std::nullopt, previous);
}

} // namespace velmora
