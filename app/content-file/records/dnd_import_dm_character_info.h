/*
 * Describes a whole campaign character as plain data and maps each member to its file key. Members
 * of plain type must be in the file, while optional ones may be left out and then stay unset.
 * Classes, scores, actions and linked spells or equipment are records with key tables of their
 * own, so a fault inside one is reported with a path such as "multiclasses[0].level". Nothing here
 * checks one field against another.
 */
#pragma once

// A campaign character in a content file: the top-level record of a character file and an
// element of a campaign's and a session's character lists.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_ability_scores.h"
#include "app/content-file/records/dnd_import_custom_monster_action.h"
#include "app/content-file/records/dnd_import_dm_class_object.h"
#include "app/content-file/records/dnd_import_effects_connector.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "platform/foundation/data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportDMCharacterInfo {
  std::string name;
  /// Carried only: the stored level follows the classes.
  std::int64_t level = 0;
  // May be empty, but the key itself is required.
  std::vector<DnDImportDMClassObject> multiclasses;
  std::string race;
  // Required even for a race without one; such a character carries an empty string.
  std::string subrace;
  std::optional<std::string> background;
  std::int64_t ac = 0;
  DnDImportAbilityScores stats;
  // Unset means the file says nothing about skills, which is not the same as a record in which no
  // skill is set.
  std::optional<DnDImportSkills> skills;
  std::optional<DnDImportStats> savingThrows;
  std::optional<std::string> alignment;
  bool inspiration = false;
  std::int64_t passivePerception = 0;
  // Signed, as a character with low dexterity can have a negative value such as -1.
  std::int64_t initiative = 0;
  std::int64_t hp = 0;
  std::optional<std::string> playerName;
  std::optional<std::vector<DnDImportEffectsConnector>> spells;
  std::optional<std::vector<DnDImportEffectsConnector>> equipment;
  std::optional<std::vector<DnDImportCustomMonsterAction>> actions;
  /// Slot levels 1 to 9 each: expended and total counts per rest.
  std::optional<std::vector<std::int64_t>> longRestSlots;
  // In these lists the index is the slot level minus one, so level 3 is at index 2. The type does
  // not fix the length, so check the size before indexing.
  std::optional<std::vector<std::int64_t>> longRestTotalSlots;
  std::optional<std::vector<std::int64_t>> shortRestSlots;
  std::optional<std::vector<std::int64_t>> shortRestTotalSlots;
  // Raw bytes in memory but base64 text in the file; text that is not base64 refuses the whole
  // file.
  std::optional<platform::foundation::Data> picture;
  std::optional<std::string> additionalNotes;
  // Zero is a value here and differs from unset.
  std::optional<std::int64_t> color;
  std::optional<std::int64_t> icon;

  friend bool operator==(const DnDImportDMCharacterInfo&, const DnDImportDMCharacterInfo&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportDMCharacterInfo> {
  // A new member needs an entry here as well as its declaration: the comparison picks it up by
  // itself, this table does not.
  static constexpr auto keys() {
    using R = velmora::DnDImportDMCharacterInfo;
    return record::Keys{record::key("name", &R::name),
                        record::key("level", &R::level),
                        record::key("multiclasses", &R::multiclasses),
                        record::key("race", &R::race),
                        record::key("subrace", &R::subrace),
                        record::key("background", &R::background),
                        record::key("ac", &R::ac),
                        record::key("stats", &R::stats),
                        record::key("skills", &R::skills),
                        record::key("savingThrows", &R::savingThrows),
                        record::key("alignment", &R::alignment),
                        record::key("inspiration", &R::inspiration),
                        record::key("passivePerception", &R::passivePerception),
                        record::key("initiative", &R::initiative),
                        record::key("hp", &R::hp),
                        record::key("playerName", &R::playerName),
                        record::key("spells", &R::spells),
                        record::key("equipment", &R::equipment),
                        record::key("actions", &R::actions),
                        record::key("longRestSlots", &R::longRestSlots),
                        record::key("longRestTotalSlots", &R::longRestTotalSlots),
                        record::key("shortRestSlots", &R::shortRestSlots),
                        record::key("shortRestTotalSlots", &R::shortRestTotalSlots),
                        record::key("picture", &R::picture),
                        record::key("additionalNotes", &R::additionalNotes),
                        record::key("color", &R::color),
                        record::key("icon", &R::icon)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportDMCharacterInfo>;
extern template bool velmora::record::equal(const velmora::DnDImportDMCharacterInfo&,
                                            const velmora::DnDImportDMCharacterInfo&);
