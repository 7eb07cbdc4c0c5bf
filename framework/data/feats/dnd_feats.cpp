/*
 * Holds the feat rows and builds from them, on first use, the index that backs the raw value
 * lookups.
 */
#include "framework/data/feats/dnd_feats.h"

#include "framework/data/catalogue_table.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct FeatRow {
  std::string_view rawValue;
};

// Indexed by DnDFeats::Case.
constexpr auto kFeatRows = std::to_array<FeatRow>({
#include "framework/data/feats/dnd_feats_rows.inc"
});
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(kFeatRows.size() == static_cast<std::size_t>(DnDFeats::grappler) + 1, "one row per case");

} // namespace

const DnDFeats::Index& DnDFeats::caseIndex() {
  static const Index index(kFeatRows);
  return index;
}

const std::vector<DnDFeats>& DnDFeats::constants::all() {
  return allCases();
}

} // namespace quorin
