/*
 * Fills the table of raw names from the same list that makes the enum, so that names and cases
 * stay in one order.
 */
#include "app/content-codec/dnd_import_type.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct DnDImportTypeRow {
  std::string_view rawValue;
};

constexpr auto kRows = std::to_array<DnDImportTypeRow>({
#define DND_IMPORT_TYPE_CASE(name) {#name},
#include "app/content-codec/dnd_import_type.def"
#undef DND_IMPORT_TYPE_CASE
});

} // namespace

const DnDImportType::Index& DnDImportType::caseIndex() {
  static const Index index(kRows);
  return index;
}

} // namespace velmora
