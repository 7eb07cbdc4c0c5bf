#include "app/content-file/records/dnd_import_alignment.h"

#include "app/content-file/records/flag_set.h"

#include <algorithm>

namespace velmora {

using quorin::DnDAlignment;

std::vector<DnDAlignment> DnDImportAlignment::alignments() const {
  return record::setCases<DnDAlignment>(*this);
}

DnDImportAlignment DnDImportAlignment::fromAlignments(const std::vector<DnDAlignment>& alignments) {
  // Only any stands for all nine. Nine entries of any kind do not: nine copies of unaligned, or
  // repeats of one alignment, would otherwise turn every alignment on.
  const bool isAny = std::find(alignments.begin(), alignments.end(), DnDAlignment::any) != alignments.end();
  return record::recordOfCases<DnDImportAlignment>(isAny ? DnDAlignment::constants::std() : alignments);
}

} // namespace velmora
