/*
 * Turns one subclass into detail tables, description text and a content summary, drawing on its
 * features, its spell table and, when it is home-made, its stored record. The spell table decides
 * the first detail table, the Spells section and a flag in the summary. The last two methods
 * answer only for custom subclasses.
 */
#include "app/universal/classes/uvl_subclass.h"

#include "app/store/velmora_model.h"
#include "app/universal/classes/feature_list_contents.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/races/building_block_features.h"
#include "framework/effects/vlse_table.h"
#include "framework/support/text_helpers.h"

namespace velmora {

std::vector<DetailTable> UVLSubclass::detailTables() const {
  std::vector<DetailTable> tables;
  const auto rows = spellTableRows();
  const auto text = spellTableText();
  // Rows and text are separate optionals, and the table is listed only when both are present.
  if (rows && text) tables.push_back({name() + " Spell Table", text, *rows});
  for (const auto& feature : features())
    for (const auto& table : feature->getTableEffects())
      if (table->name) tables.push_back({*table->name, table->additionalInfo, table->rows});
  return tables;
}

std::string UVLSubclass::descriptionSections(bool plain) const {
  std::vector<std::string> sections = featureSections(features(), plain);
  // The subclass's own table wins; the pointer to the class table appears only without one, so the
  // two never show together.
  if (spellTable()) {
    sections.push_back(detailSection("Spells", spellTableText().value_or("spell table error"), plain));
  } else if (const auto parent = parentClass(); parent && parent->spellTable()) {
    sections.push_back(sectionHeading("Spells", plain) +
                       "\r\nSubclass of caster class. See the Class Spellcasting Table for more information");
  }
  // A missing or blank description shows as "None", but without a live stored record the whole
  // section is left out.
  if (const CustomPSubclass* stored = liveCustomSubclass())
    sections.push_back(detailSection("Additional Information",
                                     quorin::nonBlank(stored->scDescription().value_or(""), "None"), plain));
  return quorin::joinedText(sections, "\r\n\r\n");
}

ContentSummary UVLSubclass::contentSummary() const {
  ContentSummary summary = featureSummary(name(), features(), expandedSpells().size());
  summary.hasSpellTable = spellTable() != nullptr;
  // The list fields stay unset without a custom list, which keeps that case apart from a list of
  // zero spells.
  if (const CustomPSubclass* stored = liveCustomSubclass(); stored && stored->hasCustomSpellList()) {
    const auto list = spells();
    summary.customSpellListCount = static_cast<std::int64_t>(list.size());
    summary.customSpellListNames = spellNames(list);
  }
  return summary;
}

std::optional<std::vector<CustomPSpell*>> UVLSubclass::customSpellsOfFeatures() const {
  if (!isCustom) return std::nullopt;
  return noneWhenEmpty(customSpellsOfEffects(features()));
}

std::optional<std::vector<CustomPFeature*>> UVLSubclass::nestedCustomFeatures() const {
  if (!isCustom) return std::nullopt;
  return noneWhenEmpty(customFeaturesLedToBy(features()));
}

} // namespace velmora
