// What the developer self-tests compare of a race.

#include "app/universal/races/uvl_race.h"

#include "app/universal/races/building_block_features.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/spells/uvl_spell.h"
#include "platform/foundation/text.h"

#include <algorithm>

namespace velmora {

ContentSummary UVLRace::contentSummary() const {
  ContentSummary summary = featureSummary(name(), features(), expandedSpells().size());
  std::vector<std::string> subNames;
  for (const auto& subrace : subraces(false))
    subNames.push_back(subrace->name());
  // Sorted again with NfcLess, so the summary's order does not rest on the one `subraces` uses.
  std::ranges::stable_sort(subNames, platform::foundation::NfcLess{});
  // The count has to be taken before the next line moves the names away.
  summary.subCount = static_cast<std::int64_t>(subNames.size());
  summary.subNames = std::move(subNames);
  return summary;
}

// Goes through `features`, so a filled cache decides which spells are found.
std::vector<UVLSpell> UVLRace::expandedSpells() const {
  return expandedSpellsOf(features());
}

} // namespace velmora
