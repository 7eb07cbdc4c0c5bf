/*
 * Copies a stored home-made background into its file record, and hands a record back to the
 * background writer. The export side reads the stored fields directly, except for the features,
 * which it collects through a temporary wrapper. The import side fills one bundle of values,
 * splitting the joined lists into entries, and leaves creating or updating the background to the
 * writer.
 */
#include "app/content-file/records/dnd_import_custom_background.h"

#include "app/content-file/records/record_fields.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/writers/simple_content_writers.h"
#include "platform/foundation/text.h"

namespace velmora {

namespace {

constexpr std::string_view entrySeparator = "##";

// Every piece between separators counts, even an empty one; an empty text has no entry.
std::vector<std::string> entriesOf(const std::string& text) {
  if (text.empty()) return {};
  // "Calm####Loud" becomes three entries with an empty one in the middle, so joining them again
  // restores the text.
  return platform::foundation::split(text, entrySeparator);
}

} // namespace

bool operator==(const DnDImportCustomBackground& lhs, const DnDImportCustomBackground& rhs) {
  return record::equal(lhs, rhs);
}

DnDImportCustomBackground backgroundRecord(CustomPBackground& background) {
  DnDImportCustomBackground record;
  record.backgroundDescription = background.bgDescription().value_or("");
  record.bonds = background.bonds().value_or("");
  record.flaws = background.flaws().value_or("");
  record.ideals = background.ideals().value_or("");
  record.name = background.name().value_or("");
  record.numChoices = background.numChoices();
  record.personalityTraits = background.personalityTraits().value_or("");
  record.startingEquipment = background.startingEquipment().value_or("");
  // The roll is created unconditionally, so an exported record has one even when the stored count
  // and faces are both 0.
  record.startingGoldRoll = std::make_shared<quorin::VLDice>(background.startingGoldNum(),
                                                             background.startingGoldType(), std::nullopt);
  record.startingGoldMultiplier = background.startingGoldMultiplier();
  record.startingGold = background.startingGold();
  record.isRollingStartingGold = background.isRollingStartingGold();
  record.freeSkills = DnDImportSkills::fromSkills(getSkillsFrom(background.freeSkills()));
  // The stored field called skills holds the ones to choose from and becomes selectSkills;
  // writeBackground maps it back the same way.
  record.selectSkills = DnDImportSkills::fromSkills(getSkillsFrom(background.skills()));
  const UVLBackground wrapper{true, std::nullopt, &background, {}};
  if (auto features = featRecords(wrapper.features()); !features.empty())
    record.features = std::move(features);
  record.source = DnDImportSource::fromStored(background.source());
  // A constant on export; writeBackground does not read it back.
  record.isStandard = false;
  record.tags = presentText(background.tags());
  record.is2024 = background.is2024();
  return record;
}

platform::foundation::Expected<CustomPBackground*>
writeBackground(const DnDImportCustomBackground& record, const UVLFeatureContainerList& importedFeatures,
                CustomPBackground* previous, bool featuresLinkedApart) {
  // Owns the source until the writer returns, because the bundle below carries only a raw pointer
  // to it.
  const auto source = record.source ? record.source->toSource() : nullptr;
  BackgroundValues values;
  values.name = record.name;
  values.bonds = entriesOf(record.bonds);
  values.flaws = entriesOf(record.flaws);
  values.ideals = entriesOf(record.ideals);
  values.personalityTraits = entriesOf(record.personalityTraits);
  values.description = record.backgroundDescription;
  values.startingEquipment = entriesOf(record.startingEquipment);
  values.rollsStartingGold = record.isRollingStartingGold.value_or(false);
  // Absent gold numbers become 0, here and below, so the writer cannot tell a missing number from
  // a 0 in the file.
  values.startingGold = record.startingGold.value_or(0);
  values.startingGoldDiceCount = record.startingGoldRoll ? record.startingGoldRoll->num : 0;
  values.startingGoldDiceType = record.startingGoldRoll ? record.startingGoldRoll->type : 0;
  values.startingGoldMultiplier = record.startingGoldMultiplier.value_or(0);
  values.numberOfChoices = record.numChoices;
  values.skills = record.selectSkills.toSkills();
  values.freeSkills = record.freeSkills.toSkills();
  // The record's own feature entries are not read here; the caller must have turned them into
  // containers first.
  values.features = importedFeatures;
  values.featuresLinkedApart = featuresLinkedApart;
  values.source = source.get();
  values.tagNames = tagNamesOf(record.tags);
  values.is2024 = record.is2024.value_or(false);
  return mastermind(previous, values);
}

} // namespace velmora
