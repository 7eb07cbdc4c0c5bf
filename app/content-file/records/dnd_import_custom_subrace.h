#pragma once

// A home-made subrace in full in a content file: the top-level record of a subrace file. Its race
// travels by name in `raceName`.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/dnd_import_movement.h"
#include "app/content-file/records/dnd_import_race.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/content-file/records/dnd_import_stats.h"

#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomSubrace {
  std::string name;
  /// Never written and never read.
  std::shared_ptr<DnDImportRace> race;
  std::string subraceDescription;
  /// Never written and never read: choices travel in `abilityScoreSelections`.
  std::optional<std::int64_t> distributePoints;
  std::optional<DnDImportStats> distributeStats;
  std::optional<std::vector<DnDImportEffectsObject>> abilityScoreSelections;
  /// Six fixed bonuses, strength to charisma.
  std::vector<std::int64_t> freePoints;
  DnDImportSkills freeSkills;
  std::int64_t numSkillSelections = 0;
  DnDImportSkills selectionSkills;
  std::optional<DnDImportMovement> movement;
  /// The stored name of a home-made race or the display name of a built-in one.
  std::optional<std::string> raceName;
  std::optional<std::vector<DnDImportFeat>> newFeatures;
  std::optional<DnDImportSource> source;
  /// Written as false; never read.
  std::optional<bool> isStandard;
  /// Tag names joined with "#####", as stored.
  std::optional<std::string> tags;
};

/// Turns a record's feature list into the features to store (home-made ones written, built-in
/// ones looked up); supplied by the importer.
using FeatureImport =
    std::function<UVLFeatureContainerList(const std::optional<std::vector<DnDImportFeat>>&)>;

/// The record of a stored subrace; none without a name.
std::optional<DnDImportCustomSubrace> subraceRecord(CustomPSubrace& subrace);
/// Whether the subrace's numbers fit their stored fields and its bonuses are six: the refusal
/// naming the first field that does not fit.
platform::foundation::Status checkSubraceRecord(const DnDImportCustomSubrace& record);
/// A subrace saved on its own with `features`, its own as written already: its race is the first
/// race, built-in or home-made, whose name matches `raceName` trimmed and ignoring case; none
/// without a match or without `raceName`. The subrace is `previous` updated or a new one. What
/// `checkSubraceRecord` refuses refuses the whole write. `featuresLinkedApart` leaves the stored
/// feature links as they are, for the caller to replace a few at a time.
platform::foundation::Expected<CustomPSubrace*> writeSubrace(const DnDImportCustomSubrace& record,
                                                             UVLFeatureContainerList features,
                                                             CustomPSubrace* previous,
                                                             bool featuresLinkedApart = false);
/// A subrace listed inside a race record: saved without a race, since the race links it.
platform::foundation::Expected<CustomPSubrace*> writeListedSubrace(const DnDImportCustomSubrace& record,
                                                                   const FeatureImport& importFeatures,
                                                                   CustomPSubrace* previous);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomSubrace> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomSubrace;
    return record::Keys{record::key("name", &R::name),
                        record::key("race", &R::race),
                        record::key("subraceDescription", &R::subraceDescription),
                        record::key("distributePoints", &R::distributePoints),
                        record::key("distributeStats", &R::distributeStats),
                        record::key("abilityScoreSelections", &R::abilityScoreSelections),
                        record::key("freePoints", &R::freePoints),
                        record::key("freeSkills", &R::freeSkills),
                        record::key("numSkillSelections", &R::numSkillSelections),
                        record::key("selectionSkills", &R::selectionSkills),
                        record::key("movement", &R::movement),
                        record::key("raceName", &R::raceName),
                        record::key("newFeatures", &R::newFeatures),
                        record::key("source", &R::source),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomSubrace>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomSubrace&,
                                            const velmora::DnDImportCustomSubrace&);
