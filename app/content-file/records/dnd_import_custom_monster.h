/*
 * Defines the in-memory form of a monster's stat block and the schema that ties each member to its
 * JSON key. The codec templates work from that schema, so the struct and the key list have to
 * change together. Optional members and the hit dice may be missing from a file, while the plain
 * members have to be there.
 */
#pragma once

// A home-made monster's whole stat block in a content file: a monster file, an entry of a batch, or
// carried by a selection-group option.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_ability_scores.h"
#include "app/content-file/records/dnd_import_alignment.h"
#include "app/content-file/records/dnd_import_custom_monster_action.h"
#include "app/content-file/records/dnd_import_movement.h"
#include "app/content-file/records/dnd_import_sizes.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/content-file/records/vl_dice_value.h"
#include "platform/foundation/data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Every member has an initialiser, so a default-made record holds no indeterminate numbers and
// callers can set just what they need.
struct DnDImportCustomMonster {
  std::string name{};
  std::string monsterDescription{};
  /// Written empty: the sizes travel in `sizes`.
  std::optional<std::string> size{};
  /// The monster's type, as the stat block shows it.
  std::string race{};
  /// Fractions as decimals.
  double challengeRating = 0;
  // Free text such as "Unaligned", kept apart from the flags in `alignments`; either key can be
  // absent without the other.
  std::optional<std::string> alignment{};
  std::int64_t ac = 0;
  // Wording such as "natural armor" to go with the number in `ac`.
  std::optional<std::string> acString{};
  std::int64_t hp = 0;
  // Null when the file gives no dice, so test it before use. Copies of the record share the one
  // dice object.
  std::shared_ptr<quorin::VLDice> hpDice{};
  DnDImportMovement movement{};
  DnDImportAbilityScores stats{};
  DnDImportSkills skills{};
  /// The list that holds an action decides its kind, not the action's own "type".
  std::vector<DnDImportCustomMonsterAction> monsterTraits{};
  std::vector<DnDImportCustomMonsterAction> actions{};
  std::vector<DnDImportCustomMonsterAction> legendaryActions{};
  std::optional<std::string> legendaryActionsDescription{};
  std::vector<DnDImportCustomMonsterAction> reactions{};
  // Unlike the other action lists this key may be absent, and an unset list is not the same value
  // as an empty one.
  std::optional<std::vector<DnDImportCustomMonsterAction>> bonusActions{};
  std::optional<DnDImportAlignment> alignments{};
  std::optional<DnDImportSizes> sizes{};
  std::optional<DnDImportSource> source{};
  /// The picture as image-file bytes.
  std::optional<platform::foundation::Data> pictureData{};
  // Unset means the file gave no number, which differs from 0.
  std::optional<std::int64_t> experiencePoints{};
  /// Written false.
  std::optional<bool> isStandard{};
  /// Tag names joined with "#####".
  std::optional<std::string> tags{};
};

} // namespace velmora

// Has to be declared before anything makes the compiler instantiate the codec for this record, so
// it stays in the header beside the struct.
template <>
struct velmora::record::Schema<velmora::DnDImportCustomMonster> {
  // The quoted names are the file format: a member can be renamed freely, but changing its string
  // stops older files from matching. A new member needs an entry here to be read or written.
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomMonster;
    return record::Keys{record::key("name", &R::name),
                        record::key("monsterDescription", &R::monsterDescription),
                        record::key("size", &R::size),
                        record::key("race", &R::race),
                        record::key("challengeRating", &R::challengeRating),
                        record::key("alignment", &R::alignment),
                        record::key("ac", &R::ac),
                        record::key("acString", &R::acString),
                        record::key("hp", &R::hp),
                        record::key("hpDice", &R::hpDice),
                        record::key("movement", &R::movement),
                        record::key("stats", &R::stats),
                        record::key("skills", &R::skills),
                        record::key("monsterTraits", &R::monsterTraits),
                        record::key("actions", &R::actions),
                        record::key("legendaryActions", &R::legendaryActions),
                        record::key("legendaryActionsDescription", &R::legendaryActionsDescription),
                        record::key("reactions", &R::reactions),
                        record::key("bonusActions", &R::bonusActions),
                        record::key("alignments", &R::alignments),
                        record::key("sizes", &R::sizes),
                        record::key("source", &R::source),
                        record::key("pictureData", &R::pictureData),
                        record::key("experiencePoints", &R::experiencePoints),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
};

// These stop including files from instantiating the templates implicitly; one source file has to
// hold the matching explicit instantiation, or linking fails.
extern template struct velmora::record::Value<velmora::DnDImportCustomMonster>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomMonster&,
                                            const velmora::DnDImportCustomMonster&);
