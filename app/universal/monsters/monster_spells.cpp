/*
 * Two tasks on the main queue share one box. The first matches the known spells against the names
 * listed in a monster's spellcasting entries and appends each hit; the second logs the raw count,
 * removes repeats, sorts and calls back. Both hold shared pointers to the monster and the box, so
 * neither has to outlive the call on the caller's side.
 */
#include "app/universal/monsters/monster_spells.h"

#include "app/universal/content_kind/object_duplicates.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <string>
#include <utility>

namespace velmora {

namespace foundation = platform::foundation;

namespace {

std::string lowerTrimmed(std::string_view text) {
  return foundation::trimmingWhitespaceAndNewlines(foundation::lowercased(text));
}

bool isSpellcasting(const quorin::VLMonsterAction& action) {
  return lowerTrimmed(action.name()).find("spellcasting") != std::string::npos;
}

} // namespace

void collectSpells(const std::vector<UVLSpell>& from, const std::shared_ptr<UVLMonster>& monster,
                   const std::shared_ptr<SpellBox>& into) {
  platform::services::MainQueue::main().async([from, monster, into] {
    for (const quorin::VLMonsterAction& action : monster->allActions()) {
      // The test is for a part of the name, so "Innate Spellcasting" passes too.
      if (!isSpellcasting(action)) continue;
      const std::vector<std::string> names = action.possibleSpellNames();
      // Looping over the spells adds one at most once per entry, but two entries that list it add
      // it twice.
      for (const UVLSpell& spell : from)
        if (std::ranges::find(names, lowerTrimmed(spell.name())) != names.end())
          into->spells.push_back(spell);
    }
  });
}

void deliverSpells(const std::shared_ptr<UVLMonster>& monster, const std::shared_ptr<SpellBox>& box,
                   std::function<void(const std::vector<UVLSpell>&)> completion) {
  platform::services::MainQueue::main().async([monster, box, completion = std::move(completion)] {
    foundation::log(monster->name() + " spells: " + std::to_string(box->spells.size()));
    std::vector<UVLSpell> spells = removeDuplicates(box->spells);
    sortSpellsByLevelAndName(spells);
    completion(spells);
  });
}

void sortSpellsByLevelAndName(std::vector<UVLSpell>& spells) {
  std::ranges::stable_sort(spells, orderByLevelAndName);
}

} // namespace velmora
