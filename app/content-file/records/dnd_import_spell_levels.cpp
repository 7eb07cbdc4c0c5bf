/*
 * Turns the ten level flags into level numbers by walking the schema's keys.
 */
#include "app/content-file/records/dnd_import_spell_levels.h"

#include "app/content-file/records/flag_set.h"

namespace velmora {

std::vector<std::int64_t> DnDImportSpellLevels::toLevels() const {
  std::vector<std::int64_t> levels;
  std::int64_t level = 0;
  const auto appendIfSet = [&](const auto& key) {
    if (record::isSet(this->*key.member)) levels.push_back(level);
    // Counts unset keys too: with only b0 and b3 set, the result is {0, 3}.
    ++level;
  };
  record::keysOf<DnDImportSpellLevels>.apply([&](const auto&... keys) { (appendIfSet(keys), ...); });
  return levels;
}

} // namespace velmora
