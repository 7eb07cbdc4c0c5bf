/*
 * Converts the skill flags to and from a list, or from a fixed array, by handing the record type
 * to the shared flag-set templates.
 */
#include "app/content-file/records/dnd_import_skills.h"

#include "app/content-file/records/flag_set.h"

namespace velmora {

std::vector<quorin::DnDSkills> DnDImportSkills::toSkills() const {
  return record::setCases<quorin::DnDSkills>(*this);
}

DnDImportSkills DnDImportSkills::fromSkills(const std::vector<quorin::DnDSkills>& skills) {
  return record::recordOfCases<DnDImportSkills>(skills);
}

DnDImportSkills DnDImportSkills::fromFlags(const std::array<bool, 18>& flags) {
  return record::recordOfFlags<DnDImportSkills>(flags);
}

} // namespace velmora
