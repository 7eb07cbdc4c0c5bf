/*
 * Carries one row of the spell table between its record and the rules model. The plain counts are
 * passed on directly, while the slot counts go through the slot record's own conversions, which
 * build a new object each way.
 */
#include "app/content-file/records/dnd_import_spell_table_level.h"

namespace velmora {

DnDImportSpellTableLevel DnDImportSpellTableLevel::fromSpellLevel(const quorin::VLSpellLevel& level) {
  DnDImportSpellTableLevel record{.level = level.level, .cantrips = level.cantrips, .known = level.known};
  // A null pointer stays null here, so a row without slots remains different from one whose slot
  // counts are absent.
  if (level.slots)
    record.slots =
        std::make_shared<DnDImportSpellTableSlot>(DnDImportSpellTableSlot::fromSpellSlot(*level.slots));
  return record;
}

std::shared_ptr<quorin::VLSpellLevel> DnDImportSpellTableLevel::toSpellLevel() const {
  return std::make_shared<quorin::VLSpellLevel>(level, cantrips, known,
                                                slots ? slots->toSpellSlot() : nullptr);
}

bool operator==(const DnDImportSpellTableLevel& lhs, const DnDImportSpellTableLevel& rhs) {
  return record::equal(lhs, rhs);
}

} // namespace velmora
