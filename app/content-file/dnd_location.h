#pragma once

// The place a screen was opened from, which the screen keeps to choose its way back. Never stored
// and never written to a file.

#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace velmora {

class DnDLocation : public quorin::CaseTable<DnDLocation> {
public:
  enum Case : std::uint8_t {
#define DND_LOCATION_CASE(name, unwindSegue) name,
#include "app/content-file/dnd_location.def"
#undef DND_LOCATION_CASE
  };

  constexpr DnDLocation(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  /// The unwind segue that leads back to this place; none for the places no screen returns to
  /// (only the home, campaign, session, DM and settings screens open screens that keep a location).
  /// A screen performs it only for the places it can be opened from.
  std::optional<std::string_view> unwindSegue() const;

  friend constexpr bool operator==(DnDLocation, DnDLocation) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora

template <>
struct std::hash<velmora::DnDLocation> {
  std::size_t operator()(velmora::DnDLocation location) const noexcept {
    return std::hash<int>{}(location.value());
  }
};
