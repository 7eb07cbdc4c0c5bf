/*
 * Renders a class as strings and table rows. Where the two kinds differ, a built-in class reads
 * its rules data and a home-made one its live stored object, and a class with neither falls back
 * to none, "None" or no rows. descriptionSections joins the smaller texts into one description,
 * while classTables gathers the level table, the spell table and the features' named tables. Both
 * get their spellcasting summary from spellcastingText, and the spell rows of a class come through
 * spellTableRows. Nothing is kept between calls here.
 */
#include "app/universal/classes/class_texts.h"

#include "app/store/velmora_model.h"
#include "app/universal/classes/spell_table_texts.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/races/building_block_features.h"
#include "framework/data/classes/vl_starting_equipment_option.h"
#include "framework/effects/vlse_table.h"
#include "framework/look/dnd_font_tag.h"
#include "framework/rules/dnd_armor_type.h"
#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

using quorin::VLEntry;
using quorin::VLRow;
using quorin::VLTableSize;

constexpr std::int64_t kLevels = 20;

std::shared_ptr<VLEntry> cell(std::string text, VLTableSize size) {
  return std::make_shared<VLEntry>(std::move(text), size);
}

std::string statsText(const std::vector<quorin::DnDStats>& stats) {
  return quorin::nonBlank(quorin::stringFromStatsArray(stats), "None");
}

std::string classTextsLabel(const std::string& word, bool formatted) {
  return (formatted ? quorin::DnDFontTag::mediumS + word + quorin::DnDFontTag::mediumE : word) + " : ";
}

/// The level a feature is listed at: a levelled feature's own level, level 1 for every other. A
/// home-made feature's kind is its stored one, so a levelled feature stored at level 0 is in no row.
std::int64_t listedLevel(const UVLFeatureContainer& feature) {
  if (feature.isCustom) {
    const CustomPFeature* stored = feature.customFeature;
    if (stored == nullptr || stored->isDeleted()) return 1;
    // Comparing against an engaged optional makes a feature with no stored type count as not
    // levelled, so it is listed at level 1.
    const bool levelled =
        stored->type() ==
        std::optional<std::string>(quorin::DnDFeatureType(quorin::DnDFeatureType::leveledFeature).rawValue());
    return levelled ? std::int64_t{stored->level()} : 1;
  }
  if (feature.type != quorin::DnDFeatureType::leveledFeature) return 1;
  // A built-in levelled feature that has no level, or a container with no built-in feature, also
  // ends up at level 1 rather than dropping out of the table.
  const auto level = feature.feature ? feature.feature->level() : std::nullopt;
  return level.value_or(1);
}

std::string levelFeatureText(const UVLClass& uvlClass, std::int64_t level,
                             const std::vector<std::int64_t>& increases) {
  // The increase comes before the features, which keep the order of features(). Level 4 with an
  // increase and a feature named Hex gives "Ability Score Increase, Hex"; a level with neither
  // gives "-".
  std::vector<std::string> names;
  if (std::find(increases.begin(), increases.end(), level) != increases.end())
    names.emplace_back("Ability Score Increase");
  for (const auto& feature : uvlClass.features())
    if (feature && listedLevel(*feature) == level) names.push_back(feature->name());
  return quorin::nonBlank(quorin::joinedText(names, ", "), "-");
}

std::vector<VLRow> homeMadeClassRows(const UVLClass& uvlClass) {
  std::vector<std::int64_t> increases;
  for (const quorin::DnDLevels level : uvlClass.levelIncreases())
    increases.push_back(level.value());
  std::vector<VLRow> rows{VLRow({cell("LVL", VLTableSize::VL3), cell("Features", VLTableSize::VL9)}, true)};
  // Every level gets a row even when it has nothing to list, so row index equals level and the
  // table has 21 rows before any spell part.
  for (std::int64_t level = 1; level <= kLevels; ++level)
    rows.emplace_back(std::vector{cell(std::to_string(level), VLTableSize::VL3),
                                  cell(levelFeatureText(uvlClass, level, increases), VLTableSize::VL9)},
                      false);
  if (const auto spellRows = spellTableRows(uvlClass)) {
    // Two empty rows, at index 21 and 22, set the spell part apart; its title follows at 23. Each
    // takes one VL12 cell where the level rows take VL3 plus VL9.
    rows.emplace_back(std::vector{cell("", VLTableSize::VL12)}, false);
    rows.emplace_back(std::vector{cell("", VLTableSize::VL12)}, false);
    rows.emplace_back(std::vector{cell(uvlClass.name() + " Spells", VLTableSize::VL12)}, true);
    rows.insert(rows.end(), spellRows->begin(), spellRows->end());
  }
  return rows;
}

std::optional<std::string> descriptionOf(const UVLClass& uvlClass) {
  if (uvlClass.isCustom) {
    const CustomPClass* stored = uvlClass.liveCustomClass();
    return stored ? stored->customDescription() : std::nullopt;
  }
  return uvlClass.classSTD ? std::optional<std::string>(uvlClass.classSTD->classDescription()) : std::nullopt;
}

} // namespace

