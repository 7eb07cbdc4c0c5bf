#pragma once

// A home-made background in a content file: the top-level record of a background file, an entry of
// a batch, or carried whole by a character's background reference. Bonds, flaws, ideals,
// personality traits and starting equipment are lists joined with "##", as the store keeps them.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/content-file/records/vl_dice_value.h"
#include "app/universal/forward.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomBackground {
  std::string backgroundDescription;
  std::string bonds;
  std::string flaws;
  std::string ideals;
  std::string name;
  /// Stored in 16 bits.
  std::int64_t numChoices = 0;
  std::string personalityTraits;
  std::string startingEquipment;
  /// Count and faces only.
  std::shared_ptr<quorin::VLDice> startingGoldRoll;
  std::optional<std::int64_t> startingGoldMultiplier;
  std::optional<std::int64_t> startingGold;
  std::optional<bool> isRollingStartingGold;
  DnDImportSkills freeSkills;
  DnDImportSkills selectSkills;
  std::optional<std::vector<DnDImportFeat>> features;
  std::optional<DnDImportSource> source;
  std::optional<bool> isStandard;
  /// Tag names joined with "#####".
  std::optional<std::string> tags;
  std::optional<bool> is2024;

  /// Same fields, the gold dice compared by their numbers.
  friend bool operator==(const DnDImportCustomBackground&, const DnDImportCustomBackground&);
};

/// The record of a stored background, "" for every text that is not stored; its features as a
/// feature list, left out when it has none.
DnDImportCustomBackground backgroundRecord(CustomPBackground& background);
/// Hands the record to the background writer with the features the importer made of `features`: a
/// new background, or `previous` updated. A number that does not fit its stored field refuses the
/// whole write. `featuresLinkedApart` leaves the stored links as they are, for the caller to replace
/// a few at a time.
platform::foundation::Expected<CustomPBackground*>
writeBackground(const DnDImportCustomBackground& record, const UVLFeatureContainerList& importedFeatures,
                CustomPBackground* previous, bool featuresLinkedApart = false);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomBackground> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomBackground;
    return record::Keys{record::key("backgroundDescription", &R::backgroundDescription),
                        record::key("bonds", &R::bonds),
                        record::key("flaws", &R::flaws),
                        record::key("ideals", &R::ideals),
                        record::key("name", &R::name),
                        record::key("numChoices", &R::numChoices),
                        record::key("personalityTraits", &R::personalityTraits),
                        record::key("startingEquipment", &R::startingEquipment),
                        record::key("startingGoldRoll", &R::startingGoldRoll),
                        record::key("startingGoldMultiplier", &R::startingGoldMultiplier),
                        record::key("startingGold", &R::startingGold),
                        record::key("isRollingStartingGold", &R::isRollingStartingGold),
                        record::key("freeSkills", &R::freeSkills),
                        record::key("selectSkills", &R::selectSkills),
                        record::key("features", &R::features),
                        record::key("source", &R::source),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags),
                        record::key("is2024", &R::is2024)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomBackground>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomBackground&,
                                            const velmora::DnDImportCustomBackground&);
