#pragma once

// One special effect in a content file: a generic record of numbered slots whose meaning comes from
// the list that holds it and its "type". Every key is optional. An effect may carry a whole
// home-made feature, whose own effects may carry further features.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_dice.h"
#include "app/content-file/records/dnd_import_effects_connector.h"
#include "app/content-file/records/dnd_import_new_skills_object.h"
#include "app/content-file/records/dnd_import_new_spell_levels_object.h"
#include "app/content-file/records/dnd_import_new_stats_object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomFeature;
struct DnDImportSelectionGroup;

struct DnDImportEffectsObject {
  std::optional<std::string> type{};
  std::optional<std::int64_t> level{};
  std::optional<std::int64_t> i1{};
  std::optional<std::int64_t> i2{};
  std::optional<std::int64_t> i3{};
  std::optional<std::int64_t> i4{};
  std::optional<std::int64_t> i5{};
  std::optional<std::int64_t> i6{};
  std::optional<std::int64_t> i7{};
  std::optional<double> d1{};
  std::optional<double> d2{};
  std::optional<double> d3{};
  std::optional<double> d4{};
  std::optional<double> d5{};
  std::optional<double> d6{};
  std::optional<double> d7{};
  std::optional<bool> b1{};
  std::optional<bool> b2{};
  std::optional<bool> b3{};
  std::optional<bool> b4{};
  std::optional<bool> b5{};
  std::optional<bool> b6{};
  std::optional<bool> b7{};
  std::optional<std::string> s1{};
  std::optional<std::string> s2{};
  std::optional<std::string> s3{};
  std::optional<std::string> s4{};
  std::optional<std::string> s5{};
  std::optional<std::string> s6{};
  std::optional<std::string> s7{};
  std::optional<std::vector<DnDImportEffectsConnector>> spells{};
  std::optional<std::vector<DnDImportEffectsConnector>> casters{};
  std::optional<std::vector<DnDImportEffectsConnector>> races{};
  std::optional<std::vector<DnDImportEffectsConnector>> subraces{};
  std::optional<std::vector<DnDImportEffectsConnector>> equipment{};
  std::optional<std::vector<DnDImportEffectsConnector>> languages{};
  std::optional<std::vector<DnDImportDice>> dice{};
  std::optional<DnDImportNewSkillsObject> skills{};
  std::optional<DnDImportNewStatsObject> stats{};
  std::optional<DnDImportNewStatsObject> secondaryStats{};
  std::optional<DnDImportNewSpellLevelsObject> spellLevels{};
  /// A whole selection group carried with the effect. Its options may carry features whose effects
  /// carry groups again, so it is held by pointer.
  std::shared_ptr<DnDImportSelectionGroup> selectionGroup{};
  std::shared_ptr<DnDImportCustomFeature> freeCustomFeature{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportEffectsObject> {
  static constexpr auto keys() {
    using R = velmora::DnDImportEffectsObject;
    return record::Keys{record::key("type", &R::type),
                        record::key("level", &R::level),
                        record::key("i1", &R::i1),
                        record::key("i2", &R::i2),
                        record::key("i3", &R::i3),
                        record::key("i4", &R::i4),
                        record::key("i5", &R::i5),
                        record::key("i6", &R::i6),
                        record::key("i7", &R::i7),
                        record::key("d1", &R::d1),
                        record::key("d2", &R::d2),
                        record::key("d3", &R::d3),
                        record::key("d4", &R::d4),
                        record::key("d5", &R::d5),
                        record::key("d6", &R::d6),
                        record::key("d7", &R::d7),
                        record::key("b1", &R::b1),
                        record::key("b2", &R::b2),
                        record::key("b3", &R::b3),
                        record::key("b4", &R::b4),
                        record::key("b5", &R::b5),
                        record::key("b6", &R::b6),
                        record::key("b7", &R::b7),
                        record::key("s1", &R::s1),
                        record::key("s2", &R::s2),
                        record::key("s3", &R::s3),
                        record::key("s4", &R::s4),
                        record::key("s5", &R::s5),
                        record::key("s6", &R::s6),
                        record::key("s7", &R::s7),
                        record::key("spells", &R::spells),
                        record::key("casters", &R::casters),
                        record::key("races", &R::races),
                        record::key("subraces", &R::subraces),
                        record::key("equipment", &R::equipment),
                        record::key("languages", &R::languages),
                        record::key("dice", &R::dice),
                        record::key("skills", &R::skills),
                        record::key("stats", &R::stats),
                        record::key("secondaryStats", &R::secondaryStats),
                        record::key("spellLevels", &R::spellLevels),
                        record::key("selectionGroup", &R::selectionGroup),
                        record::key("freeCustomFeature", &R::freeCustomFeature)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportEffectsObject>;
extern template bool velmora::record::equal(const velmora::DnDImportEffectsObject&,
                                            const velmora::DnDImportEffectsObject&);

// An effect is read and compared through the feature and the group it may carry, so those records
// come with it (the effects record brings the feature record, and the feature brings the group).
#include "app/content-file/records/dnd_import_effects.h"
