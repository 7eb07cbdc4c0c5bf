#pragma once

// A campaign in a content file, the top-level record of a campaign file: its name, type, colours,
// icon and creation date, with its play times, notes, DM screen, sessions, character web and player
// characters, and the batch of content it needs.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/content-file/records/dnd_import_note.h"
#include "app/content-file/records/dnd_import_play_time.h"
#include "app/content-file/records/dnd_import_screen.h"
#include "app/content-file/records/dnd_import_session.h"
#include "app/content-file/records/dnd_import_web.h"
#include "platform/foundation/date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCampaign {
  std::string name{};
  /// A published adventure's raw key, or "custom".
  std::string type{};
  std::string customCampaignName{};
  std::int64_t color1 = 0;
  std::int64_t color2 = 0;
  std::int64_t icon = 0;
  platform::foundation::Date createdDate{};
  std::optional<std::vector<DnDImportPlayTime>> playTimes{};
  std::optional<std::vector<DnDImportNote>> notes{};
  /// Written on export, never read back.
  std::optional<DnDImportScreen> screen{};
  std::optional<std::vector<DnDImportSession>> sessions{};
  std::optional<DnDImportWeb> web{};
  std::optional<std::vector<DnDImportDMCharacterInfo>> characters{};
  /// The content the campaign needs; never read into the store, never written by the exporter.
  std::optional<DnDImportBatch> necessaryContent{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCampaign> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCampaign;
    return record::Keys{record::key("name", &R::name),
                        record::key("type", &R::type),
                        record::key("customCampaignName", &R::customCampaignName),
                        record::key("color1", &R::color1),
                        record::key("color2", &R::color2),
                        record::key("icon", &R::icon),
                        record::key("createdDate", &R::createdDate),
                        record::key("playTimes", &R::playTimes),
                        record::key("notes", &R::notes),
                        record::key("screen", &R::screen),
                        record::key("sessions", &R::sessions),
                        record::key("web", &R::web),
                        record::key("characters", &R::characters),
                        record::key("necessaryContent", &R::necessaryContent)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCampaign>;
extern template bool velmora::record::equal(const velmora::DnDImportCampaign&,
                                            const velmora::DnDImportCampaign&);
