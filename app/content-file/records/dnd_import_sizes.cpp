/*
 * Turns the six size flags into a list of sizes and back through the shared flag-set helpers.
 */
#include "app/content-file/records/dnd_import_sizes.h"

#include "app/content-file/records/flag_set.h"

namespace velmora {

std::vector<quorin::DnDSizes> DnDImportSizes::sizes() const {
  return record::setCases<quorin::DnDSizes>(*this);
}

DnDImportSizes DnDImportSizes::fromSizes(const std::vector<quorin::DnDSizes>& sizes) {
  return record::recordOfCases<DnDImportSizes>(sizes);
}

} // namespace velmora
