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
constexpr auto kRows = std::to_array<FeatRow>({
#include "framework/data/feats/dnd_feats_rows.inc"
});
static_assert(kRows.size() == static_cast<std::size_t>(DnDFeats::grappler) + 1, "one row per case");

} // namespace

const DnDFeats::Index& DnDFeats::caseIndex() {
  static const Index index(kRows);
  return index;
}

const std::vector<DnDFeats>& DnDFeats::constants::all() {
  return allCases();
}

} // namespace quorin
