#pragma once

// A weekly play time of a campaign in a content file.

#include "app/content-file/codec/value.h"
#include <cstdint>

namespace velmora {

struct DnDImportPlayTime {
  std::int64_t dayOfWeek = 0;
  std::int64_t hour = 0;
  bool isPM = false;
  std::int64_t minute = 0;
  bool shouldRemind = false;

  friend bool operator==(const DnDImportPlayTime&, const DnDImportPlayTime&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportPlayTime> {
  static constexpr auto keys() {
    using R = velmora::DnDImportPlayTime;
    return std::tuple{record::key("dayOfWeek", &R::dayOfWeek), record::key("hour", &R::hour),
                      record::key("isPM", &R::isPM), record::key("minute", &R::minute),
                      record::key("shouldRemind", &R::shouldRemind)};
  }
};
