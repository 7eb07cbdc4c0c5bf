#pragma once

// A weekly play time of a campaign in a content file.

#include "app/content-codec/value.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <vector>

namespace velmora {

struct DnDImportPlayTime {
  std::int64_t dayOfWeek = 0;
  std::int64_t hour = 0;
  bool isPM = false;
  std::int64_t minute = 0;
  bool shouldRemind = false;

  friend bool operator==(const DnDImportPlayTime&, const DnDImportPlayTime&) = default;
};

/// The numbers `createPlayTimes` checks, for a caller that checks a whole file before making anything.
platform::foundation::Status checkPlayTimes(const std::vector<DnDImportPlayTime>& records);

/// New stored play times on the view context (not linked, not saved), in list order. A number that
/// does not fit its 16-bit field refuses every play time, naming the field, and inserts nothing.
platform::foundation::Expected<std::vector<PlayTime*>>
createPlayTimes(const std::vector<DnDImportPlayTime>& records);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportPlayTime> {
  static constexpr auto keys() {
    using R = velmora::DnDImportPlayTime;
    return record::Keys{record::key("dayOfWeek", &R::dayOfWeek), record::key("hour", &R::hour),
                        record::key("isPM", &R::isPM), record::key("minute", &R::minute),
                        record::key("shouldRemind", &R::shouldRemind)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportPlayTime>;
extern template bool velmora::record::equal(const velmora::DnDImportPlayTime&,
                                            const velmora::DnDImportPlayTime&);
