#pragma once

// One session of a campaign in a content file: its three notes as plain and formatted text (HTML
// documents), card colours and picture, name, number and combat timer, and its initiative list,
// encounters, DM screen and characters. The top-level record of a session file.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/content-file/records/dnd_import_encounter.h"
#include "app/content-file/records/dnd_import_initiative_participant.h"
#include "app/content-file/records/dnd_import_screen.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/data.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportSession {
  std::string afterNote;
  std::optional<platform::foundation::Data> afterNoteAttributed;
  std::string beforeNote;
  std::optional<platform::foundation::Data> beforeNoteAttributed;
  std::string duringNote;
  std::optional<platform::foundation::Data> duringNoteAttributed;
  /// Colour indices; the store keeps them, `num` and `time` in 16 bits.
  std::int64_t color1 = 0;
  std::int64_t color2 = 0;
  std::optional<platform::foundation::Data> imageData;
  std::string name;
  std::int64_t num = 0;
  /// The combat timer, in seconds.
  std::int64_t time = 0;
  std::optional<std::vector<DnDImportInitiativeParticipant>> initiativeParticipants;
  std::optional<std::vector<DnDImportEncounter>> encounters;
  /// Written on export, never read back.
  std::optional<DnDImportScreen> screen;
  /// Which imported characters join the session, by name.
  std::optional<std::vector<DnDImportDMCharacterInfo>> characters;

  /// The record of a stored session: "" for a missing text, the formatted notes as HTML documents,
  /// its initiative participants and encounters (left out when it has none). Its characters and
  /// screen are the campaign export's to add.
  static DnDImportSession fromStored(const Session& session);

  friend bool operator==(const DnDImportSession&, const DnDImportSession&) = default;
};

/// A new stored session on the view context, not linked and not saved: notes, formatted notes read
/// as HTML without loading anything, colours, picture, name, number, timer, initiative participants
/// and encounters (each a new stored encounter attached to the session; one with no participant
/// stored is dropped), both lists stored as `insertParticipants` stores one, counting in
/// `standIns` the rows kept for monsters not at hand. The screen and characters are not read here.
/// A number that does not fit its 16-bit field refuses the session, naming the field, as a list
/// `insertParticipants` refuses does, and leaves nothing behind.
platform::foundation::Expected<Session*> createSession(const DnDImportSession& record,
                                                       MonsterStandIns& standIns);
/// What `createSession` refuses, checked without making anything: its numbers and both lists.
platform::foundation::Status checkSession(const DnDImportSession& record);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSession> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSession;
    return record::Keys{record::key("afterNote", &R::afterNote),
                        record::key("afterNoteAttributed", &R::afterNoteAttributed),
                        record::key("beforeNote", &R::beforeNote),
                        record::key("beforeNoteAttributed", &R::beforeNoteAttributed),
                        record::key("duringNote", &R::duringNote),
                        record::key("duringNoteAttributed", &R::duringNoteAttributed),
                        record::key("color1", &R::color1),
                        record::key("color2", &R::color2),
                        record::key("imageData", &R::imageData),
                        record::key("name", &R::name),
                        record::key("num", &R::num),
                        record::key("time", &R::time),
                        record::key("initiativeParticipants", &R::initiativeParticipants),
                        record::key("encounters", &R::encounters),
                        record::key("screen", &R::screen),
                        record::key("characters", &R::characters)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSession>;
extern template bool velmora::record::equal(const velmora::DnDImportSession&,
                                            const velmora::DnDImportSession&);
