/*
 * Carries a home-made race with its subraces, languages and features between the store and a
 * content-file record. Export reads the stored race, partly through its universal wrapper, and
 * lists home-made subraces in full but built-in ones by name. Import turns the record into writer
 * values, checks them, writes languages and subraces, then the race, and finally attaches the
 * built-in subraces and saves. The check that runs alone shares its value building and rules with
 * the import, so both refuse the same values.
 */
#include "app/content-file/records/dnd_import_custom_race.h"

#include "app/content-file/records/race_record_fields.h"
#include "app/content-file/records/record_fields.h"
#include "app/content-file/records/stored_named.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/stored_monster_parts.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/writers/content_writer.h"
#include "app/writers/race_writers.h"
#include "app/writers/simple_content_writers.h"
#include "framework/data/races/dnd_subraces.h"
#include "platform/foundation/text.h"

namespace velmora {

namespace {

using platform::foundation::Expected;
using quorin::DnDSubraces;

// --- Export ---

std::vector<std::string> sizeTexts(const CustomPRace& race) {
  // Stays empty when the race has no stored sizes.
  std::vector<std::string> texts;
  if (const VLCDFilterSize* sizes = race.sizes())
    for (quorin::DnDSizes size : toSizes(*sizes))
      texts.push_back(size.proper());
  return texts;
}

std::vector<DnDImportSubrace> subraceEntries(CustomPRace& race, const std::string& raceName) {
  std::vector<DnDImportSubrace> entries;
  for (CustomPSubrace* subrace : race.customSubraces()) {
    auto record = subraceRecord(*subrace);
    // A subrace that yields no record is left out and does not fail the export.
    if (!record) continue;
    // Copied first because the braces below are evaluated left to right: by the time the name is
    // needed, the record has been moved from.
    const std::string name = record->name;
    entries.push_back(
        {true, std::make_shared<DnDImportCustomSubrace>(std::move(*record)), name, nullptr, raceName});
  }
  for (const QuorinObject* reference : race.stdSubraces())
    entries.push_back({false, nullptr, reference->name().value_or(""), nullptr, raceName});
  return entries;
}

// --- Import ---

std::vector<std::string> sizesOrTiny(const std::optional<std::vector<std::string>>& sizes) {
  // Only an absent list becomes "Tiny"; a list that is present but empty stays empty.
  return sizes.value_or(std::vector<std::string>{"Tiny"});
}

// Kept apart because the two kinds are linked at different times: the home-made ones go in with
// the race's values, the built-in ones once the race exists.
struct ImportedSubraces {
  std::vector<UVLSubrace> homeMade;
  std::vector<DnDSubraces> builtIn;
};

// Stops at the first subrace that cannot be written. An entry that is neither home-made nor a
// known built-in one is passed over without an error.
Expected<ImportedSubraces> importSubraces(const std::vector<DnDImportSubrace>& entries,
                                          const FeatureImport& importFeatures) {
  ImportedSubraces imported;
  for (const DnDImportSubrace& entry : entries) {
    if (const DnDImportCustomSubrace* full = entry.homeMadeSubrace()) {
      // The stored subrace of the same name is looked up so that the writer can work on it.
      auto stored = writeListedSubrace(*full, importFeatures, storedNamed(getCustomSubraces(), full->name));
      if (!stored) return std::move(stored).error();
      imported.homeMade.push_back(UVLSubrace{true, std::nullopt, *stored, {}});
    } else if (auto builtIn = entry.builtInSubrace()) {
      imported.builtIn.push_back(*builtIn);
    }
  }
  return imported;
}

/// The writer links home-made subraces only; the built-in ones the race listed are attached again
/// as references, as the race creator stores them.
platform::foundation::Status attachBuiltInSubraces(CustomPRace& race,
                                                   const std::vector<DnDSubraces>& subraces) {
  WriteCheck check;
  // The old references go first; otherwise importing over a race that already lists a subrace
  // would list it twice.
  deleteAll(race.stdSubraces(), check);
  for (DnDSubraces subrace : subraces)
    check.stored(
        race.addToStdSubraces(makeReference(subrace.proper(), std::string(subrace.rawValue()), "subrace")));
  return check.status();
}

} // namespace

// Gives no record for a race whose name is missing or empty.
std::optional<DnDImportCustomRace> raceRecord(CustomPRace& race) {
  const auto name = race.name();
  if (!name || name->empty()) return std::nullopt;
  // Holds the address of `race` and so must not outlive it.
  const UVLRace universal{true, std::nullopt, &race, {}};
  DnDImportCustomRace record;
  record.name = *name;
  record.raceDescription = race.customDescription().value_or("");
  record.sizes = sizeTexts(race);
  record.abilityScoreSelections = abilityScoreSelectionRecords(universal.abilityScoreSelections());
  record.freePoints = universal.fixedAbilityBonuses();
  record.freeSkills = DnDImportSkills::fromSkills(universal.freeSkills());
  record.numSkillSelections = universal.numberOfSkillChoices();
  record.selectionSkills = DnDImportSkills::fromSkills(universal.skillChoices());
  record.colorIndex = race.colorIndex();
  record.subraces = subraceEntries(race, *name);
  record.movement = movementRecord(universal.movementValues());
  // Left unset when the race has no features, whereas `newLanguages` below is always set, if only
  // to an empty list.
  if (auto features = featRecords(universal.features()); !features.empty())
    record.newFeatures = std::move(features);
  record.source = DnDImportSource::fromStored(race.source());
  record.newLanguages = std::vector<DnDImportLanguage>{};
  for (const UVLLanguage& language : universal.languages())
    record.newLanguages->push_back(languageRecord(language));
  record.maleNames = presentText(race.maleNames());
  record.femaleNames = presentText(race.femaleNames());
  record.noGenderNames = presentText(race.noGenderNames());
  record.isNoGenderName = race.isNoGenderName();
  record.lowerAge = race.lowAge();
  record.higherAge = race.highAge();
  record.sizeModifier = universal.sizeModifier();
  record.heightInches = race.heightInches();
  record.heightFeet = race.heightFeet();
  record.weightPounds = race.weightPounds();
  record.weightMultiplier = universal.weightMultiplier();
  record.isStandard = false;
  record.tags = presentText(race.tags());
  record.is2024 = race.is2024();
  return record;
}

namespace {

/// The race's values but its languages, subraces and features; refused when the bonuses are not six.
Expected<RaceValues> raceValues(const DnDImportCustomRace& record, const quorin::VLSource& source) {
  // Done first, so a wrong number of bonuses is refused before anything else is built.
  auto bonuses = abilityBonuses(record.freePoints);
  if (!bonuses) return std::move(bonuses).error();
  RaceValues values;
  // Surrounding whitespace is dropped, so " Reef Elf " becomes "Reef Elf".
  values.name = platform::foundation::trimmingWhitespaceAndNewlines(record.name);
  values.description = record.raceDescription;
  values.colorIndex = record.colorIndex;
  values.speeds = speeds(record.movement);
  values.sizes = sizesOrTiny(record.sizes);
  values.abilityBonuses = *bonuses;
  values.abilityScoreSelections = abilityScoreSelections(record.abilityScoreSelections);
  values.usesNamesWithoutGender = record.isNoGenderName.value_or(false);
  values.maleNames = splitNames(record.maleNames);
  values.femaleNames = splitNames(record.femaleNames);
  values.namesWithoutGender = splitNames(record.noGenderNames);
  values.heightFeet = record.heightFeet;
  values.heightInches = record.heightInches;
  values.weightPounds = record.weightPounds;
  values.weightMultiplier = record.weightMultiplier;
  values.sizeModifier = record.sizeModifier;
  values.lowestAge = record.lowerAge;
  values.highestAge = record.higherAge;
  values.numberOfSkillProficiencies = record.numSkillSelections;
  values.skills = record.selectionSkills.toSkills();
  values.freeSkills = record.freeSkills.toSkills();
  // Only the address is kept: the caller's source object has to live as long as the returned
  // values.
  values.source = &source;
  values.tagNames = splitNames(record.tags);
  values.is2024 = record.is2024.value_or(false);
  return values;
}

// A record without a source gets a blank one, so the race values have an object to point at.
std::shared_ptr<quorin::VLSource> raceSource(const DnDImportCustomRace& record) {
  return record.source ? record.source->toSource() : std::make_shared<quorin::VLSource>();
}

/// The race's values checked, its home-made subraces too.
platform::foundation::Status checkRaceValues(const DnDImportCustomRace& record, const RaceValues& values) {
  // The race's own failure is reported ahead of its subraces', and only the first failure is
  // returned. Built-in subraces have no record to check.
  if (auto fits = checkRace(values); !fits) return fits;
  for (const DnDImportSubrace& entry : record.subraces)
    if (const DnDImportCustomSubrace* subrace = entry.homeMadeSubrace())
      if (auto fits = checkSubraceRecord(*subrace); !fits) return fits;
  return {};
}

} // namespace

// Runs the import's checks without writing anything, so a caller can test a record beforehand.
// Languages and features are not part of this check.
platform::foundation::Status checkRaceRecord(const DnDImportCustomRace& record) {
  const auto source = raceSource(record);
  auto values = raceValues(record, *source);
  if (!values) return std::move(values).error();
  return checkRaceValues(record, *values);
}

// The race's own features come in ready made, while `importSubraceFeatures` is passed on for those
// of its home-made subraces.
Expected<CustomPRace*> writeRace(const DnDImportCustomRace& record, UVLFeatureContainerList features,
                                 const FeatureImport& importSubraceFeatures, CustomPRace* previous,
                                 bool featuresLinkedApart) {
  // Kept in a local for the whole function because `values` points into it until the race is
  // written.
  const auto source = raceSource(record);
  auto checked = raceValues(record, *source);
  if (!checked) return std::move(checked).error();
  RaceValues& values = *checked;
  // Checked, its home-made subraces too, before the languages and subraces are written, so a
  // refused race leaves none of them behind.
  if (auto fits = checkRaceValues(record, values); !fits) return std::move(fits).error();
  auto languages = importLanguages(record.newLanguages);
  if (!languages) return std::move(languages).error();
  values.languages = std::move(*languages);
  auto subraces = importSubraces(record.subraces, importSubraceFeatures);
  if (!subraces) return std::move(subraces).error();
  // Set only now, so the checks above run on values without languages, subraces or features.
  values.features = std::move(features);
  values.featuresLinkedApart = featuresLinkedApart;
  values.subraces = subraces->homeMade;

  auto race = mastermind(previous, values);
  if (!race) return race;
  // Needs the written race to attach to, so it cannot move above the writer call.
  if (auto attached = attachBuiltInSubraces(**race, subraces->builtIn); !attached)
    return std::move(attached).error();
  // Comes last so that the save covers the attached references too; a failed save is returned as
  // an error, not as a race.
  if (!saveWrite()) return unsavedWrite(CustomPRace::entityName());
  return race;
}

} // namespace velmora
