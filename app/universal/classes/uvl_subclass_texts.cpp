#include "app/universal/classes/uvl_subclass.h"

#include "app/store/velmora_model.h"
#include "app/universal/classes/feature_list_contents.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/effects/vlse_table.h"

namespace velmora {

std::vector<DetailTable> UVLSubclass::detailTables() const {
  std::vector<DetailTable> tables;
  const auto rows = spellTableRows();
  const auto text = spellTableText();
  if (rows && text) tables.push_back({name() + " Spell Table", text, *rows});
  for (const auto& feature : features())
    for (const auto& table : feature->getTableEffects())
      if (table->name) tables.push_back({*table->name, table->additionalInfo, table->rows});
  return tables;
}

ContentSummary UVLSubclass::contentSummary() const {
  const auto containers = features();
  ContentSummary summary;
  summary.name = name();
  summary.featureCount = static_cast<std::int64_t>(containers.size());
  summary.features = featureSummary(containers);
  summary.hasSpellTable = spellTable() != nullptr;
  summary.spellOptionsCount = spellEffectCount(containers);
  if (const CustomPSubclass* stored = liveCustomSubclass(); stored && stored->hasCustomSpellList()) {
    const auto list = spells();
    summary.customSpellListCount = static_cast<std::int64_t>(list.size());
    summary.customSpellListNames = spellNames(list);
  }
  summary.specialEffectOptionsCount = specialEffectCount(containers);
  summary.expandedSpellsCount = static_cast<std::int64_t>(expandedSpells().size());
  return summary;
}

} // namespace velmora
