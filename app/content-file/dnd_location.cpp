/*
 * Finds the unwind segue of a location by using its case value as an index into a table. This
 * works because the enum and the rows are both generated from dnd_location.def, so their order
 * agrees.
 */
#include "app/content-file/dnd_location.h"

#include <array>

namespace velmora {

namespace {

struct DnDLocationRow {
  std::string_view rawValue;
  std::string_view unwindSegue;
};

constexpr auto kLocationRows = std::to_array<DnDLocationRow>({
#define DND_LOCATION_CASE(name, unwindSegue) {#name, unwindSegue},
#include "app/content-file/dnd_location.def"
#undef DND_LOCATION_CASE
});

} // namespace

std::optional<std::string_view> DnDLocation::unwindSegue() const {
  const std::string_view segue = kLocationRows[value_].unwindSegue;
  if (segue.empty()) return std::nullopt;
  return segue;
}

const DnDLocation::Index& DnDLocation::caseIndex() {
  // Built on the first call and reused by later ones.
  static const Index index(kLocationRows);
  return index;
}

} // namespace velmora