std::optional<std::string> spellcastingText(const UVLClass& uvlClass) {
  if (!uvlClass.isCustom) {
    if (!uvlClass.classSTD) return std::nullopt;
    const auto table = uvlClass.classSTD->spellTable();
    return table ? std::optional<std::string>(table->characteristicsString()) : std::nullopt;
  }
  const CustomPClass* stored = uvlClass.liveCustomClass();
  const auto table = uvlClass.spellTable();
  if (!stored || !table) return std::nullopt;
  // A class's own spell list takes precedence: the caster classes are then not named, and the line
  // gives just the number of spells.
  if (stored->hasCustomSpellList())
    return spellcastingSummary(*table, customSpellListLine(uvlClass.availableSpells(std::nullopt).size()));
  std::vector<std::string> casterNames;
  for (const auto& caster : uvlClass.casterClasses())
    if (caster) casterNames.push_back(caster->name());
  return spellcastingSummary(*table, casterListLine(casterNames));
}

std::optional<std::string> proficienciesText(const UVLClass& uvlClass, bool formatted) {
  std::vector<std::string> lines;
  // An effect whose text is blank still gets a line, marked as an error, while a class without the
  // effect gets no weapons line.
  if (const auto weapons = uvlClass.weaponProficiencyEffect()) {
    const std::string text = weapons->condensed(false);
    lines.push_back(classTextsLabel("Weapons", formatted) +
                    (platform::foundation::trimmingWhitespaceAndNewlines(text).empty() ? "❌ ERR" : text));
  }
  if (const auto armor = uvlClass.armorProficiencies(); !armor.empty())
    lines.push_back(classTextsLabel("Armor", formatted) +
                    quorin::DnDArmorType::actions().getStringFrom(armor));
  if (const auto tools = uvlClass.freeToolProficiencies(); !tools.empty()) {
    std::vector<std::string> names;
    for (const UVLEquipment& tool : tools)
      names.push_back(tool.name());
    lines.push_back(classTextsLabel("Tools", formatted) + quorin::joinedText(names, ", "));
  }
  // None, not an empty string, lets descriptionSections leave the whole section out.
  if (lines.empty()) return std::nullopt;
  return quorin::joinedText(lines, "\r\n");
}

std::string startingEquipmentText(const UVLClass& uvlClass) {
  if (uvlClass.isCustom) {
    const CustomPClass* stored = uvlClass.liveCustomClass();
    // No stored text gives "None", but stored text that yields an empty list gives an empty
    // string, and descriptionSections then drops the section. "A pack##Two daggers" becomes "1. A
    // pack" and "2. Two daggers".
    const auto text = stored ? stored->startingEquipment() : std::nullopt;
    return text ? quorin::numberedText(quorin::storedList(*text), "\r\n") : "None";
  }
  if (!uvlClass.classSTD) return "None";
  return quorin::numberedText(uvlClass.startingEquipment(), "\r\n");
}

std::vector<VLRow> classTableRows(const UVLClass& uvlClass) {
  if (uvlClass.isCustom) return homeMadeClassRows(uvlClass);
  return uvlClass.classSTD ? uvlClass.classSTD->classTableRows() : std::vector<VLRow>{};
}

std::optional<std::vector<VLRow>> spellTableRows(const UVLClass& uvlClass) {
  const auto table = uvlClass.spellTable();
  if (!table) return std::nullopt;
  // The overload taking the bare table builds the rows; this one adds only the none case, which
  // homeMadeClassRows and classTables use to leave the spell part out.
  return velmora::spellTableRows(*table);
}

std::string descriptionSections(const UVLClass& uvlClass, bool plain) {
  std::vector<std::string> sections{
      sectionHeading("Primary Stat(s)", plain) + " : " + statsText(uvlClass.primaryStats()),
      sectionHeading("Secondary Stat(s)", plain) + " : " + statsText(uvlClass.secondaryStats())};
  if (const auto proficiencies = proficienciesText(uvlClass, false))
    sections.push_back(detailSection("Proficiencies", *proficiencies, plain));
  if (const std::string equipment = startingEquipmentText(uvlClass); !equipment.empty())
    sections.push_back(detailSection("Starting Equipment", equipment, plain));
  for (std::string& section : featureSections(uvlClass.features(), plain))
    sections.push_back(std::move(section));
  // The spell table decides whether there is a section, the summary only what it says, so a table
  // without a summary shows "None".
  if (uvlClass.spellTable())
    sections.push_back(detailSection("Spells", spellcastingText(uvlClass).value_or("None"), plain));
  sections.push_back(detailSection("Additional Information",
                                   quorin::nonBlank(descriptionOf(uvlClass).value_or(""), "None"), plain));
  return quorin::joinedText(sections, "\r\n\r\n");
}

std::vector<DetailTable> classTables(const UVLClass& uvlClass) {
  std::vector<DetailTable> tables{{uvlClass.name() + " Features", std::nullopt, classTableRows(uvlClass)}};
  const auto rows = spellTableRows(uvlClass);
  const auto text = spellcastingText(uvlClass);
  if (rows && text) tables.push_back({uvlClass.name() + " Spell Table", text, *rows});
  // Tables without a name are left out because the name becomes the title; null features and null
  // tables are skipped as well.
  for (const auto& feature : uvlClass.features())
    if (feature)
      for (const auto& table : feature->getTableEffects())
        if (table && table->name) tables.push_back({*table->name, table->additionalInfo, table->rows});
  return tables;
}

} // namespace velmora
