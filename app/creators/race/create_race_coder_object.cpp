/*
 * Converts the kept lists of an unfinished race to JSON bytes and back. One key table drives both
 * directions, so the encoder and the parser cannot disagree about which key belongs to which
 * member. The two boost functions work beside it and turn a choosable bonus into the effect form
 * that selectAbilityBonuses holds, and back.
 */
#include "app/creators/race/create_race_coder_object.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_new_stats_object.h"
#include "app/content-file/records/vl_dice_value.h"

#include <string>

template <>
struct velmora::record::Schema<velmora::CreateRaceCoderObject> {
  // These strings are the stored form. Renaming a required one makes records kept earlier fail to
  // parse, while the member it points to can be renamed freely.
  static constexpr auto keys() {
    using R = velmora::CreateRaceCoderObject;
    return record::Keys{record::key("features", &R::features),
                        record::key("freeBonuses", &R::freeBonuses),
                        record::key("movement", &R::movement),
                        record::key("freeSkills", &R::freeSkills),
                        record::key("skills", &R::skills),
                        record::key("noGenderNames", &R::noGenderNames),
                        record::key("maleNames", &R::maleNames),
                        record::key("femaleNames", &R::femaleNames),
                        record::key("sizeModifier", &R::sizeModifier),
                        record::key("weightMultiplier", &R::weightMultiplier),
                        record::key("languages", &R::languages),
                        record::key("subraces", &R::subraces),
                        record::key("selectAbilityBonuses", &R::selectAbilityBonuses),
                        record::key("sizes", &R::sizes)};
  }
};

namespace velmora {

platform::foundation::Data encodeCreateRaceCoderObject(const CreateRaceCoderObject& record) {
  const std::string text = record::encodeFile(record);
  return platform::foundation::Data(text.begin(), text.end());
}

platform::foundation::Expected<CreateRaceCoderObject>
parseCreateRaceCoderObject(const platform::foundation::Data& data) {
  const std::string text(data.begin(), data.end());
  return record::decodeFile<CreateRaceCoderObject>(text);
}

DnDImportEffectsObject raceBoostRecord(const VLAbilityBoost& boost) {
  DnDImportEffectsObject record;
  record.type = "distributePoints";
  record.level = 0;
  // A zero is left out instead of written: 3 points with no distinct count give i1 = 3 and an
  // empty i2, which raceBoostFrom reads as 3 and 0.
  if (boost.points != 0) record.i1 = boost.points;
  if (boost.numberUniqueStats != 0) record.i2 = boost.numberUniqueStats;
  DnDImportNewStatsObject stats;
  // Falls back to a default set, so the record carries a stats object even when fromStats gives
  // nothing.
  stats.stats = DnDImportStats::fromStats(boost.stats).value_or(DnDImportStats{});
  record.stats = stats;
  return record;
}

VLAbilityBoost raceBoostFrom(const DnDImportEffectsObject& record) {
  return VLAbilityBoost(record.i1.value_or(0), record.i2.value_or(0),
                        record.stats ? record.stats->stats.toStats() : std::vector<quorin::DnDStats>{});
}

} // namespace velmora
