#pragma once

// A home-made race in full in a content file: the top-level record of a race file, with its
// subraces.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_custom_subrace.h"
#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/dnd_import_language.h"
#include "app/content-file/records/dnd_import_movement.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "app/content-file/records/dnd_import_subrace.h"
#include "app/content-file/records/vl_dice_value.h"

#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomRace {
  std::string name;
  std::string raceDescription;
  /// Capitalised size raw values ("Medium"); absent reads as tiny alone.
  std::optional<std::vector<std::string>> sizes;
  /// Never written and never read: choices travel in `abilityScoreSelections`.
  std::optional<std::int64_t> distributePoints;
  std::optional<DnDImportStats> distributeStats;
  std::optional<std::vector<DnDImportEffectsObject>> abilityScoreSelections;
  /// Six fixed bonuses, strength to charisma.
  std::vector<std::int64_t> freePoints;
  DnDImportSkills freeSkills;
  std::int64_t numSkillSelections = 0;
  DnDImportSkills selectionSkills;
  std::int64_t colorIndex = 0;
  /// Home-made subraces first, then the built-in ones attached to the race.
  std::vector<DnDImportSubrace> subraces;
  std::optional<DnDImportMovement> movement;
  std::optional<std::vector<DnDImportFeat>> newFeatures;
  std::optional<DnDImportSource> source;
  std::optional<std::vector<DnDImportLanguage>> newLanguages;
  /// Example names joined with "#####".
  std::optional<std::string> maleNames;
  std::optional<std::string> femaleNames;
  std::optional<std::string> noGenderNames;
  std::optional<bool> isNoGenderName;
  /// The five numbers below are written as stored: -32768 means never set.
  std::optional<std::int64_t> lowerAge;
  std::optional<std::int64_t> higherAge;
  std::shared_ptr<quorin::VLDice> sizeModifier;
  std::optional<std::int64_t> heightInches;
  std::optional<std::int64_t> heightFeet;
  std::optional<std::int64_t> weightPounds;
  std::shared_ptr<quorin::VLDice> weightMultiplier;
  /// Written as false; never read.
  std::optional<bool> isStandard;
  /// Tag names joined with "#####", as stored.
  std::optional<std::string> tags;
  std::optional<bool> is2024;
};

/// The record of a stored race with its subraces; none without a name.
std::optional<DnDImportCustomRace> raceRecord(CustomPRace& race);
/// Whether the race's numbers and its home-made subraces' fit their stored fields and its bonuses
/// are six: the refusal naming the first that does not.
platform::foundation::Status checkRaceRecord(const DnDImportCustomRace& record);
/// Imports the listed subraces first (home-made ones written without a race, each updating the
/// stored subrace of the same name, their features by `importSubraceFeatures`; built-in ones looked
/// up by name), then writes the race with `features`, its own as written already: `previous`
/// updated or a new one. The home-made subraces that result become the race's own, and the
/// built-in ones are attached to it again. What `checkRaceRecord` refuses refuses the whole write.
/// `featuresLinkedApart` leaves the race's stored feature links as they are, for the caller to
/// replace a few at a time.
platform::foundation::Expected<CustomPRace*> writeRace(const DnDImportCustomRace& record,
                                                       UVLFeatureContainerList features,
                                                       const FeatureImport& importSubraceFeatures,
                                                       CustomPRace* previous,
                                                       bool featuresLinkedApart = false);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomRace> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomRace;
    return record::Keys{record::key("name", &R::name),
                        record::key("raceDescription", &R::raceDescription),
                        record::key("sizes", &R::sizes),
                        record::key("distributePoints", &R::distributePoints),
                        record::key("distributeStats", &R::distributeStats),
                        record::key("abilityScoreSelections", &R::abilityScoreSelections),
                        record::key("freePoints", &R::freePoints),
                        record::key("freeSkills", &R::freeSkills),
                        record::key("numSkillSelections", &R::numSkillSelections),
                        record::key("selectionSkills", &R::selectionSkills),
                        record::key("colorIndex", &R::colorIndex),
                        record::key("subraces", &R::subraces),
                        record::key("movement", &R::movement),
                        record::key("newFeatures", &R::newFeatures),
                        record::key("source", &R::source),
                        record::key("newLanguages", &R::newLanguages),
                        record::key("maleNames", &R::maleNames),
                        record::key("femaleNames", &R::femaleNames),
                        record::key("noGenderNames", &R::noGenderNames),
                        record::key("isNoGenderName", &R::isNoGenderName),
                        record::key("lowerAge", &R::lowerAge),
                        record::key("higherAge", &R::higherAge),
                        record::key("sizeModifier", &R::sizeModifier),
                        record::key("heightInches", &R::heightInches),
                        record::key("heightFeet", &R::heightFeet),
                        record::key("weightPounds", &R::weightPounds),
                        record::key("weightMultiplier", &R::weightMultiplier),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags),
                        record::key("is2024", &R::is2024)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomRace>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomRace&,
                                            const velmora::DnDImportCustomRace&);
