/*
 * Resolves a race entry's name to a built-in race unless homeMadeRace() gives a record.
 */
#include "app/content-file/records/dnd_import_race.h"

namespace velmora {

std::optional<quorin::DnDRaces> DnDImportRace::builtInRace() const {
  if (homeMadeRace()) return std::nullopt;
  return quorin::DnDRaces::actions().getRaceFrom(name);
}

} // namespace velmora
